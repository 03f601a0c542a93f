// The crash reporter in freshly executed children that really die of SIGSEGV, with fake zenity
// and xdg-open first on PATH (they record their arguments) and the real python3 doing the
// percent-encoding. The report script's process outlives the child, so its traces are polled for.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "build_config.h"
#include "crash_handler.h"
#include "test_env.h"

namespace {

constexpr const char* DESCRIPTION = "It crashed when I clicked \"Scan\" & 100% $HOME";

using testenv::read_file;

bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

void write_script(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
    ::chmod(path.c_str(), 0755);
}

// Waits (bounded) until `path` exists and holds text ending in a line feed.
bool wait_for_file(const std::string& path, int timeout_ms = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string s = read_file(path);
        if (!s.empty() && s.back() == '\n') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;   // lower-case digits are not what the encoder writes
}

// Decodes %XX escapes; false when the text holds a byte the encoder must have escaped, or a bad
// escape.
bool percent_decode(const std::string& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '%') {
            if (i + 2 >= in.size()) return false;
            const int hi = hex_value(in[i + 1]), lo = hex_value(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
            continue;
        }
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '.' || c == '-' || c == '~' || c == '/';
        if (!plain) return false;
        out.push_back(c);
    }
    return true;
}

struct Crash {
    std::string runtime_dir;   // XDG_RUNTIME_DIR of the child (quotes, spaces, a dollar sign)
    std::string log_dir;       // where the fakes write
    testenv::RunResult result;
    std::string report() const { return read_file(runtime_dir + "/Kelvora_crash.txt"); }
    std::string zenity_args() const { return read_file(log_dir + "/zenity.args"); }
    std::string mail_args() const { return read_file(log_dir + "/xdg-open.args"); }
};

// Runs the crashing child with the fakes first on PATH. `zenity_exit` is what the dialog answers;
// `prepare` may plant things in the runtime folder first; `child` is the test that crashes.
Crash crash(int zenity_exit, std::map<std::string, std::string> env,
            const std::function<void(const std::string&)>& prepare = {},
            const std::string& child = "CrashHandler.DISABLED_SegfaultChild") {
    Crash c;
    const std::string base = testenv::make_temp_dir("crash");
    c.runtime_dir = base + "/run \"it's\" $HOME dir";
    c.log_dir = base + "/log";
    const std::string bin = base + "/bin";
    ::mkdir(c.runtime_dir.c_str(), 0700);
    if (prepare) prepare(c.runtime_dir);
    ::mkdir(c.log_dir.c_str(), 0700);
    ::mkdir(bin.c_str(), 0755);
    write_script(bin + "/zenity",
                 "#!/bin/sh\n"
                 "printf '%s\\n' \"$@\" > \"$FAKE_LOG/zenity.args.tmp\"\n"
                 "mv \"$FAKE_LOG/zenity.args.tmp\" \"$FAKE_LOG/zenity.args\"\n"
                 "[ \"$FAKE_ZENITY_EXIT\" = 0 ] && printf '%s\\n' \"$FAKE_DESCRIPTION\"\n"
                 "exit \"$FAKE_ZENITY_EXIT\"\n");
    write_script(bin + "/xdg-open",
                 "#!/bin/sh\n"
                 "printf '%s\\n' \"$@\" > \"$FAKE_LOG/xdg-open.args.tmp\"\n"
                 "mv \"$FAKE_LOG/xdg-open.args.tmp\" \"$FAKE_LOG/xdg-open.args\"\n");
    env["PATH"] = bin + ":" + std::getenv("PATH");
    env["XDG_RUNTIME_DIR"] = c.runtime_dir;
    env["FAKE_LOG"] = c.log_dir;
    env["FAKE_ZENITY_EXIT"] = std::to_string(zenity_exit);
    env["FAKE_DESCRIPTION"] = DESCRIPTION;
    for (const char* name : {"SNAP", "SNAP_NAME", "SNAP_REVISION", "SNAP_VERSION", "XDG_CURRENT_DESKTOP",
                             "XDG_SESSION_TYPE", "LC_ALL", "LANGUAGE"})
        env.emplace(name, "");   // unset unless the case sets it
    env.emplace("LANG", "en_US.UTF-8");
    if (child == "CrashHandler.DISABLED_SegfaultChild") {
        c.result = testenv::run_child_test(child, env);
        return c;
    }
    // A child that might hang is waited for with a bound.
    env["KELVORA_TEST_CHILD"] = "1";
    testenv::Process p = testenv::spawn(
        {"/proc/self/exe", "--gtest_filter=" + child, "--gtest_also_run_disabled_tests"}, env);
    c.result.status = p.wait(30000);
    c.result.output = p.log();
    return c;
}

