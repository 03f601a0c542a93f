// The three bottom bars (delete list, legend, status bar), painted with real Pango into image
// surfaces and checked through their hit targets and, for colours and bar lengths, pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <cstdint>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "file_category.h"
#include "format.h"
#include "i18n.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"
#include "theme.h"
#include "tile_color.h"
#include "tree_update.h"

using Act = App::Act;
using Font = App::Font;

namespace {

// Decimal units, so a size such as 730 * MB is 730,000,000 bytes.
constexpr std::int64_t MB = 1'000'000;
constexpr std::int64_t GB = 1'000'000'000;

// An App showing a small scanned folder in the sandbox home (never a protected place), with one
// frame painted so that its Pango context exists.
class BottomBars : public ::testing::Test {
protected:
    // Builds the tree before handing it to the app, fixes both display modes so that no test
    // depends on the app's defaults, and paints last. Tests call measure_text, which needs the
    // Pango context that this first frame creates.
    void SetUp() override {
        base = testenv::sandbox_home() + "/work";
        std::vector<FileNodePtr> kids;
        // Sizes run from 60 MB for item-0 down to 1 MB for item-59, so the vector is built largest
        // first and no two files tie; item-3, for instance, has 57 MB.
        for (int i = 0; i < 60; ++i)
            kids.push_back(fixture::file(base, "item-" + std::to_string(i) + ".bin", (60 - i) * MB));
        root = fixture::folder(base, kids);
        fixture::install_root(app, root);
        app.m_view_mode = ViewMode::Map;
        app.m_color_mode = ColorMode::Category;
        fixture::paint(app, 800, 600);
    }
    // at() throws on an index past the end, so a wrong number fails the test instead of reading
    // beyond the children.
    FileNodePtr child(std::size_t i) const { return root->children.at(i); }
    std::string trf1(const char* key, const std::string& a) const { return I18n::instance().trf(key, a.c_str()); }

    // Pixels of `r` (clipped to the canvas) whose colour is not the opaque `hex`.
    static int ink(const fixture::Canvas& c, const RectF& r, const std::string& hex) {
        // Left and top edges are rounded up, right and bottom ones down, so pixels that the
        // rectangle covers partly are left out. With x = 8.3 and w = 4 the columns 9, 10 and 11
        // are looked at. A rectangle too thin to hold a whole pixel gives 0, which a test
        // expecting 0 has to rule out beforehand.
        int n = 0;
        for (int y = (int)std::ceil(r.y); y < (int)(r.y + r.h) && y < c.height(); ++y)
            for (int x = std::max(0, (int)std::ceil(r.x)); x < (int)(r.x + r.w) && x < c.width(); ++x)
                if (!fixture::near_color(c.pixel(x, y), hex, 6)) ++n;
        return n;
    }

