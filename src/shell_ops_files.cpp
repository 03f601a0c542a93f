// File operations of the cleanup: moving to the freedesktop.org Trash (home or per-volume, or the
// desktop portal inside a sandbox), permanent deletion relative to open folder handles, and packing
// a folder with the system's tar. They run on the deletion and compression threads, report per
// item and never stop a batch.
#include <dirent.h>
#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "deletion_guard.h"
#include "i18n.h"
#include "mounts.h"
#include "paths.h"
#include "shell_ops.h"
#include "strutil.h"

namespace shell_ops {
namespace {

constexpr const char* MSG_NO_TRASH = "No trash folder is available for this location";
constexpr const char* MSG_RECORD = "Could not write the trash record";
constexpr const char* MSG_TOO_MANY = "The trash already holds too many files of that name";
constexpr const char* MSG_PERMISSION = "Permission denied";
constexpr const char* MSG_READ_ONLY = "Read-only location";
constexpr const char* MSG_NOT_MOVED = "The item could not be moved";
constexpr const char* CHECKPOINT_MARKER = "KLVRA-CP ";

bool exists_l(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

bool is_dir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

dev_t device_of(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 ? st.st_dev : 0;
}

std::string url_encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out.push_back((char)c);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string iso_now() {
    char buf[32];
    std::time_t now = std::time(nullptr);
    struct tm tmv;
    if (!localtime_r(&now, &tmv) || std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tmv) == 0)
        return "1970-01-01T00:00:00";
    return buf;
}

bool make_dirs(const std::string& path) {
    std::string prefix;
    std::size_t i = 0;
    if (!path.empty() && path[0] == '/') {
        prefix = "/";
        i = 1;
    }
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        if (j > i) {
            if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
            prefix.append(path, i, j - i);
            if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
        i = j + 1;
    }
    return is_dir(path);
}

std::string xdg_data_home() {
    const char* x = std::getenv("XDG_DATA_HOME");
    // A relative value is not a place (the XDG rules say to ignore it): it would name a folder
    // below whatever the current folder happens to be.
    if (x && *x == '/' && !running_in_snap() && !running_in_flatpak()) return x;
    std::string home = real_home();
    if (home.empty()) return {};
    return home + "/.local/share";
}

std::string normalize_top(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// The folder whose device tells where the home trash will live: the trash itself, else the data
// folder, else the nearest folder above it that exists. A user without a data folder yet still
// gets a home trash (created below) instead of being sent to the root volume's trash.
std::string home_trash_probe(const std::string& home_trash, const std::string& data) {
    if (is_dir(home_trash)) return home_trash;
    std::string p = data;
    while (!p.empty() && !is_dir(p)) p = su::parent_of(p);
    return p;
}

std::string trash_dir_for(const std::string& path) {
    const std::string data = xdg_data_home();
    const dev_t d = device_of(path);
    if (!data.empty()) {
        const std::string home = data + "/Trash";
        const std::string probe = home_trash_probe(home, data);
        if (!probe.empty() && device_of(probe) == d) {
            if (make_dirs(home + "/files") && make_dirs(home + "/info")) return home;
        }
    }
    const mounts::Mount* m = mounts::for_path(path);
    if (!m || m->read_only) return {};
    const std::string top = normalize_top(m->point);
    if (top.empty()) return {};
    const std::string uid = std::to_string(getuid());
    const std::string shared = top + "/.Trash";
    struct stat st;
    if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const std::string c = shared + "/" + uid;
        if (make_dirs(c + "/files") && make_dirs(c + "/info")) return c;
    }
    const std::string own = top + "/.Trash-" + uid;
    if (make_dirs(own + "/files") && make_dirs(own + "/info")) return own;
    return {};
}

bool name_taken(const std::string& trash, const std::string& n) {
    return exists_l(trash + "/files/" + n) || exists_l(trash + "/info/" + n + ".trashinfo");
}

std::string unique_trash_name(const std::string& trash, const std::string& name) {
    if (!name_taken(trash, name)) return name;
    std::string stem = name, ext;
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0) {
        stem = name.substr(0, dot);
        ext = name.substr(dot);
    }
    for (int n = 2; n <= 99999; ++n) {
        std::string cand = stem + "." + std::to_string(n) + ext;
        if (!name_taken(trash, cand)) return cand;
    }
    return {};
}

enum class PortalOutcome { NotHandled, Moved, StillPresent };

PortalOutcome trash_via_portal(const std::string& path) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return PortalOutcome::NotHandled;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        g_object_unref(bus);
        return PortalOutcome::NotHandled;
    }
    // Only files and folders are handed over: opening a fifo would wait for a writer and opening a
    // device node can act on the device. Everything else (symbolic links included) goes the local
    // route, so a link is never resolved for the portal.
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        g_object_unref(bus);
        return PortalOutcome::NotHandled;
    }
    int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    if (S_ISDIR(st.st_mode)) flags |= O_DIRECTORY;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        g_object_unref(bus);
        return PortalOutcome::NotHandled;
    }
    GUnixFDList* fds = g_unix_fd_list_new();
    int index = g_unix_fd_list_append(fds, fd, nullptr);
    ::close(fd);
    if (index < 0) {
        g_object_unref(fds);
        g_object_unref(bus);
        return PortalOutcome::NotHandled;
    }
    GError* err = nullptr;
    GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
        bus, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Trash",
        "TrashFile", g_variant_new("(h)", index), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 20000, fds, nullptr,
        nullptr, &err);
    g_object_unref(fds);
    g_object_unref(bus);
    if (!reply) {
        if (err) g_error_free(err);
        return PortalOutcome::NotHandled;
    }
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    if (result != 1) return PortalOutcome::NotHandled;
    return exists_l(path) ? PortalOutcome::StillPresent : PortalOutcome::Moved;
}