std::string arg_value(const std::string& args, const std::string& option) {
    for (const std::string& line : lines_of(args))
        if (line.rfind(option, 0) == 0) return line.substr(option.size());
    return "\x01 missing";
}

TEST(CrashHandler, DISABLED_SegfaultChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    CrashHandler::install();
    ::raise(SIGSEGV);
    ADD_FAILURE() << "still alive after SIGSEGV";
}

TEST(CrashHandler, ReportDialogAndMail) {
    Crash c = crash(0, {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_TYPE", "x11"}});
    EXPECT_EQ(c.result.status, 128 + SIGSEGV) << c.result.output;
    ASSERT_TRUE(wait_for_file(c.log_dir + "/xdg-open.args")) << c.result.output;

    const std::string report = c.report();
    const std::vector<std::string> lines = lines_of(report);
    ASSERT_GE(lines.size(), 12u) << report;
    EXPECT_EQ(lines[0], "=== Kelvora Crash Report ===");
    EXPECT_EQ(lines[1], "Version: 1.0.7 (Build 1008)");
    EXPECT_EQ(lines[2], "Signal: SIGSEGV (Segmentation fault) (11)");
    ASSERT_EQ(lines[3].rfind("Time: ", 0), 0u);
    const std::string when = lines[3].substr(6);
    EXPECT_EQ(when.size(), 19u);   // YYYY-MM-DD HH:MM:SS
    EXPECT_EQ(lines[4].rfind("System: Linux ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "Desktop: GNOME (x11)");
    EXPECT_EQ(lines[6], "Snap: no");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "Backtrace:");
    EXPECT_EQ(report.find("Snap revision"), std::string::npos);
    const std::string tail = "\n\n=== End Report ===\n\nUser description:\n" + std::string(DESCRIPTION) + "\n";
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail) << report;
    // At least one frame between the heading and the end.
    EXPECT_GT(report.find("\n\n=== End Report ==="), report.find("Backtrace:\n") + 11);

    const std::string zargs = c.zenity_args();
    const std::vector<std::string> zl = lines_of(zargs);
    EXPECT_NE(std::find(zl.begin(), zl.end(), "--text-info"), zl.end()) << zargs;
    EXPECT_NE(std::find(zl.begin(), zl.end(), "--editable"), zl.end()) << zargs;
    EXPECT_NE(std::find(zl.begin(), zl.end(), "--width=500"), zl.end()) << zargs;
    EXPECT_NE(std::find(zl.begin(), zl.end(), "--height=250"), zl.end()) << zargs;
    EXPECT_EQ(arg_value(zargs, "--title="), "Kelvora - Can you describe when the error occurred?");
    EXPECT_EQ(arg_value(zargs, "--ok-label="), "Send crash report");
    EXPECT_EQ(arg_value(zargs, "--cancel-label="), "Don't send");

    const std::string mail = c.mail_args();
    ASSERT_EQ(lines_of(mail).size(), 1u) << mail;   // one argument
    const std::string url = lines_of(mail)[0];
    const std::string head = std::string("mailto:") + KELVORA_SUPPORT_EMAIL + "?subject=";
    ASSERT_EQ(url.rfind(head, 0), 0u) << url;
    const std::size_t body_at = url.find("&body=");
    ASSERT_NE(body_at, std::string::npos);
    std::string subject, body;
    ASSERT_TRUE(percent_decode(url.substr(head.size(), body_at - head.size()), subject)) << url;
    ASSERT_TRUE(percent_decode(url.substr(body_at + 6), body)) << url;
    EXPECT_EQ(subject, "Kelvora Crash: SIGSEGV (Segmentation fault) - " + when);
    EXPECT_EQ(body, report);
    EXPECT_NE(url.find("%20"), std::string::npos);   // spaces are escaped, upper-case digits
}

TEST(CrashHandler, SnapLinesComeFromTheEnvironment) {
    Crash c = crash(1, {{"SNAP_REVISION", "42"}, {"SNAP_VERSION", "1.0.7"}});
    EXPECT_EQ(c.result.status, 128 + SIGSEGV) << c.result.output;
    ASSERT_TRUE(wait_for_file(c.log_dir + "/zenity.args"));
    const std::vector<std::string> lines = lines_of(c.report());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], "Snap revision: 42");
    EXPECT_EQ(lines[3], "Signal: SIGSEGV (Segmentation fault) (11)");
    EXPECT_EQ(lines[6], "Desktop: unknown (unknown)");
    EXPECT_EQ(lines[7], "Snap: yes (v1.0.7)");
}

