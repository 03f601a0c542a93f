#include "crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <string>

#include "build_config.h"
#include "paths.h"

// The handler runs in a process whose heap, locks and other threads are in an unknown state. So
// between the signal and the exec of the report script it makes only async-signal-safe calls
// (open, write, close, time, backtrace after its warm-up, _Fork, execv, raise) and touches only
// fixed buffers prepared by install(): the report folder, the environment values the report
// shows, the dialog texts and the local time offset. Numbers and dates are formatted by hand.

namespace {

constexpr const char* PRODUCT = "Kelvora";
constexpr int MAX_REPORT_NAMES = 100;   // Kelvora_crash.txt, Kelvora_crash-2.txt, ...

// The report script. Every variable value arrives as a positional parameter and is only ever
// used quoted, so nothing a path or a title contains can change what the script does:
//   $1 dialog title, $2 confirm label, $3 refuse label, $4 report path, $5 subject, $6 address.
constexpr const char* REPORT_SCRIPT = R"SH(
text=$(zenity --text-info --editable --title="$1" --width=500 --height=250 --ok-label="$2" --cancel-label="$3" 2>/dev/null) || exit 0
printf '\nUser description:\n%s\n' "$text" >> "$4"
enc() { python3 -c 'import sys, urllib.parse; sys.stdout.write(urllib.parse.quote(sys.stdin.buffer.read(), safe="/-_.~"))' 2>/dev/null; }
body=$(enc < "$4") || body=""
subject=$(printf '%s' "$5" | enc) || subject=""
xdg-open "mailto:$6?subject=$subject&body=$body" 2>/dev/null || true
exit 0
)SH";

const char* signal_name(int sig) {
    switch (sig) {
    case 4: return "SIGILL (Illegal instruction)";
    case 5: return "SIGTRAP (Trap — usually a fatal GLib/GTK error)";
    case 6: return "SIGABRT (Abort)";
    case 7: return "SIGBUS (Bus error)";
    case 8: return "SIGFPE (Floating point exception)";
    case 11: return "SIGSEGV (Segmentation fault)";
    default: return "Unknown signal";
    }
}

bool starts_with_de(const char* v) { return v && v[0] == 'd' && v[1] == 'e'; }

bool is_german() {
    for (const char* name : {"LANG", "LC_ALL", "LANGUAGE"}) {
        const char* v = std::getenv(name);
        if (v && starts_with_de(v)) return true;
    }
    return false;
}

// A fixed-size text buffer for the handler: appends never allocate and silently stop at the end.
template <std::size_t N>
struct Text {
    char buf[N];
    std::size_t len = 0;
    Text() { buf[0] = 0; }
    void clear() {
        len = 0;
        buf[0] = 0;
    }
    Text& add(const char* s) {
        while (s && *s && len + 1 < N) buf[len++] = *s++;
        buf[len] = 0;
        return *this;
    }
    // A non-negative number, at least `width` digits (zero-padded).
    Text& num(long long v, int width = 1) {
        char digits[24];
        int n = 0;
        unsigned long long u = v < 0 ? 0ULL : (unsigned long long)v;
        do {
            digits[n++] = (char)('0' + u % 10);
            u /= 10;
        } while (u > 0 && n < 23);
        while (n < width && n < 23) digits[n++] = '0';
        while (n > 0 && len + 1 < N) buf[len++] = digits[--n];
        buf[len] = 0;
        return *this;
    }
    const char* c_str() const { return buf; }
};

// Prepared by install().
Text<4096> g_dir;                     // the report folder; empty when there is none to use
Text<256> g_snap_revision, g_desktop, g_session, g_snap_version, g_system;
bool g_have_snap_revision = false, g_have_snap_version = false, g_have_system = false;
Text<512> g_title;
const char* g_ok = "Send crash report";
const char* g_cancel = "Don't send";
long g_utc_offset = 0;                 // seconds east of UTC when the handler was installed

// Used by the handler.
Text<4200> g_path;
Text<1024> g_line;
Text<64> g_when;
Text<512> g_subject;

void write_all(int fd, const char* s, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, s, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        s += w;
        n -= (std::size_t)w;
    }
}

