// The painting toolkit and the frame chrome, painted with real Pango and fonts into image surfaces.
#include <gtest/gtest.h>

#include <glib.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "strutil.h"
#include "test_env.h"

using fixture::Canvas;
using fixture::ScopedTarget;
using Act = App::Act;
using Font = App::Font;

namespace {

const std::string ELLIPSIS = "\u2026";

// An App whose Pango context exists (made by one painted frame), ready for primitive calls.
class Primitives : public ::testing::Test {
protected:
    void SetUp() override { fixture::paint(app, 400, 300); }
    App app;
};

glong chars(const std::string& s) { return g_utf8_strlen(s.c_str(), (gssize)s.size()); }

}  // namespace

// ---- Text ----

TEST_F(Primitives, TruncateToWidthKeepsFittingTextAndCutsTheRest) {
    const std::string text = "Quarterly report final version.pdf";
    double full = app.measure_text(text, Font::Body);
    EXPECT_EQ(app.truncate_to_width(text, Font::Body, full), text);
    EXPECT_EQ(app.truncate_to_width(text, Font::Body, 0), "");
    EXPECT_EQ(app.truncate_to_width(text, Font::Body, -5), "");

    // Not even one character and the ellipsis fit: the ellipsis alone.
    double ell = app.measure_text(ELLIPSIS, Font::Body);
    EXPECT_EQ(app.truncate_to_width(text, Font::Body, ell), ELLIPSIS);

    // Otherwise the longest prefix that fits with the ellipsis.
    double limit = full * 0.6;
    std::string cut = app.truncate_to_width(text, Font::Body, limit);
    ASSERT_GT(cut.size(), ELLIPSIS.size());
    EXPECT_EQ(cut.substr(cut.size() - ELLIPSIS.size()), ELLIPSIS);
    EXPECT_LE(app.measure_text(cut, Font::Body), limit);
    std::string prefix = cut.substr(0, cut.size() - ELLIPSIS.size());
    EXPECT_EQ(text.compare(0, prefix.size(), prefix), 0);
    std::string one_more = text.substr(0, prefix.size() + 1) + ELLIPSIS;
    EXPECT_GT(app.measure_text(one_more, Font::Body), limit);
}

TEST_F(Primitives, TruncateToWidthCountsCharactersNotBytes) {
    const std::string text = "Über größere Dateiordner";   // multi-byte characters throughout
    std::string cut = app.truncate_to_width(text, Font::Body, app.measure_text(text, Font::Body) / 2);
    EXPECT_TRUE(g_utf8_validate(cut.c_str(), (gssize)cut.size(), nullptr)) << cut;
    EXPECT_LT(chars(cut), chars(text));
}

TEST_F(Primitives, TruncatePathMiddleStartsAtHalfTheText) {
    const std::string path = "/home/user/projects/alpha/beta";
    ASSERT_EQ(chars(path), 30);
    double full = app.measure_text(path, Font::Body);
    EXPECT_EQ(app.truncate_path_middle(path, Font::Body, full), path);
    // Slightly too narrow: the first candidate keeps 15 characters, 8 before and 7 after the cut,
    // although a longer cut would also fit.
    EXPECT_EQ(app.truncate_path_middle(path, Font::Body, full - 1), "/home/us" + ELLIPSIS + "ha/beta");
    EXPECT_EQ(app.truncate_path_middle(path, Font::Body, 0), "");

    // Narrower: shorter head and tail, still both present.
    std::string narrow = app.truncate_path_middle(path, Font::Body, full / 3);
    EXPECT_LE(app.measure_text(narrow, Font::Body), full / 3);
    EXPECT_EQ(narrow.substr(0, 2), "/h");
    EXPECT_NE(narrow.find(ELLIPSIS), std::string::npos);
    EXPECT_EQ(narrow.back(), path.back());
}

TEST_F(Primitives, TruncatePathMiddleOfShortTextCutsAtTheEnd) {
    const std::string text = "WWW";
    double limit = app.measure_text(text, Font::Body) - 1;
    EXPECT_EQ(app.truncate_path_middle(text, Font::Body, limit), app.truncate_to_width(text, Font::Body, limit));
    EXPECT_EQ(app.truncate_path_middle(text, Font::Body, limit).substr(0, 1), "W");
}

namespace {

// The shortening rules as they were: measure every cut, from the one that keeps the most down,
// each candidate in a layout of its own; cuts only where Pango puts a cursor.
struct TryEveryCut {
    const App& app;
    Font font;
    int width(const std::string& t) const {
        PangoLayout* l = app.layout_for(t, font);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(l, &w, &h);
        g_object_unref(l);
        return w;
    }
    // Byte offsets of the cursor positions of `t` (0 and its length included), one per character.
    std::vector<long> cursor_offsets(const std::string& t) const {
        PangoLayout* l = app.layout_for(t, font);
        int n = 0;
        const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(l, &n);
        std::vector<long> out;
        int i = 0;
        for (const char* p = t.c_str();; p = g_utf8_next_char(p), ++i) {
            out.push_back(i < n && attrs[i].is_cursor_position ? (long)(p - t.c_str()) : -1);
            if (!*p) break;
        }
        g_object_unref(l);
        return out;
    }
    std::string end(const std::string& t, double max) const {
        if (max <= 0) return {};
        if (width(t) <= max) return t;
        const std::vector<long> at = cursor_offsets(t);
        for (std::size_t k = at.size() - 2; k >= 1; --k)
            if (at[k] >= 0 && width(t.substr(0, (std::size_t)at[k]) + ELLIPSIS) <= max) return t.substr(0, (std::size_t)at[k]) + ELLIPSIS;
        return ELLIPSIS;
    }
    std::string middle(const std::string& t, double max) const {
        if (max <= 0) return {};
        if (width(t) <= max) return t;
        const std::vector<long> at = cursor_offsets(t);
        const std::size_t len = at.size() - 1;
        if (len > 3) {
            for (std::size_t keep = len / 2; keep >= 2; --keep) {
                const std::size_t tail = keep / 2, head = keep - tail;
                if (at[head] < 0 || at[len - tail] < 0) continue;
                const std::string c = t.substr(0, (std::size_t)at[head]) + ELLIPSIS + t.substr((std::size_t)at[len - tail]);
                if (width(c) <= max) return c;
            }
        }
        return end(t, max);
    }
    std::string start(const std::string& t, double max) const {
        if (max <= 0) return {};
        if (width(t) <= max) return t;
        const std::vector<long> at = cursor_offsets(t);
        for (std::size_t i = 1; i + 1 < at.size(); ++i)
            if (at[i] >= 0 && width(ELLIPSIS + t.substr((std::size_t)at[i])) <= max) return ELLIPSIS + t.substr((std::size_t)at[i]);
        return ELLIPSIS;
    }
};

}  // namespace

