// The ATK objects of the canvas. GTK makes the canvas's accessible only when an assistive
// technology asks for it; the item objects below it are made one by one when one is asked for
// (the containers manage their descendants), cached per item so that the same thing is always the
// same object, and every call on them is answered from the current description (accessible.h). An
// object whose item is gone, or whose canvas is gone, reports itself defunct; the bridge may keep
// such an object for a while after it was handed out, so no object holds a pointer into the tree
// or the App of its own.
//
// Events go out on the main thread only: after every frame the description is made anew (only
// while objects exist) and compared with the one before: gone items become defunct and are
// removed, new ones are added, renamed ones and changed states are told, and the accessible focus
// (the selection, or the focused control of an overlay) moves with state-changed and
// active-descendant-changed events.
#include "accessible.h"

#include <gtk/gtk-a11y.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

#include "debug_log.h"
#include "i18n.h"

namespace {

using a11y::Element;
using a11y::Model;
using a11y::Role;

// Counts the item objects made by ref_object since the program started. It is not lowered when one
// goes away, so it shows how much was asked for over the whole run, not how many objects are
// alive.
std::size_t g_items_created = 0;

AtkRole atk_role_of(Role r) {
    switch (r) {
    case Role::Panel: return ATK_ROLE_PANEL;
    case Role::ToolBar: return ATK_ROLE_TOOL_BAR;
    case Role::StatusBar: return ATK_ROLE_STATUSBAR;
    case Role::InfoBar: return ATK_ROLE_INFO_BAR;
    case Role::Label: return ATK_ROLE_LABEL;
    case Role::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case Role::ToggleButton: return ATK_ROLE_TOGGLE_BUTTON;
    case Role::RadioButton: return ATK_ROLE_RADIO_BUTTON;
    case Role::CheckBox: return ATK_ROLE_CHECK_BOX;
    case Role::Link: return ATK_ROLE_LINK;
    case Role::Entry: return ATK_ROLE_ENTRY;
    case Role::List: return ATK_ROLE_LIST;
    case Role::ListItem: return ATK_ROLE_LIST_ITEM;
    case Role::TreeTable: return ATK_ROLE_TREE_TABLE;
    case Role::ColumnHeader: return ATK_ROLE_COLUMN_HEADER;
    case Role::TableCell: return ATK_ROLE_TABLE_CELL;
    case Role::Menu: return ATK_ROLE_MENU;
    case Role::MenuItem: return ATK_ROLE_MENU_ITEM;
    case Role::CheckMenuItem: return ATK_ROLE_CHECK_MENU_ITEM;
    case Role::Separator: return ATK_ROLE_SEPARATOR;
    case Role::Dialog: return ATK_ROLE_DIALOG;
    case Role::Notification: return ATK_ROLE_NOTIFICATION;
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can name a
    // Role added without a case. At run time such a value ends here and is told as an unknown
    // role.
    return ATK_ROLE_UNKNOWN;
}

// ---------------------------------------------------------------------------------------------
// Types

struct CanvasState;

// An instance struct of GObject, which allocates it as zeroed raw memory and runs no C++
// constructors or destructors. The parent has to stay the first field for the casts to work, and
// the vector is held by pointer, made in kv_canvas_init and deleted in kv_canvas_dispose.
struct KvCanvas {
    GtkDrawingArea parent;
    // Not owned. Null between g_object_new and the assignment in canvas_new, and again after
    // dispose; drawing and app_of both test it.
    App* app;
    AtkObject* accessible;   // weak: set by the accessible while it lives
    std::vector<double>* frame_ms;   // draw durations, kept only for the diagnostic log
};
struct KvCanvasClass {
    GtkDrawingAreaClass parent_class;
};

// The C++ part lives behind `state`, allocated in the instance init and deleted in finalize.
// Losing the widget does not delete it: widget_unset only empties it, so questions that come later
// still find a state and are answered as if there were no App.
struct KvCanvasAccessible {
    GtkWidgetAccessible parent;
    CanvasState* state;
};
struct KvCanvasAccessibleClass {
    GtkWidgetAccessibleClass parent_class;
};

// Holds no answer of its own, just the way to one: the owner leads to the current Model and the
// key to the Element in it. That is why an object can outlive any number of rebuilt descriptions,
// in which the same item may sit at another index.
struct KvItem {
    AtkObject parent;
    KvCanvasAccessible* owner;   // weak pointer: cleared when the canvas's accessible goes
    // A copy of Element::key, since the element it came from goes with the next description. Freed
    // in kv_item_finalize.
    char* key;
    // Goes from FALSE to TRUE once, in make_defunct, and not back. If the same key appears again
    // later, ref_object makes a fresh object for it, as the old one has left the cache.
    gboolean defunct;
};
struct KvItemClass {
    AtkObjectClass parent_class;
};

// Declared by hand because the cast macros and item_type_for use these functions before the
// G_DEFINE_TYPE lines further down define them.
GType kv_canvas_get_type();
GType kv_canvas_accessible_get_type();
GType kv_item_get_type();
GType kv_group_get_type();
GType kv_table_get_type();
GType kv_cell_get_type();
GType kv_entry_get_type();

#define KV_CANVAS(o) (G_TYPE_CHECK_INSTANCE_CAST((o), kv_canvas_get_type(), KvCanvas))
#define KV_IS_CANVAS(o) (G_TYPE_CHECK_INSTANCE_TYPE((o), kv_canvas_get_type()))
#define KV_CANVAS_ACCESSIBLE(o) (G_TYPE_CHECK_INSTANCE_CAST((o), kv_canvas_accessible_get_type(), KvCanvasAccessible))
// Accepts the group, table, cell and entry objects too, since their types derive from KvItem and
// their structs begin with one.
#define KV_ITEM(o) (G_TYPE_CHECK_INSTANCE_CAST((o), kv_item_get_type(), KvItem))
#define KV_IS_ITEM(o) (G_TYPE_CHECK_INSTANCE_TYPE((o), kv_item_get_type()))

// What the canvas's accessible knows beyond GTK's widget accessible.
struct CanvasState {
    // Copied from the canvas when the accessible is initialised and cleared in widget_unset. Read
    // it through app_of, which also checks that the widget still has its App.
    App* app = nullptr;
    Model model;
    bool built = false;       // `model` has been made at least once
    bool stale = true;        // a frame was painted since `model` was made
    bool replaced = false;    // the view was replaced: containers tell their new children
    bool asked = false;       // an assistive technology asked for children or points
    // The view, the tree or the language changed and no frame was painted since: the last
    // frame's targets no longer match the App, so the description stays as it was (old objects
    // keep their texts until the frame makes them defunct).
    bool awaiting_frame = false;
    // App::m_repaint_requests when the last frame was painted: while it differs, a frame is on
    // its way and the targets the description is made from may be behind the App.
    std::uint64_t painted_requests = 0;
    // Keyed by Element::key. The reference held here keeps an object alive between questions, and
    // it is what lets kv_item_get_parent and kv_table_get_column_header return pointers the caller
    // does not own.
    std::unordered_map<std::string, AtkObject*> cache;   // one reference each
    // A key and not an index, because indexes change with each description. Empty when nothing has
    // the focus.
    std::string focus_key;    // the accessible focus last told
    // Source id of the queued refresh, 0 for none. While it is set, mark_stale queues no second
    // one, so many changes in a row cost one rebuild.
    guint idle = 0;
    // The last announcement: a notification object of its own, made anew for each one.
    std::string announcement;
    // 0 means nothing was announced yet, and refresh then adds no notification. The number goes
    // into the notification's key, so saying the same text twice still gives two different
    // objects.
    std::uint64_t announcement_serial = 0;
    std::string pending_announcement;   // waiting for its delay
    // Source id of the delayed announcement, 0 for none. A newer announcement with a text removes
    // it, so at most one is waiting.
    guint announce_timer = 0;
};

// Takes null so that callers can pass an item's owner straight on, which GObject has set to null
// if the canvas's accessible is gone.
CanvasState* state_of(KvCanvasAccessible* acc) { return acc ? acc->state : nullptr; }

// Both ends are tested because they end at different moments: kv_canvas_dispose clears the
// widget's App, while the copy in the state stays until widget_unset. In between, this already
// answers null.
App* app_of(KvCanvasAccessible* acc) {
    CanvasState* s = state_of(acc);
    if (!s || !s->app) return nullptr;
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(acc));
    if (!widget || !KV_IS_CANVAS(widget) || !KV_CANVAS(widget)->app) return nullptr;
    return s->app;
}

void refresh(KvCanvasAccessible* acc);

// The current description, made anew when a frame was painted since.
const Model* model_of(KvCanvasAccessible* acc) {
    // The pointer returned leads into the state and its content is replaced by the next refresh,
    // so use it within one call and do not store it or its elements. When refresh holds back
    // because a frame is on its way, `stale` stays true, the old model is returned, and the next
    // question tries again. A model that was not built yet is built at once, since holding back
    // needs `built`.
    CanvasState* s = state_of(acc);
    if (!s || !app_of(acc)) return nullptr;
    if (s->stale || !s->built) refresh(acc);
    return &s->model;
}

// Null covers each way an item can be gone: marked defunct, its canvas's accessible gone, no App
// any more, or its key missing from the current description. Callers turn null into an empty
// answer. The pointer is valid until the next refresh.
const Element* element_of(KvItem* item) {
    if (!item || item->defunct || !item->owner) return nullptr;
    const Model* m = model_of(item->owner);
    if (!m) return nullptr;
    return m->find(item->key);
}

// The type decides which ATK interfaces an object offers: List and Menu add selection, TreeTable
// adds selection and table, cells and headers add table cell, Entry adds text and editable text.
// It is fixed when the object is made, so a key has to stand for one role as long as its object
// lives.
GType item_type_for(Role r) {
    switch (r) {
    case Role::List: case Role::Menu: return kv_group_get_type();
    case Role::TreeTable: return kv_table_get_type();
    case Role::TableCell: case Role::ColumnHeader: return kv_cell_get_type();
    case Role::Entry: return kv_entry_get_type();
    default: return kv_item_get_type();
    }
}

// The object of element `index` (the canvas for -1), made and cached on first use; a new reference.
AtkObject* ref_object(KvCanvasAccessible* acc, int index) {
    // `index` has to come from the current model, so callers go through model_of or index_of
    // first. A negative index stands for the canvas, which is how a top-level element names its
    // parent.
    if (index < 0) return ATK_OBJECT(g_object_ref(acc));
    CanvasState* s = state_of(acc);
    const Element& e = s->model.elements[(std::size_t)index];
    auto it = s->cache.find(e.key);
    if (it != s->cache.end()) return ATK_OBJECT(g_object_ref(it->second));
    auto* item = static_cast<KvItem*>(g_object_new(item_type_for(e.role), nullptr));
    item->owner = acc;
    // GObject writes null into item->owner when the canvas's accessible goes. The address
    // registered is a field of the item, so kv_item_finalize has to take it off again, or GObject
    // would write into freed memory.
    g_object_add_weak_pointer(G_OBJECT(acc), reinterpret_cast<gpointer*>(&item->owner));
    item->key = g_strdup(e.key.c_str());
    AtkObject* obj = ATK_OBJECT(item);
    obj->role = atk_role_of(e.role);
    atk_object_initialize(obj, nullptr);
    // The reference from g_object_new passes to the cache, and the one returned below is the
    // caller's. A fresh object therefore leaves with a count of two, and with one once the caller
    // has dropped its own.
    s->cache.emplace(e.key, obj);
    ++g_items_created;
    return ATK_OBJECT(g_object_ref(obj));
}

// Borrowed, and null for an object nobody has asked for. The events use this instead of ref_object
// where a container without an object has no listener to tell.
AtkObject* cached(CanvasState* s, const std::string& key) {
    auto it = s->cache.find(key);
    return it == s->cache.end() ? nullptr : it->second;
}

// Looks in the top list for parent -1 and in the parent's children otherwise. With siblings {7, 9,
// 12}, element 9 gives 1. -1 means the list does not hold the element.
int index_in_parent(const Model& m, int index) {
    const int parent = m.elements[(std::size_t)index].parent;
    const std::vector<int>& siblings = parent < 0 ? m.top : m.elements[(std::size_t)parent].children;
    auto it = std::find(siblings.begin(), siblings.end(), index);
    return it == siblings.end() ? -1 : (int)(it - siblings.begin());
}

// GTK knows one focus for the whole canvas. An item is reported focused when it is the
// description's focus and this is true as well.
bool canvas_focused(KvCanvasAccessible* acc) {
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(acc));
    return widget && gtk_widget_has_focus(widget);
}

