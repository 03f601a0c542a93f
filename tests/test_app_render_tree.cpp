// The Tree view painted into image surfaces: rows in sorted order with their targets, indentation
// and disclosure triangles, the headings with their sort arrows and colours, row backgrounds, the
// share bar, the scroll indicator and the layout height; clicks through App::on_click.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_env.h"
#include "app.h"
#include "app_fixture.h"
#include "i18n.h"
#include "paths.h"
#include "settings.h"
#include "theme.h"
#include "tile_color.h"

using fixture::Canvas;
using fixture::file;
using fixture::folder;
using Act = App::Act;
using Font = App::Font;

namespace {

constexpr double W = 1100;
constexpr double H = 720;
constexpr double ROW = 24;
constexpr double HEAD = 26;

Rgb rgb_of(const std::string& hex) {
    Rgb c;
    EXPECT_TRUE(hex_to_rgb(hex, c)) << hex;
    return c;
}

int distance(const fixture::Rgba8& p, const Rgb& c) {
    return std::abs(p.r - (int)std::lround(c.r * 255)) + std::abs(p.g - (int)std::lround(c.g * 255)) +
           std::abs(p.b - (int)std::lround(c.b * 255));
}

// True when the pixel is opaque and every channel is within `tol` of `want`.
bool near_rgb(std::uint32_t pixel, const Rgb& want, int tol = 2) {
    const fixture::Rgba8 p = fixture::unpack(pixel);
    auto close = [tol](int v, double w) { return std::abs(v - (int)std::lround(w * 255)) <= tol; };
    return p.a == 255 && close(p.r, want.r) && close(p.g, want.g) && close(p.b, want.b);
}

std::string describe(std::uint32_t pixel) {
    const fixture::Rgba8 p = fixture::unpack(pixel);
    std::ostringstream s;
    s << "rgba(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
    return s.str();
}

// The pixels of a rectangle that differ clearly from its background: their bounding box, the
// strongest of them, and per row and per column how many there are.
struct Ink {
    int count = 0;
    int min_x = 1 << 30, max_x = -1, min_y = 1 << 30, max_y = -1;
    fixture::Rgba8 strongest{0, 0, 0, 0};
    std::vector<int> per_row, per_col;   // indexed from the rectangle's top and left
};

Ink ink_in(const Canvas& canvas, int x0, int y0, int x1, int y1, const Rgb& bg, int threshold = 60) {
    Ink ink;
    ink.per_row.assign((std::size_t)std::max(0, y1 - y0), 0);
    ink.per_col.assign((std::size_t)std::max(0, x1 - x0), 0);
    int best = -1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const fixture::Rgba8 p = fixture::unpack(canvas.pixel(x, y));
            const int d = distance(p, bg);
            if (d < threshold) continue;
            ++ink.count;
            ink.min_x = std::min(ink.min_x, x);
            ink.max_x = std::max(ink.max_x, x);
            ink.min_y = std::min(ink.min_y, y);
            ink.max_y = std::max(ink.max_y, y);
            ++ink.per_row[(std::size_t)(y - y0)];
            ++ink.per_col[(std::size_t)(x - x0)];
            if (d > best) {
                best = d;
                ink.strongest = p;
            }
        }
    }
    return ink;
}

// Index of the fullest entry (the first of equals).
int fullest(const std::vector<int>& v) { return (int)(std::max_element(v.begin(), v.end()) - v.begin()); }

std::vector<FileNodePtr> row_nodes(const App& app) {
    std::vector<FileNodePtr> out;
    for (const App::HitTarget* t : fixture::targets(app, Act::TreeRow)) out.push_back(t->node);
    return out;
}

std::vector<std::string> names_of(const std::vector<FileNodePtr>& nodes) {
    std::vector<std::string> out;
    for (const FileNodePtr& n : nodes) out.push_back(n->name);
    return out;
}

// Every row of the table in order, computed independently of the painter: sorted children,
// expanded folders followed by their own rows.
void flatten(const App& app, const std::vector<FileNodePtr>& nodes, int depth,
             std::vector<std::pair<FileNodePtr, int>>& out) {
    for (const FileNodePtr& n : app.sorted(nodes)) {
        out.emplace_back(n, depth);
        if (n->can_enter() && app.m_view.expanded.count(n->id)) flatten(app, n->children, depth + 1, out);
    }
}

using testenv::read_file;

// The tree most tests show: folders, files, junk, a denied folder, a group of small files.
struct Home {
    FileNodePtr projects, alpha, beta, gamma, music, cache, denied, small, thesis, empty_dir, movie;
    FileNodePtr root;