// With real fonts, in many scripts and at many widths, each search keeps exactly what measuring
// every cut keeps (where every character boundary is a cursor position, that is today's rule).
TEST_F(Primitives, ShorteningKeepsTheLongestCutThatFits) {
    const std::vector<std::string> texts = {
        "Quarterly report final version.pdf",
        "/home/user/projects/alpha/beta/gamma/delta.txt",
        "Résumé final versión definitiva — revisado.docx",
        "報告書_2023年度_最終版_確認済み_提出用.pdf",
        "تقرير المشروع النهائي للسنة المالية.pdf",
        "פרויקט גמר — גרסה סופית מאושרת.txt",
        "mixed English עברית and العربية in one name.txt",
        "हिन्दी में एक बहुत लंबा फ़ाइल नाम.txt",
        "ไฟล์ภาษาไทยที่มีชื่อยาวมาก.txt",
        "e\u0301e\u0301e\u0301 a\u0300a\u0300 accents.txt",
        "\U0001F468\u200D\U0001F469\u200D\U0001F467 family \U0001F389 photos.jpg",
        "AVAVAVAV WAWAWA To Ty Te.txt",
        "line one\nline two is longer\nthree",
    };
    TryEveryCut ref{app, Font::Caption};
    for (const std::string& t : texts) {
        // Texts are shortened as the one line they are shown as (line ends as "␤").
        const std::string line = su::one_line(t);
        const int full = ref.width(line);
        for (int step = 1; step <= 12; ++step) {
            const double w = full * step / 12.0 - (step % 3 == 0 ? 0.5 : 0);
            SCOPED_TRACE(t + " at " + std::to_string(w));
            EXPECT_EQ(app.truncate_to_width(t, Font::Caption, w), ref.end(line, w));
            EXPECT_EQ(app.truncate_path_middle(t, Font::Caption, w), ref.middle(line, w));
            EXPECT_EQ(app.truncate_path_start(t, Font::Caption, w), ref.start(line, w));
        }
    }
}

TEST_F(Primitives, WrapTextBreaksAtWordsThenCharacters) {
    EXPECT_TRUE(app.wrap_text("", Font::Body, 100).empty());

    const std::string text = "alpha beta gamma delta";
    double limit = app.measure_text("alpha beta", Font::Body) + 2;
    std::vector<std::string> lines = app.wrap_text(text, Font::Body, limit);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& l : lines) {
        // A line keeps the space it was broken at; that space takes no room at the line's end.
        std::string ink = l.substr(0, l.find_last_not_of(' ') + 1);
        EXPECT_LE(app.measure_text(ink, Font::Body), limit) << l;
        joined += l;
    }
    EXPECT_EQ(joined, text);   // every byte is covered once, in order
    EXPECT_EQ(lines[0].substr(0, 10), "alpha beta");

    // A word longer than the width is broken between characters.
    const std::string word(40, 'x');
    std::vector<std::string> parts = app.wrap_text(word, Font::Body, app.measure_text("xxxxx", Font::Body) + 1);
    EXPECT_GE(parts.size(), 7u);
    for (const std::string& p : parts) EXPECT_LE(p.size(), 5u);

    // Explicit newlines start lines and are not part of them.
    std::vector<std::string> two = app.wrap_text("one\ntwo", Font::Body, 500);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], "one");
    EXPECT_EQ(two[1], "two");
}

TEST(StripEmoji, DropsOnlyALeadingPictograph) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"\U0001F5D1 Mark for deletion", "Mark for deletion"},
        {"\U0001F4E6 Compress folder (tar.gz)", "Compress folder (tar.gz)"},
        {"\u2600   sunny", "sunny"},                       // U+2600 starts the symbol range
        {"\u27BFend", "end"},                               // U+27BF ends it
        {"\u2699 Settings", "\u2699 Settings"},             // the gear stays
        {"Mark \U0001F5D1 here", "Mark \U0001F5D1 here"},   // only the first code point counts
        {"\u25BE", "\u25BE"},                               // the quick-pick arrow is no pictograph
        {"\U0001F5D1", ""},
        {"", ""},
        {"\U0001FAFF\tx", "\tx"},                           // only U+0020 spaces are removed
    };
    for (const Case& c : cases) EXPECT_EQ(strip_emoji(c.in), c.out) << c.in;
}

// ---- Shapes ----

// A right-to-left paragraph wrapped into lines that are painted one by one: each line keeps the
// paragraph's direction, also one that starts with a number (which alone would lay it out left to
// right, its words in the wrong order).
TEST_F(Primitives, WrappedRightToLeftLinesKeepTheParagraphsDirection) {
    const std::string fsi = "\u2068", pdi = "\u2069";
    std::string text = "\u200F";
    for (int i = 0; i < 12; ++i) text += "كلمة " + fsi + "12,3" + std::to_string(10 + i) + pdi + " ";
    // Room for one word, so that every other line starts with a number.
    const double width = app.measure_text("12,345", Font::Body) + 4;
    const std::vector<std::string> lines = app.wrap_text(text, Font::Body, width);
    ASSERT_GE(lines.size(), 6u);
    int starting_with_a_number = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        PangoLayout* layout = app.layout_for(line, Font::Body);
        EXPECT_EQ(pango_layout_get_line_readonly(layout, 0)->resolved_dir, PANGO_DIRECTION_RTL);
        g_object_unref(layout);
        if (line.find(fsi) != std::string::npos && line.find(fsi) <= 3) ++starting_with_a_number;
    }
    EXPECT_GT(starting_with_a_number, 0) << "no line starts with a number: the case is not tested";
}

TEST_F(Primitives, RoundRectWithLargeRadiusIsAStadium) {
    Canvas canvas(60, 20);
    {
        ScopedTarget t(app, canvas);
        app.fill_round_rect(RectF{10, 5, 40, 10}, 50, "#000000");
    }
    auto alpha = [&](int x, int y) { return fixture::unpack(canvas.pixel(x, y)).a; };
    EXPECT_EQ(alpha(30, 10), 255);   // middle
    EXPECT_EQ(alpha(30, 5), 255);    // top edge inside the straight part
    EXPECT_EQ(alpha(10, 5), 0);      // the corners are cut away: the ends are half circles
    EXPECT_EQ(alpha(49, 14), 0);
    EXPECT_GT(alpha(10, 9), 100);    // the left end reaches the left edge at mid height
    EXPECT_GT(alpha(49, 10), 100);
    EXPECT_EQ(alpha(9, 10), 0);
}

TEST_F(Primitives, RoundRectOfOnePixelIsAPlainSquare) {
    Canvas canvas(10, 10);
    {
        ScopedTarget t(app, canvas);
        app.fill_round_rect(RectF{4, 4, 1, 1}, 5, "#000000");
    }
    EXPECT_EQ(fixture::unpack(canvas.pixel(4, 4)).a, 255);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{3, 4}, {5, 4}, {4, 3}, {4, 5}}) {
        EXPECT_EQ(fixture::unpack(canvas.pixel(x, y)).a, 0) << x << "," << y;
    }
}

TEST_F(Primitives, HairlineLandsOnOnePixelRow) {
    Canvas canvas(40, 20);
    {
        ScopedTarget t(app, canvas);
        app.draw_hairline(10.7, 0, 40);
    }
    EXPECT_TRUE(fixture::near_color(canvas.pixel(20, 10), app.m_palette.divider)) << std::hex << canvas.pixel(20, 10);
    EXPECT_EQ(fixture::unpack(canvas.pixel(20, 9)).a, 0);
    EXPECT_EQ(fixture::unpack(canvas.pixel(20, 11)).a, 0);
}

TEST_F(Primitives, OnePixelOutlineCoversThePixelsJustInside) {
    Canvas canvas(20, 20);
    {
        ScopedTarget t(app, canvas);
        app.stroke_round_rect(RectF{5, 5, 10, 10}, 0, "#000000", 1);
    }
    EXPECT_EQ(fixture::unpack(canvas.pixel(5, 10)).a, 255);
    EXPECT_EQ(fixture::unpack(canvas.pixel(14, 10)).a, 255);
    EXPECT_EQ(fixture::unpack(canvas.pixel(4, 10)).a, 0);
    EXPECT_EQ(fixture::unpack(canvas.pixel(6, 10)).a, 0);
}