void write_line(int fd, const char* s) {
    write_all(fd, s, std::strlen(s));
    write_all(fd, "\n", 1);
}

// "YYYY-MM-DD HH:MM:SS" of the local time `t` (with the offset taken at install) into g_when,
// through days-from-civil in reverse (proleptic Gregorian calendar).
void format_when(std::time_t t) {
    long long s = (long long)t + g_utc_offset;
    long long days = s / 86400, rem = s % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
    g_when.clear();
    g_when.num(y, 4).add("-").num(m, 2).add("-").num(d, 2).add(" ");
    g_when.num(rem / 3600, 2).add(":").num(rem / 60 % 60, 2).add(":").num(rem % 60, 2);
}

// A folder only this user can write, not reached through a link.
bool private_folder(const std::string& dir) {
    struct stat st;
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 022) == 0;
}

// The folder for reports: the runtime folder when it is private to the user, otherwise
// Kelvora's folder below the user's state folder (made 0700 when missing); empty when neither
// can be used.
std::string choose_report_folder() {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (run && run[0] == '/' && private_folder(run)) return run;
    const std::string dir = state_dir();
    if (dir.empty() || dir[0] != '/') return {};
    // Missing levels are made owner-only; a level that exists keeps its mode.
    for (std::size_t at = 1; at <= dir.size(); ++at)
        if (at == dir.size() || dir[at] == '/') ::mkdir(dir.substr(0, at).c_str(), 0700);
    make_owner_only(dir);
    return private_folder(dir) ? dir : std::string();
}

// The value of an environment variable, or `unset` when it is not set.
void take_env(const char* name, Text<256>& out, const char* unset = "") {
    const char* v = std::getenv(name);
    out.clear();
    out.add(v ? v : unset);
}

// The k-th candidate name of the report (k from 1) into g_path.
void candidate_path(int k) {
    g_path.clear();
    g_path.add(g_dir.c_str()).add("/").add(PRODUCT).add("_crash");
    if (k > 1) g_path.add("-").num(k);
    g_path.add(".txt");
}

// A new report file that is not a link, under a fresh name when an earlier one is there.
int create_report() {
    if (g_dir.len == 0) return -1;
    for (int k = 1; k <= MAX_REPORT_NAMES; ++k) {
        candidate_path(k);
        int fd = ::open(g_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// The alternate signal stack of one thread, with a guard page below it: mapped when the thread
// asks, switched off and unmapped when the thread ends (switched off first, so that no signal
// lands on memory given back). Large enough for backtrace() and the report's writing.
constexpr std::size_t ALT_STACK_BYTES = 256 * 1024;

struct AltStack {
    void* map = nullptr;
    std::size_t map_bytes = 0;
    ~AltStack() {
        if (!map) return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        munmap(map, map_bytes);
    }
};
thread_local AltStack t_alt_stack;

}  // namespace

void CrashHandler::prepare_thread() {
    if (t_alt_stack.map) return;
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) && current.ss_size >= 64 * 1024)
        return;   // a sanitizer's, which it frees itself
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t bytes = ALT_STACK_BYTES + page;
    void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (map == MAP_FAILED) return;
    mprotect(map, page, PROT_NONE);
    stack_t ss{};
    ss.ss_sp = static_cast<char*>(map) + page;
    ss.ss_size = ALT_STACK_BYTES;
    if (sigaltstack(&ss, nullptr) != 0) {
        munmap(map, bytes);
        return;
    }
    t_alt_stack.map = map;
    t_alt_stack.map_bytes = bytes;
}

std::string CrashHandler::report_folder() { return choose_report_folder(); }