// Empty on success, else the failure message (translated).
std::string trash_one(const std::string& path) {
    if (deletion_guard::is_protected(path)) return tr(deletion_guard::reason_key(path));
    // An item that is gone has nothing to move. Without this its device would read as 0, no home
    // trash would match and a trash would be created on the root volume for nothing.
    struct stat item;
    if (::lstat(path.c_str(), &item) != 0) return std::strerror(errno);
    if (running_in_snap() || running_in_flatpak()) {
        PortalOutcome o = trash_via_portal(path);
        if (o == PortalOutcome::Moved) return {};
        if (o == PortalOutcome::StillPresent) return tr(MSG_NOT_MOVED);
    }
    const std::string trash = trash_dir_for(path);
    if (trash.empty()) return tr(MSG_NO_TRASH);
    const std::string unique = unique_trash_name(trash, su::basename_of(path));
    if (unique.empty()) return tr(MSG_TOO_MANY);
    const std::string info = trash + "/info/" + unique + ".trashinfo";
    int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return tr(MSG_RECORD);
    const std::string record = "[Trash Info]\nPath=" + url_encode(path) + "\nDeletionDate=" + iso_now() + "\n";
    ssize_t written = ::write(fd, record.data(), record.size());
    ::close(fd);
    if (written != (ssize_t)record.size()) {
        ::unlink(info.c_str());
        return tr(MSG_RECORD);
    }
    if (::rename(path.c_str(), (trash + "/files/" + unique).c_str()) != 0) {
        int e = errno;
        ::unlink(info.c_str());
        switch (e) {
        case EXDEV: return tr(MSG_NO_TRASH);
        case EACCES:
        case EPERM: return tr(MSG_PERMISSION);
        case EROFS: return tr(MSG_READ_ONLY);
        default: return std::strerror(e);
        }
    }
    if (exists_l(path)) return tr(MSG_NOT_MOVED);
    return {};
}

bool remove_recursive(int parent_fd, const char* name) {
    struct stat st;
    if (::fstatat(parent_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlinkat(parent_fd, name, 0) == 0 || errno == ENOENT;
    int fd = ::openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // Read all names first: removing entries while the stream is open may make readdir skip some.
    std::vector<std::string> names;
    while (struct dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    bool ok = true;
    for (const auto& n : names)
        if (!remove_recursive(::dirfd(dir), n.c_str())) ok = false;
    ::closedir(dir);
    if (!ok) return false;
    return ::unlinkat(parent_fd, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

// argv as the exec call wants it. Built before fork: between fork and exec the child of a
// multi-threaded process may only make async-signal-safe calls, so no allocation there.
struct ExecArgs {
    explicit ExecArgs(const std::vector<std::string>& argv) {
        ptrs.reserve(argv.size() + 1);
        for (const auto& a : argv) ptrs.push_back(const_cast<char*>(a.c_str()));
        ptrs.push_back(nullptr);
    }
    std::vector<char*> ptrs;
};

[[noreturn]] void exec_child(const ExecArgs& args) {
    ::execvp(args.ptrs[0], args.ptrs.data());
    ::_exit(127);
}

// The child's wait status, or -1 when it could not be started.
int wait_child(pid_t pid) {
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return st;
}

int run(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    const ExecArgs args(argv);
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            if (devnull > 2) ::close(devnull);
        }
        exec_child(args);
    }
    return wait_child(pid);
}

// Runs argv with its standard error delivered to on_line, one line at a time (without the line
// feed; a last line without one is delivered too). Standard output goes to /dev/null.
int run_watching_stderr(const std::vector<std::string>& argv, const std::function<void(const std::string&)>& on_line) {
    if (argv.empty()) return -1;
    const ExecArgs args(argv);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 2);   // dup2 clears close-on-exec on the copy
        if (fds[1] > 2) ::close(fds[1]);
        int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 1);
            if (devnull > 2) ::close(devnull);
        }
        exec_child(args);
    }
    ::close(fds[1]);
    std::string buf;
    char chunk[512];
    for (;;) {
        ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        buf.append(chunk, (std::size_t)n);
        std::size_t from = 0, nl;
        while ((nl = buf.find('\n', from)) != std::string::npos) {
            on_line(buf.substr(from, nl - from));
            from = nl + 1;
        }
        buf.erase(0, from);
    }
    ::close(fds[0]);
    if (!buf.empty()) on_line(buf);
    return wait_child(pid);
}