void add_states(AtkStateSet* set, const Element& e, bool focused) {
    if (e.enabled) {
        atk_state_set_add_state(set, ATK_STATE_ENABLED);
        atk_state_set_add_state(set, ATK_STATE_SENSITIVE);
    }
    // An empty rectangle means the element is described but not on screen, so it gets neither
    // visible nor showing. tell_states uses the same test for its showing event.
    if (e.rect.w > 0 && e.rect.h > 0) {
        atk_state_set_add_state(set, ATK_STATE_VISIBLE);
        atk_state_set_add_state(set, ATK_STATE_SHOWING);
    }
    if (e.focusable) atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
    if (focused) atk_state_set_add_state(set, ATK_STATE_FOCUSED);
    if (e.selectable) atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
    if (e.selected) atk_state_set_add_state(set, ATK_STATE_SELECTED);
    if (e.checkable) atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
    if (e.checked) atk_state_set_add_state(set, ATK_STATE_CHECKED);
    if (e.expandable) atk_state_set_add_state(set, ATK_STATE_EXPANDABLE);
    if (e.expanded) atk_state_set_add_state(set, ATK_STATE_EXPANDED);
    if (e.modal) atk_state_set_add_state(set, ATK_STATE_MODAL);
    if (e.is_default) atk_state_set_add_state(set, ATK_STATE_DEFAULT);
    if (e.manages_descendants) atk_state_set_add_state(set, ATK_STATE_MANAGES_DESCENDANTS);
    // These states follow from the role alone; Element has no flag for them in use here.
    if (e.role == Role::Dialog || e.role == Role::Menu) atk_state_set_add_state(set, ATK_STATE_ACTIVE);
    if (e.role == Role::Label || e.role == Role::Entry) atk_state_set_add_state(set, ATK_STATE_SINGLE_LINE);
    if (e.role == Role::Entry) atk_state_set_add_state(set, ATK_STATE_EDITABLE);
}

// Tells the differences between two descriptions of one key. `enabled` is listed twice because
// add_states turns that flag into two ATK states, and a listener keeping its own copy needs an
// event for both.
void tell_states(AtkObject* obj, const Element& before, const Element& after) {
    struct Pair {
        // A pointer to a bool member, so that the loop below can read the same flag from the old
        // and the new element.
        bool Element::*field;
        AtkStateType state;
    };
    static const Pair pairs[] = {
        {&Element::enabled, ATK_STATE_ENABLED},   {&Element::enabled, ATK_STATE_SENSITIVE},
        {&Element::selected, ATK_STATE_SELECTED}, {&Element::checked, ATK_STATE_CHECKED},
        {&Element::expanded, ATK_STATE_EXPANDED}, {&Element::expandable, ATK_STATE_EXPANDABLE},
    };
    for (const Pair& p : pairs)
        if (before.*p.field != after.*p.field) atk_object_notify_state_change(obj, p.state, after.*p.field);
    const bool shown_before = before.rect.w > 0 && before.rect.h > 0;
    const bool shown_after = after.rect.w > 0 && after.rect.h > 0;
    if (shown_before != shown_after) atk_object_notify_state_change(obj, ATK_STATE_SHOWING, shown_after);
}

// An editable text's changes as a GTK entry tells them: what was removed and inserted (between
// the common start and end of the old and new text, in characters), the caret, the selection.
void tell_text(AtkObject* obj, const Element& before, const Element& after) {
    // Finds the one changed stretch by taking off what is alike at both ends. From "cat" to "cart"
    // the head is 2 bytes and the tail 1, so nothing was removed and "r" was inserted at character
    // 2. Replacing a word in the middle gives one removal and one insertion at the same offset.
    if (before.text != after.text) {
        const std::string& x = before.text;
        const std::string& y = after.text;
        // True for a byte inside a UTF-8 sequence, of the form 10xxxxxx. The end of the text
        // counts as a boundary, so a head that reaches it is not pulled back for that text.
        auto continuation = [](const std::string& t, std::size_t i) {
            return i < t.size() && ((unsigned char)t[i] & 0xC0) == 0x80;
        };
        // Comparing bytes can stop in the middle of a character. From "é" (C3 A9) to "è" (C3 A8)
        // the first byte is alike, so head is 1; byte 1 is a continuation, head goes back to 0,
        // and the whole letter is told as replaced.
        std::size_t head = 0;   // bytes alike at the start, ending at a character boundary
        while (head < x.size() && head < y.size() && x[head] == y[head]) ++head;
        while (head > 0 && (continuation(x, head) || continuation(y, head))) --head;
        // The limits subtract the head so that no byte is counted at both ends. From "aa" to "aaa"
        // the head takes 2 bytes, which leaves the old text none for the tail, and one "a" is told
        // as inserted at 2. Testing x alone for continuation bytes is enough, since the tail's
        // bytes are the same in y.
        std::size_t tail = 0;   // bytes alike at the end, not reaching into the head
        while (tail < x.size() - head && tail < y.size() - head && x[x.size() - 1 - tail] == y[y.size() - 1 - tail])
            ++tail;
        while (tail > 0 && continuation(x, x.size() - tail)) --tail;
        const std::string removed = x.substr(head, x.size() - head - tail);
        const std::string inserted = y.substr(head, y.size() - head - tail);
        // ATK counts characters, `head` counts bytes: after the common start "hé", which is 3
        // bytes long, the offset is 2. The start is the same in both texts, so the offset holds
        // for the removal and the insertion.
        const gint at = (gint)g_utf8_pointer_to_offset(x.c_str(), x.c_str() + head);
        // The removal goes out before the insertion, so a listener that applies both in turn to
        // its copy of the old text ends with the new one.
        if (!removed.empty())
            g_signal_emit_by_name(obj, "text-remove", at, (gint)g_utf8_strlen(removed.c_str(), -1), removed.c_str());
        if (!inserted.empty())
            g_signal_emit_by_name(obj, "text-insert", at, (gint)g_utf8_strlen(inserted.c_str(), -1), inserted.c_str());
    }
    if (before.caret != after.caret) g_signal_emit_by_name(obj, "text-caret-moved", (gint)after.caret);
    if (before.selection_start != after.selection_start || before.selection_end != after.selection_end)
        g_signal_emit_by_name(obj, "text-selection-changed");
}

void make_defunct(AtkObject* obj) {
    // A second call does nothing, so the change is told at most once for an object. The flag is
    // set before the event, so a listener that asks back already gets the answers of a defunct
    // object. The caller's reference is left alone.
    KvItem* item = KV_ITEM(obj);
    if (item->defunct) return;
    item->defunct = TRUE;
    atk_object_notify_state_change(obj, ATK_STATE_DEFUNCT, TRUE);
}

