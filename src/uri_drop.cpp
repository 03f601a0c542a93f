#include "uri_drop.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "i18n.h"
#include "paths.h"
#include "scan_file.h"
#include "strutil.h"

namespace uri_drop {
namespace {

// A file: URI's host names this computer when it is empty, "localhost" or the host's own name.
bool local_host(const char* host) {
    return !host || !*host || g_ascii_strcasecmp(host, "localhost") == 0 || g_ascii_strcasecmp(host, g_get_host_name()) == 0;
}

// The entry as the banner names it: its path when it has one, else the URI, as valid UTF-8.
std::string shown(const Entry& e) { return su::sanitize_utf8(e.path.empty() ? e.uri : e.path); }

}  // namespace

std::vector<Entry> parse(std::string_view uri_list) {
    std::vector<Entry> out;
    const std::string text(uri_list);   // GLib wants the list ended by a NUL
    gchar** uris = g_uri_list_extract_uris(text.c_str());
    for (gchar** u = uris; u && *u; ++u) {
        Entry e;
        e.uri = *u;
        gchar* host = nullptr;
        // Decodes every percent-encoded byte, so a name that is not UTF-8 arrives as its bytes.
        if (gchar* file = g_filename_from_uri(*u, &host, nullptr)) {
            if (local_host(host) && file[0] == '/') e.path = file;
            g_free(file);
        }
        g_free(host);
        out.push_back(std::move(e));
    }
    g_strfreev(uris);
    return out;
}

Plan plan(const std::vector<Entry>& entries) {
    Plan p;
    I18n& i18n = I18n::instance();
    if (entries.empty()) {
        p.reason = tr("Nothing that can be opened was dropped.");
        return p;
    }
    p.others = entries.size() - 1;
    const Entry& first = entries.front();
    const std::string name = shown(first);
    if (first.path.empty()) {
        p.reason = i18n.trf("Only files and folders of this computer can be dropped: “%s” is not one.", name.c_str());
        return p;
    }
    const std::string on_disk = to_scan_path(first.path);
    auto unreadable = [&](int error) {
        p.reason = i18n.trf("“%s” cannot be read: %s", name.c_str(), std::strerror(error));
        return p;
    };
    struct stat st;
    if (::stat(on_disk.c_str(), &st) != 0) return unreadable(errno);
    if (S_ISDIR(st.st_mode)) {
        // A folder the scan could not list would show as one denied tile.
        const int fd = ::open(on_disk.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return unreadable(errno);
        ::close(fd);
        p.action = Action::Scan;
        p.path = first.path;
        return p;
    }
    if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) {
        const int fd = ::open(on_disk.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return unreadable(errno);
        ::close(fd);
        if (scan_file::looks_like_scan_file(on_disk)) {
            p.action = Action::Open;
            p.path = first.path;
            return p;
        }
    }
    p.reason = i18n.trf("“%s” is neither a folder nor a saved scan.", name.c_str());
    return p;
}

}  // namespace uri_drop
