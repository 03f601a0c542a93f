/*
 * Keeps a short list of folder paths, newest first, in one file of NUL-ended entries. The file is
 * the only state: remember() reads it back, puts the new folder in front and replaces the whole
 * file, so reading and writing must agree on which paths are acceptable.
 */
#include "recent_folders.h"

#include <sys/stat.h>

#include <algorithm>

#include "paths.h"
#include "strutil.h"

namespace recent_folders {

namespace {

bool acceptable(const std::string& path) {
    return !path.empty() && path[0] == '/' && path.size() <= MAX_PATH_BYTES;
}

// Creates the missing folders of `dir` (absolute) owner-only; the application's own folder is
// closed to others when it exists already.
void make_folders(const std::string& dir) {
    // For "/a/b" this makes "/a", then "/a/b". Results are ignored because an existing folder
    // fails too; a folder really missing makes the later write fail.
    for (std::size_t at = dir.find('/', 1);; at = dir.find('/', at + 1)) {
        ::mkdir((at == std::string::npos ? dir : dir.substr(0, at)).c_str(), 0700);
        if (at == std::string::npos) break;
    }
    make_owner_only(dir);
}

}  // namespace

std::string default_file() {
    const std::string state = state_dir();
    return state.empty() ? std::string() : state + "/recent-folders";
}

std::vector<std::string> read(const std::string& file) {
    std::vector<std::string> out;
    std::string text;
    if (file.empty() || !read_small_file(file, MAX_FILE_BYTES, text)) return out;
    std::size_t start = 0;
    while (start < text.size() && out.size() < KEEP) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos) end = text.size();   // a last entry without its end: taken as it is
        std::string path = su::normalize_slashes(text.substr(start, end - start));
        // The first, newest mention of a duplicate wins, and skipped entries do not count towards
        // KEEP.
        if (acceptable(path) && std::find(out.begin(), out.end(), path) == out.end()) out.push_back(std::move(path));
        // After an unterminated last entry this is text.size() + 1, which ends the loop.
        start = end + 1;
    }
    return out;
}

std::vector<std::string> with(std::vector<std::string> list, const std::string& folder) {
    std::erase(list, folder);
    list.insert(list.begin(), folder);
    if (list.size() > KEEP) list.resize(KEEP);
    return list;
}

bool remember(const std::string& file, const std::string& folder) {
    const std::string path = su::normalize_slashes(folder);
    // A NUL inside the path would split it into two entries when read back.
    if (file.empty() || !acceptable(path) || path.find('\0') != std::string::npos) return false;
    make_folders(su::parent_of(file));
    std::string text;
    for (const std::string& p : with(read(file), path)) {
        text += p;
        text += '\0';
    }
    return replace_file_atomically(file, text);
}

}  // namespace recent_folders
