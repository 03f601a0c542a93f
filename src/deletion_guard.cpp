#include "deletion_guard.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unordered_set>
#include <vector>

#include "mounts.h"
#include "paths.h"
#include "safe_fs.h"
#include "strutil.h"

namespace deletion_guard {
namespace {

const char* const PROTECTED_SYSTEM = "Protected system location";
const char* const READ_ONLY = "Read-only location";
const char* const OTHER_USERS_HOME = "Another user's home directory";

// The canonical path (links, "." and ".." resolved), or the path unchanged when it cannot be
// resolved (for instance because it does not exist).
std::string resolve(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return path;
    return su::normalize_slashes(real.get());
}

bool is_direct_child(const std::string& path, const std::string& parent) {
    if (parent.empty() || path.size() <= parent.size() + 1) return false;
    if (!su::starts_with(path, parent) || path[parent.size()] != '/') return false;
    return path.find('/', parent.size() + 1) == std::string::npos;
}

bool is_mount_point(const std::string& path) {
    for (const mounts::Mount& m : mounts::all())
        if (su::normalize_slashes(m.point) == path) return true;
    return false;
}

// The home folder in the same normal form as the paths it is compared with, so that a HOME
// written with a trailing or doubled "/" still protects what it names.
std::string normalized_home() {
    std::string h = real_home();
    return h.empty() ? h : su::normalize_slashes(h);
}

const std::vector<std::string>& protected_trees() {
    static const std::vector<std::string> trees = {
        "/boot", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32", "/usr",
        "/etc",  "/proc", "/sys", "/dev", "/run",   "/snap",  "/var/lib/snapd"};
    return trees;
}

// Folders named in the user's user-dirs.dirs file. Each counting line is KEY=VALUE with an
// optionally quoted value that is "$HOME/..." or absolute; anything else is ignored.
void add_user_dirs(const std::string& home, std::unordered_set<std::string>& out) {
    std::ifstream in(home + "/.config/user-dirs.dirs");
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string value = line.substr(eq + 1);
        if (value.size() > 1 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Both forms are normalised like every path compared against the set; otherwise a
        // value written as "$HOME/Books/" would never match and would protect nothing.
        if (su::starts_with(value, "$HOME/")) out.insert(su::normalize_slashes(home + value.substr(5)));
        else if (su::starts_with(value, "/")) out.insert(su::normalize_slashes(value));
    }
}

const std::unordered_set<std::string>& protected_exact() {
    static const std::unordered_set<std::string> exact = [] {
        std::unordered_set<std::string> s = {"/",    "/home", "/root", "/var", "/opt",
                                             "/srv", "/tmp",  "/media", "/mnt"};
        const std::string home = normalized_home();
        if (!home.empty()) {
            s.insert(home);
            for (const char* name :
                 {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos", "Templates",
                  "Public", ".config", ".local", ".local/share", ".cache", ".ssh", ".gnupg", ".var",
                  "snap"})
                s.insert(su::normalize_slashes(home + "/" + name));
            add_user_dirs(home, s);
        }
        return s;
    }();
    return exact;
}

bool in_protected_tree(const std::string& p) {
    for (const std::string& t : protected_trees())
        if (su::is_within(p, t)) return true;
    return false;
}

// The rules for one normalised absolute path, taken literally.
const char* judge(const std::string& p) {
    if (is_mount_point(p)) return PROTECTED_SYSTEM;
    if (!is_writable_location(p)) return READ_ONLY;
    if (protected_exact().count(p) != 0) return PROTECTED_SYSTEM;
    if (in_protected_tree(p)) return PROTECTED_SYSTEM;
    if (is_direct_child(p, "/home")) return OTHER_USERS_HOME;
    // A proper ancestor of the home folder (for /data/users/ann: /data and /data/users).
    const std::string home = normalized_home();
    if (!home.empty() && p != home && su::is_within(home, p)) return PROTECTED_SYSTEM;
    return nullptr;
}

}  // namespace

const char* classify(const std::string& raw) {
    const std::string p = su::normalize_slashes(raw);
    if (p.empty() || p[0] != '/') return PROTECTED_SYSTEM;
    if (const char* why = judge(p)) return why;
    // Where the path really leads: the links among its folders resolved. The last component is
    // judged as itself, whether or not it is a link, since removing a link removes only the link;
    // but a link whose folder leads into a protected place is in that place.
    const std::string parent = su::parent_of(p);
    if (parent.empty()) return nullptr;
    const std::string real = su::join_path(resolve(parent), su::basename_of(p));
    if (real == p) return nullptr;
    return judge(real);
}

const char* classify_at(int parent_fd, const std::string& name) {
    safe_fs::Identity id;
    if (safe_fs::identify(parent_fd, name.c_str(), id) && id.mount_root) return PROTECTED_SYSTEM;
    const std::string real = safe_fs::path_of(parent_fd);
    // A folder the kernel cannot name (gone, or outside this process's root) is no place to act.
    if (real.empty() || real[0] != '/' || su::ends_with(real, " (deleted)")) return PROTECTED_SYSTEM;
    return classify(su::join_path(to_display_path(real), name));
}

bool protects_only_itself(const std::string& raw) {
    if (classify(raw) != PROTECTED_SYSTEM) return false;
    const std::string p = su::normalize_slashes(raw);
    if (p.empty() || p[0] != '/') return false;
    // Both as written and where its folders lead: what lies below a link into /usr is in /usr.
    for (const std::string& form : {p, resolve(p)}) {
        if (in_protected_tree(form) || !is_writable_location(form)) return false;
        if (is_direct_child(form, "/home") && form != normalized_home()) return false;
    }
    return true;
}

const char* reason_key(const std::string& path) { return classify(path); }

bool is_protected(const std::string& path) { return classify(path) != nullptr; }

}  // namespace deletion_guard
