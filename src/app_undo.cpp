// Taking a trash job back (Undo), emptying the trash folders it used for good (Empty Trash), the
// measurement of those folders, the cleanup banner's states, and the paths the file operations
// are given for a tree scanned through a linked folder. Undo and Empty Trash are deletion-kind
// jobs: they run in job slots of their own, one at a time with the others (m_deleting).
#include <algorithm>
#include <unordered_set>

#include "app.h"
#include "commands.h"
#include "crash_handler.h"
#include "debug_log.h"
#include "format.h"
#include "i18n.h"
#include "paths.h"
#include "settings.h"
#include "strutil.h"
#include "tree_update.h"

namespace {

constexpr const char* ELLIPSIS = "\u2026";
// Dialog command of the Empty Trash confirmation's button.
// At most this many items that stayed in the trash are named one per line in the undo's dialog.
constexpr std::size_t NAMED_IN_DIALOG = 12;
// Why an item the desktop portal took (inside a sandbox) cannot be brought back from here.
constexpr const char* MSG_NO_RECORD = "The desktop's trash took it and keeps no record here; restore it with the file manager";


std::string with_full_stop(std::string s) {
    if (!su::ends_with(s, ".")) s += ".";
    return s;
}

// "“report.pdf” stayed in the Trash: Another item now has its original name."
std::string stayed_sentence(const std::pair<std::string, std::string>& item) {
    return with_full_stop(I18n::instance().trf("“%s” stayed in the Trash: %s", su::basename_of(item.first).c_str(),
                                               item.second.c_str()));
}

std::string stayed_count(std::size_t n) {
    return I18n::instance().trn("%s item stayed in the Trash.|%s items stayed in the Trash.", (std::int64_t)n,
                                fmt::count((std::int64_t)n).c_str());
}

// An item another program took out of the trash before Undo came to it: not a failure to
// restore, and not "stayed".
std::string gone_sentence(const std::string& path) {
    return I18n::instance().trf("“%s” is no longer in the Trash: another program restored or removed it.",
                                su::basename_of(path).c_str());
}

std::string gone_count(std::size_t n) {
    return I18n::instance().trn("%s item is no longer in the Trash.|%s items are no longer in the Trash.", (std::int64_t)n,
                                fmt::count((std::int64_t)n).c_str());
}

}  // namespace

// ---- The disk's paths ----

std::string App::disk_path(const std::string& path) const { return scan_root::to_disk(m_root_on_disk, path); }

std::string App::shown_path(const std::string& path) const { return scan_root::to_shown(m_root_on_disk, path); }

bool App::refuse_for_moved_root() {
    if (scan_root::still_scanned(m_root_on_disk)) return false;
    show_dialog(tr("The scanned folder has changed"),
                I18n::instance().trf("“%s” no longer leads to the folder that was scanned. Rescan it before anything in "
                                     "it is moved, deleted or packed.",
                                     m_root_on_disk.shown.c_str()),
                {ok_button()});
    return true;
}

void App::set_volume_figures(const shell_ops::VolumeInfo& volume) {
    if (volume.total <= 0) return;
    m_volume_total = volume.total;
    m_volume_free = volume.free;
    m_volume_used = volume.used;
    m_volume_name = volume.name;
    request_repaint();
}

// ---- What is offered ----

std::vector<std::string> App::job_trash_dirs() const {
    std::vector<std::string> dirs;
    if (!m_finished_job || m_finished_job->kind != DeletionJob::Kind::Trash) return dirs;
    for (const auto& r : m_finished_job->records)
        if (std::find(dirs.begin(), dirs.end(), r.trash_dir) == dirs.end()) dirs.push_back(r.trash_dir);
    return dirs;
}

bool App::undo_offered() const {
    return !m_deleting && !m_opened_scan && m_root && cleanup_banner_up() && m_banner_news == BannerNews::Job &&
           m_finished_job && m_finished_job->kind == DeletionJob::Kind::Trash && !m_finished_job->records.empty();
}

bool App::empty_trash_offered() const {
    return !m_deleting && !m_opened_scan && m_root && cleanup_banner_up() && m_banner_news != BannerNews::Emptied &&
           m_finished_job && m_finished_job->kind == DeletionJob::Kind::Trash && !m_finished_job->records.empty() &&
           m_trash_measured && m_trash_bytes > 0;
}

