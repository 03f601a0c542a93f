// Sandbox-aware paths. The snap, host-window and flatpak answers are cached once per process, so
// every sandbox combination runs in a freshly executed child with its own environment; the host
// window, which does not exist on an ordinary machine, is made inside a private mount namespace.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "paths.h"
#include "test_env.h"

namespace {

const char* const HOSTFS = "/var/lib/snapd/hostfs";

// Sets or unsets environment variables for one scope and restores them afterwards.
class EnvGuard {
public:
    // A null value unsets the variable.
    void set(const char* name, const char* value) {
        if (m_saved.find(name) == m_saved.end()) {
            const char* old = std::getenv(name);
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvGuard() {
        for (const auto& [name, value] : m_saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

bool exists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

using testenv::expect_child_passed;
using testenv::mount_namespaces_usable;

// A private tmpfs over /var/lib/snapd (or over /var/lib when there is no /var/lib/snapd), so the
// namespace decides whether the host window exists, whatever the machine has.
std::string hostfs_setup(bool with_window) {
    std::string s = "if [ -d /var/lib/snapd ]; then t=/var/lib/snapd; else t=/var/lib; fi; "
                    "mount -t tmpfs kelvora-test \"$t\"";
    if (with_window) s += "; mkdir -p /var/lib/snapd/hostfs";
    return s;
}

const std::map<std::string, std::string> SNAP_ENV = {
    {"SNAP", "/snap/kelvora/x1"}, {"SNAP_NAME", "kelvora"}, {"SNAP_REAL_HOME", "/home/user"}};

// ---- Outside any sandbox (the test main removes every snap variable) ----

TEST(PathsHost, IdentityOutsideSandbox) {
    ASSERT_FALSE(running_in_snap());
    EXPECT_FALSE(hostfs_available());
    EXPECT_EQ(running_in_flatpak(), exists("/.flatpak-info"));
    const char* cases[] = {"/", "/usr", "/usr/share", "/home/user2", "/media/disk", "",
                           "relative/x", "/var/lib/snapd/hostfs", "/var/lib/snapd/hostfs/usr",
                           "/var/lib/snapd/hostfsX", "//double//slash/"};
    for (const char* p : cases) {
        EXPECT_EQ(to_scan_path(p), p) << p;
        EXPECT_EQ(to_display_path(p), p) << p;
        EXPECT_TRUE(is_writable_location(p)) << p;
    }
}

TEST(PathsHost, RealHomeOrder) {
    struct Case {
        const char* snap_real_home;
        const char* home;
        const char* expected;   // null: the password database's home of the real user
    };
    const Case cases[] = {
        {"/snap/real", "/plain/home", "/snap/real"},
        {"", "/plain/home", "/plain/home"},
        {nullptr, "/plain/home", "/plain/home"},
        {"/snap/real", nullptr, "/snap/real"},
        {"", "", nullptr},
        {nullptr, nullptr, nullptr},
    };
    struct passwd* pw = ::getpwuid(::getuid());
    const std::string db_home = pw && pw->pw_dir ? pw->pw_dir : "";
    for (const Case& c : cases) {
        EnvGuard env;
        env.set("SNAP_REAL_HOME", c.snap_real_home);
        env.set("HOME", c.home);
        EXPECT_EQ(real_home(), c.expected ? c.expected : db_home)
            << (c.snap_real_home ? c.snap_real_home : "(unset)") << " / "
            << (c.home ? c.home : "(unset)");
    }
}

TEST(PathsHost, ConfigDirFromXdgConfigHome) {
    const std::string tmp = testenv::make_temp_dir("cfg");
    const std::string base = tmp + "/xdg";   // does not exist yet
    EnvGuard env;
    env.set("XDG_CONFIG_HOME", base.c_str());
    const std::string dir = config_dir();
    EXPECT_EQ(dir, base + "/Kelvora");
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A second call finds the folder there and gives the same answer.
    EXPECT_EQ(config_dir(), dir);
}

TEST(PathsHost, ConfigDirEmptyXdgFallsBackToHome) {
    const std::string home = testenv::make_temp_dir("home");
    EnvGuard env;
    env.set("XDG_CONFIG_HOME", "");
    env.set("HOME", home.c_str());
    const std::string dir = config_dir();
    EXPECT_EQ(dir, home + "/.config/Kelvora");
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    env.set("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(config_dir(), dir);
}

TEST(PathsHost, ConfigDirWithoutHomeIsCurrentFolder) {
    const std::string cwd_probe = std::string("./Kelvora");
    const bool existed = exists(cwd_probe);
    EnvGuard env;
    env.set("XDG_CONFIG_HOME", "");
    env.set("HOME", nullptr);
    EXPECT_EQ(config_dir(), ".");
    EXPECT_EQ(exists(cwd_probe), existed);   // nothing created
}

TEST(PathsHost, ConfigDirUsesHomeNotSnapRealHome) {
    const std::string home = testenv::make_temp_dir("snaphome");
    EnvGuard env;
    env.set("XDG_CONFIG_HOME", nullptr);
    env.set("HOME", home.c_str());
    env.set("SNAP_REAL_HOME", "/somewhere/else");
    EXPECT_EQ(config_dir(), home + "/.config/Kelvora");
}

// ---- Snap with the host window (private mount namespace) ----

TEST(PathsSnap, WithHostWindow) {
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to make /var/lib/snapd/hostfs in a private "
                        "mount namespace";
    expect_child_passed(
        testenv::run_child_test_in_namespace("PathsSnap.DISABLED_WithHostWindowChild", hostfs_setup(true), SNAP_ENV));
}

TEST(PathsSnap, DISABLED_WithHostWindowChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    ASSERT_TRUE(running_in_snap());
    ASSERT_TRUE(hostfs_available());
    EXPECT_EQ(real_home(), "/home/user");

    struct Case {
        const char* display;
        const char* scan;
        bool writable;
    };
    const Case cases[] = {
        {"/home/user", "/home/user", true},
        {"/home/user/Videos", "/home/user/Videos", true},
        {"/home/user2", "/var/lib/snapd/hostfs/home/user2", false},
        {"/home/username/x", "/var/lib/snapd/hostfs/home/username/x", false},
        {"/media/disk", "/media/disk", true},
        {"/media", "/media", true},
        {"/mnt", "/mnt", true},
        {"/mnt/data/x", "/mnt/data/x", true},
        {"/run/media/ann/USB", "/run/media/ann/USB", true},
        {"/mediafoo", "/var/lib/snapd/hostfs/mediafoo", false},
        {"/", "/var/lib/snapd/hostfs/", false},
        {"/usr", "/var/lib/snapd/hostfs/usr", false},
        {"/usr/share", "/var/lib/snapd/hostfs/usr/share", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_scan_path(c.display), c.scan) << c.display;
        EXPECT_EQ(to_display_path(to_scan_path(c.display)), c.display) << c.display;
        EXPECT_EQ(is_writable_location(c.display), c.writable) << c.display;
    }
    // Paths already in host-window form, empty and relative paths stay as they are.
    for (const char* p : {"/var/lib/snapd/hostfs", "/var/lib/snapd/hostfs/usr", "", "rel/x"})
        EXPECT_EQ(to_scan_path(p), p) << p;
    EXPECT_EQ(to_display_path("/var/lib/snapd/hostfs"), "/");
    EXPECT_EQ(to_display_path("/var/lib/snapd/hostfs/"), "/");
    // Only the window itself is stripped, not a sibling whose name merely starts the same.
    EXPECT_EQ(to_display_path("/var/lib/snapd/hostfs-old/x"), "/var/lib/snapd/hostfs-old/x");
    EXPECT_EQ(to_display_path("/home/user/x"), "/home/user/x");
}

// ---- Snap without the host window ----

TEST(PathsSnap, WithoutHostWindow) {
    const std::string test = "PathsSnap.DISABLED_WithoutHostWindowChild";
    if (!exists(HOSTFS)) {
        expect_child_passed(testenv::run_child_test(test, SNAP_ENV));
        return;
    }
    if (!mount_namespaces_usable())
        GTEST_SKIP() << "this machine has " << HOSTFS
                     << "; hiding it needs root and unshare -m for a private mount namespace";
    expect_child_passed(testenv::run_child_test_in_namespace(test, hostfs_setup(false), SNAP_ENV));
}

TEST(PathsSnap, DISABLED_WithoutHostWindowChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    ASSERT_TRUE(running_in_snap());
    EXPECT_FALSE(hostfs_available());
    for (const char* p : {"/", "/usr", "/home/user2", "/home/user/x"}) {
        EXPECT_EQ(to_scan_path(p), p) << p;
    }
    EXPECT_FALSE(is_writable_location("/usr"));
    EXPECT_FALSE(is_writable_location("/home/username"));
    EXPECT_TRUE(is_writable_location("/home/user/x"));
    EXPECT_TRUE(is_writable_location("/media/usb/f"));
}

// ---- SNAP set, SNAP_NAME empty: not a snap ----

TEST(PathsSnap, EmptySnapNameIsNoSnap) {
    expect_child_passed(testenv::run_child_test(
        "PathsSnap.DISABLED_EmptySnapNameChild",
        {{"SNAP", "/snap/kelvora/x1"}, {"SNAP_REAL_HOME", "/home/user"}}));
}

TEST(PathsSnap, DISABLED_EmptySnapNameChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    // The harness drops empty values from a child's environment, so the empty value is set
    // here, before anything asks whether this is a snap.
    ::setenv("SNAP_NAME", "", 1);
    EXPECT_FALSE(running_in_snap());
    EXPECT_FALSE(hostfs_available());
    EXPECT_TRUE(is_writable_location("/usr"));
    EXPECT_EQ(to_scan_path("/usr"), "/usr");
}

// ---- Concurrent first use of the cached answers ----

TEST(PathsHost, ConcurrentFirstCalls) {
    expect_child_passed(testenv::run_child_test("PathsHost.DISABLED_ConcurrentFirstCallsChild"));
}

TEST(PathsHost, DISABLED_ConcurrentFirstCallsChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    std::vector<std::thread> threads;
    std::vector<int> results(8, 0);
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([i, &results] {
            int r = 0;
            for (int k = 0; k < 200; ++k) {
                r += running_in_snap() ? 1 : 0;
                r += running_in_flatpak() ? 1 : 0;
                r += hostfs_available() ? 1 : 0;
                r += to_scan_path("/usr") == "/usr" ? 0 : 1;
            }
            results[i] = r;
        });
    }
    for (auto& t : threads) t.join();
    const int flatpak = exists("/.flatpak-info") ? 200 : 0;
    for (int r : results) EXPECT_EQ(r, flatpak);
}

}  // namespace