TEST_F(Primitives, ColourStringsThatDoNotParseDrawNothing) {
    Canvas canvas(60, 40);
    {
        ScopedTarget t(app, canvas);
        for (const char* bad : {"oops", "#12345", "#1234567", "#GG0000", ""}) {
            app.fill_rect(RectF{0, 0, 60, 40}, bad);
            app.fill_round_rect(RectF{0, 0, 60, 40}, 5, bad);
            app.stroke_round_rect(RectF{0, 0, 60, 40}, 5, bad, 3);
            EXPECT_EQ(app.draw_label("Text", Font::Body, RectF{0, 0, 60, 40}, bad), 0) << bad;
        }
        app.m_palette.divider = "nope";
        app.draw_hairline(20, 0, 60);
    }
    for (int y = 0; y < 40; y += 3) {
        for (int x = 0; x < 60; x += 3) ASSERT_EQ(canvas.pixel(x, y), 0u) << x << "," << y;
    }
}

TEST_F(Primitives, LabelReturnsItsWidthAndEmptyLabelsNothing) {
    Canvas canvas(200, 40);
    ScopedTarget t(app, canvas);
    EXPECT_EQ(app.draw_label("", Font::Body, RectF{0, 0, 200, 40}, "#000000"), 0);
    double w = app.draw_label("Hello", Font::Body, RectF{0, 0, 200, 40}, "#000000");
    EXPECT_DOUBLE_EQ(w, app.measure_text("Hello", Font::Body));
    EXPECT_GT(w, 10);
}

TEST_F(Primitives, FontsHaveTheirSizes) {
    EXPECT_GT(app.font_height(Font::Title), app.font_height(Font::Body));
    EXPECT_GT(app.font_height(Font::Body), app.font_height(Font::Caption));
    EXPECT_GT(app.measure_text("Kelvora", Font::BodyBold), app.measure_text("Kelvora", Font::Body));
    // Monospace: every character takes the same advance.
    EXPECT_DOUBLE_EQ(app.measure_text("iiii", Font::Mono), app.measure_text("WWWW", Font::Mono));
}

TEST_F(Primitives, ButtonSizes) {
    Canvas canvas(300, 60);
    ScopedTarget t(app, canvas);
    struct Case {
        std::string label, glyph, caption;
    } cases[] = {
        {"Rescan", "", "Rescan"},
        {"", "\u2191", "\u2191"},                       // glyph alone
        {"Delete", "\u2191", "\u2191  Delete"},         // glyph, two spaces, label
        {"\U0001F5D1 Mark", "", "Mark"},                // pictographs are dropped from labels
        {"", "\U0001F5D1", ""},                         // and from glyphs: an empty button
    };
    for (const Case& c : cases) {
        RectF r = app.draw_button(10, 20, c.label, false, true, c.glyph);
        double tw = c.caption.empty() ? 0 : app.measure_text(c.caption, Font::Body);
        EXPECT_FLOAT_EQ(r.x, 10);
        EXPECT_FLOAT_EQ(r.y, 20);
        EXPECT_FLOAT_EQ(r.w, (float)(tw + 22)) << c.caption;
        EXPECT_FLOAT_EQ(r.h, 26);
    }
}

TEST_F(Primitives, DisabledButtonIsFainter) {
    Canvas canvas(200, 40);
    {
        ScopedTarget t(app, canvas);
        app.draw_button(0, 0, "A", true, true);
        app.draw_button(100, 0, "A", true, false);
    }
    EXPECT_TRUE(fixture::near_color(canvas.pixel(3, 13), app.m_palette.accent));
    EXPECT_LT(fixture::unpack(canvas.pixel(103, 13)).a, 130);
}

// ---- The frame ----

