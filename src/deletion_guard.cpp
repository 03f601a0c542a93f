#include "deletion_guard.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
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
    const mounts::Table table = mounts::all();
    for (const mounts::Mount& m : *table)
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

// The home folder as written and, when a link leads to it (a /home that is a link to /var/home),
// where it really is: paths reached either way are judged alike.
const std::vector<std::string>& home_forms() {
    static const std::vector<std::string> forms = [] {
        std::vector<std::string> f;
        const std::string home = normalized_home();
        if (home.empty()) return f;
        f.push_back(home);
        const std::string real = resolve(home);
        if (real != home) f.push_back(real);
        return f;
    }();
    return forms;
}

// The folder as named and where it really is (the same when no link leads there).
void insert_both_forms(const std::string& path, std::unordered_set<std::string>& out) {
    const std::string p = su::normalize_slashes(path);
    out.insert(p);
    out.insert(resolve(p));
}

}  // namespace

std::vector<std::string> parse_user_dirs(const std::string& text, const std::string& home) {
    std::vector<std::string> out;
    for (const std::string& line : su::lines_of(text)) {
        if (line.empty() || line[0] == '#') continue;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string value = line.substr(eq + 1);
        if (value.size() > 1 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Both forms are normalised like every path compared against them; otherwise a value
        // written as "$HOME/Books/" would never match and would protect nothing.
        if (su::starts_with(value, "$HOME/") && !home.empty()) out.push_back(su::normalize_slashes(home + value.substr(5)));
        else if (su::starts_with(value, "/")) out.push_back(su::normalize_slashes(value));
    }
    return out;
}

namespace {

// A user-dirs.dirs file is a few lines; a larger one is not read.
constexpr std::size_t USER_DIRS_READ_LIMIT = 64 * 1024;

// Folders named in the user's user-dirs.dirs file, under every form of the home folder, each also
// where it really is.
void add_user_dirs(std::unordered_set<std::string>& out) {
    const std::vector<std::string>& homes = home_forms();
    if (homes.empty()) return;
    std::string text;
    if (!read_small_file(homes.front() + "/.config/user-dirs.dirs", USER_DIRS_READ_LIMIT, text)) return;
    for (const std::string& home : homes)
        for (const std::string& dir : parse_user_dirs(text, home)) insert_both_forms(dir, out);
}

const std::unordered_set<std::string>& protected_exact() {
    static const std::unordered_set<std::string> exact = [] {
        std::unordered_set<std::string> s = {"/",    "/home", "/root", "/var", "/opt",
                                             "/srv", "/tmp",  "/media", "/mnt"};
        for (const std::string& home : home_forms()) {
            s.insert(home);
            for (const char* name :
                 {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos", "Templates",
                  "Public", ".config", ".local", ".local/share", ".cache", ".ssh", ".gnupg", ".var",
                  "snap"})
                insert_both_forms(home + "/" + name, s);
        }
        add_user_dirs(s);
        return s;
    }();
    return exact;
}

// Where /home really is, when it is a link (image-based systems keep the homes in /var/home).
const std::string& homes_folder() {
    static const std::string real = [] {
        const std::string r = resolve("/home");
        return r == "/home" ? std::string() : r;
    }();
    return real;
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
    if (is_direct_child(p, "/home") || is_direct_child(p, homes_folder())) return OTHER_USERS_HOME;
    // A proper ancestor of the home folder (for /data/users/ann: /data and /data/users), also of
    // where it really is.
    for (const std::string& home : home_forms())
        if (p != home && su::is_within(home, p)) return PROTECTED_SYSTEM;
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
