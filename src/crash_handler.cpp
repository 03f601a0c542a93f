#include "crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>

#include "build_config.h"

namespace {

constexpr const char* PRODUCT = "Kelvora";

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

// Fixed-size buffers only: the handler runs with the process in an unknown state.
char g_report_path[4096];

void write_str(int fd, const char* s) {
    std::size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t w = ::write(fd, s, n);
        if (w <= 0) return;
        s += w;
        n -= (std::size_t)w;
    }
}

void write_line(int fd, const char* s) {
    write_str(fd, s);
    write_str(fd, "\n");
}

}  // namespace

const char* CrashHandler::report_path() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    std::snprintf(g_report_path, sizeof g_report_path, "%s/%s_crash.txt", dir ? dir : "/tmp", PRODUCT);
    return g_report_path;
}

void CrashHandler::install() {
    // The first backtrace() loads the unwinder, which allocates; do it now rather than in a
    // process whose heap may be what broke.
    void* warm[1];
    (void)backtrace(warm, 1);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGTRAP}) {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = crashHandler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
}

void crashHandler(int sig) {
    signal(sig, SIG_DFL);
    const char* path = CrashHandler::report_path();
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        raise(sig);
        return;
    }
    char line[1024];
    std::snprintf(line, sizeof line, "=== %s Crash Report ===", PRODUCT);
    write_line(fd, line);
    std::snprintf(line, sizeof line, "Version: %s (Build %s)", KELVORA_VERSION, KELVORA_BUILD);
    write_line(fd, line);
    const char* snap_rev = std::getenv("SNAP_REVISION");
    if (snap_rev && *snap_rev) {
        std::snprintf(line, sizeof line, "Snap revision: %s", snap_rev);
        write_line(fd, line);
    }
    std::snprintf(line, sizeof line, "Signal: %s (%d)", signal_name(sig), sig);
    write_line(fd, line);
    char when[64] = "";
    std::time_t now = std::time(nullptr);
    struct tm tmv;
    if (localtime_r(&now, &tmv)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &tmv);
    std::snprintf(line, sizeof line, "Time: %s", when);
    write_line(fd, line);
    struct utsname u;
    if (uname(&u) == 0) {
        std::snprintf(line, sizeof line, "System: %s %s %s", u.sysname, u.release, u.machine);
        write_line(fd, line);
    }
    const char* desk = std::getenv("XDG_CURRENT_DESKTOP");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    std::snprintf(line, sizeof line, "Desktop: %s (%s)", desk ? desk : "unknown", session ? session : "unknown");
    write_line(fd, line);
    const char* snap_ver = std::getenv("SNAP_VERSION");
    if (snap_ver) std::snprintf(line, sizeof line, "Snap: yes (v%s)", snap_ver);
    else std::snprintf(line, sizeof line, "Snap: no");
    write_line(fd, line);
    write_line(fd, "");
    write_line(fd, "Backtrace:");
    void* frames[32];
    int n = backtrace(frames, 32);
    backtrace_symbols_fd(frames, n, fd);
    write_line(fd, "");
    write_line(fd, "=== End Report ===");
    ::close(fd);

    char subject[512];
    std::snprintf(subject, sizeof subject, "%s Crash: %s - %s", PRODUCT, signal_name(sig), when);
    const bool de = is_german();
    char title[512];
    std::snprintf(title, sizeof title, "%s%s", PRODUCT,
                  de ? " - Können Sie beschreiben, wann der Fehler aufgetreten ist?"
                     : " - Can you describe when the error occurred?");
    const char* ok = de ? "Absturzbericht senden" : "Send crash report";
    const char* cancel = de ? "Nicht senden" : "Don't send";

    pid_t pid = fork();
    if (pid == 0) {
        setsid();   // the dialog outlives the crashed program
        // The crashing signal is blocked while its handler runs, and exec keeps the mask: give the
        // report script an ordinary one.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        const char* argv[] = {"/bin/bash", "-c", REPORT_SCRIPT, "kelvora-crash-report", title, ok, cancel,
                              path, subject, KELVORA_SUPPORT_EMAIL, nullptr};
        execv("/bin/bash", const_cast<char* const*>(argv));
        _exit(0);
    }
    raise(sig);
}