void CrashHandler::install() {
    // The first backtrace() loads the unwinder, which allocates; do it now rather than in a
    // process whose heap may be what broke.
    void* warm[1];
    (void)backtrace(warm, 1);

    g_dir.clear();
    g_dir.add(choose_report_folder().c_str());
    take_env("SNAP_REVISION", g_snap_revision);
    g_have_snap_revision = g_snap_revision.len > 0;
    take_env("XDG_CURRENT_DESKTOP", g_desktop, "unknown");
    take_env("XDG_SESSION_TYPE", g_session, "unknown");
    take_env("SNAP_VERSION", g_snap_version);
    g_have_snap_version = std::getenv("SNAP_VERSION") != nullptr;
    struct utsname u;
    g_have_system = uname(&u) == 0;
    g_system.clear();
    if (g_have_system) g_system.add(u.sysname).add(" ").add(u.release).add(" ").add(u.machine);
    const bool de = is_german();
    g_title.clear();
    g_title.add(PRODUCT).add(de ? " - Können Sie beschreiben, wann der Fehler aufgetreten ist?"
                                : " - Can you describe when the error occurred?");
    g_ok = de ? "Absturzbericht senden" : "Send crash report";
    g_cancel = de ? "Nicht senden" : "Don't send";
    // Limitation: the offset is that of the start; a daylight-saving change during the run
    // shows the report's time an hour off. localtime_r may lock, so the handler cannot ask.
    std::time_t now = std::time(nullptr);
    struct tm tmv;
    g_utc_offset = localtime_r(&now, &tmv) ? tmv.tm_gmtoff : 0;

    prepare_thread();
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGTRAP}) {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = crashHandler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND | SA_ONSTACK;   // a thread without its alternate stack uses its own
        sigaction(sig, &sa, nullptr);
    }
}

void crashHandler(int sig) {
    signal(sig, SIG_DFL);
    const int saved_errno = errno;
    int fd = create_report();
    if (fd < 0) {
        errno = saved_errno;
        raise(sig);
        return;
    }
    g_line.clear();
    write_line(fd, g_line.add("=== ").add(PRODUCT).add(" Crash Report ===").c_str());
    g_line.clear();
    write_line(fd, g_line.add("Version: ").add(KELVORA_VERSION).add(" (Build ").add(KELVORA_BUILD).add(")").c_str());
    if (g_have_snap_revision) {
        g_line.clear();
        write_line(fd, g_line.add("Snap revision: ").add(g_snap_revision.c_str()).c_str());
    }
    g_line.clear();
    write_line(fd, g_line.add("Signal: ").add(signal_name(sig)).add(" (").num(sig).add(")").c_str());
    format_when(std::time(nullptr));
    g_line.clear();
    write_line(fd, g_line.add("Time: ").add(g_when.c_str()).c_str());
    if (g_have_system) {
        g_line.clear();
        write_line(fd, g_line.add("System: ").add(g_system.c_str()).c_str());
    }
    g_line.clear();
    write_line(fd, g_line.add("Desktop: ").add(g_desktop.c_str()).add(" (").add(g_session.c_str()).add(")").c_str());
    g_line.clear();
    if (g_have_snap_version) g_line.add("Snap: yes (v").add(g_snap_version.c_str()).add(")");
    else g_line.add("Snap: no");
    write_line(fd, g_line.c_str());
    write_line(fd, "");
    write_line(fd, "Backtrace:");
    void* frames[32];
    int n = backtrace(frames, 32);
    backtrace_symbols_fd(frames, n, fd);
    write_line(fd, "");
    write_line(fd, "=== End Report ===");
    ::close(fd);

    g_subject.clear();
    g_subject.add(PRODUCT).add(" Crash: ").add(signal_name(sig)).add(" - ").add(g_when.c_str());

    // _Fork, unlike fork, runs no atfork handlers and takes no lock of the C library, so it
    // returns even when another thread holds one or the heap is broken.
    pid_t pid = _Fork();
    if (pid == 0) {
        setsid();   // the dialog outlives the crashed program
        // The crashing signal is blocked while its handler runs, and exec keeps the mask: give the
        // report script an ordinary one.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const char* argv[] = {"/bin/bash", "-c", REPORT_SCRIPT, "kelvora-crash-report", g_title.c_str(), g_ok,
                              g_cancel, g_path.c_str(), g_subject.c_str(), KELVORA_SUPPORT_EMAIL, nullptr};
        execv("/bin/bash", const_cast<char* const*>(argv));
        _exit(0);
    }
    errno = saved_errno;
    raise(sig);
}
