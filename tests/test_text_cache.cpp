// The shaped-text cache as the painters use it: what a kept layout could get wrong (a language,
// theme or font change showing old text, a cut made for one width shown at another) and its
// bound. Frames are compared pixel by pixel with frames of a fresh App that never kept anything.
#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <cstring>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "settings.h"
#include "strutil.h"

using fixture::Canvas;
using fixture::describe_targets;
using fixture::differing_pixels;
using Act = App::Act;
using Font = App::Font;

namespace {

// Width of `text` from a layout of its own, made afresh.
int fresh_width(const App& app, const std::string& text, Font font) {
    PangoLayout* layout = app.layout_for(text, font);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
}

FileNodePtr tree_with_long_names() {
    const std::string root = "/home/ann/Documents";
    std::vector<FileNodePtr> kids;
    for (int i = 0; i < 12; ++i) {
        kids.push_back(fixture::file(root, "Quarterly report " + std::to_string(i) + " — final version for the board meeting.pdf",
                                     (std::int64_t)(40 - i) * 1'000'000));
    }
    kids.push_back(fixture::folder(root + "/Photos", {fixture::file(root + "/Photos", "beach.jpg", 9'000'000)}));
    return fixture::folder(root, std::move(kids));
}

int language_choice(const std::string& code) {
    const std::vector<LanguageInfo> langs = I18n::instance().available();
    for (std::size_t i = 0; i < langs.size(); ++i)
        if (langs[i].code == code) return 201 + (int)i;
    return -1;
}

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = SettingsStore::instance().get(); }
    void TearDown() override {
        SettingsStore::instance().mutable_get() = m_saved;
        SettingsStore::instance().save();
        I18n::instance().set_language(m_saved.language);
    }
    // An App showing the tree in `view`, hovering its second tile (Map) or row (Tree).
    static void show(App& app, ViewMode view) {
        static FileNodePtr root = tree_with_long_names();
        fixture::install_root(app, root);
        app.m_view_mode = view;
        app.m_view.selected = root->children[0];
        app.m_view.basket = {root->children[2]};
    }
    Settings m_saved;
};

}  // namespace

// Every text a frame shows after a language switch is the new language's: the frame equals, pixel
// for pixel, the frame of an App started in that language, in both views.
TEST_F(TextCacheTest, LanguageSwitchShowsTheNewText) {
    const int de = language_choice("de");
    ASSERT_GT(de, 0);
    for (ViewMode view : {ViewMode::Map, ViewMode::Tree}) {
        I18n::instance().set_language("en");
        App app;
        I18n::instance().set_language("en");
        show(app, view);
        auto english = fixture::paint(app, 1000, 700);
        fixture::paint(app, 1000, 700);   // every text kept
        app.apply_language_choice(de);
        auto switched = fixture::paint(app, 1000, 700);

        App fresh;   // reads the stored choice
        EXPECT_EQ(I18n::instance().effective_language(), "de");
        show(fresh, view);
        auto expected = fixture::paint(fresh, 1000, 700);
        EXPECT_EQ(differing_pixels(*switched, *expected), 0) << "view " << (int)view;
        EXPECT_EQ(describe_targets(app), describe_targets(fresh));
        EXPECT_GT(differing_pixels(*english, *expected), 1000);   // the languages do differ
        const App::HitTarget* rescan = fixture::target(app, Act::Rescan);
        ASSERT_NE(rescan, nullptr);
        EXPECT_FLOAT_EQ(rescan->rect.w, (float)(fresh_width(app, tr("Rescan"), Font::Body) + 22));
    }
}

// A theme switch repaints in the other palette, and the text it shows is what a fresh App shows.
TEST_F(TextCacheTest, ThemeSwitchShowsWhatAFreshAppShows) {
    for (ViewMode view : {ViewMode::Map, ViewMode::Tree}) {
        App app;   // loads the stored settings
        SettingsStore::instance().mutable_get().theme = "light";
        app.reload_theme();
        show(app, view);
        auto light = fixture::paint(app, 1000, 700);
        fixture::paint(app, 1000, 700);
        app.apply_theme_choice(302);   // Dark
        auto switched = fixture::paint(app, 1000, 700);

        App fresh;
        fresh.reload_theme();
        ASSERT_TRUE(fresh.m_dark);
        show(fresh, view);
        auto expected = fixture::paint(fresh, 1000, 700);
        EXPECT_EQ(differing_pixels(*switched, *expected), 0) << "view " << (int)view;
        EXPECT_EQ(describe_targets(app), describe_targets(fresh));
        EXPECT_GT(differing_pixels(*light, *expected), 100000);
    }
}

