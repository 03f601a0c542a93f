// The scan history as the window uses it: the history job after every completed scan (compare
// the tree with an earlier snapshot, store a snapshot of it), View › Compare with, Tools › Forget
// scan history, the settings switch, and the figures and colours of the Growth mode that the
// painters show. The job runs on its own thread, in m_history_job.
#include <algorithm>
#include <ctime>
#include <utility>

#include "app.h"
#include "commands.h"
#include "crash_handler.h"
#include "debug_log.h"
#include "format.h"
#include "i18n.h"
#include "settings.h"

namespace {

constexpr int MAX_COMPARE_ENTRIES = 99;
constexpr const char* MINUS = "\u2212";

// An earlier scan in View › Compare with: its date and, since a folder may be scanned several
// times a day, the time of day.
std::string scan_label(std::int64_t taken) {
    std::string label = fmt::date(taken);
    const std::time_t t = static_cast<std::time_t>(taken);
    std::tm local{};
    char buf[16];
    if (localtime_r(&t, &local) && std::strftime(buf, sizeof buf, "%H:%M", &local) > 0) label += std::string("  ") + buf;
    return label;
}

void on_compare_item(GtkMenuItem* item, gpointer self) {
    static_cast<App*>(self)->handle_menu_command(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "cmd")));
}

}  // namespace

bool App::history_applies() const {
    // A scan opened from a file describes another moment or machine: never stored, never compared.
    return SettingsStore::instance().get().keep_history && m_root && m_root->is_directory && !m_root->is_aggregate &&
           !m_scanning && !m_opened_scan;
}

void App::start_history_job(bool store, bool compare, const std::string& compare_with_in) {
    const std::string compare_with = compare_with_in;   // may alias m_history_scans, replaced below
    if (!history_applies()) return;
    if (m_history_job.running()) {
        // Its result still belongs to this tree unless the tree was dropped meanwhile, and it
        // carries the list of earlier scans and the snapshot it stores, so it is taken first.
        m_history_next = HistoryAsk{store, compare, compare_with};
        m_history_pending = true;
        return;
    }
    history::Request request;
    request.tree = m_root;
    request.root = m_root->path();
    request.options = m_scan_options;
    request.taken = m_scan_start_time;
    request.store = store;
    request.compare = compare;
    request.compare_with = compare_with;
    const std::uint32_t generation = ++m_history_generation;
    m_history_pending = true;
    // The request holds the tree, which the job lets go of on its own thread.
    m_history_job.start(
        [work = m_history_work, request = std::move(request), dir = history::Store::default_dir()] {
            return work(history::Store(dir), request);
        },
        [this, generation](history::Outcome&& outcome) { finish_history_job(generation, std::move(outcome)); });
}

void App::finish_history_job(std::uint32_t generation, history::Outcome outcome) {
    m_history_pending = false;
    const bool current = generation == m_history_generation && m_root;
    if (m_history_forget) {
        // Its snapshot and list go with the rest of the history.
        m_history_forget = false;
        m_reaper.drop(std::make_shared<const history::Outcome>(std::move(outcome)));
        forget_history();
    } else if (!current) {
        // Of a tree that went: its comparison holds that tree.
        m_reaper.drop(std::make_shared<const history::Outcome>(std::move(outcome)));
    } else {
        take_history_outcome(std::move(outcome));
    }
    if (m_history_next) {
        const HistoryAsk next = std::move(*m_history_next);
        m_history_next.reset();
        start_history_job(next.store, next.compare, next.compare_with);
    }
}

void App::take_history_outcome(history::Outcome outcome) {
    if (!outcome.stored.empty()) m_history_own_file = outcome.stored;
    m_history_scans.clear();
    for (history::SnapshotInfo& info : outcome.earlier) {
        if (info.file != m_history_own_file) m_history_scans.push_back(std::move(info));
    }
    // A request that waited compares again: its comparison replaces this one.
    if (!m_history_next || !m_history_next->compare)
        set_comparison(m_compare_nothing ? nullptr : std::move(outcome.comparison));
    if (m_comparison) {
        debug_log::line("history %s, compared with the scan of %lld", outcome.stored.empty() ? "not stored" : "stored",
                        (long long)m_comparison->since().taken);
    } else {
        debug_log::line("history %s, nothing to compare with", outcome.stored.empty() ? "not stored" : "stored");
    }
    discard_treemap_cache();   // the Growth colours change
    request_repaint();
}

