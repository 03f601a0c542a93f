// The keyboard focus on the painted canvas: which control Tab, Shift+Tab and F6 stand on, what
// Return and Space press there, the focus inside an open overlay, and the ring that shows it. The
// stops are read from the last frame's hit targets, so whatever is painted clickable is reachable
// by keyboard in the order a reader reads the window.
#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "accessible.h"
#include "app.h"
#include "commands.h"
#include "i18n.h"
#include "settings.h"

namespace {

using Act = App::Act;
using Region = App::FocusRegion;

// Targets the view's own walk reaches (the arrows), not Tab.
bool walked_by_view(Act act) { return act == Act::Tile || act == Act::TreeRow || act == Act::TreeDisclosure; }

// A radio group's choices share one stop: Tab enters the group, the arrows move inside it. The
// group is a setting with choices (settings::table()); null for a stop on anything else.
const settings::Spec* radio_setting(const App& app, Act act, int index) {
    const App::SettingHit hit = app.setting_hit(act, index);
    return hit.spec && hit.spec->type != settings::Type::Flag && hit.spec->type != settings::Type::List ? hit.spec
                                                                                                         : nullptr;
}

RectF centre(const RectF& r) { return RectF{r.x + r.w / 2, r.y + r.h / 2, 0, 0}; }

bool holds(const RectF& box, const RectF& r) {
    const RectF c = centre(r);
    return box.w > 0 && box.h > 0 && box.contains(c.x, c.y);
}

}  // namespace

App::FocusStop App::stop_of(const HitTarget& target) {
    return FocusStop{target.act, target.index, target.node ? target.node->id : 0};
}

std::vector<App::FocusEntry> App::focus_chain() const {
    const std::size_t end = std::min(m_overlay_targets_begin, m_targets.size());
    struct Place {
        const RectF* rect;
        Region region;
    };
    const Place places[] = {{&m_r_toolbar, Region::Toolbar}, {&m_r_pathbar, Region::PathBar},
                            {&m_r_search, Region::Search},   {&m_r_denied, Region::Banners},
                            {&m_r_notice, Region::Banners},
                            {&m_r_opened, Region::Banners},  {&m_r_freed, Region::Banners},
                            {&m_r_basket, Region::DeleteList}, {&m_r_legend, Region::Legend},
                            {&m_r_status, Region::Status},   {&m_r_details, Region::Details},
                            {&m_r_content, Region::View}};
    constexpr int PLACES = (int)(sizeof places / sizeof places[0]);
    struct Found {
        FocusEntry entry;
        int place;      // the bar it lies in (banners stack in one region)
        double x;       // left to right within a bar
        std::size_t painted;
    };
    std::vector<Found> found;
    for (std::size_t i = 0; i < end; ++i) {
        const HitTarget& t = m_targets[i];
        if (walked_by_view(t.act) || t.act == Act::None) continue;
        const FocusStop stop = stop_of(t);
        if (std::any_of(found.begin(), found.end(), [&](const Found& f) { return f.entry.stop == stop; })) continue;
        int place = PLACES - 1;   // what lies in no bar belongs to the view
        for (int k = 0; k < PLACES; ++k)
            if (holds(*places[k].rect, t.rect)) {
                place = k;
                break;
            }
        found.push_back(Found{FocusEntry{stop, places[place].region}, place, t.rect.x, i});
    }
    // Reading order: region by region, bar by bar, each bar's controls left to right; the
    // content area's in the order painted (the Tree view's headings first), and the view's own
    // stop after the headings.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.entry.region != b.entry.region) return (int)a.entry.region < (int)b.entry.region;
        if (a.place != b.place) return a.place < b.place;
        if (a.entry.region != Region::View && a.x != b.x) return a.x < b.x;
        return a.painted < b.painted;
    });
    std::vector<FocusEntry> out;
    for (const Found& f : found) out.push_back(f.entry);
    if (m_root && !m_scanning) {
        auto at = std::find_if(out.begin(), out.end(), [](const FocusEntry& e) {
            return (int)e.region > (int)Region::View || (e.region == Region::View && e.stop.act != Act::SortColumn);
        });
        out.insert(at, FocusEntry{FocusStop{}, Region::View});
    }
    return out;
}