// The fonts Pango sets with can change under a running program: fonts installed or removed (the
// font map's cache is then cleared) or other font options. Kept layouts of the old fonts are
// dropped, and widths are those of the new ones.
TEST_F(TextCacheTest, FontChangeDropsKeptLayouts) {
    App app;
    show(app, ViewMode::Tree);
    fixture::paint(app, 1000, 700);
    ASSERT_GT(app.m_text_cache.layouts(), 20u);
    const std::uint64_t generation = app.m_text_cache.generation();

    // New fonts: GTK clears the font map's cache when fontconfig's configuration changes; a new
    // resolution clears it the same way (sizes here are absolute, so it changes nothing else).
    PangoCairoFontMap* map = PANGO_CAIRO_FONT_MAP(pango_cairo_font_map_get_default());
    const double dpi = pango_cairo_font_map_get_resolution(map);
    pango_cairo_font_map_set_resolution(map, dpi + 1);
    pango_cairo_font_map_set_resolution(map, dpi);
    const std::string text = "Quarterly report 3 — final version for the board meeting.pdf";
    EXPECT_DOUBLE_EQ(app.measure_text(text, Font::Caption), fresh_width(app, text, Font::Caption));
    EXPECT_GT(app.m_text_cache.generation(), generation);
    EXPECT_LE(app.m_text_cache.layouts(), 2u);   // only what was measured since

    // Other glyph positions: unrounded, advances are no longer whole pixels.
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "il1 ";
    const double rounded = app.measure_text(wide, Font::Caption);
    pango_context_set_round_glyph_positions(app.m_pango, FALSE);
    const double unrounded = app.measure_text(wide, Font::Caption);
    EXPECT_DOUBLE_EQ(unrounded, fresh_width(app, wide, Font::Caption));
    EXPECT_NE(unrounded, rounded);
    auto after = fixture::paint(app, 1000, 700);
    App fresh;
    show(fresh, ViewMode::Tree);
    fixture::paint(fresh, 1000, 700);   // makes its context
    pango_context_set_round_glyph_positions(fresh.m_pango, FALSE);
    fresh.clear_text_cache();
    auto expected = fixture::paint(fresh, 1000, 700);
    EXPECT_EQ(differing_pixels(*after, *expected), 0);
}

// A cut is kept for the width it was made for, in whole pixels: the same name shortened to
// another width is shortened again, and each cut is the longest that fits its own width.
TEST_F(TextCacheTest, CutAtOneWidthIsNotReusedAtAnother) {
    App app;
    fixture::paint(app, 400, 300);
    const std::string name = "Quarterly report 3 — final version for the board meeting, with appendices.pdf";
    const double full = fresh_width(app, name, Font::Caption);
    std::vector<std::string> cuts;
    for (double w : {full - 1, full / 2, full / 2 + 0.6, full / 3, full / 2, full - 1, 40.0, 40.9, full}) {
        const std::string cut = app.truncate_to_width(name, Font::Caption, w);
        cuts.push_back(cut);
        EXPECT_LE(fresh_width(app, cut, Font::Caption), w) << w;
        if (cut == name) continue;
        // One more character would not fit.
        const std::string kept = cut.substr(0, cut.size() - std::strlen("\u2026"));
        const char* next = g_utf8_next_char(name.c_str() + kept.size());
        const std::string longer = name.substr(0, (std::size_t)(next - name.c_str())) + "\u2026";
        EXPECT_GT(fresh_width(app, longer, Font::Caption), w) << w;
    }
    EXPECT_NE(cuts[0], cuts[1]);
    EXPECT_NE(cuts[1], cuts[3]);
    EXPECT_EQ(cuts[1], cuts[4]);   // the same width again
    EXPECT_EQ(cuts[0], cuts[5]);
    EXPECT_EQ(cuts[8], name);
    // Middle cuts and cuts at the start are kept apart from cuts at the end.
    const std::string path = "/home/ann/Documents/" + name;
    EXPECT_NE(app.truncate_path_middle(path, Font::Caption, full / 2), app.truncate_to_width(path, Font::Caption, full / 2));
    EXPECT_NE(app.truncate_path_start(path, Font::Caption, full / 2), app.truncate_path_middle(path, Font::Caption, full / 2));
}

