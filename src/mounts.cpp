#include "mounts.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>
#include <unordered_set>

#include <sys/sysmacros.h>

#include <queue>
#include <unordered_map>

#include "paths.h"
#include "strutil.h"

namespace mounts {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> split_blanks(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// The installed table. Only the current one is held here; one replaced lives on while a caller
// holds it (a scan, a lookup's mount), and is freed by the last of them.
std::mutex g_table_mutex;
Table g_table;                                 // guarded by g_table_mutex
int g_watch_fd = -1;                           // /proc/self/mountinfo, polled for changes; guarded
bool g_pinned = false;                         // a test table is installed: no re-reading; guarded
std::atomic<std::size_t> g_alive{0};           // tables not freed yet

// Installs a new current table; the one it replaces goes to `replaced`, so that the caller frees it
// (when nobody else holds it) after letting go of the lock. Caller holds g_table_mutex.
Table install(std::vector<Mount> table, Table& replaced) {
    ++g_alive;
    replaced = std::move(g_table);
    g_table = Table(new const std::vector<Mount>(std::move(table)), [](const std::vector<Mount>* t) {
        delete t;
        --g_alive;
    });
    return g_table;
}

std::string read_mountinfo() {
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the kernel reported a change of this namespace's mount table since the last poll: it
// marks each change on every open mountinfo file as an exceptional condition, once. The watch is
// opened before the first read, so no change between the read and the first poll is missed.
// Caller holds g_table_mutex.
bool table_changed() {
    if (g_watch_fd < 0) return false;
    struct pollfd p {};
    p.fd = g_watch_fd;
    p.events = POLLPRI;
    int n;
    do n = ::poll(&p, 1, 0);
    while (n < 0 && errno == EINTR);
    return n > 0 && (p.revents & (POLLPRI | POLLERR)) != 0;
}

// The current table, read again when it changed. Caller holds g_table_mutex.
Table current_locked(Table& replaced) {
    if (g_table == nullptr) {
        if (g_watch_fd < 0) g_watch_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        return install(parse_mountinfo(read_mountinfo()), replaced);
    }
    if (!g_pinned && table_changed()) return install(parse_mountinfo(read_mountinfo()), replaced);
    return g_table;
}

// The mount of `table` holding `path` by the longest point; the later entry wins a tie (it is
// stacked on top). Null only for an empty table.
const Mount* lookup(const std::vector<Mount>& table, const std::string& path) {
    const Mount* best = nullptr;
    for (const Mount& m : table) {
        bool candidate = m.point == "/" || m.point == path || su::starts_with(path, m.point + "/");
        if (candidate && (best == nullptr || m.point.size() >= best->point.size())) best = &m;
    }
    return best;
}

// A match that is more than the catch-all root mount, in host terms.
bool specific(const Mount* m) { return m != nullptr && to_display_path(m->point) != "/"; }

unsigned long number(std::string_view t) {
    unsigned long n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + static_cast<unsigned long>(c - '0');
    }
    return n;
}

// The identity fields of a line: mount id, parent id, major:minor and the root folder.
void add_identity(Mount& m, const std::vector<std::string_view>& tokens) {
    m.id = static_cast<int>(number(tokens[0]));
    m.parent_id = static_cast<int>(number(tokens[1]));
    const std::size_t colon = tokens[2].find(':');
    if (colon != std::string_view::npos)
        m.dev = makedev(number(tokens[2].substr(0, colon)), number(tokens[2].substr(colon + 1)));
    m.root = unescape(std::string(tokens[3]));
}

}  // namespace

std::string unescape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The kernel writes one byte as three octal digits; a first digit above 3 would not fit
        // in a byte, so such a sequence is not an escape and is kept as it stands.
        if (s[i] == '\\' && i + 3 < s.size() && is_octal(s[i + 1]) && is_octal(s[i + 2]) &&
            is_octal(s[i + 3]) && s[i + 1] <= '3') {
            out.push_back(static_cast<char>(((s[i + 1] - '0') << 6) | ((s[i + 2] - '0') << 3) |
                                            (s[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::vector<Mount> parse_mountinfo(const std::string& text) {
    std::vector<Mount> table;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string_view line(text.data() + pos, nl - pos);
        pos = nl + 1;

        std::vector<std::string_view> tokens = split_blanks(line);
        std::size_t dash = 0;
        while (dash < tokens.size() && tokens[dash] != "-") ++dash;
        if (dash == tokens.size()) continue;                 // no separator
        if (dash < 6 || tokens.size() - dash - 1 < 2) continue;   // too few fields on a side

        Mount m;
        m.point = unescape(std::string(tokens[4]));
        m.fs_type = std::string(tokens[dash + 1]);
        m.source = unescape(std::string(tokens[dash + 2]));
        std::string_view opts = tokens[5];
        m.read_only = opts == "ro" || opts.substr(0, 3) == "ro,";
        add_identity(m, tokens);
        table.push_back(std::move(m));
    }
    return table;
}

Table all() {
    Table replaced;   // freed after the lock is let go
    std::lock_guard<std::mutex> lock(g_table_mutex);
    return current_locked(replaced);
}

std::size_t tables_alive() { return g_alive.load(); }

void set_table_for_testing(const std::string& mountinfo_text) {
    // For tests only. A replaced table lives on while it is held, like any other; the
    // installed text stays in force (kernel changes are not read) until the next call.
    std::vector<Mount> table = parse_mountinfo(mountinfo_text);
    Table replaced;
    std::lock_guard<std::mutex> lock(g_table_mutex);
    g_pinned = true;
    install(std::move(table), replaced);
}

const Mount* for_path_in(const std::vector<Mount>& table, const std::string& path) {
    const Mount* m = lookup(table, path);
    if (specific(m)) return m;
    // Inside a snap the same place has a host form and a host-window form; either may be the
    // one written in the table.
    for (const std::string& other : {to_scan_path(path), to_display_path(path)}) {
        if (other == path) continue;
        const Mount* alt = lookup(table, other);
        if (specific(alt)) return alt;
    }
    return m;
}

MountPtr for_path(const std::string& path) {
    const Table table = all();
    const Mount* m = for_path_in(*table, path);
    return m ? MountPtr(table, m) : nullptr;
}

std::unordered_set<int> repeated_below(const std::vector<Mount>& table, int mount_id, const std::string& path,
                                       const std::function<bool(const Mount&)>& entered) {
    std::unordered_set<int> repeated;
    std::unordered_map<int, std::size_t> by_id;
    std::unordered_map<int, std::vector<std::size_t>> children;
    for (std::size_t i = 0; i < table.size(); ++i) {
        by_id.emplace(table[i].id, i);
        if (table[i].parent_id != table[i].id) children[table[i].parent_id].push_back(i);
    }
    auto top = by_id.find(mount_id);
    if (top == by_id.end()) return repeated;
    const Mount& holder = table[top->second];
    if (!su::is_within(path, holder.point)) return repeated;
    // The folder of the holder's file system that the scan starts from.
    const std::string rel = holder.point == "/" ? path : path.substr(holder.point.size());
    std::string start = holder.root == "/" ? rel : holder.root + rel;
    if (start.empty()) start = "/";

    struct Region {
        std::uint64_t dev;
        std::string root;
    };
    std::vector<Region> kept = {{holder.dev, start}};
    // Candidates by priority: the shorter root (the wider folder) first, then the earlier line.
    auto later = [&](std::size_t a, std::size_t b) {
        if (table[a].root.size() != table[b].root.size()) return table[a].root.size() > table[b].root.size();
        return a > b;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> ready(later);
    auto children_of = [&](int id) -> const std::vector<std::size_t>* {
        auto it = children.find(id);
        return it == children.end() ? nullptr : &it->second;
    };
    auto covered = [&](const Mount& m) {
        if (const auto* list = children_of(m.id))
            for (std::size_t c : *list)
                if (table[c].point == m.point) return true;
        return false;
    };
    if (const auto* list = children_of(mount_id))
        for (std::size_t c : *list)
            if (table[c].point != path && su::is_within(table[c].point, path)) ready.push(c);
    std::unordered_set<int> done;
    while (!ready.empty()) {
        const Mount& m = table[ready.top()];
        ready.pop();
        if (!done.insert(m.id).second) continue;
        const auto* list = children_of(m.id);
        if (covered(m)) {
            // Only what is mounted on top of it shows at its place.
            for (std::size_t c : *list)
                if (table[c].point == m.point) ready.push(c);
            continue;
        }
        if (!entered(m)) continue;
        bool again = false;
        for (const Region& r : kept)
            again = again || (r.dev == m.dev && (su::is_within(m.root, r.root) || su::is_within(r.root, m.root)));
        if (again) {
            repeated.insert(m.id);
            continue;
        }
        kept.push_back({m.dev, m.root});
        if (list)
            for (std::size_t c : *list) ready.push(c);
    }
    return repeated;
}

bool is_pseudo_fs(const std::string& fs_type) {
    static const std::unordered_set<std::string> pseudo = {
        "proc",     "sysfs",     "devtmpfs",    "devpts",     "cgroup",    "cgroup2",
        "pstore",   "bpf",       "tracefs",     "debugfs",    "securityfs", "configfs",
        "fusectl",  "hugetlbfs", "mqueue",      "efivarfs",   "binfmt_misc", "autofs",
        "rpc_pipefs", "nsfs",    "selinuxfs",   "ramfs",      "swap"};
    return pseudo.count(fs_type) != 0;
}

bool is_risky_fs(const std::string& fs_type) {
    static const std::unordered_set<std::string> risky = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "afs", "ceph",
        "glusterfs", "9p", "sshfs", "davfs", "ftpfs", "curlftpfs"};
    // Every FUSE flavour: "fuse", "fuseblk" and "fuse.<subtype>".
    return risky.count(fs_type) != 0 || su::starts_with(fs_type, "fuse");
}

bool is_image_fs(const std::string& fs_type) {
    return fs_type == "squashfs" || fs_type == "erofs" || fs_type == "iso9660";
}

std::vector<Mount> scannable_roots() { return scannable_roots_of(*all()); }

std::vector<Mount> scannable_roots_of(const std::vector<Mount>& table) {
    static const char* const SYSTEM_PLACES[] = {"/run", "/usr", "/etc", "/dev",
                                                "/proc", "/sys", "/boot", "/var"};
    std::vector<Mount> roots;
    std::unordered_set<std::string> seen_points;
    std::unordered_set<std::string> kept_sources;
    for (const Mount& m : table) {
        if (is_pseudo_fs(m.fs_type) || m.fs_type == "tmpfs") continue;
        if (su::is_within(m.point, "/snap")) continue;
        if (m.fs_type == "squashfs") continue;
        if (su::is_within(m.point, "/var/lib/snapd") || su::is_within(m.point, "/var/snap")) continue;
        if (!su::is_within(m.point, "/run/media")) {
            bool system = false;
            for (const char* place : SYSTEM_PLACES) system = system || su::is_within(m.point, place);
            if (system) continue;
        }
        // A point is remembered once it gets this far, even when its device is a duplicate.
        if (!seen_points.insert(m.point).second) continue;
        // A device mounted at several places (bind mounts) is offered at its first place only.
        if (su::starts_with(m.source, "/dev/") && !kept_sources.insert(m.source).second) continue;
        roots.push_back(m);
    }
    return roots;
}

}  // namespace mounts