// ---- Undo ----

void App::undo_last_trash() {
    if (!undo_offered() || refuse_for_moved_root()) return;
    std::vector<shell_ops::TrashRecord> records = m_finished_job->records;
    m_delete_error.clear();
    m_deleting = true;
    ++m_trash_generation;
    m_restore_job.start([records = std::move(records), root = m_root_on_disk, volume_of = m_scan_root] {
        RestoreOutcome out;
        RestoreReport& report = out.report;
        // One record at a time, so that each item that stays in the trash is named with its own
        // reason. Only these records are used: never a search of the trash by original path.
        for (const shell_ops::TrashRecord& rec : records) {
            const shell_ops::RestoreResult r = shell_ops::restore_from_trash({rec});
            std::string shown = scan_root::to_shown(root, rec.original);
            if (!r.restored.empty()) report.restored.push_back(std::move(shown));
            else if (!r.gone.empty()) report.gone.push_back(std::move(shown));
            else report.stayed.emplace_back(std::move(shown), r.error);
        }
        if (!volume_of.empty()) out.volume = shell_ops::volume_info(volume_of);
        return out;
    }, [this](RestoreOutcome&& out) { finish_restore(std::move(out)); });
    request_repaint();
}

void App::finish_restore(RestoreOutcome out) {
    m_deleting = false;
    RestoreReport& report = out.report;
    set_volume_figures(out.volume);

    std::int64_t restored_bytes = 0;
    if (DeletionJob* job = m_finished_job.get()) {
        // What the desktop portal took has no record: it stays, and the report says so.
        std::unordered_set<std::string> recorded;
        for (const auto& rec : job->records) recorded.insert(shown_path(rec.original));
        for (const auto& item : job->removed)
            if (!recorded.count(item.path)) report.stayed.emplace_back(item.path, tr(MSG_NO_RECORD));
        // Back into the tree with the sizes they had: the very nodes the job cut.
        const std::unordered_set<std::string> back(report.restored.begin(), report.restored.end());
        for (const auto& item : job->removed)
            if (back.count(item.path)) restored_bytes += item.size;
        std::vector<FileNodePtr> nodes;
        for (const auto& n : job->cut)
            if (back.count(n->path())) nodes.push_back(n);
        if (m_root && !nodes.empty()) {
            tree_update::Insertion in = tree_update::with(m_root, nodes);
            after_tree_change(TreeChange{.root = std::move(in.root), .rebuilt = std::move(in.rebuilt)});
            // What the deletion passed the selection to is no choice of the user's: the map and
            // the rows come back as they were before it, with nothing selected.
            select(nullptr);
        }
        // Undo is not offered again: the nodes kept for it can go (those back in the tree live on).
        m_reaper.drop_all(std::move(job->cut));
        job->cut.clear();
    }
    m_last_freed = restored_bytes;
    m_last_items = report.restored.size() + report.stayed.size();
    m_banner_news = BannerNews::Restored;
    m_last_items += report.gone.size();
    debug_log::line("restore finished: %zu restored, %zu stayed, %zu gone", report.restored.size(), report.stayed.size(),
                    report.gone.size());

    if (!report.stayed.empty() || !report.gone.empty()) {
        // What stayed first, then what was gone already; each named with its own sentence.
        std::vector<std::string> sentences;
        for (const auto& s : report.stayed) sentences.push_back(stayed_sentence(s));
        for (const auto& g : report.gone) sentences.push_back(gone_sentence(g));
        std::string counts;
        if (!report.stayed.empty()) counts = stayed_count(report.stayed.size());
        if (!report.gone.empty()) counts += (counts.empty() ? "" : " ") + gone_count(report.gone.size());
        m_delete_error = sentences.size() == 1 ? sentences.front() : counts + " " + sentences.front();
        std::string message = counts + "\n";
        for (std::size_t i = 0; i < sentences.size() && i < NAMED_IN_DIALOG; ++i) message += "\n" + sentences[i];
        if (sentences.size() > NAMED_IN_DIALOG) {
            const std::int64_t more = (std::int64_t)(sentences.size() - NAMED_IN_DIALOG);
            message += "\n" + I18n::instance().trn("%s more item|%s more items", more, fmt::count(more).c_str());
        }
        show_dialog(tr("Undo"), message, {ok_button()});
    }
    // What is left in the trash (what stayed, and whatever was there before) is measured anew.
    measure_job_trash();
    request_repaint();
}

