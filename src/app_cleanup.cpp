// The delete list, the reclaimable-junk figure, the deletion jobs and the packing job. The jobs
// run in job slots of their own (job_slot.h); each completion takes the job's outcome, and the
// tree is then updated in place by rebuilding only the ancestors of what went.
#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "crash_handler.h"
#include "debug_log.h"
#include "deletion_guard.h"
#include "format.h"
#include "i18n.h"
#include "paths.h"
#include "scanner.h"
#include "settings.h"
#include "shell_ops.h"
#include "strutil.h"
#include "tree_update.h"

namespace {

// P lies strictly inside folder F: F is a proper prefix of P followed by "/".
bool strictly_inside(const std::string& p, const std::string& f) {
    return !f.empty() && p.size() > f.size() && su::starts_with(p, f) && p[f.size()] == '/';
}

// One of `paths` is a folder that `p` lies strictly inside (checked at each "/" of `p`, so the
// cost is its length, not the number of paths).
bool inside_any(const std::string& p, const std::unordered_set<std::string>& paths) {
    if (paths.empty()) return false;
    for (std::size_t i = p.find('/', 1); i != std::string::npos; i = p.find('/', i + 1))
        if (paths.count(p.substr(0, i))) return true;
    return false;
}

// `p` is one of `paths` or lies strictly inside one of them.
bool within_any(const std::string& p, const std::unordered_set<std::string>& paths) {
    return paths.count(p) || inside_any(p, paths);
}

// Merges `incoming` into the delete list `list` by its rule: an item already listed (same id or
// same path) or inside a listed folder is left out, listed items inside an incoming folder are
// dropped, and the rest is appended in order. `incoming` may itself hold nested items; the outer
// one wins, wherever it stands.
void merge_into_list(std::vector<FileNodePtr>& list, const std::vector<FileNodePtr>& incoming) {
    std::unordered_set<std::uint64_t> ids;
    for (const auto& n : list) ids.insert(n->id);
    std::vector<FileNodePtr> fresh;
    for (const auto& n : incoming)
        if (n && ids.insert(n->id).second) fresh.push_back(n);
    if (fresh.empty()) return;
    std::unordered_set<std::string> folders;   // every path that could hold another item
    for (const auto& n : list) folders.insert(n->path());
    for (const auto& n : fresh) folders.insert(n->path());
    std::erase_if(list, [&](const FileNodePtr& n) { return inside_any(n->path(), folders); });
    std::unordered_set<std::string> listed;
    for (const auto& n : list) listed.insert(n->path());
    for (auto& n : fresh) {
        std::string p = n->path();
        if (!inside_any(p, folders) && listed.insert(std::move(p)).second) list.push_back(std::move(n));
    }
}

// Nodes that no file operation may touch: their path was repaired in a saved scan that lost the
// name's bytes and does not name them on disk, or the guard protects it.
bool refused_for_cleanup(const FileNode& n) { return n.path_repaired || deletion_guard::is_protected(n.path()); }

}  // namespace

bool junk_contents_reclaimable(const FileNode& node) {
    return node.is_junk && node.is_directory && !node.is_readonly && !node.path_repaired &&
           deletion_guard::protects_only_itself(node.path());
}

