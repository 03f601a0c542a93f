// What the canvas exposes to screen readers, described from the last painted frame: its hit
// targets grouped by the bar or area they were painted in, the texts the painters show, the Map
// view's tiles as a list, the Tree view's rows as a table and the open overlay as a menu or a
// modal dialog. Names are the translated texts the frame paints.
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "accessible.h"
#include "build_config.h"
#include "commands.h"
#include "format.h"
#include "i18n.h"
#include "strutil.h"
#include "tile_color.h"

namespace a11y {

// table() and cell_text() count columns with Column, while tree_cell_rect() takes the same numbers
// as the painter's columns. If a column were added on one side only, names and rectangles would
// drift apart, so the build stops here instead.
static_assert(COLUMN_COUNT == App::TREE_COLUMNS, "the table's columns are the Tree view's");

namespace {

using Act = App::Act;

// The position in this array is the bit position in Action: entry 3, "mark", belongs to MARK = 1u
// << 3. A new action needs its name at the matching place and a higher ACTION_COUNT. The names are
// identifiers and are not translated.
const char* const ACTION_NAMES[ACTION_COUNT] = {"activate", "zoom", "menu", "mark", "expand or contract", "click"};

// Acts that only the overlays paint; everything else belongs to the frame below them.
bool overlay_act(Act act) {
    // run() walks back from the end of the target list, and an act named here counts as the
    // overlay's wherever it lies. An act in neither this list nor frame_act() is sorted by its
    // position against the dialog box, so a new overlay control that can lie outside that box must
    // be added here.
    switch (act) {
    case Act::MenuItem: case Act::DialogButton: case Act::SettingsTheme: case Act::SettingsLang:
    case Act::SettingsDedupe: case Act::SettingsOneFs: case Act::SettingsHistory: case Act::SettingsChoice:
    case Act::SettingsFlag: case Act::SettingsList: case Act::LinkWebsite: case Act::LargestRow:
    case Act::LargestMark:
        return true;
    default:
        return false;
    }
}

// Acts that certainly belong to the frame below an overlay, even where the overlay's box covers them.
bool frame_act(Act act) {
    // One of these acts ends run()'s walk back through the targets. Without the list, a tile that
    // happens to lie behind the dialog's box would be taken for a control of the dialog.
    switch (act) {
    case Act::Tile: case Act::TreeRow: case Act::TreeDisclosure: case Act::SortColumn: case Act::StatusReveal:
    case Act::StatusToggleBasket: case Act::MarkReclaimable: case Act::BasketRemove: case Act::BasketClear:
    case Act::BasketDelete: case Act::DismissFreed: case Act::DismissDenied: case Act::DismissNotice: case Act::BannerUndo:
    case Act::BannerEmptyTrash: case Act::DetailsCopyName: case Act::DetailsCopyPath: case Act::DetailsPath: case Act::TypesRow:
    case Act::TypesSort: case Act::GoneFolders:
        return true;
    default:
        return false;
    }
}

// Act, index and node id together identify a control across frames. A target without a node uses
// id 0, so act 5 with index 2 and no node gives "act:5:2:0". A control whose index changes between
// frames gets another key, and so counts as another object.
std::string key_of(const App::HitTarget& t) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "act:%d:%d:%llu", (int)t.act, t.index,
                  (unsigned long long)(t.node ? t.node->id : 0));
    return buf;
}

// A negative column means that the key names the whole node: "tile" with id 42 gives "tile:42",
// while "cell" with id 42 and column 0 gives "cell:42:0".
std::string id_key(const char* prefix, std::uint64_t id, int column = -1) {
    char buf[64];
    if (column < 0) std::snprintf(buf, sizeof buf, "%s:%llu", prefix, (unsigned long long)id);
    else std::snprintf(buf, sizeof buf, "%s:%llu:%d", prefix, (unsigned long long)id, column);
    return buf;
}

// Compares ids rather than pointers, so two node objects with the same id match. Two nulls do not
// match: with nothing selected, a target without a node is not reported as selected.
bool same_node(const FileNodePtr& a, const FileNodePtr& b) { return a && b && a->id == b->id; }

RectF centre_point(const RectF& r) { return RectF{r.x + r.w / 2, r.y + r.h / 2, 0, 0}; }

// The centre decides, so a target that overhangs the edge of its bar still belongs to that bar and
// falls into one region rather than two. A box without width or height holds nothing, which keeps
// bars that were not painted from claiming targets.
bool inside(const RectF& box, const RectF& r) {
    const RectF c = centre_point(r);
    return box.w > 0 && box.h > 0 && box.contains(c.x, c.y);
}

// The segment and settings choices that show a state of their own.
bool checked_state(const App& app, const App::HitTarget& t, bool& checkable) {
    // Two results come back: the return value is the checked state, and `checkable` says whether
    // the control has such a state at all. It starts as true and the default case takes it back,
    // so a new act with a state needs just its own case.
    checkable = true;
    switch (t.act) {
    case Act::ModeCategory: return app.m_color_mode == ColorMode::Category;
    case Act::ModeHeat: return app.m_color_mode == ColorMode::Heat;
    case Act::ModeGrowth: return app.m_color_mode == ColorMode::Growth;
    case Act::ViewMap: return app.m_view_mode == ViewMode::Map;
    case Act::ViewTree: return app.m_view_mode == ViewMode::Tree;
    case Act::SettingsTheme: case Act::SettingsLang: case Act::SettingsDedupe: case Act::SettingsOneFs:
    case Act::SettingsHistory: case Act::SettingsChoice: case Act::SettingsFlag:
        return app.setting_chosen(t.act, t.index);
    case Act::LargestMark: return app.is_in_basket(t.node);
    default: checkable = false; return false;
    }
}

// Controls a click presses: they offer "click" beside "activate", as GTK's buttons and links do.
bool clickable(Role role) {
    // Tiles, list rows and text labels are left out and offer "activate" without the second name.
    // perform() treats both actions alike, so this choice affects what is offered and not what
    // happens.
    return role == Role::PushButton || role == Role::ToggleButton || role == Role::RadioButton ||
           role == Role::CheckBox || role == Role::Link;
}

// An act without a case of its own becomes a push button, so a newly painted control is exposed at
// once, though perhaps with too general a role. The role also decides in control() whether CLICK
// is offered.
Role role_of(const App::HitTarget& t) {
    switch (t.act) {
    case Act::ModeCategory: case Act::ModeHeat: case Act::ModeGrowth: case Act::ViewMap: case Act::ViewTree:
        return Role::ToggleButton;
    case Act::SettingsTheme: case Act::SettingsLang: case Act::SettingsChoice: return Role::RadioButton;
    case Act::SettingsDedupe: case Act::SettingsOneFs: case Act::SettingsHistory: case Act::SettingsFlag:
    case Act::LargestMark:
        return Role::CheckBox;
    case Act::LargestRow: return Role::ListItem;
    case Act::Breadcrumb: case Act::ScanAncestor: case Act::CrumbMore: case Act::RevealCurrent: case Act::StatusReveal:
    case Act::LinkWebsite: case Act::CurrentFolder: case Act::GoneFolders:
        return Role::Link;
    case Act::Tile: return Role::ListItem;
    case Act::SearchField: return Role::Entry;
    case Act::DetailsPath: return Role::Label;   // a text to select and copy
    default: return Role::PushButton;
    }
}

