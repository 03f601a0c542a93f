#include "group_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "junk_patterns.h"
#include "paths.h"
#include "scanner.h"
#include "strutil.h"

namespace group_listing {
namespace {

struct Dirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

// A wide folder's entries are examined by several threads, each a run of this many at least.
constexpr std::size_t RUN = 4096;

// What one thread found in its run of the folder's entries, in reading order.
struct Part {
    std::vector<FileNodePtr> files;
    std::vector<std::pair<std::size_t, scanner::FileId>> linked;   // index in `files`, id (several links)
    int error = 0;   // EACCES: listed but not searchable
};

// The shared inputs of every run.
struct Reading {
    int fd;
    const FileNode& folder;
    const FileNode& group;
    const std::unordered_set<std::string_view>& own;
    const junk::Trail& trail;
};

void examine(const Reading& in, const std::vector<const char*>& names, std::size_t from, std::size_t to, Part& out) {
    for (std::size_t i = from; i < to; ++i) {
        const char* nm = names[i];
        struct statx sx;
        if (::statx(in.fd, nm, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT,
                    STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_SIZE | STATX_BLOCKS | STATX_MTIME | STATX_CTIME,
                    &sx) != 0) {
            if (errno == EACCES) {   // listed but not searchable: its files' sizes are unknown
                out.error = EACCES;
                return;
            }
            continue;   // gone meanwhile
        }
        if (S_ISDIR(sx.stx_mode)) continue;
        const std::int64_t size = static_cast<std::int64_t>(sx.stx_blocks) * 512;
        const auto apparent = static_cast<std::int64_t>(sx.stx_size);
        // The scanner's rule: empty files are in no figure, large ones are the folder's own nodes.
        if (size <= 0 && !(S_ISREG(sx.stx_mode) && apparent > 0)) continue;
        if (size >= scanner::COLLAPSE_THRESHOLD || apparent >= scanner::COLLAPSE_THRESHOLD) continue;
        const std::string_view raw(nm);
        if (in.own.count(raw)) continue;
        const bool valid = su::is_valid_utf8(raw);
        std::string name = valid ? std::string(raw) : su::sanitize_utf8(std::string(raw));

        auto f = std::make_shared<FileNode>();
        f->category = scanner::file_category(name, sx.stx_mode);
        f->is_junk = junk::is_junk(in.trail, name);
        f->place = make_place(in.folder.place, std::string(raw));
        f->name = std::move(name);
        f->size = size;
        f->apparent = apparent;
        f->file_count = 1;
        f->modified = sx.stx_mtime.tv_sec;
        f->created = sx.stx_ctime.tv_sec;
        f->is_readonly = in.group.is_readonly;
        f->raw_name = !valid;
        f->path_repaired = in.folder.path_repaired;
        f->seal();
        if (sx.stx_nlink > 1)
            out.linked.emplace_back(out.files.size(),
                                    scanner::FileId{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino});
        out.files.push_back(std::move(f));
    }
}

}  // namespace

Listing open(const FileNode& folder, const FileNode& group, bool dedupe_hard_links, bool follow_link,
             const exclude::Matcher* excludes) {
    Listing out;
    const std::string path = folder.path();
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW);
    const int fd = ::open(to_scan_path(path).c_str(), flags);
    if (fd < 0) {
        out.error = errno;
        return out;
    }
    struct stat dir_st;
    const std::int64_t folder_mtime = ::fstat(fd, &dir_st) == 0 ? static_cast<std::int64_t>(dir_st.st_mtime) : 0;

    // The whole folder is read first (as the scanner reads one), then its entries are examined.
    std::vector<char> dents;
    std::size_t used = 0;
    for (;;) {
        if (dents.size() < used + 65536) dents.resize(std::max(dents.size() * 2, used + 65536));
        const long n = ::syscall(SYS_getdents64, fd, dents.data() + used, dents.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = errno;
            ::close(fd);
            return out;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    const exclude::State excluded_state = excludes ? excludes->folder_state(path) : exclude::State{};
    std::vector<const char*> names;
    for (std::size_t at = 0; at < used;) {
        const auto* d = reinterpret_cast<const Dirent64*>(dents.data() + at);
        at += d->d_reclen;
        const char* nm = d->d_name;
        if (nm[0] == '.' && (nm[1] == 0 || (nm[1] == '.' && nm[2] == 0))) continue;
        if (d->d_type == DT_DIR) continue;
        if (excludes && excludes->excludes(excluded_state, nm)) continue;   // as the scan left it out
        names.push_back(nm);
    }

    // Names that stand on their own in the folder: they are not the group's.
    std::unordered_set<std::string_view> own;
    own.reserve(folder.children.size());
    for (const FileNodePtr& c : folder.children)
        if (!c->is_aggregate) own.insert(c->disk_name());
    const junk::Trail trail = junk::trail_of(path);
    const Reading in{fd, folder, group, own, trail};

    // A folder of a hundred thousand files took as long to list as to scan on one thread; its
    // runs are examined by as many threads as the scan uses.
    const std::size_t threads =
        std::clamp<std::size_t>(names.size() / RUN, 1, static_cast<std::size_t>(scanner::worker_count()));
    std::vector<Part> parts(threads);
    {
        std::vector<std::thread> pool;
        const std::size_t per = (names.size() + threads - 1) / threads;
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back([&, t] {
                examine(in, names, std::min(names.size(), t * per), std::min(names.size(), (t + 1) * per), parts[t]);
            });
        examine(in, names, 0, std::min(names.size(), per), parts[0]);
        for (auto& th : pool) th.join();
    }
    ::close(fd);

    std::vector<FileNodePtr> files;
    std::unordered_set<scanner::FileId, scanner::FileIdHash> linked;
    bool repaired_any = false;
    std::size_t total = 0;
    for (const Part& p : parts) {
        if (p.error != 0) {
            out.error = p.error;
            return out;
        }
        total += p.files.size();
    }
    files.reserve(total);
    for (Part& p : parts) {
        // With links counted once, a file met twice in the listing (two names for one inode)
        // keeps the name read first.
        std::size_t next_link = 0;
        for (std::size_t i = 0; i < p.files.size(); ++i) {
            if (next_link < p.linked.size() && p.linked[next_link].first == i) {
                const scanner::FileId id = p.linked[next_link++].second;
                if (dedupe_hard_links && !linked.insert(id).second) continue;
            }
            repaired_any = repaired_any || p.files[i]->path_repaired;
            files.push_back(std::move(p.files[i]));
        }
    }
    out.listed = true;
    if (files.empty()) return out;

    scanner::sort_children(files);
    auto g = std::make_shared<FileNode>(group);
    g->size = 0;
    g->apparent = 0;
    g->file_count = 0;
    g->modified = folder_mtime;
    for (const FileNodePtr& f : files) {
        g->size += f->size;
        g->apparent += f->apparent;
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
