// The empty state, the scanning screen and the overlays (menu, dialog, packing progress,
// settings, about), painted with real Pango into image surfaces; checked through their hit
// targets and boxes, and optionally written out as pictures.
#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "mounts.h"
#include "paths.h"
#include "settings.h"
#include "shortcuts.h"
#include "accessible.h"
#include "commands.h"
#include <gdk/gdkkeysyms.h>
#include "test_env.h"
#include "theme.h"

namespace {

using fixture::file;
using fixture::folder;
using Act = App::Act;
using Font = App::Font;
using Overlay = App::Overlay;

// Default size of a painted frame. Many expected positions are worked out from it: a dialog 460
// wide, for instance, is centred at x = (1100 - 460) / 2 = 320.
constexpr double W = 1100;
constexpr double H = 720;

using testenv::read_file;

// The length is compared first because the unsigned subtraction would wrap round if the tail were
// longer than the string. An empty tail matches any string.
bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Point {
    double x, y;
};
// Simulated clicks go to the middle of a target, so rounding at its edges cannot decide what gets
// hit.
Point centre(const RectF& r) { return Point{r.x + r.w / 2.0, r.y + r.h / 2.0}; }

// Settings and language live in process-wide singletons that outlast a test, so they are put back
// around each one. A typical test sets fields on the app or opens an overlay, paints with frame(),
// then reads the hit targets and m_dialog_rect that painting left behind.
class Overlays : public ::testing::Test {
protected:
    // The app is a member and already constructed when this runs, so view mode and palette are set
    // over whatever its constructor chose. Pixel checks can then compare with a known palette.
    void SetUp() override {
        reset_settings();
        app.m_view_mode = ViewMode::Map;
        app.m_palette = Palette::light();
        app.m_dark = false;
    }
    // Some tests switch the language through I18n directly, which resetting the settings store
    // alone does not cover, so it is reset here as well.
    void TearDown() override {
        reset_settings();
        I18n::instance().set_language("auto");
    }
    // Defaults go to memory and to disk, because some tests read settings.json back and must not
    // find a value stored by an earlier test.
    static void reset_settings() {
        SettingsStore::instance().mutable_get() = Settings{};
        SettingsStore::instance().save();
    }
    // Hit targets and the dialog box describe the last painted frame, so a test has to paint after
    // changing state and look its targets up again. The returned canvas is needed only for reading
    // pixels.
    std::unique_ptr<fixture::Canvas> frame(double w = W, double h = H) { return fixture::paint(app, w, h); }

