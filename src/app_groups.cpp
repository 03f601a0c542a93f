// Opening "Small files" groups and the map's overflow tile. A group's files were never kept by
// the scan; opening one lists its folder again on a thread of its own and puts the group, now
// holding its files, into the tree in place of the closed one, rebuilding only the folders above
// it. The overflow tile's items are in the tree already: opening it only shows them.
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "accessible.h"
#include "app.h"
#include "crash_handler.h"
#include "debug_log.h"
#include "format.h"
#include "i18n.h"
#include "i18n_data.h"
#include "tree_update.h"

namespace {

constexpr const char* NOT_KEPT =
    "This scan was read from a file: the files of its “Small files” groups were not kept, so they cannot be shown.";

bool holds(const FileNode& node, std::uint64_t id) {
    return std::any_of(node.children.begin(), node.children.end(), [&](const FileNodePtr& c) { return c->id == id; });
}

}  // namespace

const char* App::group_refusal(const FileNode& group) const {
    if (m_opened_scan) return NOT_KEPT;
    // Its folder's name was repaired in a saved scan that lost its bytes: it names no folder on disk.
    if (group.place && m_root) {
        const FileNodePtr folder = tree_update::find(m_root, group.path());
        if (folder && folder->path_repaired) return "Name is not valid UTF-8";
    }
    return nullptr;
}

bool App::group_pending(std::uint64_t id) const {
    if (m_group_reading && m_group_running.group_id == id) return true;
    return std::any_of(m_group_queue.begin(), m_group_queue.end(), [&](const GroupRequest& r) { return r.group_id == id; });
}

void App::open_aggregate(const FileNodePtr& node) {
    if (!node || !node->is_aggregate) return;
    if (node->can_enter()) {   // an opened group (or an opened overflow tile) is entered like a folder
        zoom_into(node);
        return;
    }
    // The overflow tile is made by the layout and is nobody's child; a group is its folder's
    // (in the nested map, the folder whose tile holds its tile).
    const int at = m_view_mode == ViewMode::Map ? tile_index(*node) : -1;
    const FileNodePtr holder = at < 0 ? nullptr
                               : m_tiles[(std::size_t)at].parent < 0 ? current()
                                                                     : m_tiles[(std::size_t)m_tiles[(std::size_t)at].parent].node;
    const bool overflow = holder && !holds(*holder, node->id);
    if (overflow) open_overflow(node);
    else open_group(node, GroupThen::Zoom);
}

void App::open_overflow(const FileNodePtr& tile) {
    if (!tile || !current()) return;
    const int at = tile_index(*tile);
    if (at < 0) return;
    // The folder whose items it folds: the shown one, or in the nested map the folder whose tile
    // holds it, entered on the way.
    const std::int32_t level = m_tiles[(std::size_t)at].parent;
    const std::vector<FileNodePtr> way = tile_way(at);
    const FileNodePtr folder = way.empty() ? current() : way.back();
    std::unordered_set<std::uint64_t> shown;
    for (const TreemapTile& t : m_tiles)
        if (t.node && t.parent == level) shown.insert(t.node->id);
    auto folded = std::make_shared<FileNode>(*tile);
    folded->children.clear();
    for (const FileNodePtr& c : folder->children)
        if (!shown.count(c->id)) folded->children.push_back(c);
    if (folded->children.empty()) return;
    folded->seal();
    for (const FileNodePtr& f : way) m_view.path.push_back(f);
    m_view.path.push_back(std::move(folded));
    reset_view();
}

void App::open_group(const FileNodePtr& group, GroupThen then) {
    if (!group || !group->is_aggregate || !m_root || m_scanning) return;
    if (!group->children.empty()) {
        if (then == GroupThen::Expand) set_expanded(group, true);
        else if (then == GroupThen::Zoom) zoom_into(group);
        return;
    }
    if (const char* why = group_refusal(*group)) {
        if (then != GroupThen::Search) show_dialog(tr("Small files"), tr(why), {ok_button()});
        return;
    }
    // The folder holding it: a group carries its folder's path.
    const std::string folder_path = group->path();
    const FileNodePtr folder = tree_update::find(m_root, folder_path);
    if (!folder || !holds(*folder, group->id)) return;
    // The latest wish wins; the search's never replaces a user's.
    if (m_group_reading && m_group_running.group_id == group->id) {
        if (then != GroupThen::Search) m_group_running.then = then;
        return;
    }
    for (GroupRequest& r : m_group_queue) {
        if (r.group_id != group->id) continue;
        if (then != GroupThen::Search) r.then = then;
        return;
    }
    m_group_queue.push_back(GroupRequest{group->id, folder_path, then, m_scan_generation});
    if (!m_group_reading) start_next_group();
}