class Builder {
public:
    // Keeps a reference to the App, which must outlive the builder and stay unchanged while run()
    // works. A builder serves for one run, because run() moves the finished model out.
    explicit Builder(const App& app) : m_app(app) {}

    Model run();

private:
    // Appends the element and links it both ways. The parent must have been added before, so
    // parents have lower indices than their children, and the order of the calls becomes the
    // reading order. The vector may move its elements when it grows: keep the returned index
    // across a further add(), not a reference or pointer.
    int add(Element e, int parent) {
        const int i = (int)m_model.elements.size();
        e.parent = parent;
        // What is handed to the screen reader is UTF-8 text, whatever a path in it holds.
        for (std::string* t : {&e.name, &e.description, &e.text})
            if (!su::is_valid_utf8(*t)) *t = su::sanitize_utf8(*t);
        // The first element keeps the plain key and a later one gets its own index appended: a
        // second "act:3:0:0" stored at index 17 becomes "act:3:0:0#17". Without this, by_key would
        // lead to the first element alone.
        if (m_model.by_key.count(e.key)) e.key += "#" + std::to_string(i);   // two targets alike
        // The key has to be read before the next statement moves the element away.
        m_model.by_key.emplace(e.key, i);
        m_model.elements.push_back(std::move(e));
        if (parent < 0) m_model.top.push_back(i);
        else m_model.elements[(std::size_t)parent].children.push_back(i);
        return i;
    }
    // A group gets no act and no actions, so perform() refuses to activate it. It exists to hold
    // children and give them a named context.
    int group(const std::string& key, Role role, const std::string& name, const RectF& rect, int parent = -1) {
        Element e;
        e.key = key;
        e.role = role;
        e.name = name;
        e.rect = rect;
        return add(std::move(e), parent);
    }
    // An open dialog: modal, over everything, and where the focus is.
    int modal_dialog(const std::string& key, const std::string& name, const std::string& description,
                     const RectF& rect) {
        // The dialog itself takes the focus first, as a fallback. A focused button, a selected row
        // or the overlay's focus stop may replace it later, so this must run before those are
        // handled.
        Element d;
        d.role = Role::Dialog;
        d.key = key;
        d.name = name;
        d.description = description;
        d.rect = rect;
        d.modal = true;
        const int dialog = add(std::move(d), -1);
        m_model.focus = dialog;
        return dialog;
    }
    // The shown folder's path, which the statistics dialogs describe themselves with.
    std::string current_path() const {
        // With no shown folder the text is empty, and the dialog simply has no description.
        const FileNodePtr cur = m_app.current();
        return cur ? cur->readable_path() : std::string();
    }
    void label(const std::string& key, const std::string& text, const RectF& rect, int parent) {
        // Callers may pass a text that does not apply at the moment: an empty one adds no object.
        // They number their keys by meaning or position, so leaving one out does not rename its
        // neighbours where the numbers are fixed, as in the status bar.
        if (text.empty()) return;
        Element e;
        e.key = key;
        e.role = Role::Label;
        e.name = text;
        e.rect = rect;
        add(std::move(e), parent);
    }
    int control(const App::HitTarget& t, int parent);
    void node_item(Element& e, const FileNode& node, const FileNode* parent_folder);
    void content(const std::vector<const App::HitTarget*>& targets, int parent);
    void table(const std::vector<const App::HitTarget*>& targets, int parent);
    void overlay(const std::vector<const App::HitTarget*>& targets);
    void status_texts(int parent);
    void types(const std::vector<const App::HitTarget*>& targets);
    // The element that stands for a focus stop, from element `from` on; -1 when none does.
    int find_stop(const App::FocusStop& stop, std::size_t from) const {
        // `from` lets run() search the overlay's elements alone, since a control of the frame
        // below could have the same act and index. A node id of 0 in the stop matches an element
        // without a node. The first match wins.
        for (std::size_t i = from; i < m_model.elements.size(); ++i) {
            const Element& e = m_model.elements[i];
            if (e.act == stop.act && e.index == stop.index && (e.node ? e.node->id : 0) == stop.node) return (int)i;
        }
        return -1;
    }

    const App& m_app;
    // Grows by add(). Parent, child and focus values in it are indices into its element list, and
    // they stay valid because elements are appended and not removed or reordered.
    Model m_model;
};

// Fills what tiles, tree rows and the shown folder's crumb have in common, all taken from the
// node. Key, role, rectangle and act are left to the caller. `parent_folder` is the folder the
// spoken share refers to; null leaves the share out of the name.
void Builder::node_item(Element& e, const FileNode& node, const FileNode* parent_folder) {
    e.name = node_name(node, parent_folder, m_app.m_size_kind);
    e.description = node_description(m_app, node);
    e.focusable = true;
    e.selectable = true;
    // This assigns the bits and does not add to them, so an action particular to one kind of item
    // must be added after the call, as table() does with EXPAND.
    e.actions = ACTIVATE | MENU;
    if (node.can_enter() || node.is_aggregate) e.actions |= ZOOM;   // a closed group or overflow tile opens
    // mark_refusal() yields something when the node may not be marked. perform() asks again before
    // marking, because the answer can change after the description was made.
    if (!m_app.mark_refusal(node)) e.actions |= MARK;
}

// Turns one hit target into one element. Act, index and node are copied from the target because
// perform() later compares them with what is found at the same place, and find_stop() matches
// keyboard stops by them.
int Builder::control(const App::HitTarget& t, int parent) {
    Element e;
    e.key = key_of(t);
    e.role = role_of(t);
    e.name = target_name(m_app, t);
    e.rect = t.rect;
    e.act = t.act;
    e.index = t.index;
    e.node = t.node;
    e.actions = ACTIVATE;
    if (clickable(e.role)) e.actions |= CLICK;
    e.focusable = true;
    // The call also fills e.checkable through its reference parameter.
    e.checked = checked_state(m_app, t, e.checkable);
    // node_item() overwrites the name with the form used for tiles, so the crumb's own name, which
    // ends in the folder's totals, is set again afterwards. No parent folder is passed, as the
    // crumb stands for the shown folder itself.
    if (t.act == Act::CurrentFolder && t.node) {
        node_item(e, *t.node, nullptr);
        e.name = target_name(m_app, t);
        e.selected = same_node(t.node, m_app.m_view.selected);
    } else if (t.act == Act::BasketRemove) {
        // The chip's tooltip: where the item is.
        e.description = std::string(tr("Remove from delete list")) + (t.node ? "\n" + t.node->path() : std::string());
    }
    return add(std::move(e), parent);
}