    // GoogleTest constructs a new fixture object for each test, so delete list, modes and volume
    // figures set here do not carry over to the next test. They do carry over between the passes
    // of a loop inside one test.
    App app;
    std::string base;
    // The tree installed in the app; tests take their nodes from it through child().
    FileNodePtr root;
};

// ---- Delete-list bar ----

// The ✕ of a chip is painted at the chip's end whatever the script of the name: a right-to-left
// name laid out together with it would carry it to the chip's start.
TEST_F(BottomBars, ChipMarkStaysAtTheChipsEndWhateverTheNamesDirection) {
    for (const char* name : {"notes.txt", "ملفات المشروع", "תיקייה ישנה"}) {
        SCOPED_TRACE(name);
        // The item is not added to the scanned tree: the delete list holds the node itself, and
        // the bar is painted from that list.
        const FileNodePtr item = fixture::file(base, name, 5 * MB);
        app.m_view.basket = {item};
        auto canvas = fixture::paint(app, 1000, 600);
        const App::HitTarget* chip = fixture::target(app, Act::BasketRemove);
        ASSERT_NE(chip, nullptr);
        const RectF c = chip->rect;
        // The chip's own background colour. ink() counts what differs from it, so inside the chip
        // it counts the pixels of the name and the mark.
        const std::string fill = mix_hex(app.m_palette.danger_fg, app.m_palette.danger_bg, 0.16);
        const double name_w = app.measure_text(name, Font::Caption);
        const double mark_w = app.measure_text("\u2715", Font::Caption);
        // Leaves out 4 px at the chip's top and bottom, so that its edge is not counted as text.
        const float top = c.y + 4, h = c.h - 8;
        // The name from the chip's start, the mark at its end, nothing in between.
        EXPECT_GT(ink(*canvas, RectF{c.x + 8, top, 4, h}, fill), 0);
        EXPECT_GT(ink(*canvas, RectF{(float)(c.x + c.w - 8 - mark_w), top, (float)mark_w, h}, fill), 0);
        // The chip has 8 px of padding at both ends, and one more pixel is skipped beside the name
        // and beside the mark for their smoothed edges. What remains is about the width of the two
        // spaces between them, less 2 px.
        const float gap_x = (float)(c.x + 8 + name_w + 1);
        const float gap_w = (float)(c.x + c.w - 8 - mark_w - 1) - gap_x;
        // Without this check a gap with no whole pixel in it would make the next expectation pass
        // without looking at anything.
        ASSERT_GT(gap_w, 1);
        EXPECT_EQ(ink(*canvas, RectF{gap_x, top, gap_w, h}, fill), 0);
    }
}

TEST_F(BottomBars, OneItemShowsItsChipAndBothButtonsAndDeletingDisablesOnlyMoveToTrash) {
    const FileNodePtr item = child(3);
    app.m_view.basket = {item};
    // Both passes use the same list and window, so a difference between them comes from m_deleting
    // alone.
    for (bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "while deleting" : "idle");
        app.m_deleting = deleting;
        auto canvas = fixture::paint(app, 1000, 600);
        ASSERT_GT(app.m_r_basket.h, 0);

        const auto chips = fixture::targets(app, Act::BasketRemove);
        ASSERT_EQ(chips.size(), 1u);
        EXPECT_EQ(chips[0]->node->id, item->id);
        EXPECT_EQ(chips[0]->index, 0);
        // The chip starts right after the title, whose count is 1.
        const std::string title = I18n::instance().trf("Delete list: %s · %s", fmt::count(1).c_str(),
                                                       fmt::bytes(item->size).c_str());
        // 12 px margin, the bold title, then a 14 px gap.
        EXPECT_NEAR(chips[0]->rect.x, 12 + app.measure_text(title, Font::CaptionBold) + 14, 1.0);
        // Name, two spaces and mark are measured as one string; the 16 px are the 8 px of padding
        // at both ends.
        EXPECT_NEAR(chips[0]->rect.w, app.measure_text(item->name + "  ✕", Font::Caption) + 16, 0.5);
        EXPECT_FLOAT_EQ(chips[0]->rect.h, 20);

        // Clear must have a target in both passes: a running deletion does not take it away.
        const App::HitTarget* clear = fixture::target(app, Act::BasketClear);
        ASSERT_NE(clear, nullptr);
        const App::HitTarget* move = fixture::target(app, Act::BasketDelete);
        // While deleting, the button has no hit target at all, so a click on it finds no action;
        // the pixel checks below show that it is still painted.
        EXPECT_EQ(move != nullptr, !deleting);
        // "Move to Trash" keeps its place (right edge 12 px from the window's) even when faint.
        const double move_w = app.measure_text(tr("Move to Trash"), Font::Caption) + 20;
        // With no target there is no rectangle to measure. The position of Clear, checked in both
        // passes, still shows that the room for this button is kept.
        if (move) {
            EXPECT_NEAR(move->rect.x + move->rect.w, 1000 - 12, 0.5);
        }
        // Counted from the right: 12 px margin, the width of "Move to Trash", 6 px gap. If that
        // button were 100 px wide, Clear would end at 1000 - 12 - 100 - 6 = 882.
        EXPECT_NEAR(clear->rect.x + clear->rect.w, 1000 - 12 - move_w - 6, 0.5);
        // The faint button is still painted: its middle is neither the bar colour nor full strength.
        const int mx = (int)(1000 - 12 - move_w / 2), my = (int)(app.m_r_basket.y + app.m_r_basket.h / 2);
        // The sample is taken 9 px above the centre line, near the button's upper edge, because a
        // glyph of the label could cover a point on the line itself.
        const std::uint32_t px = canvas->pixel(mx - 20, my - 9);
        EXPECT_FALSE(fixture::near_color(px, app.m_palette.danger_bg, 6));
        // Full strength when idle, something else while deleting. Together with the check before,
        // the faint colour must differ from both the bar and the full button.
        EXPECT_EQ(fixture::near_color(px, app.m_palette.danger_fg, 6), !deleting);
    }
}

