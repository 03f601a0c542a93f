#pragma once
// Byte-string helpers for POSIX paths and UTF-8 text. Pure functions, safe on any thread.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace su {

std::string lower_ascii(std::string s);
bool starts_with(const std::string& s, const std::string& prefix);
bool ends_with(const std::string& s, const std::string& suffix);
// Last component, trailing slashes ignored: "/a/b/" -> "b", "/" -> "/", "" -> "".
std::string basename_of(const std::string& path);
// Folder holding the last component: "/a/b" -> "/a", "/a" -> "/", "a" -> "", "/" -> "".
std::string parent_of(const std::string& path);
// Runs of "/" collapsed and trailing ones dropped ("/" stays "/"); "." and ".." are kept.
std::string normalize_slashes(const std::string& path);
// `path` is `tree` or lies below it, both in normalize_slashes' form; "/" holds every absolute
// path, "" nothing.
bool is_within(const std::string& path, const std::string& tree);
// Folder and name joined by exactly the slashes needed; callers pass bare names.
std::string join_path(const std::string& folder, const std::string& name);
// Lower-cased text after the last dot of a bare file name; "" for dot files and "file.".
std::string extension_of(const std::string& name);
// Longest prefix of at most max_bytes that does not end inside a multi-byte character.
std::string truncate_utf8(const std::string& s, std::size_t max_bytes);
// Well-formed UTF-8 by GLib's rules (g_utf8_validate): no overlong forms, no encoded surrogates,
// nothing above U+10FFFF. A NUL byte counts as a character.
bool is_valid_utf8(std::string_view s);
// `s` when valid; otherwise each offending byte becomes U+FFFD and scanning resynchronises.
std::string sanitize_utf8(const std::string& s);
// `s` as one line for display: a line feed (and the other line ends Pango breaks at: U+0085,
// U+2028, U+2029) becomes U+2424 "␤", every other control character its U+24xx symbol (U+0009
// "␉", U+000D "␍", U+007F "␡", ...). Names may hold any of them; set as text they would start
// new lines or paragraphs. `s` itself when it holds none (the common case costs one scan).
std::string one_line(const std::string& s);
bool is_one_line(std::string_view s);
// `path` made absolute against the folder `cwd` (when relative), "." and empty components dropped
// and each ".." taken against the folder it follows ("/" stays "/"); links are not resolved.
std::string absolute_path(const std::string& cwd, const std::string& path);
// `s` as one word for a POSIX shell: as it is when it holds only characters no shell treats
// specially, otherwise in single quotes (a quote inside written '\'').
std::string shell_quote(const std::string& s);
// The lines of `text`, split at each line feed (which is dropped); a last line without one counts,
// an empty text has none.
std::vector<std::string> lines_of(const std::string& text);

// For each of `paths` (absolute, normalised, no two alike), what tells it from the others of the
// same last component: "" when no other path has its name, otherwise the shortest end of its
// parent folder ("web", then "a/web", ...; "/" for an item at the top) that no other path of that
// name shares. Linear in the paths and their depth.
std::vector<std::string> telling_places(const std::vector<std::string>& paths);

}  // namespace su