// Adds the headings first and then a full set of cells per painted row, even where a cell's text
// is empty. A cell's place among the table's children can therefore be computed as COLUMN_COUNT *
// (row + 1) + column: row 2, column 1 is child 5 * 3 + 1 = 16. Leaving out a cell would shift
// those that follow.
void Builder::table(const std::vector<const App::HitTarget*>& targets, int parent) {
    const RectF& c = m_app.m_r_content;
    Element t;
    t.key = "tree";
    t.role = Role::TreeTable;
    t.name = tr("Tree");
    if (const FileNodePtr cur = m_app.current()) t.description = shown_name(*cur);
    t.rect = c;
    t.manages_descendants = true;   // its cells are asked for on demand, never all walked
    const int table = add(std::move(t), parent);
    m_model.table = table;

    // The headings: the four that sort, then Share, which does not.
    static const char* const KEYS[COLUMN_COUNT] = {"Name", "Size", "Files", "Modified", "Share"};
    // In growth mode the fourth heading is named "Change" and sorts by that field instead of the
    // date. KEYS keeps "Modified", and the loop below swaps the name for column 3.
    const bool growth = m_app.m_color_mode == ColorMode::Growth;
    const SortField FIELDS[4] = {SortField::Name, SortField::Size, SortField::Files,
                                 growth ? SortField::Change : SortField::Modified};
    const TreeSort shown = m_app.view_sort();
    // A strip 26 high at the top of the content area gives the headings a rectangle of their own.
    // A heading with a sort target takes that target's rectangle instead; Share, which has none,
    // keeps this one.
    const RectF heading{c.x, c.y, c.w, 26};
    for (int col = 0; col < COLUMN_COUNT; ++col) {
        Element h;
        h.key = "head:" + std::to_string(col);
        h.role = Role::ColumnHeader;
        h.name = tr(col == 3 && growth ? "Change" : KEYS[col]);
        h.rect = m_app.tree_cell_rect(heading, col);
        h.column = col;
        if (col < 4) {
            h.act = Act::SortColumn;
            // The sort field's number is stored, not the column's, since SortColumn targets carry
            // the field. That makes the search for the painted target below and the later
            // comparison in perform() agree.
            h.index = (int)FIELDS[col];
            h.actions = ACTIVATE;
            for (const App::HitTarget* ht : targets)
                if (ht->act == Act::SortColumn && ht->index == h.index) h.rect = ht->rect;
            // The direction is said on the heading in force. If the view is sorted by a field
            // without a column here, such as Created, no heading is described as sorted.
            if (shown.field == FIELDS[col]) h.description = tr(shown.ascending ? "Sorted ascending" : "Sorted descending");
        }
        add(std::move(h), table);
    }

    // The painted rows, top to bottom; a row's folder is found among the rows above it, or in the tree.
    std::unordered_map<std::uint64_t, int> name_cell_of;   // node id -> its Name cell
    // The rows of the shown folder's own entries find their folder here, at one look-up each
    // (parent_in_view looks through the folder's entries for opened groups, once per row): the
    // files of its opened groups stand below their group's row.
    const FileNodePtr cur = m_app.current();
    // Maps the id of a file inside a group to that group. The plain pointers stay valid because
    // `cur` holds the folder, and with it the groups, until the function ends.
    std::unordered_map<std::uint64_t, const FileNode*> grouped;
    if (cur)
        for (const FileNodePtr& g : cur->children)
            if (g->is_aggregate)
                for (const FileNodePtr& f : g->children) grouped.emplace(f->id, g.get());
    // A node whose place lies directly under the shown folder belongs either to one of its groups
    // or to the folder itself, and the map tells which. Deeper rows, and rows that are groups
    // themselves, take the general look-up through parent_in_view().
    auto folder_of = [&](const FileNode& n) -> const FileNode* {
        if (cur && !cur->is_aggregate && !n.is_aggregate && n.place && cur->place && n.place->up == cur->place) {
            const auto it = grouped.find(n.id);
            return it == grouped.end() ? cur.get() : it->second;
        }
        return m_app.parent_in_view(n);
    };
    // Counts painted rows, so row 0 is the topmost row on screen and not the first entry of the
    // folder. Numbers shift when the view scrolls, whereas the cell keys use node ids and stay the
    // same.
    int row = 0;
    for (const App::HitTarget* ht : targets) {
        if (ht->act != Act::TreeRow || !ht->node) continue;
        const FileNode& n = *ht->node;
        const FileNode* folder = folder_of(n);
        const bool expandable = n.can_enter() || App::is_closed_group(n);
        // An id may remain in the expanded set, so it counts only for a row that can be opened
        // now.
        const bool expanded = expandable && m_app.m_view.expanded.count(n.id) != 0;
        int row_parent = -1;
        // A row directly in the shown folder has no parent row. For a deeper row the parent's Name
        // cell is looked up; if that row is scrolled out of the frame it is not found and
        // row_parent stays -1.
        if (folder && (!cur || folder != cur.get())) {
            auto it = name_cell_of.find(folder->id);
            if (it != name_cell_of.end()) row_parent = it->second;
        }
        // What the cells of a row share, made once: the row's states and actions, and the
        // description its Name cell alone says.
        Element cells;
        cells.role = Role::TableCell;
        // This also fills in the name and the full description, neither of which is kept: the name
        // is replaced per column and the description is cleared below.
        node_item(cells, n, folder);
        cells.act = Act::TreeRow;
        cells.node = ht->node;
        cells.row = row;
        cells.selected = same_node(ht->node, m_app.m_view.selected);
        // The Name cell alone says the row's state (as GTK's tree view has it on the expander
        // column's cell): "collapsed" once per row, and the description without the date the
        // Modified cell says.
        std::string description = node_description(m_app, n, false);
        // Cleared before the loop copies `cells`, or the description would be repeated on every
        // cell of the row.
        cells.description.clear();
        for (int col = 0; col < COLUMN_COUNT; ++col) {
            Element e = cells;
            e.key = id_key("cell", n.id, col);
            e.name = cell_text(n, col, folder, m_app.m_size_kind);
            e.rect = m_app.tree_cell_rect(ht->rect, col);
            e.column = col;
            if (col == COL_NAME) {
                // Moving the text is possible because the loop meets the Name column once per row.
                e.description = std::move(description);
                e.expandable = expandable;
                e.expanded = expanded;
                if (expandable) e.actions |= EXPAND;
                e.row_parent = row_parent;
            }
            const int i = add(std::move(e), table);
            // Recorded after add() has given the index. Rows come top to bottom with a folder
            // above its contents, so the rows below can find this cell as their parent.
            if (col == COL_NAME) name_cell_of[n.id] = i;
        }
        ++row;
    }
    m_model.table_rows = row;
}

// Describes the content area in one of four states, tested in this order: a running scan, nothing
// scanned yet, the Tree view, the Map view. The scan comes first, so its progress is described
// even if a tree from before is present. The targets passed in are those whose centre lies in the
// content area.
void Builder::content(const std::vector<const App::HitTarget*>& targets, int parent) {
    const RectF& c = m_app.m_r_content;
    if (m_app.m_scanning) {
        const int g = group("group:scan", Role::Panel, tr("Scan"), c, parent);
        const App::ScanningTexts texts = m_app.scanning_texts();
        label("label:scan:0", texts.head, c, g);
        label("label:scan:1", texts.counts, c, g);
        label("label:scan:2", texts.folder, c, g);
        for (const App::HitTarget* t : targets) control(*t, g);
        return;
    }
    if (!m_app.m_root) {
        label("label:empty:0", tr("Kelvora"), c, parent);
        std::string text = tr("Choose a folder or volume to see\nwhere your space is being used.");
        // The line break suits the painted text but not a spoken sentence. It is replaced after
        // translation, because the key passed to tr() has to keep it.
        std::replace(text.begin(), text.end(), '\n', ' ');
        label("label:empty:1", text, c, parent);
        for (const App::HitTarget* t : targets) control(*t, parent);
        return;
    }
    if (m_app.m_view_mode == ViewMode::Tree) {
        table(targets, parent);
        return;
    }
    const FileNodePtr cur = m_app.current();
    Element list;
    list.key = "map";
    list.role = Role::List;
    list.name = tr("Map");
    if (cur) list.description = shown_name(*cur);
    list.rect = c;
    list.manages_descendants = true;
    const int l = add(std::move(list), parent);
    // A nested tile is a child of its folder's tile (targets come parents first; a tile's index
    // is its place in m_tiles).
    std::unordered_map<int, int> element_of_tile;
    for (const App::HitTarget* t : targets) {
        // Other controls painted over the map become children of the list, and so does a tile
        // target that has lost its node.
        if (t->act != Act::Tile || !t->node) {
            control(*t, l);
            continue;
        }
        // Holder and folder change together, so the share spoken in a tile's name refers to the
        // same folder that contains it in the list. A top-level tile, or one whose parent has no
        // element, hangs on the list and has its share counted against the shown folder.
        int holder = l;
        const FileNode* folder = cur.get();
        if (t->index >= 0 && (std::size_t)t->index < m_app.m_tiles.size()) {
            const std::int32_t up = m_app.m_tiles[(std::size_t)t->index].parent;
            if (auto it = element_of_tile.find(up); up >= 0 && it != element_of_tile.end()) {
                holder = it->second;
                folder = m_app.m_tiles[(std::size_t)up].node.get();
            }
        }
        Element e;
        e.key = id_key("tile", t->node->id);
        e.role = Role::ListItem;
        node_item(e, *t->node, folder);
        e.rect = t->rect;
        e.act = Act::Tile;
        e.node = t->node;
        e.selected = same_node(t->node, m_app.m_view.selected);
        // Stored under the tile's index so that tiles nested in it, which come later in the
        // targets, find their holder.
        element_of_tile[t->index] = add(std::move(e), holder);
    }
    if (m_app.m_tiles.empty()) label("label:nothing", tr("Nothing to show here."), c, l);
}