// Makes the description anew and tells what changed since the last one.
void refresh(KvCanvasAccessible* acc) {
    // Makes the new description, puts it in place, and then compares old and new in a fixed order:
    // gone items, items that stay, new children, notifications, focus. Elements are matched by key
    // throughout, as an index means something only within its own model. When it returns early for
    // a frame on its way, `stale` and `replaced` keep their values for the next try.
    CanvasState* s = state_of(acc);
    App* app = app_of(acc);
    if (!s || !app) return;
    // While a frame is on its way the last frame's targets may be behind the App: what was
    // built answers every question, and the frame, once painted, is described (once, however
    // many keys came before it).
    if (s->built && (s->awaiting_frame || app->m_repaint_requests != s->painted_requests)) return;
    Model next = a11y::describe(*app);
    if (s->announcement_serial > 0) {
        // The last announcement, first among the canvas's children (the hit tests look from the
        // last), where the status bar is.
        Element note;
        // A new serial gives a new key, say "announcement:3" after "announcement:2". The
        // comparison below then sees one item gone and another one new, and the new one is told as
        // showing even if the words are the same.
        note.key = "announcement:" + std::to_string(s->announcement_serial);
        note.role = Role::Notification;
        note.name = s->announcement;
        note.rect = app->m_r_status;
        // Appended at the end of `elements` although it comes first in `top`: inserting it in
        // front would shift the indexes that parents, children and by_key hold. With 12 elements
        // and a top of {0, 5}, the note becomes element 12 and the top {12, 0, 5}.
        const int i = (int)next.elements.size();
        next.by_key.emplace(note.key, i);
        next.elements.push_back(std::move(note));
        next.top.insert(next.top.begin(), i);
    }
    // The new model is in place and `stale` is off before the first event goes out. A listener may
    // ask back from inside an event, and model_of then answers from the new description instead of
    // starting another refresh.
    Model before = std::move(s->model);
    const bool had = s->built;
    s->model = std::move(next);
    s->built = true;
    s->stale = false;
    // Taken and cleared together, so one replaced view is told by one refresh.
    const bool replaced = s->replaced;
    s->replaced = false;
    // With no earlier description there is nothing to compare, so nothing is told. The focus is
    // just noted, or the next refresh would report it as a move.
    if (!had) {
        if (s->model.focus >= 0) s->focus_key = s->model.elements[(std::size_t)s->model.focus].key;
        return;
    }
    const Model& now = s->model;
    AtkObject* canvas = ATK_OBJECT(acc);
    // Looked up before step 1, which may take this object out of the cache. Step 1 sets the
    // pointer to null if it lets go of the object, and step 4 then skips the event for losing the
    // focus.
    AtkObject* focus_before = cached(s, s->focus_key);

    // 1. Gone items: defunct, then removed from their containers.
    std::vector<std::string> gone;
    // The keys are collected first because the loop below erases from the map, which must not
    // happen while it is being walked.
    for (const auto& [key, obj] : s->cache)
        if (!now.find(key)) gone.push_back(key);
    for (const std::string& key : gone) {
        AtkObject* obj = s->cache[key];
        // Parent and position come from the old description, as the new one no longer holds the
        // item. The index told is the place it had there.
        const auto old = before.by_key.find(key);
        AtkObject* container = nullptr;
        int index = -1;
        if (old != before.by_key.end()) {
            const int parent = before.elements[(std::size_t)old->second].parent;
            container = parent < 0 ? canvas
                                   : cached(s, before.elements[(std::size_t)parent].key);
            index = index_in_parent(before, old->second);
        }
        if (obj == focus_before) focus_before = nullptr;
        make_defunct(obj);
        // A container can be gone as well. If it was handled earlier in this loop it has left the
        // cache and `container` is null; if its turn is still to come, it is told about its child
        // first. The canvas is not a KvItem and counts as live.
        const bool live = container && (!KV_IS_ITEM(container) || !KV_ITEM(container)->defunct);
        if (live) g_signal_emit_by_name(container, "children-changed::remove", index, obj);
        // `key` refers to the copy in `gone`, so it stays valid after the erase. The cache's
        // reference is dropped last, since it may be the final one and the events above still
        // needed the object.
        s->cache.erase(key);
        g_object_unref(obj);
    }

    // 2. Items that stay: new names, descriptions and states. Items of a container that manages
    // its descendants (tiles, table cells) do not tell their moves: a scrolled Tree view would
    // send one event per painted cell and key, where GTK's tree view sends none.
    for (const auto& [key, obj] : s->cache) {
        const Element* a = before.find(key);
        const Element* b = now.find(key);
        if (!a || !b) continue;
        if (a->name != b->name) g_object_notify(G_OBJECT(obj), "accessible-name");
        if (a->description != b->description) g_object_notify(G_OBJECT(obj), "accessible-description");
        tell_states(obj, *a, *b);
        if (b->role == Role::Entry) tell_text(obj, *a, *b);
        // Looks at the parent in the new description, so an item is treated as its present
        // container wants it. Top-level elements have no such parent and do tell their moves.
        const bool managed = b->parent >= 0 && now.elements[(std::size_t)b->parent].manages_descendants;
        const bool moved =
            a->rect.x != b->rect.x || a->rect.y != b->rect.y || a->rect.w != b->rect.w || a->rect.h != b->rect.h;
        if (moved && !managed) g_signal_emit_by_name(obj, "bounds-changed", nullptr);
    }

    // 3. Containers with new children tell the first of them (a screen reader asks for the rest).
    auto tell_new = [&](int container_index, const std::vector<int>& children) {
        // A container without an object has not been asked for, so its new children are not told
        // and no objects are made for them. The canvas always has one, the accessible being
        // refreshed.
        AtkObject* container = container_index < 0 ? canvas : cached(s, now.elements[(std::size_t)container_index].key);
        if (!container) return;
        const bool managed = container_index >= 0 && now.elements[(std::size_t)container_index].manages_descendants;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::string& key = now.elements[(std::size_t)children[i]].key;
            // New means that the key was missing from the last description. A child that changed
            // its place among its siblings is not told here.
            if (before.find(key)) continue;
            AtkObject* child = ref_object(acc, children[i]);
            g_signal_emit_by_name(container, "children-changed::add", (gint)i, child);
            // The event needs an object, so ref_object makes one if there is none. Dropping our
            // reference leaves it in the cache.
            g_object_unref(child);
            if (managed) break;
        }
        // After a change of view, tree or language the whole content may differ while the
        // container's key stays the same. This event tells a reader to look at it again, even if
        // no child has a new key.
        if (managed && replaced) g_signal_emit_by_name(container, "visible-data-changed");
    };
    tell_new(-1, now.top);
    for (std::size_t i = 0; i < now.elements.size(); ++i)
        if (!now.elements[i].children.empty()) tell_new((int)i, now.elements[i].children);

    // Notifications that are new, and banners that appear or change their news, show: screen
    // readers say an info bar or a notification when it shows, as they do GTK's.
    for (std::size_t i = 0; i < now.elements.size(); ++i) {
        const Element& e = now.elements[i];
        if (e.role != Role::InfoBar && e.role != Role::Notification) continue;
        const Element* was = before.find(e.key);
        // Same key and same name means old news, which is not said again.
        if (was && was->name == e.name) continue;
        AtkObject* obj = ref_object(acc, (int)i);
        // A banner that stays but changes its text was showing already. Telling FALSE and then
        // TRUE makes the change look like a new appearance; one that is new needs just the TRUE.
        if (was) atk_object_notify_state_change(obj, ATK_STATE_SHOWING, FALSE);
        atk_object_notify_state_change(obj, ATK_STATE_SHOWING, TRUE);
        g_object_unref(obj);
    }

    // 4. The focus: off the old object, onto the new one, told by the containers that manage it.
    const std::string focus_key = now.focus >= 0 ? now.elements[(std::size_t)now.focus].key : std::string();
    // The comparison is by key, so a focused item that merely moved to another index sends
    // nothing.
    if (focus_key != s->focus_key) {
        const bool has_focus = canvas_focused(acc);
        if (focus_before && has_focus) atk_object_notify_state_change(focus_before, ATK_STATE_FOCUSED, FALSE);
        // Stored before the new object is told. kv_item_ref_state_set compares with this key, so a
        // listener that reads the states during the event finds the item focused.
        s->focus_key = focus_key;
        if (now.focus >= 0) {
            AtkObject* obj = ref_object(acc, now.focus);
            // The state events need the canvas to have GTK's focus. The descendant events below go
            // out either way, so the container's active item is told even while another widget has
            // the keyboard.
            if (has_focus) atk_object_notify_state_change(obj, ATK_STATE_FOCUSED, TRUE);
            const int parent = now.elements[(std::size_t)now.focus].parent;
            AtkObject* container = parent < 0 ? canvas : cached(s, now.elements[(std::size_t)parent].key);
            if (container && container != canvas) {
                g_signal_emit_by_name(container, "active-descendant-changed", obj);
                // Only the containers that offer a selection (lists, menus, the table) have the signal.
                if (ATK_IS_SELECTION(container)) g_signal_emit_by_name(container, "selection-changed");
            }
            // The canvas is told too, whatever container lies between, because it is the widget
            // that holds GTK's focus.
            g_signal_emit_by_name(canvas, "active-descendant-changed", obj);
            g_object_unref(obj);
        }
    }
}

gboolean on_refresh_idle(gpointer data) {
    auto* acc = KV_CANVAS_ACCESSIBLE(data);
    // Cleared first, since this source ends with the return below. A change that arrives during
    // the refresh can then queue the next one, and drop_cache will not try to remove a source that
    // is done.
    if (CanvasState* s = state_of(acc)) s->idle = 0;
    refresh(acc);
    return G_SOURCE_REMOVE;
}

// After a frame (or a hook): the description is stale; with objects out, it is made anew soon so
// that their events go out without waiting for a question.
void mark_stale(KvCanvasAccessible* acc) {
    CanvasState* s = state_of(acc);
    if (!s) return;
    s->stale = true;
    // Until something was asked, marking is all that happens, and a run without an assistive
    // technology does not pay for descriptions.
    if (!s->asked || s->idle) return;
    // The source holds a reference to the accessible and gives it back when it is done or removed,
    // so the pointer is good when it fires. Default idle priority comes after GTK's redraws, so a
    // frame that is due is normally painted first and the refresh describes it.
    s->idle = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, on_refresh_idle, g_object_ref(acc), g_object_unref);
}

// Brings the state back to not built: sources cancelled, objects defunct, model empty. Used when
// the widget goes and again at finalize; a second call finds nothing left to do. `asked` and the
// announcement's serial are kept.
void drop_cache(CanvasState* s) {
    if (s->idle) {
        g_source_remove(s->idle);
        s->idle = 0;
    }
    if (s->announce_timer) {
        g_source_remove(s->announce_timer);
        s->announce_timer = 0;
    }
    std::unordered_map<std::string, AtkObject*> cache;
    // The map is emptied into a local one before any event goes out. A listener that asks back
    // during make_defunct may look into s->cache, and that cannot disturb this loop.
    cache.swap(s->cache);
    for (auto& [key, obj] : cache) {
        make_defunct(obj);
        g_object_unref(obj);
    }
    s->model = Model{};
    s->built = false;
    s->focus_key.clear();
}

// Canvas coordinates to the requested frame; false when the canvas is not on screen.
bool canvas_origin(KvCanvasAccessible* acc, AtkCoordType type, int& ox, int& oy) {
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(acc));
    if (!widget) return false;
    // The window is null until the widget is realised, and without it there is no position to
    // give.
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window) return false;
    ox = oy = 0;
    // For window coordinates the canvas's corner is measured from the toplevel. Other types get
    // screen coordinates: with the canvas at (300, 200), an element at x 10 is reported at 310.
    if (type == ATK_XY_WINDOW) {
        GtkWidget* top = gtk_widget_get_toplevel(widget);
        return gtk_widget_translate_coordinates(widget, top, 0, 0, &ox, &oy);
    }
    gdk_window_get_origin(window, &ox, &oy);
    // A widget without a GdkWindow of its own draws into its parent's, so the origin found is the
    // parent's and the place inside it has to be added.
    if (!gtk_widget_get_has_window(widget)) {
        GtkAllocation a;
        gtk_widget_get_allocation(widget, &a);
        ox += a.x;
        oy += a.y;
    }
    return true;
}

