// Scan control: one scan thread at a time, a 120 ms progress timer, and the hand-over of the
// finished tree to the main thread through an idle callback checked against the generation.
#include <ctime>
#include <utility>

#include "accessible.h"
#include "app.h"
#include "crash_handler.h"
#include "debug_log.h"
#include "exclude_patterns.h"
#include "recent_folders.h"
#include "settings.h"
#include "shell_ops.h"
#include "strutil.h"

void App::start_scan(const std::string& path_in) {
    // `path_in` may alias m_scan_root or a node's path that is cleared below.
    const std::string path = path_in;
    cancel_scan();

    m_progress = std::make_shared<ScanProgress>();
    m_scanning = true;
    m_scanned_bytes = 0;
    m_scanned_files = 0;
    m_current_path = path;
    m_scan_root = path;
    m_opening = false;
    m_opened_scan = false;   // a scan of this machine from here on
    m_notice.clear();

    release_tree();
    m_last_freed = 0;
    m_last_items = 0;
    m_reclaimable = 0;
    m_denied_folders = 0;
    m_skipped_folders = 0;
    for (std::int32_t& n : m_skipped_by) n = 0;
    m_excluded_entries = 0;
    m_tiles_node_id = 0;
    drop_comparison();

    m_scan_start_time = static_cast<std::int64_t>(std::time(nullptr));
    m_scan_start_us = g_get_monotonic_time();

    const shell_ops::VolumeInfo volume = shell_ops::volume_info(path);
    m_volume_total = volume.total;
    m_volume_free = volume.free;
    m_volume_used = volume.used;
    m_volume_name = volume.name;
    // The file operations reach the tree through the root's resolved form (a linked root).
    m_root_on_disk = scan_root::resolve(path);

    const std::uint32_t generation = ++m_scan_generation;
    if (m_refresh_progress) m_refresh_progress->cancel();   // its folder belongs to the old tree
    const Settings& settings = SettingsStore::instance().get();
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    options.one_filesystem = settings.one_filesystem || m_run_one_filesystem;
    std::vector<std::string> patterns = settings.exclude_patterns;
    patterns.insert(patterns.end(), m_run_excludes.begin(), m_run_excludes.end());
    options.excludes = exclude::compile(patterns);
    m_scan_options = options;

    debug_log::line("start_scan %s (generation %u)", path.c_str(), generation);

    // A cancelled scan's tree is freed on its own thread (JobSlot::cut_off).
    m_scan_job.start([path, progress = m_progress, options] { return scanner::scan(path, *progress, options); },
                     [this](FileNodePtr&& tree) { finish_scan(std::move(tree)); });

    if (m_poll_source) g_source_remove(m_poll_source);
    m_poll_source = g_timeout_add(120, on_poll_cb, this);
    request_repaint();
}

void App::cancel_scan() {
    if (m_progress) m_progress->cancel();
    // The thread stops within a bounded amount of work once it sees the flag; it is not waited
    // for here: its result is dropped and the reaper joins it.
    m_scan_job.cut_off();
    m_open_job.cut_off();
    if (m_poll_source) {
        g_source_remove(m_poll_source);
        m_poll_source = 0;
    }
    ++m_scan_generation;   // the tree's generation: listings and refreshes of the old one are dropped
    m_scanning = false;
    m_view.kept_place.reset();
    request_repaint();
}

gboolean App::on_poll_cb(gpointer self) {
    static_cast<App*>(self)->on_poll();
    return G_SOURCE_CONTINUE;
}

void App::on_poll() {
    if (!m_scanning) return;
    if (m_progress) {
        ScanProgress::Snapshot snap = m_progress->snapshot();
        m_scanned_bytes = snap.bytes;
        m_scanned_files = snap.files;
        m_current_path = std::move(snap.current);
    }
    request_repaint();
}