namespace {


gboolean on_compress_tick(gpointer self);

// The failure summary of a job: how many items failed and, for the first failure, which item and
// what the system said.
std::string failure_summary(App::DeletionJob::Kind kind, int failed, const std::string& error,
                            const std::string& error_path) {
    const bool trash = kind == App::DeletionJob::Kind::Trash;
    I18n& i18n = I18n::instance();
    std::string count = i18n.trn(trash ? "%s item could not be moved to Trash.|%s items could not be moved to Trash."
                                       : "%s item could not be deleted.|%s items could not be deleted.",
                                 failed, fmt::count(failed).c_str());
    if (error.empty()) return count;
    std::string detail;
    if (!error_path.empty()) {
        detail = i18n.trf(trash ? "“%s” could not be moved to Trash: %s" : "“%s” could not be deleted: %s",
                          su::basename_of(error_path).c_str(), error.c_str());
    } else {
        detail = error;
    }
    if (!su::ends_with(detail, ".")) detail += ".";
    // One failure is told by the sentence about its item alone.
    if (failed == 1 && !error_path.empty()) return detail;
    return count + " " + detail;
}

// Below the summary of a job that failed in part: each failed item with its own reason and the
// items that were gone already, a bounded number of lines; "" when the summary says it all.
std::string per_item_report(App::DeletionJob::Kind kind, const std::vector<std::pair<std::string, std::string>>& failures,
                            const std::vector<std::string>& gone_before) {
    constexpr std::size_t NAMED = 12;
    if (failures.size() <= 1 && gone_before.empty()) return {};
    I18n& i18n = I18n::instance();
    const bool trash = kind == App::DeletionJob::Kind::Trash;
    std::string out = "\n";
    std::size_t named = 0;
    for (const auto& [path, why] : failures) {
        if (named++ == NAMED) break;
        std::string line = why.empty() ? su::basename_of(path)
                                       : i18n.trf(trash ? "“%s” could not be moved to Trash: %s" : "“%s” could not be deleted: %s",
                                                  su::basename_of(path).c_str(), why.c_str());
        if (!su::ends_with(line, ".")) line += ".";
        out += "\n" + line;
    }
    for (const std::string& path : gone_before) {
        if (named++ == NAMED) break;
        out += "\n" + i18n.trf("“%s” was already gone.", su::basename_of(path).c_str());
    }
    const std::size_t total = failures.size() + gone_before.size();
    if (total > NAMED) {
        const std::int64_t more = static_cast<std::int64_t>(total - NAMED);
        out += "\n" + i18n.trn("%s more item|%s more items", more, fmt::count(more).c_str());
    }
    return out;
}

gboolean on_compress_tick(gpointer self) {
    auto& app = *static_cast<App*>(self);
    if (!app.m_compressing) {
        app.m_compress_tick = 0;
        return G_SOURCE_REMOVE;
    }
    app.request_repaint();
    return G_SOURCE_CONTINUE;
}

// The packing job's completion, on the main thread.
void finish_packing(App& app, const App::PackOutcome& out) {
    app.m_compressing = false;
    const std::string& result = out.archive;
    const std::int64_t size = out.size;
    if (app.m_compress_progress->cancel.load()) {
        // Cancel closed the progress dialog already; whatever is shown now is not packing's.
        app.request_repaint();
        return;
    }
    app.close_overlay();
    if (result.empty()) {
        app.show_dialog(tr("Packing failed"), tr("The archive could not be created."), {App::ok_button()});
    } else {
        std::string note = std::string(tr("The original is kept — usage goes up at first, until you delete it yourself.")) +
                           " " + tr("The scan does not know about the new archive yet");
        app.show_result_dialog(tr("Folder packed"), su::basename_of(result), fmt::bytes(size), su::parent_of(result),
                               note,
                               {App::DialogButton{cmd(Command::DialogRevealResult), tr("In file manager"), false, true},
                                App::DialogButton{cmd(Command::DialogOk), "OK", false, false}});
    }
}

}  // namespace

void collect_reclaimable(const FileNodePtr& node, std::vector<FileNodePtr>& out) {
    // Depth first in the children's order, with a stack of its own (any depth). A node without
    // junk bytes below (FileNode::reclaimable) has nothing to find, so the walk stays on the
    // paths to junk instead of visiting the whole tree (it runs after every deletion).
    std::vector<const FileNodePtr*> stack{&node};
    while (!stack.empty()) {
        const FileNodePtr& n = *stack.back();
        stack.pop_back();
        if (!n || n->reclaimable <= 0) continue;
        if (n->is_junk) {
            if (n->size <= 0 || n->is_readonly || shell_ops::lies_in_trash(n->path())) continue;
            if (!refused_for_cleanup(*n)) {
                out.push_back(n);
                continue;   // a junk folder counts once as a whole; its junk descendants are never counted again
            }
            // A folder the guard keeps only as itself (~/.cache): what it holds is judged entry by
            // entry. Anything protected with its whole tree hides the tree.
            if (n->path_repaired || !junk_contents_reclaimable(*n)) continue;
        }
        for (auto c = n->children.rbegin(); c != n->children.rend(); ++c) stack.push_back(&*c);
    }
}