// The child of `children` under the canvas point, painted last first; -1 for none.
int child_at(const Model& m, const std::vector<int>& children, double x, double y) {
    // What is painted later lies on top, so the search runs from the end. The result is an index
    // into `elements`, not a position in `children`, and it is one level deep: a reader asks the
    // child it got for the next level.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const RectF& r = m.elements[(std::size_t)*it].rect;
        if (r.w > 0 && r.h > 0 && r.contains((float)x, (float)y)) return *it;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The canvas widget

G_DEFINE_TYPE(KvCanvas, kv_canvas, GTK_TYPE_DRAWING_AREA)

gboolean kv_canvas_draw(GtkWidget* widget, cairo_t* cr) {
    KvCanvas* canvas = KV_CANVAS(widget);
    // There is no App before canvas_new has set it or after dispose; FALSE lets other draw
    // handlers go on.
    if (!canvas->app) return FALSE;
    const gint64 start = canvas->frame_ms ? g_get_monotonic_time() : 0;
    App::on_draw_cb(widget, cr, canvas->app);
    // Stops at a million samples, which bounds the vector's content at 8 MB however long the
    // program runs. The clock counts microseconds, so 2500 is stored as 2.5 ms.
    if (canvas->frame_ms && canvas->frame_ms->size() < 1000000)
        canvas->frame_ms->push_back((double)(g_get_monotonic_time() - start) / 1000.0);
    if (canvas->accessible) {
        KvCanvasAccessible* acc = KV_CANVAS_ACCESSIBLE(canvas->accessible);
        if (CanvasState* s = state_of(acc)) {
            s->awaiting_frame = false;
            // Read after the drawing. While the App's counter equals this value, refresh may
            // describe the targets this frame left; the next repaint request makes the two differ
            // and holds it back until the frame is painted. Both fields have to be set before
            // mark_stale.
            s->painted_requests = canvas->app->m_repaint_requests;
        }
        mark_stale(acc);
    }
    return TRUE;
}

void kv_canvas_dispose(GObject* object) {
    KvCanvas* canvas = KV_CANVAS(object);
    // GObject may run dispose more than once. The pointer is set to null below, so the line is
    // logged and the vector deleted a single time.
    if (canvas->frame_ms) {
        std::vector<double>& ms = *canvas->frame_ms;
        double median = 0;
        if (!ms.empty()) {
            // Puts just the middle value in its place, which is cheaper than sorting. With an even
            // count it is the upper of the two middle ones: {4, 1, 3, 2} gives index 2 and so 3.
            std::nth_element(ms.begin(), ms.begin() + (std::ptrdiff_t)(ms.size() / 2), ms.end());
            median = ms[ms.size() / 2];
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // User and system time of the whole process, not of the drawing alone. Seconds 1 and 0
        // with 500000 and 250000 microseconds give 1.75.
        const double cpu = (double)usage.ru_utime.tv_sec + (double)usage.ru_stime.tv_sec +
                           ((double)usage.ru_utime.tv_usec + (double)usage.ru_stime.tv_usec) / 1e6;
        debug_log::line("frames %zu, median draw %.3f ms, cpu %.3f s, accessible items created %zu, canvas accessible %s",
                        ms.size(), median, cpu, a11y::items_created(), canvas->accessible ? "yes" : "no");
        delete canvas->frame_ms;
        canvas->frame_ms = nullptr;
    }
    // Cleared before the parent class tears the widget down, so a draw or a question that arrives
    // meanwhile finds no App. The App itself is not ours to free.
    canvas->app = nullptr;
    G_OBJECT_CLASS(kv_canvas_parent_class)->dispose(object);
}

void kv_canvas_init(KvCanvas* canvas) {
    canvas->app = nullptr;
    canvas->accessible = nullptr;
    canvas->frame_ms = debug_log::enabled() ? new std::vector<double>() : nullptr;
}

void kv_canvas_class_init(KvCanvasClass* klass) {
    GTK_WIDGET_CLASS(klass)->draw = kv_canvas_draw;
    G_OBJECT_CLASS(klass)->dispose = kv_canvas_dispose;
    // GTK makes an object of this type when the widget's accessible is first requested, and passes
    // the widget to its initialize.
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), kv_canvas_accessible_get_type());
    gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(klass), ATK_ROLE_PANEL);
}

// ---------------------------------------------------------------------------------------------
// The canvas's accessible

void kv_canvas_accessible_component_init(AtkComponentIface* iface);
void kv_canvas_accessible_selection_init(AtkSelectionIface* iface);

// Both interfaces sit on top of GTK's widget accessible: component replaces its hit test, and
// selection lets the canvas report the selected item as its own.
G_DEFINE_TYPE_WITH_CODE(KvCanvasAccessible, kv_canvas_accessible, GTK_TYPE_WIDGET_ACCESSIBLE,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, kv_canvas_accessible_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, kv_canvas_accessible_selection_init))

KvCanvasAccessible* asked(AtkObject* obj) {
    // The entry points for children, hit tests and selection pass through here; reading the name
    // does not. Once set, `asked` stays set, and from then on mark_stale queues refreshes and
    // notify and announce have an effect.
    KvCanvasAccessible* acc = KV_CANVAS_ACCESSIBLE(obj);
    if (CanvasState* s = state_of(acc)) s->asked = true;
    return acc;
}

void kv_canvas_accessible_initialize(AtkObject* obj, gpointer data) {
    ATK_OBJECT_CLASS(kv_canvas_accessible_parent_class)->initialize(obj, data);
    KvCanvasAccessible* acc = KV_CANVAS_ACCESSIBLE(obj);
    // Ties the two together: the widget gets a pointer without a reference, the state a copy of
    // the App pointer. The copy is made just here, so the canvas needs its App before its
    // accessible is asked for.
    if (data && KV_IS_CANVAS(data)) {
        KvCanvas* canvas = KV_CANVAS(data);
        canvas->accessible = obj;
        acc->state->app = canvas->app;
    }
}

const gchar* kv_canvas_accessible_get_name(AtkObject* obj) {
    // A name set on the accessible or found by GTK wins; the translated text is for when there is
    // none or it is empty.
    const gchar* own = ATK_OBJECT_CLASS(kv_canvas_accessible_parent_class)->get_name(obj);
    if (own && *own) return own;
    return tr("Kelvora");
}

gint kv_canvas_accessible_get_n_children(AtkObject* obj) {
    const Model* m = model_of(asked(obj));
    return m ? (gint)m->top.size() : 0;
}

AtkObject* kv_canvas_accessible_ref_child(AtkObject* obj, gint i) {
    KvCanvasAccessible* acc = asked(obj);
    const Model* m = model_of(acc);
    // Any index outside the top list gives null. The object returned carries a new reference for
    // the caller, as ATK expects of ref_child.
    if (!m || i < 0 || (std::size_t)i >= m->top.size()) return nullptr;
    return ref_object(acc, m->top[(std::size_t)i]);
}


// GTK calls this when the widget lets go of its accessible, which a reader may go on holding. The
// widget's pointer is cleared first, then the items become defunct, then the App is forgotten; the
// parent class comes last because it clears the widget that the first step still looks up.
void kv_canvas_accessible_widget_unset(GtkAccessible* accessible) {
    KvCanvasAccessible* acc = KV_CANVAS_ACCESSIBLE(accessible);
    if (GtkWidget* widget = gtk_accessible_get_widget(accessible); widget && KV_IS_CANVAS(widget))
        KV_CANVAS(widget)->accessible = nullptr;
    if (acc->state) {
        drop_cache(acc->state);
        acc->state->app = nullptr;
    }
    GTK_ACCESSIBLE_CLASS(kv_canvas_accessible_parent_class)->widget_unset(accessible);
}

void kv_canvas_accessible_finalize(GObject* object) {
    KvCanvasAccessible* acc = KV_CANVAS_ACCESSIBLE(object);
    // Covers an accessible that ends without widget_unset having emptied it. The delete is needed
    // because GObject frees the instance struct but knows nothing of the C++ object behind it.
    if (acc->state) drop_cache(acc->state);
    delete acc->state;
    acc->state = nullptr;
    G_OBJECT_CLASS(kv_canvas_accessible_parent_class)->finalize(object);
}

void kv_canvas_accessible_init(KvCanvasAccessible* acc) { acc->state = new CanvasState(); }

void kv_canvas_accessible_class_init(KvCanvasAccessibleClass* klass) {
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->initialize = kv_canvas_accessible_initialize;
    atk->get_name = kv_canvas_accessible_get_name;
    atk->get_n_children = kv_canvas_accessible_get_n_children;
    atk->ref_child = kv_canvas_accessible_ref_child;
    GTK_ACCESSIBLE_CLASS(klass)->widget_unset = kv_canvas_accessible_widget_unset;
    G_OBJECT_CLASS(klass)->finalize = kv_canvas_accessible_finalize;
}

AtkObject* kv_canvas_accessible_ref_at_point(AtkComponent* component, gint x, gint y, AtkCoordType type) {
    KvCanvasAccessible* acc = asked(ATK_OBJECT(component));
    const Model* m = model_of(acc);
    int ox = 0, oy = 0;
    if (!m || !canvas_origin(acc, type, ox, oy)) return nullptr;
    // The reader's point is moved into canvas coordinates: 310 on a screen where the canvas starts
    // at 300 is 10. The answer is a top-level element, or null between them.
    const int i = child_at(*m, m->top, x - ox, y - oy);
    return i < 0 ? nullptr : ref_object(acc, i);
}

void kv_canvas_accessible_component_init(AtkComponentIface* iface) {
    // GTK's widget accessible answers extents, layers and focus; only the hit test is ours, since
    // the default one would make an object of every child to ask it.
    auto* parent = static_cast<AtkComponentIface*>(g_type_interface_peek_parent(iface));
    // GTK's functions are copied in first and one entry is then replaced. The other way round, the
    // copy would undo the replacement.
    if (parent) *iface = *parent;
    iface->ref_accessible_at_point = kv_canvas_accessible_ref_at_point;
}

// The canvas's selection is the accessible focus when it is selected (a tile, a row, a menu row).
const Element* selected_focus(KvCanvasAccessible* acc) {
    // The pointer leads into the current model and is valid until the next refresh.
    const Model* m = model_of(acc);
    if (!m || m->focus < 0) return nullptr;
    const Element& e = m->elements[(std::size_t)m->focus];
    return e.selected ? &e : nullptr;
}

gint kv_canvas_accessible_get_selection_count(AtkSelection* selection) {
    return selected_focus(asked(ATK_OBJECT(selection))) ? 1 : 0;
}

