// The Growth mode painted: into image surfaces (tile colours in both palettes, the Tree view's
// Change column, the settings switch, the toolbar at the minimum width in every language) and in
// the real program under a virtual X display, after real scans of a folder changed between them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app.h"
#include "accessible.h"
#include "app_fixture.h"
#include "format.h"
#include "history.h"
#include "i18n.h"
#include "i18n_data.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using Act = App::Act;

// The red-minus-blue of a pixel: positive for warm colours, negative for cool ones.
int warmth(std::uint32_t pixel) {
    const fixture::Rgba8 c = fixture::unpack(pixel);
    return c.r - c.b;
}

// An App over a real folder that changes between real scans.
class AppGrowth : public fixture::ChangingFolder {};

TEST_F(AppGrowth, SettingsPanelHasTheSwitch) {
    App app;
    app.open_settings();
    fixture::paint(app, 900, 700);
    const App::HitTarget* t = fixture::target(app, Act::SettingsHistory);
    ASSERT_NE(t, nullptr);
    app.on_click(t->rect.x + 5, t->rect.y + t->rect.h / 2, false);
    EXPECT_FALSE(SettingsStore::instance().get().keep_history);
    EXPECT_EQ(app.m_overlay, App::Overlay::Settings);
}

// Painted frames: the grown folder's tile is warm, the shrunk one's cool, a file's the neutral
// tile colour of the palette; the Tree view's date column orders by change.
TEST_F(AppGrowth, GrowthFramesColourAndOrderByChange) {
    App app;
    scan_and_settle(app);
    change_tree();
    scan_and_settle(app);
    ASSERT_TRUE(app.m_comparison);
    app.m_view_mode = ViewMode::Map;
    app.set_color_mode(ColorMode::Growth);
    // A file of a folder that was compared has no change of its own: its tooltip says why, and
    // a folder says its change.
    EXPECT_TRUE(app.compared_through_folder(*child(app, "loose.iso")));
    EXPECT_FALSE(app.compared_through_folder(*child(app, "grows")));
    {
        const std::vector<std::string> lines = app.tooltip_lines(*child(app, "loose.iso"));
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Not compared: files are compared through their folders"), lines.end());
    }
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        app.m_palette = dark ? Palette::dark_() : Palette::light();
        app.m_dark = dark;
        app.discard_treemap_cache();
        auto canvas = fixture::paint(app, 1000, 700);
        canvas->write_png(testenv::shot_path(dark ? "growth_map_dark.png" : "growth_map_light.png"));
        auto centre = [&](const std::string& name) {
            const App::HitTarget* t = fixture::target_for(app, Act::Tile, child(app, name));
            EXPECT_NE(t, nullptr) << name;
            if (!t) return 0u;
            return canvas->pixel((int)(t->rect.x + t->rect.w / 2), (int)(t->rect.y + t->rect.h * 0.75));
        };
        const std::uint32_t grew = centre("grows"), shrank = centre("shrinks"), file = centre("loose.iso");
        EXPECT_GT(warmth(grew), 40);
        EXPECT_LT(warmth(shrank), -40);
        EXPECT_GT(warmth(grew), warmth(shrank));
        EXPECT_TRUE(fixture::near_color(file, app.m_palette.tile_neutral, 3)) << std::hex << file;
        EXPECT_TRUE(fixture::near_color(centre("stays"), app.m_palette.tile_neutral, 3)) << "unchanged is neutral";
    }

    // The Tree view: the date column is "Change"; largest growth first, files after the folders.
    app.m_palette = Palette::light();
    app.set_view_mode(ViewMode::Tree);
    app.m_sort = TreeSort{SortField::Size, false};
    fixture::paint(app, 1000, 700);
    EXPECT_EQ(fixture::target(app, Act::SortColumn, (int)SortField::Modified), nullptr);
    const App::HitTarget* heading = fixture::target(app, Act::SortColumn, (int)SortField::Change);
    ASSERT_NE(heading, nullptr);
    app.on_click(heading->rect.x + 10, heading->rect.y + 10, false);
    EXPECT_EQ(app.m_sort.field, SortField::Change);
    EXPECT_FALSE(app.m_sort.ascending);
    EXPECT_TRUE(app.sorts_by_change());
    std::vector<std::string> order;
    for (const FileNodePtr& n : app.sorted(app.m_root->children)) order.push_back(n->name);
    EXPECT_EQ(order, (std::vector<std::string>{"grows", "stays", "shrinks", "loose.iso"}));
    app.m_sort.ascending = true;
    order.clear();
    for (const FileNodePtr& n : app.sorted(app.m_root->children)) order.push_back(n->name);
    EXPECT_EQ(order, (std::vector<std::string>{"shrinks", "stays", "grows", "loose.iso"}));
    // The rows painted follow the same order.
    auto canvas = fixture::paint(app, 1000, 700);
    canvas->write_png(testenv::shot_path("growth_tree_light.png"));
    std::vector<const App::HitTarget*> rows = fixture::targets(app, Act::TreeRow);
    ASSERT_EQ(rows.size(), 4u);
    std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->rect.y < b->rect.y; });
    EXPECT_EQ(rows[0]->node->name, "shrinks");
    EXPECT_LT(warmth(canvas->pixel(12 + 16 + 5, (int)rows[0]->rect.y + 12)), -40) << "a cool swatch";
    EXPECT_GT(warmth(canvas->pixel(12 + 16 + 5, (int)rows[2]->rect.y + 12)), 40) << "a warm swatch";
    // Outside Growth mode the column is the modification date again, and the rows go by size
    // (the Size heading says so) while Change stays the field chosen and stored.
    app.set_color_mode(ColorMode::Heat);
    EXPECT_FALSE(app.sorts_by_change());
    EXPECT_EQ(app.m_sort.field, SortField::Change);
    EXPECT_EQ(SettingsStore::instance().get().sort_field, "change");
    order.clear();
    for (const FileNodePtr& n : app.sorted(app.m_root->children)) order.push_back(n->name);
    std::vector<std::string> by_size = order;
    std::vector<FileNodePtr> kids = app.m_root->children;
    std::sort(kids.begin(), kids.end(), [](auto& a, auto& b) { return a->size > b->size; });
    std::vector<std::string> want;
    for (const FileNodePtr& n : kids) want.push_back(n->name);
    EXPECT_EQ(by_size, want);
    fixture::paint(app, 1000, 700);
    EXPECT_NE(fixture::target(app, Act::SortColumn, (int)SortField::Modified), nullptr);
    EXPECT_EQ(fixture::target(app, Act::SortColumn, (int)SortField::Change), nullptr);
    const a11y::Model model = a11y::describe(app);
    int marked = 0;
    for (const a11y::Element& e : model.elements) {
        if (e.act != Act::SortColumn || e.description.empty()) continue;
        ++marked;
        EXPECT_EQ(e.index, (int)SortField::Size) << e.name;
        EXPECT_EQ(e.description, "Sorted descending");
    }
    EXPECT_EQ(marked, 1);
    // A new App reads the stored field back; with the Growth mode the order by change returns.
    App other;
    EXPECT_EQ(other.m_sort.field, SortField::Change);
    app.set_color_mode(ColorMode::Growth);
    EXPECT_TRUE(app.sorts_by_change());
    order.clear();
    for (const FileNodePtr& n : app.sorted(app.m_root->children)) order.push_back(n->name);
    EXPECT_EQ(order, (std::vector<std::string>{"shrinks", "stays", "grows", "loose.iso"}));
}