// Tools › File types as a table: the column headings (a click sorts), then per painted row its
// cells; a category's heading row is a label of its own.
void Builder::types(const std::vector<const App::HitTarget*>& targets) {
    const int g = group("group:types", Role::Panel, tr("File types"), m_app.m_r_details);
    Element t;
    t.key = "types";
    t.role = Role::TreeTable;
    t.name = tr("File types");
    t.rect = m_app.m_types_rows;
    t.manages_descendants = true;
    const int table = add(std::move(t), g);
    const char* heads[App::TYPES_COLUMNS] = {"Extension", "Files", "Size", "Share", "Largest file"};
    // Fetched once for the whole table. A TypesRow target's index is a position in this list, and
    // the line there in turn names the row within the statistics.
    const std::vector<App::TypesLine> lines = m_app.types_lines();
    for (const App::HitTarget* h : targets) {
        // The index is checked because it selects an entry of `heads`.
        if (h->act == Act::TypesSort && h->index >= 0 && h->index < App::TYPES_COLUMNS) {
            Element e;
            e.key = "types:head:" + std::to_string(h->index);
            e.role = Role::ColumnHeader;
            e.name = tr(heads[h->index]);
            e.rect = h->rect;
            e.act = h->act;
            e.index = h->index;
            e.actions = ACTIVATE;
            e.column = h->index;
            add(std::move(e), table);
            continue;
        }
        // Besides sending other controls to the panel, this check protects the two look-ups below:
        // the index must lie within the lines and the statistics must exist.
        if (h->act != Act::TypesRow || h->index < 0 || (std::size_t)h->index >= lines.size() || !m_app.m_stats.types) {
            control(*h, g);
            continue;
        }
        const App::TypesLine& line = lines[(std::size_t)h->index];
        const file_stats::TypeRow& row = m_app.m_stats.types->rows[(std::size_t)line.row];
        for (int c = 0; c < App::TYPES_COLUMNS; ++c) {
            Element e;
            // The key is built from what the row is about, not where it stands, so a row keeps its
            // object after sorting. Category 3 with extension "jpg" gives "types:3:jpg:1" for
            // column 1; an unopened row of the same kind has ":u" before the column and stays
            // distinct.
            e.key = "types:" + std::to_string((int)row.category) + ":" + row.extension + (row.unopened ? ":u" : "") + ":" +
                    std::to_string(c);
            e.role = Role::TableCell;
            e.name = m_app.types_cell(row, c);
            if (c == 0) e.description = tr(category::label_key(row.category));
            // Each cell takes the rectangle of the whole row. Activating any of them thus clicks
            // the centre of the row, which selects the same target.
            e.rect = h->rect;
            e.act = Act::TypesRow;
            e.index = h->index;
            e.actions = ACTIVATE;
            e.selectable = true;
            e.focusable = c == 0;
            e.selected = h->index == m_app.m_types_at;
            e.row = h->index;
            e.column = c;
            add(std::move(e), table);
        }
    }
}

void Builder::status_texts(int parent) {
    const RectF& bar = m_app.m_r_status;
    // The numbers in the keys belong to the kind of text: volume and summary stay 2 and 3 whether
    // or not an item is selected, so their objects survive a change of selection.
    const App::StatusTexts texts = m_app.status_texts();
    // The links ("In file manager", an offered mark) are controls of their own; a refused mark is
    // painted faint before its reason, an opened scan's reason in place of both links.
    if (m_app.m_view.selected) {
        label("label:status:0", texts.name + "  " + texts.figures, bar, parent);
        if (m_app.m_opened_scan) label("label:status:1", texts.note, bar, parent);
        else if (!texts.note.empty()) label("label:status:1", texts.mark + " " + texts.note, bar, parent);
    }
    label("label:status:2", texts.volume, bar, parent);
    // The count of gone folders is a link (Act::GoneFolders), named with the same text.
    label("label:status:3", texts.summary, bar, parent);
}