TEST_F(BottomBars, ManyItemsInANarrowWindowShowChipsUntilTheLimitThenTheRemainingCount) {
    // 50 of the 60 files, in the order of the tree; the chips are compared with this order below.
    for (int i = 0; i < 50; ++i) app.m_view.basket.push_back(child(i));
    const double W = 720;
    auto canvas = fixture::paint(app, W, 480);

    const auto chips = fixture::targets(app, Act::BasketRemove);
    // At least one chip and fewer than all: chips.back() and basket[shown] further down rely on
    // these two checks.
    ASSERT_GE(chips.size(), 1u);
    ASSERT_LT(chips.size(), 50u);
    const App::HitTarget* clear = fixture::target(app, Act::BasketClear);
    ASSERT_NE(clear, nullptr);
    // Chips and note have to end 10 px before the Clear button.
    const double limit = clear->rect.x - 10;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->node->id, app.m_view.basket[i]->id) << "chips follow the list's order";
        EXPECT_LE(chips[i]->rect.x + chips[i]->rect.w, limit + 0.01);
        if (i > 0) {
            // Neighbouring chips are 6 px apart.
            EXPECT_NEAR(chips[i]->rect.x, chips[i - 1]->rect.x + chips[i - 1]->rect.w + 6, 0.01);
        }
    }
    // The note counting the items not shown takes the place of the first one left out and ends
    // before the limit; one chip more would have left no room for it.
    const std::size_t shown = chips.size();
    // The text of the note when n chips are shown: with 7 chips it counts 43 items. The number can
    // change the width, so the note is measured anew for each n.
    auto note_for = [](std::size_t n) { return I18n::instance().trf("%s more items", fmt::count((std::int64_t)(50 - n)).c_str()); };
    const std::string note = note_for(shown);
    const double next_x = chips.back()->rect.x + chips.back()->rect.w + 6;
    // The width the first omitted chip would have had, by the same formula as for a painted one.
    const double next_w = app.measure_text(app.m_view.basket[shown]->name + "  ✕", Font::Caption) + 16;
    EXPECT_LE(next_x + app.measure_text(note, Font::Caption), limit);
    // Two reasons can end the row: the next chip crosses the limit itself, or it fits but the note
    // after it would not. With limit 500, next_x 400, a chip of 70 and a note of 60, the chip
    // would end at 470, yet 470 + 6 + 60 = 536 is too far, so the note takes its place and ends at
    // 460.
    EXPECT_TRUE(next_x + next_w > limit || next_x + next_w + 6 + app.measure_text(note_for(shown + 1), Font::Caption) > limit);
    // Items behind the note must not be clickable either.
    for (std::size_t i = shown; i < app.m_view.basket.size(); ++i)
        EXPECT_EQ(fixture::target_for(app, Act::BasketRemove, app.m_view.basket[i]), nullptr) << i;

    const RectF bar = app.m_r_basket;
    int right_ink = -1;
    // Columns are visited from left to right, so the last one assigned is the rightmost with paint
    // in it; -1 means none was found. The scan runs on to the Clear button, 10 px past the limit,
    // so that a note that is too long is noticed. The bar's top two rows are skipped.
    for (int x = (int)next_x; x < (int)clear->rect.x; ++x)
        for (int y = (int)bar.y + 2; y < (int)(bar.y + bar.h); ++y)
            if (!fixture::near_color(canvas->pixel(x, y), app.m_palette.danger_bg, 6)) right_ink = x;
    ASSERT_GE(right_ink, 0) << "no note painted";
    EXPECT_NEAR(right_ink - next_x, app.measure_text(note, Font::Caption), 3.0) << note;
    EXPECT_LT(right_ink, limit) << "the note runs under the Clear button";
}

