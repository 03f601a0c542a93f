// The one-line editing model (moves, selections, insertions, deletions by character and word) as
// a table of cases, then the search field that uses it: keys, the pointer, and the clipboard of a
// real X server read and written by another client (xclip).
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "test_env.h"
#include "text_edit.h"

namespace {

using text_edit::State;
using text_edit::Unit;
using Font = App::Font;
using testenv::run_with_main_loop;

// A state written as text with "|" for the caret and "[" "]" around a selection whose caret is
// at the "]" end ("ab[cd]|" is not used: the caret is where "]" stands).
State parse(const std::string& spec) {
    State s;
    std::size_t caret = std::string::npos, open = std::string::npos, close = std::string::npos;
    for (char c : spec) {
        if (c == '|') caret = s.text.size();
        else if (c == '[') open = s.text.size();
        else if (c == ']') close = s.text.size();
        else s.text += c;
    }
    if (open != std::string::npos) {
        s.anchor = open;
        s.caret = close;
    } else {
        s.caret = s.anchor = caret == std::string::npos ? s.text.size() : caret;
    }
    return s;
}

std::string show(const State& s) {
    std::string out;
    for (std::size_t i = 0; i <= s.text.size(); ++i) {
        if (s.has_selection()) {
            if (i == s.selection_start()) out += '[';
            if (i == s.selection_end()) out += ']';
            if (i == s.caret) out += s.caret == s.selection_start() ? "<" : ">";
        } else if (i == s.caret) {
            out += '|';
        }
        if (i < s.text.size()) out += s.text[i];
    }
    return out;
}

TEST(TextEdit, MovesSelectionsAndEdits) {
    struct Case {
        const char* before;
        std::function<void(State&)> op;
        const char* after;
    } cases[] = {
        {"abc|", [](State& s) { text_edit::move(s, -1, Unit::Character, false); }, "ab|c"},
        {"abc|", [](State& s) { text_edit::move(s, -1, Unit::Character, true); }, "ab[<c]"},
        {"ab[c]", [](State& s) { text_edit::move(s, -1, Unit::Character, false); }, "ab|c"},   // collapses
        {"a[bc]", [](State& s) { text_edit::move(s, 1, Unit::Character, false); }, "abc|"},
        {"one two|", [](State& s) { text_edit::move(s, -1, Unit::Word, true); }, "one [<two]"},
        {"|one two", [](State& s) { text_edit::move(s, 1, Unit::Word, false); }, "one| two"},
        {"on|e two", [](State& s) { text_edit::move(s, 1, Unit::Whole, true); }, "on[e two]>"},
        {"abc", [](State& s) { text_edit::select_all(s); }, "[abc]>"},
        {"[abc]", [](State& s) { text_edit::insert(s, "x"); }, "x|"},
        {"a|c", [](State& s) { text_edit::insert(s, "b\nB\t"); }, "ab B |c"},   // one line
        {"a|c", [](State& s) { text_edit::insert(s, "\xC3\xA9\xFF"); }, "a\xC3\xA9|c"},   // invalid byte dropped
        {"foo bar-baz|", [](State& s) { text_edit::erase(s, -1, Unit::Word); }, "foo bar-|"},
        {"foo bar |", [](State& s) { text_edit::erase(s, -1, Unit::Word); }, "foo |"},
        {"a\xC3\xA9|", [](State& s) { text_edit::erase(s, -1, Unit::Character); }, "a|"},
        {"|ab", [](State& s) { EXPECT_FALSE(text_edit::erase(s, -1, Unit::Character)); }, "|ab"},
        {"a|bc", [](State& s) { text_edit::erase(s, 1, Unit::Character); }, "a|c"},
        {"x [ab]c", [](State& s) { text_edit::erase(s, -1, Unit::Word); }, "x |c"},   // the selection first
        {"foo bar", [](State& s) { text_edit::select_word(s, 5); }, "foo [bar]>"},
        {"foo  bar", [](State& s) { text_edit::select_word(s, 3); }, "foo[  ]>bar"},
        {"ab\xC3\xA9", [](State& s) { text_edit::place(s, 3, false); }, "ab|\xC3\xA9"},   // inside a character: before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        State s = parse(c.before);
        c.op(s);
        std::string want = c.after;
        // "]>" / "[<" mark where the caret stands in a selection.
        EXPECT_EQ(show(s), want);
    }
}

const auto NO_MODS = static_cast<GdkModifierType>(0);
const auto CTRL = GDK_CONTROL_MASK;
const auto SHIFT = GDK_SHIFT_MASK;

class SearchField : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::install_root(app, fixture::flat_folder("/data/f", 12));
        fixture::paint(app, 1100, 700);
        app.on_key(GDK_KEY_f, CTRL);
        for (char c : std::string("photo 2024 trip")) app.on_key(gdk_unicode_to_keyval((guint)c), NO_MODS);
        fixture::paint(app, 1100, 700);
    }
    std::string selected() const { return app.search_edit_state().selected(); }
    App app;
};

