// Desktop services of shell_ops: folder chooser, file manager, web addresses, volume figures and
// the places offered for scanning. The file operations of the namespace live in
// shell_ops_files.cpp.
#include "shell_ops.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "build_config.h"
#include "i18n.h"
#include "mounts.h"
#include "paths.h"
#include "recent_folders.h"
#include "strutil.h"

namespace shell_ops {
namespace {

constexpr const char* FILE_MANAGER_NAME = "org.freedesktop.FileManager1";
constexpr const char* FILE_MANAGER_PATH = "/org/freedesktop/FileManager1";
constexpr const char* FILE_MANAGER_IFACE = "org.freedesktop.FileManager1";
constexpr int FILE_MANAGER_TIMEOUT_MS = 2000;

// Opens `uri` with the desktop's default handler; true when one was started. Without a display
// GTK cannot make a launch context, so GIO launches the handler directly.
bool show_uri(const char* uri) {
    if (gdk_display_get_default()) return gtk_show_uri_on_window(nullptr, uri, GDK_CURRENT_TIME, nullptr);
    return g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
}

// Opens `folder` with the desktop's program for folders, never with this program, whose desktop
// file takes folders too (so that "Open with" lists it): when it is the default, the next program
// that takes folders is used; false when there is none, or it could not be started.
bool open_folder(const std::string& folder) {
    gchar* uri = g_filename_to_uri(folder.c_str(), nullptr, nullptr);
    if (!uri) return false;
    const std::string own_id = std::string(KELVORA_APP_ID) + ".desktop";
    const auto is_own = [&](GAppInfo* app) {
        const char* id = g_app_info_get_id(app);
        return id && own_id == id;
    };
    GAppInfo* chosen = g_app_info_get_default_for_type("inode/directory", FALSE);
    if (chosen && is_own(chosen)) g_clear_object(&chosen);
    if (!chosen) {
        GList* all = g_app_info_get_all_for_type("inode/directory");
        for (GList* it = all; it && !chosen; it = it->next)
            if (!is_own(G_APP_INFO(it->data))) chosen = G_APP_INFO(g_object_ref(it->data));
        g_list_free_full(all, g_object_unref);
    }
    bool started = false;
    if (chosen) {
        // On a display GDK's launch context carries the start-up notification; without one GIO
        // starts the program directly.
        GdkDisplay* display = gdk_display_get_default();
        GAppLaunchContext* context = display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : nullptr;
        GList uris{uri, nullptr, nullptr};
        started = g_app_info_launch_uris(chosen, &uris, context, nullptr);
        if (context) g_object_unref(context);
        g_object_unref(chosen);
    }
    g_free(uri);
    return started;
}

// Asks the FileManager1 service to run `method` on `uri`; true when it answered.
bool call_file_manager(const char* method, const char* uri) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    const gchar* uris[] = {uri, nullptr};
    GVariant* reply = g_dbus_connection_call_sync(bus, FILE_MANAGER_NAME, FILE_MANAGER_PATH,
                                                  FILE_MANAGER_IFACE, method,
                                                  g_variant_new("(^ass)", uris, ""), nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, FILE_MANAGER_TIMEOUT_MS,
                                                  nullptr, nullptr);
    g_object_unref(bus);
    if (!reply) return false;
    g_variant_unref(reply);
    return true;
}

}  // namespace

std::string pick_folder(GtkWindow* parent) {
    GtkFileChooserNative* chooser =
        gtk_file_chooser_native_new(tr("Choose folder"), parent, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
                                    tr("Choose"), tr("Cancel"));
    std::string result;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        // A chosen location without a local path (a remote place) cannot be scanned.
        if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser))) {
            result = name;
            g_free(name);
        }
    }
    g_object_unref(chooser);
    return result;
}

bool reveal_in_file_manager(const std::string& path) {
    // A folder is opened; anything else, including a path that is gone, is shown selected in its
    // folder, and that folder is what the fallback opens.
    struct stat st;
    const bool is_folder = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    const char* method = is_folder ? "ShowFolders" : "ShowItems";
    const std::string fallback = is_folder ? path : su::parent_of(path);

    bool shown = false;
    if (gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr)) {
        shown = call_file_manager(method, uri);
        g_free(uri);
    }
    if (shown) return true;
    if (fallback.empty()) return false;
    return open_folder(fallback);
}

std::string path_as_text(const std::string& path) {
    if (su::is_valid_utf8(path)) return path;
    GFile* file = g_file_new_for_path(path.c_str());
    gchar* name = g_file_get_parse_name(file);
    std::string out = name ? name : su::sanitize_utf8(path);
    g_free(name);
    g_object_unref(file);
    return out;
}

void open_url(const std::string& url) { show_uri(url.c_str()); }   // a failure is ignored

VolumeInfo volume_info(const std::string& path) {
    VolumeInfo info;
    // A confined snap without the host window cannot see the host's volumes.
    if (running_in_snap() && !hostfs_available() && !is_writable_location(path)) return info;
    struct statvfs vfs;
    // Without figures the whole record stays empty, the name included: a volume that cannot be
    // measured is not named either.
    if (::statvfs(to_scan_path(path).c_str(), &vfs) != 0) return info;
    const auto frsize = static_cast<std::int64_t>(vfs.f_frsize);
    info.total = static_cast<std::int64_t>(vfs.f_blocks) * frsize;
    info.used = static_cast<std::int64_t>(vfs.f_blocks - vfs.f_bfree) * frsize;
    info.free = static_cast<std::int64_t>(vfs.f_bavail) * frsize;
    if (const mounts::MountPtr m = mounts::for_path(path)) info.name = m->point;
    return info;
}

std::string home_directory() { return real_home(); }

// Whether this user may list the folder `path` (a display path). Only a refusal counts against it:
// a point the table names but this process cannot see at all is the table's word.
static bool refused(const std::string& path) {
    if (::faccessat(AT_FDCWD, to_scan_path(path).c_str(), R_OK | X_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM;
}

std::vector<std::string> quick_pick_roots() {
    std::vector<std::string> points;
    for (const mounts::Mount& m : mounts::scannable_roots())
        if (!refused(m.point)) points.push_back(m.point);
    return points;
}

std::vector<std::string> quick_pick_recent() {
    std::vector<std::string> out;
    for (std::string& path : recent_folders::read(recent_folders::default_file())) {
        struct stat st {};
        if (::stat(to_scan_path(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || refused(path)) continue;
        out.push_back(std::move(path));
    }
    return out;
}

}  // namespace shell_ops