AtkObject* kv_canvas_accessible_ref_selection(AtkSelection* selection, gint i) {
    KvCanvasAccessible* acc = asked(ATK_OBJECT(selection));
    // There is at most one selected thing, so 0 is the one index with an answer. The object may
    // lie deep inside a container and need not be a child of the canvas itself.
    if (i != 0 || !selected_focus(acc)) return nullptr;
    return ref_object(acc, state_of(acc)->model.focus);
}

gboolean kv_canvas_accessible_is_child_selected(AtkSelection* selection, gint i) {
    // Climbs from the focused element through its parents until it meets child `i` or runs out.
    // With top {0, 3} and a selected tile 7 whose parent is 3, child 1 is selected (7, then 3) and
    // child 0 is not (7, 3, then -1).
    KvCanvasAccessible* acc = asked(ATK_OBJECT(selection));
    const Model* m = model_of(acc);
    const Element* f = selected_focus(acc);
    if (!m || !f || i < 0 || (std::size_t)i >= m->top.size()) return FALSE;
    // A top-level child counts as selected when the selection lies inside it.
    for (int at = m->focus; at >= 0; at = m->elements[(std::size_t)at].parent)
        if (at == m->top[(std::size_t)i]) return TRUE;
    return FALSE;
}

gboolean kv_canvas_accessible_clear_selection(AtkSelection* selection) {
    KvCanvasAccessible* acc = asked(ATK_OBJECT(selection));
    App* app = app_of(acc);
    // Refused while an overlay is open, so a reader cannot change the selection in the view behind
    // it.
    if (!app || app->m_overlay != App::Overlay::None) return FALSE;
    app->select(nullptr);
    return TRUE;
}

void kv_canvas_accessible_selection_init(AtkSelectionIface* iface) {
    iface->get_selection_count = kv_canvas_accessible_get_selection_count;
    iface->ref_selection = kv_canvas_accessible_ref_selection;
    iface->is_child_selected = kv_canvas_accessible_is_child_selected;
    iface->clear_selection = kv_canvas_accessible_clear_selection;
}

// ---------------------------------------------------------------------------------------------
// Item objects

void kv_item_component_init(AtkComponentIface* iface);
void kv_item_action_init(AtkActionIface* iface);

// The base of the item types: position and actions are here, and the derived types add their
// interfaces to these.
G_DEFINE_TYPE_WITH_CODE(KvItem, kv_item, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, kv_item_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, kv_item_action_init))

int index_of(KvItem* item) {
    // Goes through model_of and so brings the description up to date first. After a result of 0 or
    // more, the owner is known to be there and the callers read its model directly with this
    // index. -1 stands for a defunct item, a canvas that is gone, or a key that is no longer
    // described.
    const Model* m = item->owner ? model_of(item->owner) : nullptr;
    if (!m || item->defunct) return -1;
    auto it = m->by_key.find(item->key);
    return it == m->by_key.end() ? -1 : it->second;
}

const gchar* kv_item_get_name(AtkObject* obj) {
    // The text belongs to the Element and goes with the next description. A missing item gives an
    // empty string, not null.
    const Element* e = element_of(KV_ITEM(obj));
    return e ? e->name.c_str() : "";
}

const gchar* kv_item_get_description(AtkObject* obj) {
    const Element* e = element_of(KV_ITEM(obj));
    return e ? e->description.c_str() : "";
}

AtkObject* kv_item_get_parent(AtkObject* obj) {
    KvItem* item = KV_ITEM(obj);
    const int i = index_of(item);
    if (i < 0) return nullptr;
    // A second lookup through model_of is not needed, as index_of has just made sure of the owner
    // and the model.
    const Model& m = state_of(item->owner)->model;
    const int parent = m.elements[(std::size_t)i].parent;
    if (parent < 0) return ATK_OBJECT(item->owner);
    AtkObject* p = ref_object(item->owner, parent);   // cached: the cache keeps it alive
    // ATK's get_parent returns a pointer the caller does not own, while ref_object adds a
    // reference, so it is taken back here.
    g_object_unref(p);
    return p;
}

gint kv_item_get_n_children(AtkObject* obj) {
    KvItem* item = KV_ITEM(obj);
    const int i = index_of(item);
    return i < 0 ? 0 : (gint)state_of(item->owner)->model.elements[(std::size_t)i].children.size();
}

AtkObject* kv_item_ref_child(AtkObject* obj, gint n) {
    KvItem* item = KV_ITEM(obj);
    const int i = index_of(item);
    if (i < 0) return nullptr;
    const std::vector<int>& children = state_of(item->owner)->model.elements[(std::size_t)i].children;
    if (n < 0 || (std::size_t)n >= children.size()) return nullptr;
    return ref_object(item->owner, children[(std::size_t)n]);
}

gint kv_item_get_index_in_parent(AtkObject* obj) {
    KvItem* item = KV_ITEM(obj);
    const int i = index_of(item);
    return i < 0 ? -1 : index_in_parent(state_of(item->owner)->model, i);
}

AtkStateSet* kv_item_ref_state_set(AtkObject* obj) {
    AtkStateSet* set = atk_state_set_new();
    KvItem* item = KV_ITEM(obj);
    const int i = index_of(item);
    // A missing item reports the defunct state and nothing else, whatever it was before.
    if (i < 0) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    CanvasState* s = state_of(item->owner);
    const Element& e = s->model.elements[(std::size_t)i];
    // Both halves are needed: the item must be the focus last told, and the canvas must have the
    // keyboard.
    add_states(set, e, e.key == s->focus_key && canvas_focused(item->owner));
    return set;
}

AtkRelationSet* kv_item_ref_relation_set(AtkObject* obj) {
    // Starts from the set of the parent class, so relations added to the object by other means are
    // kept.
    AtkRelationSet* set = ATK_OBJECT_CLASS(kv_item_parent_class)->ref_relation_set(obj);
    KvItem* item = KV_ITEM(obj);
    const int i = index_of(item);
    if (i < 0) return set;
    const Model& m = state_of(item->owner)->model;
    const Element& e = m.elements[(std::size_t)i];
    // A Tree view row below a folder row: the folder's Name cell (or the table at the top level).
    if (e.role == Role::TableCell && e.column == a11y::COL_NAME) {
        // `row_parent` is an index into the same model. A negative one means that the row has no
        // folder row above it, and the element's own parent stands in.
        AtkObject* target = e.row_parent >= 0 ? ref_object(item->owner, e.row_parent)
                                              : (e.parent >= 0 ? ref_object(item->owner, e.parent) : nullptr);
        if (target) {
            atk_relation_set_add_relation_by_type(set, ATK_RELATION_NODE_CHILD_OF, target);
            g_object_unref(target);
        }
    }
    return set;
}

void kv_item_finalize(GObject* object) {
    KvItem* item = KV_ITEM(object);
    // Needed only if the owner is still there; if it went first, GObject has cleared the pointer
    // and the registration is gone.
    if (item->owner) g_object_remove_weak_pointer(G_OBJECT(item->owner), reinterpret_cast<gpointer*>(&item->owner));
    g_free(item->key);
    G_OBJECT_CLASS(kv_item_parent_class)->finalize(object);
}

void kv_item_init(KvItem* item) {
    item->owner = nullptr;
    item->key = nullptr;
    item->defunct = FALSE;
}

void kv_item_class_init(KvItemClass* klass) {
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    // The group, table, cell and entry classes inherit these functions and add interfaces only.
    atk->get_name = kv_item_get_name;
    atk->get_description = kv_item_get_description;
    atk->get_parent = kv_item_get_parent;
    atk->get_n_children = kv_item_get_n_children;
    atk->ref_child = kv_item_ref_child;
    atk->get_index_in_parent = kv_item_get_index_in_parent;
    atk->ref_state_set = kv_item_ref_state_set;
    atk->ref_relation_set = kv_item_ref_relation_set;
    G_OBJECT_CLASS(klass)->finalize = kv_item_finalize;
}

void kv_item_get_extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType type) {
    *x = *y = *width = *height = 0;
    // A missing item, or a canvas that is not on screen, gives position -1, -1 and size 0.
    // Otherwise the box is rounded outwards so that it covers the painted area: x 10.4 with width
    // 5.3 ends at 15.7, which gives x 10 and width 16 - 10 = 6.
    KvItem* item = KV_ITEM(component);
    const Element* e = element_of(item);
    int ox = 0, oy = 0;
    if (!e || !canvas_origin(item->owner, type == ATK_XY_PARENT ? ATK_XY_SCREEN : type, ox, oy)) {
        *x = *y = -1;
        return;
    }
    *x = ox + (gint)std::floor(e->rect.x);
    *y = oy + (gint)std::floor(e->rect.y);
    *width = (gint)std::ceil(e->rect.x + e->rect.w) - (gint)std::floor(e->rect.x);
    *height = (gint)std::ceil(e->rect.y + e->rect.h) - (gint)std::floor(e->rect.y);
    // The item was placed in screen coordinates above, and so is the parent here; the difference
    // is the place within the parent. An item at 310 in a list at 300 gives 10. Without a parent
    // that has a position, the screen values stand.
    if (type == ATK_XY_PARENT) {
        gint px = 0, py = 0, pw = 0, ph = 0;
        if (AtkObject* parent = atk_object_get_parent(ATK_OBJECT(component)); parent && ATK_IS_COMPONENT(parent))
            atk_component_get_extents(ATK_COMPONENT(parent), &px, &py, &pw, &ph, ATK_XY_SCREEN);
        *x -= px;
        *y -= py;
    }
}

AtkObject* kv_item_ref_at_point(AtkComponent* component, gint x, gint y, AtkCoordType type) {
    KvItem* item = KV_ITEM(component);
    const int i = index_of(item);
    int ox = 0, oy = 0;
    if (i < 0 || !canvas_origin(item->owner, type == ATK_XY_PARENT ? ATK_XY_SCREEN : type, ox, oy)) return nullptr;
    const Model& m = state_of(item->owner)->model;
    // Looks among the direct children. A point on the item itself but on none of them gives null.
    const int child = child_at(m, m.elements[(std::size_t)i].children, x - ox, y - oy);
    return child < 0 ? nullptr : ref_object(item->owner, child);
}

gboolean kv_item_grab_focus(AtkComponent* component) {
    KvItem* item = KV_ITEM(component);
    const Element* e = element_of(item);
    App* app = e ? app_of(item->owner) : nullptr;
    // Two kinds of element can take the focus: a row of the open menu, by becoming the hovered
    // row, and an element with a node while no overlay is open, by being selected. Anything else
    // is refused with FALSE.
    if (!app || !e->focusable) return FALSE;
    if (e->act == App::Act::MenuItem && app->m_overlay == App::Overlay::Menu) {
        app->m_menu_hover = e->index;
        app->request_repaint();
        return TRUE;
    }
    if (!e->node || app->m_overlay != App::Overlay::None) return FALSE;
    // The canvas takes GTK's focus as well, since items are reported focused only while it has it.
    if (GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(item->owner))) gtk_widget_grab_focus(widget);
    app->select(e->node);
    app->scroll_to_selection();
    return TRUE;
}