namespace {

class Chrome : public ::testing::Test {
protected:
    App app;
};

FileNodePtr small_tree(const std::string& root_path) {
    std::vector<FileNodePtr> kids;
    kids.push_back(fixture::folder(root_path + "/docs", {fixture::file(root_path + "/docs", "a.txt", 4'000'000),
                                                         fixture::file(root_path + "/docs", "b.txt", 2'000'000)}));
    kids.push_back(fixture::file(root_path, "movie.mkv", 9'000'000));
    kids.push_back(fixture::file(root_path, "notes.md", 500'000));
    return fixture::folder(root_path, std::move(kids));
}

}  // namespace

TEST_F(Chrome, BeforeAnyScanOnlyToolbarContentAndStatus) {
    fixture::paint(app, 1100, 720);
    EXPECT_FLOAT_EQ(app.m_r_toolbar.y, 0);
    EXPECT_FLOAT_EQ(app.m_r_toolbar.h, 38);
    EXPECT_FLOAT_EQ(app.m_r_pathbar.h, 0);
    EXPECT_FLOAT_EQ(app.m_r_search.h, 0);
    EXPECT_FLOAT_EQ(app.m_r_denied.h, 0);
    EXPECT_FLOAT_EQ(app.m_r_freed.h, 0);
    EXPECT_FLOAT_EQ(app.m_r_basket.h, 0);
    EXPECT_FLOAT_EQ(app.m_r_legend.h, 0);
    EXPECT_FLOAT_EQ(app.m_r_status.y, 690);
    EXPECT_FLOAT_EQ(app.m_r_status.h, 30);
    EXPECT_FLOAT_EQ(app.m_r_content.y, 38);
    EXPECT_FLOAT_EQ(app.m_r_content.h, 652);
    EXPECT_FLOAT_EQ(app.m_r_content.w, 1100);

    for (Act a : {Act::ChooseFolder, Act::QuickPick, Act::ModeCategory, Act::ModeHeat, Act::ModeGrowth, Act::ViewMap, Act::ViewTree,
                  Act::AppMenu}) {
        EXPECT_NE(fixture::target(app, a), nullptr) << (int)a;
    }
    for (Act a : {Act::Up, Act::Down, Act::Rescan, Act::CancelScan, Act::Breadcrumb, Act::RevealCurrent}) {
        EXPECT_EQ(fixture::target(app, a), nullptr) << (int)a;
    }
    EXPECT_TRUE(app.m_tiles.empty());
    EXPECT_EQ(app.m_cr, nullptr);   // only set while the frame is painted
}

TEST_F(Chrome, ToolbarGeometry) {
    fixture::install_root(app, small_tree("/data"));
    fixture::paint(app, 1100, 720);
    const App::HitTarget* choose = fixture::target(app, Act::ChooseFolder);
    const App::HitTarget* pick = fixture::target(app, Act::QuickPick);
    ASSERT_TRUE(choose && pick);
    EXPECT_FLOAT_EQ(choose->rect.x, 12);
    EXPECT_FLOAT_EQ(choose->rect.y, 6);
    EXPECT_FLOAT_EQ(choose->rect.h, 26);
    EXPECT_FLOAT_EQ(pick->rect.x, choose->rect.max_x() + 6);

    // Down is enabled at the root (it has a folder to enter), Up is not.
    EXPECT_EQ(fixture::target(app, Act::Up), nullptr);
    const App::HitTarget* down = fixture::target(app, Act::Down);
    ASSERT_NE(down, nullptr);

    const App::HitTarget* type = fixture::target(app, Act::ModeCategory);
    const App::HitTarget* age = fixture::target(app, Act::ModeHeat);
    const App::HitTarget* growth = fixture::target(app, Act::ModeGrowth);
    const App::HitTarget* map = fixture::target(app, Act::ViewMap);
    ASSERT_TRUE(type && age && growth && map);
    EXPECT_FLOAT_EQ(type->rect.y, 7);
    EXPECT_FLOAT_EQ(type->rect.h, 24);
    EXPECT_FLOAT_EQ(age->rect.x, type->rect.max_x());
    EXPECT_FLOAT_EQ(growth->rect.x, age->rect.max_x());
    EXPECT_FLOAT_EQ(growth->rect.y, 7);
    EXPECT_FLOAT_EQ(map->rect.x, growth->rect.max_x() + 14);

    const App::HitTarget* menu = fixture::target(app, Act::AppMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->rect.x, 1100 - 42);
    EXPECT_FLOAT_EQ(menu->rect.w, 30);
    const App::HitTarget* rescan = fixture::target(app, Act::Rescan);
    ASSERT_NE(rescan, nullptr);
    EXPECT_FLOAT_EQ(rescan->rect.max_x(), 1100 - 48);

    // Inside a subfolder: Up appears; while scanning, Cancel replaces Rescan.
    app.m_view.path.push_back(app.m_root->children[0]);
    app.m_scanning = true;
    fixture::paint(app, 1100, 720);
    EXPECT_NE(fixture::target(app, Act::Up), nullptr);
    EXPECT_EQ(fixture::target(app, Act::Rescan), nullptr);
    const App::HitTarget* cancel = fixture::target(app, Act::CancelScan);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FLOAT_EQ(cancel->rect.max_x(), 1100 - 48);
}

TEST_F(Chrome, FrameRectanglesStackFromTopAndBottom) {
    fixture::install_root(app, small_tree("/data"));
    app.m_search_open = true;
    app.m_denied_folders = 2;
    app.m_last_freed = 1000;
    app.m_view.basket.push_back(app.m_root->children[0]);
    fixture::paint(app, 1000, 700);
    struct Row {
        const RectF& r;
        float y, h;
    } rows[] = {
        {app.m_r_toolbar, 0, 38}, {app.m_r_pathbar, 38, 26}, {app.m_r_search, 64, 30}, {app.m_r_denied, 94, 28},
        {app.m_r_status, 670, 30}, {app.m_r_legend, 642, 28}, {app.m_r_basket, 608, 34}, {app.m_r_freed, 580, 28},
        {app.m_r_content, 122, 458},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(row.r.y, row.y);
        EXPECT_FLOAT_EQ(row.r.h, row.h);
        EXPECT_FLOAT_EQ(row.r.x, 0);
        EXPECT_FLOAT_EQ(row.r.w, 1000);
    }
    EXPECT_NE(fixture::target(app, Act::DismissDenied), nullptr);
    EXPECT_NE(fixture::target(app, Act::DismissFreed), nullptr);
}

TEST_F(Chrome, WindowShorterThanItsBarsHasAnEmptyContentBelowTheTopBars) {
    fixture::install_root(app, small_tree("/data"));
    app.m_denied_folders = 1;
    fixture::paint(app, 800, 100);
    EXPECT_FLOAT_EQ(app.m_r_content.h, 0);
    EXPECT_FLOAT_EQ(app.m_r_content.y, 38 + 26 + 28);
    EXPECT_TRUE(app.m_tiles.empty());
}

TEST_F(Chrome, CrumbsOfTheFilesystemRoot) {
    fixture::install_root(app, small_tree("/"));
    fixture::paint(app, 1100, 720);
    // "/" alone is the shown folder: drawn, but not clickable.
    EXPECT_TRUE(fixture::targets(app, Act::Breadcrumb).empty());
    EXPECT_TRUE(fixture::targets(app, Act::ScanAncestor).empty());
    EXPECT_TRUE(app.m_crumbs_hidden.empty());
    EXPECT_NE(fixture::target(app, Act::RevealCurrent), nullptr);

    app.m_view.path.push_back(app.m_root->children[0]);
    fixture::paint(app, 1100, 720);
    std::vector<const App::HitTarget*> crumbs = fixture::targets(app, Act::Breadcrumb);
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0]->index, -1);
}

TEST_F(Chrome, CrumbsOfAHomeFolder) {
    fixture::install_root(app, small_tree("/home/ann"));
    fixture::paint(app, 1100, 720);
    std::vector<const App::HitTarget*> ancestors = fixture::targets(app, Act::ScanAncestor);
    ASSERT_EQ(ancestors.size(), 2u);
    EXPECT_EQ(ancestors[0]->index, 1);   // "/" rescans "/"
    EXPECT_EQ(ancestors[1]->index, 5);   // "home" rescans "/home"
    EXPECT_LT(ancestors[0]->rect.x, ancestors[1]->rect.x);
    EXPECT_FLOAT_EQ(ancestors[0]->rect.x, 12);
    EXPECT_FLOAT_EQ(ancestors[0]->rect.y, 38);
    EXPECT_FLOAT_EQ(ancestors[0]->rect.h, 26);
    EXPECT_TRUE(fixture::targets(app, Act::Breadcrumb).empty());   // "ann" is the shown folder

    FileNodePtr docs = app.m_root->children[1];
    ASSERT_TRUE(docs->is_directory);
    app.m_view.path.push_back(docs);
    fixture::paint(app, 1100, 720);
    std::vector<const App::HitTarget*> crumbs = fixture::targets(app, Act::Breadcrumb);
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0]->index, -1);   // the scan root, now clickable
    EXPECT_GT(crumbs[0]->rect.x, ancestors[1]->rect.max_x());

    const App::HitTarget* reveal = fixture::target(app, Act::RevealCurrent);
    ASSERT_NE(reveal, nullptr);
    EXPECT_FLOAT_EQ(reveal->rect.max_x(), 1100 - 12);
}

// Pixels of `r` whose colour differs from the opaque `hex` (text painted on a bar).
static int ink(const fixture::Canvas& c, const RectF& r, const std::string& hex) {
    int n = 0;
    for (int y = std::max(0, (int)std::ceil(r.y)); y < (int)(r.y + r.h) && y < c.height(); ++y)
        for (int x = std::max(0, (int)std::ceil(r.x)); x < (int)(r.x + r.w) && x < c.width(); ++x)
            if (!fixture::near_color(c.pixel(x, y), hex, 6)) ++n;
    return n;
}

