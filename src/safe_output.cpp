/*
 * Turns a user-given name into a descriptor to write to, and makes the result visible only when it
 * is complete. open() picks one of three routes: a descriptor the process already holds, a pipe or
 * character device opened in place, or a temporary file beside the name. The caller then writes
 * through fd() and calls commit(), which renames the temporary file over the name. abandon()
 * undoes an unfinished output, and also runs at the start of open() and on destruction.
 */
#include "safe_output.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "i18n.h"
#include "strutil.h"

namespace safe_output {
namespace {

constexpr const char* MSG_SHARED_PLACE =
    "Not written: a pipe or device that belongs to someone else or lies in a shared folder is never written to";
constexpr const char* MSG_NO_READER = "Not written: nothing reads from this pipe";
constexpr const char* MSG_NOT_A_FILE = "Not written: this is neither a file, a pipe nor a character device";

// The descriptor a name such as /dev/stdout, /dev/fd/3 or /proc/self/fd/3 stands for; -1 for any
// other name.
int named_descriptor(const std::string& path) {
    if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
    if (path == "/dev/stderr") return STDERR_FILENO;
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!su::starts_with(path, prefix)) continue;
        const std::string digits = path.substr(std::strlen(prefix));
        // At most six digits keeps atoi within int. "/dev/fd/3" gives 3, while "/dev/fd/3x" gives
        // -1 and is handled as an ordinary path.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
        return std::atoi(digits.c_str());
    }
    return -1;
}

std::string random_suffix() {
    std::uint64_t v = 0;
    // GRND_NONBLOCK fails rather than waits when the random pool is not ready; process id and time
    // then stand in. O_EXCL in open() decides whether the name is free.
    if (::getrandom(&v, sizeof v, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof v))
        v = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(::time(nullptr));
    char buf[24];
    std::snprintf(buf, sizeof buf, ".%012llx", static_cast<unsigned long long>(v & 0xFFFFFFFFFFFFull));
    return buf;
}

}  // namespace

Output::~Output() { abandon(); }

bool Output::open(const std::string& path, std::string& error) {
    abandon();
    // Clearing m_tmp without unlinking is right here: fail() is never reached once a temporary
    // file has been created.
    auto fail = [&](const char* key_or_null, int e) {
        error = key_or_null ? tr(key_or_null) : std::strerror(e);
        if (m_fd >= 0 && !m_borrowed) ::close(m_fd);
        if (m_dir >= 0) ::close(m_dir);
        m_fd = m_dir = -1;
        m_direct = m_borrowed = false;
        m_tmp.clear();
        return false;
    };
    if (const int given = named_descriptor(path); given >= 0) {
        struct stat st {};
        // fstat also proves that the number is an open descriptor; a closed one fails with EBADF.
        if (::fstat(given, &st) != 0) return fail(nullptr, errno);
        if (S_ISDIR(st.st_mode)) return fail(nullptr, EISDIR);
        m_fd = given;
        m_direct = m_borrowed = true;
        return true;
    }
    if (path.empty() || path.back() == '/') return fail(nullptr, path.empty() ? ENOENT : EISDIR);
    std::string folder = su::parent_of(path);
    m_name = su::basename_of(path);
    if (folder.empty()) folder = ".";
    if (m_name.empty() || m_name == "." || m_name == "..") return fail(nullptr, EISDIR);
    // Later steps work relative to this handle, so renaming the folder meanwhile cannot split the
    // temporary file and the final name across two folders.
    m_dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_dir < 0) return fail(nullptr, errno);

    struct stat st {};
    const bool exists = ::fstatat(m_dir, m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return fail(nullptr, errno);
    if (exists && S_ISDIR(st.st_mode)) return fail(nullptr, EISDIR);
    if (exists && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        // Someone else's pipe planted in a shared folder must never receive this output.
        struct stat dir {};
        if (::fstat(m_dir, &dir) != 0) return fail(nullptr, errno);
        const bool owned = st.st_uid == ::geteuid() || st.st_uid == 0;
        if (!owned || (dir.st_mode & (S_ISVTX | S_IWOTH))) return fail(MSG_SHARED_PLACE, 0);
        m_fd = ::openat(m_dir, m_name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) return fail(errno == ENXIO && S_ISFIFO(st.st_mode) ? MSG_NO_READER : nullptr, errno);
        struct stat got {};
        // The name may have been swapped between fstatat and openat; equal device and inode
        // numbers show that the opened object is the one whose owner was checked.
        if (::fstat(m_fd, &got) != 0 || got.st_dev != st.st_dev || got.st_ino != st.st_ino) return fail(nullptr, ESTALE);
        // Opened without blocking so that a pipe without a reader fails at once; written with
        // blocking writes from here on.
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags >= 0) ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
        m_direct = true;
        return true;
    }
    if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return fail(MSG_NOT_A_FILE, 0);
    // A new file beside the name: the kernel applies the umask (and a default ACL) to 0666; a
    // regular file that is replaced passes its mode on.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_tmp = "." + m_name + random_suffix();
        // The dot and suffix add 14 bytes, so a name of 242 bytes would give 256, over the usual
        // 255-byte limit for a file name.
        if (m_tmp.size() > 255) m_tmp = ".kelvora" + random_suffix();
        m_fd = ::openat(m_dir, m_tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0 || errno != EEXIST) break;
    }
    if (m_fd < 0) return fail(nullptr, errno);
    // fchmod ignores the umask, and the mask drops the file type bits: 0100640 becomes 0640.
    if (exists && S_ISREG(st.st_mode)) ::fchmod(m_fd, st.st_mode & 07777);
    return true;
}

bool Output::commit(std::string& error) {
    bool ok = true;
    auto failed = [&](int e) {
        if (ok) error = std::strerror(e);
        ok = false;
    };
    if (m_fd < 0) {
        failed(EBADF);
        return false;
    }
    if (m_direct) {
        if (!m_borrowed && ::close(m_fd) != 0) failed(errno);
        m_fd = -1;
        if (m_dir >= 0) ::close(m_dir);
        m_dir = -1;
        m_direct = m_borrowed = false;
        return ok;
    }
    // Syncing before the rename keeps the name from pointing at data that has not reached the
    // disk.
    if (::fsync(m_fd) != 0) failed(errno);
    if (::close(m_fd) != 0) failed(errno);
    m_fd = -1;
    if (ok && ::renameat(m_dir, m_tmp.c_str(), m_dir, m_name.c_str()) != 0) failed(errno);
    // After the rename the temporary name is gone, so abandon() must not unlink it; after a
    // failure it stays set and abandon() removes the file.
    if (ok) m_tmp.clear();
    abandon();
    return ok;
}

void Output::abandon() {
    if (m_fd >= 0 && !m_borrowed) ::close(m_fd);
    m_fd = -1;
    // Must precede closing m_dir, which the unlink is relative to.
    if (!m_tmp.empty() && m_dir >= 0) ::unlinkat(m_dir, m_tmp.c_str(), 0);
    m_tmp.clear();
    if (m_dir >= 0) ::close(m_dir);
    m_dir = -1;
    m_direct = m_borrowed = false;
}

}  // namespace safe_output