// ---- Empty Trash ----

std::string App::empty_trash_message() const {
    std::string text = I18n::instance().trf("Delete everything in the Trash for good (%s), including what was put there "
                                            "before? This cannot be undone.",
                                            fmt::bytes(m_trash_bytes).c_str());
    // Every trash folder the job used is emptied whole (the home one, those of volumes).
    text += "\n\n";
    text += tr("Trash folders it empties:");
    for (const std::string& d : job_trash_dirs()) text += "\n" + shown_path(to_display_path(d));
    // Items whose record is damaged cannot be put back by anyone: the user is told before they go.
    if (m_trash_unknown > 0)
        text += "\n\n" + I18n::instance().trn("Origin unknown (damaged trash record): %s item|Origin unknown (damaged trash "
                                              "record): %s items",
                                              m_trash_unknown, fmt::count(m_trash_unknown).c_str());
    return text;
}

void App::confirm_empty_trash() {
    if (!empty_trash_offered()) return;
    DialogButton go{cmd(Command::DialogEmptyTrash), tr("Empty Trash"), true, false};
    go.irreversible = true;
    show_dialog(tr("Empty Trash"), empty_trash_message(), {DialogButton{cmd(Command::DialogCancel), tr("Cancel"), false, true}, go});
    // What other programs put there since the job ended counts too: measured again now, and the
    // dialog's figure follows (finish_trash_measure).
    measure_job_trash(true);
}

std::string App::trash_in_tree(const std::string& trash_dir) const {
    if (!m_root) return {};
    const std::string shown = shown_path(to_display_path(trash_dir));
    if (shown == m_root->path()) return {};
    // The folder itself, or the folder it was made in by the job (it did not exist at the scan).
    if (const FileNodePtr n = tree_update::find(m_root, shown)) return n->is_directory ? shown : std::string();
    const FileNodePtr parent = tree_update::find(m_root, su::parent_of(shown));
    return parent && parent->is_directory && !parent->is_aggregate ? shown : std::string();
}

void App::empty_job_trash() {
    if (!empty_trash_offered()) return;
    const std::vector<std::string> dirs = job_trash_dirs();
    // Trash folders inside the shown tree are read again afterwards, so that the tree stays true.
    std::vector<std::string> rereads;
    for (const auto& d : dirs) {
        std::string shown = trash_in_tree(d);
        if (!shown.empty()) rereads.push_back(std::move(shown));
    }
    const Settings& settings = SettingsStore::instance().get();
    scanner::Options options;
    options.dedupe_hard_links = settings.dedupe_hard_links;
    options.one_filesystem = settings.one_filesystem;
    m_delete_error.clear();
    m_deleting = true;
    ++m_trash_generation;
    m_empty_job.start([dirs, rereads, options, volume_of = m_scan_root] {
        EmptyOutcome out;
        out.result = shell_ops::empty_trash(dirs);
        for (const std::string& p : rereads) {
            ScanProgress progress;
            out.rereads.push_back(scanner::scan(p, progress, options));
        }
        if (!volume_of.empty()) out.volume = shell_ops::volume_info(volume_of);
        return out;
    }, [this](EmptyOutcome&& out) { finish_empty_trash(std::move(out)); });
    request_repaint();
}

void App::finish_empty_trash(EmptyOutcome out) {
    m_deleting = false;
    const shell_ops::EmptyResult& e = out.result;
    set_volume_figures(out.volume);
    replace_subtrees(out.rereads);
    // Nothing of the job is left to put back: its records and the nodes kept for Undo go.
    if (m_finished_job) {
        m_finished_job->records.clear();
        m_reaper.drop_all(std::move(m_finished_job->cut));
        m_finished_job->cut.clear();
    }
    m_last_freed = e.freed;
    m_last_items = static_cast<std::size_t>(std::max(e.removed_items, 0));
    m_banner_news = BannerNews::Emptied;
    m_trash_measured = false;
    m_trash_bytes = 0;
    debug_log::line("trash emptied: %d removed, %d failed", e.removed_items, e.failed_count);
    if (e.failed_count > 0) {
        m_delete_error = I18n::instance().trn("%s item could not be deleted.|%s items could not be deleted.",
                                              e.failed_count, fmt::count(e.failed_count).c_str());
        if (!e.error.empty()) m_delete_error += " " + with_full_stop(e.error);
        show_dialog(tr("Delete error"), m_delete_error, {ok_button()});
    }
    request_repaint();
}