// The shown folder's own size and file count follow its crumb, in both views; a click on them
// selects the shown folder (the root too), which the status bar then describes.
TEST_F(Chrome, ShownFolderFiguresFollowItsCrumbAndSelectIt) {
    fixture::install_root(app, small_tree("/home/ann"));
    const FileNodePtr docs = app.m_root->children[1];
    ASSERT_EQ(docs->name, "docs");
    struct Case {
        const char* what;
        std::vector<FileNodePtr> path;
        ViewMode view;
    };
    const Case cases[] = {
        {"root, map", {}, ViewMode::Map},
        {"root, tree", {}, ViewMode::Tree},
        {"zoomed folder, map", {docs}, ViewMode::Map},
        {"zoomed folder, tree", {docs}, ViewMode::Tree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.m_view.path = c.path;
        app.m_view_mode = c.view;
        app.m_view.selected = nullptr;
        const FileNodePtr shown = app.current();
        const std::string totals = fmt::bytes(shown->size) + " \u00B7 " + fmt::files(shown->file_count);
        EXPECT_EQ(app.folder_totals_text(*shown), totals);
        auto canvas = fixture::paint(app, 1100, 720);
        ASSERT_NE(fixture::target(app, Act::CurrentFolder), nullptr);
        const App::HitTarget copy = *fixture::target(app, Act::CurrentFolder);   // the next frame replaces the list
        const App::HitTarget* own = &copy;
        ASSERT_TRUE(own->node);
        EXPECT_EQ(own->node->id, shown->id);
        const double name_w = app.measure_text(shown->name, Font::Caption);
        const double totals_w = app.measure_text(totals, Font::Caption);
        EXPECT_NEAR(own->rect.w, name_w + 10 + totals_w, 0.5);
        EXPECT_FLOAT_EQ(own->rect.y, app.m_r_pathbar.y);
        // The figures are painted after the name, and nothing else is after them.
        const RectF figures{own->rect.x + (float)name_w + 10, app.m_r_pathbar.y + 2, (float)totals_w, 21};
        EXPECT_GT(ink(*canvas, figures, app.m_palette.bar), 50);
        for (const App::HitTarget& t : app.m_targets) {
            if (t.act == Act::Breadcrumb || t.act == Act::ScanAncestor) {
                EXPECT_LT(t.rect.max_x(), own->rect.x);
            }
        }

        const fixture::Rgba8 before = fixture::unpack(canvas->pixel((int)own->rect.x - 2, (int)own->rect.mid_y()));
        app.on_click(own->rect.mid_x(), own->rect.mid_y(), false);
        ASSERT_EQ(app.m_view.selected, shown);
        canvas = fixture::paint(app, 1100, 720);
        // Selected: the crumb is tinted and the status bar describes the folder.
        const fixture::Rgba8 after = fixture::unpack(canvas->pixel((int)own->rect.x - 2, (int)own->rect.mid_y()));
        EXPECT_NE(before.b - before.r, after.b - after.r);
        EXPECT_NE(fixture::target(app, Act::StatusReveal), nullptr);
        // The root cannot go onto the delete list; a folder zoomed into can.
        EXPECT_EQ(fixture::target(app, Act::StatusToggleBasket) != nullptr, !c.path.empty());
    }
}

TEST_F(Chrome, DeepPathFoldsLeadingCrumbsInPathOrder) {
    const std::string root_path = "/srv/projects/customers/northwind/archive";
    // Nested folders below the root, each entered.
    std::vector<std::string> names = {"2019-quarterly-reports", "finance-department", "scanned-invoices",
                                      "originals-high-resolution", "batch-0001"};
    std::vector<std::string> paths;
    std::string p = root_path;
    for (const std::string& n : names) paths.push_back(p += "/" + n);
    FileNodePtr inner = fixture::folder(paths.back(), {fixture::file(paths.back(), "scan.pdf", 1000)});
    std::vector<FileNodePtr> chain = {inner};
    for (std::size_t i = paths.size() - 1; i-- > 0;) chain.insert(chain.begin(), fixture::folder(paths[i], {chain.front()}));
    FileNodePtr root = fixture::folder(root_path, {chain.front()});
    fixture::install_root(app, root);
    app.m_view.path = chain;

    fixture::paint(app, 1400, 720);
    EXPECT_TRUE(app.m_crumbs_hidden.empty());
    EXPECT_EQ(fixture::target(app, Act::CrumbMore), nullptr);

    fixture::paint(app, 720, 480);
    ASSERT_FALSE(app.m_crumbs_hidden.empty());
    // The full crumb list in path order; the hidden ones are its beginning.
    std::vector<std::string> all = {"/", "srv", "projects", "customers", "northwind", "archive"};
    all.insert(all.end(), names.begin(), names.end());
    ASSERT_LT(app.m_crumbs_hidden.size(), all.size());
    for (std::size_t i = 0; i < app.m_crumbs_hidden.size(); ++i) EXPECT_EQ(app.m_crumbs_hidden[i].label, all[i]);
    EXPECT_EQ(app.m_crumbs_hidden[0].act, Act::ScanAncestor);
    EXPECT_EQ(app.m_crumbs_hidden[0].index, 1);

    const App::HitTarget* more = fixture::target(app, Act::CrumbMore);
    ASSERT_NE(more, nullptr);
    EXPECT_FLOAT_EQ(more->rect.x, 12);
    // Everything drawn stays left of the file-manager link's reserve.
    for (Act a : {Act::Breadcrumb, Act::ScanAncestor}) {
        for (const App::HitTarget* t : fixture::targets(app, a)) EXPECT_LE(t->rect.max_x(), 720 - 24 - 90);
    }

    // Very narrow: only the shown folder survives next to "…".
    fixture::paint(app, 200, 480);
    EXPECT_EQ(app.m_crumbs_hidden.size(), all.size() - 1);
}

TEST_F(Chrome, LongCrumbIsCut) {
    std::string longname(120, 'w');
    std::string root_path = "/" + longname + "/ann";
    fixture::install_root(app, small_tree(root_path));
    fixture::paint(app, 1400, 720);
    const App::HitTarget* crumb = fixture::target(app, Act::ScanAncestor, (int)longname.size() + 1);
    ASSERT_NE(crumb, nullptr);
    EXPECT_LE(crumb->rect.w, 220);
    EXPECT_GT(crumb->rect.w, 150);
    EXPECT_LT(crumb->rect.w, app.measure_text(longname, Font::Caption));
}

TEST_F(Chrome, ResizeBelowHalfAPixelKeepsTheLayout) {
    fixture::install_root(app, fixture::flat_folder("/data", 40));
    fixture::paint(app, 1100, 720);
    ASSERT_FALSE(app.m_tiles.empty());
    const TreemapTile* tiles = app.m_tiles.data();
    RectF rect = app.m_tiles_rect;
    EXPECT_FLOAT_EQ(rect.y, app.m_r_content.y);
    EXPECT_FLOAT_EQ(app.m_content_height, app.m_r_content.h);
    // The layout fills the content rectangle inset by 3.
    EXPECT_FLOAT_EQ(app.m_tiles.front().rect.x, 3);
    EXPECT_FLOAT_EQ(app.m_tiles.front().rect.y, app.m_r_content.y + 3);

    fixture::paint(app, 1100.4, 720.3);
    EXPECT_EQ(app.m_tiles.data(), tiles);
    EXPECT_FLOAT_EQ(app.m_tiles_rect.w, rect.w);

    fixture::paint(app, 1101, 720);
    EXPECT_NE(app.m_tiles.data(), tiles);
    EXPECT_FLOAT_EQ(app.m_tiles_rect.w, 1101);
}

TEST_F(Chrome, TreeViewResizeIsCaughtWhenTheMapReturns) {
    fixture::install_root(app, fixture::flat_folder("/data", 40));
    fixture::paint(app, 1100, 720);
    const TreemapTile* tiles = app.m_tiles.data();

    app.m_view_mode = ViewMode::Tree;
    fixture::paint(app, 900, 600);
    EXPECT_EQ(app.m_tiles.data(), tiles);   // the tree view leaves the layout alone
    EXPECT_FLOAT_EQ(app.m_tiles_rect.w, 1100);
    EXPECT_GT(app.m_r_legend.h, 0);   // the tree view shows the legend too

    app.m_view_mode = ViewMode::Map;
    fixture::paint(app, 900, 600);
    EXPECT_FLOAT_EQ(app.m_tiles_rect.w, 900);
    EXPECT_FLOAT_EQ(app.m_tiles_rect.h, app.m_r_content.h);
    for (const TreemapTile& t : app.m_tiles) EXPECT_LE(t.rect.max_x(), 900 - 3 + 0.01);
}

TEST_F(Chrome, ShownFolderChangeRedoesTheLayoutAndNoFolderClearsIt) {
    FileNodePtr root = small_tree("/data");
    fixture::install_root(app, root);
    fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_tiles_node_id, root->id);
    EXPECT_EQ(app.m_tiles.size(), root->children.size());

    FileNodePtr docs = root->children[1];
    app.m_view.path.push_back(docs);
    fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_tiles_node_id, docs->id);
    EXPECT_EQ(app.m_tiles.size(), 2u);

    app.m_view.path.clear();
    app.m_root.reset();
    fixture::paint(app, 1100, 720);
    EXPECT_TRUE(app.m_tiles.empty());
    EXPECT_EQ(app.m_tiles_node_id, 0u);
    EXPECT_EQ(app.m_treemap_cache, nullptr);
}