void Builder::overlay(const std::vector<const App::HitTarget*>& targets) {
    const RectF box = m_app.m_dialog_rect;
    // Gives an empty rectangle when the control was not painted. Menu rows then keep their
    // computed place, while a dialog button without a rectangle cannot be activated, as perform()
    // refuses empty ones.
    auto rect_of = [&](Act act, int index) {
        for (const App::HitTarget* t : targets)
            if (t->act == act && t->index == index) return t->rect;
        return RectF{};
    };
    switch (m_app.m_overlay) {
    case App::Overlay::Menu: {
        Element m;
        m.role = Role::Menu;
        // The node's id is part of the key, so the menu of another tile is a new object and not
        // the old one with a new name.
        m.key = m_app.m_menu_node ? id_key("menu", m_app.m_menu_node->id) : "menu";
        if (m_app.m_menu_node) m.name = m_app.m_menu_node->name;
        m.rect = box;
        const int menu = add(std::move(m), -1);
        // Rows stack from the top of the box as draw_menu lays them out, so rows that take no
        // clicks (headings, disabled rows) get their rectangles too.
        const double note_h = m_app.font_height(App::Font::Caption) + 4;
        // Heights must match draw_menu: 9 for a separator, 26 for a plain row, 24 plus the note's
        // height for a row with a note. In a box starting at 100, a plain row covers 104 to 130, a
        // separator after it 130 to 139, and the next row starts at 139.
        double y = box.y + 4;
        int n = 0;
        for (const App::MenuEntry& entry : m_app.m_menu) {
            const double h = entry.separator ? 9.0 : entry.note.empty() ? 26.0 : 24.0 + note_h;
            Element e;
            e.rect = RectF{box.x + 3, (float)y, box.w - 6, (float)h};
            y += h;
            // Separators and headings can share an id, so the position is added to keep the keys
            // apart.
            e.key = "menuitem:" + std::to_string(entry.id) + ":" + std::to_string(n++);
            if (entry.separator) {
                e.role = Role::Separator;
            } else if (entry.id == 0) {
                e.role = Role::Label;
                e.name = entry.label;
            } else {
                e.role = entry.checked ? Role::CheckMenuItem : Role::MenuItem;
                e.checkable = entry.checked;
                e.checked = entry.checked;
                // The pictogram in front of a label is decoration and would be read aloud, so it
                // is taken off. target_name() does the same, which keeps both names equal.
                e.name = strip_emoji(entry.label);
                e.description = entry.note;
                e.enabled = entry.enabled;
                e.focusable = true;
                e.selectable = true;
                e.selected = entry.enabled && entry.id == m_app.m_menu_hover;
                e.act = Act::MenuItem;
                e.index = entry.id;
                // A disabled row stays in the menu so that it can be read, but it offers no action
                // and keeps the computed rectangle.
                if (entry.enabled) {
                    e.actions = ACTIVATE;
                    const RectF painted = rect_of(Act::MenuItem, entry.id);
                    if (painted.w > 0) e.rect = painted;
                }
                // The element is not in the model yet; the current size is the index that add() is
                // about to give it. Nothing may be added between this line and that call.
                if (e.selected) m_model.focus = (int)m_model.elements.size();
            }
            add(std::move(e), menu);
        }
        // Without a highlighted row the menu itself has the focus. run() has set no focus before
        // it calls overlay(), so a negative value here means that no row claimed it.
        if (m_model.focus < 0) m_model.focus = menu;
        return;
    }
    case App::Overlay::Dialog: {
        // The title is part of the key, so a dialog replaced by one with another title counts as a
        // new object.
        const int dialog =
            modal_dialog("dialog:" + m_app.m_dialog_title, m_app.m_dialog_title, m_app.m_dialog_message, box);
        if (!m_app.m_dialog_file.empty()) {
            label("dlabel:file", m_app.m_dialog_file + "  " + m_app.m_dialog_file_size, box, dialog);
            label("dlabel:path", m_app.m_dialog_path, box, dialog);
        }
        label("dlabel:message", m_app.m_dialog_message, box, dialog);
        // The items the dialog names, as many as it painted, and the count of the rest.
        for (std::size_t i = 0; i < m_app.m_dialog_items_shown && i < m_app.m_dialog_items.size(); ++i)
            label("dlabel:item:" + std::to_string(i), m_app.m_dialog_items[i].name + ", " + m_app.m_dialog_items[i].size, box,
                  dialog);
        // The rest is counted from the number of items painted, the same limit the loop above
        // uses, so the listed items and the remainder add up.
        if (!m_app.m_dialog_items.empty())
            if (std::string more = m_app.dialog_more_text(m_app.m_dialog_items_shown); !more.empty())
                label("dlabel:more", more, box, dialog);
        if (m_app.m_compressing)
            label("dlabel:progress", compress_progress_text(m_app.m_compress_progress->done.load(), m_app.m_compress_total), box,
                  dialog);
        for (const App::DialogButton& b : m_app.m_dialog_buttons) {
            Element e;
            e.key = "dbutton:" + std::to_string(b.id);
            e.role = Role::PushButton;
            e.name = b.label;
            e.rect = rect_of(Act::DialogButton, b.id);
            e.act = Act::DialogButton;
            e.index = b.id;
            e.actions = ACTIVATE;
            e.actions |= CLICK;
            e.focusable = true;
            // Return presses the focused button.
            if (m_app.m_overlay_focus == App::FocusStop{Act::DialogButton, b.id, 0}) {
                e.is_default = true;
                // As in the menu, the size before add() is the index this button will get.
                m_model.focus = (int)m_model.elements.size();
            }
            add(std::move(e), dialog);
        }
        return;
    }
    case App::Overlay::Settings:
    case App::Overlay::About: {
        const bool settings = m_app.m_overlay == App::Overlay::Settings;
        const std::string name = settings ? std::string(tr("Settings")) : I18n::instance().trf("About %s", "Kelvora");
        const int dialog = modal_dialog(settings ? "settings" : "about", name, {}, box);
        if (!settings) {
            label("about:version", about_version_text(), box, dialog);
            label("about:developer", std::string(tr("Developed by")) + " " + KELVORA_DEVELOPER, box, dialog);
        }
        // Each section of the panel is a group of its settings' controls, a switch described by its note.
        std::vector<std::pair<settings::Section, int>> sections;
        for (const App::HitTarget* t : targets) {
            int parent = dialog;
            // setting_hit() links a target to its entry in the settings table. A control without
            // one, such as a close button, has a null spec and goes directly into the dialog.
            const App::SettingHit hit = m_app.setting_hit(t->act, t->index);
            if (hit.spec) {
                const settings::Section section = hit.spec->section;
                // A section's group is made when its first control turns up, so the groups follow
                // the order of painting and a section with no painted control leaves no empty
                // group. Controls of sections A, A and B produce two groups, the first holding two
                // controls.
                auto at = std::find_if(sections.begin(), sections.end(), [&](const auto& g) { return g.first == section; });
                if (at == sections.end()) {
                    sections.emplace_back(section, group(settings::section_key(section), Role::Panel,
                                                         tr(settings::section_title(section)), box, dialog));
                    at = sections.end() - 1;
                }
                parent = at->second;
            }
            const int i = control(*t, parent);
            if (hit.spec && (hit.spec->type == settings::Type::Flag || hit.spec->type == settings::Type::List) &&
                hit.spec->note)
                m_model.elements[(std::size_t)i].description = tr(hit.spec->note);
        }
        return;
    }
    case App::Overlay::Shortcuts: {
        const int dialog = modal_dialog("shortcuts", tr("Keyboard shortcuts"), {}, box);
        // A row without keys is a heading and opens a new group; the rows after it go into that
        // group until the next heading. Rows before the first heading go directly into the dialog.
        int section = dialog, n = 0;
        for (const App::ShortcutRow& row : m_app.shortcut_rows()) {
            const std::string key = "shortcuts:" + std::to_string(n++);
            if (row.keys.empty()) section = group(key, Role::Panel, row.text, box, dialog);
            else label(key, row.keys + ": " + row.text, box, section);
        }
        for (const App::HitTarget* t : targets) control(*t, dialog);
        return;
    }
    case App::Overlay::Sizes: {
        // The histograms as their figures, a line each.
        const int dialog = modal_dialog("sizes", tr("Size distribution"), current_path(), box);
        // The lines are keyed by position, so a figure that changes alters the name of an existing
        // object.
        int i = 0;
        for (const std::string& line : m_app.size_distribution_lines()) label("sizes:" + std::to_string(i++), line, box, dialog);
        for (const App::HitTarget* t : targets) control(*t, dialog);
        return;
    }
    case App::Overlay::Largest: {
        const int dialog = modal_dialog("largest", tr("Largest files"), current_path(), box);
        if (m_app.m_largest && m_app.m_largest->unopened_groups)
            label("largest:note",
                  tr("Files under 256 KiB in “Small files” groups are listed once their group is opened."), box, dialog);
        // Said once the result exists and is empty; while m_largest is still null nothing is
        // claimed.
        if (m_app.m_largest && m_app.m_largest->files.empty()) label("largest:none", tr("Nothing to show here."), box, dialog);
        // The rows in a list of their own, each holding its mark box: a reader counts rows ("1 of
        // 8"), and a row says whether it is marked (checked), so marking it is told on the row.
        int list = -1;
        // Filled completely in the first loop. Mark boxes wait for the second loop, so each finds
        // its row whatever the order in which the two were painted.
        std::unordered_map<int, int> row_of;   // row index -> element
        for (const App::HitTarget* t : targets)
            if (t->act == Act::LargestRow) {
                // Created with the first row, so a dialog without painted rows has no empty list
                // in it.
                if (list < 0) {
                    list = group("largest:list", Role::List, tr("Largest files"), m_app.m_largest_rows, dialog);
                    m_model.elements[(std::size_t)list].manages_descendants = true;
                }
                const int i = control(*t, list);
                Element& e = m_model.elements[(std::size_t)i];
                e.selectable = true;
                e.selected = t->index == m_app.m_largest_at;
                if (e.selected) m_model.focus = i;
                row_of[t->index] = i;
            }
        for (const App::HitTarget* t : targets) {
            if (t->act == Act::LargestRow) continue;
            // A mark box whose row was not painted, like any other control here, goes into the
            // dialog itself.
            const auto row = t->act == Act::LargestMark ? row_of.find(t->index) : row_of.end();
            const int i = control(*t, row != row_of.end() ? row->second : dialog);
            if (row != row_of.end()) {
                // Fetched after control(), which may have moved the elements; a reference taken
                // earlier would dangle. The state is copied from the mark box, so row and box
                // cannot disagree.
                Element& r = m_model.elements[(std::size_t)row->second];
                r.checkable = true;
                r.checked = m_model.elements[(std::size_t)i].checked;
            }
        }
        return;
    }
    case App::Overlay::None: return;
    }
}

