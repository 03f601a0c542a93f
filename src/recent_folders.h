#pragma once
// The folders scanned last, newest first, that the folder button's quick pick offers as "Recent".
// Kept in a file of the application's state folder (owner-only), each path ended by a NUL byte so
// that any name a folder may have survives; written through a new file renamed over the old one,
// read tolerantly (what is not an absolute path of a sensible length is left out). Safe on any
// thread; callers stay silent about failures.
#include <cstddef>
#include <string>
#include <vector>

namespace recent_folders {

constexpr std::size_t KEEP = 10;                  // folders kept and offered
constexpr std::size_t MAX_PATH_BYTES = 4096;      // a longer entry is left out
constexpr std::size_t MAX_FILE_BYTES = (KEEP + 2) * (MAX_PATH_BYTES + 1);

// <state folder>/recent-folders; "" when no home is known.
std::string default_file();
// The file's folders, newest first: absolute paths without a NUL, once each, at most KEEP; empty
// for a missing, unreadable or oversized file, or one that is no regular file.
std::vector<std::string> read(const std::string& file);
// `list` with `folder` first (an earlier mention of it dropped), cut to KEEP.
std::vector<std::string> with(std::vector<std::string> list, const std::string& folder);
// Puts `folder` first in `file`, creating the state folder owner-only when missing. Returns
// whether the file was written.
bool remember(const std::string& file, const std::string& folder);

}  // namespace recent_folders