AtkLayer kv_item_get_layer(AtkComponent* component) {
    const Element* e = element_of(KV_ITEM(component));
    // Menus and their rows lie above the rest of the canvas. A missing item falls into the
    // ordinary layer.
    return e && (e->role == Role::Menu || e->role == Role::MenuItem) ? ATK_LAYER_POPUP : ATK_LAYER_WIDGET;
}

void kv_item_component_init(AtkComponentIface* iface) {
    iface->get_extents = kv_item_get_extents;
    iface->ref_accessible_at_point = kv_item_ref_at_point;
    iface->grab_focus = kv_item_grab_focus;
    iface->get_layer = kv_item_get_layer;
}

// The actions of an element, in the order of the bits.
int action_bit(const Element& e, int n) {
    // Turns a reader's running number into a bit number by counting the set bits from the lowest.
    // With bits 1 and 3 set, n = 0 gives 1, n = 1 gives 3 and n = 2 gives -1; a negative n gives
    // -1 too.
    for (int bit = 0; bit < a11y::ACTION_COUNT; ++bit)
        if (e.actions & (1u << bit))
            if (n-- == 0) return bit;
    return -1;
}

gint kv_item_get_n_actions(AtkAction* action) {
    const Element* e = element_of(KV_ITEM(action));
    if (!e) return 0;
    // One action for each set bit, which matches action_bit as long as no bit at or above
    // ACTION_COUNT is set.
    return (gint)__builtin_popcount(e->actions);
}

const gchar* kv_item_action_name(AtkAction* action, gint n) {
    const Element* e = element_of(KV_ITEM(action));
    return e ? a11y::action_name(action_bit(*e, n)) : nullptr;
}

const gchar* kv_item_action_localized_name(AtkAction* action, gint n) {
    const Element* e = element_of(KV_ITEM(action));
    if (!e) return nullptr;
    // The cases are bit numbers, not the reader's `n`, and have to keep to the order of the action
    // bits that action_bit walks. A number without an action arrives as -1 and gives null.
    switch (action_bit(*e, n)) {
    case 0:
    case 5: return e->role == Role::ListItem || e->role == Role::TableCell ? tr("Select") : tr("Open");
    case 1: return tr("Zoom in");
    case 2: return tr("Open menu");
    case 3: {
        const App* app = app_of(KV_ITEM(action)->owner);
        // Chooses the source text first and then translates it, by whether the node is in the
        // basket at this moment. Without an App or a node it is the text for marking.
        return tr(app && e->node && app->is_in_basket(e->node) ? "Remove from delete list" : "Mark for deletion");
    }
    case 4: return tr(e->expanded ? "Hide" : "Show");
    default: return nullptr;
    }
}

// Remembers the item by its key, because the Element may be replaced between the request and the
// idle call that carries it out.
struct PendingAction {
    KvCanvasAccessible* owner;   // weak
    std::string key;
    unsigned action;
};

gboolean on_action_idle(gpointer data) {
    auto* p = static_cast<PendingAction*>(data);
    // Each step may find that things have moved on: the accessible gone, the App gone, or the key
    // no longer described. The request is then dropped without a word, as its answer was given
    // long before.
    if (p->owner) {
        if (App* app = app_of(p->owner)) {
            refresh(p->owner);
            if (const Element* e = state_of(p->owner)->model.find(p->key)) {
                const Element copy = *e;   // performing may replace the description
                a11y::perform(*app, copy, p->action);
            }
        }
    }
    return G_SOURCE_REMOVE;
}

void free_pending(gpointer data) {
    auto* p = static_cast<PendingAction*>(data);
    // Runs when the source ends, whether it fired or was removed. The weak pointer is registered
    // with the address of a field of this struct, so it has to come off before the delete.
    if (p->owner) g_object_remove_weak_pointer(G_OBJECT(p->owner), reinterpret_cast<gpointer*>(&p->owner));
    delete p;
}

gboolean kv_item_do_action(AtkAction* action, gint n) {
    KvItem* item = KV_ITEM(action);
    const Element* e = element_of(item);
    if (!e) return FALSE;
    // `n` is turned into a bit now, while the list the reader saw is current. If the item's
    // actions change before the idle call, the action chosen stays the same. TRUE means that the
    // request was queued, not that it was carried out.
    const int bit = action_bit(*e, n);
    if (bit < 0 || !e->enabled) return FALSE;
    // The reader waits for the answer: the work is done from the main loop, after it.
    auto* p = new PendingAction{item->owner, e->key, 1u << bit};
    // Registered on the field of the new struct and not on the item's, because the item may be
    // gone before the idle call runs.
    g_object_add_weak_pointer(G_OBJECT(p->owner), reinterpret_cast<gpointer*>(&p->owner));
    g_idle_add_full(G_PRIORITY_DEFAULT, on_action_idle, p, free_pending);
    return TRUE;
}

void kv_item_action_init(AtkActionIface* iface) {
    iface->get_n_actions = kv_item_get_n_actions;
    iface->get_name = kv_item_action_name;
    iface->get_localized_name = kv_item_action_localized_name;
    iface->do_action = kv_item_do_action;
}

// Containers of many items: the list of tiles and the menu.
void kv_group_selection_init(AtkSelectionIface* iface);

// Adds no data; the type exists to carry the selection interface. The struct begins with KvItem,
// so the item functions work on it unchanged.
struct KvGroup {
    KvItem parent;
};
struct KvGroupClass {
    KvItemClass parent_class;
};
G_DEFINE_TYPE_WITH_CODE(KvGroup, kv_group, kv_item_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, kv_group_selection_init))
void kv_group_init(KvGroup*) {}
void kv_group_class_init(KvGroupClass*) {}

// Element indexes in the order of the children, worked out afresh at each call. Empty if the item
// is missing or nothing in it is selected.
std::vector<int> selected_children(KvItem* item) {
    std::vector<int> out;
    const int i = index_of(item);
    if (i < 0) return out;
    const Model& m = state_of(item->owner)->model;
    for (int c : m.elements[(std::size_t)i].children)
        if (m.elements[(std::size_t)c].selected) out.push_back(c);
    return out;
}

gint kv_group_get_selection_count(AtkSelection* selection) {
    return (gint)selected_children(KV_ITEM(selection)).size();
}

AtkObject* kv_group_ref_selection(AtkSelection* selection, gint n) {
    KvItem* item = KV_ITEM(selection);
    // Here `n` counts the selected children, while in kv_group_is_child_selected it counts all of
    // them. With children {4, 5, 6} and 6 selected, ref_selection(0) gives element 6, and
    // is_child_selected is true for 2.
    const std::vector<int> chosen = selected_children(item);
    if (n < 0 || (std::size_t)n >= chosen.size()) return nullptr;
    return ref_object(item->owner, chosen[(std::size_t)n]);
}

gboolean kv_group_is_child_selected(AtkSelection* selection, gint n) {
    KvItem* item = KV_ITEM(selection);
    const int i = index_of(item);
    if (i < 0) return FALSE;
    const Model& m = state_of(item->owner)->model;
    const std::vector<int>& children = m.elements[(std::size_t)i].children;
    return n >= 0 && (std::size_t)n < children.size() && m.elements[(std::size_t)children[(std::size_t)n]].selected;
}

gboolean kv_group_add_selection(AtkSelection* selection, gint n) {
    KvItem* item = KV_ITEM(selection);
    const int i = index_of(item);
    if (i < 0) return FALSE;
    const Model& m = state_of(item->owner)->model;
    const std::vector<int>& children = m.elements[(std::size_t)i].children;
    if (n < 0 || (std::size_t)n >= children.size()) return FALSE;
    AtkObject* child = ref_object(item->owner, children[(std::size_t)n]);
    // Selecting goes through kv_item_grab_focus, so its conditions hold here too: a menu row needs
    // the open menu, a node needs that no overlay is open. Its answer is passed on.
    const gboolean done = atk_component_grab_focus(ATK_COMPONENT(child));
    g_object_unref(child);
    return done;
}

gboolean kv_group_clear_selection(AtkSelection* selection) {
    KvItem* item = KV_ITEM(selection);
    App* app = element_of(item) ? app_of(item->owner) : nullptr;
    // In a menu this is refused, as the menu is itself an overlay.
    if (!app || app->m_overlay != App::Overlay::None) return FALSE;
    app->select(nullptr);
    return TRUE;
}

void kv_group_selection_init(AtkSelectionIface* iface) {
    iface->get_selection_count = kv_group_get_selection_count;
    iface->ref_selection = kv_group_ref_selection;
    iface->is_child_selected = kv_group_is_child_selected;
    iface->add_selection = kv_group_add_selection;
    iface->clear_selection = kv_group_clear_selection;
}

// The Tree view's table: the headers are its first children, then the cells row after row.
void kv_table_table_init(AtkTableIface* iface);

// Derives from the group, so the table answers the selection interface as well as the table one.
struct KvTable {
    KvGroup parent;
};
struct KvTableClass {
    KvGroupClass parent_class;
};
G_DEFINE_TYPE_WITH_CODE(KvTable, kv_table, kv_group_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, kv_table_table_init))
void kv_table_init(KvTable*) {}
void kv_table_class_init(KvTableClass*) {}

const Model* table_model(AtkTable* table) {
    KvItem* item = KV_ITEM(table);
    // index_of brings the description up to date, so the model returned is current. Null means
    // that the table is no longer shown.
    return index_of(item) >= 0 ? &state_of(item->owner)->model : nullptr;
}

gint kv_table_get_n_rows(AtkTable* table) {
    const Model* m = table_model(table);
    // The headers are not counted: row 0 is the first row of cells.
    return m ? m->table_rows : 0;
}

gint kv_table_get_n_columns(AtkTable*) { return a11y::COLUMN_COUNT; }

gint kv_table_get_index_at(AtkTable* table, gint row, gint column) {
    const Model* m = table_model(table);
    if (!m || row < 0 || row >= m->table_rows || column < 0 || column >= a11y::COLUMN_COUNT) return -1;
    // The first COLUMN_COUNT children are the headers, hence the first term. With four columns,
    // for instance, row 2 and column 1 give 4 + 8 + 1 = 13. The description has to list the
    // children in just this order, without gaps.
    return a11y::COLUMN_COUNT + row * a11y::COLUMN_COUNT + column;
}