    // The files add up to 460,000,000 bytes: 60 million here, and 90 + 310 = 400 million below
    // big. The declaration order matters, since members are initialised in that order and later
    // nodes use earlier ones.
    FileNodePtr notes = file("/data/r", "notes.txt", 60'000'000);
    FileNodePtr inner = folder("/data/r/big/inner", {file("/data/r/big/inner", "leaf.bin", 90'000'000)});
    FileNodePtr big = folder("/data/r/big", {inner, file("/data/r/big", "x.bin", 310'000'000)});
    FileNodePtr root = folder("/data/r", {notes, big});
    App app;
};

// ---- Content screens ----

TEST_F(Overlays, EmptyStateButtonSitsTwelvePixelsLeftOfCentre) {
    frame();
    const App::HitTarget* choose = nullptr;
    for (const App::HitTarget& t : app.m_targets) {
        // Only a target whose top-left corner lies in the content area counts, because the same
        // action can also be offered elsewhere in the window. If several matched, the last one
        // would be kept.
        if (t.act == Act::ChooseFolder && app.m_r_content.contains(t.rect.x, t.rect.y)) choose = &t;
    }
    ASSERT_NE(choose, nullptr);
    const RectF c = app.m_r_content;
    const double tw = app.measure_text(tr("Choose folder"), Font::Body);
    // The button is as wide as its label plus 22 pixels of padding, so the expected width follows
    // the language and font in use.
    EXPECT_NEAR(choose->rect.w, tw + 22, 0.01);
    EXPECT_NEAR(choose->rect.x + choose->rect.w / 2, c.x + c.w / 2 - 12, 0.01) << "12 pixels left of the centre";
    // Walks down the screen from 60 pixels above the middle: the title, a gap of 14, two body
    // lines with 3 pixels of spacing each, then 18 more down to the button.
    const double expected_y = c.y + c.h / 2 - 60 + app.font_height(Font::Title) + 14 +
                              2 * (app.font_height(Font::Body) + 3) + 18;
    EXPECT_NEAR(choose->rect.y, expected_y, 0.01);
}

TEST_F(Overlays, ScanningScreenHasACentredCancelButton) {
    // The scanning state is written straight into the fields and no scan is started, so the
    // numbers and the path on the screen are fixed.
    app.m_scanning = true;
    app.m_scanned_bytes = 123'456'789;
    app.m_scanned_files = 4321;
    app.m_current_path = "/data/" + std::string(400, 'x') + "/end";   // far wider than the screen
    frame();
    std::vector<const App::HitTarget*> cancel;   // the toolbar has one too
    for (const App::HitTarget* t : fixture::targets(app, Act::CancelScan)) {
        if (app.m_r_content.contains(t->rect.x, t->rect.y)) cancel.push_back(t);
    }
    ASSERT_EQ(cancel.size(), 1u);
    const RectF c = app.m_r_content;
    // Unlike the button of the empty state this one is exactly centred: half of the width left
    // over, (c.w - cw) / 2, lies on each side.
    const double cw = app.measure_text(tr("Cancel scan"), Font::Body) + 22;
    EXPECT_NEAR(cancel[0]->rect.w, cw, 0.01);
    EXPECT_NEAR(cancel[0]->rect.x, c.x + (c.w - cw) / 2, 0.01);
    EXPECT_EQ(fixture::target(app, Act::Tile), nullptr);
    app.m_scanning = false;
}

// A scan deep down a tree reports a folder whose path is 20,000 bytes long. The screen shows its
// end, cut at the start to fit, after setting a handful of texts with Pango: the work follows the
// width of the screen, not the length of the path.
TEST_F(Overlays, ScanningScreenOfAVeryLongPathSetsFewTexts) {
    std::string path;
    // Accented letters take two bytes each in UTF-8, so byte count and character count differ, and
    // a cut made at an arbitrary byte could split a character.
    for (int i = 0; path.size() < 20000; ++i) path += "/level-" + std::to_string(i) + "-ünïcödé";
    path += "/the-folder-being-read";
    app.m_scanning = true;
    app.m_current_path = "/data";
    frame();   // the screen's other texts, once
    for (double w : {1100.0, 720.0, 1600.0}) {
        SCOPED_TRACE(w);
        app.m_current_path = path;
        // The counter only grows, so the difference before and after is the number of layouts made
        // by this single frame.
        const std::uint64_t before = app.m_text_layouts_made;
        frame(w, H);
        EXPECT_LE(app.m_text_layouts_made - before, 16u);

        // The same limit is used to repeat the truncation here, so the text can be checked without
        // reading pixels: at a content width of 1100 it would be 880.
        const double max_w = 0.8 * app.m_r_content.w;
        const std::string shown = app.truncate_path_start(to_display_path(path), Font::Caption, max_w);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with an ellipsis" check.
        EXPECT_EQ(shown.rfind("\u2026", 0), 0u);
        EXPECT_TRUE(ends_with(shown, "/the-folder-being-read"));
        EXPECT_LE(app.measure_text(shown, Font::Caption), max_w);
        // The lower limit makes sure the cut keeps nearly as much of the path as fits. Without it,
        // a result holding only the last folder name would pass too.
        EXPECT_GT(app.measure_text(shown, Font::Caption), max_w - 40);
        app.m_current_path = path + "/next";   // the next poll: another path
    }
    app.m_scanning = false;
}

// ---- The pop-up menu ----

TEST_F(Overlays, MenuPlacementKeepsItInsideTheWindow) {
    struct Case {
        const char* what;
        double w, h;
        // A rectangle without size stands for a clicked point, one with size for a button. The
        // menu opens 4 pixels below its bottom edge, so a point at y = 200 gives 204 and a button
        // at 10 with height 28 gives 42.
        RectF anchor;
        // Expected box corner; NAN for "computed from the width or height".
        double x, y;
    };
    fixture::install_root(app, root);
    frame();
    app.open_tile_menu(big, 0, 0);   // seven rows: six items and a separator
    // 4 pixels of padding above and 4 below, six rows of 26 and a separator of 9 make 173.
    const double height = 8 + 6 * 26 + 9;
    // A menu is at least 180 wide. Beyond that, the widest label without its emoji, plus 34,
    // decides.
    double natural = 180;
    for (const App::MenuEntry& e : app.m_menu)
        natural = std::max(natural, app.measure_text(strip_emoji(e.label), Font::Body) + 34);

    // Near the bottom the menu flips above its anchor: 700 - 173 - 4 = 523. Near the right edge it
    // slides left until 8 pixels remain. In the tiny window neither is enough, so the box is
    // pinned at 8, 8 and its width drops to 150 - 20 = 130, while its height stays 173.
    const Case cases[] = {
        {"free", W, H, RectF{300, 200, 0, 0}, 300, 204},
        {"under a button", W, H, RectF{300, 10, 30, 28}, 300, 10 + 28 + 4},
        {"near the right edge", W, H, RectF{W - 10, 200, 0, 0}, W - natural - 8, 204},
        {"near the bottom", W, H, RectF{300, H - 20, 0, 0}, 300, H - 20 - height - 4},
        {"bottom-right corner", W, H, RectF{W - 1, H - 1, 0, 0}, W - natural - 8, H - 1 - height - 4},
        {"tiny window", 150, 90, RectF{2, 2, 0, 0}, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the anchor of the open menu is changed. The entries stay the same, so the height
        // and natural width computed above hold for each case.
        app.m_menu_rect = c.anchor;
        app.m_width = c.w;
        frame(c.w, c.h);
        const RectF box = app.m_dialog_rect;
        EXPECT_NEAR(box.x, c.x, 0.01);
        EXPECT_NEAR(box.y, c.y, 0.01);
        EXPECT_NEAR(box.h, height, 0.01);
        EXPECT_NEAR(box.w, std::min(natural, c.w - 20), 0.01);
        EXPECT_LE(box.x + box.w, c.w - 8 + 0.01);
        // Item rows: inset 3 pixels, 26 high, from 4 below the top.
        std::vector<const App::HitTarget*> rows = fixture::targets(app, Act::MenuItem);
        ASSERT_FALSE(rows.empty());
        EXPECT_NEAR(rows[0]->rect.x, box.x + 3, 0.01);
        EXPECT_NEAR(rows[0]->rect.y, box.y + 4, 0.01);
        EXPECT_NEAR(rows[0]->rect.w, box.w - 6, 0.01);
        EXPECT_NEAR(rows[0]->rect.h, 26, 0.01);
        // The index of a menu row's target is the id of its entry, which is how a click finds its
        // command; 500 is the first item of the tile menu.
        EXPECT_EQ(rows[0]->index, 500);
    }
}

TEST_F(Overlays, MenuHeadingIsNeverHighlightedAndHasNoTarget) {
    // A mount table with a single line makes the menu list /data and nothing else, whatever is
    // mounted on the machine running the test.
    mounts::set_table_for_testing("4 1 8:17 / /data rw - ext4 /dev/sdb1 rw\n");
    app.open_quick_pick_menu(RectF{100, 10, 30, 28});
    // The table is process-wide, so the real one is put back at once. The menu has already been
    // built and keeps its entries.
    mounts::set_table_for_testing(read_file("/proc/self/mountinfo"));
    ASSERT_EQ(app.m_menu.size(), 5u);   // Home, Entire system, separator, heading, /data
    ASSERT_EQ(app.m_menu[3].id, 0);

    app.m_menu_hover = 0;   // even a hover id of 0 does not light up the heading or the separator
    auto canvas = frame();
    const RectF box = app.m_dialog_rect;
    // Padding 4, two items of 26, the separator of 9 and half a row (13) put the middle of the
    // heading 78 pixels below the top of the box.
    const double heading_mid = box.y + 4 + 26 + 26 + 9 + 13;
    // Rows begin 3 pixels inside the box, so a highlight would cover a sample taken 6 pixels in.
    // Finding the plain bar colour there shows that the heading has none.
    EXPECT_TRUE(fixture::near_color(canvas->pixel((int)box.x + 6, (int)heading_mid), app.m_palette.bar, 3));
    std::vector<const App::HitTarget*> rows = fixture::targets(app, Act::MenuItem);
    std::set<int> indices;
    for (const App::HitTarget* r : rows) indices.insert(r->index);
    // Comparing the whole set also proves that the separator and the heading, both without a
    // command, add no target of their own.
    EXPECT_EQ(indices, (std::set<int>{100, 101, 110}));
    for (const App::HitTarget* r : rows) {
        EXPECT_FALSE(r->rect.contains(box.x + 6, heading_mid)) << "no row target over the heading";
    }

    // A hovered item is tinted; the others are not.
    app.m_menu_hover = 101;
    canvas = frame();
    const double row1_mid = box.y + 4 + 26 + 13;
    const double row0_mid = box.y + 4 + 13;
    EXPECT_FALSE(fixture::near_color(canvas->pixel((int)box.x + 6, (int)row1_mid), app.m_palette.bar, 3));
    EXPECT_TRUE(fixture::near_color(canvas->pixel((int)box.x + 6, (int)row0_mid), app.m_palette.bar, 3));
}

TEST_F(Overlays, DisabledMenuRowsGetNoTarget) {
    // The menu is filled by hand, so its anchor and overlay state must be set by hand too. In an
    // entry the fourth field marks a separator and the last one says whether the row is enabled. A
    // disabled row loses its target but still takes up its 26 pixels.
    app.m_menu = {App::MenuEntry{10, "On", false, false, true}, App::MenuEntry{11, "Off", false, false, false},
                  App::MenuEntry{0, "", false, true, false}, App::MenuEntry{12, "Also on", true, false, true}};
    app.m_menu_rect = RectF{50, 50, 0, 0};
    app.m_overlay = Overlay::Menu;
    app.m_menu_hover = 11;   // a disabled row is not highlighted either
    frame();
    std::vector<const App::HitTarget*> rows = fixture::targets(app, Act::MenuItem);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->index, 10);
    EXPECT_EQ(rows[1]->index, 12);
    // Row 12 comes after two items and a separator.
    EXPECT_NEAR(rows[1]->rect.y, app.m_dialog_rect.y + 4 + 26 + 26 + 9, 0.01);
}

// ---- Dialogs ----

TEST_F(Overlays, DialogButtonsRunRightToLeftSoTheFirstIsLeftmost) {
    frame();
    app.show_dialog("Three choices", "Pick one of the three buttons below.",
                    {App::DialogButton{600, tr("Cancel"), false, true}, App::DialogButton{610, "Keep both"},
                     App::DialogButton{611, "Replace", true, false}});
    frame();
    const RectF box = app.m_dialog_rect;
    EXPECT_NEAR(box.w, 460, 0.01);
    EXPECT_NEAR(box.x, (W - 460) / 2, 0.01);
    const App::HitTarget* a = fixture::target(app, Act::DialogButton, 600);
    const App::HitTarget* b = fixture::target(app, Act::DialogButton, 610);
    const App::HitTarget* c = fixture::target(app, Act::DialogButton, 611);
    ASSERT_TRUE(a && b && c);
    EXPECT_LT(a->rect.x, b->rect.x);
    EXPECT_LT(b->rect.x, c->rect.x);
    // Positions follow from the right edge: the last button ends 20 pixels inside the box and each
    // earlier one ends 8 pixels before its neighbour. A longer label therefore pushes the buttons
    // before it to the left.
    EXPECT_NEAR(c->rect.x + c->rect.w, box.x + box.w - 20, 0.01);
    EXPECT_NEAR(b->rect.x + b->rect.w + 8, c->rect.x, 0.01);
    EXPECT_NEAR(a->rect.x + a->rect.w + 8, b->rect.x, 0.01);
    EXPECT_NEAR(a->rect.w, app.measure_text(tr("Cancel"), Font::Body) + 24, 0.01);
    EXPECT_NEAR(a->rect.h, 28, 0.01);
    // The buttons end 20 pixels above the bottom edge; the box is centred.
    EXPECT_NEAR(a->rect.y + 28 + 20, box.y + box.h, 0.01);
    EXPECT_NEAR(box.y, (H - box.h) / 2, 0.01);
    // The text wraps at 460 - 2 * 20 = 420, the box width less its side padding. The line count is
    // computed rather than assumed because it depends on the font.
    const std::vector<std::string> lines =
        app.wrap_text("Pick one of the three buttons below.", Font::Body, 420);
    // From top to bottom: padding 20, title, gap 12, the wrapped lines, padding 20, and 36 for the
    // button row, which is the button's 28 plus 8 of space.
    EXPECT_NEAR(box.h, 20 + app.font_height(Font::Title) + 12 + lines.size() * (app.font_height(Font::Body) + 3) +
                           20 + 36, 0.01);
}

TEST_F(Overlays, DialogHeightCountsTheFileBlockAndNoButtons) {
    frame();
    const double title_h = app.font_height(Font::Title);
    const double lh = app.font_height(Font::Body) + 3;
    // Without buttons the 36 pixels of the button row are left out, so the box ends 20 pixels
    // below the text.
    app.show_dialog("Notice", "One line.", {});
    frame();
    EXPECT_NEAR(app.m_dialog_rect.h, 20 + title_h + 12 + lh + 20, 0.01);
    EXPECT_EQ(fixture::targets(app, Act::DialogButton).size(), 0u);

    app.show_result_dialog("Archive created", "big.tar.gz", "12 MB", "/data/r", "One line.",
                           {App::DialogButton{602, "OK", false, true}});
    frame();
    // The file block is the name in bold, 4 pixels, one caption line and 14 pixels of space before
    // the message. It is added to the same sum as for a plain dialog.
    const double file_block = app.font_height(Font::BodyBold) + 4 + app.font_height(Font::Caption) + 14;
    EXPECT_NEAR(app.m_dialog_rect.h, 20 + title_h + 12 + file_block + lh + 20 + 36, 0.01);

    // A narrow window: the dialog is the window width minus 60.
    frame(300, 500);
    EXPECT_NEAR(app.m_dialog_rect.w, 240, 0.01);
}

TEST_F(Overlays, CompressionProgressText) {
    const std::string total = fmt::bytes(1'000'000);
    struct Case {
        std::int64_t done, total;
        std::string text;
    };
    // The percentage is capped at 100 while the byte count is shown as it is, so twice the total
    // still reads 100 %. With a total of zero or less there is nothing to divide by, and only the
    // bytes done are shown.
    const Case cases[] = {
        {0, 1'000'000, fmt::bytes(0) + " / " + total + "  \u00B7  0 %"},
        {5'000, 1'000'000, fmt::bytes(5'000) + " / " + total + "  \u00B7  1 %"},   // 0.5 rounds up
        {500'000, 1'000'000, fmt::bytes(500'000) + " / " + total + "  \u00B7  50 %"},
        {2'000'000, 1'000'000, fmt::bytes(2'000'000) + " / " + total + "  \u00B7  100 %"},
        {4'096, 0, fmt::bytes(4'096)},
        {0, 0, fmt::bytes(0)},
        {4'096, -1, fmt::bytes(4'096)},
    };
    for (const Case& c : cases) EXPECT_EQ(compress_progress_text(c.done, c.total), c.text) << c.done << "/" << c.total;
    // The space before the digit matters: without it, 10 % or 100 % would match as well.
    EXPECT_TRUE(ends_with(compress_progress_text(0, 1'000'000), " 0 %"));
}