    Home() {
        const std::string h = "/home/ann";
        gamma = folder(h + "/Projects/alpha/beta/gamma",
                       {file(h + "/Projects/alpha/beta/gamma", "g1.txt", 40'000),
                        file(h + "/Projects/alpha/beta/gamma", "g2.txt", 30'000)});
        beta = folder(h + "/Projects/alpha/beta", {gamma, file(h + "/Projects/alpha/beta", "b.txt", 9'000)});
        alpha = folder(h + "/Projects/alpha", {beta, file(h + "/Projects/alpha", "a.txt", 8'000)});
        projects = folder(h + "/Projects", {alpha, file(h + "/Projects", "README.md", 7'000)});
        music = folder(h + "/Music",
                       {file(h + "/Music", "song-a.flac", 50'000'000), file(h + "/Music", "song-b.flac", 40'000'000),
                        file(h + "/Music", "song-c.flac", 30'000'000)});
        cache = folder(h + "/.cache", {file(h + "/.cache", "thumbs.db", 20'000'000)},
                       [](FileNode& n) { n.is_junk = true; });
        // Unreadable: no triangle even though something was found below it.
        denied = folder(h + "/private", {file(h + "/private", "secret.key", 4096)}, [](FileNode& n) {
            n.is_denied = true;
            n.size = 900'000;
        });
        // A collapsed group of small files, as the scanner makes it.
        small = file(h, "Small files", 60'000, [](FileNode& n) {
            n.is_aggregate = true;
            n.file_count = 12;
        });
        thesis = file(h, "thesis.pdf", 5'000'000, [](FileNode& n) { n.modified = fixture::DEFAULT_MTIME - 86400 * 400; });
        empty_dir = folder(h + "/empty", {});
        movie = file(h, "movie.mkv", 700'000'000, [](FileNode& n) {
            n.category = FileCategory::Video;
            n.modified = fixture::DEFAULT_MTIME - 86400 * 30;
        });
        root = folder(h, {projects, music, cache, denied, small, thesis, empty_dir, movie});
    }
};

class TreeView : public ::testing::Test {
protected:
    App app;
    Home home;
    std::unique_ptr<Canvas> canvas;

    void SetUp() override {
        app.m_palette = Palette::light();
        app.m_view_mode = ViewMode::Tree;
        app.m_sort = TreeSort{};
        fixture::install_root(app, home.root);
    }
    void paint(double w = W, double h = H) { canvas = fixture::paint(app, w, h); }
    const RectF& content() const { return app.m_r_content; }
    double right() const { return content().x + content().w; }
    // Column left edges.
    double xs() const { return right() - 12 - 70; }
    double xd() const { return xs() - 104; }
    double xf() const { return xd() - 90; }
    double xz() const { return xf() - 110; }
    const App::HitTarget* row_of(const FileNodePtr& n) const { return fixture::target_for(app, Act::TreeRow, n); }
    void click(double x, double y) {
        app.on_click(x, y, false);
        paint();
    }
};

TEST_F(TreeView, RowsFollowTheSortOrderOneRowHighFromBelowTheHeading) {
    struct Case {
        TreeSort sort;
        std::vector<std::string> names;
    };
    // Sizes, counts and dates of the top-level entries all differ, so every order is strict.
    const Case cases[] = {
        {{SortField::Size, false},
         {"movie.mkv", "Music", ".cache", "thesis.pdf", "private", "Projects", "Small files", "empty"}},
        {{SortField::Size, true},
         {"empty", "Small files", "Projects", "private", "thesis.pdf", ".cache", "Music", "movie.mkv"}},
        {{SortField::Files, false},
         {"Small files", "Projects", "Music", "private", ".cache", "thesis.pdf", "movie.mkv", "empty"}},
    };
    for (const Case& c : cases) {
        app.m_sort = c.sort;
        paint();
        const std::vector<FileNodePtr> rows = row_nodes(app);
        if (c.sort.field != SortField::Files) {
            EXPECT_EQ(names_of(rows), c.names) << (int)c.sort.field << " asc " << c.sort.ascending;
        } else {
            // Equal file counts (1) leave the files in an unspecified order; check the counts.
            ASSERT_EQ(rows.size(), c.names.size());
            for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1]->file_count, rows[i]->file_count);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const App::HitTarget* t = row_of(rows[i]);
            ASSERT_NE(t, nullptr);
            EXPECT_FLOAT_EQ(t->rect.x, content().x);
            EXPECT_FLOAT_EQ(t->rect.y, content().y + HEAD + ROW * (double)i);
            EXPECT_FLOAT_EQ(t->rect.w, content().w);
            EXPECT_FLOAT_EQ(t->rect.h, ROW);
            EXPECT_EQ(t->index, 0);
        }
        EXPECT_DOUBLE_EQ(app.m_content_height, ROW * (double)c.names.size());
    }
    // By name (collation depends on the locale; the order is the one App::sorted gives).
    for (bool ascending : {true, false}) {
        app.m_sort = TreeSort{SortField::Name, ascending};
        paint();
        const std::vector<std::string> by_name = names_of(row_nodes(app));
        EXPECT_EQ(by_name, names_of(app.sorted(home.root->children)));
    }
}

TEST_F(TreeView, NestedRowsAreIndentedSixteenPixelsPerLevel) {
    app.m_view.expanded = {home.projects->id, home.alpha->id, home.beta->id};
    paint();
    struct Case {
        FileNodePtr node;
        int depth;
    };
    const Case cases[] = {{home.projects, 0}, {home.alpha, 1}, {home.beta, 2}, {home.gamma, 3}};
    for (const Case& c : cases) {
        const App::HitTarget* tri = fixture::target_for(app, Act::TreeDisclosure, c.node);
        ASSERT_NE(tri, nullptr) << c.node->name;
        const App::HitTarget* row = row_of(c.node);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(tri->rect.x, content().x + 12 + 16 * c.depth) << c.node->name;
        EXPECT_FLOAT_EQ(tri->rect.y, row->rect.y);
        EXPECT_FLOAT_EQ(tri->rect.w, 14);
        EXPECT_FLOAT_EQ(tri->rect.h, ROW);
        EXPECT_EQ(tri->index, 0);
    }
    // The depth-3 folder's triangle box starts at x = 3 * 16 + 12.
    EXPECT_FLOAT_EQ(fixture::target_for(app, Act::TreeDisclosure, home.gamma)->rect.x, 60);

    // Children come right after their folder, in sorted order: Projects, alpha, beta, gamma, b.txt,
    // a.txt, README.md, then the next top-level entry.
    std::vector<std::pair<FileNodePtr, int>> flat;
    flatten(app, home.root->children, 0, flat);
    std::vector<FileNodePtr> expected;
    for (const auto& [n, d] : flat) expected.push_back(n);
    EXPECT_EQ(names_of(row_nodes(app)), names_of(expected));
    EXPECT_DOUBLE_EQ(app.m_content_height, ROW * (double)expected.size());

    // Swatches of the nested rows sit at their indentation and carry the tile colour.
    const App::HitTarget* g = row_of(home.gamma);
    const double prominence = (double)home.gamma->size / (double)home.beta->size;
    const Rgb swatch = tile_color::color(*home.gamma, app.m_color_mode, app.m_scan_start_time, prominence);
    EXPECT_TRUE(near_rgb(canvas->pixel(60 + 16 + 5, (int)g->rect.y + 12), swatch))
        << describe(canvas->pixel(60 + 16 + 5, (int)g->rect.y + 12));
    // Files have no triangle, only a swatch at their depth.
    for (const FileNodePtr& f : home.beta->children) {
        if (f->is_directory) continue;
        EXPECT_EQ(fixture::target_for(app, Act::TreeDisclosure, f), nullptr) << f->name;
    }
}

TEST_F(TreeView, OnlyExpandableFoldersGetATriangle) {
    paint();
    struct Case {
        FileNodePtr node;
        bool triangle;
    };
    const Case cases[] = {
        {home.projects, true},  {home.music, true},   {home.cache, true},      {home.denied, false},
        {home.small, true},     {home.thesis, false}, {home.empty_dir, false}, {home.movie, false},
    };
    for (const Case& c : cases) {
        EXPECT_NE(row_of(c.node), nullptr) << c.node->name;
        EXPECT_EQ(fixture::target_for(app, Act::TreeDisclosure, c.node) != nullptr, c.triangle) << c.node->name;
    }
    // A closed group (its files not read) shows none below it even in m_view.expanded; an opened one
    // (its files its children) opens like a folder.
    fixture::install_root(app, home.root);
    app.m_view.expanded = {home.small->id};
    paint();
    EXPECT_EQ(row_nodes(app).size(), home.root->children.size()) << "a closed group has no rows below it";
    FileNodePtr group = file("/g", "Small files", 30, [](FileNode& n) {
        n.is_aggregate = true;
        n.file_count = 2;
        n.children = {file("/g", "y", 20), file("/g", "x", 10)};
    });
    FileNodePtr root = folder("/g", {group, file("/g", "z", 5)});
    fixture::install_root(app, root);
    app.m_view.expanded = {group->id};
    paint();
    EXPECT_NE(fixture::target_for(app, Act::TreeDisclosure, group), nullptr);
    EXPECT_EQ(row_nodes(app).size(), 4u) << "an opened group shows its files";

    // Even in m_view.expanded, the denied folder does not show what lies below it.
    fixture::install_root(app, home.root);
    app.m_view.expanded = {home.denied->id};
    paint();
    EXPECT_EQ(row_nodes(app).size(), home.root->children.size());
}

TEST_F(TreeView, DeniedFolderNameIsGreyOthersUseTheTextColour) {
    paint();
    const Rgb window = rgb_of(app.m_palette.window);
    const Rgb text = rgb_of(app.m_palette.text);
    const Rgb grey = rgb_of(app.m_palette.secondary);
    for (const FileNodePtr& n : {home.denied, home.projects, home.thesis}) {
        const App::HitTarget* row = row_of(n);
        ASSERT_NE(row, nullptr);
        // The name starts at xi + 32 and ends before the Size column.
        const Ink ink = ink_in(*canvas, 12 + 32, (int)row->rect.y, (int)xz() - 8, (int)row->rect.y + 24, window);
        ASSERT_GT(ink.count, 10) << n->name;
        EXPECT_GE(ink.min_x, 12 + 32 - 1) << n->name;
        const bool is_grey = distance(ink.strongest, grey) < distance(ink.strongest, text);
        EXPECT_EQ(is_grey, n->is_denied) << n->name;
    }
}

TEST_F(TreeView, LongNamesAreCutBeforeTheSizeColumn) {
    const std::string long_name(400, 'W');
    FileNodePtr root = folder("/l", {file("/l", long_name, 1000)});
    fixture::install_root(app, root);
    paint();
    const App::HitTarget* row = fixture::target(app, Act::TreeRow);
    ASSERT_NE(row, nullptr);
    const Rgb window = rgb_of(app.m_palette.window);
    const Ink name = ink_in(*canvas, 44, (int)row->rect.y, (int)xz(), (int)row->rect.y + 24, window);
    ASSERT_GT(name.count, 0);
    EXPECT_LE(name.max_x, (int)xz() - 8) << "the name runs into the Size column";
    // The gap between the name and the size figure stays empty.
    const Ink gap = ink_in(*canvas, (int)xz() - 7, (int)row->rect.y, (int)xz() + 20, (int)row->rect.y + 24, window);
    EXPECT_EQ(gap.count, 0);
}

TEST_F(TreeView, HeadingsMarkTheSortColumnWithArrowAndAccent) {
    struct Column {
        const char* key;
        SortField field;
    };
    const Column columns[] = {
        {"Name", SortField::Name}, {"Size", SortField::Size}, {"Files", SortField::Files}, {"Modified", SortField::Modified}};
    struct Case {
        TreeSort sort;
    };
    const Case cases[] = {{{SortField::Size, false}}, {{SortField::Size, true}}, {{SortField::Name, true}},
                          {{SortField::Name, false}}, {{SortField::Files, false}}, {{SortField::Modified, true}},
                          {{SortField::Created, false}}};
    const Rgb bar = rgb_of(app.m_palette.bar);
    const Rgb accent = rgb_of(app.m_palette.accent);
    const Rgb grey = rgb_of(app.m_palette.secondary);
    for (const Case& c : cases) {
        app.m_sort = c.sort;
        paint();
        const std::string label = "field " + std::to_string((int)c.sort.field) + (c.sort.ascending ? " asc" : " desc");
        const double head_y = content().y;
        const struct {
            double left, width;
        } cells[] = {{12, xz() - 12}, {xz(), 110}, {xf(), 90}, {xd(), 104}};
        ASSERT_EQ(fixture::targets(app, Act::SortColumn).size(), 4u) << label;
        for (int i = 0; i < 4; ++i) {
            const Column& col = columns[i];
            const App::HitTarget* t = fixture::target(app, Act::SortColumn, (int)col.field);
            ASSERT_NE(t, nullptr) << col.key;
            EXPECT_FLOAT_EQ(t->rect.x, cells[i].left) << col.key;
            EXPECT_FLOAT_EQ(t->rect.w, cells[i].width) << col.key;
            EXPECT_FLOAT_EQ(t->rect.y, head_y);
            EXPECT_FLOAT_EQ(t->rect.h, HEAD);

            const bool active = c.sort.field == col.field;
            const std::string plain = tr(col.key);
            const std::string shown = active ? plain + (c.sort.ascending ? " \u25B2" : " \u25BC") : plain;
            const double tw = app.measure_text(shown, Font::CaptionBold);
            const double tx = i == 0 ? cells[i].left : cells[i].left + cells[i].width - 8 - tw;
            const Ink ink = ink_in(*canvas, (int)cells[i].left, (int)head_y, (int)(cells[i].left + cells[i].width),
                                   (int)head_y + (int)HEAD - 1, bar);
            ASSERT_GT(ink.count, 10) << label << " " << col.key;
            // The ink spans the text with the arrow when there is one and without it otherwise.
            EXPECT_NEAR(ink.min_x, tx, 2.5) << label << " " << col.key;
            EXPECT_NEAR(ink.max_x + 1, tx + tw, 2.5) << label << " " << col.key;
            const bool is_accent = distance(ink.strongest, accent) < distance(ink.strongest, grey);
            EXPECT_EQ(is_accent, active) << label << " " << col.key;
            if (!active) continue;
            // The arrow alone: up has its widest row at the bottom, down at the top.
            const double ax = tx + app.measure_text(plain + " ", Font::CaptionBold);
            const Ink arrow = ink_in(*canvas, (int)std::floor(ax), (int)head_y, (int)std::ceil(tx + tw),
                                     (int)head_y + (int)HEAD - 1, bar);
            ASSERT_GT(arrow.count, 4) << label;
            const double widest = fullest(arrow.per_row) + head_y;
            const double middle = (arrow.min_y + arrow.max_y) / 2.0;
            if (c.sort.ascending) {
                EXPECT_GT(widest, middle) << label;
            } else {
                EXPECT_LT(widest, middle) << label;
            }
        }
        // "Share" is grey and not clickable.
        const Ink share = ink_in(*canvas, (int)xs(), (int)head_y, (int)right(), (int)head_y + (int)HEAD - 1, bar);
        ASSERT_GT(share.count, 10);
        EXPECT_LT(distance(share.strongest, grey), distance(share.strongest, accent));
        EXPECT_EQ(app.target_at(xs() + 10, head_y + 10), nullptr);
    }
}

TEST_F(TreeView, ShareBarIsFullAboveOneAndEmptyAtZero) {
    // The folder reports less than its children add up to, as after a partial rescan: the big
    // file's share is 1.25.
    FileNodePtr big = file("/s", "big.iso", 1000 * 4096);
    FileNodePtr half = file("/s", "half.iso", 500 * 4096);
    FileNodePtr none = file("/s", "empty.txt", 0);
    FileNodePtr root = folder("/s", {big, half, none}, [](FileNode& n) { n.size = 800 * 4096; });
    fixture::install_root(app, root);
    paint();
    const Rgb track = rgb_of(app.m_palette.meter_track);
    const Rgb filled = mix(rgb_of(app.m_palette.accent), track, 0.85);
    const int x0 = (int)xs();
    struct Case {
        FileNodePtr node;
        double width;   // filled pixels of the 60-pixel bar
    };
    const Case cases[] = {{big, 60}, {half, 60 * 500.0 / 800.0}, {none, 0}};
    for (const Case& c : cases) {
        const App::HitTarget* row = row_of(c.node);
        ASSERT_NE(row, nullptr) << c.node->name;
        const int y = (int)row->rect.y + 12;   // the bar's middle line (the bar is y + 8 .. y + 16)
        int filled_px = 0;
        for (int x = x0; x < x0 + 60; ++x) {
            const std::uint32_t p = canvas->pixel(x, y);
            if (near_rgb(p, filled, 3)) ++filled_px;
        }
        // The rounded ends leave one partly covered pixel at each end.
        EXPECT_LE(filled_px, c.width + 0.5) << c.node->name;
        EXPECT_GE(filled_px, c.width - 2.5) << c.node->name;
        // The track is 60 pixels: the pixel after it is the window again.
        EXPECT_TRUE(near_rgb(canvas->pixel(x0 + 61, y), rgb_of(app.m_palette.window))) << c.node->name;
    }
    // The empty track itself is drawn, in both palettes.
    for (const Palette& palette : {Palette::light(), Palette::dark_()}) {
        app.m_palette = palette;
        paint();
        const App::HitTarget* row = row_of(none);
        EXPECT_TRUE(near_rgb(canvas->pixel(x0 + 30, (int)row->rect.y + 12), rgb_of(app.m_palette.meter_track)))
            << describe(canvas->pixel(x0 + 30, (int)row->rect.y + 12));
    }
}

TEST_F(TreeView, RowBackgroundsByPriority) {
    paint();
    const Rgb window = rgb_of(app.m_palette.window);
    const Rgb accent = rgb_of(app.m_palette.accent);
    struct Case {
        const char* what;
        bool hit, selected, basket, hovered;
        Rgb expected;
    };
    const Case cases[] = {
        {"nothing", false, false, false, false, window},
        {"hovered", false, false, false, true, mix(rgb_of(app.m_palette.text), window, 0.05)},
        {"marked", false, false, true, true, mix(rgb_of(app.m_palette.danger_fg), window, 0.12)},
        {"selected", false, true, true, true, mix(accent, window, 0.18)},
        {"one of several hits", true, false, true, true, mix(accent, window, 0.2)},
        // The hit stepped to (selected) is told apart from the other hits.
        {"the selected one of several hits", true, true, true, true, mix(accent, window, 0.4)},
    };
    const FileNodePtr n = home.music;
    for (const Case& c : cases) {
        app.m_search_hits.clear();
        if (c.hit) app.m_search_hits = {home.thesis, n};
        app.m_view.selected = c.selected ? n : nullptr;
        app.m_view.basket.clear();
        if (c.basket) app.m_view.basket.push_back(n);
        app.m_view.hovered = c.hovered ? n : nullptr;
        paint();
        const App::HitTarget* row = row_of(n);
        ASSERT_NE(row, nullptr);
        // A blank spot of the row: between the date figure and the share bar.
        const std::uint32_t p = canvas->pixel((int)xs() - 4, (int)row->rect.y + 12);
        EXPECT_TRUE(near_rgb(p, c.expected, 2)) << c.what << ": " << describe(p);
        if (c.hit) {
            // Several hits: a steady outline at 0.7 on the row's left edge (x = content x + 1 ..).
            const std::uint32_t edge = canvas->pixel((int)content().x + 1, (int)row->rect.y + 12);
            const Rgb outline = mix(accent, c.expected, 0.7);
            EXPECT_TRUE(near_rgb(edge, outline, 30)) << describe(edge);
        }
    }
    // A single hit throbs between 0.2 and 0.45.
    app.m_search_hits = {n};
    app.m_view.selected = nullptr;
    app.m_view.basket.clear();
    app.m_view.hovered = nullptr;
    paint();
    const App::HitTarget* row = row_of(n);
    const fixture::Rgba8 p = fixture::unpack(canvas->pixel((int)xs() - 4, (int)row->rect.y + 12));
    const Rgb lo = mix(accent, window, 0.2), hi = mix(accent, window, 0.45);
    EXPECT_LE(p.r, (int)std::lround(lo.r * 255) + 2);
    EXPECT_GE(p.r, (int)std::lround(hi.r * 255) - 2);
}

TEST_F(TreeView, JunkRowsAreOutlinedInYellow) {
    paint();
    const Rgb window = rgb_of(app.m_palette.window);
    const Rgb yellow = mix(rgb_of("#E8B830"), window, 0.8);
    const App::HitTarget* junk = row_of(home.cache);
    const App::HitTarget* plain = row_of(home.music);
    ASSERT_TRUE(junk && plain);
    EXPECT_TRUE(near_rgb(canvas->pixel((int)content().x + 1, (int)junk->rect.y + 12), yellow, 3))
        << describe(canvas->pixel((int)content().x + 1, (int)junk->rect.y + 12));
    EXPECT_TRUE(near_rgb(canvas->pixel((int)right() - 2, (int)junk->rect.y + 12), yellow, 3));
    EXPECT_TRUE(near_rgb(canvas->pixel((int)content().x + 1, (int)plain->rect.y + 12), window));
}

TEST_F(TreeView, ClickingHeadingsResortsAndStoresTheOrder) {
    paint();
    struct Step {
        SortField column;
        SortField field;
        bool ascending;
        const char* word;
    };
    // From the default (Size, descending).
    const Step steps[] = {
        {SortField::Size, SortField::Size, true, "size"},          {SortField::Size, SortField::Size, false, "size"},
        {SortField::Name, SortField::Name, true, "name"},          {SortField::Name, SortField::Name, false, "name"},
        {SortField::Files, SortField::Files, false, "files"},      {SortField::Modified, SortField::Modified, false, "modified"},
        {SortField::Modified, SortField::Modified, true, "modified"}, {SortField::Size, SortField::Size, false, "size"},
    };
    const std::string settings_file = config_dir() + "/settings.json";
    for (const Step& s : steps) {
        const App::HitTarget* t = fixture::target(app, Act::SortColumn, (int)s.column);
        ASSERT_NE(t, nullptr);
        // Anywhere in the cell, not only on the text: here its left part.
        click(t->rect.x + 3, t->rect.y + 5);
        EXPECT_EQ(app.m_sort.field, s.field) << s.word;
        EXPECT_EQ(app.m_sort.ascending, s.ascending) << s.word;
        EXPECT_EQ(SettingsStore::instance().get().sort_field, s.word);
        EXPECT_EQ(SettingsStore::instance().get().sort_ascending, s.ascending);
        const std::string text = read_file(settings_file);
        EXPECT_NE(text.find(std::string("\"sort_field\": \"") + s.word + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("\"sort_ascending\": \"") + (s.ascending ? "yes" : "no") + "\""),
                  std::string::npos)
            << text;
        EXPECT_EQ(names_of(row_nodes(app)), names_of(app.sorted(home.root->children)));
    }
    // "Share" is no heading: a click there changes nothing.
    const TreeSort before = app.m_sort;
    click(xs() + 20, content().y + 13);
    EXPECT_EQ(app.m_sort.field, before.field);
    EXPECT_EQ(app.m_sort.ascending, before.ascending);
}

TEST_F(TreeView, TrianglesExpandAndCollapseRowsSelect) {
    paint();
    const Rgb window = rgb_of(app.m_palette.window);
    const std::size_t top_rows = home.root->children.size();
    const App::HitTarget* tri = fixture::target_for(app, Act::TreeDisclosure, home.music);
    ASSERT_NE(tri, nullptr);
    const RectF box = tri->rect;
    // Collapsed: "▸", tallest column left of its middle.
    Ink glyph = ink_in(*canvas, (int)box.x, (int)box.y, (int)(box.x + box.w), (int)(box.y + box.h), window);
    ASSERT_GT(glyph.count, 4);
    EXPECT_LT(fullest(glyph.per_col) + box.x, (glyph.min_x + glyph.max_x) / 2.0);

    click(box.x + 7, box.y + 12);
    EXPECT_EQ(app.m_view.expanded.count(home.music->id), 1u);
    EXPECT_EQ(app.m_view.selected, nullptr) << "the triangle does not select";
    EXPECT_EQ(row_nodes(app).size(), top_rows + home.music->children.size());
    EXPECT_DOUBLE_EQ(app.m_content_height, ROW * (double)(top_rows + home.music->children.size()));
    for (const FileNodePtr& child : home.music->children) {
        const App::HitTarget* r = row_of(child);
        ASSERT_NE(r, nullptr);
        EXPECT_GT(r->rect.y, box.y);
    }
    // Expanded: "▾", widest row above its middle.
    glyph = ink_in(*canvas, (int)box.x, (int)box.y, (int)(box.x + box.w), (int)(box.y + box.h), window);
    ASSERT_GT(glyph.count, 4);
    EXPECT_LT(fullest(glyph.per_row) + box.y, (glyph.min_y + glyph.max_y) / 2.0);

    click(box.x + 7, box.y + 12);
    EXPECT_EQ(app.m_view.expanded.count(home.music->id), 0u);
    EXPECT_EQ(row_nodes(app).size(), top_rows);

    // Elsewhere on the row (its name, its figures, its bar) selects without expanding.
    for (double x : {(double)box.x + 40, xz() + 50, xs() + 10, right() - 4}) {
        app.m_view.selected = nullptr;
        click(x, box.y + 12);
        ASSERT_NE(app.m_view.selected, nullptr) << x;
        EXPECT_EQ(app.m_view.selected->id, home.music->id) << x;
        EXPECT_TRUE(app.m_view.expanded.empty()) << x;
    }
    // A file row selects too.
    click(xz() + 50, row_of(home.thesis)->rect.y + 3);
    EXPECT_EQ(app.m_view.selected->id, home.thesis->id);
}

TEST_F(TreeView, RowsScrolledUnderTheHeadingDoNotTakeItsClicks) {
    FileNodePtr root = fixture::flat_folder("/f", 200);
    fixture::install_root(app, root);
    app.m_scroll = 12;   // the first row is half under the heading
    paint();
    const App::HitTarget* first = fixture::target(app, Act::TreeRow);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->rect.y, content().y + HEAD);
    EXPECT_FLOAT_EQ(first->rect.h, 12);
    const App::HitTarget* last = fixture::targets(app, Act::TreeRow).back();
    EXPECT_LE(last->rect.y + last->rect.h, content().y + content().h);
    click(xz() + 50, content().y + 20);   // on the Size heading, above the half-hidden row
    EXPECT_EQ(app.m_view.selected, nullptr);
    EXPECT_TRUE(app.m_sort.ascending) << "the click re-sorted by size";
}

TEST_F(TreeView, ContentHeightCountsEveryLaidOutRow) {
    const std::string r = "/c";
    FileNodePtr c = folder(r + "/B/C", {file(r + "/B/C", "c1", 4), file(r + "/B/C", "c2", 3), file(r + "/B/C", "c3", 2),
                                        file(r + "/B/C", "c4", 1)});
    FileNodePtr b = folder(r + "/B", {c, file(r + "/B", "b1", 50), file(r + "/B", "b2", 40)});
    FileNodePtr a = folder(r + "/A", {file(r + "/A", "a1", 30), file(r + "/A", "a2", 20), file(r + "/A", "a3", 10)});
    FileNodePtr root = folder(r, {a, b, file(r, "d", 1)});
    fixture::install_root(app, root);
    struct Case {
        std::set<std::uint64_t> expanded;
        int rows;
    };
    const Case cases[] = {
        {{}, 3},
        {{a->id}, 6},
        {{b->id}, 6},
        {{b->id, c->id}, 10},
        {{c->id}, 3},   // hidden below a collapsed folder
        {{a->id, b->id, c->id}, 13},
    };
    for (const Case& k : cases) {
        app.m_view.expanded = k.expanded;
        for (double scroll : {0.0, 30.0}) {
            app.m_scroll = scroll;
            paint();
            EXPECT_DOUBLE_EQ(app.m_content_height, ROW * k.rows) << k.rows << " scroll " << scroll;
        }
    }
}

// 100 folders of 100 files, all expanded: what the painter lays out and paints at any offset
// must be the slice of the full table that the offset shows.
TEST_F(TreeView, LargeExpandedTreeShowsTheRightSliceAtEveryOffset) {
    std::vector<FileNodePtr> folders;
    for (int f = 0; f < 100; ++f) {
        const std::string dir = "/big/dir-" + std::to_string(f);
        std::vector<FileNodePtr> files;
        for (int i = 0; i < 100; ++i) {
            files.push_back(file(dir, "f" + std::to_string(i), 4096 + (std::int64_t)((i * 7919 + f * 104729) % 100000) * 8 + f));
        }
        folders.push_back(folder(dir, files));
    }
    FileNodePtr root = folder("/big", folders);
    fixture::install_root(app, root);
    for (const FileNodePtr& f : folders) app.m_view.expanded.insert(f->id);
    // Distinct sizes throughout, so the size order is strict and the expected table unique.
    for (const TreeSort sort : {TreeSort{SortField::Size, false}, TreeSort{SortField::Name, true}}) {
        app.m_sort = sort;
        std::vector<std::pair<FileNodePtr, int>> flat;
        flatten(app, root->children, 0, flat);
        ASSERT_EQ(flat.size(), 10100u);
        for (double scroll : {0.0, 11.0, 24.0 * 101 - 5, 24.0 * 5000 + 13, 24.0 * 10100 - 600, 24.0 * 10100 - 100}) {
            app.m_scroll = scroll;
            paint();
            EXPECT_DOUBLE_EQ(app.m_content_height, 24.0 * 10100) << scroll;
            const auto rows = fixture::targets(app, Act::TreeRow);
            ASSERT_FALSE(rows.empty()) << scroll;
            const double top = content().y + HEAD;
            // The first row drawn is the one whose bottom lies below the heading.
            const std::size_t first = (std::size_t)std::floor(scroll / ROW);
            for (std::size_t k = 0; k < rows.size(); ++k) {
                const std::size_t i = first + k;
                ASSERT_LT(i, flat.size());
                EXPECT_EQ(rows[k]->node->id, flat[i].first->id) << "scroll " << scroll << " row " << k;
                EXPECT_FLOAT_EQ(rows[k]->rect.y + rows[k]->rect.h, std::min(top - scroll + ROW * (double)(i + 1),
                                                                               (double)content().y + content().h));
                const App::HitTarget* tri = fixture::target_for(app, Act::TreeDisclosure, flat[i].first);
                if (tri) {
                    EXPECT_FLOAT_EQ(tri->rect.x, 12 + 16 * flat[i].second);
                }
            }
            // Every row that shows is there: the last one reaches the bottom of the content.
            const std::size_t last = first + rows.size() - 1;
            const double last_bottom = top - scroll + ROW * (double)(last + 1);
            if (last + 1 < flat.size()) {
                EXPECT_GE(last_bottom, content().y + content().h) << scroll;
            }
        }
    }
}

// Long lists keep their sorted order between frames; the order must still follow every change of
// the sort and every new node object, including a rebuilt folder that kept its id (as a deletion
// rebuilds the ancestors of what it removed).
TEST_F(TreeView, LongListsFollowEverySortAndEveryRebuild) {
    FileNodePtr root = fixture::flat_folder("/long", 1500);
    fixture::install_root(app, root);
    auto check = [&](const FileNodePtr& folder, double scroll, const std::string& what) {
        app.m_scroll = scroll;
        paint();
        const std::vector<FileNodePtr> all = app.sorted(folder->children);
        const auto rows = fixture::targets(app, Act::TreeRow);
        ASSERT_FALSE(rows.empty()) << what;
        const std::size_t first = (std::size_t)(scroll / ROW);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            ASSERT_EQ(rows[k]->node.get(), all[first + k].get()) << what << " row " << k;
        }
    };
    const TreeSort sorts[] = {{SortField::Size, false}, {SortField::Name, true}, {SortField::Name, false},
                              {SortField::Size, true},  {SortField::Modified, false}, {SortField::Size, false}};
    for (const TreeSort& sort : sorts) {
        app.m_sort = sort;
        check(root, 0, "top");
        check(root, ROW * 700, "middle");
    }
    // The same id, other children: the sizes are reversed, so the size order is reversed too.
    std::vector<FileNodePtr> reversed;
    for (std::size_t i = 0; i < root->children.size(); ++i) {
        const FileNodePtr& c = root->children[i];
        reversed.push_back(file("/long", c->name, root->children[root->children.size() - 1 - i]->size));
    }
    auto rebuilt = std::make_shared<FileNode>(*root);
    rebuilt->children = reversed;
    rebuilt->seal();
    ASSERT_EQ(rebuilt->id, root->id);
    fixture::install_root(app, rebuilt);
    app.m_sort = TreeSort{SortField::Size, false};
    check(rebuilt, 0, "rebuilt");
    EXPECT_EQ(fixture::target(app, Act::TreeRow)->node->name, root->children.back()->name);
}

TEST_F(TreeView, ScrollIndicatorAppearsOnlyWhenRowsOverflow) {
    // A content area exactly 500 pixels high.
    paint();
    const double height = H + (500 - content().h);
    paint(W, height);
    ASSERT_DOUBLE_EQ(content().h, 500);
    const Rgb window = rgb_of(app.m_palette.window);
    const int top = (int)(content().y + HEAD);
    const int bottom = (int)(content().y + content().h);
    auto indicator_run = [&](int& first_y) {
        int count = 0;
        first_y = -1;
        for (int y = top; y < bottom; ++y) {
            for (int x = (int)right() - 8; x < (int)right() - 3; ++x) {
                if (!near_rgb(canvas->pixel(x, y), window, 1)) {
                    if (first_y < 0) first_y = y;
                    ++count;
                    break;
                }
            }
        }
        return count;
    };
    int first_y = 0;
    // (No junk here: a junk row's outline crosses those columns.)
    std::vector<FileNodePtr> few;
    for (int i = 0; i < 19; ++i) few.push_back(file("/few", "n" + std::to_string(i), 1000 + i));
    fixture::install_root(app, folder("/few", few));
    paint(W, height);
    EXPECT_EQ(indicator_run(first_y), 0) << "19 rows fit into 474 pixels: no indicator";

    FileNodePtr root = fixture::flat_folder("/many", 10000);
    fixture::install_root(app, root);
    app.m_scroll = 0;
    paint(W, height);
    EXPECT_DOUBLE_EQ(app.m_content_height, 240000);
    EXPECT_EQ(indicator_run(first_y), 30);
    EXPECT_EQ(first_y, top);
    // Its colour: secondary at 0.45 over the window, in the middle of the bar.
    EXPECT_TRUE(near_rgb(canvas->pixel((int)right() - 6, top + 15), mix(rgb_of(app.m_palette.secondary), window, 0.45), 2))
        << describe(canvas->pixel((int)right() - 6, top + 15));
    EXPECT_EQ(app.target_at(right() - 6, top + 15)->act, Act::TreeRow) << "the indicator is no target";

    // Scrolled halfway, the thumb is halfway along its track.
    const double visible = 500 - HEAD;
    app.m_scroll = (240000 - visible) / 2;
    paint(W, height);
    EXPECT_EQ(indicator_run(first_y), 30);
    EXPECT_NEAR(first_y, top + (visible - 30) / 2, 1);
    // An offset left beyond the rows keeps the thumb at the end of its track.
    app.m_scroll = 1e9;
    paint(W, height);
    EXPECT_EQ(indicator_run(first_y), 30);
    EXPECT_NEAR(first_y, top + visible - 30, 1);

    // A list just one row taller than the area gets a tall thumb.
    std::vector<FileNodePtr> files;
    for (int i = 0; i < 21; ++i) files.push_back(file("/t", "n" + std::to_string(i), 1000 + i));
    fixture::install_root(app, folder("/t", files));
    app.m_scroll = 0;
    paint(W, height);
    const double thumb = visible * visible / (21 * ROW);
    EXPECT_NEAR(indicator_run(first_y), thumb, 1.5);
}

TEST_F(TreeView, EmptyFolderShowsHeadingAndMessage) {
    FileNodePtr root = folder("/e", {});
    fixture::install_root(app, root);
    app.m_content_height = 1234;
    paint();
    EXPECT_EQ(fixture::targets(app, Act::SortColumn).size(), 4u);
    EXPECT_TRUE(fixture::targets(app, Act::TreeRow).empty());
    EXPECT_DOUBLE_EQ(app.m_content_height, 0);
    // The message is painted below the heading.
    const Ink ink = ink_in(*canvas, 0, (int)(content().y + HEAD), (int)right(), (int)(content().y + content().h),
                           rgb_of(app.m_palette.window));
    EXPECT_GT(ink.count, 20);
    const double tw = app.measure_text(tr("Nothing to show here."), Font::Body);
    EXPECT_LE(ink.max_x - ink.min_x + 1, tw + 4);
}

TEST_F(TreeView, TheMapsOverflowTileNeverShowsInTheTree) {
    // Enough tiny files for the map to gather the smallest into one overflow tile.
    FileNodePtr root = fixture::flat_folder("/o", 3000, 4'000'000'000);
    fixture::install_root(app, root);
    app.m_view_mode = ViewMode::Map;
    paint();
    bool overflow = false;
    for (const TreemapTile& t : app.m_tiles) overflow |= t.node && t.node->is_aggregate;
    EXPECT_TRUE(overflow) << "the fixture should make the map gather small tiles";
    app.m_view_mode = ViewMode::Tree;
    paint();
    EXPECT_DOUBLE_EQ(app.m_content_height, 3000 * ROW);
    for (const FileNodePtr& n : row_nodes(app)) EXPECT_FALSE(n->is_aggregate) << n->name;
    app.m_scroll = 2990 * ROW;
    paint();
    const auto rows = row_nodes(app);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->name, app.sorted(root->children).back()->name);
}

}  // namespace
