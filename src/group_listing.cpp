/*
 * Turns one directory read into a fresh copy of a group node. Each entry passes a chain of filters
 * (kind, allocated size, name, inode), and the survivors become sealed file nodes. These are
 * sorted and hung under the copy, whose totals are summed from them. A failure at any step returns
 * early with errno and no group, so a partial listing never gets out.
 */
#include "group_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "junk_patterns.h"
#include "paths.h"
#include "scanner.h"
#include "strutil.h"

namespace group_listing {

Listing open(const FileNode& folder, const FileNode& group, bool dedupe_hard_links, bool follow_link) {
    Listing out;
    const std::string path = folder.path();
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW);
    const int fd = ::open(to_scan_path(path).c_str(), flags);
    if (fd < 0) {
        out.error = errno;
        return out;
    }
    struct stat dir_st;
    // If fstat fails, 0 stands in, and the newest file time decides the group's time below.
    const std::int64_t folder_mtime = ::fstat(fd, &dir_st) == 0 ? static_cast<std::int64_t>(dir_st.st_mtime) : 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        // Saved before close, which may overwrite errno. Once fdopendir succeeds, closedir closes
        // the descriptor too.
        out.error = errno;
        ::close(fd);
        return out;
    }

    // Names that stand on their own in the folder: they are not the group's.
    std::unordered_set<std::string_view> own;
    // The views point into the names of `folder`'s children, which must outlive this set.
    // Aggregates are left out so that a group's label cannot hide a real file of the same name.
    own.reserve(folder.children.size());
    for (const FileNodePtr& c : folder.children)
        if (!c->is_aggregate) own.insert(c->name);

    std::unordered_set<scanner::FileId, scanner::FileIdHash> linked;
    std::vector<FileNodePtr> files;
    const junk::Trail trail = junk::trail_of(path);
    bool repaired_any = false;
    // readdir returns null both at the end and on failure; only errno tells them apart, so it must
    // be 0 beforehand.
    errno = 0;
    while (const dirent* d = ::readdir(dir)) {
        const char* nm = d->d_name;
        if (nm[0] == '.' && (nm[1] == 0 || (nm[1] == '.' && nm[2] == 0))) continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), nm, &st, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
            if (errno == EACCES) {   // listed but not searchable: its files' sizes are unknown
                out.error = EACCES;
                ::closedir(dir);
                return out;
            }
            errno = 0;
            continue;   // gone meanwhile
        }
        if (S_ISDIR(st.st_mode)) continue;
        // Allocated space, not length: 8 blocks give 4096, while a file with no blocks is dropped
        // below.
        const std::int64_t size = static_cast<std::int64_t>(st.st_blocks) * 512;
        if (size <= 0 || size >= scanner::COLLAPSE_THRESHOLD) continue;
        const std::string raw = nm;
        const bool valid = su::is_valid_utf8(raw);
        std::string name = valid ? raw : su::sanitize_utf8(raw);
        if (own.count(name)) continue;
        // Tested last, so only a name that passed the other filters claims the inode.
        if (dedupe_hard_links && st.st_nlink > 1 && !linked.insert(scanner::FileId{st.st_dev, st.st_ino}).second) continue;

        auto f = std::make_shared<FileNode>();
        f->category = scanner::file_category(name, st.st_mode);
        f->is_junk = junk::is_junk(trail, name);
        f->place = make_place(folder.place, name);
        f->name = std::move(name);
        f->size = size;
        f->file_count = 1;
        f->modified = st.st_mtime;
        f->created = st.st_ctime;
        f->is_readonly = group.is_readonly;
        f->path_repaired = folder.path_repaired || !valid;
        repaired_any = repaired_any || f->path_repaired;
        f->seal();
        files.push_back(std::move(f));
        errno = 0;
    }
    const int read_error = errno;
    ::closedir(dir);
    if (read_error != 0) {
        out.error = read_error;
        return out;
    }
    out.listed = true;
    // Listed with a null group means no members, not a failure.
    if (files.empty()) return out;

    scanner::sort_children(files);
    auto g = std::make_shared<FileNode>(group);
    g->size = 0;
    g->file_count = 0;
    g->modified = folder_mtime;
    for (const FileNodePtr& f : files) {
        g->size += f->size;
        g->file_count += 1;
        g->modified = std::max(g->modified, f->modified);
    }
    g->children = std::move(files);
    g->category_bytes = CategoryBytes();   // the children say it now
    g->path_repaired = repaired_any;
    g->is_directory = false;
    g->is_aggregate = true;
    g->seal();
    out.group = std::move(g);
    return out;
}

}  // namespace group_listing
