#pragma once
// What a drop onto the window brings (a text/uri-list, as file managers send it) and what the
// window does with it: a folder of this computer is scanned, a saved scan is opened, anything
// else is refused with a reason the user can read. Only the first dropped item is acted on.
// No GTK state; the first item's status is read from the disk.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace uri_drop {

struct Entry {
    std::string uri;    // as dropped
    std::string path;   // the local file it names (percent-encoded bytes decoded); "" when none
};

// The URIs of a text/uri-list in order (comment lines and blank lines skipped, CR LF or LF line
// ends), each with its local path: a file: URI without a host or with this computer's name.
std::vector<Entry> parse(std::string_view uri_list);

enum class Action { Scan, Open, Refuse };

struct Plan {
    Action action = Action::Refuse;
    std::string path;        // the folder to scan or the scan file to open
    std::string reason;      // why a drop is refused, translated, for the banner
    std::size_t others = 0;  // dropped items after the first, which are not acted on
};

// Decides from the first entry: a folder that can be read is scanned, a readable file that looks
// like a saved scan (or a pipe) is opened; a URI that names no local file, an entry that cannot
// be read and anything else are refused.
Plan plan(const std::vector<Entry>& entries);

}  // namespace uri_drop
