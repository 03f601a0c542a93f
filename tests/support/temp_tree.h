#pragma once
// Builds real trees of files and folders for a test and removes them afterwards.
#include <cstdint>
#include <string>

namespace testenv {

class TempTree {
public:
    TempTree();                       // a fresh folder below the test sandbox
    explicit TempTree(const std::string& root);   // an existing folder (not removed at the end)
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& root() const { return m_root; }
    std::string path(const std::string& rel) const;   // root + "/" + rel

    // Creates the folder and its parents.
    std::string dir(const std::string& rel, unsigned mode = 0755);
    // Creates a file whose data is `bytes` long, written for real (so it occupies blocks).
    std::string file(const std::string& rel, std::int64_t bytes, char fill = 'x');
    // Creates a sparse file of nominal length `bytes` that occupies (almost) no blocks.
    std::string sparse(const std::string& rel, std::int64_t bytes);
    std::string hardlink(const std::string& existing_rel, const std::string& new_rel);
    std::string symlink(const std::string& target, const std::string& new_rel);
    std::string fifo(const std::string& rel);
    void chmod(const std::string& rel, unsigned mode);

    // Space that `rel` occupies on disk: st_blocks * 512.
    std::int64_t occupied(const std::string& rel) const;

private:
    std::string m_root;
    bool m_owned = true;
};

// du -sB1 of a path (the total of the first line), or -1 when du fails.
std::int64_t du_bytes(const std::string& path, bool count_links = false);

}  // namespace testenv