void App::set_comparison(std::unique_ptr<history::Comparison> comparison) {
    static std::uint64_t made = 0;   // main thread only
    m_comparison = std::move(comparison);
    m_comparison_order_key = ++made;
}

void App::drop_comparison() {
    ++m_history_generation;   // a result still on its way belongs to the old tree
    set_comparison(nullptr);
    m_history_scans.clear();
    m_history_own_file.clear();
    m_compare_nothing = false;
    m_history_pending = false;
    m_history_next.reset();
}

void App::choose_comparison(int index) {
    if (index < 0) {
        m_compare_nothing = true;
        set_comparison(nullptr);
        discard_treemap_cache();
        request_repaint();
        return;
    }
    if (static_cast<std::size_t>(index) >= m_history_scans.size()) return;
    m_compare_nothing = false;
    start_history_job(false, true, m_history_scans[static_cast<std::size_t>(index)].file);
}

void App::confirm_forget_history() {
    show_dialog(tr("Forget scan history?"),
                tr("Every stored scan is deleted. What grew can be shown again once a folder has been scanned twice."),
                {DialogButton{cmd(Command::DialogKeepHistory), tr("Cancel"), false, true},
                 DialogButton{cmd(Command::DialogForgetHistory), tr("Forget"), true, false}});
}

void App::forget_history() {
    if (m_history_job.running()) {
        // A job still writing would leave its snapshot behind: its completion forgets. What is
        // shown goes at once.
        m_history_forget = true;
        m_history_next.reset();
        m_history_pending = true;
        set_comparison(nullptr);
        m_history_scans.clear();
        m_history_own_file.clear();
        discard_treemap_cache();
        request_repaint();
        return;
    }
    const bool forgotten = history::Store(history::Store::default_dir()).forget_all();
    set_comparison(nullptr);
    m_history_scans.clear();
    m_history_own_file.clear();
    discard_treemap_cache();
    if (!forgotten) {
        show_dialog(tr("Forget scan history?"), tr("Some stored scans could not be deleted."),
                    {ok_button()});
    }
    request_repaint();
}

history::FolderChange App::folder_change(const FileNode& node) const {
    return m_comparison ? m_comparison->change(node) : history::FolderChange{};
}

std::string App::change_text(const history::FolderChange& change) const {
    using Kind = history::FolderChange::Kind;
    switch (change.kind) {
    case Kind::None: return {};
    case Kind::New: return tr("new");
    case Kind::Changed: break;
    }
    if (change.delta == 0) return tr("unchanged");
    return (change.delta > 0 ? std::string("+") : std::string(MINUS)) +
           fmt::bytes(change.delta > 0 ? change.delta : -change.delta);
}

bool App::compared_through_folder(const FileNode& node) const {
    if (!m_comparison || node.is_directory) return false;
    const FileNode* folder = parent_in_view(node);
    return folder && folder_change(*folder).kind == history::FolderChange::Kind::Changed;
}

std::string App::change_since_text(const history::FolderChange& change) const {
    if (change.kind != history::FolderChange::Kind::Changed || change.delta == 0) return change_text(change);
    // Snapshots keep the size on disk, so that every scan compares with every other; with the
    // apparent size shown, the change says which size it is.
    if (m_size_kind == SizeKind::Apparent)
        return I18n::instance().trf("%s on disk since %s", change_text(change).c_str(), compared_date().c_str());
    return I18n::instance().trf("%s since %s", change_text(change).c_str(), compared_date().c_str());
}

