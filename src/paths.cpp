#include "paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "strutil.h"

namespace {

// The snap's window onto the host's root file system (a literal, so that it is usable even
// during other units' static initialisation).
constexpr const char HOSTFS[] = "/var/lib/snapd/hostfs";
constexpr std::size_t HOSTFS_LEN = sizeof HOSTFS - 1;

// An environment variable, or null when it is unset or empty (the two mean the same here).
const char* env_or_null(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return nullptr;
    return v;
}

// Home folder of the real user id from the password database; empty when there is no entry.
std::string passwd_home() {
    long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::size_t size = hint > 0 ? static_cast<std::size_t>(hint) : 16384;
    for (int attempt = 0; attempt < 6; ++attempt) {
        std::vector<char> buf(size);
        struct passwd pw {};
        struct passwd* found = nullptr;
        int rc = ::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found);
        if (rc == ERANGE) {
            size *= 4;
            continue;
        }
        if (rc != 0 || found == nullptr || found->pw_dir == nullptr) return {};
        return found->pw_dir;
    }
    return {};
}

// Inside a snap, the places the snap sees at their host paths without the host window: the
// real home folder and the removable-media folders. Byte-wise prefix tests only.
bool reachable_directly(const std::string& p) {
    const std::string home = real_home();
    if (!home.empty() && (p == home || su::starts_with(p, home + "/"))) return true;
    for (const char* prefix : {"/media/", "/mnt/", "/run/media/"})
        if (su::starts_with(p, prefix)) return true;
    return p == "/media" || p == "/mnt" || p == "/run/media";
}

}  // namespace

std::string real_home() {
    if (const char* v = env_or_null("SNAP_REAL_HOME")) return v;
    if (const char* v = env_or_null("HOME")) return v;
    return passwd_home();
}

bool belongs_to_another_user(const std::string& path) {
    if (::geteuid() != 0 || path.empty()) return false;
    std::string p = path;
    for (;;) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) return st.st_uid != 0;
        const std::string up = su::parent_of(p);
        if (up.empty() || up == p) return false;
        p = up;
    }
}

std::string home_for_writing() {
    const char* home = env_or_null("HOME");
    if (home && !belongs_to_another_user(home)) return home;
    // Root with another user's HOME (sudo -E): root's own home from the password database.
    if (home) return passwd_home();
    return {};
}

std::string user_folder(const char* xdg_var, const char* below_home, bool relative_allowed) {
    if (const char* xdg = env_or_null(xdg_var); xdg && (xdg[0] == '/' || relative_allowed) && !belongs_to_another_user(xdg))
        return xdg;
    const std::string home = home_for_writing();
    return home.empty() ? std::string() : home + "/" + below_home;
}

void make_owner_only(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::fchmod(fd, st.st_mode & 0700);
    ::close(fd);
}

std::string config_dir() {
    const std::string base = user_folder("XDG_CONFIG_HOME", ".config", true);
    if (base.empty()) return ".";
    const std::string dir = base + "/Kelvora";
    // Errors (already there, unwritable parent) are left to the callers' file operations, which
    // then fail quietly.
    ::mkdir(base.c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    make_owner_only(dir);
    return dir;
}

std::string state_dir() {
    const std::string base = user_folder("XDG_STATE_HOME", ".local/state", false);
    return base.empty() ? std::string() : base + "/Kelvora";
}

bool running_in_snap() {
    static const bool in_snap =
        env_or_null("SNAP") != nullptr && env_or_null("SNAP_NAME") != nullptr;
    return in_snap;
}

bool running_in_flatpak() {
    static const bool in_flatpak = [] {
        struct stat st {};
        return ::stat("/.flatpak-info", &st) == 0;
    }();
    return in_flatpak;
}

bool hostfs_available() {
    static const bool available = [] {
        if (!running_in_snap()) return false;
        int fd = ::open(HOSTFS, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }();
    return available;
}

std::string to_scan_path(const std::string& display_path) {
    if (!hostfs_available()) return display_path;
    if (display_path.empty() || display_path[0] != '/') return display_path;
    if (reachable_directly(display_path)) return display_path;
    if (display_path == HOSTFS || su::starts_with(display_path, std::string(HOSTFS) + "/"))
        return display_path;
    return std::string(HOSTFS) + display_path;
}

std::string to_display_path(const std::string& scan_path) {
    // Only a snap ever produces host-window paths. On a host with snapd installed the window is
    // an ordinary (empty) folder, which must keep its own name. The prefix must end at a
    // component boundary so that a sibling such as "/var/lib/snapd/hostfs-old" stays intact.
    if (!running_in_snap()) return scan_path;
    if (scan_path == HOSTFS) return "/";
    if (su::starts_with(scan_path, std::string(HOSTFS) + "/")) return scan_path.substr(HOSTFS_LEN);
    return scan_path;
}

bool is_writable_location(const std::string& display_path) {
    if (!running_in_snap()) return true;
    return reachable_directly(display_path);
}

bool replace_file_atomically(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());   // a stale file or a planted link: the name is made anew below
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += (std::size_t)n;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool read_small_file(const std::string& path, std::size_t max_bytes, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (std::uint64_t)st.st_size > max_bytes) {
        ::close(fd);
        return false;
    }
    // The file may grow while it is read: read at most one byte beyond the bound to notice.
    std::string buf;
    std::size_t got = 0;
    char chunk[65536];
    for (;;) {
        const std::size_t want = std::min(sizeof chunk, max_bytes + 1 - got);
        ssize_t n = ::read(fd, chunk, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) got = max_bytes + 1;   // a read error counts as no file
        if (n <= 0) break;
        buf.append(chunk, (std::size_t)n);
        got += (std::size_t)n;
        if (got > max_bytes) break;
    }
    ::close(fd);
    if (got > max_bytes) return false;
    out = std::move(buf);
    return true;
}
