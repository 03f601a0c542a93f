/*
 * Gives tests a private world and runs other programs in it. sandbox_home comes first: it creates
 * a temporary folder and points HOME, the XDG folders and the bus address there or nowhere, and
 * processes started later inherit that environment. VirtualDisplay and PrivateBus then start their
 * own X server and bus and put the old variables back when destroyed. Tests that need other rights
 * or mounts run themselves again as a child process, marked by KELVORA_TEST_CHILD, which shares
 * the parent's sandbox. The rest finds, measures and closes X windows and follows logs.
 */
#include "test_env.h"

#include <gtest/gtest.h>
// Before X11's headers, whose macros (None, Status) clash with names in it.
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <glib.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testenv {
namespace {

// Empty until sandbox_home() first runs. In a child test it names the parent's folder.
std::string g_root;

void remove_tree(const std::string& path) {
    std::error_code ec;
    // Make everything writable first so that permission tests never leave debris behind.
    for (auto it = std::filesystem::recursive_directory_iterator(
             path, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // is_directory follows links, so links are ruled out separately; chmod would otherwise
        // reach folders outside the tree.
        if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
    }
    std::filesystem::remove_all(path, ec);
}

// Removes the sandbox when the process exits. The guard is defined after g_root and so is
// destroyed before it, while the path can still be read. A child test leaves the folder alone
// because its parent still uses it, and setting KELVORA_TEST_KEEP keeps it for inspection.
struct SandboxGuard {
    ~SandboxGuard() {
        if (!g_root.empty() && std::getenv("KELVORA_TEST_KEEP") == nullptr && !in_child())
            remove_tree(g_root);
    }
} g_guard;

// Merges the current environment with the extra values; an empty value removes the variable, so
// {"DISPLAY", ""} starts a program without a display. The returned pointers lead into storage,
// which must stay alive and unchanged until exec.
std::vector<char*> make_env(const std::map<std::string, std::string>& extra,
                            std::vector<std::string>& storage) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (!eq) continue;
        env[std::string(*e, eq - *e)] = eq + 1;
    }
    for (const auto& [k, v] : extra) {
        if (v.empty()) env.erase(k);
        else env[k] = v;
    }
    storage.clear();
    // All strings are stored before a pointer is taken, as a growing vector moves its strings and
    // would leave earlier pointers dangling.
    for (const auto& [k, v] : env) storage.push_back(k + "=" + v);
    std::vector<char*> out;
    for (auto& s : storage) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Follows the shell's convention: exit code 3 stays 3, and death by SIGKILL (9) becomes 137.
int decode_status(int st) {
    if (WIFEXITED(st)) return WEXITSTATUS(st);
    if (WIFSIGNALED(st)) return 128 + WTERMSIG(st);
    return -1;
}

// Starts a daemon that writes one line (a display number or a bus address) to a pipe.
int start_with_line(const std::vector<std::string>& argv, int fd_arg_index, std::string& line) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    std::vector<std::string> args = argv;
    // With an index of 0 or more, that argument is replaced by the number of the pipe's write end;
    // with -1 the daemon writes its line to standard output.
    if (fd_arg_index >= 0) args[fd_arg_index] = std::to_string(fds[1]);
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::setpgid(0, 0);
        int devnull = ::open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        if (fd_arg_index < 0) dup2(fds[1], 1);
        else dup2(devnull, 1);
        dup2(devnull, 2);
        if (fd_arg_index >= 0) {
            // The pipe was opened close-on-exec, so a descriptor passed by number must lose that
            // flag to survive exec. The copy dup2 makes for standard output has no such flag.
            int fl = fcntl(fds[1], F_GETFD);
            fcntl(fds[1], F_SETFD, fl & ~FD_CLOEXEC);
        }
        std::vector<char*> av;
        for (auto& a : args) av.push_back(a.data());
        av.push_back(nullptr);
        execvp(av[0], av.data());
        // _exit skips static destructors. A plain exit in this forked copy would run SandboxGuard
        // and delete the folder the parent is still using.
        _exit(127);
    }
    // While the parent held its write end open, a daemon that died early would never show as end
    // of file, and the loop would run to its deadline.
    close(fds[1]);
    std::string buf;
    char c;
    struct pollfd p = {fds[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // The short poll lets the 20-second deadline be checked again even when the daemon writes
        // nothing.
        if (poll(&p, 1, 200) <= 0) continue;
        ssize_t n = read(fds[0], &c, 1);
        if (n <= 0) break;
        if (c == '\n') break;
        buf.push_back(c);
    }
    close(fds[0]);
    if (buf.empty()) {
        // The child made itself leader of a process group, so the negative pid also reaches
        // processes it started there.
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    line = buf;
    return pid;
}

void stop(int pid) {
    // A daemon that failed to start has pid -1. It must not get further, since negating it would
    // signal process 1, and negating 0 would signal the caller's own group.
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    // Allows about a second, 50 checks 20 ms apart, for a clean end before SIGKILL.
    for (int i = 0; i < 50; ++i) {
        int st;
        if (waitpid(pid, &st, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

// Call this before the code under test reads its environment. The first call does the work and
// later ones return the same folder. The result is the sandbox's root; HOME is the "home" folder
// inside it.
const std::string& sandbox_home() {
    if (!g_root.empty()) return g_root;
    if (in_child()) {
        // A child keeps the sandbox its parent made (HOME already points into it).
        const char* h = std::getenv("KELVORA_TEST_SANDBOX");
        g_root = h ? h : "/tmp";
        return g_root;
    }
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "kelvora-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    if (!made) std::abort();
    g_root = made;
    ::chmod(g_root.c_str(), 0755);   // a child that dropped to nobody must still reach its files
    std::string home = g_root + "/home";
    std::filesystem::create_directories(home + "/.config");
    std::filesystem::create_directories(home + "/.local/share");
    std::filesystem::create_directories(home + "/.cache");
    std::filesystem::create_directories(g_root + "/tmp");
    ::chmod((g_root + "/tmp").c_str(), 01777);
    setenv("KELVORA_TEST_SANDBOX", g_root.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    // Not created: the scan history makes its folders itself.
    setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
    // Nothing in a test may talk to the user's desktop: no display, no session bus, no sandbox
    // variables, unless a test sets them up itself.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // An address that cannot connect is set on purpose: with the variable unset, GDBus would look
    // for a session bus elsewhere.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelvora-no-bus", 1);
    unsetenv("SNAP");
    unsetenv("SNAP_NAME");
    unsetenv("SNAP_REAL_HOME");
    unsetenv("SNAP_REVISION");
    // The memory backend keeps GSettings from reading or writing the user's stored settings.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GTK_A11Y", "none", 1);
    return g_root;
}

// Needs XDG_DATA_HOME to be set, which sandbox_home() does.
std::string home_trash() { return std::string(std::getenv("XDG_DATA_HOME")) + "/Trash"; }

bool have_trash_cli() { return run({"sh", "-c", "command -v trash-list && command -v trash-put"}).status == 0; }

std::string trash_list_lines_with(const std::string& needle) {
    const RunResult r = run({"trash-list"});
    std::string out;
    std::istringstream in(r.output);
    for (std::string line; std::getline(in, line);)
        if (line.find(needle) != std::string::npos) out += line + "\n";
    return out;
}

// The tag only makes the folder recognisable; mkdtemp makes its name unique. An empty string means
// failure.
std::string make_temp_dir(const std::string& tag) {
    std::string tmpl = sandbox_home() + "/" + tag + "-XXXXXX";
    char* made = mkdtemp(tmpl.data());
    if (!made) return {};
    return made;
}

bool in_child() { return std::getenv("KELVORA_TEST_CHILD") != nullptr; }

// done() is asked before the first iteration, so a condition that already holds returns at once.
// The iteration does not block, which lets the timeout be noticed, and the 1 ms sleep happens only
// when no event was waiting.
bool iterate_until(const std::function<bool()>& done, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
    }
    return true;
}

bool is_root() { return geteuid() == 0; }

bool drop_to_nobody() {
    if (geteuid() != 0) return true;
    // The order matters: changing groups needs root, which setuid gives up for good. As the
    // process cannot go back, this belongs in a child test.
    if (setgroups(0, nullptr) != 0) return false;
    if (setgid(65534) != 0) return false;
    if (setuid(65534) != 0) return false;
    return geteuid() == 65534;
}

// Runs a program to its end and returns its output and errors mixed in one text. There is no time
// limit, and a background process that keeps the output open also keeps this call waiting. A
// program that cannot be executed gives status 127.
RunResult run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    RunResult r;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return r;
    std::vector<std::string> storage;
    std::vector<char*> envp = make_env(env, storage);
    pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        std::vector<std::string> args = argv;
        std::vector<char*> av;
        for (auto& a : args) av.push_back(a.data());
        av.push_back(nullptr);
        execvpe(av[0], av.data(), envp.data());
        _exit(127);
    }
    // Without this the read loop would never see end of file. The output is drained before
    // waitpid, because a child blocked on a full pipe would never exit.
    close(fds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) r.output.append(buf, n);
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = decode_status(st);
    return r;
}

std::string self_exe() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink adds no terminating zero, so the length comes from its result.
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// Starts this same test binary for one test. Disabled tests are included, so a test that only
// makes sense in a child can be disabled for normal runs. The marker is set after the caller's
// values and so always wins.
RunResult run_child_test(const std::string& full_test_name, const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> e = env;
    e["KELVORA_TEST_CHILD"] = "1";
    const std::string self = self_exe();
    if (self.empty()) return {};
    return run({self, "--gtest_filter=" + full_test_name, "--gtest_also_run_disabled_tests"}, e);
}

RunResult run_child_test_in_namespace(const std::string& full_test_name, const std::string& setup,
                                      const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> e = env;
    e["KELVORA_TEST_CHILD"] = "1";
    // Private propagation keeps mounts made by the setup or the test from showing up outside the
    // new namespace.
    std::vector<std::string> argv = {"unshare", "-m", "--propagation", "private"};
    // The shell runs the setup, then becomes the child: its $0 and $@ are the child's argv.
    if (!setup.empty()) argv.insert(argv.end(), {"sh", "-c", "set -e; " + setup + "; exec \"$0\" \"$@\""});
    // After sh -c and its script, the executable becomes $0 and the gtest options become $@, which
    // the final exec puts together again. Because of set -e, a failing setup ends the shell before
    // the test starts.
    argv.insert(argv.end(), {self_exe(), "--gtest_filter=" + full_test_name, "--gtest_also_run_disabled_tests"});
    return run(argv, e);
}

// Being root is not enough, as a container may still refuse unshare, so it is tried with a
// harmless command.
bool mount_namespaces_usable() { return is_root() && run({"unshare", "-m", "true"}).status == 0; }

void expect_child_passed(const RunResult& r) {
    EXPECT_EQ(r.status, 0) << r.output;
    // The exit status alone proves little: gtest also returns 0 when the filter matched no test or
    // the test was skipped. So the output must report one passed test and no skipped one.
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[  SKIPPED ]"), std::string::npos) << r.output;
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    if (const char* d = std::getenv("DISPLAY")) m_old_display = d;
    std::string line;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd lets the server choose a free display number and write it to the pipe; index 2 is
    // the "FD" argument to replace. An answer of "99" becomes the display ":99".
    m_pid = start_with_line({"Xvfb", "-displayfd", "FD", "-screen", "0", screen, "-nolisten", "tcp",
                             "-noreset", "+extension", "RANDR"},
                            2, line);
    if (m_pid > 0) {
        m_display = ":" + line;
        setenv("DISPLAY", m_display.c_str(), 1);
    }
}

VirtualDisplay::~VirtualDisplay() {
    stop(m_pid);
    if (m_old_display.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", m_old_display.c_str(), 1);
}

VirtualDisplay& process_display() {
    // Created on first use and kept until the process exits, so everything in one test process
    // shares a display.
    static VirtualDisplay d;
    return d;
}

bool gtk_ready() {
    // GTK is initialised at most once and the result is remembered. Without a display it is not
    // tried at all.
    static const bool ok = process_display().ok() && gtk_init_check(nullptr, nullptr);
    return ok;
}

PrivateBus::PrivateBus() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS")) m_old_address = a;
    std::string line;
    // --nofork makes the started pid the daemon itself, which stop() relies on. The address goes
    // to standard output, hence the index -1.
    m_pid = start_with_line({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"}, -1,
                            line);
    if (m_pid > 0) {
        m_address = line;
        setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
    }
}

PrivateBus::~PrivateBus() {
    stop(m_pid);
    if (m_old_address.empty()) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else setenv("DBUS_SESSION_BUS_ADDRESS", m_old_address.c_str(), 1);
}

namespace {
// Xlib's default handler ends the process on an error, and a window may vanish between being
// listed and being queried.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// The title as the window manager shows it: _NET_WM_NAME (UTF-8), else WM_NAME; "" when none.
std::string title_of(Display* dpy, Window w) {
    const Atom net_wm_name = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so up to 16,384 bytes of title are read.
    if (XGetWindowProperty(dpy, w, net_wm_name, 0, 4096, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == utf8 && format == 8) title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    if (!title.empty()) return title;
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The application's window is titled "<shown folder> — Kelvora" once a folder is shown; asking
// for "Kelvora" finds it in either state.
bool title_matches(const std::string& name, const std::string& title) {
    if (name == title) return true;
    const std::string tail = " \u2014 " + title;
    // "Music — Kelvora" matches "Kelvora" because it ends in " — Kelvora". The strict comparison
    // of lengths requires some text before the dash.
    return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// Searches depth first and returns the first match, or 0. A window with the right title that is
// not viewable is passed over, but its children are still searched.
unsigned long search(Display* dpy, Window w, const std::string& title, int depth) {
    {
        const std::string name = title_of(dpy, w);
        if (!name.empty() && title_matches(name, title)) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable) return w;
        }
    }
    // The root window has depth 0, so windows down to four levels below it are checked.
    if (depth > 3) return 0;
    Window root, parent, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &kids, &n)) return 0;
    unsigned long found = 0;
    for (unsigned i = 0; i < n && !found; ++i) found = search(dpy, kids[i], title, depth + 1);
    if (kids) XFree(kids);
    return found;
}
}  // namespace

std::string window_title(unsigned long win) {
    XSetErrorHandler(ignore_x_errors);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return {};
    std::string title = title_of(dpy, win);
    XCloseDisplay(dpy);
    return title;
}

// Looks again every 50 ms, since a window appears some time after its program starts; 0 means no
// match in time or no display. The error handler it installs stays in force for the whole process.
unsigned long find_window(const std::string& title, int timeout_ms) {
    XSetErrorHandler(ignore_x_errors);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return 0;
    unsigned long found = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!found && std::chrono::steady_clock::now() < deadline) {
        found = search(dpy, DefaultRootWindow(dpy), title, 0);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(dpy);
    return found;
}

bool window_size(unsigned long win, int& width, int& height) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    XWindowAttributes a;
    bool ok = XGetWindowAttributes(dpy, win, &a);
    // On failure the caller's width and height stay as they were.
    if (ok) {
        width = a.width;
        height = a.height;
    }
    XCloseDisplay(dpy);
    return ok;
}

// Sends the message a window manager sends when the user closes a window, so the application can
// run its normal shutdown. True means the event was sent, not that the window has closed.
bool send_wm_delete(unsigned long win) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = win;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    bool ok = XSendEvent(dpy, win, False, NoEventMask, &ev) != 0;
    XFlush(dpy);
    XCloseDisplay(dpy);
    return ok;
}

bool screenshot(unsigned long win, const std::string& png_path) {
    char id[32];
    // import takes the window's id in hexadecimal, such as 0x1400003.
    std::snprintf(id, sizeof id, "0x%lx", win);
    return run({"import", "-window", id, png_path}).status == 0;
}

int Process::wait(int timeout_ms) {
    if (pid <= 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        int st;
        if (waitpid(pid, &st, WNOHANG) == pid) {
            // Once reaped, the pid may be given to another process, so it is forgotten and a
            // second wait returns -1.
            pid = -1;
            return decode_status(st);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // On timeout the process is killed and reaped, and -1 tells this apart from an exit code.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
    return -1;
}

// Caps the data segment at its present size plus the given bytes, so that later allocations fail.
// VmData is in kB: 20,000 kB and 1,048,576 extra bytes give a limit of 20,480,000 + 1,048,576 =
// 21,528,576. If the present size cannot be read, no limit is set and the result is false.
bool limit_data_to(std::uint64_t bytes) {
    std::uint64_t vm_data = 0;
    std::FILE* f = std::fopen("/proc/self/status", "re");
    char line[256];
    while (f && std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmData: %" SCNu64, &vm_data) == 1) vm_data *= 1024;
    if (f) std::fclose(f);
    struct rlimit r{vm_data + bytes, RLIM_INFINITY};
    return vm_data > 0 && ::setrlimit(RLIMIT_DATA, &r) == 0;
}

// A file that cannot be opened reads as an empty string, so a log may be asked for before it
// exists.
std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string Process::log() const { return read_file(log_path); }

// Returns the log as last read whether or not the text appeared often enough, so the caller must
// check it.
std::string Process::wait_for_log(const std::string& needle, int timeout_ms, std::size_t times) const {
    std::string text = log();
    for (int waited = 0; count_of(text, needle) < times && waited < timeout_ms; waited += 50) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        text = log();
    }
    return text;
}

std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

std::string shot_path(const std::string& name) {
    // The folder is chosen on the first call and kept, so all screenshots of a run lie together.
    static const std::string dir = [] {
        const char* d = std::getenv("KELVORA_SHOTS_DIR");
        if (d && *d) {
            run({"mkdir", "-p", d});
            return std::string(d);
        }
        return make_temp_dir("shots");
    }();
    return dir + "/" + name;
}

// Starts a program and returns without waiting. Its output goes to a log file that the child
// itself opens, so the log may not exist yet when this returns. After a failed fork the pid is not
// set.
Process spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    Process p;
    p.log_path = make_temp_dir("log") + "/out.log";
    std::vector<std::string> storage;
    std::vector<char*> envp = make_env(env, storage);
    pid_t pid = fork();
    if (pid < 0) return p;
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_RDONLY);
        int out = ::open(p.log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devnull, 0);
        dup2(out, 1);
        dup2(out, 2);
        std::vector<std::string> args = argv;
        std::vector<char*> av;
        for (auto& a : args) av.push_back(a.data());
        av.push_back(nullptr);
        execvpe(av[0], av.data(), envp.data());
        _exit(127);
    }
    p.pid = pid;
    return p;
}

// Keeps this process's main loop turning while the program runs, so a program that calls back into
// this process, over D-Bus for example, gets its answer where a blocking run() would deadlock. It
// returns the output and not the exit status.
std::string run_with_main_loop(const std::vector<std::string>& argv) {
    Process p = spawn(argv);
    // 1000 rounds with a 5 ms sleep allow at least five seconds; after that, wait(1) kills and
    // reaps the program almost at once.
    for (int i = 0; i < 1000; ++i) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        int status = 0;
        if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
            p.pid = -1;
            return p.log();
        }
        g_usleep(5000);
    }
    p.wait(1);
    return "(timed out)";
}

}  // namespace testenv