TEST_F(BottomBars, LongNamesAreCutSoThatTheirChipStillFits) {
    // 304 characters, far wider than a chip may be, in a window that also has to hold the title
    // and both buttons.
    const FileNodePtr item = fixture::file(base, std::string(300, 'n') + ".log", 5 * MB);
    app.m_view.basket = {item};
    fixture::paint(app, 720, 480);
    const App::HitTarget* chip = fixture::target_for(app, Act::BasketRemove, item);
    ASSERT_NE(chip, nullptr);
    // The name may take up to 200 px; the spaces with the mark and 16 px of padding come on top,
    // and 1 px is left for rounding. This is an upper bound, as the cut falls between characters.
    EXPECT_LE(chip->rect.w, 200 + app.measure_text("  ✕", Font::Caption) + 16 + 1);
}

// ---- Legend ----

TEST_F(BottomBars, HeatLegendWithNothingReclaimableShowsFiveStopsAndNoPill) {
    app.m_color_mode = ColorMode::Heat;
    app.m_reclaimable = 0;
    auto canvas = fixture::paint(app, 1000, 600);
    const RectF bar = app.m_r_legend;
    ASSERT_GT(bar.h, 0);
    EXPECT_EQ(fixture::target(app, Act::MarkReclaimable), nullptr);

    // The first stop begins after the 12 px margin, the word "older" and an 8 px gap.
    const double x0 = 12 + app.measure_text(tr("older"), Font::Caption) + 8;
    const int cy = (int)(bar.y + bar.h / 2);
    // The width x0 - 20 is that of the word "older" alone, as x0 also contains the 12 and 8 px
    // around it. The first stop therefore cannot be mistaken for text.
    EXPECT_GT(ink(*canvas, RectF{12, bar.y + 1, (float)(x0 - 20), bar.h - 1}, app.m_palette.bar), 0) << "older";
    // Stops are 38 px wide and sampled in their middle, at 19 px; stop 2 is read at x0 + 95.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(fixture::near_color(canvas->pixel((int)(x0 + 38 * i + 19), cy), rgb_to_hex(tile_color::heat_stop(i))))
            << "stop " << i;
    // Five stops of 38 px make 190, and a gap of 8 px follows.
    const float newer_x = (float)(x0 + 198);
    const double newer_w = app.measure_text(tr("newer"), Font::Caption);
    EXPECT_GT(ink(*canvas, RectF{newer_x, bar.y + 1, (float)newer_w, bar.h - 1}, app.m_palette.bar), 0) << "newer";
    // Past "newer" the bar is bare: no pill at the right end.
    EXPECT_EQ(ink(*canvas, RectF{(float)(newer_x + newer_w + 4), bar.y + 1, (float)(1000 - newer_x - newer_w - 4), bar.h - 1},
                  app.m_palette.bar),
              0);
}

TEST_F(BottomBars, CategoryLegendEndsWithTheLastEntryThatFits) {
    struct Case {
        double width;
    };
    // From a window that is short of room to a very wide one; the number of entries that fit is
    // worked out below, not written down here.
    const Case cases[] = {{360}, {560}, {760}, {1600}};
    // Files of every kind, so that the legend has all its entries.
    std::vector<FileNodePtr> kinds;
    // Sizes grow with the category's number, so no two kinds tie and "largest first" allows one
    // order only. The category is set on the node directly and does not depend on the made-up
    // name.
    for (FileCategory cat : category::legend_order())
        kinds.push_back(fixture::file(base, std::string("k-") + category::label_key(cat), (1 + (int)cat) * MB,
                                      [&](FileNode& n) { n.category = cat; }));
    // Replaces the tree from SetUp, whose files do not cover all the kinds.
    fixture::install_root(app, fixture::folder(base, kinds));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto canvas = fixture::paint(app, c.width, 500);
        const RectF bar = app.m_r_legend;
        const int cy = (int)(bar.y + bar.h / 2);
        // Walk the entries the way the legend places them: the kinds below the folder with their
        // bytes, largest first.
        const std::vector<App::LegendEntry> entries = app.legend_entries();
        ASSERT_FALSE(entries.empty());
        double x = 12;
        std::size_t drawn = 0;
        for (const App::LegendEntry& e : entries) {
            const double lw = app.measure_text(app.legend_entry_text(e), Font::Caption);
            // An entry is drawn only if its label plus 22 px ends before the right margin of 12
            // px. The loop stops at the first that does not fit, even if a shorter one comes
            // later.
            if (x + lw + 22 > c.width - 12) break;
            EXPECT_TRUE(fixture::near_color(canvas->pixel((int)x + 5, cy), rgb_to_hex(tile_color::swatch(e.category))))
                << category::label_key(e.category);
            // 14 px from the swatch's start to the label, the label, then 14 px to the next entry.
            // A label of 60 px starting from x = 12 puts the next swatch at x = 100.
            x += 14 + lw + 14;
            ++drawn;
        }
        ASSERT_GE(drawn, 1u);
        // The checked strip starts 12 px before the place of the omitted entry, inside the 14 px
        // gap after the last label. If every entry was drawn there is no omitted one to look for.
        if (drawn < entries.size()) {
            // Nothing of the first entry that does not fit: neither its swatch nor part of its label.
            EXPECT_EQ(ink(*canvas, RectF{(float)(x - 12), bar.y + 1, (float)(c.width - x + 12), bar.h - 1}, app.m_palette.bar), 0);
        }
    }
}

