// The keyboard focus on the canvas, driven through frames painted into image surfaces: Tab and
// F6 over every painted control, Return and Space pressing it, the search field keeping its keys,
// dialogs, the settings and Largest files by keyboard, the focus ring and the accessible focus.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "settings.h"

namespace {

using fixture::file;
using fixture::folder;
using Act = App::Act;
using Overlay = App::Overlay;
using Region = App::FocusRegion;
using Stop = App::FocusStop;

constexpr double W = 1100;
constexpr double H = 720;
const auto NO_MODS = static_cast<GdkModifierType>(0);
const auto SHIFT = GDK_SHIFT_MASK;

struct Tree {
    FileNodePtr big = folder("/data/r/big", {file("/data/r/big", "x.bin", 300'000'000)});
    FileNodePtr huge = file("/data/r", "huge.iso", 250'000'000);
    FileNodePtr notes = file("/data/r", "notes.txt", 60'000'000);
    FileNodePtr root = folder("/data/r", {big, huge, notes});
};

gboolean press_key(App& app, guint keyval, GdkModifierType state = NO_MODS) {
    GdkEventKey ev{};
    ev.type = GDK_KEY_PRESS;
    ev.keyval = keyval;
    ev.state = state;
    return App::on_key_cb(nullptr, &ev, &app);
}

class Focus : public ::testing::Test {
protected:
    void SetUp() override {
        app.m_view_mode = ViewMode::Map;
        fixture::install_root(app, t.root);
        app.select(t.huge);
        app.toggle_basket(t.notes);   // the delete-list bar with a chip and Move to Trash
        frame();
    }
    void TearDown() override {
        SettingsStore::instance().mutable_get() = Settings{};
        SettingsStore::instance().save();
    }
    void frame() { canvas = fixture::paint(app, W, H); }
    // Tab (or Shift+Tab) and a frame, as a key press and the repaint it asks for.
    void tab(bool back = false) {
        EXPECT_TRUE(press_key(app, back ? GDK_KEY_ISO_Left_Tab : GDK_KEY_Tab, back ? SHIFT : NO_MODS));
        frame();
    }
    void key(guint keyval, GdkModifierType state = NO_MODS) {
        press_key(app, keyval, state);
        frame();
    }
    // Tabs until the focus stands on `act` (at most one round); false when it never does.
    bool tab_to(Act act, int index = -1) {
        for (std::size_t i = 0; i <= app.focus_chain().size() + 1; ++i) {
            const Stop& f = app.active_focus();
            if (f.act == act && (index < 0 || f.index == index)) return true;
            tab();
        }
        return false;
    }