// The pointer crosses every tile of forty folders (thousands of tooltips and tile labels, each a
// text of its own); the cache never holds more than its bound, and the last frame is still what a
// fresh App paints.
TEST_F(TextCacheTest, StaysWithinItsBoundWhileThePointerCrossesThousandsOfTiles) {
    std::vector<FileNodePtr> folders;
    for (int f = 0; f < 40; ++f) {
        const std::string dir = "/data/set-" + std::to_string(f);
        std::vector<FileNodePtr> files;
        for (int i = 0; i < 90; ++i) {
            files.push_back(fixture::file(dir, "sample " + std::to_string(f) + "-" + std::to_string(i) + ".raw",
                                          4'000'000 + (std::int64_t)((i * 37 + f) % 50) * 20'000,
                                          [&](FileNode& n) { n.modified = fixture::DEFAULT_MTIME - (std::int64_t)(i + f) * 86400; }));
        }
        folders.push_back(fixture::folder(dir, std::move(files)));
    }
    const FileNodePtr root = fixture::folder("/data", std::move(folders));
    App app;
    fixture::install_root(app, root);
    app.m_view_mode = ViewMode::Map;
    std::size_t crossed = 0, most_layouts = 0, most_texts = 0;
    for (const FileNodePtr& folder : root->children) {
        app.m_view.path = {folder};
        app.m_view.hovered.reset();
        fixture::paint(app, 1000, 700);
        const std::vector<TreemapTile> tiles = app.m_tiles;
        for (const TreemapTile& t : tiles) {
            app.on_motion(t.rect.mid_x(), t.rect.mid_y());
            fixture::paint(app, 1000, 700);
            ++crossed;
            most_layouts = std::max(most_layouts, app.m_text_cache.layouts());
            most_texts = std::max(most_texts, app.m_text_cache.texts());
        }
    }
    EXPECT_GT(crossed, 2000u);
    EXPECT_LE(most_layouts, TextCache::LAYOUT_BOUND);
    EXPECT_LE(most_texts, TextCache::TEXT_BOUND);
    EXPECT_GT(most_layouts, TextCache::LAYOUT_BOUND / 2);   // it was put to the test
    auto last = fixture::paint(app, 1000, 700);

    App fresh;
    fixture::install_root(fresh, root);
    fresh.m_view_mode = ViewMode::Map;
    fresh.m_view.path = app.m_view.path;
    fixture::paint(fresh, 1000, 700);
    fresh.on_motion(app.m_hover_x, app.m_hover_y);
    auto expected = fixture::paint(fresh, 1000, 700);
    EXPECT_EQ(differing_pixels(*last, *expected), 0);
}

// A kept layout is shown from its glyphs, not by PangoCairo: the pixels are PangoCairo's, at
// whole and fractional positions, in every script, in both fonts of each size.
TEST_F(TextCacheTest, KeptGlyphsShowAsPangoShowsThem) {
    App app;
    fixture::paint(app, 400, 300);
    const std::vector<std::string> texts = {
        "Choose folder", "AVATAR To Ty Te WA 1.34 GB  \u00B7  12 files", "報告書_2023年度_最終版.pdf",
        "تقرير المشروع النهائي.pdf", "mixed English עברית and العربية", "हिन्दी फ़ाइल नाम", "e\u0301e\u0301 a\u0300",
        "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F389 \u2699 \u25BE \u2191", "two\nlines", "\u2026",
    };
    int plain = 0;
    for (const std::string& t : texts) {
        for (Font font : {Font::Caption, Font::CaptionBold, Font::Body, Font::Title, Font::Mono}) {
            for (double x : {10.0, 10.25, 10.5, 11.75}) {
                SCOPED_TRACE(t + " at " + std::to_string(x));
                const RectF box{(float)x, 13.3f, 300, 24};
                Canvas kept(400, 60), pango(400, 60);
                {
                    fixture::ScopedTarget target(app, kept);
                    app.draw_label(t, font, box, "#203040");
                }
                PangoLayout* layout = app.layout_for(su::one_line(t), font);   // labels are set as one line
                int w = 0, h = 0;
                pango_layout_get_pixel_size(layout, &w, &h);
                cairo_set_source_rgb(pango.cr(), 0x20 / 255.0, 0x30 / 255.0, 0x40 / 255.0);
                cairo_move_to(pango.cr(), box.x, box.y + (box.h - h) * 0.5);
                pango_cairo_show_layout(pango.cr(), layout);
                g_object_unref(layout);
                EXPECT_EQ(differing_pixels(kept, pango), 0);
            }
            const TextCache::Shaped* s = app.shaped_text(su::one_line(t), font);
            plain += s->runs && s->runs->plain();
        }
    }
    EXPECT_GT(plain, 30);   // the glyphs' own path was taken
}