TEST_F(BottomBars, ReclaimablePillAtTheRightEndMarksTheJunk) {
    app.m_reclaimable = 730 * MB;
    // The pill does not depend on the colour mode: both legends must place it alike.
    for (ColorMode mode : {ColorMode::Category, ColorMode::Heat}) {
        app.m_color_mode = mode;
        auto canvas = fixture::paint(app, 1000, 600);
        const App::HitTarget* pill = fixture::target(app, Act::MarkReclaimable);
        ASSERT_NE(pill, nullptr);
        const std::string text = trf1("%s reclaimable", fmt::bytes(730 * MB));
        // 10 px of padding on both sides of the bold text.
        EXPECT_NEAR(pill->rect.w, app.measure_text(text, Font::CaptionBold) + 20, 0.5);
        EXPECT_NEAR(pill->rect.x + pill->rect.w, 1000 - 12, 0.5);
        EXPECT_FLOAT_EQ(pill->rect.h, 20);
        EXPECT_NEAR(pill->rect.y, app.m_r_legend.y + 4, 0.01);
        // The pill stands for all the junk together, so its target names no node and keeps index
        // 0.
        EXPECT_EQ(pill->index, 0);
        EXPECT_EQ(pill->node, nullptr);
    }
}

// ---- Status bar ----