void App::start_next_group() {
    while (!m_group_reading && !m_group_queue.empty()) {
        const GroupRequest next = m_group_queue.front();
        m_group_queue.erase(m_group_queue.begin());
        // Its group may have gone meanwhile (a new scan, a deletion of its folder).
        const FileNodePtr f =
            next.generation == m_scan_generation && m_root ? tree_update::find(m_root, next.folder_path) : nullptr;
        FileNodePtr g;
        if (f)
            for (const FileNodePtr& c : f->children)
                if (c->id == next.group_id) g = c;
        if (!g || !is_closed_group(*g)) continue;
        m_group_reading = true;
        m_group_running = next;
        const bool dedupe = m_scan_options.dedupe_hard_links;
        exclude::MatcherPtr excludes = m_scan_options.excludes;
        const bool root = f->id == m_root->id;
        debug_log::line("group listing %s", next.folder_path.c_str());
        // The job holds the folder and the group (immutable) and lets go of them on its thread.
        m_group_job.start(
            [f, g, dedupe, root, excludes] { return group_listing::open(*f, *g, dedupe, root, excludes.get()); },
            [this](group_listing::Listing&& listing) { finish_group_listing(std::move(listing)); });
        // A folder on a local disk is read well within the wait, so it opens in the same moment;
        // a slow one (a network file system, a cold disk) arrives later through the main loop
        // without holding up the window.
        if (m_group_wait.count() > 0 && next.then != GroupThen::Search) {
            if (std::optional<group_listing::Listing> listing = m_group_job.wait(m_group_wait)) {
                finish_group_listing(std::move(*listing));   // applies it and starts the next one
                return;
            }
        }
        request_repaint();   // the row says it is being read
        return;
    }
}

void App::finish_group_listing(group_listing::Listing listing) {
    m_group_reading = false;
    const GroupRequest req = m_group_running;
    m_group_running = GroupRequest{};

    const FileNodePtr folder =
        req.generation == m_scan_generation && m_root && !m_scanning ? tree_update::find(m_root, req.folder_path) : nullptr;
    if (folder && holds(*folder, req.group_id)) {
        if (!listing.listed && req.then == GroupThen::Search) {
            m_search_unreadable.insert(req.group_id);   // the search does not ask again
        } else if (!listing.listed) {
            const std::string reason = listing.error ? std::strerror(listing.error) : "";
            show_dialog(tr("Small files"),
                        I18n::instance().trf("“%s” could not be read again: %s", folder->name.c_str(), reason.c_str()),
                        {ok_button()});
        } else {
            tree_update::Result update = tree_update::replaced(m_root, req.folder_path, req.group_id, listing.group);
            if (update.root && !update.cut.empty()) {
                TreeChange change{.root = std::move(update.root), .rebuilt = std::move(update.rebuilt), .cut = std::move(update.cut)};
                if (listing.group) change.rebuilt.push_back(listing.group);
                after_tree_change(change);
                m_reaper.drop_all(std::move(change.cut));
                if (listing.group && req.then == GroupThen::Expand) {
                    set_expanded(listing.group, true);
                } else if (listing.group && req.then == GroupThen::Zoom) {
                    const FileNodePtr cur = current();
                    if (cur && holds(*cur, listing.group->id)) zoom_into(listing.group);
                }
            }
        }
    }
    debug_log::line("group listed %s: %s", req.folder_path.c_str(),
                    listing.group ? std::to_string(listing.group->file_count).c_str() : "none");
    m_reaper.drop(std::move(listing.group));
    start_next_group();
    request_repaint();
}

std::string shown_name(const FileNode& node) {
    if (!node.is_aggregate) return node.name;
    // "Small files" in each of the languages: a group named in any of them is one.
    static const std::unordered_set<std::string> group_names = [] {
        std::unordered_set<std::string> names;
        const char* const key = "Small files";
        const char* const* end = i18n_data::KEYS + i18n_data::KEY_COUNT;
        const char* const* at = std::lower_bound(i18n_data::KEYS, end, key,
                                                 [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
        if (at != end && std::strcmp(*at, key) == 0)
            for (const i18n_data::LangEntry& l : i18n_data::LANGS) names.insert(l.values[at - i18n_data::KEYS]);
        names.insert(key);
        return names;
    }();
    if (group_names.count(node.name)) return tr("Small files");
    // An entered overflow tile (a copy of the layout's tile holding the items it folds) is named
    // by their count; a tile of the map is laid out again, in the new language, when it changes.
    if (!node.children.empty())
        return I18n::instance().trn("%s more item|%s more items", (std::int64_t)node.children.size(),
                                    fmt::count((std::int64_t)node.children.size()).c_str());
    return node.name;
}
