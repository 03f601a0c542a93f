#pragma once
// Recognises junk (caches, build outputs, dependency, temp and trash folders) from names and
// paths alone. No file-system access; safe on any thread.
#include <string>

namespace junk {

// `name` is the entry's last component, `path` its full path without a trailing slash.
bool is_junk(const std::string& name, const std::string& path);

}  // namespace junk