TEST_F(Overlays, CompressionProgressBarOnlyOnceBytesAreDone) {
    frame();
    // This flag makes the dialog include the progress block, here without any packing under way.
    // The bytes done are stored in the shared progress object, which the next frame reads.
    app.m_compressing = true;
    app.m_compress_total = 1'000'000;
    app.m_compress_progress->done.store(0);
    app.show_dialog("Compressing “big” …", "This can take a while.", {});
    auto canvas = frame();
    const RectF box = app.m_dialog_rect;
    const double title_h = app.font_height(Font::Title);
    const double lh = app.font_height(Font::Body) + 3;
    const double cap_h = app.font_height(Font::Caption);
    // The progress block adds one caption line plus 26 pixels between the text and the bottom
    // padding.
    EXPECT_NEAR(box.h, 20 + title_h + 12 + lh + cap_h + 26 + 20, 0.01);
    // The sample lies 6 pixels into the bar and 5 below its top edge, close enough to the left end
    // to change colour soon after the first bytes are done.
    const int track_x = (int)(box.x + 20 + 6);
    const int track_y = (int)(box.y + 20 + title_h + 12 + lh + 8 + 5);
    EXPECT_TRUE(fixture::near_color(canvas->pixel(track_x, track_y), app.m_palette.control, 3))
        << "an empty track at 0 %";

    app.m_compress_progress->done.store(500'000);
    canvas = frame();
    EXPECT_TRUE(fixture::near_color(canvas->pixel(track_x, track_y), app.m_palette.accent, 3));
    // Half-way along the bar is filled; the far end is still the track.
    EXPECT_TRUE(fixture::near_color(canvas->pixel((int)(box.x + 20 + 0.4 * (box.w - 40)), track_y),
                                    app.m_palette.accent, 3));
    // The bar is 460 - 40 = 420 wide, so at 50 % the fill ends at 210. The two samples, at 168 and
    // 378, lie on either side of that.
    EXPECT_TRUE(fixture::near_color(canvas->pixel((int)(box.x + 20 + 0.9 * (box.w - 40)), track_y),
                                    app.m_palette.control, 3));

    // Buttons of a packing dialog sit below the progress block.
    app.m_dialog_buttons = {App::DialogButton{602, "OK", false, true}};
    frame();
    const App::HitTarget* ok = fixture::target(app, Act::DialogButton, 602);
    ASSERT_NE(ok, nullptr);
    // The caption line and its spacing push the button down, so the bar and the button cannot
    // overlap.
    EXPECT_NEAR(ok->rect.y, app.m_dialog_rect.y + 20 + title_h + 12 + lh + cap_h + 34 + 8, 0.01);
    app.m_compressing = false;
}

// ---- Settings ----

TEST_F(Overlays, SettingsGridHasARowPerFourLanguages) {
    const std::vector<LanguageInfo> langs = I18n::instance().available();
    ASSERT_EQ(langs.size(), 22u);
    // Cell 0 is "Automatic", so the language at position 5 in the list has cell 6. The setting is
    // written before the panel opens, because the painted tint follows the stored choice.
    SettingsStore::instance().mutable_get().language = langs[5].code;
    app.open_settings();
    auto canvas = frame();
    const RectF panel = app.m_dialog_rect;
    EXPECT_NEAR(panel.w, 560, 0.01);
    EXPECT_NEAR(panel.x, (W - 560) / 2, 0.01);
    EXPECT_GE(panel.y, 20);

    std::vector<const App::HitTarget*> cells = fixture::targets(app, Act::SettingsLang);
    ASSERT_EQ(cells.size(), 23u);
    std::set<float> ys;
    // Four columns share the 520 pixels between the side margins: each is 130 wide, and the cell
    // fills 126 of it, leaving a gap of 4.
    const double cw = (560 - 40) / 4.0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        ys.insert(cells[c]->rect.y);
        // Index 200 is "Automatic" and 201 + i is language i, the numbering a click on the grid
        // relies on.
        EXPECT_EQ(cells[c]->index, c == 0 ? 200 : 200 + (int)c);
        EXPECT_NEAR(cells[c]->rect.x, panel.x + 20 + (c % 4) * cw, 0.01);
        // The integer division gives the row and the remainder the column: cell 6 is in row 1,
        // column 2.
        EXPECT_NEAR(cells[c]->rect.y, cells[0]->rect.y + (c / 4) * 26, 0.01);
        EXPECT_NEAR(cells[c]->rect.w, cw - 4, 0.01);
        EXPECT_NEAR(cells[c]->rect.h, 23, 0.01);
    }
    // 23 cells in rows of four give five full rows and one of three, hence six different heights.
    EXPECT_EQ(ys.size(), 6u);

    // The chosen language's cell (cell 6) is tinted; "Automatic" is not.
    auto tinted = [&](const App::HitTarget* cell) {
        // The sample is taken 3 pixels inside the cell's left edge at mid-height. A colour further
        // than the tolerance from the panel's background counts as tinted, so the exact tint need
        // not be known.
        return !fixture::near_color(canvas->pixel((int)cell->rect.x + 3, (int)(cell->rect.y + cell->rect.h / 2)),
                                    app.m_palette.bar, 3);
    };
    EXPECT_TRUE(tinted(cells[6]));
    EXPECT_FALSE(tinted(cells[0]));
    EXPECT_FALSE(tinted(cells[7]));

    // Theme choices, the two options and Close.
    for (int id : {300, 301, 302}) EXPECT_NE(fixture::target(app, Act::SettingsTheme, id), nullptr) << id;
    EXPECT_NE(fixture::target(app, Act::SettingsDedupe), nullptr);
    EXPECT_NE(fixture::target(app, Act::SettingsOneFs), nullptr);
    const App::HitTarget* close = fixture::target(app, Act::DialogButton, 602);
    ASSERT_NE(close, nullptr);
    EXPECT_NEAR(close->rect.x + close->rect.w, panel.x + panel.w - 20, 0.01);
    EXPECT_NEAR(close->rect.y + close->rect.h, panel.y + panel.h - 20, 0.01);
    // Everything lies inside the panel.
    for (const App::HitTarget* t : cells) EXPECT_LE(t->rect.y + t->rect.h, panel.y + panel.h);
    const App::HitTarget* onefs = fixture::target(app, Act::SettingsOneFs);
    EXPECT_LT(onefs->rect.y + onefs->rect.h, close->rect.y);
}

