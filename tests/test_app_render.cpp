// The painting toolkit and the frame chrome, painted with real Pango and fonts into image surfaces.
#include <gtest/gtest.h>

#include <glib.h>
#include <pango/pangocairo.h>

#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "i18n.h"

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
        const int full = ref.width(t);
        for (int step = 1; step <= 12; ++step) {
            const double w = full * step / 12.0 - (step % 3 == 0 ? 0.5 : 0);
            SCOPED_TRACE(t + " at " + std::to_string(w));
            EXPECT_EQ(app.truncate_to_width(t, Font::Caption, w), ref.end(t, w));
            EXPECT_EQ(app.truncate_path_middle(t, Font::Caption, w), ref.middle(t, w));
            EXPECT_EQ(app.truncate_path_start(t, Font::Caption, w), ref.start(t, w));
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

    for (Act a : {Act::ChooseFolder, Act::QuickPick, Act::ModeCategory, Act::ModeHeat, Act::ViewMap, Act::ViewTree,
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
    const App::HitTarget* map = fixture::target(app, Act::ViewMap);
    ASSERT_TRUE(type && age && map);
    EXPECT_FLOAT_EQ(type->rect.y, 7);
    EXPECT_FLOAT_EQ(type->rect.h, 24);
    EXPECT_FLOAT_EQ(age->rect.x, type->rect.max_x());
    EXPECT_FLOAT_EQ(map->rect.x, age->rect.max_x() + 14);

    const App::HitTarget* menu = fixture::target(app, Act::AppMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->rect.x, 1100 - 42);
    EXPECT_FLOAT_EQ(menu->rect.w, 30);
    const App::HitTarget* rescan = fixture::target(app, Act::Rescan);
    ASSERT_NE(rescan, nullptr);
    EXPECT_FLOAT_EQ(rescan->rect.max_x(), 1100 - 48);

    // Inside a subfolder: Up appears; while scanning, Cancel replaces Rescan.
    app.m_path.push_back(app.m_root->children[0]);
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
    app.m_basket.push_back(app.m_root->children[0]);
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

    app.m_path.push_back(app.m_root->children[0]);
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
    app.m_path.push_back(docs);
    fixture::paint(app, 1100, 720);
    std::vector<const App::HitTarget*> crumbs = fixture::targets(app, Act::Breadcrumb);
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_EQ(crumbs[0]->index, -1);   // the scan root, now clickable
    EXPECT_GT(crumbs[0]->rect.x, ancestors[1]->rect.max_x());

    const App::HitTarget* reveal = fixture::target(app, Act::RevealCurrent);
    ASSERT_NE(reveal, nullptr);
    EXPECT_FLOAT_EQ(reveal->rect.max_x(), 1100 - 12);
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
    app.m_path = chain;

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
    EXPECT_FLOAT_EQ(app.m_r_legend.h, 0);   // no legend in the tree view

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
    app.m_path.push_back(docs);
    fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_tiles_node_id, docs->id);
    EXPECT_EQ(app.m_tiles.size(), 2u);

    app.m_path.clear();
    app.m_root.reset();
    fixture::paint(app, 1100, 720);
    EXPECT_TRUE(app.m_tiles.empty());
    EXPECT_EQ(app.m_tiles_node_id, 0u);
    EXPECT_EQ(app.m_treemap_cache, nullptr);
}

TEST_F(Chrome, BannerTexts) {
    fixture::install_root(app, small_tree("/data"));
    struct Case {
        int denied, skipped;
        std::string text;
    } cases[] = {
        {3, 0, "3 folders skipped (no access)"},
        {0, 2, "2 folders skipped (remote or FUSE mount)"},
        {1200, 4, "1,200 folders skipped (no access) \u00B7 4 folders skipped (remote or FUSE mount)"},
    };
    for (const Case& c : cases) {
        app.m_denied_folders = c.denied;
        app.m_skipped_folders = c.skipped;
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
             a.m_basket = {a.m_root->children[0], a.m_root->children[1]};
         }},
        {"tooltip", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_hovered = a.m_root->children[0];
             a.m_hover_x = 300;
             a.m_hover_y = 300;
         }},
        {"status bar", [&](App& a) {
             fixture::install_root(a, tree_with("/data"));
             a.m_selected = a.m_root->children[0];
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
