#pragma once
// Shared test harness: isolation of HOME and the configuration folder, virtual X displays,
// private D-Bus session buses and freshly executed child processes.
#include <cstddef>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testenv {

// The temporary folder that HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and
// XDG_STATE_HOME point to
// for this test process (made fresh by the test main before any test runs).
const std::string& sandbox_home();

// A fresh, empty temporary folder below the sandbox (removed by the test main at exit).
std::string make_temp_dir(const std::string& tag = "t");

// Result of running a command or a child process.
struct RunResult {
    int status = -1;      // exit status, or 128 + signal number when killed by a signal
    std::string output;   // standard output and standard error, interleaved
};

// Runs argv (searched on PATH) with extra environment entries; an entry with an empty value is
// removed from the child's environment. Blocks until the command ends.
RunResult run(const std::vector<std::string>& argv,
              const std::map<std::string, std::string>& env = {});

// Runs one test of the current test binary in a freshly executed child process
// (/proc/self/exe --gtest_filter=NAME). The child sees KELVORA_TEST_CHILD=1, so a test named
// DISABLED_... can check `in_child()` and run its body only there. `env` as for run().
RunResult run_child_test(const std::string& full_test_name,
                         const std::map<std::string, std::string>& env = {});
bool in_child();

// The same inside a private mount namespace (`unshare -m --propagation private`), after `setup`
// (shell commands, run as root inside the namespace; none when empty) has succeeded. Callers skip
// first when !mount_namespaces_usable(), saying why.
RunResult run_child_test_in_namespace(const std::string& full_test_name, const std::string& setup = {},
                                      const std::map<std::string, std::string>& env = {});
// True when this process may make private mount namespaces (root with the unshare tool).
bool mount_namespaces_usable();

// Expects such a child to have run its one test and passed it, not skipped it.
void expect_child_passed(const RunResult& r);

// The running test binary's own path (/proc/self/exe resolved); "" when it cannot be read.
std::string self_exe();

// The whole content of a file, or "" when it cannot be read.
std::string read_file(const std::string& path);

// Sets RLIMIT_DATA so that this process may allocate `bytes` more than its data segment holds
// now (VmData): a machine of that much memory, as far as a reader's budget can tell. For
// children only; meaningless under a sanitizer, whose shadow memory it would count.
bool limit_data_to(std::uint64_t bytes);

// How often `needle` occurs in `text` (overlapping occurrences counted).
std::size_t count_of(const std::string& text, const std::string& needle);

// The sandbox's home trash ($XDG_DATA_HOME/Trash).
std::string home_trash();
// trash-cli (a peer for the trash layout) is installed: trash-list and trash-put.
bool have_trash_cli();
// The lines of trash-list's output that mention `needle`, each with its line feed.
std::string trash_list_lines_with(const std::string& needle);

// Where a test writes the screenshot `name`: into $KELVORA_SHOTS_DIR when set (to look at it),
// else into the sandbox.
std::string shot_path(const std::string& name);

// Iterates the default GLib main context until `done` holds, sleeping a millisecond whenever
// nothing is pending (the way a job's or a scan's completion reaches an in-process App); false
// when `timeout_ms` passed first.
bool iterate_until(const std::function<bool()>& done, int timeout_ms = 60000);

// True when the process runs as root.
bool is_root();

// In a child: drops to uid/gid 65534 (nobody) when running as root. Returns false on failure.
bool drop_to_nobody();

// A virtual X display (Xvfb -displayfd) for one test; DISPLAY is set while it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int width = 1600, int height = 1200);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool ok() const { return m_pid > 0 && !m_display.empty(); }
    const std::string& display() const { return m_display; }   // ":N"
private:
    int m_pid = -1;
    std::string m_display;
    std::string m_old_display;
};

// One virtual display for the whole process, started on first use: GTK cannot be initialised
// twice, so the X server lives until the process exits (its static destructor stops it after the
// last test).
VirtualDisplay& process_display();
// GTK initialised once on process_display(); false when either could not be.
bool gtk_ready();

// A private D-Bus session bus (dbus-daemon --session); DBUS_SESSION_BUS_ADDRESS is set while it
// lives, and restored afterwards.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    bool ok() const { return m_pid > 0 && !m_address.empty(); }
    const std::string& address() const { return m_address; }
private:
    int m_pid = -1;
    std::string m_address;
    std::string m_old_address;
};

// X11 helpers for window tests (display must be set).
// Finds a top-level window whose title (_NET_WM_NAME, else WM_NAME) is `title` or ends with
// " — " and `title` (Kelvora's window names the shown folder first), waiting up to
// `timeout_ms`; 0 if none.
unsigned long find_window(const std::string& title, int timeout_ms = 10000);
// The window's title as the window manager shows it (_NET_WM_NAME, else WM_NAME); "" if none.
std::string window_title(unsigned long win);
// Size of a window (xwininfo-like); false when it cannot be read.
bool window_size(unsigned long win, int& width, int& height);
// Sends WM_DELETE_WINDOW as a window manager does when the user closes the window.
bool send_wm_delete(unsigned long win);
// Takes a screenshot of the window with `import -window ID` into `png_path`.
bool screenshot(unsigned long win, const std::string& png_path);

// A child process that keeps running (for the real binary under a display).
struct Process {
    int pid = -1;
    std::string log_path;   // its standard output and error go here
    // Waits for it to end, up to timeout_ms; returns the exit status (128 + signal when killed),
    // or -1 on time-out (the process is then killed).
    int wait(int timeout_ms);
    std::string log() const;
    // Reads the log every 50 ms until `needle` occurs in it `times` times, up to `timeout_ms`;
    // returns the log as last read (the caller checks it for what it expects).
    std::string wait_for_log(const std::string& needle, int timeout_ms = 10000, std::size_t times = 1) const;
};
Process spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});
// Runs `argv` while this process's main loop turns (so that this process can answer what the
// command asks of it, such as an X selection it owns); returns its output.
std::string run_with_main_loop(const std::vector<std::string>& argv);
// Kills the process at the end of the scope when it still runs (a test that stopped half-way).
struct KillOnExit {
    Process& process;
    ~KillOnExit() {
        if (process.pid > 0) process.wait(1);
    }
};

}  // namespace testenv
