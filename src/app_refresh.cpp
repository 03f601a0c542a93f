// Refreshing one folder: the folder is read again on its own thread with the options of the scan
// that made the tree, and the new subtree takes the old one's place (tree_update::replace_subtrees
// keeps the ids and places of entries that are still there), so the folders above follow and the
// zoom, the open rows, the selection, the delete list and the comparison with an earlier scan stay
// where their paths still are. Nothing is written to the scan history.
#include <algorithm>

#include "app.h"
#include "crash_handler.h"
#include "debug_log.h"
#include "i18n.h"
#include "tree_update.h"

FileNodePtr App::refresh_target() const {
    if (m_view.selected && m_view.selected->is_directory && !m_view.selected->is_aggregate) return m_view.selected;
    return current();
}

std::string App::refresh_refusal() const {
    if (!m_root) return {};
    if (m_opened_scan) return opened_scan_reason();
    if (m_scanning) return tr("Not available while a scan is running.");
    if (m_deleting) return tr("Not available while files are being deleted.");
    if (m_refreshing) return tr("A folder is being read again already.");
    return {};
}

void App::refresh_folder(const FileNodePtr& folder) {
    const FileNodePtr target = folder ? folder : refresh_target();
    if (!m_root || !target) return;
    if (const std::string why = refresh_refusal(); !why.empty()) {
        show_dialog(tr("Refresh this folder"), why, {ok_button()});
        return;
    }
    if (!target->is_directory || target->is_aggregate || target->path_repaired) return;
    m_refreshing = true;
    m_refresh_path = target->path();
    m_refresh_root = m_root;
    m_refresh_scan_generation = m_scan_generation;
    m_refresh_progress = std::make_shared<ScanProgress>();
    debug_log::line("refresh %s", m_refresh_path.c_str());
    m_refresh_job.start([path = m_refresh_path, progress = m_refresh_progress,
                         options = m_scan_options] { return scanner::scan(path, *progress, options); },
                        [this](FileNodePtr&& fresh) { finish_refresh(std::move(fresh)); });
    request_repaint();
}

void App::finish_refresh(FileNodePtr fresh) {
    m_refreshing = false;
    const std::string path = std::move(m_refresh_path);
    const FileNodePtr started_on = std::move(m_refresh_root);
    m_refresh_path.clear();
    m_refresh_root.reset();
    const bool cancelled = m_refresh_progress && m_refresh_progress->is_cancelled();
    m_refresh_progress.reset();
    // A tree read for nothing is freed on the reaper's thread, as every tree is.
    auto drop = [this](FileNodePtr n) {
        std::vector<FileNodePtr> gone;
        gone.push_back(std::move(n));
        m_reaper.drop_all(std::move(gone));
    };
    // A new scan (or an opened scan file) since the start: the result belongs to no tree shown.
    if (cancelled || !fresh || !m_root || m_scan_generation != m_refresh_scan_generation || m_scanning || m_opened_scan) {
        drop(std::move(fresh));
        return;
    }
    // The tree changed while the folder was read (a deletion ended, a group was opened): what was
    // read may predate that change, so the folder is read once more.
    if (m_root != started_on) {
        drop(std::move(fresh));
        if (const FileNodePtr again = tree_update::find(m_root, path); again && !m_deleting) refresh_folder(again);
        return;
    }
    // The view, the delete list and the comparison follow (after_tree_change).
    const bool put = replace_subtrees({fresh});
    drop(std::move(fresh));
    if (put) debug_log::line("refreshed %s", path.c_str());
}