std::string App::gone_text(const FileNodePtr& folder) const {
    if (!m_comparison || !folder) return {};
    const history::Gone gone = m_comparison->gone(folder);
    if (gone.count == 0) return {};
    const std::string bytes = std::string(MINUS) + fmt::bytes(gone.bytes);
    if (gone.count == 1) return I18n::instance().trf("1 folder gone · %s", bytes.c_str());
    return I18n::instance().trf("%s folders gone · %s", fmt::count(gone.count).c_str(), bytes.c_str());
}

// With the time of day, as View › Compare with lists the scans: a folder is often scanned several
// times a day.
std::string App::compared_date() const { return m_comparison ? scan_label(m_comparison->since().taken) : std::string(); }

std::string App::growth_legend_text() const {
    if (!SettingsStore::instance().get().keep_history) return tr("Scan history is off");
    if (!m_comparison) return m_history_pending ? std::string() : std::string(tr("Nothing to compare with"));
    std::string text = I18n::instance().trf("since %s", compared_date().c_str());
    if (const FileNodePtr cur = current()) {
        const std::string change = change_text(folder_change(*cur));
        if (!change.empty()) text += "  \u00B7  " + I18n::instance().trf("This folder: %s", change.c_str());
    }
    return text;
}

Rgb App::growth_fill(const FileNode& node) const {
    Rgb neutral{0.79, 0.79, 0.80};
    hex_to_rgb(m_palette.tile_neutral, neutral);
    if (!m_comparison) return neutral;
    const history::FolderChange change = m_comparison->change(node);
    if (change.kind == history::FolderChange::Kind::None) return neutral;
    // One scale for every view and comparison: the same change, the same colour.
    return tile_color::growth_bytes(change.delta, neutral);
}

bool App::sorts_by_change() const {
    return m_color_mode == ColorMode::Growth && m_sort.field == SortField::Change && m_comparison != nullptr;
}

TreeSort App::view_sort() const {
    if (m_sort.field == SortField::Change && m_color_mode != ColorMode::Growth) return TreeSort{SortField::Size, false};
    return m_sort;
}

std::uint64_t App::date_order_key() const { return sorts_by_change() ? m_comparison_order_key : 0; }

// Largest growth first when descending, largest shrinking first when ascending; items without a
// change of their own (files, groups of small files) follow in both directions, largest first.
void App::sort_by_change(std::vector<FileNodePtr>& nodes, bool ascending) const {
    struct Keyed {
        bool has;
        std::int64_t delta;
        FileNodePtr node;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(nodes.size());
    for (FileNodePtr& n : nodes) {
        const history::FolderChange c = folder_change(*n);
        keyed.push_back({c.kind != history::FolderChange::Kind::None, c.delta, std::move(n)});
    }
    std::sort(keyed.begin(), keyed.end(), [ascending, kind = m_size_kind](const Keyed& a, const Keyed& b) {
        if (a.has != b.has) return a.has;
        if (a.has && a.delta != b.delta) return ascending ? a.delta < b.delta : a.delta > b.delta;
        return a.node->bytes(kind) > b.node->bytes(kind);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) nodes[i] = std::move(keyed[i].node);
}

void App::fill_compare_menu(GtkWidget* menu) {
    GList* old = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* i = old; i; i = i->next) gtk_widget_destroy(GTK_WIDGET(i->data));
    g_list_free(old);
    const std::string compared = m_comparison ? m_comparison->since().file : std::string();
    auto add = [&](const std::string& label, int id, bool active) {
        GtkWidget* item = gtk_check_menu_item_new_with_label(label.c_str());
        gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(item), TRUE);
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), active);   // before the handler
        g_object_set_data(G_OBJECT(item), "cmd", GINT_TO_POINTER(id));
        g_signal_connect(item, "activate", G_CALLBACK(on_compare_item), this);
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
        gtk_widget_show(item);
    };
    add(tr("Nothing"), cmd(Command::CompareNothing), compared.empty());
    const std::size_t shown = std::min<std::size_t>(m_history_scans.size(), MAX_COMPARE_ENTRIES);
    for (std::size_t i = 0; i < shown; ++i) {
        const history::SnapshotInfo& info = m_history_scans[i];
        add(scan_label(info.taken), cmd(Command::CompareFirst, i), info.file == compared);
    }
}