TEST_F(BottomBars, SelectionOffersMarkingOnlyWhereItIsAllowed) {
    // No flag is set on this folder, unlike the three nodes below; what sets it apart here is its
    // place under /usr/lib.
    const FileNodePtr lib = fixture::folder("/usr/lib", {fixture::file("/usr/lib", "libz.so", 100 * 1024)});
    const FileNodePtr group = fixture::file(base, "412 small files", 3 * MB, [](FileNode& n) { n.is_aggregate = true; });
    const FileNodePtr locked = fixture::file(base, "locked.bin", 2 * MB, [](FileNode& n) { n.is_readonly = true; });
    // The three bytes are the UTF-8 form of U+FFFD, the replacement character. The name as shown
    // is therefore valid; path_repaired is what records that the real one was not.
    const FileNodePtr repaired =
        fixture::file(base, "bad\xEF\xBF\xBD.txt", 1 * MB, [](FileNode& n) { n.path_repaired = true; });
    struct Case {
        const char* what;
        FileNodePtr node;
        bool listed;
        bool offered;
        const char* reason;   // the key painted after a refused action
    };
    // The same child appears listed and unlisted, which separates the two labels; the remaining
    // rows give one reason for refusal each.
    const Case cases[] = {
        {"ordinary file", child(2), false, true, nullptr},
        {"listed file", child(2), true, true, nullptr},
        {"protected folder", lib, false, false, "Protected system location"},
        {"aggregate", group, false, false, "A group, not a single item"},
        {"read-only", locked, false, false, "Read-only location"},
        {"name not valid UTF-8", repaired, false, false, "Name is not valid UTF-8"},
        {"the scanned folder", root, false, false, "The scanned folder itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.m_view.selected = c.node;
        // Emptied on each pass, or the item from the "listed file" row would still be in the list
        // for the rows after it.
        app.m_view.basket.clear();
        if (c.listed) app.m_view.basket.push_back(c.node);
        auto canvas = fixture::paint(app, 1000, 600);
        const App::HitTarget* reveal = fixture::target(app, Act::StatusReveal);
        // Revealing is offered for every row, also where marking is refused.
        ASSERT_NE(reveal, nullptr);
        EXPECT_GE(reveal->rect.y, app.m_r_status.y);
        const App::HitTarget* toggle = fixture::target(app, Act::StatusToggleBasket);
        EXPECT_EQ(toggle != nullptr, c.offered);
        // The label follows from whether the item is listed, not from whether marking is allowed,
        // so refused items show "Mark for deletion".
        const std::string label = tr(c.listed ? "Remove from delete list" : "Mark for deletion");
        const double lw = app.measure_text(label, Font::Caption);
        // The label starts 12 px after the reveal action. It is computed from there because a
        // refused action has no target of its own to ask.
        const float mark_x = reveal->rect.x + reveal->rect.w + 12;
        if (toggle) {
            EXPECT_NEAR(toggle->rect.x, mark_x, 0.01);
            EXPECT_NEAR(toggle->rect.w, lw, 1.0);
        }
        // Offered or not, the text is painted where it belongs.
        EXPECT_GT(ink(*canvas, RectF{mark_x, app.m_r_status.y + 1, (float)lw, 29}, app.m_palette.bar), 0);
        // A refused action says why, right after it; an offered one has nothing after it.
        EXPECT_EQ(app.mark_refusal(*c.node) ? std::string(app.mark_refusal(*c.node)) : std::string(),
                  c.reason ? std::string(c.reason) : std::string());
        const float why_x = mark_x + (float)lw + 8;
        // For an offered action this measures "()", which still gives a strip a few pixels wide
        // right after the label that has to be bare.
        const double why_w = app.measure_text(std::string("(") + (c.reason ? tr(c.reason) : "") + ")", Font::Caption);
        const int after = ink(*canvas, RectF{why_x, app.m_r_status.y + 1, (float)why_w, 29}, app.m_palette.bar);
        if (c.reason) {
            // More than 20 pixels, so that a few stray ones from the label's edge do not pass for
            // a reason.
            EXPECT_GT(after, 20);
        } else {
            EXPECT_EQ(after, 0);
        }
    }
    app.m_view.selected = nullptr;
}

TEST_F(BottomBars, VolumeUsageBarIsMeasuredInPixelsAlongItsCentreLine) {
    struct Case {
        std::int64_t used, total;
        int filled;
        bool danger;
    };
    // The bar is 120 px long. 800 of 1000 gives 0.8 * 120 = 96 and 950 gives 114; 1200 of 1000
    // would give 144 and is held at 120. The danger colour is expected at 95 % but not at 80 %.
    const Case cases[] = {
        {800 * GB, 1000 * GB, 96, false},
        {950 * GB, 1000 * GB, 114, true},
        {1200 * GB, 1000 * GB, 120, true},
    };
    app.m_volume_name = "Data";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        app.m_volume_used = c.used;
        app.m_volume_total = c.total;
        // Held at 0 for the last case, where used exceeds total and the difference would be
        // negative.
        app.m_volume_free = std::max<std::int64_t>(0, c.total - c.used);
        const double W = 1200;
        auto canvas = fixture::paint(app, W, 600);
        const std::string text =
            "Data:  " + I18n::instance().trf("%s used · %s free of %s", fmt::bytes(c.used).c_str(),
                                             fmt::bytes(app.m_volume_free).c_str(), fmt::bytes(c.total).c_str());
        // The bar follows the text at a distance of 12 px, so the text has to be built exactly as
        // it is painted to find it.
        const double track_x = 12 + app.measure_text(text, Font::Caption) + 12;
        const int cy = (int)(app.m_r_status.y + app.m_r_status.h / 2);
        const std::string fill =
            mix_hex(c.danger ? app.m_palette.danger_fg : app.m_palette.accent, app.m_palette.meter_track, 0.9);
        // Each pixel counts for the nearest of the fill, the track and the bar's background, so
        // an anti-aliased end pixel counts for what covers most of it.
        auto dist = [](std::uint32_t px, const std::string& hex) {
            // hex_to_rgb gives components from 0 to 1, the canvas bytes from 0 to 255, hence the
            // factor. The distance is the sum of the differences in the three channels.
            Rgb want;
            hex_to_rgb(hex, want);
            const fixture::Rgba8 got = fixture::unpack(px);
            return std::abs(got.r - want.r * 255) + std::abs(got.g - want.g * 255) + std::abs(got.b - want.b * 255);
        };
        int filled = 0, track = 0;
        // Starts 4 px before the bar and ends about 10 px after it, so a bar painted too long
        // would raise the counts.
        for (int x = (int)track_x - 4; x < (int)track_x + 130; ++x) {
            const std::uint32_t px = canvas->pixel(x, cy);
            const double df = dist(px, fill), dt = dist(px, app.m_palette.meter_track), db = dist(px, app.m_palette.bar);
            // Both comparisons are strict: a pixel equally near to two colours counts for neither,
            // and neither do background pixels.
            if (df < dt && df < db) ++filled;
            else if (dt < df && dt < db) ++track;
        }
        // The counting accepts whatever is nearest to the fill; this sample in the middle of the
        // filled part checks the colour itself.
        EXPECT_TRUE(fixture::near_color(canvas->pixel((int)track_x + c.filled / 2, cy), fill, 4));
        EXPECT_NEAR(filled, c.filled, 1.0);
        // Fill and track must add up to the 120 px, so the full bar leaves no track.
        EXPECT_NEAR(track, 120 - c.filled, 1.0);
    }
}

