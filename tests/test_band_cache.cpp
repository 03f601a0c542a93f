// Kept pictures of the bars: a frame that copies them is the frame that paints them, through any
// sequence of changes, and what the painting calls' log cannot vouch for is painted directly.
#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "settings.h"
#include "theme.h"

using fixture::Canvas;
using fixture::describe_targets;
using fixture::differing_pixels;
using Act = App::Act;
using Font = App::Font;

namespace {

FileNodePtr sample_tree() {
    const std::string root = "/home/ann/Projects";
    std::vector<FileNodePtr> kids;
    kids.push_back(fixture::folder(root + "/src", {fixture::file(root + "/src", "main.cpp", 40'000),
                                                   fixture::file(root + "/src", "app.cpp", 90'000)}));
    kids.push_back(fixture::folder(root + "/node_modules", {fixture::file(root + "/node_modules", "lib.js", 3'000'000)},
                                   [](FileNode& n) { n.is_junk = true; }));
    for (int i = 0; i < 8; ++i)
        kids.push_back(fixture::file(root, "recording-" + std::to_string(i) + ".wav", (std::int64_t)(9 - i) * 1'000'000));
    return fixture::folder(root, std::move(kids));
}

class BandCacheTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = SettingsStore::instance().get(); }
    void TearDown() override {
        SettingsStore::instance().mutable_get() = m_saved;
        SettingsStore::instance().save();
        I18n::instance().set_language(m_saved.language);
    }
    Settings m_saved;
};

}  // namespace

// One App lives through a run of changes to what the bars show, painting a frame after each;
// every frame equals that of a fresh App brought into the same state, which has no pictures. (The
// steps set members directly, so the map's picture is dropped after each, as the operations that
// make such changes drop it.)
TEST_F(BandCacheTest, KeptBarsEqualPaintedBarsThroughChanges) {
    static const FileNodePtr root = sample_tree();
    struct Step {
        const char* what;
        std::function<void(App&)> apply;
        double width = 1000;
    };
    const std::vector<Step> steps = {
        {"a scan result", [](App& a) { fixture::install_root(a, root); }},
        {"nothing changed", [](App&) {}},
        {"a selection", [](App& a) { a.m_view.selected = root->children[2]; }},
        {"another selection", [](App& a) { a.m_view.selected = root->children[3]; }},
        {"a marked item", [](App& a) { a.m_view.basket.push_back(root->children[4]); }},
        {"a second one", [](App& a) { a.m_view.basket.push_back(root->children[5]); }},
        {"colour by type", [](App& a) { a.m_color_mode = ColorMode::Category; }},
        {"reclaimable junk", [](App& a) { a.m_reclaimable = 3'000'000; }},
        {"volume figures", [](App& a) {
             a.m_view.selected.reset();
             a.m_volume_total = 100'000'000'000;
             a.m_volume_used = 95'000'000'000;
             a.m_volume_free = 5'000'000'000;
             a.m_volume_name = "Data";
         }},
        {"a subfolder", [](App& a) { a.m_view.path = {root->children[0]}; }},
        {"back up", [](App& a) { a.m_view.path.clear(); }},
        {"the search bar", [](App& a) {
             a.m_search_open = true;
             a.m_search_query = "rec";
             a.m_search_hits = {root->children[2], root->children[3]};
         }},
        {"a longer query", [](App& a) { a.m_search_query = "record"; }},
        {"denied folders", [](App& a) { a.m_denied_folders = 4; }},
        {"the tree view", [](App& a) { a.m_view_mode = ViewMode::Tree; }},
        {"sorted by name", [](App& a) { a.m_sort = TreeSort{SortField::Name, true}; }},
        {"a narrower window", [](App&) {}, 820},
        {"the dark palette", [](App& a) {
             a.m_dark = true;
             a.m_palette = Palette::dark_();
         }},
        {"German", [](App&) { I18n::instance().set_language("de"); }},
        {"a scan running", [](App& a) {
             a.m_scanning = true;
             a.m_current_path = "/home/ann/Projects/src";
         }},
        {"the scan done", [](App& a) { a.m_scanning = false; }},
        {"the basket emptied", [](App& a) { a.m_view.basket.clear(); }},
    };
    I18n::instance().set_language("en");
    App app;
    I18n::instance().set_language("en");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        steps[i].apply(app);
        app.discard_treemap_cache();
        auto kept = fixture::paint(app, steps[i].width, 700);

        const std::string language = I18n::instance().effective_language();
        App fresh;
        I18n::instance().set_language(language);
        for (std::size_t j = 0; j <= i; ++j) {
            if (steps[j].what != std::string("German")) steps[j].apply(fresh);
        }
        auto painted = fixture::paint(fresh, steps[i].width, 700);
        EXPECT_EQ(differing_pixels(*kept, *painted), 0);
        EXPECT_EQ(describe_targets(app), describe_targets(fresh));
        EXPECT_EQ(app.m_crumbs_hidden.size(), fresh.m_crumbs_hidden.size());
    }
}

// Bars that show the same are copied, not painted: a second frame of the same state paints no
// band, and a change repaints only the bands it touches.
TEST_F(BandCacheTest, UnchangedBarsAreCopied) {
    App app;
    fixture::install_root(app, sample_tree());
    fixture::paint(app, 1000, 700);
    const std::uint64_t first = app.m_bands_painted;
    EXPECT_GE(first, 4u);   // toolbar, path bar, legend, status bar
    fixture::paint(app, 1000, 700);
    EXPECT_EQ(app.m_bands_painted, first);
    app.m_view.selected = app.m_root->children[2];   // the status bar shows it
    fixture::paint(app, 1000, 700);
    EXPECT_EQ(app.m_bands_painted, first + 1);
}

// What the log cannot see is painted directly: a painter drawing with cairo itself, a band whose
// first call does not cover it opaquely, and a frame whose target is scaled.
TEST_F(BandCacheTest, WhatTheLogCannotVouchForIsPaintedDirectly) {
    App app;
    fixture::paint(app, 300, 200);
    const RectF band{0, 20, 300, 30};
    auto frame = [&](const std::function<void()>& painter, double scale = 1) {
        auto canvas = std::make_unique<Canvas>(300, 200);
        cairo_surface_set_device_scale(canvas->surface(), scale, scale);
        app.m_cr = canvas->cr();
        app.paint_band(App::Band::StatusBar, band, painter);
        app.m_cr = nullptr;
        cairo_surface_flush(canvas->surface());
        return canvas;
    };
    double x = 10;
    const std::uint64_t before = app.m_bands_painted;
    // A direct cairo call: its rectangle moves between frames; each frame shows it where it is.
    auto own_drawing = [&] {
        app.fill_rect(band, "#336699");
        cairo_set_source_rgb(app.m_cr, 1, 0, 0);
        cairo_rectangle(app.m_cr, x, 25, 20, 20);
        cairo_fill(app.m_cr);
    };
    auto one = frame(own_drawing);
    x = 100;
    auto two = frame(own_drawing);
    EXPECT_TRUE(fixture::near_color(one->pixel(15, 30), "#FF0000"));
    EXPECT_TRUE(fixture::near_color(two->pixel(15, 30), "#336699"));
    EXPECT_TRUE(fixture::near_color(two->pixel(105, 30), "#FF0000"));
    EXPECT_EQ(app.m_bands_painted, before);

    // A translucent first call lets what lies beneath show through, which a picture cannot keep.
    auto translucent = [&] { app.fill_rect(band, "#336699", 0.5); };
    frame(translucent);
    frame(translucent);
    EXPECT_EQ(app.m_bands_painted, before);

    // A plain band is kept, but not on a scaled target.
    auto plain = [&] {
        app.fill_rect(band, "#336699");
        app.draw_label("Kept", Font::Caption, RectF{10, 20, 100, 30}, "#FFFFFF");
    };
    auto scaled = frame(plain, 2);
    EXPECT_EQ(app.m_bands_painted, before);
    auto kept = frame(plain);
    auto copied = frame(plain);
    EXPECT_EQ(app.m_bands_painted, before + 1);
    EXPECT_EQ(differing_pixels(*kept, *copied), 0);
    EXPECT_TRUE(fixture::near_color(copied->pixel(5, 25), "#336699"));
    EXPECT_EQ(copied->pixel(5, 5), 0u);   // nothing outside the band
}