TEST_F(Chrome, BannerTexts) {
    fixture::install_root(app, small_tree("/data"));
    using R = SkipReason;
    struct Case {
        int denied;
        std::vector<std::pair<SkipReason, int>> skipped;
        std::string text;
    } cases[] = {
        {3, {}, "3 folders skipped (no access)"},
        {1, {}, "1 folder skipped (no access)"},
        {0, {{R::Remote, 2}}, "2 folders skipped (remote or FUSE mounts)"},
        {0, {{R::OtherFilesystem, 1}}, "1 folder skipped (another file system)"},
        {1200,
         {{R::Remote, 4}, {R::System, 3}, {R::OtherFilesystem, 2}, {R::Repeated, 1}},
         "1,200 folders skipped (no access) \u00B7 2 folders skipped (other file systems) \u00B7 4 folders skipped "
         "(remote or FUSE mounts) \u00B7 3 folders skipped (system areas or disk images) \u00B7 1 folder skipped "
         "(already counted elsewhere)"},
    };
    for (const Case& c : cases) {
        app.m_denied_folders = c.denied;
        app.m_skipped_folders = 0;
        for (std::int32_t& n : app.m_skipped_by) n = 0;
        for (const auto& [reason, n] : c.skipped) {
            app.m_skipped_by[(int)reason] = n;
            app.m_skipped_folders += n;
        }
        EXPECT_EQ(app.denied_banner_text(), c.text);
        fixture::paint(app, 1100, 720);
        EXPECT_FLOAT_EQ(app.m_r_denied.h, 28);
        const App::HitTarget* close = fixture::target(app, Act::DismissDenied);
        ASSERT_NE(close, nullptr);
        EXPECT_FLOAT_EQ(close->rect.x, 1100 - 26);
        EXPECT_FLOAT_EQ(close->rect.w, 18);
        EXPECT_FLOAT_EQ(close->rect.h, 28);
    }

    app.m_last_freed = 1'500'000;
    EXPECT_NE(app.freed_banner_text().find("Moved"), std::string::npos);
    EXPECT_NE(app.freed_banner_text().find("Trash"), std::string::npos);
    app.m_delete_error = "Could not move 2 items";
    EXPECT_EQ(app.freed_banner_text(), "Could not move 2 items");
    fixture::paint(app, 1100, 720);
    EXPECT_NE(fixture::target(app, Act::DismissFreed), nullptr);
}

namespace {

// Where the character at byte `at` of a laid-out text is drawn: the middle of its box, in pixels.
double x_of(PangoLayout* layout, std::size_t at) {
    PangoRectangle r;
    pango_layout_index_to_pos(layout, (int)at, &r);
    return (r.x + r.width / 2.0) / PANGO_SCALE;
}

// Byte offsets of the letters of a right-to-left script in `text`.
std::vector<std::size_t> rtl_letters(const std::string& text) {
    std::vector<std::size_t> out;
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(p));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW) out.push_back((std::size_t)(p - text.c_str()));
    }
    return out;
}

}  // namespace

// In Arabic and Hebrew a size inside a sentence reads as it is written, "324 KB" from left to
// right, never "KB 324", and stands where the sentence puts it: the words before it to its right,
// the words after it to its left. The frame itself keeps its left-to-right arrangement.
TEST_F(Chrome, RightToLeftSentencesKeepSizesInLogicalOrder) {
    const std::string size = fmt::bytes(324 * 1024);
    ASSERT_EQ(size, "324 KB");
    for (const char* lang : {"ar", "he"}) {
        SCOPED_TRACE(lang);
        I18n::instance().set_language(lang);
        fixture::install_root(app, small_tree("/data"));
        app.m_last_freed = 324 * 1024;
        app.m_reclaimable = 324 * 1024;
        app.m_volume_total = 10'000'000'000;
        app.m_volume_used = 4'000'000'000;
        app.m_volume_free = 6'000'000'000;
        app.m_volume_name = "/data";
        auto frame = fixture::paint(app, 1100, 720);
        EXPECT_EQ(app.m_unknown_glyphs, 0);
        const App::HitTarget* choose = fixture::target(app, Act::ChooseFolder);
        ASSERT_NE(choose, nullptr);
        EXPECT_FLOAT_EQ(choose->rect.x, 12);
        I18n& i18n = I18n::instance();
        const std::string texts[] = {
            app.freed_banner_text(),                                     // the size in the middle
            i18n.trf("%s reclaimable", size.c_str()),                    // the legend's pill: the size first
            i18n.trn("Move %s item · %s to Trash?|Move %s items · %s to Trash?", 3, "3", size.c_str()),   // a count and a size
        };
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const std::size_t at = text.find(size);
            ASSERT_NE(at, std::string::npos);
            PangoLayout* layout = app.layout_for(text, Font::Caption);
            EXPECT_EQ(pango_layout_get_line_readonly(layout, 0)->resolved_dir, PANGO_DIRECTION_RTL);
            // "3", "2", "4", "K", "B" from left to right.
            const std::size_t order[] = {0, 1, 2, 4, 5};
            for (std::size_t k = 1; k < 5; ++k) EXPECT_LT(x_of(layout, at + order[k - 1]), x_of(layout, at + order[k]));
            const double left = x_of(layout, at), right = x_of(layout, at + 5);
            for (std::size_t letter : rtl_letters(text)) {
                if (letter < at) EXPECT_GT(x_of(layout, letter), right) << "a word before the size";
                else EXPECT_LT(x_of(layout, letter), left) << "a word after the size";
            }
            g_object_unref(layout);
        }
        frame->write_png(testenv::shot_path(std::string("rtl-sizes-") + lang + ".png"));
    }
    I18n::instance().set_language("en");
}