TEST_F(BottomBars, RightPartIsEmptyDuringAScan) {
    struct Case {
        bool scanning;
        bool ink_expected;
    };
    // The idle pass comes first and shows that this half does hold text; without it, an empty half
    // during the scan would prove little.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.scanning);
        app.m_scanning = c.scanning;
        app.m_scan_duration = 3.5;
        auto canvas = fixture::paint(app, 1000, 600);
        // The right half of the 1000 px window, without the bar's top row.
        const RectF right{500, app.m_r_status.y + 1, 500, app.m_r_status.h - 1};
        EXPECT_EQ(ink(*canvas, right, app.m_palette.bar) > 0, c.ink_expected);
    }
    app.m_scanning = false;
}

TEST_F(BottomBars, ScanSummaryGivesWayToALongSelectionInANarrowWindow) {
    // The long name makes the left part wide; the toggle after it marks where that part ends.
    const FileNodePtr report =
        fixture::file(base, "Quarterly financial report of the northern region final version (copy 2).mp4", 95 * MB);
    app.m_view.selected = report;
    struct Case {
        double width;
        bool summary;
    };
    for (const Case c : {Case{640, false}, Case{1400, true}}) {
        SCOPED_TRACE(c.width);
        auto canvas = fixture::paint(app, c.width, 500);
        const App::HitTarget* toggle = fixture::target(app, Act::StatusToggleBasket);
        // At both widths the selection keeps its action: in the narrow window it is the summary
        // that has to go.
        ASSERT_NE(toggle, nullptr);
        // From 4 px after the action to the window's edge, whatever is painted belongs to the
        // right part.
        const float after = toggle->rect.x + toggle->rect.w + 4;
        const RectF rest{after, app.m_r_status.y + 1, (float)(c.width - after), app.m_r_status.h - 1};
        EXPECT_EQ(ink(*canvas, rest, app.m_palette.bar) > 0, c.summary);
    }
    app.m_view.selected = nullptr;
}