bool App::is_in_basket(const FileNodePtr& node) const { return node && is_in_basket(*node); }

bool App::is_in_basket(const FileNode& node) const {
    return std::any_of(m_view.basket.begin(), m_view.basket.end(), [&](const FileNodePtr& n) { return n->id == node.id; });
}

std::int64_t App::basket_total_bytes() const {
    std::int64_t total = 0;
    for (const auto& n : m_view.basket) total += size_of(*n);
    return total;
}

std::string App::basket_label(std::size_t i) const {
    if (i >= m_view.basket.size()) return {};
    bool same = m_basket_places_ids.size() == m_view.basket.size();
    for (std::size_t k = 0; same && k < m_view.basket.size(); ++k) same = m_basket_places_ids[k] == m_view.basket[k]->id;
    if (!same) {
        std::vector<std::string> paths;
        paths.reserve(m_view.basket.size());
        m_basket_places_ids.clear();
        for (const FileNodePtr& n : m_view.basket) {
            paths.push_back(n->path());
            m_basket_places_ids.push_back(n->id);
        }
        m_basket_places = su::telling_places(paths);
    }
    // One line each: a name may hold line feeds.
    const std::string name = su::one_line(m_view.basket[i]->name);
    const std::string& place = m_basket_places[i];
    if (place.empty()) return name;
    return I18n::instance().trf("%s in %s", name.c_str(), su::one_line(place).c_str());
}

void App::toggle_basket(const FileNodePtr& node) {
    if (!node || !m_root || node->id == m_root->id || node->is_aggregate) return;
    if (refuse_for_opened_scan()) return;
    auto same = std::find_if(m_view.basket.begin(), m_view.basket.end(), [&](const FileNodePtr& n) { return n->id == node->id; });
    if (same != m_view.basket.end()) {
        m_view.basket.erase(same);
        request_repaint();
        return;
    }
    for (const auto& n : m_view.basket)
        if (!n->path().empty() && strictly_inside(node->path(), n->path())) return;   // covered by a listed folder
    std::erase_if(m_view.basket, [&](const FileNodePtr& n) { return strictly_inside(n->path(), node->path()); });
    // The rule the menus and the status bar show (mark_refusal); here the refusal is explained.
    if (!mark_refusal(*node)) {
        add_to_basket(node);
        return;
    }
    if (node->path_repaired) {
        request_repaint();   // its shown path does not name it on disk; it cannot be listed
        return;
    }
    I18n& i18n = I18n::instance();
    if (node->is_readonly) {
        m_protected_note = i18n.trf("“%s” is in a read-only location and cannot be moved to Trash.", node->name.c_str());
        show_dialog(tr("Read-only location"), m_protected_note, {ok_button()});
        return;
    }
    m_protected_note = i18n.trf("“%s” is protected and cannot be moved to Trash.", node->name.c_str());
    show_dialog(tr("Protected"), m_protected_note, {ok_button()});
}

void App::add_to_basket(const FileNodePtr& node) {
    if (!node) return;
    merge_into_list(m_view.basket, {node});
    request_repaint();
}

void App::remove_from_basket(const FileNodePtr& node) {
    if (!node) return;
    std::erase_if(m_view.basket, [&](const FileNodePtr& n) { return n->id == node->id; });
    request_repaint();
}

void App::recompute_reclaimable() {
    m_reclaimable = 0;
    if (!m_root) return;
    std::vector<FileNodePtr> junk;
    collect_reclaimable(m_root, junk);
    for (const auto& n : junk) m_reclaimable += size_of(*n);
}