// The rows sorted by change follow the comparison: when another earlier scan is chosen, or
// none, the same tree's rows take the new order, though their folders' orders are kept between
// frames; a frame with the same comparison sorts nothing again.
// A folder that went since the compared scan is named: the Growth legend's count is a link that
// opens the details panel of the shown folder with the gone folders listed (name, size then, path)
// right below its path, where even the short panel of a narrow window shows them.
TEST_F(AppGrowth, AGoneFolderIsNamedInTheDetailsPanel) {
    App app;
    app.m_color_mode = ColorMode::Growth;
    app.m_view_mode = ViewMode::Map;
    scan_and_settle(app);
    const std::int64_t goes = child(app, "goes")->size;
    const std::string goes_path = child(app, "goes")->path();
    change_tree();
    scan_and_settle(app);
    ASSERT_TRUE(app.m_comparison);
    app.select(child(app, "grows"));
    struct Size {
        double w, h;
    };
    for (const Size s : {Size{1100, 720}, Size{720, 440}}) {
        SCOPED_TRACE(std::to_string((int)s.w));
        app.set_details_panel(false);
        app.select(child(app, "grows"));
        fixture::paint(app, s.w, s.h);
        const App::HitTarget* count = fixture::target(app, Act::GoneFolders);
        ASSERT_NE(count, nullptr);
        EXPECT_TRUE(app.m_r_legend.contains(count->rect.x + 1, count->rect.y + count->rect.h / 2));
        const std::string text = "1 folder gone \u00B7 \u2212" + fmt::bytes(goes);
        bool link = false;
        for (const a11y::Element& e : a11y::describe(app).elements)
            link = link || (e.role == a11y::Role::Link && e.name == text);
        EXPECT_TRUE(link) << "the count is a link named " << text;

        app.on_click(count->rect.x + count->rect.w / 2, count->rect.y + count->rect.h / 2, false);
        EXPECT_TRUE(app.m_details_open);
        EXPECT_FALSE(app.m_view.selected) << "the panel describes the shown folder";
        const std::vector<App::DetailsRow> rows = app.details_rows();
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[2].label, "Gone");
        EXPECT_EQ(rows[2].value, "goes  \u2212" + fmt::bytes(goes) + "\n" + goes_path);
        auto canvas = fixture::paint(app, s.w, s.h);
        EXPECT_GT(app.m_r_details.h, 0);
        bool painted = false;
        for (const a11y::Element& e : a11y::describe(app).elements)
            painted = painted || e.name == "Gone: " + rows[2].value;
        EXPECT_TRUE(painted);
        if (const char* dir = std::getenv("KELVORA_SHOTS_DIR"))
            canvas->write_png(std::string(dir) + "/gone-details-" + std::to_string((int)s.w) + ".png");
    }
    // With no selection the status bar counts them too, and its count does the same.
    app.set_details_panel(false);
    fixture::paint(app, 1100, 720);
    std::vector<const App::HitTarget*> counts = fixture::targets(app, Act::GoneFolders);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_TRUE(app.m_r_status.contains(counts[1]->rect.x + 1, counts[1]->rect.y + 2));
    const RectF at = counts[1]->rect;
    app.on_click(at.x + at.w / 2, at.y + at.h / 2, false);
    EXPECT_TRUE(app.m_details_open);
}