std::vector<App::FocusStop> App::overlay_focus_chain() const {
    std::vector<FocusStop> out;
    switch (m_overlay) {
    case Overlay::None:
    case Overlay::Menu: return out;
    case Overlay::Dialog:
        for (const DialogButton& b : m_dialog_buttons) out.push_back(FocusStop{Act::DialogButton, b.id, 0});
        return out;
    case Overlay::Largest:
        if (m_largest && !m_largest->files.empty()) out.push_back(FocusStop{});   // the list: arrows walk its rows
        break;
    case Overlay::Settings:
    case Overlay::Sizes:
    case Overlay::About:
    case Overlay::Shortcuts: break;
    }
    for (std::size_t i = std::min(m_overlay_targets_begin, m_targets.size()); i < m_targets.size(); ++i) {
        const HitTarget& t = m_targets[i];
        if (t.act == Act::LargestRow || t.act == Act::LargestMark || t.act == Act::None) continue;
        const FocusStop stop = stop_of(t);
        if (const settings::Spec* radio = radio_setting(*this, t.act, t.index)) {
            // One stop per group: the focused choice while the focus is in it, else the chosen one.
            auto same_group = [&](const FocusStop& s) { return radio_setting(*this, s.act, s.index) == radio; };
            const bool here = m_overlay_focus == stop;
            auto at = std::find_if(out.begin(), out.end(), same_group);
            if (at == out.end()) out.push_back(stop);
            else if (here || (!same_group(m_overlay_focus) && setting_chosen(t.act, t.index))) *at = stop;
            continue;
        }
        if (std::find(out.begin(), out.end(), stop) == out.end()) out.push_back(stop);
    }
    return out;
}

const App::HitTarget* App::focused_target() const {
    const FocusStop& f = active_focus();
    if (f.act == Act::None) return nullptr;
    const std::size_t begin = m_overlay == Overlay::None ? 0 : std::min(m_overlay_targets_begin, m_targets.size());
    const std::size_t end = m_overlay == Overlay::None ? std::min(m_overlay_targets_begin, m_targets.size())
                                                       : m_targets.size();
    for (std::size_t i = begin; i < end; ++i)
        if (stop_of(m_targets[i]) == f) return &m_targets[i];
    return nullptr;
}

void App::set_focus(const FocusStop& stop) {
    FocusStop& f = m_overlay == Overlay::None ? m_focus : m_overlay_focus;
    if (f == stop) return;
    f = stop;
    a11y::notify(*this, a11y::Change::Focus);
    request_repaint();
}

void App::move_focus(int step) {
    std::vector<FocusStop> stops;
    if (m_overlay == Overlay::None) {
        for (const FocusEntry& e : focus_chain()) stops.push_back(e.stop);
    } else {
        stops = overlay_focus_chain();
    }
    if (stops.empty()) return;
    const FocusStop& now = active_focus();
    const auto at = std::find(stops.begin(), stops.end(), now);
    const std::ptrdiff_t n = (std::ptrdiff_t)stops.size();
    // The focus may stand on nothing listed (the dialog itself, a control no longer painted):
    // Tab takes the first stop, Shift+Tab the last.
    std::ptrdiff_t next = 0;
    if (at == stops.end()) next = step > 0 ? 0 : n - 1;
    else next = ((at - stops.begin()) + step % n + n) % n;
    set_focus(stops[(std::size_t)next]);
}

void App::move_focus_region(int step) {
    if (m_overlay != Overlay::None) return;
    const std::vector<FocusEntry> chain = focus_chain();
    if (chain.empty()) return;
    Region here = Region::View;
    for (const FocusEntry& e : chain)
        if (e.stop == m_focus) here = e.region;
    const int count = (int)Region::Count;
    for (int k = 1; k <= count; ++k) {
        const Region r = (Region)((((int)here + step * k) % count + count) % count);
        // The view's own stop when the region is the view; otherwise its first control.
        const FocusEntry* first = nullptr;
        for (const FocusEntry& e : chain) {
            if (e.region != r) continue;
            if (!first) first = &e;
            if (r == Region::View && e.stop.act == Act::None) first = &e;
        }
        if (first) {
            set_focus(first->stop);
            return;
        }
    }
}