void App::add_reclaimable_to_basket() {
    if (!m_root || refuse_for_opened_scan()) return;
    std::vector<FileNodePtr> junk;
    collect_reclaimable(m_root, junk);
    merge_into_list(m_view.basket, junk);
    request_repaint();
}

void App::empty_basket_to_trash() {
    if (m_deleting) return;
    std::erase_if(m_view.basket, [](const FileNodePtr& n) { return refused_for_cleanup(*n); });
    // Whoever filled the list, an item inside a listed folder goes with that folder: handed to the
    // job on its own it would fail once its folder is gone, and its bytes would count twice.
    std::vector<FileNodePtr> listed = std::move(m_view.basket);
    m_view.basket.clear();
    merge_into_list(m_view.basket, listed);
    if (m_view.basket.empty()) {
        request_repaint();
        return;
    }
    auto job = std::make_unique<DeletionJob>();
    job->kind = DeletionJob::Kind::Trash;
    job->items.reserve(m_view.basket.size());
    for (const auto& n : m_view.basket) job->items.push_back(DeletionJob::Item{n, n->path(), n->size});
    start_deletion_job(std::move(job));
}

void App::delete_no_trash_items() {
    if (m_deleting) return;
    std::vector<std::string> list = std::move(m_no_trash);
    m_no_trash.clear();
    if (list.empty()) return;
    // The offer came from the trash job that just finished: its record knows each item's node and
    // size; a path it does not know is looked up in the tree.
    std::unordered_map<std::string, const DeletionJob::Item*> known;
    if (m_finished_job)
        for (const auto& item : m_finished_job->items) known.emplace(item.path, &item);
    auto job = std::make_unique<DeletionJob>();
    job->kind = DeletionJob::Kind::Permanent;
    for (auto& p : list) {
        auto it = known.find(p);
        if (it != known.end()) {
            job->items.push_back(*it->second);
        } else {
            FileNodePtr node = tree_update::find(m_root, p);
            const std::int64_t size = node ? node->size : 0;
            job->items.push_back(DeletionJob::Item{std::move(node), std::move(p), size});
        }
    }
    start_deletion_job(std::move(job));
}

void App::start_deletion_job(std::unique_ptr<DeletionJob> job) {
    if (m_deleting || !job || job->items.empty()) return;
    if (refuse_for_moved_root()) return;
    // The disk layer is given the paths in the disk's terms; what it reports comes back in the
    // tree's (the records stay in the disk's: they are handed back to it as they are).
    std::vector<std::string> paths;
    paths.reserve(job->items.size());
    for (const auto& item : job->items) paths.push_back(disk_path(item.path));
    const bool trash = job->kind == DeletionJob::Kind::Trash;
    const Settings& settings = SettingsStore::instance().get();
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    options.one_filesystem = settings.one_filesystem;
    m_job = std::move(job);
    m_delete_error.clear();
    m_deleting = true;
    ++m_trash_generation;   // a measurement of the record this job replaces is of no use any more
    m_delete_job.start([trash, options, paths = std::move(paths), root = m_root_on_disk, volume_of = m_scan_root] {
        shell_ops::TrashResult r = trash ? shell_ops::move_to_trash(paths) : shell_ops::delete_permanently(paths);
        auto shown = [&](std::vector<std::string>& list) {
            for (std::string& p : list) p = scan_root::to_shown(root, p);
        };
        shown(r.trashed);
        shown(r.no_trash_available);
        shown(r.partly_removed);
        shown(r.already_gone);
        for (auto& f : r.failures) f.first = scan_root::to_shown(root, f.first);
        r.error_path = scan_root::to_shown(root, r.error_path);
        DeletionOutcome out;
        // A folder that went only in part is read again, so that the tree shows what is left.
        for (const std::string& p : r.partly_removed) {
            ScanProgress progress;
            if (FileNodePtr n = scanner::scan(p, progress, options)) out.partly_removed.push_back(std::move(n));
        }
        if (!volume_of.empty()) out.volume = shell_ops::volume_info(volume_of);
        out.trashed = std::move(r.trashed);
        out.error = std::move(r.error);
        out.error_path = std::move(r.error_path);
        out.failed = r.failed_count;
        out.records = std::move(r.records);
        out.failures = std::move(r.failures);
        out.gone_before = std::move(r.already_gone);
        if (trash) out.no_trash = std::move(r.no_trash_available);
        return out;
    }, [this](DeletionOutcome&& out) { finish_deletion_job(std::move(out)); });
    request_repaint();
}

