#pragma once
// Recognises junk (caches, build outputs, dependency, temp and trash folders) from names and
// paths alone. No file-system access; safe on any thread.
#include <cstdint>
#include <string>
#include <string_view>

namespace junk {

// `name` is the entry's last component, `path` its full path without a trailing slash.
bool is_junk(const std::string& name, const std::string& path);

// What the junk test needs to know of a folder's path to answer for the entries in it, carried
// from folder to sub-folder so that a walk never builds a full path: the answers are those of
// is_junk(name, path) for the path the folder's own path joined with the name would have.
struct Trail {
    // Enough of the path to hold any fragment but its last byte (a part that straddles a folder
    // boundary is at most 17 bytes, "/var/lib/systemd/"; the whole longest fragment is 26).
    static constexpr std::size_t TAIL = 25;
    bool below = false;          // the folder's path holds a fragment that counts: all below is junk
    std::uint8_t tail_len = 0;
    std::uint8_t var_back = 0;   // bytes from the end of the tail back to the end of the first
    std::uint8_t snap_back = 0;  // "/.var/app/" ("/snap/") fragment, capped; 0 when not seen
    char tail[TAIL] = {};        // the last bytes of the folder's path followed by "/"
};
// The trail of a folder given by its full path (the root of a walk).
Trail trail_of(const std::string& path);
// The trail of the sub-folder `name` of the folder whose trail is `folder`.
Trail trail_below(const Trail& folder, std::string_view name);
// is_junk for the entry `name` of the folder whose trail is `folder`.
bool is_junk(const Trail& folder, std::string_view name);
// Junk by the name alone, wherever it lies. A sub-folder's answer is therefore this or its own
// trail's `below`, which a walk that makes the trail anyway takes without a second pass.
bool is_junk_name(std::string_view name);

}  // namespace junk