bool App::move_focus_within(int step) {
    const FocusStop now = active_focus();
    if (now.act == Act::None) return false;
    if (m_overlay == Overlay::Dialog) {
        const std::vector<FocusStop> stops = overlay_focus_chain();
        const auto at = std::find(stops.begin(), stops.end(), now);
        if (at == stops.end()) return false;
        const std::ptrdiff_t i = (at - stops.begin()) + step;
        if (i < 0 || i >= (std::ptrdiff_t)stops.size()) return false;
        set_focus(stops[(std::size_t)i]);
        return true;
    }
    if (m_overlay != Overlay::None) {
        // A radio group's choices, in the order they are painted.
        const settings::Spec* radio = radio_setting(*this, now.act, now.index);
        if (!radio) return false;
        std::vector<FocusStop> group;
        for (std::size_t i = std::min(m_overlay_targets_begin, m_targets.size()); i < m_targets.size(); ++i)
            if (radio_setting(*this, m_targets[i].act, m_targets[i].index) == radio) group.push_back(stop_of(m_targets[i]));
        const auto at = std::find(group.begin(), group.end(), now);
        if (at == group.end()) return false;
        const std::ptrdiff_t i = (at - group.begin()) + step;
        if (i < 0 || i >= (std::ptrdiff_t)group.size()) return false;
        set_focus(group[(std::size_t)i]);
        return true;
    }
    const std::vector<FocusEntry> chain = focus_chain();
    const auto at = std::find_if(chain.begin(), chain.end(), [&](const FocusEntry& e) { return e.stop == now; });
    if (at == chain.end()) return false;
    const std::ptrdiff_t i = (at - chain.begin()) + step;
    if (i < 0 || i >= (std::ptrdiff_t)chain.size() || chain[(std::size_t)i].region != at->region) return false;
    set_focus(chain[(std::size_t)i].stop);
    return true;
}

bool App::press_focused() {
    const HitTarget* t = focused_target();
    if (!t || t->act == Act::SearchField) return false;
    const RectF c = centre(t->rect);
    on_click(c.x, c.y, false);
    return true;
}

const App::DialogButton* App::initial_dialog_button() const {
    const DialogButton* first = nullptr;
    for (const DialogButton& b : m_dialog_buttons)
        if (!b.cancel) {
            first = &b;
            break;
        }
    if (!first || !first->irreversible) return first;
    for (const DialogButton& b : m_dialog_buttons)
        if (b.cancel) return &b;
    return nullptr;
}

void App::overlay_opened() {
    m_overlay_opened_us = g_get_monotonic_time();
    m_overlay_focus = FocusStop{};
    if (m_overlay == Overlay::Dialog)
        if (const DialogButton* b = initial_dialog_button()) m_overlay_focus = FocusStop{Act::DialogButton, b->id, 0};
    // An overlay opened from the GTK menu bar: the keys go to the canvas, which now shows it.
    if (m_canvas && !gtk_widget_has_focus(m_canvas)) gtk_widget_grab_focus(m_canvas);
}

void App::draw_focus_ring() {
    if (m_canvas && !gtk_widget_has_focus(m_canvas)) return;
    RectF r;
    if (const HitTarget* t = focused_target()) {
        r = RectF{t->rect.x - 2, t->rect.y - 2, t->rect.w + 4, t->rect.h + 4};
    } else if (m_overlay == Overlay::None && m_focus.act == Act::None && m_view_mode == ViewMode::Tree &&
               m_tree_column > 0 && m_view.selected) {
        // The selected row shows itself; a cell that Ctrl+Right moved to gets the ring.
        for (const HitTarget& h : m_targets)
            if (h.act == Act::TreeRow && h.node && h.node->id == m_view.selected->id) {
                const RectF cell = tree_cell_rect(h.rect, m_tree_column);
                r = RectF{cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2};
                break;
            }
    }
    if (r.w > 0 && r.h > 0) stroke_round_rect(r, 4, m_palette.accent, 2);
}