// Sorts the targets into overlay and frame, spreads the frame's over the bars, describes the bars
// in reading order, then the overlay, and settles the focus last. The order matters: disabling the
// frame must come before the overlay's elements exist, and the focus search needs the finished
// list.
Model Builder::run() {
    const App& a = m_app;
    // Where each target was painted. The overlay's come last in the list and lie in its box.
    std::size_t frame_end = a.m_targets.size();
    if (a.m_overlay != App::Overlay::None) {
        // Moves the boundary back while targets belong to the overlay and stops at the first that
        // does not. With ten targets, the last three in the dialog, frame_end ends at 7: indices 0
        // to 6 are the frame's and 7 to 9 the overlay's.
        while (frame_end > 0) {
            const App::HitTarget& t = a.m_targets[frame_end - 1];
            if (frame_act(t.act) || (!overlay_act(t.act) && !inside(a.m_dialog_rect, t.rect))) break;
            --frame_end;
        }
    }
    // The names up to STATUS are positions in `rects`, so both lists must be changed together and
    // in the same order. OTHER has no rectangle and collects what lies in none of the bars.
    enum Region { TOOLBAR, PATH, SEARCH, DENIED, NOTICE, CONTENT, DETAILS, FREED, BASKET, LEGEND, STATUS, OTHER, REGIONS };
    const RectF* rects[OTHER] = {&a.m_r_toolbar, &a.m_r_pathbar, &a.m_r_search,  &a.m_r_denied,
                                 &a.m_r_notice,  &a.m_r_content, &a.m_r_details, &a.m_r_freed,
                                 &a.m_r_basket,  &a.m_r_legend,  &a.m_r_status};
    std::vector<const App::HitTarget*> by_region[REGIONS];
    for (std::size_t i = 0; i < frame_end; ++i) {
        const App::HitTarget& t = a.m_targets[i];
        int r = OTHER;
        for (int k = 0; k < OTHER; ++k)
            if (inside(*rects[k], t.rect)) {
                r = k;
                break;
            }
        by_region[r].push_back(&t);
    }
    std::vector<const App::HitTarget*> overlay_targets;
    for (std::size_t i = frame_end; i < a.m_targets.size(); ++i) overlay_targets.push_back(&a.m_targets[i]);

    auto controls = [&](int region, int parent) {
        for (const App::HitTarget* t : by_region[region]) control(*t, parent);
    };
    I18n& i18n = I18n::instance();
    // Toolbar and status bar are described in any case; the optional bars are skipped when their
    // height is zero. The group is created while the argument is evaluated, so it exists before
    // its controls are added.
    controls(TOOLBAR, group("group:toolbar", Role::ToolBar, tr("Toolbar"), a.m_r_toolbar));
    if (a.m_r_pathbar.h > 0) controls(PATH, group("group:path", Role::ToolBar, tr("Path"), a.m_r_pathbar));
    if (a.m_r_search.h > 0) {
        const int g = group("group:search", Role::ToolBar, tr("Search"), a.m_r_search);
        // Built by hand instead of by control(), because it needs text, caret and selection. It is
        // present whenever the search bar is, even if no target was painted for the field.
        Element entry;
        entry.key = "search:entry";
        entry.role = Role::Entry;
        entry.name = tr("Search");
        // An editable text: readers say what is typed and deleted, and where the caret goes,
        // from its text's changes; the hint stands in the description while it is empty.
        if (a.m_search_query.empty()) entry.description = tr("Type to search");
        const text_edit::State edit = a.search_edit_state();
        // Points into edit.text, so `edit` must stay unchanged until the offsets have been
        // computed.
        const char* q = edit.text.c_str();
        entry.text = edit.text;
        // The edit state counts bytes and the element counts characters. In "éa" the first letter
        // takes two bytes, so a caret at byte 3 becomes character 2. The byte offset has to lie on
        // a character boundary for the count to be right.
        entry.caret = (int)g_utf8_pointer_to_offset(q, q + edit.caret);
        entry.selection_start = (int)g_utf8_pointer_to_offset(q, q + edit.selection_start());
        entry.selection_end = (int)g_utf8_pointer_to_offset(q, q + edit.selection_end());
        entry.rect = a.m_r_search;
        entry.act = Act::SearchField;
        entry.focusable = true;
        // The bar's other controls are held back so that the field and the count of results come
        // before them in reading order.
        std::vector<const App::HitTarget*> others;
        for (const App::HitTarget* t : by_region[SEARCH]) {
            if (t->act == Act::SearchField) entry.rect = t->rect;
            else others.push_back(t);
        }
        add(std::move(entry), g);
        label("label:search", a.search_count_text(), a.m_r_search, g);
        for (const App::HitTarget* t : others) control(*t, g);
    }
    if (a.m_r_denied.h > 0) {
        const std::string text = a.denied_banner_text();
        const int g = group("group:denied", Role::InfoBar, text, a.m_r_denied);
        label("label:denied", text, a.m_r_denied, g);
        controls(DENIED, g);
    }
    if (a.m_r_notice.h > 0) {
        const int g = group("group:notice", Role::InfoBar, a.m_notice, a.m_r_notice);
        label("label:notice", a.m_notice, a.m_r_notice, g);
        controls(NOTICE, g);
    }
    content(by_region[CONTENT], -1);
    // File types and item details share one rectangle; m_types_open tells which of them was
    // painted there.
    if (a.m_r_details.h > 0 && a.m_types_open) {
        types(by_region[DETAILS]);
    } else if (a.m_r_details.h > 0) {
        // Each row as one label, "Owner: ada", in the panel's order.
        const int g = group("group:details", Role::Panel, tr("Details"), a.m_r_details);
        int i = 0;
        for (const App::DetailsRow& row : a.details_rows())
            label("details:" + std::to_string(i++), row.label + ": " + row.value, a.m_r_details, g);
        controls(DETAILS, g);
    }
    if (a.m_r_freed.h > 0) {
        const std::string text = a.freed_banner_text();
        const int g = group("group:freed", Role::InfoBar, text, a.m_r_freed);
        label("label:freed", text, a.m_r_freed, g);
        controls(FREED, g);
    }
    if (a.m_r_basket.h > 0) {
        const std::string title = i18n.trf("Delete list: %s · %s", fmt::count((std::int64_t)a.m_view.basket.size()).c_str(),
                                           fmt::bytes(a.basket_total_bytes()).c_str());
        controls(BASKET, group("group:basket", Role::ToolBar, title, a.m_r_basket));
    }
    if (a.m_r_legend.h > 0) {
        const int g = group("group:legend", Role::Panel, tr("Legend"), a.m_r_legend);
        // The Type legend's figures: each kind with its bytes below the shown folder.
        if (a.m_color_mode == ColorMode::Category)
            for (const App::LegendEntry& e : a.legend_entries())
                label("legend:" + std::to_string((int)e.category), a.legend_entry_text(e), a.m_r_legend, g);
        controls(LEGEND, g);
    }
    {
        const int g = group("group:status", Role::StatusBar, tr("Status bar"), a.m_r_status);
        status_texts(g);
        controls(STATUS, g);
    }
    controls(OTHER, -1);

    // Everything beneath an open overlay is painted dimmed and takes no clicks.
    if (a.m_overlay != App::Overlay::None) {
        // Runs before overlay() adds anything, so the overlay's own elements keep their enabled
        // state. perform() refuses a disabled element, which keeps a reader from acting on the
        // frame behind a dialog.
        for (Element& e : m_model.elements) e.enabled = false;
        // Marks where the overlay's elements begin, for the focus search below.
        const std::size_t frame_elements = m_model.elements.size();
        overlay(overlay_targets);
        // The focused control of the overlay, once the keyboard moved it there.
        if (a.m_overlay_focus.act != Act::None)
            if (const int i = find_stop(a.m_overlay_focus, frame_elements); i >= 0) m_model.focus = i;
    } else if (a.m_focus.act != Act::None && find_stop(a.m_focus, 0) >= 0) {
        // A keyboard stop with no element in this frame falls through to the selection instead of
        // leaving the focus empty.
        m_model.focus = find_stop(a.m_focus, 0);
    } else if (a.m_view.selected) {
        // In the Tree view the focus is the selected row's cell of the column Ctrl+Left/Right chose.
        const int column = std::clamp(a.m_tree_column, 0, COLUMN_COUNT - 1);
        for (std::size_t i = 0; i < m_model.elements.size(); ++i) {
            const Element& e = m_model.elements[i];
            // All cells of a selected row carry the selected state, so the column picks one of
            // them. A tile or the crumb needs no such choice. The first match ends the search; a
            // selected item that is not painted gives none.
            if (e.selected && (e.role == Role::ListItem || e.act == Act::CurrentFolder ||
                               (e.role == Role::TableCell && e.column == column))) {
                m_model.focus = (int)i;
                break;
            }
        }
    }
    // Without a selection (after a zoom, a deletion) the shown folder's crumb answers "where
    // am I": its name and figures.
    if (a.m_overlay == App::Overlay::None && m_model.focus < 0)
        for (std::size_t i = 0; i < m_model.elements.size(); ++i)
            if (m_model.elements[i].act == Act::CurrentFolder) {
                m_model.focus = (int)i;
                break;
            }
    // A member is not moved on return by itself; without std::move the whole model would be
    // copied. The builder is spent afterwards.
    return std::move(m_model);
}

}  // namespace