gint kv_table_get_row_at_index(AtkTable* table, gint index) {
    const Model* m = table_model(table);
    if (!m || index < a11y::COLUMN_COUNT) return -1;
    // Undoes kv_table_get_index_at: with four columns, (13 - 4) / 4 = 2. A header's index is below
    // COLUMN_COUNT and has no row, so it gives -1.
    const gint row = (index - a11y::COLUMN_COUNT) / a11y::COLUMN_COUNT;
    return row < m->table_rows ? row : -1;
}

gint kv_table_get_column_at_index(AtkTable* table, gint index) {
    const Model* m = table_model(table);
    if (!m || index < 0) return -1;
    // Headers fill exactly one row, so the remainder is right for them and for cells alike: with
    // four columns, 13 gives 1 and header 2 gives 2.
    return index % a11y::COLUMN_COUNT;
}

AtkObject* kv_table_ref_at(AtkTable* table, gint row, gint column) {
    const gint index = kv_table_get_index_at(table, row, column);
    // Relies on the child index and the table index being the same number. The caller gets a new
    // reference, or null outside the table.
    return index < 0 ? nullptr : atk_object_ref_accessible_child(ATK_OBJECT(table), index);
}

AtkObject* kv_table_get_column_header(AtkTable* table, gint column) {
    if (column < 0 || column >= a11y::COLUMN_COUNT || !table_model(table)) return nullptr;
    AtkObject* header = atk_object_ref_accessible_child(ATK_OBJECT(table), column);
    if (header) g_object_unref(header);   // cached: the cache keeps it alive
    return header;
}

const gchar* kv_table_get_column_description(AtkTable* table, gint column) {
    AtkObject* header = kv_table_get_column_header(table, column);
    return header ? atk_object_get_name(header) : nullptr;
}

gboolean kv_table_is_row_selected(AtkTable* table, gint row) {
    // The Name cell speaks for its row. Asking makes an object for that cell if there is none, and
    // a row outside the table counts as not selected.
    AtkObject* cell = kv_table_ref_at(table, row, a11y::COL_NAME);
    if (!cell) return FALSE;
    const Element* e = element_of(KV_ITEM(cell));
    const gboolean selected = e && e->selected;
    g_object_unref(cell);
    return selected;
}

// Selection goes by whole rows, so the column does not matter.
gboolean kv_table_is_selected(AtkTable* table, gint row, gint) { return kv_table_is_row_selected(table, row); }

gint kv_table_get_selected_rows(AtkTable* table, gint** selected) {
    // The caller frees the array with g_free and may pass null to get just the count. An empty
    // result sets the pointer to null.
    const Model* m = table_model(table);
    std::vector<gint> rows;
    if (m)
        for (gint r = 0; r < m->table_rows; ++r)
            if (kv_table_is_row_selected(table, r)) rows.push_back(r);
    if (selected) {
        *selected = rows.empty() ? nullptr : g_new(gint, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) (*selected)[i] = rows[i];
    }
    return (gint)rows.size();
}

void kv_table_table_init(AtkTableIface* iface) {
    iface->ref_at = kv_table_ref_at;
    iface->get_index_at = kv_table_get_index_at;
    iface->get_row_at_index = kv_table_get_row_at_index;
    iface->get_column_at_index = kv_table_get_column_at_index;
    iface->get_n_rows = kv_table_get_n_rows;
    iface->get_n_columns = kv_table_get_n_columns;
    iface->get_column_header = kv_table_get_column_header;
    iface->get_column_description = kv_table_get_column_description;
    iface->is_row_selected = kv_table_is_row_selected;
    iface->is_selected = kv_table_is_selected;
    iface->get_selected_rows = kv_table_get_selected_rows;
}

// A cell of the Tree view's table, or one of its headers.
void kv_cell_table_cell_init(AtkTableCellIface* iface);

struct KvCell {
    KvItem parent;
};
struct KvCellClass {
    KvItemClass parent_class;
};
G_DEFINE_TYPE_WITH_CODE(KvCell, kv_cell, kv_item_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE_CELL, kv_cell_table_cell_init))
void kv_cell_init(KvCell*) {}
void kv_cell_class_init(KvCellClass*) {}

gint kv_cell_get_span(AtkTableCell*) { return 1; }

gboolean kv_cell_get_position(AtkTableCell* cell, gint* row, gint* column) {
    const Element* e = element_of(KV_ITEM(cell));
    if (!e) return FALSE;
    if (row) *row = e->row;
    // Either pointer may be null if the caller wants only the other. For a missing cell both are
    // left as they were.
    if (column) *column = e->column;
    return TRUE;
}

AtkObject* kv_cell_get_table(AtkTableCell* cell) {
    AtkObject* parent = atk_object_get_parent(ATK_OBJECT(cell));
    // atk_object_get_parent lends its pointer, but the caller of get_table gets one to keep, so a
    // reference is added.
    return parent ? ATK_OBJECT(g_object_ref(parent)) : nullptr;
}

GPtrArray* kv_cell_get_column_header_cells(AtkTableCell* cell) {
    // The array owns its entries and drops them when it is freed, which is why the borrowed header
    // gets a reference before it goes in. The result is an empty array, not null, when there is no
    // header to give, as for an element with a negative row.
    GPtrArray* out = g_ptr_array_new_with_free_func(g_object_unref);
    const Element* e = element_of(KV_ITEM(cell));
    AtkObject* table = atk_object_get_parent(ATK_OBJECT(cell));
    if (e && e->row >= 0 && table && ATK_IS_TABLE(table))
        if (AtkObject* header = atk_table_get_column_header(ATK_TABLE(table), e->column))
            g_ptr_array_add(out, g_object_ref(header));
    return out;
}

GPtrArray* kv_cell_get_row_header_cells(AtkTableCell*) { return g_ptr_array_new_with_free_func(g_object_unref); }

void kv_cell_table_cell_init(AtkTableCellIface* iface) {
    iface->get_column_span = kv_cell_get_span;
    iface->get_row_span = kv_cell_get_span;
    iface->get_position = kv_cell_get_position;
    iface->get_table = kv_cell_get_table;
    iface->get_column_header_cells = kv_cell_get_column_header_cells;
    iface->get_row_header_cells = kv_cell_get_row_header_cells;
}

// The search field: an editable text over the App's query, its caret and selection.
void kv_entry_text_init(AtkTextIface* iface);
void kv_entry_editable_init(AtkEditableTextIface* iface);

// Keeps no text of its own. Questions are answered from the Element, and changes go to the App
// through edit_entry and come back with a later description.
struct KvEntry {
    KvItem parent;
};
struct KvEntryClass {
    KvItemClass parent_class;
};
G_DEFINE_TYPE_WITH_CODE(KvEntry, kv_entry, kv_item_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, kv_entry_text_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, kv_entry_editable_init))
void kv_entry_init(KvEntry*) {}
void kv_entry_class_init(KvEntryClass*) {}

// Takes a plain pointer so that both the text and the editable text interface can pass their
// object.
const Element* entry_of(gpointer obj) { return element_of(KV_ITEM(obj)); }

// The offsets ATK passes and gets are characters, the strings are UTF-8 bytes: "né" is 3 bytes and
// 2 characters.
gint char_count(const Element& e) { return (gint)g_utf8_strlen(e.text.c_str(), -1); }

// Byte offset of character `offset`, clamped to the text.
std::size_t byte_at(const std::string& text, gint offset) {
    // In "né!" character 2 starts at byte 3. Offsets at or below 0 give the start and those past
    // the last character the end, so the result is never inside a character or outside the text.
    const gint n = (gint)g_utf8_strlen(text.c_str(), -1);
    if (offset <= 0) return 0;
    if (offset >= n) return text.size();
    return (std::size_t)(g_utf8_offset_to_pointer(text.c_str(), offset) - text.c_str());
}

gchar* substring(const Element& e, gint start, gint end) {
    const gint n = char_count(e);
    // A negative end means up to the end of the text. With 5 characters, (2, -1) gives characters
    // 2 to 4. The end is settled first, so the clamp below has a valid range, and a start beyond
    // the end gives an empty string. The caller frees the result.
    if (end < 0 || end > n) end = n;
    start = std::clamp(start, 0, end);
    const std::size_t a = byte_at(e.text, start), b = byte_at(e.text, end);
    return g_strndup(e.text.c_str() + a, b - a);
}

// The span of `granularity` around character `offset`: one character, a word (letters and
// digits, or a run of other characters), or the whole line (the field has one).
void span_at(const Element& e, gint offset, AtkTextGranularity granularity, gint& start, gint& end) {
    const gint n = char_count(e);
    // The span is half open, from `start` up to but not including `end`. An offset outside the
    // text is moved to its nearest end.
    offset = std::clamp(offset, 0, n);
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
        start = offset;
        end = std::min(offset + 1, n);
        return;
    }
    if (granularity != ATK_TEXT_GRANULARITY_WORD) {
        start = 0;
        end = n;
        return;
    }
    // Decoded once into code points, so that the search can step by character in both directions.
    std::vector<gunichar> chars;
    for (const char* p = e.text.c_str(); *p; p = g_utf8_next_char(p)) chars.push_back(g_utf8_get_char(p));
    auto word = [&](gint i) { return i >= 0 && i < n && g_unichar_isalnum(chars[(std::size_t)i]); };
    start = end = offset;
    // At the very end there is no character to look at, so the last one is taken. In "foo bar",
    // offset 7 becomes 6 and grows to 4..7, the word before the caret; offset 3 is the space and
    // gives 3..4. In an empty text both loops stand still and the span is 0..0.
    if (offset == n && offset > 0) start = end = offset - 1;
    const bool kind = word(start);
    while (start > 0 && word(start - 1) == kind) --start;
    while (end < n && word(end) == kind) ++end;
}

gchar* kv_entry_get_text(AtkText* text, gint start, gint end) {
    const Element* e = entry_of(text);
    // A missing item gives a newly allocated empty string, since the caller frees the answer in
    // either case.
    return e ? substring(*e, start, end) : g_strdup("");
}

gint kv_entry_get_character_count(AtkText* text) {
    const Element* e = entry_of(text);
    return e ? char_count(*e) : 0;
}

gint kv_entry_get_caret_offset(AtkText* text) {
    const Element* e = entry_of(text);
    return e ? e->caret : 0;
}

gunichar kv_entry_get_character_at_offset(AtkText* text, gint offset) {
    const Element* e = entry_of(text);
    // The offset just after the last character is out of range here, although the caret may stand
    // there.
    if (!e || offset < 0 || offset >= char_count(*e)) return 0;
    return g_utf8_get_char(e->text.c_str() + byte_at(e->text, offset));
}