TEST_F(AppGrowth, ChangeOrderFollowsTheComparison) {
    App app;
    app.set_color_mode(ColorMode::Growth);
    scan_and_settle(app);   // first: grows 1 MB, shrinks 4 MB, stays 0.5 MB
    change_tree();
    scan_and_settle(app);   // second: grows 3 MB, shrinks 1 MB
    tree.file("shrinks/d.bin", 3 << 19);
    scan_and_settle(app);   // third: shrinks 2.5 MB
    ASSERT_EQ(app.m_history_scans.size(), 2u);
    // Scans in the same second are listed in either order; the first one was the larger.
    const int first = app.m_history_scans[0].size > app.m_history_scans[1].size ? 0 : 1;
    const int second = 1 - first;
    app.set_view_mode(ViewMode::Tree);
    app.m_sort = TreeSort{SortField::Change, false};
    auto painted = [&] {
        fixture::paint(app, 1000, 700);
        std::vector<const App::HitTarget*> rows = fixture::targets(app, Act::TreeRow);
        std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->rect.y < b->rect.y; });
        std::vector<std::string> names;
        for (const App::HitTarget* t : rows) names.push_back(t->node->name);
        return names;
    };
    auto by_modification = [&] {
        std::vector<std::string> names;
        for (const FileNodePtr& n : app.sorted(app.m_root->children)) names.push_back(n->name);
        return names;
    };
    struct Case {
        int choice;   // choose_comparison's index, -1 for nothing
        std::vector<std::string> rows;   // empty: without changes (the order sorted() gives)
        const char* why;
    };
    const Case cases[] = {
        {second, {"shrinks", "grows", "stays", "loose.iso"}, "second: shrinks +1.5 MB, the rest unchanged by size"},
        {first, {"grows", "stays", "shrinks", "loose.iso"}, "first: grows +2 MB, stays unchanged, shrinks -1.5 MB"},
        {-1, {}, "nothing: no changes to sort by"},
        {second, {"shrinks", "grows", "stays", "loose.iso"}, "the second again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        app.choose_comparison(c.choice);
        ASSERT_TRUE(testenv::iterate_until([&] { return !app.m_history_pending; }));
        EXPECT_EQ(app.sorts_by_change(), !c.rows.empty());
        // Each folder's colour is that of its own change on the fixed scale, whatever the other
        // folders of this comparison did: equal changes in two comparisons look the same.
        Rgb neutral{};
        hex_to_rgb(app.m_palette.tile_neutral, neutral);
        for (const FileNodePtr& n : app.m_root->children) {
            const history::FolderChange change = app.folder_change(*n);
            const Rgb want = change.kind == history::FolderChange::Kind::None ? neutral : tile_color::growth_bytes(change.delta, neutral);
            const Rgb got = app.growth_fill(*n);
            EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << n->name;
        }
        const std::vector<std::string> expected = c.rows.empty() ? by_modification() : c.rows;
        EXPECT_EQ(painted(), expected);
        const std::uint64_t sorted_before = app.m_lists_sorted;
        EXPECT_EQ(painted(), expected);
        EXPECT_EQ(app.m_lists_sorted, sorted_before) << "the order is kept while the comparison stays";
    }
}