// The Type legend's figures on a real tree: each kind's bytes below the shown folder equal what
// `find` reports for files of that kind (the small ones in groups too, under their own kind) plus
// the folders' own blocks under Folder; they add up to the folder; they are counted once per
// shown folder, not per frame; the Tree view shows the same legend.
TEST(LegendTotals, EachKindsBytesBelowTheShownFolder) {
    testenv::TempTree t;
    t.file("photos/big.jpg", 300000);
    // Ten files of 2000 to 2900 bytes, tiny next to big.jpg, so that they can end up in a group.
    for (int i = 0; i < 10; ++i) t.file("photos/thumb" + std::to_string(i) + ".jpg", 2000 + 100 * i);
    t.file("photos/clip.mp4", 400000);
    t.file("docs/paper.pdf", 500000);
    t.file("docs/notes.txt", 1000);
    t.file("docs/readme.md", 1500);
    t.file("docs/src/a.cpp", 3000);
    t.file("docs/src/b.h", 900);
    t.file("misc.unknownext", 7000);
    ScanProgress progress;
    App app;
    fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
    app.m_color_mode = ColorMode::Category;
    app.m_view_mode = ViewMode::Map;

    // find's view: files by kind (mode 0644: the kinds come from the names), folders' own blocks.
    auto expected = [&](const std::string& top) {
        CategorySums sums{};
        // For each entry find prints its type letter, its allocated 512-byte blocks and its base
        // name.
        const testenv::RunResult r = testenv::run({"find", top, "-printf", "%y %b %f\n"});
        std::istringstream in(r.output);
        std::string type, name;
        std::int64_t blocks = 0;
        // The name is read last and up to the line's end, so spaces within it would not break the
        // parsing.
        while (in >> type >> blocks && std::getline(in >> std::ws, name)) {
            const FileCategory kind = type == "d" ? FileCategory::Folder : scanner::file_category(name, 0100644);
            // Allocated space, not file length: where blocks are 4 KiB, the 1000 bytes of
            // notes.txt count as 8 * 512 = 4096.
            sums[(std::size_t)kind] += blocks * 512;
        }
        return sums;
    };
    auto shown = [&] {
        // Starts from zeros, so a kind without a legend entry compares equal to one for which find
        // reports nothing.
        CategorySums sums{};
        for (const App::LegendEntry& e : app.legend_entries()) sums[(std::size_t)e.category] = e.bytes;
        return sums;
    };

    auto canvas = fixture::paint(app, 1400, 700);
    // The counter after the first paint; the checks below compare with it, so its absolute value
    // does not matter.
    const std::uint64_t counted = app.m_legend_counted;
    EXPECT_EQ(shown(), expected(t.root()));
    std::int64_t total = 0;
    for (const App::LegendEntry& e : app.legend_entries()) total += e.bytes;
    EXPECT_EQ(total, app.m_root->size);
    // du is a second, independent measure beside the scanner's own total.
    EXPECT_EQ(total, testenv::du_bytes(t.root()));
    const std::vector<App::LegendEntry> entries = app.legend_entries();
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_GE(entries[i - 1].bytes, entries[i].bytes) << "largest first";
    // What the images in photos occupy without big.jpg, that is, the ten thumbnails.
    const std::int64_t thumbs = expected(t.path("photos"))[(std::size_t)FileCategory::Image] - t.occupied("photos/big.jpg");
    EXPECT_GT(thumbs, 0);
    EXPECT_EQ(shown()[(std::size_t)FileCategory::Image], t.occupied("photos/big.jpg") + thumbs)
        << "the grouped thumbnails count as images";
    EXPECT_EQ(app.legend_entry_text(entries[0]),
              std::string(tr(category::label_key(entries[0].category))) + " " + fmt::bytes(entries[0].bytes));

    fixture::paint(app, 1400, 700);
    // A different width lays the legend out again but must not make it count again.
    fixture::paint(app, 1200, 700);
    EXPECT_EQ(app.m_legend_counted, counted) << "counted once per shown folder, not per frame";

    // A folder not shown before costs exactly one more count.
    app.zoom_into(tree_update::find(app.m_root, t.path("docs")));
    fixture::paint(app, 1400, 700);
    EXPECT_EQ(app.m_legend_counted, counted + 1);
    EXPECT_EQ(shown(), expected(t.path("docs")));

    // Changing the view keeps the shown folder, so the counter stays where it was.
    app.set_view_mode(ViewMode::Tree);
    fixture::paint(app, 1400, 700);
    EXPECT_GT(app.m_r_legend.h, 0) << "the Tree view shows the legend";
    EXPECT_EQ(app.m_legend_counted, counted + 1);
    EXPECT_EQ(shown(), expected(t.path("docs")));
    app.zoom_out();
    fixture::paint(app, 1400, 700);
    EXPECT_EQ(app.m_legend_counted, counted + 1) << "the root's sums were kept";
    // An unchanged counter alone could also mean that the sums of docs were still shown; the
    // figures have to be the root's again.
    EXPECT_EQ(shown(), expected(t.root()));
}

}  // namespace
