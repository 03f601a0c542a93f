#pragma once
// The single authority on whether a path may be marked, trashed or deleted, and if not, why.
// Safe on any thread (tables are built once).
#include <string>
#include <vector>

namespace deletion_guard {

bool is_protected(const std::string& path);
// The path is protected as itself alone (the home folder, its standard folders, /var, /tmp, a
// mount point, …): the guard's path rules do not protect the entries below it for being there,
// so they may be judged one by one. False for a path that is not protected, and for one whose
// whole tree is (system trees, read-only places, another user's home).
bool protects_only_itself(const std::string& path);
// "Protected system location", "Read-only location", "Another user's home directory" (keys for
// tr), or null when the path is not protected.
const char* reason_key(const std::string& path);
const char* classify(const std::string& path);
// The same verdict for the entry `name` of the open folder `parent_fd`, judged where that folder
// really is now (the kernel's path of the descriptor), and a mount point there is always
// protected. File operations ask this after reaching the folder, just before they act.
const char* classify_at(int parent_fd, const std::string& name);

// The folders a user-dirs.dirs text names: each line KEY=VALUE with an optionally quoted value
// that is "$HOME/..." (under `home`) or absolute, normalised; anything else is ignored.
std::vector<std::string> parse_user_dirs(const std::string& text, const std::string& home);

}  // namespace deletion_guard