TEST_F(Chrome, SearchBarStates) {
    fixture::install_root(app, small_tree("/data"));
    app.m_search_open = true;
    const FileNodePtr a = app.m_root->children[0], b = app.m_root->children[1];
    struct Case {
        std::string query;
        std::vector<FileNodePtr> hits;
        std::string count;
        bool next;
    } cases[] = {
        {"", {}, "", false},
        {"zzz", {}, "No matches", false},
        {"movie", {a}, "1 match", false},
        {"o", {a, b}, "2 matches", true},
    };
    for (const Case& c : cases) {
        app.m_search_query = c.query;
        app.m_search_hits = c.hits;
        EXPECT_EQ(app.search_count_text(), c.count) << c.query;
        fixture::paint(app, 1100, 720);
        EXPECT_FLOAT_EQ(app.m_r_search.y, 64);
        EXPECT_FLOAT_EQ(app.m_r_search.h, 30);
        EXPECT_EQ(fixture::target(app, Act::SearchNext) != nullptr, c.next) << c.query;
        const App::HitTarget* close = fixture::target(app, Act::SearchClose);
        ASSERT_NE(close, nullptr);
        EXPECT_FLOAT_EQ(close->rect.x, 1100 - 26);
        EXPECT_FLOAT_EQ(close->rect.h, 30);
    }
    const App::HitTarget* next = fixture::target(app, Act::SearchNext);
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->rect.y, 64 + 4);
    EXPECT_FLOAT_EQ(next->rect.h, 22);
    EXPECT_FLOAT_EQ(next->rect.w, (float)(app.measure_text("Next", Font::Caption) + 18));
    double field_x = 12 + app.measure_text("Search", Font::CaptionBold) + 10;
    EXPECT_GT(next->rect.x, field_x + 360 + 12);
}

TEST_F(Chrome, TargetsAreRecordedBackToFront) {
    fixture::install_root(app, small_tree("/data"));
    fixture::paint(app, 1100, 720);
    ASSERT_FALSE(app.m_targets.empty());
    // Back to front: toolbar first, then path bar, then the content's tiles.
    EXPECT_EQ(app.m_targets.front().act, Act::ChooseFolder);
    std::size_t first_tile = app.m_targets.size(), last_reveal = 0;
    for (std::size_t i = 0; i < app.m_targets.size(); ++i) {
        if (app.m_targets[i].act == Act::Tile) first_tile = std::min(first_tile, i);
        if (app.m_targets[i].act == Act::RevealCurrent) last_reveal = i;
    }
    EXPECT_LT(last_reveal, first_tile);
}

// ---- Names with emoji in every kind of label ----

namespace {

// A name with a pictograph, one with a variation selector and a joined (ZWJ) sequence.
const std::string EMOJI_NAME = "\U0001F389 Party \U0001F3D6\uFE0F \U0001F469\u200D\U0001F4BB";

enum class LabelKind { None, Tile, TreeRow, Tooltip, StatusBar, Chip, Crumb, Dialog };

struct LabelCase {
    LabelKind kind;
    const char* name;
};

const LabelCase LABEL_CASES[] = {
    {LabelKind::None, "no label with the name"}, {LabelKind::Tile, "tile label"},
    {LabelKind::TreeRow, "tree row"},            {LabelKind::Tooltip, "tooltip"},
    {LabelKind::StatusBar, "status bar"},        {LabelKind::Chip, "delete-list chip"},
    {LabelKind::Crumb, "path-bar crumb"},        {LabelKind::Dialog, "dialog"},
};

// Paints one frame in which the emoji name appears in exactly the one kind of label (none for
// LabelKind::None) and returns the characters of that frame that no font could show.
std::int64_t unknown_glyphs_with_the_name_in(LabelKind kind, const std::string& shot = "") {
    App app;
    const FileNodePtr party =
        fixture::folder("/data/" + EMOJI_NAME, {fixture::file("/data/" + EMOJI_NAME, "a.txt", 5'000'000)});
    const FileNodePtr other = fixture::folder(
        "/data/other", {fixture::file("/data/other", "b.bin", 3'000'000), fixture::file("/data/other", "c.bin", 1'000'000)});
    fixture::install_root(app, fixture::folder("/data", {party, other}));
    app.m_view_mode = ViewMode::Map;
    app.m_view.path = {other};   // the content shows other's children; the crumbs are /, data, other
    switch (kind) {
    case LabelKind::None: break;
    case LabelKind::Tile: app.m_view.path.clear(); break;
    case LabelKind::TreeRow:
        app.m_view.path.clear();
        app.m_view_mode = ViewMode::Tree;
        break;
    case LabelKind::Tooltip:
        app.m_view.hovered = party;
        app.m_hover_x = 300;
        app.m_hover_y = 300;
        break;
    case LabelKind::StatusBar: app.m_view.selected = party; break;
    case LabelKind::Chip: app.m_view.basket = {party}; break;
    case LabelKind::Crumb: app.m_view.path = {party}; break;
    case LabelKind::Dialog:
        app.show_result_dialog(tr("Folder packed"), EMOJI_NAME + ".tar.gz", "4 MB", "/data", tr("Folder packed"), {});
        break;
    }
    auto canvas = fixture::paint(app, 1100, 720);
    if (!shot.empty()) canvas->write_png(testenv::shot_path(shot));
    return app.m_unknown_glyphs;
}

// A fontconfig setup that is the system's without the colour emoji font, as on a system that does
// not install it.
std::string fonts_without_emoji() {
    const std::string path = testenv::make_temp_dir("fonts") + "/fonts.conf";
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                           "  <selectfont><rejectfont><glob>*NotoColorEmoji*</glob></rejectfont></selectfont>\n"
                           "</fontconfig>\n";
    return path;
}

}  // namespace

// Every kind of label shows the pictographs of a name (no box with a code point in it): the colour
// emoji font is installed with the program.
TEST(EmojiNames, EveryLabelKindHasAGlyphForEachCharacter) {
    for (const LabelCase& c : LABEL_CASES) {
        const std::string shot = "emoji-" + std::to_string((int)c.kind) + ".png";
        EXPECT_EQ(unknown_glyphs_with_the_name_in(c.kind, shot), 0) << c.name;
    }
}