TEST_F(Overlays, SettingsPanelIsTheWindowWidthMinusSixtyWhenNarrow) {
    app.open_settings();
    // 619 is the widest whole number still below the limit of 560 + 60. It gives 559, while 620
    // below gives the full 560. The left margin stays 30, half of the 60.
    for (double w : {619.0, 500.0, 400.0}) {
        frame(w, 900);
        EXPECT_NEAR(app.m_dialog_rect.w, w - 60, 0.01) << w;
        EXPECT_NEAR(app.m_dialog_rect.x, 30, 0.01) << w;
    }
    frame(620, 900);
    EXPECT_NEAR(app.m_dialog_rect.w, 560, 0.01);
    frame(800, 300);   // taller than the window: pinned 20 from the top
    EXPECT_NEAR(app.m_dialog_rect.y, 20, 0.01);
}

TEST_F(Overlays, SettingsPanelFitsAWindowAtItsMinimumSize) {
    // 720 x 480 less the GTK menu bar: the full panel would put Close below the window's edge.
    app.open_settings();
    frame(720, 453);
    const RectF panel = app.m_dialog_rect;
    EXPECT_GE(panel.y, 20);
    EXPECT_LE(panel.y + panel.h, 453);
    const App::HitTarget* close = fixture::target(app, Act::DialogButton, 602);
    ASSERT_NE(close, nullptr);
    EXPECT_NEAR(close->rect.x + close->rect.w, panel.x + panel.w - 20, 0.01);
    const std::vector<const App::HitTarget*> cells = fixture::targets(app, Act::SettingsLang);
    ASSERT_EQ(cells.size(), 23u);
    // The targets of all controls are gathered so that one loop can check every edge of each
    // against the panel, and a second can check them against Close.
    std::vector<const App::HitTarget*> all = cells;
    for (Act act : {Act::SettingsTheme, Act::SettingsDedupe, Act::SettingsOneFs}) {
        for (const App::HitTarget* t : fixture::targets(app, act)) all.push_back(t);
    }
    all.push_back(close);
    for (const App::HitTarget* t : all) {
        EXPECT_TRUE(panel.contains(t->rect.x, t->rect.y)) << (int)t->act << " " << t->index;
        EXPECT_LE(t->rect.y + t->rect.h, panel.y + panel.h) << (int)t->act << " " << t->index;
        EXPECT_LE(t->rect.x + t->rect.w, panel.x + panel.w) << (int)t->act << " " << t->index;
    }
    // Close shares the title's line and no option lies under it.
    for (const App::HitTarget* t : all) {
        if (t == close) continue;
        // A target is clear of Close if it starts below it, ends above it or ends to its left. A
        // control to its right is not accepted, since Close already sits at the panel's right
        // margin.
        const bool apart = t->rect.y >= close->rect.y + close->rect.h || t->rect.y + t->rect.h <= close->rect.y ||
                           t->rect.x + t->rect.w <= close->rect.x;
        EXPECT_TRUE(apart) << (int)t->act << " " << t->index;
    }
}

