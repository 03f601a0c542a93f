// Saved scans in the window: opening one (on the scan thread, like a scan, so the window stays
// responsive and the tree shown before stays until the file has been read completely), saving the
// tree shown, and the rule that an opened scan's files are not touched on this machine.
#include <sys/stat.h>
#include <cstring>
#include <cerrno>
#include <unistd.h>

#include <ctime>
#include <utility>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "crash_handler.h"
#include "debug_log.h"
#include "format.h"
#include "i18n.h"
#include "scan_file.h"
#include "scan_root.h"
#include "settings.h"
#include "strutil.h"

namespace {

// A file chosen in the desktop's own dialog; empty when the user cancels.
std::string choose_file(GtkWindow* parent, bool save, const std::string& suggested) {
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        save ? tr("Save scan") : tr("Open scan"), parent, save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        save ? tr("Save scan") : tr("Open scan"), tr("Cancel"));
    GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
    if (save) {
        gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
        gtk_file_chooser_set_current_name(fc, suggested.c_str());
    }
    // No filter when opening: the tools' exports often have no file-name extension at all.
    std::string result;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* name = gtk_file_chooser_get_filename(fc)) {
            result = name;
            g_free(name);
        }
    }
    g_object_unref(chooser);
    return result;
}

bool is_folder_here(const std::string& path) {
    struct stat st;
    return !path.empty() && path[0] == '/' && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void App::open_scan_file(const std::string& path_in) {
    const std::string path = path_in;   // may alias m_opened_file
    cancel_scan();
    m_progress = std::make_shared<ScanProgress>();
    m_scanning = true;
    m_opening = true;
    m_opening_file = path;
    m_scanned_bytes = 0;
    m_scanned_files = 0;
    m_current_path = path;
    m_scan_start_us = g_get_monotonic_time();
    m_notice.clear();

    const std::uint32_t generation = ++m_scan_generation;
    const Settings& settings = SettingsStore::instance().get();
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    debug_log::line("open_scan %s (generation %u)", path.c_str(), generation);

    m_open_job.start(
        [path, progress = m_progress, options] {
            return std::make_unique<scan_file::Opened>(scan_file::read_file(path, *progress, options));
        },
        [this](std::unique_ptr<scan_file::Opened>&& result) { finish_open(std::move(result)); });
    if (m_poll_source) g_source_remove(m_poll_source);
    m_poll_source = g_timeout_add(120, on_poll_cb, this);
    request_repaint();
}

void App::finish_open(std::unique_ptr<scan_file::Opened> result) {
    if (m_poll_source) {
        g_source_remove(m_poll_source);
        m_poll_source = 0;
    }
    m_scanning = false;
    m_opening = false;
    if (!result || !result->root) {
        // The tree shown before stays.
        if (result && result->problem != scan_file::Problem::Cancelled) {
            const std::string message = I18n::instance().trf("“%s” cannot be opened as a scan.", m_opening_file.c_str()) +
                                        " " + scan_file::problem_text(*result);
            debug_log::line("open failed %s", message.c_str());
            show_dialog(tr("Cannot open scan"), message, {ok_button()});
        }
        request_repaint();
        return;
    }

    m_scan_duration = static_cast<double>(g_get_monotonic_time() - m_scan_start_us) / 1000000.0;
    // The tree shown before goes as a new scan's does: off the main thread, with everything that
    // holds its nodes, and its comparison with the scan history with it.
    release_tree();
    drop_comparison();
    m_root = std::move(result->root);
    carry_view(TreeChange{.root = m_root, .anew = true});
    m_last_freed = 0;
    m_last_items = 0;
    m_denied_folders = result->denied;
    m_skipped_folders = result->skipped;
    for (int i = 0; i < SKIP_REASON_COUNT; ++i) m_skipped_by[i] = result->skipped_by[static_cast<std::size_t>(i)];
    m_tiles_node_id = 0;
    // This machine's volume says nothing about the scanned one.
    m_volume_total = m_volume_free = m_volume_used = 0;
    m_volume_name.clear();
    // Ages are shown as they were when the scan was written.
    m_scan_start_time = result->source.timestamp > 0 ? result->source.timestamp : static_cast<std::int64_t>(std::time(nullptr));

    m_opened_scan = true;
    m_opened_file = m_opening_file;
    m_opened_program = result->source.program;
    m_opened_version = result->source.version;
    m_opened_date = result->source.timestamp;
    // Rescan scans the same folder here when this machine has it.
    const std::string root_path = m_root->path();
    m_scan_root = !m_root->path_repaired && is_folder_here(root_path) ? root_path : std::string();

    debug_log::line("scan opened %s (%s)", root_path.c_str(), opened_banner_text().c_str());
    recompute_reclaimable();
    if (!m_search_query.empty()) update_search();
    discard_treemap_cache();
    a11y::notify(*this, a11y::Change::View);
    request_repaint();
}

bool App::save_scan_file(const std::string& path) {
    if (!m_root || m_saving) return false;
    auto refuse = [&](const std::string& error) {
        show_dialog(tr("Cannot save scan"),
                    I18n::instance().trf("“%s” could not be written: %s", path.c_str(), error.c_str()), {ok_button()});
        return false;
    };
    // A scan of a folder that is still the one scanned is saved as --export writes it: every
    // entry read from the disk with what the tree does not keep (apparent sizes, every hard link
    // with its inode, the files of "Small files" groups, entries that are not files, names as
    // their bytes). Anything else (an opened scan, a folder gone) is saved from the tree.
    const bool from_disk = !m_opened_scan && m_root->is_directory && !m_scan_root.empty() &&
                           scan_root::still_scanned(m_root_on_disk);
    if (!from_disk) {
        std::string error;
        if (!scan_file::save_tree(m_root, path, error)) return refuse(error);
        debug_log::line("scan saved %s", path.c_str());
        return true;
    }
    struct stat st;
    const std::string folder_of_target = su::parent_of(path);
    if (path != "-" && (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) &&
        ::access(folder_of_target.empty() ? "." : folder_of_target.c_str(), W_OK) != 0)
        return refuse(std::strerror(errno));
    const Settings& settings = SettingsStore::instance().get();
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    options.one_filesystem = settings.one_filesystem;
    m_saving = true;
    m_save_path = path;
    m_save_progress = std::make_shared<ScanProgress>();
    m_save_job.start(
        [folder = disk_path(m_root->path()), path, options, progress = m_save_progress] {
            SaveResult result;
            result.ok = scan_file::export_folder(folder, path, *progress, options, result.error, {}, true);
            return result;
        },
        [this](SaveResult&& result) { finish_save(std::move(result)); });
    debug_log::line("scan saving %s", path.c_str());
    return true;
}

void App::finish_save(SaveResult result) {
    m_saving = false;
    m_save_progress.reset();
    if (result.ok) {
        debug_log::line("scan saved %s", m_save_path.c_str());
    } else {
        show_dialog(tr("Cannot save scan"),
                    I18n::instance().trf("“%s” could not be written: %s", m_save_path.c_str(), result.error.c_str()),
                    {ok_button()});
    }
    request_repaint();
}

void App::choose_and_open_scan() {
    const std::string path = choose_file(m_window ? GTK_WINDOW(m_window) : nullptr, false, "");
    if (!path.empty()) open_scan_file(path);
}

void App::choose_and_save_scan() {
    if (!m_root || m_scanning || m_saving) return;
    std::string name = m_root->name == "/" ? std::string("root") : m_root->name;
    const std::string path = choose_file(m_window ? GTK_WINDOW(m_window) : nullptr, true, name + ".json");
    if (!path.empty()) save_scan_file(path);
}

std::string App::opened_scan_reason() const {
    return tr(OPENED_SCAN_REFUSAL);
}

bool App::refuse_for_opened_scan() {
    if (!m_opened_scan) return false;
    debug_log::line("refused for an opened scan");
    show_dialog(tr("Opened scan"), opened_scan_reason(), {ok_button()});
    return true;
}

std::string App::opened_banner_text() const {
    if (!m_opened_scan) return "";
    std::string program = m_opened_program;
    if (!program.empty() && !m_opened_version.empty()) program += " " + m_opened_version;
    const std::string file = m_opened_file == "-" ? std::string(tr("standard input")) : su::basename_of(m_opened_file);
    I18n& i18n = I18n::instance();
    std::string text = program.empty() ? i18n.trf("Opened from “%s”", file.c_str())
                                       : i18n.trf("Opened from “%s”, written by %s", file.c_str(), program.c_str());
    if (m_opened_date > 0) text += "  ·  " + fmt::date(m_opened_date);
    return text;
}