void App::finish_deletion_job(DeletionOutcome out) {
    m_deleting = false;
    const std::vector<std::string>& trashed = out.trashed;
    const std::string& error = out.error;
    const std::string& error_path = out.error_path;
    const int failed = out.failed;
    const std::vector<std::pair<std::string, std::string>>& failures = out.failures;
    const std::vector<std::string>& gone_before = out.gone_before;
    const std::vector<FileNodePtr>& partly = out.partly_removed;
    m_no_trash = std::move(out.no_trash);
    const std::size_t offered = m_no_trash.size();
    set_volume_figures(out.volume);
    std::unique_ptr<DeletionJob> job = std::move(m_job);
    if (!job) job = std::make_unique<DeletionJob>();
    job->records = std::move(out.records);

    // What went, with the sizes the items had when the job started.
    const std::unordered_set<std::string> gone(trashed.begin(), trashed.end());
    for (const auto& item : job->items) {
        if (!gone.count(item.path)) continue;
        job->removed.push_back(item);
        job->freed += item.size;
    }
    job->cut = apply_deletion(trashed);
    // What went of a folder removed in part counts as freed; the folder stays with what is left.
    for (const FileNodePtr& fresh : partly) {
        for (const auto& item : job->items)
            if (item.path == fresh->path()) job->freed += std::max<std::int64_t>(0, item.size - fresh->size);
    }
    replace_subtrees(partly);
    m_last_freed = job->freed;
    m_last_items = job->removed.size();
    // Whatever lay at or below a path that went has left the disk with it.
    std::erase_if(m_view.basket, [&](const FileNodePtr& n) { return within_any(n->path(), gone); });

    debug_log::line("deletion finished: %zu removed, %d failed", trashed.size(), failed);
    const DeletionJob::Kind kind = job->kind;
    m_reaper.drop(std::shared_ptr<const DeletionJob>(std::move(m_finished_job)));
    m_finished_job = std::move(job);
    m_banner_news = BannerNews::Job;
    m_trash_measured = false;
    if (kind == DeletionJob::Kind::Trash && !m_finished_job->records.empty()) measure_job_trash();

    if (failed > 0) {
        m_delete_error = failure_summary(kind, failed, error, error_path);
        // A permanent deletion tells what happened to each item (the trash's failures share their
        // reason, which the summary gives).
        const std::string details =
            kind == DeletionJob::Kind::Trash ? std::string() : per_item_report(kind, failures, gone_before);
        if (kind == DeletionJob::Kind::Trash && offered > 0) {
            std::string msg = m_delete_error + "\n\n" +
                              I18n::instance().trn("Delete %s item permanently instead? This cannot be undone.|"
                                                   "Delete %s items permanently instead? This cannot be undone.",
                                                   (std::int64_t)offered, fmt::count((std::int64_t)offered).c_str());
            DialogButton erase{cmd(Command::DialogDeletePermanently), tr("Delete permanently"), true, false};
            erase.irreversible = true;
            show_dialog(tr("Delete error"), msg, {DialogButton{cmd(Command::DialogCancel), tr("Cancel"), false, true}, erase});
        } else {
            show_dialog(tr("Delete error"), details.empty() ? m_delete_error : failure_summary(kind, failed, {}, {}) + details,
                        {ok_button()});
        }
    }
    request_repaint();
}

