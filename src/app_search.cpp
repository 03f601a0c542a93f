// Incremental search by name below the current folder: hits are marked by the views (a hit's
// own tile or row, and the folders on the way to it), stepped through with Return or Next (which
// brings each hit into view), and a single hit pulses so that it can be found on the map.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <memory>
#include <cmath>
#include <cstring>

#include "accessible.h"
#include "app.h"

namespace {

// Entries looked at by one search: the bound on the work of a keystroke, whatever the depth.
constexpr std::size_t MAX_VISITED = 250'000;
constexpr guint PULSE_INTERVAL_MS = 40;

// Unicode case folding of a UTF-8 string (folding "ß" to "ss", so "STRASSE" finds "straße").
std::string fold(const std::string& s) {
    gchar* f = g_utf8_casefold(s.c_str(), (gssize)s.size());
    std::string out = f ? f : "";
    g_free(f);
    return out;
}

bool is_ascii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

// The folded query against names. Folding an ASCII name only lowers its letters, so an ASCII
// name is compared without building its folded copy; every other name is folded as a whole.
class Matcher {
public:
    explicit Matcher(const std::string& query) : m_folded(fold(query)), m_ascii(is_ascii(m_folded)) {}
    bool operator()(const std::string& name) const {
        if (m_folded.empty()) return false;
        if (m_ascii && is_ascii(name)) {
            const std::size_t n = name.size(), m = m_folded.size();
            for (std::size_t at = 0; at + m <= n; ++at) {
                std::size_t k = 0;
                while (k < m && ascii_lower(name[at + k]) == m_folded[k]) ++k;
                if (k == m) return true;
            }
            return false;
        }
        return std::strstr(fold(name).c_str(), m_folded.c_str()) != nullptr;
    }

private:
    std::string m_folded;
    bool m_ascii;
};

struct Found {
    std::vector<FileNodePtr> hits;   // depth first, children in their stored order
    std::vector<FileNodePtr> groups; // closed "Small files" groups met, nearest first
    std::unordered_map<std::uint64_t, std::uint32_t> ways;
    std::size_t visited = 0;
    bool complete = true;
};

// Breadth first, so that when the bound ends the search everything nearer to the origin has been
// looked at; the hits are then put in depth-first order, the order of the rows. Groups of small
// files are no hits by their name ("Small files" is not a file's name). The entries of one folder
// lie side by side in `seen`, which lets the second walk find them again.
Found collect_hits(const FileNodePtr& origin, const Matcher& matches) {
    struct Entry {
        const FileNodePtr* node;
        std::int32_t parent;
        std::uint32_t first_child = 0, children = 0;
        bool hit = false;
    };
    Found out;
    std::vector<Entry> seen;
    seen.push_back(Entry{&origin, -1});
    std::size_t hits = 0;
    for (std::size_t i = 0; i < seen.size() && out.complete; ++i) {
        const FileNode& folder = **seen[i].node;
        seen[i].first_child = (std::uint32_t)seen.size();
        for (const FileNodePtr& child : folder.children) {
            if (seen.size() >= MAX_VISITED || hits > App::SEARCH_MAX_HITS) {
                out.complete = false;
                break;
            }
            Entry e{&child, (std::int32_t)i};
            e.hit = !child->is_aggregate && matches(child->name);
            if (child->is_aggregate && child->children.empty()) out.groups.push_back(child);
            hits += e.hit ? 1 : 0;
            seen.push_back(e);
        }
        seen[i].children = (std::uint32_t)seen.size() - seen[i].first_child;
    }
    out.visited = seen.size() - 1;
    if (hits == 0) return out;

    // Hits strictly below each entry: children come after their folder, so one pass backwards.
    std::vector<std::uint32_t> below(seen.size(), 0);
    for (std::size_t i = seen.size(); i-- > 1;)
        below[(std::size_t)seen[i].parent] += below[i] + (seen[i].hit ? 1 : 0);
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (below[i] > 0) out.ways.emplace((*seen[i].node)->id, below[i]);

    // Depth first over the folders that lead to hits.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stack{{0, 0}};   // entry, next child
    while (!stack.empty()) {
        const std::uint32_t at = stack.back().first;
        if (stack.back().second == seen[at].children) {
            stack.pop_back();
            continue;
        }
        const std::uint32_t j = seen[at].first_child + stack.back().second++;
        if (seen[j].hit) out.hits.push_back(*seen[j].node);
        if (below[j] > 0) stack.emplace_back(j, 0);
    }
    return out;
}

// The folders from `from` (excluded) down to the one holding the node `id` (included), walking
// only folders that lead to hits; `found` is the node as this tree holds it.
bool find_way(const FileNodePtr& from, std::uint64_t id, const std::unordered_map<std::uint64_t, std::uint32_t>& ways,
              std::vector<FileNodePtr>& way, FileNodePtr& found) {
    std::vector<FileNodePtr> chain;           // folders below `from` on the branch being walked
    std::vector<const FileNode*> folders{from.get()};
    std::vector<std::size_t> next{0};
    while (!folders.empty()) {
        const FileNode* folder = folders.back();
        std::size_t k = next.back();
        if (k == 0) {
            for (const FileNodePtr& c : folder->children) {
                if (c->id == id) {
                    found = c;
                    way = chain;
                    return true;
                }
            }
        }
        while (k < folder->children.size() && ways.count(folder->children[k]->id) == 0) ++k;
        if (k == folder->children.size()) {
            folders.pop_back();
            next.pop_back();
            if (!chain.empty() && folders.size() == chain.size()) chain.pop_back();
            continue;
        }
        next.back() = k + 1;
        const FileNodePtr& c = folder->children[k];
        chain.push_back(c);
        folders.push_back(c.get());
        next.push_back(0);
    }
    return false;
}

// Where the folder `id` is in the zoom path: -1 for the root, k for m_view.path[k], -2 when not there.
int chain_index(const App& app, std::uint64_t id) {
    if (app.m_root && app.m_root->id == id) return -1;
    for (std::size_t k = 0; k < app.m_view.path.size(); ++k)
        if (app.m_view.path[k] && app.m_view.path[k]->id == id) return (int)k;
    return -2;
}

// The folders that the search expands in the Tree view are those on the way to its hits (the
// Map view ignores them, so switching views shows them at once). Folders that only an earlier
// query expanded close again; those the user had open stay open.
void sync_expansion(App& app) {
    for (auto it = app.m_search_expanded.begin(); it != app.m_search_expanded.end();) {
        if (app.m_search_ways.count(*it) == 0) {
            app.m_view.expanded.erase(*it);
            it = app.m_search_expanded.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [id, count] : app.m_search_ways)
        if (app.m_view.expanded.insert(id).second) app.m_search_expanded.insert(id);
}

gboolean on_pulse_tick(gpointer self) {
    auto* app = static_cast<App*>(self);
    if (app->m_search_hits.size() != 1) {
        app->m_search_pulse_source = 0;
        return G_SOURCE_REMOVE;
    }
    app->request_repaint();
    return G_SOURCE_CONTINUE;
}

}  // namespace

void App::open_search() {
    m_search_open = true;
    set_focus(FocusStop{Act::SearchField, 0, 0});   // typing goes into the field
    update_search();
    request_repaint();
}

bool App::matches_search(const FileNodePtr& node) const {
    if (!node || m_search_query.empty()) return false;
    return Matcher(m_search_query)(node->name);
}

// The files of closed groups are not in the tree: their folders are read (one listing at a time,
// on the group thread) and each group read takes its place in the tree, which searches again.
// The ones already asked for, or that could not be read, are not asked for again.
void App::read_groups_for_search(const std::vector<FileNodePtr>& groups) {
    m_search_groups_pending = 0;
    if (m_opened_scan || m_scanning) return;
    std::size_t asked = 0;
    for (const FileNodePtr& g : groups) {
        if (m_search_unreadable.count(g->id) || group_refusal(*g)) continue;
        if (group_pending(g->id)) {
            ++m_search_groups_pending;
            continue;
        }
        if (asked >= SEARCH_GROUP_READS) {
            ++m_search_groups_pending;   // asked for by a later update, once these are read
            continue;
        }
        open_group(g, GroupThen::Search);
        ++asked;
        if (group_pending(g->id)) ++m_search_groups_pending;
    }
}

void App::update_search() {
    m_search_hits.clear();
    m_search_ways.clear();
    m_search_index = 0;
    m_search_complete = true;
    m_search_visited = 0;
    const FileNodePtr cur = current();
    FileNodePtr origin = cur;
    // While the view only moved by stepping through hits, an edit searches where the search
    // started, not in the folder of the last hit.
    if (cur && m_search_origin && m_search_jumped_to == cur->id) {
        const int k = chain_index(*this, m_search_origin->id);
        if (k == -1) origin = m_root;
        else if (k >= 0) origin = m_view.path[(std::size_t)k];
    }
    m_search_jumped_to = 0;
    m_search_origin = m_search_query.empty() ? nullptr : origin;
    if (origin && !m_search_query.empty()) {
        Found found = collect_hits(origin, Matcher(m_search_query));
        m_search_hits = std::move(found.hits);
        m_search_ways = std::move(found.ways);
        m_search_complete = found.complete;
        m_search_visited = found.visited;
        read_groups_for_search(found.groups);
    } else {
        m_search_groups_pending = 0;
    }
    sync_expansion(*this);

    if (m_search_hits.size() == 1 && m_search_pulse_source == 0) {
        m_search_pulse_start = g_get_monotonic_time();
        m_search_pulse_source = g_timeout_add(PULSE_INTERVAL_MS, on_pulse_tick, this);
    } else if (m_search_hits.size() != 1 && m_search_pulse_source != 0) {
        g_source_remove(m_search_pulse_source);
        m_search_pulse_source = 0;
    }
    // The count is said once typing pauses, not after every character.
    if (!m_search_query.empty()) a11y::announce(*this, search_count_text(), SEARCH_COUNT_SAY_MS);

    discard_treemap_cache();
    request_repaint();
}

// Selects the next hit and brings it into view: in the Map view the hit's folder is shown (the
// zoom path then runs through the folders above it); in the Tree view its row is opened up and
// scrolled to, unless it lies outside the shown folder, which is then left as the Map view does.
void App::search_jump_next() {
    if (m_search_hits.empty()) return;
    m_search_index = (m_search_index + 1) % m_search_hits.size();
    FileNodePtr hit = m_search_hits[m_search_index];

    const int k = m_search_origin ? chain_index(*this, m_search_origin->id) : -2;
    std::vector<FileNodePtr> way;
    FileNodePtr found;
    if (k >= -1) {
        const FileNodePtr from = k == -1 ? m_root : m_view.path[(std::size_t)k];
        if (find_way(from, hit->id, m_search_ways, way, found)) {
            hit = found;   // as the tree holds it now (a deletion rebuilds nodes under their ids)
            // The folders from the origin down to the hit's, and where the shown folder is among them.
            std::vector<FileNodePtr> chain{from};
            for (const FileNodePtr& f : way) {
                if (!f->can_enter()) break;
                chain.push_back(f);
            }
            const FileNodePtr cur = current();
            std::size_t shown = chain.size();
            for (std::size_t i = 0; cur && i < chain.size(); ++i)
                if (chain[i]->id == cur->id) shown = i;
            if (m_view_mode == ViewMode::Tree && shown < chain.size()) {
                for (std::size_t i = shown + 1; i < chain.size(); ++i)
                    if (m_view.expanded.insert(chain[i]->id).second) m_search_expanded.insert(chain[i]->id);
            } else {
                std::vector<FileNodePtr> path(m_view.path.begin(), m_view.path.begin() + (k + 1));
                path.insert(path.end(), chain.begin() + 1, chain.end());
                const bool same = path.size() == m_view.path.size() &&
                                  std::equal(path.begin(), path.end(), m_view.path.begin(),
                                             [](const FileNodePtr& x, const FileNodePtr& y) { return x->id == y->id; });
                if (!same) {
                    m_view.path = std::move(path);
                    reset_view();
                }
                if (const FileNodePtr now = current()) m_search_jumped_to = now->id;
            }
        }
    }
    select(hit);
    scroll_to_selection();
}

void App::close_search() {
    m_search_open = false;
    // The focus stood in the bar that goes: back to the view.
    if (m_focus.act == Act::SearchField || m_focus.act == Act::SearchNext || m_focus.act == Act::SearchClose)
        set_focus(FocusStop{});
    m_search_query.clear();
    m_search_edited.clear();
    m_search_caret = m_search_anchor = 0;
    m_search_dragging = false;
    m_search_hits.clear();
    m_search_ways.clear();
    m_search_origin.reset();
    m_search_jumped_to = 0;
    m_search_index = 0;
    m_search_complete = true;
    m_search_visited = 0;
    sync_expansion(*this);   // folders open only for the query close
    if (m_search_pulse_source != 0) {
        g_source_remove(m_search_pulse_source);
        m_search_pulse_source = 0;
    }
    discard_treemap_cache();
    request_repaint();
}

double App::search_pulse() const {
    if (m_search_hits.size() != 1) return 0;
    double t = (double)(g_get_monotonic_time() - m_search_pulse_start) / 1e6;
    return 0.5 + 0.5 * std::sin(7.5 * t);
}

// ---- The field's editing model ----

text_edit::State App::search_edit_state() const {
    text_edit::State s{m_search_query, m_search_caret, m_search_anchor};
    if (m_search_query != m_search_edited) s.caret = s.anchor = s.text.size();
    text_edit::clamp(s);
    return s;
}

void App::set_search_edit(text_edit::State state) {
    text_edit::clamp(state);
    const bool changed = state.text != m_search_query;
    m_search_caret = state.caret;
    m_search_anchor = state.anchor;
    if (state.has_selection()) offer_primary(state.selected());
    m_search_query = std::move(state.text);
    m_search_edited = m_search_query;
    if (changed) update_search();
    request_repaint();
}

bool App::search_field_key(guint keyval, GdkModifierType mods, bool focused) {
    const bool ctrl = (mods & GDK_CONTROL_MASK) != 0;
    const bool shift = (mods & GDK_SHIFT_MASK) != 0;
    const bool alt = (mods & GDK_MOD1_MASK) != 0;
    if (alt) return false;   // menu mnemonics
    text_edit::State s = search_edit_state();
    const text_edit::Unit by = ctrl ? text_edit::Unit::Word : text_edit::Unit::Character;
    if (ctrl) {
        switch (keyval) {
        case GDK_KEY_a: case GDK_KEY_A:
            text_edit::select_all(s);
            set_search_edit(std::move(s));
            return true;
        case GDK_KEY_c: case GDK_KEY_C: case GDK_KEY_Insert:
            if (s.has_selection()) copy_text(s.selected());
            return true;
        case GDK_KEY_x: case GDK_KEY_X:
            if (s.has_selection()) {
                copy_text(s.selected());
                text_edit::erase(s, -1, by);
                set_search_edit(std::move(s));
            }
            return true;
        case GDK_KEY_v: case GDK_KEY_V:
            paste_into_search(false);
            return true;
        default: break;
        }
    }
    if (shift && !ctrl && keyval == GDK_KEY_Insert) {
        paste_into_search(false);
        return true;
    }
    switch (keyval) {
    case GDK_KEY_BackSpace:
        // Taken even when nothing is left to delete: it never goes up a level from the field.
        if (text_edit::erase(s, -1, by)) set_search_edit(std::move(s));
        return true;
    case GDK_KEY_Delete: case GDK_KEY_KP_Delete:
        // With nothing after the caret and nothing selected, Delete marks the selected item as
        // it does outside the field.
        if (!s.has_selection() && s.caret >= s.text.size()) return false;
        text_edit::erase(s, 1, by);
        set_search_edit(std::move(s));
        return true;
    case GDK_KEY_Left: case GDK_KEY_KP_Left: case GDK_KEY_Right: case GDK_KEY_KP_Right:
        if (!focused) return false;
        text_edit::move(s, keyval == GDK_KEY_Left || keyval == GDK_KEY_KP_Left ? -1 : 1, by, shift);
        set_search_edit(std::move(s));
        return true;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: case GDK_KEY_End: case GDK_KEY_KP_End:
        if (!focused) return false;
        text_edit::move(s, keyval == GDK_KEY_Home || keyval == GDK_KEY_KP_Home ? -1 : 1, text_edit::Unit::Whole, shift);
        set_search_edit(std::move(s));
        return true;
    default: break;
    }
    // Characters typed with Ctrl held are shortcuts (Ctrl+Q), not text for the query.
    const gunichar ch = gdk_keyval_to_unicode(keyval);
    if (ch > 31 && ch != 127 && !ctrl) {
        char buf[8];
        const int n = g_unichar_to_utf8(ch, buf);
        text_edit::insert(s, std::string_view(buf, (std::size_t)n));
        set_search_edit(std::move(s));
        return true;
    }
    return false;
}

std::size_t App::search_offset_at(double x) const {
    if (m_search_query.empty()) return 0;
    PangoLayout* layout = layout_for(m_search_query, Font::Body);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout, (int)((x - m_search_text_x) * PANGO_SCALE), 0, &index, &trailing);
    std::size_t at = (std::size_t)std::max(0, index);
    // A press on the right half of a character puts the caret after it.
    for (; trailing > 0 && at < m_search_query.size(); --trailing)
        at = (std::size_t)(g_utf8_next_char(m_search_query.c_str() + at) - m_search_query.c_str());
    g_object_unref(layout);
    return std::min(at, m_search_query.size());
}