bool App::replace_subtrees(const std::vector<FileNodePtr>& fresh) {
    if (!m_root || fresh.empty()) return false;
    tree_update::Replacement in = tree_update::replace_subtrees(m_root, fresh);
    if (in.put.empty()) return false;
    // The copies put in keep the ids and places of the entries they replace.
    TreeChange change{.root = std::move(in.root), .rebuilt = std::move(in.rebuilt), .cut = std::move(in.cut)};
    change.rebuilt.insert(change.rebuilt.end(), in.put.begin(), in.put.end());
    after_tree_change(change);
    m_reaper.drop_all(std::move(change.cut));
    return true;
}

// ---- Measuring the trash ----

void App::measure_job_trash(bool keep_figure) {
    const std::uint32_t generation = ++m_trash_generation;
    if (!keep_figure) m_trash_measured = false;
    std::vector<std::string> dirs = job_trash_dirs();
    if (dirs.empty()) return;
    if (m_trash_measuring) {
        m_trash_measure_again = true;   // started when the one running has finished
        return;
    }
    m_trash_measuring = true;
    m_trash_measure_job.start([dirs = std::move(dirs)] { return shell_ops::trash_size(dirs); },
                              [this, generation](shell_ops::TrashUsage&& usage) { finish_trash_measure(generation, usage); });
}

void App::finish_trash_measure(std::uint32_t generation, const shell_ops::TrashUsage& usage) {
    m_trash_measuring = false;
    if (generation == m_trash_generation) {
        m_trash_bytes = usage.bytes;
        m_trash_unknown = usage.unknown_origin;
        m_trash_measured = true;
        debug_log::line("trash measured: %lld bytes", (long long)usage.bytes);
        // The confirmation, when it is open, says the figure as it is now.
        const int empty_id = cmd(Command::DialogEmptyTrash);
        if (m_overlay == Overlay::Dialog &&
            std::any_of(m_dialog_buttons.begin(), m_dialog_buttons.end(), [&](const DialogButton& b) { return b.id == empty_id; }))
            m_dialog_message = empty_trash_message();
        request_repaint();
    }
    if (m_trash_measure_again) {
        m_trash_measure_again = false;
        // A figure still offered (asked for by the confirmation) stays until the new one comes.
        if (m_banner_news != BannerNews::Emptied) measure_job_trash(m_trash_measured);
    }
}

// ---- The banner ----

App::CleanupBanner App::cleanup_banner() const {
    CleanupBanner b;
    if (!cleanup_banner_up()) return b;
    b.shown = true;
    I18n& i18n = I18n::instance();
    const std::string amount = fmt::bytes(m_last_freed);
    std::string said;
    switch (m_banner_news) {
    case BannerNews::Job: {
        // A trash on the same disk frees nothing until it is emptied; only a permanent deletion does.
        const bool permanent = m_finished_job && m_finished_job->kind == DeletionJob::Kind::Permanent;
        said = i18n.trf(permanent ? "Deleted %s permanently \u2014 space freed." : "Moved %s to Trash.", amount.c_str());
        break;
    }
    case BannerNews::Restored: said = i18n.trf("Restored %s from Trash.", amount.c_str()); break;
    case BannerNews::Emptied: said = i18n.trf("Freed %s.", amount.c_str()); break;
    }
    b.failed = !m_delete_error.empty();
    // A job's failures are told instead of its figure, as its dialog does; after Undo or Empty
    // Trash the figure stays in front of them.
    if (!b.failed) b.text = said;
    else if (m_banner_news == BannerNews::Job) b.text = m_delete_error;
    else b.text = said + " " + m_delete_error;
    b.undo = undo_offered();
    if (empty_trash_offered()) b.empty_trash = i18n.trf("Empty Trash (%s)", fmt::bytes(m_trash_bytes).c_str()) + ELLIPSIS;
    return b;
}
