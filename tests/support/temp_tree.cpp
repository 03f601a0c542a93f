/*
 * Creates real files, folders and links below one root folder and measures or records them for
 * comparison. TempTree methods take paths relative to that root, make the entry with system calls
 * and return its full path; the destructor deletes the root only when the object made it. The free
 * functions take full paths: some ask du and find for independent figures, and snapshot_of
 * captures a whole subtree so that two moments can be compared.
 */
#include "temp_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "test_env.h"

namespace testenv {

TempTree::TempTree() : m_root(make_temp_dir("tree")) {}
TempTree::TempTree(const std::string& root) : m_root(root), m_owned(false) {}

TempTree::~TempTree() {
    // The root is empty when make_temp_dir could not create a folder, and then there is nothing to
    // delete.
    if (!m_owned || m_root.empty()) return;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(
             m_root, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Tests may have taken permissions away, and remove_all cannot empty a folder it may not
        // enter. Each folder is opened up while the iterator stands on it, before increment goes
        // down into it. Links are skipped because chmod follows them and would change a folder
        // outside the tree.
        if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
    }
    ::chmod(m_root.c_str(), 0700);
    std::filesystem::remove_all(m_root, ec);
}

std::string TempTree::path(const std::string& rel) const { return rel.empty() ? m_root : m_root + "/" + rel; }

std::string TempTree::dir(const std::string& rel, unsigned mode) {
    std::string p = path(rel);
    // The umask limits the mode that new folders get, so the exact mode is set afterwards. It
    // applies to the last folder only; parents made on the way keep their default.
    std::filesystem::create_directories(p);
    ::chmod(p.c_str(), mode);
    return p;
}

std::string TempTree::file(const std::string& rel, std::int64_t bytes, char fill) {
    std::string p = path(rel);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + p);
    // Data goes out in blocks of 64 KiB: 100,000 bytes become one write of 65,536 and one of
    // 34,464. The fsync afterwards makes a filesystem that delays allocation assign the blocks, so
    // that occupied() and du see them.
    std::vector<char> buf(1 << 16, fill);
    std::int64_t left = bytes;
    while (left > 0) {
        size_t n = left < (std::int64_t)buf.size() ? (size_t)left : buf.size();
        if (::write(fd, buf.data(), n) != (ssize_t)n) break;
        left -= (std::int64_t)n;
    }
    ::fsync(fd);
    ::close(fd);
    return p;
}

std::string TempTree::sparse(const std::string& rel, std::int64_t bytes) {
    std::string p = path(rel);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + p);
    // Growing an empty file with ftruncate writes no data, so the whole length is a hole. On
    // failure the descriptor is closed before the throw.
    if (::ftruncate(fd, bytes) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot size " + p);
    }
    ::close(fd);
    return p;
}

std::string TempTree::hardlink(const std::string& existing_rel, const std::string& new_rel) {
    std::string p = path(new_rel);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    // Both names then share one inode, which du counts once unless it is asked to count links.
    if (::link(path(existing_rel).c_str(), p.c_str()) != 0) throw std::runtime_error("link " + p);
    return p;
}

std::string TempTree::symlink(const std::string& target, const std::string& new_rel) {
    std::string p = path(new_rel);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    // The target is stored as given and not joined to the root: a relative one is resolved from
    // the link's own folder, and one that does not exist gives a dangling link.
    if (::symlink(target.c_str(), p.c_str()) != 0) throw std::runtime_error("symlink " + p);
    return p;
}

// Unlike the other creators, this one makes no parent folders, so they must exist already.
std::string TempTree::fifo(const std::string& rel) {
    std::string p = path(rel);
    if (::mkfifo(p.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + p);
    return p;
}

void TempTree::chmod(const std::string& rel, unsigned mode) { ::chmod(path(rel).c_str(), mode); }

std::int64_t TempTree::occupied(const std::string& rel) const {
    struct stat st;
    if (::lstat(path(rel).c_str(), &st) != 0) return -1;
    // st_blocks counts units of 512 bytes whatever the filesystem's block size: a one-byte file in
    // a 4 KiB block has 8 of them, which gives 4096.
    return (std::int64_t)st.st_blocks * 512;
}

std::int64_t du_bytes(const std::string& p, bool count_links) {
    std::vector<std::string> argv = {"du", "-sB1"};
    if (count_links) argv.push_back("-l");
    argv.push_back(p);
    RunResult r = run(argv);
    if (r.status != 0 && r.output.empty()) return -1;
    // du prints the number, a tab and the path, and strtoll stops at the tab.
    return std::strtoll(r.output.c_str(), nullptr, 10);
}

std::int64_t du_apparent_bytes(const std::string& p, bool count_links) {
    // -b counts file lengths and not blocks, so a sparse file adds its full nominal length here
    // and next to nothing in du_bytes.
    std::vector<std::string> argv = {"du", "-sb"};
    if (count_links) argv.push_back("-l");
    argv.push_back(p);
    RunResult r = run(argv);
    if (r.status != 0 && r.output.empty()) return -1;
    return std::strtoll(r.output.c_str(), nullptr, 10);
}

std::map<std::string, std::int64_t> find_files(const std::string& dir) {
    // Each line is a block count, a space and the name. The name is read to the end of its line,
    // so inner spaces survive: "8 my song.mp3" gives "my song.mp3" with 8 * 512 = 4096 bytes.
    const RunResult r = run({"find", dir, "-mindepth", "1", "-maxdepth", "1", "!", "-type", "d", "-printf", "%b %f\\n"});
    std::map<std::string, std::int64_t> out;
    std::istringstream in(r.output);
    std::int64_t blocks = 0;
    std::string name;
    while (in >> blocks && std::getline(in >> std::ws, name)) out[name] = blocks * 512;
    return out;
}

bool exists_l(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> entries_of(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so sorting makes the result comparable.
    std::sort(out.begin(), out.end());
    return out;
}

TreeSnapshot snapshot_of(const std::string& path) {
    namespace fs = std::filesystem;
    TreeSnapshot s;
    auto add = [&](const std::string& p, const std::string& rel) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        TreeSnapshot::Entry e{st.st_mode, st.st_size, st.st_mtim, {}};
        // A link is recorded by its target text, never by what it points to.
        if (S_ISLNK(st.st_mode)) e.data = fs::read_symlink(p).string();
        s.entries[rel] = e;
    };
    add(path, ".");
    // symlink_status does not follow a link, so a link to a folder stays a single entry and is not
    // walked.
    if (fs::is_directory(fs::symlink_status(path)))
        for (const auto& e : fs::recursive_directory_iterator(path))
            add(e.path().string(), fs::relative(e.path(), path).string());
    // Bytes last: reading changes no time that was already taken above.
    for (auto& [rel, e] : s.entries)
        if (S_ISREG(e.mode)) e.data = read_file(rel == "." ? path : path + "/" + rel);
    return s;
}

}  // namespace testenv