gchar* kv_entry_get_string_at_offset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    const Element* e = entry_of(text);
    gint a = 0, b = 0;
    if (e) span_at(*e, offset, granularity, a, b);
    // Filled in for a missing item too, with 0 and 0, so the caller does not read unset values.
    if (start) *start = a;
    if (end) *end = b;
    return e ? substring(*e, a, b) : g_strdup("");
}

gchar* kv_entry_get_text_at_offset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    // The older way of asking, mapped onto granularities. Both word boundaries give the same span,
    // the word without the space around it, and boundaries other than character and word give the
    // whole line.
    AtkTextGranularity g = ATK_TEXT_GRANULARITY_LINE;
    if (boundary == ATK_TEXT_BOUNDARY_CHAR) g = ATK_TEXT_GRANULARITY_CHAR;
    else if (boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END) g = ATK_TEXT_GRANULARITY_WORD;
    return kv_entry_get_string_at_offset(text, offset, g, start, end);
}

gint kv_entry_get_n_selections(AtkText* text) {
    const Element* e = entry_of(text);
    return e && e->selection_start != e->selection_end ? 1 : 0;
}

gchar* kv_entry_get_selection(AtkText* text, gint n, gint* start, gint* end) {
    const Element* e = entry_of(text);
    // The field has one selection at most, so any other `n` has none. Without a selection the
    // answer is null and the offsets are 0.
    const bool any = e && n == 0 && e->selection_start != e->selection_end;
    if (start) *start = any ? e->selection_start : 0;
    if (end) *end = any ? e->selection_end : 0;
    return any ? substring(*e, e->selection_start, e->selection_end) : nullptr;
}

// Applies a reader's request to the App's field: the new text (or the old), caret and anchor
// in characters.
gboolean edit_entry(gpointer obj, const std::function<void(const Element&, text_edit::State&)>& change) {
    const Element* e = entry_of(obj);
    App* app = e ? app_of(KV_ITEM(obj)->owner) : nullptr;
    // Edits are taken only while the search field is open and no overlay covers it.
    if (!app || !app->m_search_open || app->m_overlay != App::Overlay::None) return FALSE;
    // The change is made on a copy and handed back whole, so the App takes text, caret and anchor
    // in one step. The positions in the state are bytes, so the callbacks convert ATK's character
    // offsets with byte_at.
    text_edit::State state = app->search_edit_state();
    change(*e, state);
    app->set_search_edit(std::move(state));
    return TRUE;
}

gboolean kv_entry_set_caret_offset(AtkText* text, gint offset) {
    // Caret and anchor together mean that no selection is left. In "né!" offset 2 puts both at
    // byte 3.
    return edit_entry(text, [&](const Element& e, text_edit::State& s) { s.caret = s.anchor = byte_at(e.text, offset); });
}

gboolean kv_entry_set_selection(AtkText* text, gint n, gint start, gint end) {
    if (n != 0) return FALSE;
    return edit_entry(text, [&](const Element& e, text_edit::State& s) {
        // The anchor goes to the start and the caret to the end, where a further extension of the
        // selection would go on from.
        s.anchor = byte_at(e.text, start);
        s.caret = byte_at(e.text, end);
    });
}

// With room for a single selection, adding one is the same as setting it.
gboolean kv_entry_add_selection(AtkText* text, gint start, gint end) { return kv_entry_set_selection(text, 0, start, end); }

gboolean kv_entry_remove_selection(AtkText* text, gint n) {
    if (n != 0) return FALSE;
    // The selection collapses onto the caret, which stays where it is; the text is not touched.
    return edit_entry(text, [](const Element&, text_edit::State& s) { s.anchor = s.caret; });
}

void kv_entry_text_init(AtkTextIface* iface) {
    iface->get_text = kv_entry_get_text;
    iface->get_character_count = kv_entry_get_character_count;
    iface->get_caret_offset = kv_entry_get_caret_offset;
    iface->set_caret_offset = kv_entry_set_caret_offset;
    iface->get_character_at_offset = kv_entry_get_character_at_offset;
    iface->get_string_at_offset = kv_entry_get_string_at_offset;
    iface->get_text_at_offset = kv_entry_get_text_at_offset;
    iface->get_n_selections = kv_entry_get_n_selections;
    iface->get_selection = kv_entry_get_selection;
    iface->set_selection = kv_entry_set_selection;
    iface->add_selection = kv_entry_add_selection;
    iface->remove_selection = kv_entry_remove_selection;
}

void kv_entry_set_text_contents(AtkEditableText* text, const gchar* string) {
    edit_entry(text, [&](const Element&, text_edit::State& s) {
        // Null counts as an empty text. The caret goes behind the last byte of the new text.
        s.text = string ? string : "";
        s.caret = s.anchor = s.text.size();
    });
}

void kv_entry_insert_text(AtkEditableText* text, const gchar* string, gint length, gint* position) {
    if (!string || !position) return;
    // `length` is in bytes and negative for a string that ends at its NUL, while the position
    // counts characters. Inserting "é" has length 2 and moves the position by 1.
    const std::string inserted = length < 0 ? std::string(string) : std::string(string, (std::size_t)length);
    edit_entry(text, [&](const Element& e, text_edit::State& s) {
        s.caret = s.anchor = byte_at(e.text, *position);
        text_edit::insert(s, inserted);
    });
    *position += (gint)g_utf8_strlen(inserted.c_str(), -1);
}

void kv_entry_delete_text(AtkEditableText* text, gint start, gint end) {
    edit_entry(text, [&](const Element& e, text_edit::State& s) {
        // The range is selected and then erased as a selection. An empty range leaves nothing
        // selected and erase is not called; a negative end stands for the end of the text.
        s.anchor = byte_at(e.text, start);
        s.caret = byte_at(e.text, end < 0 ? char_count(e) : end);
        if (s.has_selection()) text_edit::erase(s, -1, text_edit::Unit::Character);
    });
}

void kv_entry_editable_init(AtkEditableTextIface* iface) {
    iface->set_text_contents = kv_entry_set_text_contents;
    iface->insert_text = kv_entry_insert_text;
    iface->delete_text = kv_entry_delete_text;
}

}  // namespace

namespace a11y {

// Returns a new widget with GTK's floating reference, which the container it is put into takes
// over. The App is not owned and must stay valid until the canvas is disposed.
GtkWidget* canvas_new(App* app) {
    auto* canvas = static_cast<KvCanvas*>(g_object_new(kv_canvas_get_type(), nullptr));
    canvas->app = app;
    return GTK_WIDGET(canvas);
}

void notify(App& app, Change change) {
    if (!app.m_canvas || !KV_IS_CANVAS(app.m_canvas)) return;
    AtkObject* obj = KV_CANVAS(app.m_canvas)->accessible;
    if (!obj) return;
    KvCanvasAccessible* acc = KV_CANVAS_ACCESSIBLE(obj);
    CanvasState* s = state_of(acc);
    // Without an accessible that was asked for something there is nobody to tell, and the App's
    // calls end here at little cost.
    if (!s || !s->asked) return;
    switch (change) {
    case Change::Selection:
    case Change::Focus:
        // Told from the main loop once it is idle: a burst of keys is told once, after the frame
        // that shows where it ended (the painting comes first).
        mark_stale(acc);
        break;
    case Change::View:
    case Change::Tree:
    case Change::Language:
        // Both flags are set before the refresh is queued. If that refresh runs before the new
        // view is painted, `awaiting_frame` turns it back; kv_canvas_draw then clears the flag and
        // marks the description stale again, and the refresh after that tells the new children.
        s->replaced = true;
        s->awaiting_frame = true;
        mark_stale(acc);
        break;
    case Change::Overlay:
        mark_stale(acc);
        break;
    }
}

namespace {

// Null unless the canvas has an accessible that was asked for something, so callers may use the
// state of the result without testing it.
KvCanvasAccessible* asked_canvas(App& app) {
    if (!app.m_canvas || !KV_IS_CANVAS(app.m_canvas)) return nullptr;
    AtkObject* obj = KV_CANVAS(app.m_canvas)->accessible;
    if (!obj) return nullptr;
    KvCanvasAccessible* acc = KV_CANVAS_ACCESSIBLE(obj);
    CanvasState* s = state_of(acc);
    return s && s->asked ? acc : nullptr;
}

void say_now(KvCanvasAccessible* acc, std::string text) {
    CanvasState* s = state_of(acc);
    s->announcement = std::move(text);
    // The new serial makes a new key and with it a new notification object. If refresh has to wait
    // for a frame, `stale` stays set and the text goes out with the refresh after the painting.
    // The state holds one text, so a second announcement before that frame takes the place of the
    // first.
    ++s->announcement_serial;
    s->stale = true;
    refresh(acc);   // the notification shows now (or with the frame the view waits for)
}

gboolean on_announce_timer(gpointer data) {
    auto* acc = KV_CANVAS_ACCESSIBLE(data);
    if (CanvasState* s = state_of(acc)) {
        // The source ends with this call, so its id is forgotten first; announce would otherwise
        // try to remove a source that no longer exists.
        s->announce_timer = 0;
        if (app_of(acc)) say_now(acc, std::move(s->pending_announcement));
        // Also covers the case without an App, in which the text was not handed on.
        s->pending_announcement.clear();
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

void announce(App& app, const std::string& text, unsigned delay_ms) {
    KvCanvasAccessible* acc = asked_canvas(app);
    if (!acc || text.empty()) return;
    CanvasState* s = state_of(acc);
    // The newest announcement replaces one that is still waiting, also when the new one is said at
    // once. An empty text has returned above and leaves the waiting one alone.
    if (s->announce_timer) {
        g_source_remove(s->announce_timer);
        s->announce_timer = 0;
    }
    if (delay_ms == 0) {
        s->pending_announcement.clear();
        say_now(acc, text);
        return;
    }
    s->pending_announcement = text;
    // The timer holds a reference to the accessible and gives it back when it fires or is removed,
    // so the callback does not meet a freed object.
    s->announce_timer = g_timeout_add_full(G_PRIORITY_DEFAULT, delay_ms, on_announce_timer, g_object_ref(acc), g_object_unref);
}

std::size_t items_created() { return g_items_created; }

bool canvas_accessible_exists(GtkWidget* canvas) {
    // Reads the stored pointer instead of asking GTK for the accessible, which would make one.
    return canvas && KV_IS_CANVAS(canvas) && KV_CANVAS(canvas)->accessible != nullptr;
}

}  // namespace a11y