// tar's verdict on an archive it wrote: 0 is success and 1 means that some files changed while
// they were read (the archive is complete). Anything else, a fatal error (2), no tar at all
// (127) or death by a signal, leaves an archive that must not be taken for a copy of the folder.
bool tar_succeeded(int wait_status) {
    if (wait_status < 0 || !WIFEXITED(wait_status)) return false;
    const int code = WEXITSTATUS(wait_status);
    return code == 0 || code == 1;
}

// Bytes packed so far according to one line of tar's standard error, or -1 when the line is no
// progress line (no marker, or a count below 1).
std::int64_t checkpoint_bytes(const std::string& line) {
    std::size_t at = line.find(CHECKPOINT_MARKER);
    if (at == std::string::npos) return -1;
    long long n = std::strtoll(line.c_str() + at + std::strlen(CHECKPOINT_MARKER), nullptr, 10);
    if (n < 1) return -1;
    return (std::int64_t)n * TAR_BYTES_PER_BLOCK;
}

}  // namespace

TrashResult move_to_trash(const std::vector<std::string>& paths) {
    TrashResult r;
    const std::string no_trash = tr(MSG_NO_TRASH), record = tr(MSG_RECORD), too_many = tr(MSG_TOO_MANY);
    for (const auto& p : paths) {
        std::string msg = trash_one(p);
        if (msg.empty()) {
            r.trashed.push_back(p);
            continue;
        }
        ++r.failed_count;
        if (msg == no_trash || msg == record || msg == too_many) r.no_trash_available.push_back(p);
        if (r.error.empty()) {
            r.error = msg;
            r.error_path = p;
        }
    }
    return r;
}

TrashResult delete_permanently(const std::vector<std::string>& paths) {
    TrashResult r;
    auto fail = [&](const char* msg) {
        ++r.failed_count;
        if (r.error.empty() && msg) {
            r.error = tr(msg);
            // Every path ends either trashed or failed, in input order: this failure is the next one.
            r.error_path = paths[r.trashed.size() + (std::size_t)r.failed_count - 1];
        }
    };
    for (const auto& p : paths) {
        if (deletion_guard::is_protected(p)) {
            fail(deletion_guard::reason_key(p));
            continue;
        }
        if (!is_writable_location(p)) {
            fail(MSG_READ_ONLY);
            continue;
        }
        const std::string parent = su::parent_of(p), name = su::basename_of(p);
        if (parent.empty() || name.empty()) {
            fail(nullptr);
            continue;
        }
        int fd = ::open(to_scan_path(parent).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            fail(MSG_PERMISSION);
            continue;
        }
        bool ok = remove_recursive(fd, name.c_str());
        ::close(fd);
        if (ok && !exists_l(to_scan_path(p))) r.trashed.push_back(p);
        else fail(MSG_NOT_MOVED);
    }
    return r;
}

bool can_write_archive_beside(const std::string& folder) {
    const std::string parent = su::parent_of(folder);
    if (parent.empty()) return false;
    const std::string probe = su::join_path(to_scan_path(parent), ".kelvora-write-test-" + std::to_string(getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string compress_folder(const std::string& folder, const std::function<void(std::int64_t)>& on_progress) {
    const std::string parent = su::parent_of(folder), name = su::basename_of(folder);
    if (parent.empty() || name.empty()) return {};
    std::string archive = su::join_path(parent, name + ".tar.gz");
    int counter = 2;
    while (exists_l(to_scan_path(archive))) {
        if (counter >= 1000) return {};
        archive = su::join_path(parent, name + " (" + std::to_string(counter) + ").tar.gz");
        ++counter;
    }
    std::vector<std::string> argv = {"tar"};
    if (on_progress) {
        argv.push_back("--checkpoint=" + std::to_string(TAR_CHECKPOINT_BLOCKS));
        argv.push_back(std::string("--checkpoint-action=echo=") + CHECKPOINT_MARKER + " %u");
    }
    argv.insert(argv.end(), {"-czf", to_scan_path(archive), "-C", to_scan_path(parent), "--", name});
    int status = -1;
    if (on_progress) {
        status = run_watching_stderr(argv, [&](const std::string& line) {
            const std::int64_t bytes = checkpoint_bytes(line);
            if (bytes > 0) on_progress(bytes);
        });
    } else {
        status = run(argv);
    }
    struct stat st;
    const std::string scan = to_scan_path(archive);
    const bool have_archive = ::lstat(scan.c_str(), &st) == 0;
    if (!have_archive || !S_ISREG(st.st_mode) || st.st_size < 1 || !tar_succeeded(status)) {
        // The name was free before tar ran, so whatever lies there now is tar's unfinished work.
        if (have_archive && !S_ISDIR(st.st_mode)) ::unlink(scan.c_str());
        return {};
    }
    return archive;
}

}  // namespace shell_ops