// With the third segment, the toolbar's controls still end before Rescan in a window of the
// minimum width, in every language.
TEST_F(AppGrowth, ToolbarFitsTheMinimumWidthInEveryLanguage) {
    App app;
    fixture::install_root(app, fixture::folder(testenv::sandbox_home() + "/w", {}));
    for (const LanguageInfo& l : I18n::instance().available()) {
        I18n::instance().set_language(l.code);
        fixture::paint(app, 720, 480);
        const App::HitTarget* tree_seg = fixture::target(app, Act::ViewTree);
        const App::HitTarget* rescan = fixture::target(app, Act::Rescan);
        ASSERT_TRUE(tree_seg && rescan) << l.code;
        EXPECT_LE(tree_seg->rect.max_x() + 8, rescan->rect.x) << l.code;
    }
    I18n::instance().set_language("en");
}

// ---- The real window ----

using fixture::Screenshot;

// The binary, twice, on the same folder: the first run stores a snapshot; the folder changes;
// the second run, in Growth mode, paints the grown folder warm and the shrunk one cool, names
// the first scan in its log, and in the Tree view orders rows by change when the Change heading
// is clicked.
TEST(GrowthWindow, SecondRunShowsWhatGrew) {
    if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
    if (testenv::run({"sh", "-c", "command -v xdotool"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
    testenv::VirtualDisplay display;
    ASSERT_TRUE(display.ok()) << "Xvfb did not start";
    testenv::TempTree tree;
    tree.file("grows/a.bin", 1 << 20);
    tree.file("shrinks/b.bin", 5 << 20);
    tree.file("shrinks/c.bin", 1 << 20);
    const std::string config = testenv::make_temp_dir("cfg");
    const std::string state = testenv::make_temp_dir("state");
    testenv::run({"mkdir", "-p", config + "/Kelvora"});
    std::ofstream(config + "/Kelvora/settings.json")
        << "{\n  \"language\": \"en\",\n  \"theme\": \"light\",\n  \"color_mode\": \"growth\",\n"
           "  \"view_mode\": \"map\"\n}\n";
    const std::map<std::string, std::string> env = {
        {"XDG_CONFIG_HOME", config}, {"XDG_STATE_HOME", state}, {"KELVORA_DEBUG_LOG", "1"}};

    std::string first_taken;
    {
        testenv::Process p = testenv::spawn({KELVORA_BINARY, tree.root()}, env);
        const unsigned long win = testenv::find_window("Kelvora", 20000);
        ASSERT_NE(win, 0u) << p.log();
        const std::string log = p.wait_for_log("history stored", 20000);
        ASSERT_NE(log.find("history stored, nothing to compare with"), std::string::npos) << log;
        ASSERT_TRUE(testenv::send_wm_delete(win));
        EXPECT_EQ(p.wait(20000), 0) << p.log();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(state + "/Kelvora/history", ec)) {
            const std::string n = e.path().filename().string();
            first_taken = n.substr(17, n.find('-', 17) - 17);   // <hash>-<taken>-<random>.snap
        }
        ASSERT_FALSE(first_taken.empty());
    }
    // grows: 1 MiB -> 4 MiB; shrinks: 6 MiB -> 1 MiB (grows is now the larger: the left tile).
    tree.file("grows/more.bin", 3 << 20);
    std::filesystem::remove(tree.path("shrinks/b.bin"));

    testenv::Process p = testenv::spawn({KELVORA_BINARY, tree.root()}, env);
    const unsigned long win = testenv::find_window("Kelvora", 20000);
    ASSERT_NE(win, 0u) << p.log();
    const std::string log = p.wait_for_log("history stored, compared", 20000);
    ASSERT_NE(log.find("compared with the scan of " + first_taken), std::string::npos) << log;
    testenv::run({"sleep", "1"});
    const std::string map_png = testenv::shot_path("growth_window_map.png");
    ASSERT_TRUE(testenv::screenshot(win, map_png));
    int toolbar_top = -1;
    {
        Screenshot pic(map_png);
        ASSERT_TRUE(pic.ok());
        const int w = pic.width(), h = pic.height();
        // Two tiles side by side, the larger (grows) at the left.
        const std::uint32_t left = pic.pixel(w / 4, h / 2), right = pic.pixel(w * 7 / 8, h / 2);
        EXPECT_GT(warmth(left), 40) << std::hex << left;
        EXPECT_LT(warmth(right), -40) << std::hex << right;
        // The canvas starts below the GTK menu bar: the toolbar is the first row of the bar colour
        // that runs across the window's middle after the menu.
        for (int y = 10; y < 80 && toolbar_top < 0; ++y)
            if (fixture::near_color(pic.pixel(w - 5, y), Palette::light().bar, 1) && fixture::near_color(pic.pixel(w - 5, y + 30), Palette::light().bar, 1))
                toolbar_top = y;
    }
    ASSERT_GE(toolbar_top, 0);

    // Where the Tree segment is: the same App state painted in-process gives the same toolbar.
    double tree_x = 0, tree_y = 0;
    {
        I18n::instance().set_language("en");
        App twin;
        fixture::install_root(twin, fixture::folder(tree.root(), {}));
        twin.m_color_mode = ColorMode::Growth;
        fixture::paint(twin, 1100, 700);
        const App::HitTarget* t = fixture::target(twin, Act::ViewTree);
        ASSERT_NE(t, nullptr);
        tree_x = t->rect.x + t->rect.w / 2;
        tree_y = t->rect.y + t->rect.h / 2;
    }
    const std::string id = std::to_string(win);
    auto click = [&](double x, double y) {
        const testenv::RunResult r = testenv::run(
            {"xdotool", "mousemove", "--window", id, std::to_string((int)x), std::to_string((int)y), "click", "1"});
        ASSERT_EQ(r.status, 0) << r.output;
        testenv::run({"sleep", "0.6"});
    };
    click(tree_x, toolbar_top + tree_y);

    // Rows: their share bars (the accent over the track, R - 82 + 2); the swatch at x 33.
    auto rows_of = [](const Screenshot& pic) {
        Rgb accent, track;
        hex_to_rgb(Palette::light().accent, accent);
        hex_to_rgb(Palette::light().track, track);
        const std::string bar = rgb_to_hex(mix(accent, track, 0.85));
        std::vector<int> starts;
        bool in = false;
        for (int y = 0; y < pic.height(); ++y) {
            const bool on = fixture::near_color(pic.pixel(pic.width() - 82 + 2, y), bar, 8);
            if (on && !in) starts.push_back(y - 8);
            in = on;
        }
        return starts;
    };
    const std::string heading_png = testenv::shot_path("growth_window_tree.png");
    ASSERT_TRUE(testenv::screenshot(win, heading_png));
    int heading_y = 0;
    {
        Screenshot pic(heading_png);
        ASSERT_TRUE(pic.ok());
        const std::vector<int> rows = rows_of(pic);
        ASSERT_EQ(rows.size(), 2u) << "grows and shrinks";
        heading_y = rows[0] - 13;
    }
    // The Change heading (the date column, left of Share): descending, largest growth first.
    const int change_x = 1100 - 82 - 52;
    click(change_x, heading_y);
    const std::string desc_png = testenv::shot_path("growth_window_tree_desc.png");
    ASSERT_TRUE(testenv::screenshot(win, desc_png));
    {
        Screenshot pic(desc_png);
        ASSERT_TRUE(pic.ok());
        const std::vector<int> rows = rows_of(pic);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_GT(warmth(pic.pixel(33, rows[0] + 12)), 40) << "grows first";
        EXPECT_LT(warmth(pic.pixel(33, rows[1] + 12)), -40);
    }
    click(change_x, heading_y);
    const std::string asc_png = testenv::shot_path("growth_window_tree_asc.png");
    ASSERT_TRUE(testenv::screenshot(win, asc_png));
    {
        Screenshot pic(asc_png);
        ASSERT_TRUE(pic.ok());
        const std::vector<int> rows = rows_of(pic);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_LT(warmth(pic.pixel(33, rows[0] + 12)), -40) << "shrinks first";
        EXPECT_GT(warmth(pic.pixel(33, rows[1] + 12)), 40);
    }
    const std::string settings = testenv::read_file(config + "/Kelvora/settings.json");
    EXPECT_NE(settings.find("\"sort_field\": \"change\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"color_mode\": \"growth\""), std::string::npos) << settings;
    ASSERT_TRUE(testenv::send_wm_delete(win));
    EXPECT_EQ(p.wait(20000), 0) << p.log();
}

}  // namespace