TEST(CrashHandler, RefusingLeavesTheReportAlone) {
    Crash c = crash(1, {});
    EXPECT_EQ(c.result.status, 128 + SIGSEGV) << c.result.output;
    ASSERT_TRUE(wait_for_file(c.log_dir + "/zenity.args"));
    // The script ends right after the dialog; give a wrongly continuing one the time to show it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string report = c.report();
    EXPECT_EQ(report.find("User description:"), std::string::npos) << report;
    const std::string end = "\n=== End Report ===\n";
    ASSERT_GE(report.size(), end.size());
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
    EXPECT_FALSE(exists(c.log_dir + "/xdg-open.args"));
}

TEST(CrashHandler, DialogLanguage) {
    struct Case {
        std::map<std::string, std::string> env;
        bool german;
    };
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, true},
        {{{"LANG", ""}, {"LANGUAGE", "de"}}, true},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_AT.UTF-8"}}, true},
        {{{"LANG", "en_US.UTF-8"}}, false},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:de"}}, false},
    };
    for (const Case& k : cases) {
        Crash c = crash(1, k.env);
        EXPECT_EQ(c.result.status, 128 + SIGSEGV) << c.result.output;
        ASSERT_TRUE(wait_for_file(c.log_dir + "/zenity.args"));
        const std::string args = c.zenity_args();
        if (k.german) {
            EXPECT_EQ(arg_value(args, "--title="), "Kelvora - Können Sie beschreiben, wann der Fehler aufgetreten ist?");
            EXPECT_EQ(arg_value(args, "--ok-label="), "Absturzbericht senden");
            EXPECT_EQ(arg_value(args, "--cancel-label="), "Nicht senden");
        } else {
            EXPECT_EQ(arg_value(args, "--ok-label="), "Send crash report") << args;
        }
    }
}