TEST_F(Overlays, ChoosingAThemeInTheSettingsTakesEffectAndIsStored) {
    const std::string settings_file = config_dir() + "/settings.json";
    app.open_settings();
    frame();
    // Index 302 is the dark theme and 301 the light one. The position is copied out before the
    // click, so it does not depend on the target list afterwards.
    Point p = centre(fixture::target(app, Act::SettingsTheme, 302)->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::Settings) << "the panel stays open";
    EXPECT_TRUE(app.m_dark);
    EXPECT_EQ(SettingsStore::instance().get().theme, "dark");
    // Reading the file back shows that the choice reached the disk and not just the store in
    // memory.
    EXPECT_NE(read_file(settings_file).find("\"dark\""), std::string::npos) << read_file(settings_file);
    auto canvas = frame();
    const RectF panel = app.m_dialog_rect;
    // The sample lies in the panel's padding, where no text or control is drawn, so it shows the
    // background of the new palette.
    EXPECT_TRUE(fixture::near_color(canvas->pixel((int)panel.x + 6, (int)panel.y + 6), Palette::dark_().bar, 3));

    p = centre(fixture::target(app, Act::SettingsTheme, 301)->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_FALSE(app.m_dark);
    EXPECT_EQ(SettingsStore::instance().get().theme, "light");
    canvas = frame();
    EXPECT_TRUE(fixture::near_color(canvas->pixel((int)panel.x + 6, (int)panel.y + 6), Palette::light().bar, 3));
    EXPECT_NE(read_file(settings_file).find("\"light\""), std::string::npos);
}

// The units are chosen in the panel, stored, and every size painted next is written in them.
TEST_F(Overlays, ChoosingSiUnitsInTheSettingsRewritesEverySize) {
    const std::string settings_file = config_dir() + "/settings.json";
    app.open_settings();
    frame();
    // The target is asked for by setting name and option number, so the test does not depend on
    // how the panel numbers its choices. Option 1 is SI, option 0 binary.
    const auto [act, index] = app.setting_target(*settings::find("size_units"), 1);
    const App::HitTarget* si = fixture::target(app, act, index);
    ASSERT_NE(si, nullptr) << "the panel offers the SI units";
    const Point p = centre(si->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::Settings) << "the panel stays open";
    EXPECT_EQ(SettingsStore::instance().get().size_units, "si");
    EXPECT_NE(read_file(settings_file).find("\"size_units\": \"si\""), std::string::npos) << read_file(settings_file);
    EXPECT_EQ(fmt::units(), fmt::Units::Si);
    // Dividing by 1,000,000 gives 1.50. In binary units the same size is 1,500,000 / 1,048,576,
    // about 1.43, as checked after switching back.
    EXPECT_EQ(fmt::bytes(1500000), "1.50 MB");

    const auto [act1024, index1024] = app.setting_target(*settings::find("size_units"), 0);
    const Point q = centre(fixture::target(app, act1024, index1024)->rect);
    frame();
    app.on_click(q.x, q.y, false);
    EXPECT_EQ(fmt::units(), fmt::Units::Binary);
    EXPECT_EQ(fmt::bytes(1500000), "1.43 MB");
}

TEST_F(Overlays, ChoosingALanguageInTheSettingsTranslatesTheNextFrame) {
    const std::string settings_file = config_dir() + "/settings.json";
    const std::vector<LanguageInfo> langs = I18n::instance().available();
    int de = -1;
    // The language is looked up by code because its place in the list may change. The old value is
    // kept for entries that do not match, so -1 remains if German is absent and the next check
    // stops the test.
    for (std::size_t i = 0; i < langs.size(); ++i) de = langs[i].code == "de" ? (int)i : de;
    ASSERT_GE(de, 0);
    I18n::instance().set_language("en");
    app.open_settings();
    frame();
    // The width is copied as a number because the next frame describes its own targets.
    const double english_close = fixture::target(app, Act::DialogButton, 602)->rect.w;
    Point p = centre(fixture::target(app, Act::SettingsLang, 201 + de)->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::Settings);
    EXPECT_EQ(I18n::instance().effective_language(), "de");
    EXPECT_EQ(SettingsStore::instance().get().language, "de");
    EXPECT_NE(read_file(settings_file).find("\"de\""), std::string::npos) << read_file(settings_file);
    // If the translation were missing, the label would be unchanged and the width comparison below
    // would say nothing about the language.
    ASSERT_STRNE(tr("Close"), "Close");
    frame();
    // The Close button is sized for its translated label.
    const double german_close = fixture::target(app, Act::DialogButton, 602)->rect.w;
    EXPECT_NEAR(german_close, app.measure_text(tr("Close"), Font::Body) + 28, 0.01);
    EXPECT_NE(german_close, english_close);

    p = centre(fixture::target(app, Act::SettingsLang, 200)->rect);
    app.on_click(p.x, p.y, false);
    // The stored value is the word "auto" and not the language it resolves to, so the choice keeps
    // following the system.
    EXPECT_EQ(SettingsStore::instance().get().language, "auto");
}

// ---- About ----

TEST_F(Overlays, AboutBoxVersionLineAndLayout) {
    // The version text is built from the environment on each call. An unset and an empty revision
    // both leave out the Snap part, and the variable is removed afterwards so that later tests do
    // not see it.
    g_unsetenv("SNAP_REVISION");
    EXPECT_EQ(about_version_text(), "Version 1.0.7 (Build 1008)");
    g_setenv("SNAP_REVISION", "", TRUE);
    EXPECT_EQ(about_version_text(), "Version 1.0.7 (Build 1008)");
    g_setenv("SNAP_REVISION", "42", TRUE);
    EXPECT_EQ(about_version_text(), "Version 1.0.7 (Build 1008)  \u00B7  Snap 42");
    g_unsetenv("SNAP_REVISION");

    app.open_about();
    frame();
    const RectF box = app.m_dialog_rect;
    EXPECT_NEAR(box.w, 460, 0.01);
    EXPECT_NEAR(box.x, (W - 460) / 2, 0.01);
    EXPECT_NE(app.m_about_icon, nullptr) << "the built-in icon decodes";
    const App::HitTarget* link = fixture::target(app, Act::LinkWebsite);
    ASSERT_NE(link, nullptr);
    // The tolerance is a whole pixel here, wider than the 0.01 used for the box itself.
    EXPECT_NEAR(link->rect.x + link->rect.w / 2, box.x + box.w / 2, 1.0);
    const App::HitTarget* close = fixture::target(app, Act::DialogButton, 602);
    ASSERT_NE(close, nullptr);
    EXPECT_NEAR(close->rect.x + close->rect.w, box.x + box.w - 22, 0.01);
    EXPECT_NEAR(close->rect.y + close->rect.h, box.y + box.h - 14, 0.01);

    // Close closes; a click beside the box closes too.
    Point p = centre(close->rect);
    app.on_click(p.x, p.y, false);
    EXPECT_EQ(app.m_overlay, Overlay::None);
    app.open_about();
    frame();
    // The box was measured at the first opening. The window has the same size, so it is in the
    // same place, and 5 pixels left of its edge is outside it.
    app.on_click(box.x - 5, box.y + 5, false);
    EXPECT_EQ(app.m_overlay, Overlay::None);
}

// ---- Pictures for a person to look at ----

// Writes the screens and overlays in both palettes as PNG files into $KELVORA_SHOTS_DIR; does
// nothing (cheaply) when that variable is not set.
TEST_F(Overlays, Screenshots) {
    const char* dir = std::getenv("KELVORA_SHOTS_DIR");
    // An empty value counts as not set. The skip macro also returns from the test, so nothing
    // below runs without a directory.
    if (!dir || !*dir) GTEST_SKIP() << "KELVORA_SHOTS_DIR not set";
    g_mkdir_with_parents(dir, 0755);
    const std::string out = dir;

    for (bool dark : {false, true}) {
        const std::string suffix = dark ? "-dark.png" : "-light.png";
        // Each palette gets a fresh App, so no overlay, basket or root is carried from the light
        // pictures into the dark ones.
        App a;
        a.m_view_mode = ViewMode::Map;
        a.m_palette = dark ? Palette::dark_() : Palette::light();
        a.m_dark = dark;
        // Each call paints the state the app has at that moment, so a picture is made by changing
        // fields or opening an overlay first and calling this afterwards.
        auto shot = [&](const std::string& name) {
            auto canvas = fixture::paint(a, W, H);
            EXPECT_TRUE(canvas->write_png(out + "/" + name + suffix)) << name;
        };

        shot("empty");

        a.m_scanning = true;
        a.m_scanned_bytes = 48'213'778'432;
        a.m_scanned_files = 1'284'551;
        a.m_current_path = "/home/ann/projects/website/node_modules/@babel/runtime/helpers/esm";
        shot("scanning");
        a.m_scanning = false;

        std::vector<FileNodePtr> kids;
        // Dividing by i + 1 gives falling sizes, from 900 and 450 million bytes down to 75
        // million, so the map shows tiles of clearly different area.
        for (int i = 0; i < 12; ++i) {
            kids.push_back(folder("/home/ann/projects/p" + std::to_string(i),
                                  {file("/home/ann/projects/p" + std::to_string(i), "data.bin",
                                        (std::int64_t)(900'000'000 / (i + 1)))}));
        }
        FileNodePtr projects = folder("/home/ann/projects", kids);
        fixture::install_root(a, projects);
        fixture::paint(a, W, H);
        a.open_tile_menu(kids[0], 420, 260);
        a.m_menu_hover = 501;
        shot("tile-menu");
        a.close_overlay();

        a.toggle_basket(kids[1]);
        a.toggle_basket(kids[2]);
        a.open_delete_confirmation();
        shot("confirm");
        a.close_overlay();
        // Emptied by hand so that the two marked folders do not appear in the pictures that
        // follow.
        a.m_view.basket.clear();

        a.m_compressing = true;
        a.m_compress_total = 900'000'000;
        // 371 of 900 million is about 41 %, so the picture shows both the filled and the empty
        // part of the bar.
        a.m_compress_progress->done.store(371'000'000);
        a.show_dialog(I18n::instance().trf("Compressing “%s” …", "p0"), tr("This can take a while for large folders."),
                      {App::DialogButton{620, tr("Cancel"), false, true}});
        shot("compress");
        a.m_compressing = false;
        a.close_overlay();

        mounts::set_table_for_testing("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                      "4 1 8:17 / /data rw - ext4 /dev/sdb1 rw\n"
                                      "5 1 8:33 / /run/media/ann/STICK rw - vfat /dev/sdc1 rw\n");
        fixture::paint(a, W, H);
        // The menu is anchored to the button's place in the frame just painted. If that button has
        // no target, the picture is taken without a menu.
        if (const App::HitTarget* pick = fixture::target(a, Act::QuickPick)) a.open_quick_pick_menu(pick->rect);
        a.m_menu_hover = 111;
        shot("quick-pick");
        a.close_overlay();
        mounts::set_table_for_testing(read_file("/proc/self/mountinfo"));

        a.show_result_dialog(tr("Archive created"), "p0-with-a-rather-long-name.tar.gz", fmt::bytes(812'345'678),
                             "/home/ann/projects/some/deeper/folder/structure/that/goes/on/and/on", "",
                             {App::DialogButton{602, "OK", false, true},
                              App::DialogButton{604, tr("In file manager"), false, false}});
        shot("result");
        a.close_overlay();

        a.open_settings();
        shot("settings");
        I18n::instance().set_language("de");   // longer labels
        shot("settings-de");
        // The language is shared by the whole process, so it must go back before the About picture
        // and before the second palette is drawn.
        I18n::instance().set_language("auto");
        a.close_overlay();

        a.open_about();
        shot("about");
        a.close_overlay();
    }
}

}  // namespace

