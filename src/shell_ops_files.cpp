// File operations of the cleanup: moving to the freedesktop.org Trash (home or per-volume, or the
// desktop portal inside a sandbox) and back out of it, emptying and measuring trash folders,
// permanent deletion and packing a folder with the system's tar. Every step works from
// descriptors reached without following links (safe_fs), so a name is resolved once and a link
// swapped in later redirects nothing. They run on the job threads, report per item and never
// stop a batch.
#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

#include "deletion_guard.h"
#include "format.h"
#include "i18n.h"
#include "mounts.h"
#include "paths.h"
#include "safe_fs.h"
#include "shell_ops.h"
#include "strutil.h"

namespace shell_ops {
namespace {

using safe_fs::Fd;
using safe_fs::Identity;

constexpr const char* MSG_NO_TRASH = "No trash folder is available for this location";
constexpr const char* MSG_RECORD = "Could not write the trash record";
constexpr const char* MSG_TOO_MANY = "The trash already holds too many files of that name";
constexpr const char* MSG_PERMISSION = "Permission denied";
constexpr const char* MSG_READ_ONLY = "Read-only location";
constexpr const char* MSG_NOT_MOVED = "The item could not be moved";
constexpr const char* MSG_IN_TRASH = "Items inside a trash cannot be moved to a trash";
constexpr const char* MSG_LINKED = "A folder on the way to this item is a symbolic link";
constexpr const char* MSG_MOUNT_INSIDE =
    "Not completely removed: another file system is mounted inside and was left as it is";
constexpr const char* MSG_MOUNT_BELOW = "Not moved: another file system is mounted inside";
constexpr const char* MSG_PLACE_TAKEN = "Another item now has its original name";
constexpr const char* MSG_PARENT_GONE = "The folder it came from no longer exists";
constexpr const char* MSG_RECORD_MISMATCH = "The trash no longer holds this item";
constexpr const char* MSG_RECORD_DAMAGED = "Its trash record is damaged: where it came from is unknown";
constexpr const char* MSG_OTHER_FS = "The original place is on another file system";
constexpr const char* MSG_NOT_REMOVED = "The item could not be removed";
constexpr const char* MSG_NOT_A_TRASH = "This is not a trash folder of yours";
constexpr const char* CHECKPOINT_MARKER = "KLVRA-CP ";

// A record without its item is tidied away only when it is older than this: another program
// may be between writing a record and moving its item.
constexpr std::time_t ORPHAN_RECORD_AGE = 2;
// A trash record is a few lines; anything longer is not read.
constexpr std::size_t RECORD_READ_LIMIT = 64 * 1024;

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

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string url_decode(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        int hi, lo;
        if (s[i] == '%' && i + 2 < s.size() && (hi = hex_value(s[i + 1])) >= 0 && (lo = hex_value(s[i + 2])) >= 0) {
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(s[i]);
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

bool is_dir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
    if (x && *x == '/' && !running_in_snap() && !running_in_flatpak() && !belongs_to_another_user(x)) return x;
    std::string home = real_home();
    // Root never makes a trash in another user's home (reached with sudo -E).
    if (belongs_to_another_user(home)) home = home_for_writing();
    if (home.empty()) return {};
    return home + "/.local/share";
}

std::string home_trash_path() {
    const std::string data = xdg_data_home();
    return data.empty() ? std::string() : su::normalize_slashes(data + "/Trash");
}

// Where the home trash really is when a link leads to it (a linked home or data folder); "" when
// that is where it is written to be. Kept for the last data folder asked about, since the
// reclaimable walk asks for every candidate.
std::string home_trash_resolved() {
    static std::mutex mutex;
    static std::string asked, answer;
    const std::string written = home_trash_path();
    if (written.empty()) return {};
    std::lock_guard<std::mutex> lock(mutex);
    if (written != asked) {
        asked = written;
        answer.clear();
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(su::parent_of(written).c_str(), nullptr), &std::free);
        if (real) {
            const std::string r = su::normalize_slashes(su::join_path(real.get(), "Trash"));
            if (r != written) answer = r;
        }
    }
    return answer;
}

const std::string& uid_text() {
    static const std::string uid = std::to_string(::getuid());
    return uid;
}

// The trash folder that holds `path` or is `path`, in this process's terms; "" when none. With
// `own_only`, only this user's trash folders count (not another user's .Trash-UID, nor the shared
// .Trash holding every user's folder).
std::string trash_folder_of(const std::string& raw, bool own_only) {
    const std::string p = su::normalize_slashes(raw);
    if (p.empty() || p[0] != '/') return {};
    const std::string home = home_trash_path();
    if (!home.empty() && su::is_within(p, home)) return home;
    const std::string home_real = home_trash_resolved();
    if (!home_real.empty() && su::is_within(p, home_real)) return home_real;
    const mounts::MountPtr m = mounts::for_path(p);
    if (!m) return {};
    const std::string top = su::normalize_slashes(m->point);
    const std::string base = top == "/" ? "" : top;
    if (!su::is_within(p, top) || p.size() <= base.size() + 1) return {};
    const std::string rel = p.substr(base.size() + 1);
    const std::string first = rel.substr(0, rel.find('/'));
    if (first == ".Trash") {
        const std::size_t slash = rel.find('/');
        if (slash == std::string::npos) return own_only ? std::string() : base + "/.Trash";
        const std::string second = rel.substr(slash + 1, rel.find('/', slash + 1) - slash - 1);
        if (own_only && second != uid_text()) return {};
        return base + "/.Trash/" + second;
    }
    if (su::starts_with(first, ".Trash-") && first.size() > 7) {
        if (own_only && first != ".Trash-" + uid_text()) return {};
        return base + "/" + first;
    }
    return {};
}

// A folder that may serve as (part of) a trash: a real folder (the descriptor was opened without
// following a link), owned by this user and writable by no one else. Group write is accepted
// only for the user's own primary group, as on systems where every user has a group of their own.
bool usable_trash_folder(int fd) {
    Identity id;
    if (!safe_fs::identify(fd, "", id) || !S_ISDIR(id.mode)) return false;
    if (id.uid != ::getuid()) return false;
    if (id.mode & S_IWOTH) return false;
    if (id.mode & S_IWGRP) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || st.st_gid != ::getgid()) return false;
    }
    return true;
}