// The report goes into the runtime folder only while that is the user's own private folder;
// otherwise into Kelvora's folder below the state folder, made owner-only.
TEST(CrashHandler, ReportFolderIsAlwaysPrivate) {
    const std::string base = testenv::make_temp_dir("folders");
    const std::string run = base + "/run", open_run = base + "/open", state = base + "/state";
    ::mkdir(run.c_str(), 0700);
    ::mkdir(open_run.c_str(), 0777);
    ::chmod(open_run.c_str(), 0777);
    ::symlink(run.c_str(), (base + "/link").c_str());
    struct Case {
        const char* runtime;   // nullptr: unset
        std::string want;
    } cases[] = {
        {"run", run},
        {nullptr, state + "/Kelvora"},
        {"open", state + "/Kelvora"},   // writable by others
        {"link", state + "/Kelvora"},   // reached through a link
        {"relative/dir", state + "/Kelvora"},
    };
    std::map<std::string, std::string> saved;
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME"})
        if (const char* v = std::getenv(name)) saved[name] = v;
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    for (const Case& c : cases) {
        if (!c.runtime) ::unsetenv("XDG_RUNTIME_DIR");
        else if (c.runtime[0] == 'r' && c.runtime[1] == 'e') ::setenv("XDG_RUNTIME_DIR", c.runtime, 1);
        else ::setenv("XDG_RUNTIME_DIR", (base + "/" + c.runtime).c_str(), 1);
        EXPECT_EQ(CrashHandler::report_folder(), c.want) << (c.runtime ? c.runtime : "unset");
    }
    struct stat st;
    ASSERT_EQ(::stat((state + "/Kelvora").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME"}) {
        if (saved.count(name)) ::setenv(name, saved[name].c_str(), 1);
        else ::unsetenv(name);
    }
}

// A link planted at the report's name, or an earlier report, is never written through or over:
// the report is a new owner-only file under the next free name.
TEST(CrashHandler, PlantedLinkAndEarlierReportStayUntouched) {
    const std::string victim = testenv::make_temp_dir("victim") + "/precious.txt";
    std::ofstream(victim) << "keep me\n";
    Crash c = crash(0, {}, [&](const std::string& dir) {
        ::symlink(victim.c_str(), (dir + "/Kelvora_crash.txt").c_str());
        std::ofstream(dir + "/Kelvora_crash-2.txt") << "an earlier report\n";
    });
    EXPECT_EQ(c.result.status, 128 + SIGSEGV) << c.result.output;
    ASSERT_TRUE(wait_for_file(c.log_dir + "/xdg-open.args")) << c.result.output;
    EXPECT_EQ(read_file(victim), "keep me\n");
    EXPECT_EQ(read_file(c.runtime_dir + "/Kelvora_crash-2.txt"), "an earlier report\n");
    const std::string path = c.runtime_dir + "/Kelvora_crash-3.txt";
    const std::string report = read_file(path);
    EXPECT_EQ(report.rfind("=== Kelvora Crash Report ===\n", 0), 0u) << report;
    EXPECT_NE(report.find("User description:\n" + std::string(DESCRIPTION)), std::string::npos) << report;
    struct stat st;
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(CrashHandler, DISABLED_CrashWithAnotherThreadAndABlockingForkHandler) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    CrashHandler::install();
    // fork() runs atfork handlers and takes the C library's locks; a handler that never returns
    // stands for a lock that a thread of a broken process will never release.
    pthread_atfork([] { for (;;) ::pause(); }, nullptr, nullptr);
    std::thread busy([] {
        for (;;) {
            std::string s(1000, 'x');
            (void)s;
        }
    });
    busy.detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::raise(SIGSEGV);
    ADD_FAILURE() << "still alive after SIGSEGV";
}

// The handler ends the process and starts the dialog even when fork would never return.
TEST(CrashHandler, EndsEvenWhenForkWouldHang) {
    Crash c = crash(1, {}, {}, "CrashHandler.DISABLED_CrashWithAnotherThreadAndABlockingForkHandler");
    EXPECT_EQ(c.result.status, 128 + SIGSEGV) << c.result.output;
    ASSERT_TRUE(wait_for_file(c.log_dir + "/zenity.args"));
    EXPECT_NE(c.report().find("=== End Report ==="), std::string::npos);
}

// Recurses until the stack runs out (the addition after the call keeps it a real recursion).
volatile int g_never = -1;
int overflow(int depth) {
    volatile char pad[512];
    pad[0] = static_cast<char>(depth);
    if (depth == g_never) return 0;
    return overflow(depth + 1) + pad[0];
}

TEST(CrashHandler, DISABLED_StackOverflowChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    CrashHandler::install();
    if (std::getenv("OVERFLOW_ON_THREAD")) {
        std::thread t = start_thread([] { (void)overflow(0); });
        t.join();
    } else {
        (void)overflow(0);
    }
    ADD_FAILURE() << "still alive after overflowing the stack";
}

// A stack overflow, on the main thread and on a thread the program started, still writes the
// report: the handler runs on the thread's alternate signal stack.
TEST(CrashHandler, StackOverflowStillWritesTheReport) {
    for (const bool on_thread : {false, true}) {
        SCOPED_TRACE(on_thread ? "on a started thread" : "on the main thread");
        std::map<std::string, std::string> env;
        if (on_thread) env["OVERFLOW_ON_THREAD"] = "1";
        Crash c = crash(1, env, {}, "CrashHandler.DISABLED_StackOverflowChild");
        EXPECT_EQ(c.result.status, 128 + SIGSEGV) << c.result.output;
        ASSERT_TRUE(wait_for_file(c.log_dir + "/zenity.args")) << c.result.output;
        const std::string report = c.report();
        EXPECT_NE(report.find("Signal: SIGSEGV"), std::string::npos) << report;
        EXPECT_NE(report.find("=== End Report ==="), std::string::npos) << report;
    }
}

}  // namespace