namespace {

// Help › Keyboard shortcuts: F1 and Ctrl+? open a panel listing every key of the canvas's table
// and every menu accelerator, in the language in use, inside the window; Escape closes it.
TEST(ShortcutsPanel, ListsEveryKeyTranslatedInsideTheWindow) {
    // This test does not use the fixture above, so it brings its own App and sets the language
    // itself before each round.
    App app;
    fixture::install_root(app, fixture::flat_folder("/data/k", 6));
    for (const char* lang : {"en", "de", "ja"}) {
        SCOPED_TRACE(lang);
        I18n::instance().set_language(lang);
        // A question mark is usually typed with Shift held, so the simulated event carries both
        // modifiers, as a real one would.
        struct Open {
            guint key;
            GdkModifierType mods;
        } opens[] = {{GDK_KEY_F1, GdkModifierType(0)}, {GDK_KEY_question, GdkModifierType(GDK_CONTROL_MASK | GDK_SHIFT_MASK)}};
        for (const Open& o : opens) {
            app.on_key(o.key, o.mods);
            ASSERT_EQ(app.m_overlay, Overlay::Shortcuts);
            const std::vector<App::ShortcutRow> rows = app.shortcut_rows();
            // A row counts only if it also shows keys: the right text beside an empty key column
            // would not help a user.
            auto has = [&](const std::string& text) {
                return std::any_of(rows.begin(), rows.end(), [&](const App::ShortcutRow& r) { return r.text == text && !r.keys.empty(); });
            };
            for (const shortcuts::Key& k : shortcuts::canvas_keys()) EXPECT_TRUE(has(tr(k.action))) << k.action;
            // A shortcut key of 0 means the menu row has no accelerator, so it need not be listed.
            // Labels are compared without their emoji, since the panel leaves it out.
            for (const MenuTable& t : commands::menu_bar())
                for (const MenuRow& r : t.rows)
                    if (r.shortcut.key != 0) {
                        EXPECT_TRUE(has(strip_emoji(commands::label_of(app, r)))) << r.label;
                    }
            if (std::string(lang) != "en") {
                // Guards the checks above: a missing translation would give English on both sides
                // and still match. Wrapping one side in a string compares the text and not two
                // pointers.
                EXPECT_NE(tr("Move the selection"), std::string("Move the selection"));
            }
            for (const App::ShortcutRow& r : rows) EXPECT_FALSE(r.text.empty());
            // Painted inside the window, with its Close button; the screen reader reads the rows.
            fixture::paint(app, 820, 560);
            EXPECT_GE(app.m_dialog_rect.x, 0);
            EXPECT_LE(app.m_dialog_rect.max_y(), 560);
            EXPECT_LE(app.m_dialog_rect.max_x(), 820);
            EXPECT_NE(fixture::target(app, Act::DialogButton, cmd(Command::DialogOk)), nullptr);
            const a11y::Model model = a11y::describe(app);
            // The screen reader gets one name per row, the keys followed by the translated action.
            // The first row is checked as a sample.
            const std::string first = shortcuts::label_of(shortcuts::canvas_keys()[0].accels) + ": " + tr(shortcuts::canvas_keys()[0].action);
            EXPECT_TRUE(std::any_of(model.elements.begin(), model.elements.end(), [&](const a11y::Element& e) { return e.name == first; })) << first;
            // Closing inside the loop matters: the next key has to open the panel itself rather
            // than find it still open.
            app.on_key(GDK_KEY_Escape, GdkModifierType(0));
            EXPECT_EQ(app.m_overlay, Overlay::None);
        }
    }
    I18n::instance().set_language("en");
    // Alternatives in an accelerator string are separated by a bar and shown with a slash, with
    // the modifier spelled out and the letter in upper case.
    EXPECT_EQ(shortcuts::label_of("<Control>f|F3"), "Ctrl+F / F3");
}

}  // namespace