// Ctrl+A selects all and typing replaces it; Shift+arrows and Shift+Home select; Ctrl+Backspace
// deletes a word; Left and Right move the caret while the field has the focus.
TEST_F(SearchField, KeysEditLikeAnEntry) {
    ASSERT_EQ(app.m_search_query, "photo 2024 trip");
    app.on_key(GDK_KEY_a, CTRL);
    EXPECT_EQ(selected(), "photo 2024 trip");
    EXPECT_EQ(app.m_search_anchor, 0u);
    EXPECT_EQ(app.m_search_caret, app.m_search_query.size());
    app.on_key(GDK_KEY_x, NO_MODS);
    EXPECT_EQ(app.m_search_query, "x");
    app.on_key(GDK_KEY_BackSpace, NO_MODS);
    for (char c : std::string("old files")) app.on_key(gdk_unicode_to_keyval((guint)c), NO_MODS);
    app.on_key(GDK_KEY_Left, SHIFT);
    app.on_key(GDK_KEY_Left, SHIFT);
    EXPECT_EQ(selected(), "es");
    app.on_key(GDK_KEY_Left, GdkModifierType(CTRL | SHIFT));
    EXPECT_EQ(selected(), "files");
    app.on_key(GDK_KEY_Left, NO_MODS);   // collapses to the selection's start
    EXPECT_EQ(app.m_search_caret, 4u);
    app.on_key(GDK_KEY_Home, SHIFT);
    EXPECT_EQ(selected(), "old ");
    app.on_key(GDK_KEY_End, NO_MODS);
    app.on_key(GDK_KEY_BackSpace, CTRL);
    EXPECT_EQ(app.m_search_query, "old ");
    app.on_key(GDK_KEY_Home, NO_MODS);
    app.on_key(GDK_KEY_N, SHIFT);
    EXPECT_EQ(app.m_search_query, "Nold ");
    EXPECT_EQ(app.m_search_caret, 1u);
    // The search follows the edited text.
    EXPECT_EQ(app.m_search_origin != nullptr, true);
    // Delete inside the text deletes forward; at its end with nothing selected it marks.
    app.on_key(GDK_KEY_Delete, NO_MODS);
    EXPECT_EQ(app.m_search_query, "Nld ");
    EXPECT_TRUE(app.m_view.basket.empty());
}