void App::finish_scan(FileNodePtr result) {
    if (m_poll_source) {
        g_source_remove(m_poll_source);
        m_poll_source = 0;
    }
    m_scanning = false;
    m_scan_duration = static_cast<double>(g_get_monotonic_time() - m_scan_start_us) / 1000000.0;
    if (m_progress) {
        m_denied_folders = m_progress->denied_count();
        m_skipped_folders = m_progress->skipped_count();
        m_excluded_entries = m_progress->excluded_count();
        for (int i = 0; i < SKIP_REASON_COUNT; ++i) m_skipped_by[i] = m_progress->skipped_count(static_cast<SkipReason>(i));
    } else {
        m_denied_folders = 0;
        m_skipped_folders = 0;
        for (std::int32_t& n : m_skipped_by) n = 0;
        m_excluded_entries = 0;
    }
    m_root = std::move(result);
    a11y::notify(*this, a11y::Change::View);   // first: what follows is told with the next frame
    debug_log::line("scan finished %s", m_root ? m_root->path().c_str() : "");
    if (m_excluded_entries > 0) debug_log::line("scan excluded %lld entries", (long long)m_excluded_entries);
    const std::unique_ptr<KeptPlace> kept = std::move(m_view.kept_place);
    carry_view(TreeChange{.root = m_root, .anew = true, .kept = kept.get()});
    recompute_reclaimable();
    if (!m_search_query.empty()) update_search();
    m_tiles_node_id = 0;
    discard_treemap_cache();
    // The folder button's "Recent" offers it next time (a saved scan opened is no folder scanned).
    if (m_root && !m_opened_scan && !m_root->path_repaired)
        recent_folders::remember(recent_folders::default_file(), m_root->path());
    if (history_applies()) start_history_job(true, true, {});
    a11y::announce(*this, status_texts().summary);   // "Scan complete: 1,204 files · 0.3 s"
    request_repaint();
}

void App::release_tree() {
    std::vector<FileNodePtr> handles = m_view.release();
    handles.push_back(std::move(m_root));
    handles.push_back(std::move(m_menu_node));
    m_root.reset();
    m_menu_node.reset();
    std::erase(handles, nullptr);
    m_reaper.drop_all(std::move(handles));
    // The tiles and the last frame's targets hold the shown folder's children, which carry most
    // of the tree below them.
    m_reaper.drop_all(std::move(m_tiles));
    m_tiles.clear();
    m_reaper.drop_all(std::move(m_targets));
    m_targets.clear();
    m_reaper.drop(std::shared_ptr<const DeletionJob>(std::move(m_finished_job)));
    m_reaper.drop(std::move(m_largest));   // the Largest files list holds files and their folders
    m_reaper.drop(std::move(m_stats.types));   // the File types rows hold their largest files
    m_stats = Stats{};
    // Search hits belong to the tree that goes: none may be stepped to, selected or marked once it
    // is gone. The query stays; the next tree is searched for it when it comes.
    m_reaper.drop_all(std::move(m_search_hits));
    m_search_hits.clear();
    m_search_ways.clear();
    m_search_index = 0;
    m_reaper.drop(std::move(m_search_origin));
    m_search_origin.reset();
    m_search_jumped_to = 0;
    m_search_unreadable.clear();
    m_search_groups_pending = 0;
}

void App::scan_ancestor(int length) {
    if (!m_root || m_scanning) return;
    if (m_opened_scan && m_scan_root.empty()) return;   // an opened scan of a folder this machine lacks
    if (length <= 0) length = 1;
    const std::string& root_path = m_root->path();
    if (static_cast<std::size_t>(length) > root_path.size()) return;
    start_scan(root_path.substr(0, static_cast<std::size_t>(length)));
}

void App::rescan() {
    if (m_scan_root.empty()) return;
    // During a rescan there is no tree to take the place from: the place it keeps stays.
    std::unique_ptr<KeptPlace> kept = m_root ? m_view.keep(m_root, current()) : std::move(m_view.kept_place);
    start_scan(m_scan_root);
    m_view.kept_place = std::move(kept);
}
