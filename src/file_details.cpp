/*
 * Reads the metadata of one path with a single lstat, so a symbolic link is described itself and
 * not its target, and renders mode bits the way ls does. The result is either marked gone, given
 * an error number, or marked read with its fields filled. Owner and group ids become names through
 * the reentrant lookups, or stay as numbers.
 */
#include "file_details.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "file_node.h"

namespace file_details {

namespace {

// getpwuid_r / getgrgid_r want a buffer whose needed size sysconf only estimates; ERANGE asks
// for a larger one. The bound keeps a broken NSS module from making us allocate without end.
constexpr std::size_t NAME_BUFFER_MAX = 1 << 20;

std::string user_name(uid_t uid) {
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no estimate; 1024 is then the first size tried.
    std::vector<char> buffer((std::size_t)(hint > 0 ? hint : 1024));
    for (;;) {
        passwd pw{};
        passwd* found = nullptr;
        int rc = getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &found);
        // Once the buffer has reached the bound, ERANGE falls through and the id is returned as a
        // number.
        if (rc == ERANGE && buffer.size() < NAME_BUFFER_MAX) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A return of 0 with `found` null means no such user. The name points into `buffer`, so it
        // is copied into the returned string.
        if (rc == 0 && found && found->pw_name) return found->pw_name;
        return std::to_string(uid);
    }
}

std::string group_name(gid_t gid) {
    long hint = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer((std::size_t)(hint > 0 ? hint : 1024));
    for (;;) {
        group gr{};
        group* found = nullptr;
        int rc = getgrgid_r(gid, &gr, buffer.data(), buffer.size(), &found);
        if (rc == ERANGE && buffer.size() < NAME_BUFFER_MAX) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (rc == 0 && found && found->gr_name) return found->gr_name;
        return std::to_string(gid);
    }
}

char type_letter(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFDIR: return 'd';
    case S_IFLNK: return 'l';
    case S_IFCHR: return 'c';
    case S_IFBLK: return 'b';
    case S_IFIFO: return 'p';
    case S_IFSOCK: return 's';
    default: return '-';
    }
}

}  // namespace

Facts read(const std::string& path) {
    Facts f;
    struct stat st{};
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) f.gone = true;
        else f.error = errno;
        return f;
    }
    f.read = true;
    f.mode = st.st_mode;
    f.links = (std::uint64_t)st.st_nlink;
    f.uid = st.st_uid;
    f.gid = st.st_gid;
    f.owner = user_name(st.st_uid);
    f.group = group_name(st.st_gid);
    f.apparent = (std::int64_t)st.st_size;
    // st_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks are 4096
    // bytes.
    f.on_disk = (std::int64_t)st.st_blocks * 512;
    f.modified = (std::int64_t)st.st_mtime;
    f.inode = (std::int64_t)st.st_ino;
    f.device = (std::int64_t)st.st_dev;
    return f;
}

std::string mode_string(mode_t mode) {
    std::string s(10, '-');
    s[0] = type_letter(mode);
    const char rwx[] = "rwxrwxrwx";
    // Goes from the owner's read bit (8) down to the others' execute bit (0): 0644 gives
    // "rw-r--r--".
    for (int i = 0; i < 9; ++i) {
        if (mode & (1u << (8 - i))) s[(std::size_t)i + 1] = rwx[i];
    }
    // Must run after the loop, since it reads the execute letter it replaces: 04755 gives
    // "rwsr-xr-x", 04644 "rwSr--r--".
    auto special = [&](std::size_t at, mode_t bit, char set, char unset) {
        if (mode & bit) s[at] = s[at] == '-' ? unset : set;
    };
    special(3, S_ISUID, 's', 'S');
    special(6, S_ISGID, 's', 'S');
    special(9, S_ISVTX, 't', 'T');
    return s;
}

bool is_sparse(const Facts& facts) {
    return facts.read && S_ISREG(facts.mode) && sparse_sizes(facts.on_disk, facts.apparent);
}

}  // namespace file_details