// The pointer: a press places the caret, a drag selects, Shift+press extends, a double click
// selects a word.
TEST_F(SearchField, ThePointerPlacesTheCaretAndSelects) {
    const RectF box = app.m_search_text_rect;
    ASSERT_GT(box.w, 0);
    const double x0 = app.m_search_text_x;
    const double word = app.measure_text("photo", Font::Body);
    const double y = box.y + box.h / 2;
    GdkEventButton ev{};
    ev.type = GDK_BUTTON_PRESS;
    ev.button = 1;
    ev.x = x0 + 1;
    ev.y = y;
    App::on_button_press_cb(nullptr, &ev, &app);
    EXPECT_EQ(app.m_search_caret, 0u);
    app.on_motion(x0 + word + 0.5, y);   // drag to the end of "photo"
    EXPECT_EQ(selected(), "photo");
    ev.type = GDK_BUTTON_RELEASE;
    App::on_button_release_cb(nullptr, &ev, &app);
    EXPECT_EQ(app.m_focus.act, App::Act::SearchField);
    fixture::paint(app, 1100, 700);
    app.on_motion(x0 + 2 * word, y);   // released: moving selects nothing more
    EXPECT_EQ(selected(), "photo");
    // Shift+press extends the selection to the end.
    ev.type = GDK_BUTTON_PRESS;
    ev.state = GDK_SHIFT_MASK;
    ev.x = x0 + app.measure_text("photo 2024 trip", Font::Body) + 2;
    App::on_button_press_cb(nullptr, &ev, &app);
    ev.type = GDK_BUTTON_RELEASE;
    App::on_button_release_cb(nullptr, &ev, &app);
    EXPECT_EQ(selected(), "photo 2024 trip");
    // A double click on "2024".
    ev.state = 0;
    ev.x = x0 + app.measure_text("photo 20", Font::Body);
    ev.type = GDK_BUTTON_PRESS;
    App::on_button_press_cb(nullptr, &ev, &app);
    ev.type = GDK_2BUTTON_PRESS;
    App::on_button_press_cb(nullptr, &ev, &app);
    EXPECT_EQ(selected(), "2024");
    // The selection is painted behind the text.
    auto canvas = fixture::paint(app, 1100, 700);
    const double from = x0 + app.measure_text("photo ", Font::Body) + 2;
    const fixture::Rgba8 inside = fixture::unpack(canvas->pixel((int)from, (int)(box.y + 5)));
    const fixture::Rgba8 outside = fixture::unpack(canvas->pixel((int)(x0 + 2), (int)(box.y + 5)));
    EXPECT_NE(inside.r * 1000000 + inside.g * 1000 + inside.b, outside.r * 1000000 + outside.g * 1000 + outside.b);
}

// Ctrl+C copies the selection for other programs, Ctrl+V pastes theirs, the middle button pastes
// the PRIMARY selection, and selecting in the field offers PRIMARY, on a real X server.
TEST_F(SearchField, TheClipboardOfTheDisplay) {
    for (const char* tool : {"xclip"})
        if (testenv::run({"sh", "-c", std::string("command -v ") + tool}).status != 0)
            GTEST_SKIP() << tool << " is not installed (tools/deps.sh lists it among the test packages)";
    if (!testenv::gtk_ready()) GTEST_SKIP() << "no virtual display could be started";
    app.on_key(GDK_KEY_Left, GdkModifierType(CTRL | SHIFT));
    ASSERT_EQ(selected(), "trip");
    EXPECT_EQ(run_with_main_loop({"xclip", "-o", "-selection", "primary"}), "trip");
    app.on_key(GDK_KEY_c, CTRL);
    EXPECT_EQ(run_with_main_loop({"xclip", "-o", "-selection", "clipboard"}), "trip");

    const std::string file = testenv::make_temp_dir("clip") + "/text";
    std::ofstream(file) << "beach\nday";
    // xclip keeps serving the selection from a child of its own: started, not waited for.
    testenv::Process offer = testenv::spawn({"xclip", "-selection", "clipboard", "-i", file});
    ASSERT_EQ(offer.wait(10000), 0) << offer.log();
    app.on_key(GDK_KEY_v, CTRL);   // replaces the selection "trip"
    ASSERT_TRUE(testenv::iterate_until([&] { return app.m_search_query != "photo 2024 trip"; }, 10000));
    EXPECT_EQ(app.m_search_query, "photo 2024 beach day");

    testenv::Process offer_primary = testenv::spawn({"xclip", "-selection", "primary", "-i", file});
    ASSERT_EQ(offer_primary.wait(10000), 0) << offer_primary.log();
    fixture::paint(app, 1100, 700);
    GdkEventButton ev{};
    ev.type = GDK_BUTTON_PRESS;
    ev.button = 2;
    ev.x = app.m_search_text_x + 1;
    ev.y = app.m_search_text_rect.y + app.m_search_text_rect.h / 2;
    App::on_button_press_cb(nullptr, &ev, &app);
    ASSERT_TRUE(testenv::iterate_until([&] { return app.m_search_query != "photo 2024 beach day"; }, 10000));
    EXPECT_EQ(app.m_search_query, "beach dayphoto 2024 beach day");
}

}  // namespace