// The same frames without the emoji font: each label kind shows boxes, so each case above really
// paints the name, and only in its own kind of label.
TEST(EmojiNames, WithoutTheEmojiFontEveryLabelKindShowsBoxes) {
    testenv::RunResult r = testenv::run_child_test("EmojiNames.DISABLED_Child", {{"FONTCONFIG_FILE", fonts_without_emoji()}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(EmojiNames, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child process";
    for (const LabelCase& c : LABEL_CASES) {
        if (c.kind == LabelKind::None) EXPECT_EQ(unknown_glyphs_with_the_name_in(c.kind), 0) << c.name;
        else EXPECT_GT(unknown_glyphs_with_the_name_in(c.kind), 0) << c.name;
    }
}

namespace {

// A text of about 20,000 bytes: words in several scripts, no line breaks.
std::string very_long_text() {
    std::string s;
    const char* words[] = {"Überraschung", "report", "報告書", "تقرير", "פרויקט", "файл", "ñandú", "data"};
    for (int i = 0; s.size() < 20000; ++i) s += std::string(words[i % 8]) + "-" + std::to_string(i) + " ";
    return s;
}

}  // namespace

// Every text the program shortens, given a text of 20,000 bytes: the frame sets a bounded number
// of texts with Pango (trying every cut would set one per character, each as long as the text),
// and once the frame has been painted the next one sets almost nothing.
TEST_F(Chrome, VeryLongTextsAreShortenedWithFewMeasurements) {
    static const std::string huge = very_long_text();
    ASSERT_GE(huge.size(), 20000u);
    auto tree_with = [](const std::string& root_path) {
        std::vector<FileNodePtr> kids;
        kids.push_back(fixture::file(root_path, huge, 50'000'000));
        kids.push_back(fixture::file(root_path, "small.txt", 1'000'000));
        return fixture::folder(root_path, std::move(kids));
    };
    struct Case {
        const char* where;
        std::function<void(App&)> setup;
    };
    const std::vector<Case> cases = {
        {"crumb", [&](App& a) { fixture::install_root(a, tree_with("/" + huge + "/ann")); }},
        {"tile label", [&](App& a) { fixture::install_root(a, tree_with("/data")); }},
        {"tree row", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_view_mode = ViewMode::Tree;
         }},
        {"delete-list chip", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_view.basket = {a.m_root->children[0], a.m_root->children[1]};
         }},
        {"tooltip", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_view.hovered = a.m_root->children[0];
             a.m_hover_x = 300;
             a.m_hover_y = 300;
         }},
        {"status bar", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_view.selected = a.m_root->children[0];
         }},
        {"dialog", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.show_result_dialog(huge, huge, "50 MB", "/data/" + huge + "/" + huge, "Packed.",
                                  {App::DialogButton{1, "Close", false, true}});
         }},
        {"search query", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_search_open = true;
             a.m_search_query = huge;
         }},
        {"banner", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_last_freed = 1000;
             a.m_delete_error = huge;
         }},
        {"scanning screen", [&](App& a) {
             a.m_scanning = true;
             a.m_scan_root = "/data";
             a.m_current_path = "/data/" + huge;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        App a;
        c.setup(a);
        const std::uint64_t before = a.m_text_layouts_made;
        fixture::paint(a, 1100, 720);
        const std::uint64_t first = a.m_text_layouts_made - before;
        fixture::paint(a, 1100, 720);
        const std::uint64_t second = a.m_text_layouts_made - before - first;
        EXPECT_LE(first, 80u);   // the bars' own texts are most of them
        EXPECT_LE(second, 8u);
    }
}

// A name of 60 KB made of very short lines, as a saved scan or a disk can hold: every painter lays
// it out as one line (a line feed shown as "␤", other control characters as their symbols), and
// a frame of either view sets a bounded number of bytes with Pango, far fewer than the name holds
// (a text of many lines would be set whole, as many paragraphs, at a cost that grows with the
// square of its length).
TEST_F(Chrome, NamesOfShortLinesAreSetAsOneLineWithBoundedWork) {
    std::string lines;
    while (lines.size() < 60'000) lines += "a\nb\r\tc\x01";
    auto tree_with = [&lines](const std::string& root_path) {
        std::vector<FileNodePtr> kids;
        for (int i = 0; i < 40; ++i) kids.push_back(fixture::file(root_path, lines + std::to_string(i), 50'000'000 - i));
        kids.push_back(fixture::file(root_path, "small.txt", 1'000'000));
        return fixture::folder(root_path, std::move(kids));
    };
    for (ViewMode mode : {ViewMode::Map, ViewMode::Tree}) {
        SCOPED_TRACE(mode == ViewMode::Map ? "Map" : "Tree");
        App a;
        fixture::install_root(a, tree_with("/data/" + lines));   // a crumb too
        a.m_view_mode = mode;
        a.m_view.selected = a.m_root->children[0];                  // the status bar names it
        a.m_view.basket = {a.m_root->children[1]};                  // a chip of the delete list
        a.m_view.hovered = a.m_root->children[2];                   // a tooltip
        a.m_hover_x = 300;
        a.m_hover_y = 300;
        for (int frame = 0; frame < 2; ++frame) {
            const std::uint64_t before = a.m_text_bytes_laid_out;
            fixture::paint(a, 1100, 720);
            // Windows of a few KB per label shown (forty tiles or rows, a tooltip, the bars), never
            // the names whole: together they are 5 MB as one line.
            EXPECT_LE(a.m_text_bytes_laid_out - before, 256'000u) << "frame " << frame;
        }
        const std::string shown = a.truncate_to_width(lines, App::Font::Body, 300);
        EXPECT_EQ(shown.find('\n'), std::string::npos);
        EXPECT_EQ(shown.find('\r'), std::string::npos);
        EXPECT_EQ(shown.rfind("a\u2424b\u240d\u2409c\u2401", 0), 0u) << shown.substr(0, 40);
        EXPECT_LE(a.measure_text(shown, App::Font::Body), 300);
    }
}

// A folder 100,000 levels down, shown and hovered in both views: the path bar measures the crumbs
// it can show (from the shown folder back), every painter sets a bounded number of texts, and
// the overflow menu offers a bounded number of the hidden ones, whatever the depth.
TEST_F(Chrome, AHundredThousandLevelsDeepFolderIsHoveredWithBoundedWork) {
    constexpr int LEVELS = 100'000;
    std::vector<NodePlacePtr> places{make_place(nullptr, "/deep")};
    for (int i = 0; i < LEVELS; ++i) places.push_back(make_place(places.back(), "level-" + std::to_string(i)));
    auto bottom_folder = std::make_shared<FileNode>();
    bottom_folder->name = "level-" + std::to_string(LEVELS - 1);
    bottom_folder->place = places.back();
    bottom_folder->is_directory = true;
    for (int i = 0; i < 30; ++i) {
        auto f = std::make_shared<FileNode>();
        f->name = "file-" + std::to_string(i) + ".bin";
        f->place = make_place(places.back(), f->name);
        f->size = 1'000'000 - i;
        f->file_count = 1;
        f->seal();
        bottom_folder->size += f->size;
        bottom_folder->file_count += 1;
        bottom_folder->children.push_back(std::move(f));
    }
    bottom_folder->seal();
    FileNodePtr node = bottom_folder;
    for (int i = LEVELS - 1; i >= 0; --i) {
        auto d = std::make_shared<FileNode>();
        d->name = i == 0 ? "deep" : "level-" + std::to_string(i - 1);
        d->place = places[(std::size_t)i];
        d->is_directory = true;
        d->size = node->size;
        d->file_count = node->file_count;
        d->children.push_back(std::move(node));
        d->seal();
        node = std::move(d);
    }
    App a;
    fixture::install_root(a, node);
    // Entered one level at a time, as the keyboard or a click on each folder would.
    for (FileNodePtr n = node->children[0]; n->is_directory; n = n->children[0]) a.m_view.path.push_back(n);
    ASSERT_EQ(a.m_view.path.size(), (std::size_t)LEVELS);
    for (ViewMode mode : {ViewMode::Map, ViewMode::Tree}) {
        SCOPED_TRACE(mode == ViewMode::Map ? "Map" : "Tree");
        a.m_view_mode = mode;
        fixture::paint(a, 1100, 720);
        for (int move = 0; move < 3; ++move) {
            const std::uint64_t before = a.m_text_layouts_made;
            a.on_motion(200 + 150 * move, 300);
            fixture::paint(a, 1100, 720);
            EXPECT_LE(a.m_crumbs_measured, 40u);
            EXPECT_LE(a.m_crumbs_hidden.size(), 64u + 2u);
            EXPECT_LE(a.m_text_layouts_made - before, 80u);
        }
    }
    // The menu's last entry is the folder just before the first crumb shown.
    ASSERT_FALSE(a.m_crumbs_hidden.empty());
    EXPECT_EQ(a.m_crumbs_hidden.back().act, App::Act::Breadcrumb);
    EXPECT_GT(a.m_crumbs_hidden.back().index, LEVELS - 40);
    while (!a.m_view.path.empty()) a.m_view.path.pop_back();
}