Model describe(const App& app) { return Builder(app).run(); }

const char* action_name(int bit_index) {
    // Callers can count upward from 0 until null: 5 gives "click" and 6 gives null.
    return bit_index >= 0 && bit_index < ACTION_COUNT ? ACTION_NAMES[bit_index] : nullptr;
}

std::string node_name(const FileNode& node, const FileNode* parent, SizeKind size_kind) {
    // The group test comes first, so a node that is also flagged as a directory is still called a
    // group.
    const char* kind = node.is_aggregate ? "group" : node.is_directory ? "folder" : "file";
    std::string out = shown_name(node) + ", " + tr(kind) + ", " + fmt::bytes(node.bytes(size_kind));
    if (node.is_sparse()) out += std::string(", ") + tr("sparse");
    if (node.is_directory || node.is_aggregate) out += ", " + fmt::files(node.file_count);
    // The share needs a folder with bytes in it. With no parent, or a parent of size zero, there
    // is nothing to divide by and the name ends before the share.
    if (parent && parent->bytes(size_kind) > 0)
        out += ", " + fmt::share_of(node.bytes(size_kind), parent->bytes(size_kind), shown_name(*parent));
    return out;
}

std::string node_description(const App& app, const FileNode& node, bool modified) {
    std::vector<std::string> parts;
    if (app.is_in_basket(node)) parts.push_back(tr("Marked"));
    if (app.tile_enlarged(node)) parts.push_back(tr("Tile enlarged: shown larger than its share"));
    // The lines are copied out so that the date can be dropped. It is removed only when the node
    // has a date and there is a line to remove; otherwise the first line would be something else
    // that must still be said.
    std::vector<std::string> details = app.detail_lines(node);
    // The date comes first when the node has one (detail_lines' order).
    if (!modified && node.modified > 0 && !details.empty()) details.erase(details.begin());
    for (std::string& detail : details) parts.push_back(std::move(detail));
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string cell_text(const FileNode& node, int column, const FileNode* parent, SizeKind kind) {
    // A column outside the table gives an empty text. So does Share without a parent folder, while
    // Name mentions sparseness because the Size cell shows just a number.
    switch (column) {
    case COL_NAME: return node.is_sparse() ? shown_name(node) + ", " + tr("sparse") : shown_name(node);
    case COL_SIZE: return fmt::bytes(node.bytes(kind));
    case COL_FILES: return fmt::count(node.file_count);
    case COL_MODIFIED: return fmt::date(node.modified);
    case COL_SHARE: return parent ? fmt::percent(node.bytes(kind), parent->bytes(kind)) : std::string();
    default: return {};
    }
}

std::string target_name(const App& app, const App::HitTarget& t) {
    switch (t.act) {
    case Act::ChooseFolder: return tr("Choose folder");
    case Act::QuickPick: return tr("Quick Pick");
    case Act::Up: return tr("Up one level");
    case Act::Down: return tr("Into the largest subfolder");
    case Act::ModeCategory: return tr(tile_color::mode_label_key(ColorMode::Category));
    case Act::ModeHeat: return tr(tile_color::mode_label_key(ColorMode::Heat));
    case Act::ModeGrowth: return tr(tile_color::mode_label_key(ColorMode::Growth));
    case Act::Rescan: return tr("Rescan");
    case Act::CancelScan: return tr("Cancel scan");
    case Act::AppMenu: return tr("Settings");
    case Act::SettingsTheme: case Act::SettingsLang: case Act::SettingsDedupe: case Act::SettingsOneFs:
    case Act::SettingsHistory: case Act::SettingsChoice: case Act::SettingsFlag: case Act::SettingsList:
        // The label comes from the settings themselves, so a new setting of these kinds needs no
        // case here.
        return app.setting_label(t.act, t.index);
    case Act::Breadcrumb: {
        // While the view's path does not reach the index, the name falls back to the last part of
        // the scan root's path: "/data/photos/" loses its trailing slash and gives "photos". A
        // root of "/" keeps its slash, since cutting it would leave an empty name.
        if (t.index >= 0 && (std::size_t)t.index < app.m_view.path.size() && app.m_view.path[(std::size_t)t.index])
            return shown_name(*app.m_view.path[(std::size_t)t.index]);
        if (!app.m_root) return "";
        std::string p = app.m_root->path();
        while (p.size() > 1 && p.back() == '/') p.pop_back();
        const std::size_t slash = p.rfind('/');
        return su::sanitize_utf8(p == "/" || slash == std::string::npos ? p : p.substr(slash + 1));
    }
    case Act::ScanAncestor: {
        // The index is the length of the ancestor's path within the scan root's.
        if (!app.m_root || t.index <= 1) return "/";
        // With the root "/data/photos/2020" and index 12, the ancestor's path is "/data/photos"
        // and the name is "photos". A length of 1 or less has been answered with "/" above.
        const std::string p = app.m_root->path().substr(0, (std::size_t)t.index);
        const std::size_t slash = p.rfind('/');
        return su::sanitize_utf8(slash == std::string::npos ? p : p.substr(slash + 1));
    }
    case Act::CrumbMore: return tr("Show all");
    case Act::RevealCurrent: case Act::StatusReveal: return tr("In file manager");
    case Act::DismissDenied: case Act::DismissFreed: case Act::DismissNotice: return tr("Dismiss notice");
    case Act::BannerUndo: return tr("Undo");
    case Act::BannerEmptyTrash: return app.cleanup_banner().empty_trash;
    case Act::BasketClear: return tr("Clear");
    case Act::BasketDelete: return tr("Move to Trash");
    case Act::BasketRemove:
        // As the chip says it: a name two items share comes with the folder that tells them apart.
        if (t.node && t.index >= 0 && (std::size_t)t.index < app.m_view.basket.size() && app.m_view.basket[(std::size_t)t.index]->id == t.node->id)
            return app.basket_label((std::size_t)t.index);
        // The basket may have changed since the frame was painted. If the index no longer leads to
        // the same node, the node's own name is used rather than another item's label.
        return t.node ? t.node->name : "";
    case Act::StatusToggleBasket:
        // The name says what the click would do now, so it changes with the selection's place on
        // the delete list.
        return tr(app.m_view.selected && app.is_in_basket(app.m_view.selected) ? "Remove from delete list" : "Mark for deletion");
    case Act::MarkReclaimable: return I18n::instance().trf("%s reclaimable", fmt::bytes(app.m_reclaimable).c_str());
    case Act::GoneFolders: return app.gone_text(app.current());
    case Act::Tile: case Act::TreeRow: return t.node ? node_name(*t.node, app.parent_in_view(*t.node), app.m_size_kind) : "";
    case Act::ViewMap: return tr("Map");
    case Act::ViewTree: return tr("Tree");
    case Act::SortColumn: {
        // The index is the field number that table() also stores in its headings. A number outside
        // the fields gives an empty name.
        switch (static_cast<SortField>(t.index)) {
        case SortField::Name: return tr("Name");
        case SortField::Size: return tr("Size");
        case SortField::Files: return tr("Files");
        case SortField::Created: return tr("Created");
        case SortField::Modified: return tr("Modified");
        case SortField::Change: return tr("Change");
        }
        return "";
    }
    case Act::TreeDisclosure: return t.node ? t.node->name : "";
    case Act::MenuItem:
        for (const App::MenuEntry& e : app.m_menu)
            if (e.id == t.index) return strip_emoji(e.label);
        return "";
    case Act::DialogButton:
        // Other overlays use the same act for their closing button and keep no button list, so
        // outside a plain dialog the name is "Close".
        if (app.m_overlay == App::Overlay::Dialog)
            for (const App::DialogButton& b : app.m_dialog_buttons)
                if (b.id == t.index) return b.label;
        return tr("Close");
    case Act::LinkWebsite: return KELVORA_WEBSITE;
    case Act::SearchClose: return tr("Close");
    case Act::SearchField: return tr("Search");
    case Act::DetailsPath: return app.details_path_state().text;
    case Act::SearchNext: return tr("Next");
    case Act::CurrentFolder: return t.node ? shown_name(*t.node) + ", " + app.folder_totals_text(*t.node) : "";
    case Act::LargestRow:
        return t.node ? app.largest_path_text(*t.node) + ", " + app.size_text(*t.node) + ", " + fmt::date(t.node->modified)
                      : "";
    case Act::LargestMark:
        return t.node ? std::string(tr("Mark for deletion")) + ": " + app.largest_path_text(*t.node) : "";
    case Act::TypesRow: case Act::TypesSort: return "";   // cells and headers of the table (Builder::types)
    case Act::DetailsCopyName: return tr("Copy name");
    case Act::DetailsCopyPath: return tr("Copy path");
    case Act::None: return "";
    }
    return "";
}

bool perform(App& app, const Element& e, unsigned action) {
    // `e` may describe an earlier frame than the App is in now. Its enabled flag reflects that
    // frame, which is why the cases below ask the App again about the overlay, the refusal and the
    // place. `action` has to be a single bit; a combination reaches the default and fails.
    if (!e.enabled) return false;
    const FileNodePtr node = e.node;
    switch (action) {
    case ZOOM:
        if (!node || !(node->can_enter() || node->is_aggregate) || app.m_overlay != App::Overlay::None) return false;
        // A group is no folder to enter and is opened in place of zooming.
        if (node->is_aggregate) app.open_aggregate(node);
        else app.zoom_into(node);
        return true;
    case MENU: {
        if (!node || app.m_overlay != App::Overlay::None) return false;
        const RectF r = e.rect;
        // The menu opens near the item's upper left, but not outside it. An item 200 wide and 100
        // high opens it 48 right and 24 down of its corner, one 60 by 10 at 30 and 10.
        app.open_tile_menu(node, r.x + std::min(r.w / 2, 48.0f), r.y + std::min(r.h, 24.0f));
        // Success is judged by the result: if no menu came up, the caller is told so.
        return app.m_overlay == App::Overlay::Menu;
    }
    case MARK:
        if (!node || app.mark_refusal(*node) || app.m_overlay != App::Overlay::None) return false;
        app.toggle_basket(node);
        return true;
    case EXPAND:
        if (!node || !(node->can_enter() || App::is_closed_group(*node)) || app.m_overlay != App::Overlay::None) return false;
        // The new state is the opposite of the present one: an id missing from the set gives true
        // and expands the row.
        app.set_expanded(node, app.m_view.expanded.count(node->id) == 0);
        return true;
    case CLICK:
    case ACTIVATE: {
        // What a click at the object's place does, once the place still shows the same thing.
        if (e.act == App::Act::None || e.rect.w <= 0 || e.rect.h <= 0) return false;
        const RectF c = centre_point(e.rect);
        // The App is asked what lies there now. If the list scrolled or the view changed since the
        // description, act, index or node differ and the click is dropped, so it cannot land on
        // another item.
        const App::HitTarget* hit = app.target_at(c.x, c.y);
        if (!hit || hit->act != e.act || hit->index != e.index || (e.node && !same_node(hit->node, e.node))) {
            // A row's disclosure covers part of it; its cells stand for the whole row.
            if (!(hit && e.act == App::Act::TreeRow && same_node(hit->node, e.node))) return false;
            // At this spot the real target belongs to the same row but is another control, so a
            // click would trigger that one. Selecting the row directly gives what activating the
            // row means.
            app.select(e.node);
            return true;
        }
        app.on_click(c.x, c.y, false);
        return true;
    }
    default: return false;
    }
}

}  // namespace a11y