// `name` below `dir_fd`, created with mode 0700 when missing, opened without following a link
// and usable as a trash folder; an invalid descriptor otherwise.
Fd own_folder(int dir_fd, const char* name) {
    if (::mkdirat(dir_fd, name, 0700) != 0 && errno != EEXIST) return Fd();
    Fd fd = safe_fs::open_subdir(dir_fd, name, O_RDONLY);
    if (!fd.ok() || !usable_trash_folder(fd.get())) return Fd();
    return fd;
}

// An open trash folder: T, T/files and T/info, all checked.
struct TrashDir {
    std::string path;   // T as this process reaches it
    Fd dir, files, info;
    Identity id;        // of T
    bool tidied = false;
};

bool open_trash_parts(TrashDir& t) {
    t.files = own_folder(t.dir.get(), "files");
    t.info = own_folder(t.dir.get(), "info");
    return t.files.ok() && t.info.ok() && safe_fs::identify(t.dir.get(), "", t.id);
}

bool same_mount(const Identity& a, const Identity& b) {
    if (a.dev != b.dev) return false;
    return a.mount_id == 0 || b.mount_id == 0 || a.mount_id == b.mount_id;
}

// The home trash, when it lies on the mount of `where` (the folder holding the item).
std::unique_ptr<TrashDir> open_home_trash(const Identity& where) {
    const std::string data = xdg_data_home();
    if (data.empty()) return nullptr;
    // Its mount is told by the trash itself, else by the data folder, else by the nearest folder
    // above it that exists, so that a user without a data folder yet still gets a home trash.
    std::string probe = data + "/Trash";
    if (!is_dir(probe)) {
        probe = data;
        while (!probe.empty() && !is_dir(probe)) probe = su::parent_of(probe);
    }
    if (probe.empty()) return nullptr;
    Identity pid;
    {
        Fd pfd(::open(probe.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!pfd.ok() || !safe_fs::identify(pfd.get(), "", pid) || !same_mount(pid, where)) return nullptr;
    }
    // The data folder is the user's own setting and is followed like any configured folder; the
    // trash inside it is not.
    if (!make_dirs(data)) return nullptr;
    Fd data_fd(::open(data.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!data_fd.ok()) return nullptr;
    auto t = std::make_unique<TrashDir>();
    t->path = home_trash_path();
    t->dir = own_folder(data_fd.get(), "Trash");
    if (!t->dir.ok() || !open_trash_parts(*t) || !same_mount(t->id, where)) return nullptr;
    return t;
}

// The per-volume trash for an item on the mount of `where` whose path is `path`: TOP/.Trash/UID
// when TOP/.Trash is a real sticky folder and that one is usable, else TOP/.Trash-UID.
std::unique_ptr<TrashDir> open_volume_trash(const std::string& path, const Identity& where) {
    const mounts::MountPtr m = mounts::for_path(path);
    if (!m || m->read_only) return nullptr;
    const std::string top = su::normalize_slashes(m->point);
    if (top.empty()) return nullptr;
    Fd top_fd(::open(top.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    Identity tid;
    if (!top_fd.ok() || !safe_fs::identify(top_fd.get(), "", tid) || !same_mount(tid, where)) return nullptr;
    const std::string base = top == "/" ? "" : top;
    Identity shared;
    if (safe_fs::identify(top_fd.get(), ".Trash", shared) && S_ISDIR(shared.mode) && (shared.mode & S_ISVTX)) {
        Fd sh = safe_fs::open_subdir(top_fd.get(), ".Trash", O_PATH);
        Identity got;
        if (sh.ok() && safe_fs::identify(sh.get(), "", got) && got.same_object(shared)) {
            auto t = std::make_unique<TrashDir>();
            t->path = base + "/.Trash/" + uid_text();
            t->dir = own_folder(sh.get(), uid_text().c_str());
            if (t->dir.ok() && open_trash_parts(*t) && same_mount(t->id, where)) return t;
        }
    }
    auto t = std::make_unique<TrashDir>();
    t->path = base + "/.Trash-" + uid_text();
    t->dir = own_folder(top_fd.get(), (".Trash-" + uid_text()).c_str());
    if (t->dir.ok() && open_trash_parts(*t) && same_mount(t->id, where)) return t;
    return nullptr;
}

// A trash folder named by the caller (restore, size, empty): one of this user's trash folders,
// reached the way it is when trashing (the data folder and a volume's mount point are followed as
// configured, everything from the trash folder down is not), and checked like one chosen for
// trashing.
std::unique_ptr<TrashDir> open_named_trash(const std::string& path) {
    const std::string p = su::normalize_slashes(path);
    if (trash_folder_of(p, true) != p) return nullptr;
    auto t = std::make_unique<TrashDir>();
    t->path = p;
    if (p == home_trash_path()) {
        Fd data(::open(xdg_data_home().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (data.ok()) t->dir = safe_fs::open_subdir(data.get(), "Trash", O_RDONLY);
    } else {
        std::string parent = su::parent_of(p);
        const bool shared = su::basename_of(parent) == ".Trash";
        Fd top(::open((shared ? su::parent_of(parent) : parent).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (shared && top.ok()) top = safe_fs::open_subdir(top.get(), ".Trash", O_PATH);
        if (top.ok()) t->dir = safe_fs::open_subdir(top.get(), su::basename_of(p).c_str(), O_RDONLY);
    }
    if (!t->dir.ok() || !usable_trash_folder(t->dir.get())) return nullptr;
    t->files = safe_fs::open_subdir(t->dir.get(), "files", O_RDONLY);
    t->info = safe_fs::open_subdir(t->dir.get(), "info", O_RDONLY);
    if (!t->files.ok() || !t->info.ok() || !usable_trash_folder(t->files.get()) || !usable_trash_folder(t->info.get()))
        return nullptr;
    if (!safe_fs::identify(t->dir.get(), "", t->id)) return nullptr;
    return t;
}

bool ends_with_record_suffix(const std::string& n) { return su::ends_with(n, ".trashinfo") && n.size() > 10; }

// Removes records whose item is gone from files/: left by a process killed between writing the
// record and moving the item. A record another Kelvora holds locked is in use; a young one may
// belong to a program that is about to move its item.
void tidy_orphan_records(TrashDir& t) {
    if (t.tidied) return;
    t.tidied = true;
    std::vector<safe_fs::Entry> entries;
    if (!safe_fs::list_dir(t.info.get(), entries)) return;
    const std::time_t now = std::time(nullptr);
    for (const auto& e : entries) {
        if (!ends_with_record_suffix(e.name)) continue;
        const std::string item = e.name.substr(0, e.name.size() - 10);
        Identity id;
        if (safe_fs::identify(t.files.get(), item.c_str(), id) || errno != ENOENT) continue;
        Fd rec(::openat(t.info.get(), e.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!rec.ok() || ::fstat(rec.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < ORPHAN_RECORD_AGE) continue;
        if (::flock(rec.get(), LOCK_EX | LOCK_NB) != 0) continue;
        // Still without its item now that no one else can be writing it.
        if (!safe_fs::identify(t.files.get(), item.c_str(), id) && errno == ENOENT)
            ::unlinkat(t.info.get(), e.name.c_str(), 0);
    }
}

// The record's text read from an open descriptor (regular files only, bounded), "" otherwise.
std::string read_record(int info_fd, const std::string& record_name) {
    Fd fd(::openat(info_fd, record_name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    std::string text;
    char buf[4096];
    while (text.size() < RECORD_READ_LIMIT) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

std::string record_path(const std::string& text) { return trash_record_path(text); }

// Whether the kernel's mount table (read anew when it changed) has a mount at `real_path` (a
// path with its links resolved) or anywhere below it.
bool has_mount_at_or_below(const std::string& real_path) {
    const mounts::Table table = mounts::all();
    for (const mounts::Mount& m : *table)
        if (su::is_within(su::normalize_slashes(m.point), real_path)) return true;
    return false;
}

// Where an item is: its folder opened without following links, and its name there.
struct Place {
    Fd parent;
    std::string name;
    int error = 0;   // errno of the walk when the folder could not be reached
};

Place open_place(const std::string& display_path) {
    Place pl;
    const std::string scan = to_scan_path(su::normalize_slashes(display_path));
    const std::string parent = su::parent_of(scan);
    pl.name = su::basename_of(scan);
    if (parent.empty() || pl.name.empty() || pl.name == "/" || pl.name == "." || pl.name == "..") {
        pl.error = EINVAL;
        return pl;
    }
    pl.parent = safe_fs::open_dir_nofollow(parent, O_PATH);
    if (!pl.parent.ok()) pl.error = errno;
    return pl;
}

const char* place_message(int error) {
    if (error == ELOOP || error == ENOTDIR) return MSG_LINKED;
    return MSG_PERMISSION;
}

enum class PortalOutcome { NotHandled, Moved, StillPresent };

// Hands the entry `name` of the checked folder `parent_fd` to the portal, opened relative to that
// folder (never by its full path again) and only when it is still the entry judged (`item`).
PortalOutcome trash_via_portal(int parent_fd, const std::string& name, const Identity& item) {
    // Only files and folders are handed over: opening a fifo would wait for a writer and opening a
    // device node can act on the device. Everything else (symbolic links included) goes the local
    // route, so a link is never resolved for the portal.
    if (!S_ISREG(item.mode) && !S_ISDIR(item.mode)) return PortalOutcome::NotHandled;
    int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    if (S_ISDIR(item.mode)) flags |= O_DIRECTORY;
    Fd opened(::openat(parent_fd, name.c_str(), flags));
    Identity got;
    if (!opened.ok() || !safe_fs::identify(opened.get(), "", got) || !got.same_object(item) ||
        (got.mode & S_IFMT) != (item.mode & S_IFMT))
        return PortalOutcome::NotHandled;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return PortalOutcome::NotHandled;
    const int fd = opened.release();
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
    Identity still;
    return safe_fs::identify(parent_fd, name.c_str(), still) ? PortalOutcome::StillPresent : PortalOutcome::Moved;
}

// The trash folders one call has opened, by the mount they serve: a batch of thousands of items
// opens (and tidies) each once.
class TrashCache {
public:
    TrashDir* for_item(const std::string& path, const Identity& where) {
        const auto key = std::make_pair(static_cast<std::uint64_t>(where.dev), where.mount_id);
        auto it = m_open.find(key);
        if (it != m_open.end()) return it->second.get();
        std::unique_ptr<TrashDir> t = open_home_trash(where);
        if (!t) t = open_volume_trash(to_scan_path(path), where);
        TrashDir* got = t.get();
        m_open.emplace(key, std::move(t));
        return got;
    }

private:
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::unique_ptr<TrashDir>> m_open;
};

// `name` with a number before its last extension: report.pdf, report.2.pdf, report.3.pdf, ...
std::string numbered_name(const std::string& name, int n) {
    if (n < 2) return name;
    std::string stem = name, ext;
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0) {
        stem = name.substr(0, dot);
        ext = name.substr(dot);
    }
    return stem + "." + std::to_string(n) + ext;
}

bool write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// renameat2 that never replaces an existing entry. Where the file system does not know the flag,
// the target is checked to be free just before a plain rename (the only case with a window).
int rename_noreplace(int from_dir, const char* from, int to_dir, const char* to) {
    if (::renameat2(from_dir, from, to_dir, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return -1;
    Identity id;
    if (safe_fs::identify(to_dir, to, id)) {
        errno = EEXIST;
        return -1;
    }
    if (errno != ENOENT) return -1;
    return ::renameat(from_dir, from, to_dir, to);
}

enum class TrashFail { None, Other, NoTrash };

struct TrashOutcome {
    std::string message;   // empty on success
    TrashFail kind = TrashFail::None;
};

TrashOutcome fail_with(const char* key, TrashFail kind = TrashFail::Other) { return {tr(key), kind}; }
TrashOutcome fail_errno(int e) { return {std::strerror(e), TrashFail::Other}; }

// One item on its way into a trash: checked, its record written (and held locked, so that
// another Kelvora tidying this trash leaves it be) under the name it is to take in files/.
struct PendingMove {
    std::string path;
    Place pl;
    Identity item;
    TrashDir* t = nullptr;
    std::string record_text;
    int number = 0;   // of the name tried last (numbered_name)
    std::string cand;
    Fd rec;
};

// Takes back the record of a move that did not happen.
void drop_reserved(PendingMove& m) {
    ::unlinkat(m.t->info.get(), (m.cand + ".trashinfo").c_str(), 0);
    m.rec.reset();
}

// Writes the record of `m` under the first free name from m.number + 1 on. The record comes first
// and reserves the name: no item is ever in files/ without one.
TrashOutcome reserve_record(PendingMove& m) {
    TrashDir& t = *m.t;
    while (++m.number <= 99999) {
        m.cand = numbered_name(m.pl.name, m.number);
        const std::string rec_name = m.cand + ".trashinfo";
        Identity taken;
        if (safe_fs::identify(t.files.get(), m.cand.c_str(), taken) || errno != ENOENT) continue;
        m.rec = Fd(::openat(t.info.get(), rec_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!m.rec.ok()) {
            if (errno == EEXIST) continue;
            return fail_with(MSG_RECORD, TrashFail::NoTrash);
        }
        ::flock(m.rec.get(), LOCK_EX);
        if (!write_all(m.rec.get(), m.record_text)) {
            drop_reserved(m);
            return fail_with(MSG_RECORD, TrashFail::NoTrash);
        }
        return {};
    }
    return fail_with(MSG_TOO_MANY, TrashFail::NoTrash);
}

// Everything up to the rename: the checks, the trash chosen and the record written. An empty
// message with `m.t` set means the item waits for its move; with `m.t` null it is done (the
// desktop portal took it).
TrashOutcome prepare_move(const std::string& path, TrashCache& cache, PendingMove& m) {
    if (const char* why = deletion_guard::reason_key(path)) return fail_with(why);
    // A trash holds its items under names of its own, with a record each: moving anything of it
    // to a trash would rename it inside the trash and orphan its record. Such items can only be
    // deleted for good.
    if (!trash_folder_of(to_scan_path(path), false).empty()) return fail_with(MSG_IN_TRASH, TrashFail::NoTrash);
    m.path = path;
    m.pl = open_place(path);
    Place& pl = m.pl;
    if (!pl.parent.ok()) return pl.error == ENOENT ? fail_errno(ENOENT) : fail_with(place_message(pl.error));
    // An item that is gone has nothing to move (and no trash is made for it).
    if (!safe_fs::identify(pl.parent.get(), pl.name.c_str(), m.item)) return fail_errno(errno);
    if (const char* why = deletion_guard::classify_at(pl.parent.get(), pl.name)) return fail_with(why);
    // The same test where the item really is: a trash reached through a linked folder.
    const std::string real_parent = safe_fs::path_of(pl.parent.get());
    const std::string real_item = su::join_path(real_parent, pl.name);
    if (!real_parent.empty() && !trash_folder_of(real_item, false).empty())
        return fail_with(MSG_IN_TRASH, TrashFail::NoTrash);
    // A rename would carry a mount along into the trash, where emptying it later would reach
    // into the mounted volume.
    if (real_parent.empty() || has_mount_at_or_below(real_item)) return fail_with(MSG_MOUNT_BELOW);
    if (running_in_snap() || running_in_flatpak()) {
        PortalOutcome o = trash_via_portal(pl.parent.get(), pl.name, m.item);
        if (o == PortalOutcome::Moved) return {};
        if (o == PortalOutcome::StillPresent) return fail_with(MSG_NOT_MOVED);
    }
    Identity where;
    if (!safe_fs::identify(pl.parent.get(), "", where)) return fail_errno(errno);
    TrashDir* t = cache.for_item(path, where);
    if (!t) return fail_with(MSG_NO_TRASH, TrashFail::NoTrash);
    tidy_orphan_records(*t);
    m.t = t;
    m.record_text = "[Trash Info]\nPath=" + url_encode(path) + "\nDeletionDate=" + iso_now() + "\n";
    TrashOutcome o = reserve_record(m);
    if (!o.message.empty()) m.t = nullptr;
    return o;
}

// Makes the records of `moves` (all in the trash `t`) durable before any of their items moves:
// after a power cut each item in files/ still says where it came from. A few records are synced
// one by one with their folder; a larger batch with one sync of the trash's file system.
bool make_durable(TrashDir& t, const std::vector<PendingMove*>& moves) {
    constexpr std::size_t SYNC_ONE_BY_ONE = 4;
    if (moves.size() > SYNC_ONE_BY_ONE) return ::syncfs(t.info.get()) == 0;
    for (PendingMove* m : moves)
        if (::fsync(m->rec.get()) != 0) return false;
    return ::fsync(t.info.get()) == 0;
}

// The rename of a prepared item, its record already durable. A name taken in files/ meanwhile
// gets the next name, whose record is made durable the same way first.
TrashOutcome finish_move(PendingMove& m, std::vector<TrashRecord>& records) {
    for (;;) {
        if (rename_noreplace(m.pl.parent.get(), m.pl.name.c_str(), m.t->files.get(), m.cand.c_str()) == 0) {
            m.rec.reset();
            TrashRecord r{m.path, m.t->path, m.cand};
            r.dev = m.item.dev;
            r.ino = m.item.ino;
            r.kind = m.item.mode & S_IFMT;
            records.push_back(std::move(r));
            return {};
        }
        const int e = errno;
        drop_reserved(m);
        switch (e) {
        case EEXIST:
        case ENOTEMPTY: break;   // taken in files/ meanwhile: the next name
        case EXDEV: return fail_with(MSG_NO_TRASH, TrashFail::NoTrash);
        case EACCES:
        case EPERM: return fail_with(MSG_PERMISSION);
        case EROFS: return fail_with(MSG_READ_ONLY);
        default: return fail_errno(e);
        }
        if (TrashOutcome o = reserve_record(m); !o.message.empty()) return o;
        if (!make_durable(*m.t, {&m})) {
            drop_reserved(m);
            return fail_with(MSG_RECORD, TrashFail::NoTrash);
        }
    }
}

// After an item under a trash's files/ went for good, its record goes too.
void drop_record_of_removed(const std::string& path, const Place& pl) {
    const std::string scan = su::normalize_slashes(to_scan_path(path));
    const std::string t = trash_folder_of(scan, false);
    if (t.empty() || su::parent_of(scan) != t + "/files") return;
    Fd trash(::openat(pl.parent.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!trash.ok()) return;
    Fd info = safe_fs::open_subdir(trash.get(), "info", O_PATH);
    if (info.ok()) ::unlinkat(info.get(), (pl.name + ".trashinfo").c_str(), 0);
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

// The child's wait status, or -1 when it could not be started.
int wait_child(pid_t pid) {
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return st;
}

// Runs argv in the folder `cwd_fd` with its standard output going to `out_fd` and its standard
// error delivered to on_line (when given) one line at a time, without the line feed (a last line
// without one is delivered too). The child leads a process group of its own, so that a cancel,
// seen within a tenth of a second, ends it together with whatever it started (tar's gzip).
int run_in(const std::vector<std::string>& argv, int cwd_fd, int out_fd,
           const std::function<void(const std::string&)>& on_line, const std::atomic<bool>* cancel,
           bool& cancelled) {
    cancelled = false;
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
        ::setpgid(0, 0);
        if (::fchdir(cwd_fd) != 0) ::_exit(127);
        ::dup2(out_fd, 1);   // dup2 clears close-on-exec on the copies
        ::dup2(fds[1], 2);
        ::execvp(args.ptrs[0], args.ptrs.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);   // also here, so that a cancel before the child's own call reaches it
    ::close(fds[1]);
    std::string buf;
    char chunk[512];
    for (;;) {
        if (cancel && !cancelled && cancel->load()) {
            ::kill(-pid, SIGKILL);
            cancelled = true;
        }
        struct pollfd p {};
        p.fd = fds[0];
        p.events = POLLIN;
        int ready = ::poll(&p, 1, 100);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) continue;
        ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (!on_line) continue;
        buf.append(chunk, (std::size_t)n);
        std::size_t from = 0, nl;
        while ((nl = buf.find('\n', from)) != std::string::npos) {
            on_line(buf.substr(from, nl - from));
            from = nl + 1;
        }
        buf.erase(0, from);
    }
    ::close(fds[0]);
    if (on_line && !buf.empty()) on_line(buf);
    const int status = wait_child(pid);
    if (cancel && cancel->load()) cancelled = true;
    return status;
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

// Collects one batch's failures the same way for every operation.
struct Failures {
    int count = 0;
    std::string first;
    void add(const std::string& msg) {
        ++count;
        if (first.empty()) first = msg;
    }
};

bool valid_entry_name(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos;
}

// Every entry of an open trash part.
std::vector<std::string> names_in(int dir_fd) {
    std::vector<safe_fs::Entry> entries;
    safe_fs::list_dir(dir_fd, entries);
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::move(e.name));
    return out;
}

// Adds the trash `t` to one measurement of several trashes: its size counts what emptying them
// would give back (a file with several links once, and not at all while a link outside keeps it),
// and its items whose record is missing or damaged are counted as of unknown origin.
void measure_into(TrashDir& t, safe_fs::UsageMeter& meter, TrashUsage& u) {
    for (const std::string& n : names_in(t.files.get())) {
        meter.add(t.files.get(), n);
        ++u.items;
        if (trash_record_path(read_record(t.info.get(), n + ".trashinfo")).empty()) ++u.unknown_origin;
    }
    for (const std::string& n : names_in(t.info.get())) meter.add(t.info.get(), n);
    Identity sizes;   // the cache of folder sizes some trash implementations keep
    if (safe_fs::identify(t.dir.get(), "directorysizes", sizes) && S_ISREG(sizes.mode))
        meter.count(sizes.dev, sizes.ino, sizes.mode, sizes.nlink, sizes.allocated);
}

TrashUsage usage_of(const std::vector<std::unique_ptr<TrashDir>>& trashes) {
    TrashUsage u;
    safe_fs::UsageMeter meter;
    for (const auto& t : trashes) measure_into(*t, meter, u);
    u.bytes = meter.freeable_bytes();
    return u;
}

std::vector<std::string> unique_in_order(const std::vector<std::string>& in) {
    std::vector<std::string> out;
    for (const auto& s : in) {
        const std::string n = su::normalize_slashes(s);
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

}  // namespace

std::string trash_record_path(const std::string& text) {
    bool in_group = false, seen_group = false;
    for (std::string line : su::lines_of(text)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            // Only the first group's keys count, and only when it is the record's own group.
            if (seen_group) break;
            seen_group = true;
            in_group = line == "[Trash Info]";
            if (!in_group) break;
            continue;
        }
        if (!in_group || !su::starts_with(line, "Path=")) continue;
        std::string path = url_decode(line.substr(5));
        if (path.empty() || path.find('\0') != std::string::npos) return {};
        return path;
    }
    return {};
}

bool lies_in_trash(const std::string& path) { return !trash_folder_of(to_scan_path(path), false).empty(); }

TrashResult move_to_trash(const std::vector<std::string>& paths) {
    // Items go in chunks: every record of a chunk is written and made durable, then the chunk's
    // items move. A chunk bounds the descriptors held at once (two per item).
    constexpr std::size_t CHUNK = 256;
    TrashResult r;
    TrashCache cache;
    std::vector<TrashOutcome> outcomes(paths.size());
    std::vector<std::vector<TrashRecord>> recorded(paths.size());
    for (std::size_t from = 0; from < paths.size(); from += CHUNK) {
        const std::size_t to = std::min(paths.size(), from + CHUNK);
        std::vector<PendingMove> moves(to - from);
        std::map<TrashDir*, std::vector<PendingMove*>> by_trash;
        for (std::size_t i = from; i < to; ++i) {
            PendingMove& m = moves[i - from];
            outcomes[i] = prepare_move(paths[i], cache, m);
            if (m.t) by_trash[m.t].push_back(&m);
        }
        for (auto& [t, group] : by_trash) {
            if (make_durable(*t, group)) continue;
            for (PendingMove* m : group) {
                drop_reserved(*m);
                m->t = nullptr;
                outcomes[from + static_cast<std::size_t>(m - moves.data())] = fail_with(MSG_RECORD, TrashFail::NoTrash);
            }
        }
        for (std::size_t i = from; i < to; ++i)
            if (moves[i - from].t) outcomes[i] = finish_move(moves[i - from], recorded[i]);
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& p = paths[i];
        const TrashOutcome& o = outcomes[i];
        for (TrashRecord& rec : recorded[i]) r.records.push_back(std::move(rec));
        if (o.message.empty()) {
            r.trashed.push_back(p);
            continue;
        }
        ++r.failed_count;
        r.failures.emplace_back(p, o.message);
        if (o.kind == TrashFail::NoTrash) r.no_trash_available.push_back(p);
        if (r.error.empty()) {
            r.error = o.message;
            r.error_path = p;
        }
    }
    return r;
}

TrashResult delete_permanently(const std::vector<std::string>& paths) {
    TrashResult r;
    auto fail = [&](const std::string& path, const std::string& message) {
        ++r.failed_count;
        r.failures.emplace_back(path, message);
        if (r.error.empty() && !message.empty()) {
            r.error = message;
            r.error_path = path;
        }
    };
    auto gone = [&](const std::string& path) {
        r.trashed.push_back(path);
        r.already_gone.push_back(path);
    };
    for (const auto& p : paths) {
        if (const char* why = deletion_guard::reason_key(p)) {
            fail(p, tr(why));
            continue;
        }
        if (!is_writable_location(p)) {
            fail(p, tr(MSG_READ_ONLY));
            continue;
        }
        Place pl = open_place(p);
        if (!pl.parent.ok()) {
            // A folder on the way that is no longer there took the item with it.
            if (pl.error == ENOENT) gone(p);
            else fail(p, pl.error == EINVAL ? std::string() : tr(place_message(pl.error)));
            continue;
        }
        Identity item;
        if (!safe_fs::identify(pl.parent.get(), pl.name.c_str(), item)) {
            if (errno == ENOENT) gone(p);
            else fail(p, std::strerror(errno));
            continue;
        }
        // Judged again where the item really is now, through the folder actually reached.
        if (const char* why = deletion_guard::classify_at(pl.parent.get(), pl.name)) {
            fail(p, tr(why));
            continue;
        }
        const safe_fs::RemoveOutcome o = safe_fs::remove_tree(pl.parent.get(), pl.name);
        if (o.removed) {
            r.trashed.push_back(p);
            drop_record_of_removed(p, pl);
            continue;
        }
        const std::string why = o.mount_inside ? tr(MSG_MOUNT_INSIDE)
                                : o.error != 0 ? std::string(std::strerror(o.error))
                                               : tr(MSG_NOT_REMOVED);
        if (o.removed_entries == 0 || o.mount_inside) {
            fail(p, o.mount_inside ? why : tr(MSG_NOT_MOVED) + std::string(": ") + why);
            if (o.removed_entries > 0) r.partly_removed.push_back(p);
            continue;
        }
        // Part of it went: what is left below it is measured, so that the report can say what
        // stays.
        const safe_fs::Usage left = safe_fs::tree_usage(pl.parent.get(), pl.name);
        const std::int64_t below = std::max<std::int64_t>(0, left.entries - 1);
        r.partly_removed.push_back(p);
        fail(p, I18n::instance().trn("Partly removed: %s item (%s) is left: %s|Partly removed: %s items (%s) are left: %s",
                                     below, fmt::count(below).c_str(), fmt::bytes(left.bytes).c_str(), why.c_str()));
    }
    return r;
}

RestoreResult restore_from_trash(const std::vector<TrashRecord>& records) {
    RestoreResult r;
    Failures f;
    std::map<std::string, std::unique_ptr<TrashDir>> opened;
    for (const TrashRecord& rec : records) {
        auto keep = [&](const char* msg) {
            r.not_restored.push_back(rec.original);
            if (msg == MSG_RECORD_MISMATCH) r.gone.push_back(rec.original);
            f.add(tr(msg));
        };
        const std::string tpath = su::normalize_slashes(rec.trash_dir);
        auto it = opened.find(tpath);
        if (it == opened.end()) it = opened.emplace(tpath, open_named_trash(tpath)).first;
        TrashDir* t = it->second.get();
        const std::string rec_name = rec.name + ".trashinfo";
        Identity item;
        if (!t || !valid_entry_name(rec.name) || !safe_fs::identify(t->files.get(), rec.name.c_str(), item)) {
            keep(MSG_RECORD_MISMATCH);
            continue;
        }
        // What lies in files/ under the name must be the very item the job moved: something put
        // there since (a link planted in its place) is never "restored".
        if (rec.ino != 0 && (item.dev != rec.dev || item.ino != rec.ino || (item.mode & S_IFMT) != rec.kind)) {
            keep(MSG_RECORD_MISMATCH);
            continue;
        }
        const std::string text = read_record(t->info.get(), rec_name);
        const std::string recorded = record_path(text);
        if (recorded.empty()) {
            keep(MSG_RECORD_DAMAGED);
            continue;
        }
        if (recorded != rec.original) {
            keep(MSG_RECORD_MISMATCH);
            continue;
        }
        Place pl = open_place(rec.original);
        if (!pl.parent.ok()) {
            keep(pl.error == ENOENT ? MSG_PARENT_GONE : place_message(pl.error));
            continue;
        }
        Identity where;
        if (!safe_fs::identify(pl.parent.get(), "", where) || !same_mount(where, t->id)) {
            keep(MSG_OTHER_FS);
            continue;
        }
        if (rename_noreplace(t->files.get(), rec.name.c_str(), pl.parent.get(), pl.name.c_str()) != 0) {
            switch (errno) {
            case EEXIST:
            case ENOTEMPTY: keep(MSG_PLACE_TAKEN); break;
            case EXDEV: keep(MSG_OTHER_FS); break;
            case ENOENT: keep(MSG_RECORD_MISMATCH); break;
            case EACCES:
            case EPERM: keep(MSG_PERMISSION); break;
            case EROFS: keep(MSG_READ_ONLY); break;
            default:
                r.not_restored.push_back(rec.original);
                f.add(std::strerror(errno));
            }
            continue;
        }
        // The item is back first; a record left by an interruption here is tidied later.
        ::unlinkat(t->info.get(), rec_name.c_str(), 0);
        r.restored.push_back(rec.original);
    }
    r.failed_count = f.count;
    r.error = f.first;
    return r;
}

TrashUsage trash_size(const std::vector<std::string>& trash_dirs) {
    std::vector<std::unique_ptr<TrashDir>> trashes;
    for (const std::string& p : unique_in_order(trash_dirs))
        if (std::unique_ptr<TrashDir> t = open_named_trash(p)) trashes.push_back(std::move(t));
    return usage_of(trashes);
}

EmptyResult empty_trash(const std::vector<std::string>& trash_dirs) {
    EmptyResult r;
    Failures f;
    std::vector<std::unique_ptr<TrashDir>> trashes;
    for (const std::string& p : unique_in_order(trash_dirs)) {
        std::unique_ptr<TrashDir> t = open_named_trash(p);
        if (t) trashes.push_back(std::move(t));
        else f.add(tr(MSG_NOT_A_TRASH));
    }
    // Measured before and after as one, so that "freed" is what the volumes gained: a file linked
    // from several trashes is counted once, one kept by a link elsewhere not at all.
    const std::int64_t before = usage_of(trashes).bytes;
    for (const auto& t : trashes) {
        for (const std::string& n : names_in(t->files.get())) {
            const safe_fs::RemoveOutcome o = safe_fs::remove_tree(t->files.get(), n);
            if (!o.removed) {
                f.add(tr(o.mount_inside ? MSG_MOUNT_INSIDE : MSG_NOT_REMOVED));
                continue;
            }
            ++r.removed_items;
            ::unlinkat(t->info.get(), (n + ".trashinfo").c_str(), 0);
        }
        // Records without an item (and anything else in info/) go as well.
        for (const std::string& n : names_in(t->info.get())) {
            Identity id;
            if (ends_with_record_suffix(n) &&
                safe_fs::identify(t->files.get(), n.substr(0, n.size() - 10).c_str(), id))
                continue;   // its item stayed
            const safe_fs::RemoveOutcome o = safe_fs::remove_tree(t->info.get(), n);
            if (!o.removed) f.add(tr(MSG_NOT_REMOVED));
        }
        ::unlinkat(t->dir.get(), "directorysizes", 0);
    }
    r.freed = before - usage_of(trashes).bytes;
    r.failed_count = f.count;
    r.error = f.first;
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

std::string compress_folder(const std::string& folder, const std::function<void(std::int64_t)>& on_progress,
                            const std::atomic<bool>* cancel) {
    const std::string parent = su::parent_of(folder), name = su::basename_of(folder);
    if (parent.empty() || name.empty() || name == "/") return {};
    Place pl = open_place(folder);
    Identity item;
    if (!pl.parent.ok() || !safe_fs::identify(pl.parent.get(), pl.name.c_str(), item) || !S_ISDIR(item.mode))
        return {};
    // The archive is made here as a new file that is no link, and tar only ever writes to this
    // descriptor: nothing planted at the name can receive the data. It holds a copy of a folder
    // that may be private: it is the owner's alone, whatever the umask.
    std::string archive_name = name + ".tar.gz";
    Fd archive;
    for (int counter = 2;; ++counter) {
        archive = Fd(::openat(pl.parent.get(), archive_name.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (archive.ok()) break;
        if (errno != EEXIST || counter >= 1000) return {};
        archive_name = name + " (" + std::to_string(counter) + ").tar.gz";
    }
    Identity made;
    safe_fs::identify(archive.get(), "", made);
    std::vector<std::string> argv = {"tar"};
    if (on_progress) {
        argv.push_back("--checkpoint=" + std::to_string(TAR_CHECKPOINT_BLOCKS));
        argv.push_back(std::string("--checkpoint-action=echo=") + CHECKPOINT_MARKER + " %u");
    }
    // tar runs in the checked parent folder and names the folder relative to it; it stores links
    // as links, so a link swapped in for the folder is packed as a link, not followed.
    argv.insert(argv.end(), {"-czf", "-", "--", pl.name});
    bool cancelled = false;
    std::function<void(const std::string&)> on_line;
    if (on_progress) {
        on_line = [&](const std::string& line) {
            const std::int64_t bytes = checkpoint_bytes(line);
            if (bytes > 0) on_progress(bytes);
        };
    }
    const int status = run_in(argv, pl.parent.get(), archive.get(), on_line, cancel, cancelled);
    struct stat st {};
    const bool written = ::fstat(archive.get(), &st) == 0 && st.st_size > 0;
    archive.reset();
    if (cancelled || !written || !tar_succeeded(status)) {
        // Only the file made above is removed, never whatever else may lie at its name by now.
        Identity now;
        if (safe_fs::identify(pl.parent.get(), archive_name.c_str(), now) && now.same_object(made))
            ::unlinkat(pl.parent.get(), archive_name.c_str(), 0);
        return {};
    }
    return su::join_path(parent, archive_name);
}

}  // namespace shell_ops