std::vector<FileNodePtr> App::apply_deletion(const std::vector<std::string>& removed) {
    if (!m_root || removed.empty()) return {};
    // The items in the order the view shows them: rows, or tiles (largest first).
    auto shown = [this] {
        std::vector<FileNodePtr> out;
        if (m_view_mode == ViewMode::Tree) {
            for (const VisibleRow& r : visible_rows()) out.push_back(r.node);
        } else if (const FileNodePtr cur = current()) {
            out = cur->children;
        }
        return out;
    };
    std::size_t place = SIZE_MAX;   // where the selection stands in the view
    const std::uint64_t selected_id = m_view.selected ? m_view.selected->id : 0;
    if (m_view.selected) {
        const std::vector<FileNodePtr> before = shown();
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i]->id == m_view.selected->id) place = i;
    }
    tree_update::Result update = tree_update::without(m_root, removed);
    if (!update.root) return {};   // the root itself went: the tree stays as it was
    TreeChange change{.root = std::move(update.root), .rebuilt = std::move(update.rebuilt), .cut = std::move(update.cut)};
    after_tree_change(change);
    // The selection stays where it is shown still; one that went passes to what took its
    // place, so that the keys (and a screen reader's focus) go on from there.
    if (place != SIZE_MAX && !m_view.selected) {
        const std::vector<FileNodePtr> after = shown();
        const auto same = std::find_if(after.begin(), after.end(), [&](const FileNodePtr& n) { return n->id == selected_id; });
        if (same != after.end()) select(*same);
        else if (!after.empty()) select(after[std::min(place, after.size() - 1)]);
    }
    return std::move(change.cut);
}

void App::after_tree_change(const TreeChange& change) {
    a11y::notify(*this, a11y::Change::Tree);   // first: what follows is told with the next frame
    if (change.root != m_root) {
        m_reaper.drop(std::move(m_root));
        m_root = change.root;
    }
    carry_view(change);
    m_reaper.drop_all(std::move(m_tiles));   // may hold what went; laid out again for the next frame
    m_tiles.clear();
    recompute_reclaimable();
    if (!m_search_query.empty()) update_search();   // no hit may point at a node that went
    m_tiles_node_id = 0;
    discard_treemap_cache();
    request_repaint();
}

void App::compress_folder(const FileNodePtr& node) {
    if (!node || !node->is_directory || m_compressing || node->path_repaired) return;
    if (refuse_for_opened_scan()) return;
    if (refuse_for_moved_root()) return;
    if (!shell_ops::can_write_archive_beside(disk_path(node->path()))) {
        show_dialog(tr("Packing failed"),
                    tr("The archive is placed next to the folder, and that location is write-protected."),
                    {ok_button()});
        return;
    }
    m_compressing = true;
    m_compress_name = node->name;
    m_compress_progress = std::make_shared<PackProgress>();
    m_compress_total = node->size;
    show_dialog(I18n::instance().trf("Compressing “%s” …", node->name.c_str()),
                tr("This can take a while for large folders."), {DialogButton{cmd(Command::DialogStopPacking), tr("Cancel"), false, true}});
    if (m_compress_tick != 0) g_source_remove(m_compress_tick);
    m_compress_tick = g_timeout_add(100, on_compress_tick, this);
    m_compress_job.start(
        [path = disk_path(node->path()), root = m_root_on_disk, progress = m_compress_progress] {
            PackOutcome out;
            out.archive = shell_ops::compress_folder(
                path, [&progress](std::int64_t bytes) { progress->done.store(bytes); }, &progress->cancel);
            if (!out.archive.empty()) {
                struct stat st;
                if (::stat(to_scan_path(out.archive).c_str(), &st) == 0) out.size = (std::int64_t)st.st_size;
                out.archive = scan_root::to_shown(root, out.archive);
            }
            return out;
        },
        [this](PackOutcome&& out) { finish_packing(*this, out); });
}