    Tree t;
    App app;
    std::unique_ptr<fixture::Canvas> canvas;
};

TEST_F(Focus, TabWalksEveryPaintedControlInReadingOrderAndWraps) {
    const std::vector<App::FocusEntry> chain = app.focus_chain();
    // Every control the frame paints is a stop, once; the tiles are walked by the view's stop.
    std::set<std::tuple<int, int, std::uint64_t>> painted;
    for (const App::HitTarget& h : app.m_targets)
        if (h.act != Act::Tile && h.act != Act::TreeRow && h.act != Act::TreeDisclosure)
            painted.insert({(int)h.act, h.index, h.node ? h.node->id : 0});
    std::set<std::tuple<int, int, std::uint64_t>> stops;
    for (const App::FocusEntry& e : chain)
        if (e.stop.act != Act::None) {
            EXPECT_TRUE(stops.insert({(int)e.stop.act, e.stop.index, e.stop.node}).second);
        }
    EXPECT_EQ(stops, painted);
    // In the order: toolbar, path bar, the view, banners, the delete-list bar and its chips, status bar.
    EXPECT_TRUE(std::is_sorted(chain.begin(), chain.end(),
                               [](const auto& a, const auto& b) { return (int)a.region < (int)b.region; }));
    auto region_of = [&](Act act) {
        for (const App::FocusEntry& e : chain)
            if (e.stop.act == act) return e.region;
        return Region::Count;
    };
    EXPECT_EQ(region_of(Act::ChooseFolder), Region::Toolbar);
    EXPECT_EQ(region_of(Act::CurrentFolder), Region::PathBar);
    EXPECT_EQ(region_of(Act::BasketRemove), Region::DeleteList);
    EXPECT_EQ(region_of(Act::BasketDelete), Region::DeleteList);
    EXPECT_EQ(region_of(Act::StatusReveal), Region::Status);
    ASSERT_EQ(std::count_if(chain.begin(), chain.end(), [](const auto& e) { return e.stop.act == Act::None; }), 1);

    // The walk starts on the view; Tab visits every stop once, then comes back round.
    EXPECT_EQ(app.active_focus(), Stop{});
    const auto view = std::find_if(chain.begin(), chain.end(), [](const auto& e) { return e.stop.act == Act::None; });
    for (std::size_t i = 1; i <= chain.size(); ++i) {
        tab();
        EXPECT_EQ(app.active_focus(), chain[((std::size_t)(view - chain.begin()) + i) % chain.size()].stop) << i;
    }
    EXPECT_EQ(app.active_focus(), Stop{});
    tab(true);
    EXPECT_EQ(app.active_focus(), chain[(std::size_t)(view - chain.begin()) - 1].stop);
    // The arrows walk the view again from a control, and the selection stays what it was.
    key(GDK_KEY_Down);
    EXPECT_EQ(app.active_focus(), Stop{});
}

TEST_F(Focus, F6JumpsBetweenRegionsAndReturnAndSpacePressTheFocusedControl) {
    key(GDK_KEY_F6);   // from the view to the next region that has controls: the delete-list bar
    EXPECT_EQ(app.active_focus().act, Act::BasketRemove);
    key(GDK_KEY_F6);
    EXPECT_EQ(app.active_focus().act, Act::StatusReveal);
    key(GDK_KEY_F6);   // round to the toolbar
    EXPECT_EQ(app.active_focus().act, Act::ChooseFolder);
    key(GDK_KEY_F6, SHIFT);
    EXPECT_EQ(app.active_focus().act, Act::StatusReveal);
    key(GDK_KEY_F6, SHIFT);
    key(GDK_KEY_F6, SHIFT);   // the view's own stop, not the first control painted in it
    EXPECT_EQ(app.active_focus(), Stop{});

    // Space on the Tree toggle switches the view; Return on Move to Trash opens its confirmation.
    ASSERT_TRUE(tab_to(Act::ViewTree));
    key(GDK_KEY_space);
    EXPECT_EQ(app.m_view_mode, ViewMode::Tree);
    EXPECT_EQ(app.active_focus().act, Act::ViewTree) << "the focus stays on the pressed control";
    // Left and Right move inside the bar: from the Tree toggle to the Map toggle.
    key(GDK_KEY_Left);
    EXPECT_EQ(app.active_focus().act, Act::ViewMap);
    ASSERT_TRUE(tab_to(Act::BasketDelete));
    key(GDK_KEY_Return);
    ASSERT_EQ(app.m_overlay, Overlay::Dialog);
    EXPECT_EQ(app.m_dialog_title, "Move to Trash");
}

TEST_F(Focus, ADialogsButtonsAreWalkedAndReturnPressesTheFocusedOne) {
    struct Case {
        const char* what;
        std::vector<App::DialogButton> buttons;
        int starts_on;   // 0: none
    };
    const Case cases[] = {
        {"undoable", {{600, "Cancel", false, true}, {601, "Move to Trash", true, false}}, 601},
        {"irreversible", {{600, "Cancel", false, true}, {603, "Delete permanently", true, false, true}}, 600},
        {"cancel alone", {{602, "OK", false, true}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.show_dialog("T", "M", c.buttons);
        frame();
        EXPECT_EQ(app.return_button() ? app.return_button()->id : 0, c.starts_on);
        // Tab, Right and Left go round the buttons; Return presses the one focused.
        tab();
        const int after_tab = app.return_button() ? app.return_button()->id : 0;
        EXPECT_NE(after_tab, 0);
        if (c.buttons.size() == 2) {
            EXPECT_NE(after_tab, c.starts_on);
            key(GDK_KEY_Left);
            EXPECT_EQ(app.return_button()->id, c.buttons[0].id);
            key(GDK_KEY_Right);
            EXPECT_EQ(app.return_button()->id, c.buttons[1].id);
            tab(true);
            EXPECT_EQ(app.return_button()->id, c.buttons[0].id);
        }
        // The accessible focus is the focused button, and Return presses it.
        const a11y::Model m = a11y::describe(app);
        ASSERT_GE(m.focus, 0);
        EXPECT_EQ(m.elements[(std::size_t)m.focus].name, app.return_button()->label);
        EXPECT_TRUE(m.elements[(std::size_t)m.focus].is_default);
        app.m_no_trash = {"/data/r/notes.txt"};
        key(GDK_KEY_Return);
        EXPECT_EQ(app.m_overlay, Overlay::None);
        EXPECT_TRUE(app.m_no_trash.empty()) << "the Cancel and OK of these dialogs drop the offer";
    }
}

TEST_F(Focus, TheSearchFieldKeepsSpaceAndReturnAndTabLeavesIt) {
    key(GDK_KEY_f, GDK_CONTROL_MASK);
    EXPECT_EQ(app.active_focus().act, Act::SearchField);
    for (guint k : {GDK_KEY_h, GDK_KEY_space, GDK_KEY_u}) key(k);
    EXPECT_EQ(app.m_search_query, "h u");
    key(GDK_KEY_Return);   // the next hit, not a press
    EXPECT_TRUE(app.m_search_open);
    tab();
    EXPECT_NE(app.active_focus().act, Act::SearchField);
    // On a control of the bar the characters no longer go into the field; Space presses it.
    ASSERT_TRUE(tab_to(Act::SearchClose));
    key(GDK_KEY_space);
    EXPECT_FALSE(app.m_search_open);
    EXPECT_EQ(app.active_focus(), Stop{}) << "the bar went: the focus is back on the view";
    // A click on the field gives it the focus again.
    key(GDK_KEY_f, GDK_CONTROL_MASK);
    tab();
    const App::HitTarget* field = fixture::target(app, Act::SearchField);
    ASSERT_NE(field, nullptr);
    app.on_click(field->rect.x + 4, field->rect.y + 4, false);
    EXPECT_EQ(app.active_focus().act, Act::SearchField);
}

TEST_F(Focus, TheFocusRingIsPaintedAndTheAccessibleFocusFollows) {
    ASSERT_TRUE(tab_to(Act::ChooseFolder));
    const App::HitTarget* button = fixture::target(app, Act::ChooseFolder);
    ASSERT_NE(button, nullptr);
    // The ring runs 1 to 3 pixels outside the control's rectangle, in the accent colour.
    const int x = (int)(button->rect.x + button->rect.w / 2), y = (int)(button->rect.y + button->rect.h + 1);
    EXPECT_TRUE(fixture::near_color(canvas->pixel(x, y), app.m_palette.accent, 40)) << std::hex << canvas->pixel(x, y);
    const a11y::Model m = a11y::describe(app);
    ASSERT_GE(m.focus, 0);
    const a11y::Element& e = m.elements[(std::size_t)m.focus];
    EXPECT_EQ(e.act, Act::ChooseFolder);
    EXPECT_TRUE(e.focusable);
    // Buttons and links offer "click" beside "activate".
    EXPECT_TRUE(e.actions & a11y::ACTIVATE);
    EXPECT_TRUE(e.actions & a11y::CLICK);
    // Back on the view, the selection is the accessible focus again and no ring is painted.
    key(GDK_KEY_F6, SHIFT);
    while (app.active_focus() != Stop{}) tab();
    const a11y::Model back = a11y::describe(app);
    ASSERT_GE(back.focus, 0);
    EXPECT_EQ(back.elements[(std::size_t)back.focus].node->id, t.huge->id);
}

TEST_F(Focus, TheSettingsAndLargestFilesAreOperatedByKeyboard) {
    // Largest files: the focus starts on the list (the arrows walk it, Space marks), Tab goes
    // to Close, Return presses it.
    app.open_largest_files();
    frame();
    key(GDK_KEY_Down);
    EXPECT_EQ(app.m_largest_at, 0);
    key(GDK_KEY_space);
    EXPECT_TRUE(app.is_in_basket(t.huge) || app.is_in_basket(t.big->children[0]));
    tab();
    EXPECT_EQ(app.active_focus().act, Act::DialogButton);
    key(GDK_KEY_Return);
    EXPECT_EQ(app.m_overlay, Overlay::None);

    app.open_settings();
    frame();
    // The theme group is one stop, at the chosen theme; the arrows move inside it and Space chooses.
    tab();
    EXPECT_EQ(app.active_focus(), (Stop{Act::SettingsTheme, 300, 0}));
    key(GDK_KEY_Right);
    EXPECT_EQ(app.active_focus(), (Stop{Act::SettingsTheme, 301, 0}));
    key(GDK_KEY_space);
    EXPECT_EQ(SettingsStore::instance().get().theme, "light");
    // The switches are stops of their own; Space toggles (this one starts a rescan).
    const bool dedupe = SettingsStore::instance().get().dedupe_hard_links;
    ASSERT_TRUE(tab_to(Act::SettingsDedupe));
    key(GDK_KEY_space);
    EXPECT_NE(SettingsStore::instance().get().dedupe_hard_links, dedupe);
    EXPECT_EQ(app.m_overlay, Overlay::Settings);
    const a11y::Model m = a11y::describe(app);
    ASSERT_GE(m.focus, 0);
    EXPECT_EQ(m.elements[(std::size_t)m.focus].act, Act::SettingsDedupe);
    ASSERT_TRUE(tab_to(Act::DialogButton));
    key(GDK_KEY_Return);
    EXPECT_EQ(app.m_overlay, Overlay::None);
}

TEST_F(Focus, EveryOtherOverlayIsWalkedByTabAndClosedByItsFocusedButton) {
    struct Case {
        const char* what;
        void (App::*open)();
        Overlay overlay;
    };
    const Case cases[] = {
        {"About", &App::open_about, Overlay::About},
        {"Size distribution", &App::open_size_distribution, Overlay::Sizes},
        {"Keyboard shortcuts", &App::open_shortcuts, Overlay::Shortcuts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (app.*c.open)();
        frame();
        ASSERT_EQ(app.m_overlay, c.overlay);
        const std::vector<Stop> stops = app.overlay_focus_chain();
        ASSERT_FALSE(stops.empty()) << "its controls are stops";
        // Tab visits each of them, in turn, and the ring and the accessible focus follow.
        for (const Stop& want : stops) {
            tab();
            EXPECT_EQ(app.active_focus(), want);
            EXPECT_NE(app.focused_target(), nullptr);
        }
        ASSERT_TRUE(tab_to(Act::DialogButton)) << "a Close button";
        key(GDK_KEY_Return);
        EXPECT_EQ(app.m_overlay, Overlay::None);
    }
}

TEST_F(Focus, AClickOutsideAnOverlayThatJustOpenedDoesNotDismissIt) {
    app.open_delete_confirmation();
    frame();
    GdkEventButton ev{};
    ev.type = GDK_BUTTON_PRESS;
    ev.button = 1;
    ev.x = 5;
    ev.y = H - 5;
    App::on_button_press_cb(nullptr, &ev, &app);
    EXPECT_EQ(app.m_overlay, Overlay::Dialog) << "the second click of a screen reader's press";
    app.m_overlay_opened_us -= App::OVERLAY_CLICK_GRACE_US;
    App::on_button_press_cb(nullptr, &ev, &app);   // a click is a press and its release
    ev.type = GDK_BUTTON_RELEASE;
    App::on_button_release_cb(nullptr, &ev, &app);
    EXPECT_EQ(app.m_overlay, Overlay::None);
}

}  // namespace