void App::search_pointer_press(double x, bool extend, bool word) {
    text_edit::State s = search_edit_state();
    const std::size_t at = search_offset_at(x);
    if (word) text_edit::select_word(s, at);
    else text_edit::place(s, at, extend);
    m_search_dragging = !word;
    set_search_edit(std::move(s));
}

namespace {

struct PasteRequest {
    App* app;
    std::weak_ptr<int> life;
    bool primary;
};

void on_paste_text(GtkClipboard*, const gchar* text, gpointer data) {
    std::unique_ptr<PasteRequest> request(static_cast<PasteRequest*>(data));
    if (request->life.expired() || !text) return;
    App& app = *request->app;
    if (!app.m_search_open) return;
    text_edit::State s = app.search_edit_state();
    text_edit::insert(s, text);
    app.set_search_edit(std::move(s));
}

}  // namespace

void App::paste_into_search(bool primary) {
    GdkDisplay* display = m_window ? gtk_widget_get_display(m_window) : gdk_display_get_default();
    if (!display) return;
    GtkClipboard* clipboard = gtk_clipboard_get_for_display(display, primary ? GDK_SELECTION_PRIMARY : GDK_SELECTION_CLIPBOARD);
    if (!clipboard) return;
    gtk_clipboard_request_text(clipboard, on_paste_text, new PasteRequest{this, m_life, primary});
}
