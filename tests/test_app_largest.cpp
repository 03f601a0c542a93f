// Tools › Largest files in the App: the panel lists the largest files below the shown folder from
// the tree, a click on an entry shows it (the Map view zooms to its folder and selects it, the
// Tree view opens the rows above it), its box marks it, keys walk it, the wheel scrolls it, and
// what the scan grouped appears once the groups are opened, which the panel says until then.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"
#include "theme.h"
#include "tree_update.h"

#if defined(__SANITIZE_THREAD__)
// Why: GLib's mutexes are futexes that ThreadSanitizer does not see, so the main context's own
// bookkeeping (the listing thread attaching its idle source while the test spins the loop) looks
// like a race inside libglib; fontconfig runs on a GLib thread that Pango starts with the first
// frame. Accesses made by those libraries are left unchecked; the App's members are still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\ncalled_from_lib:libfontconfig.so.1\n";
}
#endif

namespace {

using Act = App::Act;
using testenv::TempTree;

constexpr GdkModifierType NO_MODS = GdkModifierType(0);
const char* const NOTE = "Files under 256 KiB in “Small files” groups are listed once their group is opened.";

using testenv::iterate_until;

void click(App& app, const RectF& r) { app.on_click(r.x + r.w / 2, r.y + r.h / 2, false); }

std::string parent_path(const std::string& p) { return p.substr(0, p.rfind('/')); }

class LargestFiles : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 12; ++i)
            t.file("a" + std::to_string(i % 3) + "/b" + std::to_string(i % 2) + "/big" + std::to_string(i) + ".bin",
                   262144 + 8192 * i + 1);
        t.file("top.iso", 2'000'000);
        for (int i = 0; i < 5; ++i) t.file("a1/small" + std::to_string(i) + ".txt", 1000 + 500 * i);
        for (int i = 0; i < 3; ++i) t.file("a2/b0/tiny" + std::to_string(i) + ".log", 3000 + 500 * i);
        ScanProgress progress;
        fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
        app.m_view_mode = ViewMode::Map;
    }
    std::unique_ptr<fixture::Canvas> paint() { return fixture::paint(app, 1100, 760); }
    std::vector<const App::HitTarget*> rows() const { return fixture::targets(app, Act::LargestRow); }

    TempTree t;
    App app;
};

// The menu command opens the panel; its rows are the list in order (largest first), with the
// paths below the shown folder; a click on a deep entry zooms the map to its folder and selects it.
TEST_F(LargestFiles, AClickZoomsTheMapToTheFileAndSelectsIt) {
    app.handle_menu_command(730);
    ASSERT_EQ(app.m_overlay, App::Overlay::Largest);
    paint();
    const tree_figures::Largest& list = app.largest_list();
    ASSERT_EQ(list.files.size(), 13u) << "the files of at least 256 KiB";
    ASSERT_EQ(rows().size(), list.files.size()) << "all rows fit the panel";
    for (std::size_t i = 0; i < rows().size(); ++i) {
        EXPECT_EQ(rows()[i]->index, (int)i);
        EXPECT_EQ(rows()[i]->node, list.files[i].node);
        if (i > 0) {
            EXPECT_GE(list.files[i - 1].node->size, list.files[i].node->size);
        }
    }
    EXPECT_EQ(list.files[0].node->name, "top.iso");
    EXPECT_EQ(app.largest_path_text(*list.files[0].node), "top.iso");

    // The largest of the deep ones: a?/b?/big11.bin.
    const auto deep = std::find_if(list.files.begin(), list.files.end(),
                                   [](const tree_figures::LargeFile& f) { return f.node->name == "big11.bin"; });
    ASSERT_NE(deep, list.files.end());
    const FileNodePtr file = deep->node;
    EXPECT_EQ(app.largest_path_text(*file), "a2/b1/big11.bin");
    click(app, rows()[(std::size_t)(deep - list.files.begin())]->rect);
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    ASSERT_TRUE(app.current());
    EXPECT_EQ(app.current()->path(), parent_path(file->path()));
    EXPECT_EQ(app.m_view.selected, file);
    paint();
    EXPECT_NE(fixture::target_for(app, Act::Tile, file), nullptr) << "its tile is on the map";

    // In the shown folder the list is that folder's.
    app.handle_menu_command(730);
    paint();
    ASSERT_EQ(app.largest_list().files.size(), 2u) << "big11.bin and big5.bin";
    EXPECT_EQ(app.largest_path_text(*app.largest_list().files[0].node), "big11.bin");
    EXPECT_EQ(app.largest_path_text(*app.largest_list().files[1].node), "big5.bin");
}

// In the Tree view the rows above the file open and the file's row is selected and shown.
TEST_F(LargestFiles, TheTreeViewOpensTheRowsAboveIt) {
    app.set_view_mode(ViewMode::Tree);
    app.open_largest_files();
    paint();
    const tree_figures::LargeFile entry = app.largest_list().files[1];
    ASSERT_EQ(entry.way.size(), 2u);
    click(app, rows()[1]->rect);
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    EXPECT_EQ(app.current(), app.m_root) << "the Tree view stays where it is";
    for (const FileNodePtr& step : entry.way) EXPECT_EQ(app.m_view.expanded.count(step->id), 1u) << step->name;
    EXPECT_EQ(app.m_view.selected, entry.node);
    paint();
    EXPECT_NE(fixture::target_for(app, Act::TreeRow, entry.node), nullptr);
}

// The box of a row marks the file (and again unmarks it); Space does the same from the keys; a
// refused one has no box to click.
TEST_F(LargestFiles, MarkedFromTheList) {
    app.open_largest_files();
    paint();
    const std::vector<const App::HitTarget*> marks = fixture::targets(app, Act::LargestMark);
    ASSERT_EQ(marks.size(), rows().size());
    const FileNodePtr first = marks[0]->node;
    click(app, marks[0]->rect);
    EXPECT_EQ(app.m_overlay, App::Overlay::Largest) << "marking keeps the list open";
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    EXPECT_EQ(app.m_view.basket[0], first);
    paint();
    // The screen reader's check box says so.
    const a11y::Model model = a11y::describe(app);
    int checked = 0;
    for (const a11y::Element& e : model.elements)
        if (e.act == Act::LargestMark && e.checked) ++checked;
    EXPECT_EQ(checked, 1);
    click(app, fixture::targets(app, Act::LargestMark)[0]->rect);
    EXPECT_TRUE(app.m_view.basket.empty());

    app.on_key(GDK_KEY_Down, NO_MODS);
    app.on_key(GDK_KEY_Down, NO_MODS);
    EXPECT_EQ(app.m_largest_at, 1);
    app.on_key(GDK_KEY_space, NO_MODS);
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    EXPECT_EQ(app.m_view.basket[0], app.largest_list().files[1].node);

    // An opened scan refuses marking: no boxes.
    app.m_opened_scan = true;
    paint();
    EXPECT_TRUE(fixture::targets(app, Act::LargestMark).empty());
}

// Keys: the arrows move the highlight, Return shows the entry, Escape closes; the screen reader
// sees the panel as a dialog whose rows are list items, the highlighted one focused.
TEST_F(LargestFiles, KeysWalkTheList) {
    app.open_largest_files();
    paint();
    app.on_key(GDK_KEY_End, NO_MODS);
    EXPECT_EQ(app.m_largest_at, (int)app.largest_list().files.size() - 1);
    app.on_key(GDK_KEY_Home, NO_MODS);
    app.on_key(GDK_KEY_Down, NO_MODS);
    EXPECT_EQ(app.m_largest_at, 1);
    paint();
    const a11y::Model model = a11y::describe(app);
    ASSERT_GE(model.focus, 0);
    const a11y::Element& focus = model.elements[(std::size_t)model.focus];
    EXPECT_EQ(focus.act, Act::LargestRow);
    EXPECT_EQ(focus.index, 1);
    const FileNode& second = *app.largest_list().files[1].node;
    EXPECT_EQ(focus.name, app.largest_path_text(second) + ", " + fmt::bytes(second.size) + ", " + fmt::date(second.modified));
    EXPECT_EQ(model.elements[(std::size_t)focus.parent].name, tr("Largest files"));
    // The rows are a list of their own, each holding its mark box: a reader counts rows, not
    // boxes, and a row says whether it is marked.
    const a11y::Element& list = model.elements[(std::size_t)focus.parent];
    EXPECT_EQ(list.role, a11y::Role::List);
    EXPECT_EQ(list.children.size(), app.largest_list().files.size());
    for (int row : list.children) {
        const a11y::Element& r = model.elements[(std::size_t)row];
        EXPECT_EQ(r.role, a11y::Role::ListItem);
        ASSERT_EQ(r.children.size(), 1u);
        EXPECT_EQ(model.elements[(std::size_t)r.children[0]].role, a11y::Role::CheckBox);
        EXPECT_TRUE(r.checkable);
        EXPECT_FALSE(r.checked);
    }
    app.on_key(GDK_KEY_space, NO_MODS);
    paint();
    {
        const a11y::Model marked = a11y::describe(app);
        ASSERT_GE(marked.focus, 0);
        EXPECT_TRUE(marked.elements[(std::size_t)marked.focus].checked) << "marking is told on the row";
    }
    app.on_key(GDK_KEY_space, NO_MODS);

    const FileNodePtr target = app.largest_list().files[1].node;
    app.on_key(GDK_KEY_Return, NO_MODS);
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    EXPECT_EQ(app.m_view.selected, target);
    app.open_largest_files();
    app.on_key(GDK_KEY_Escape, NO_MODS);
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    EXPECT_FALSE(app.m_largest) << "a closed list lets go of the tree";
}

// Files the scan grouped are not in the list until their groups are opened, which the panel says;
// once both are open, every file is listed (fewer than 100 in all).
TEST_F(LargestFiles, GroupedFilesAppearOnceTheirGroupsAreOpened) {
    app.open_largest_files();
    paint();
    EXPECT_TRUE(app.largest_list().unopened_groups);
    auto has_note = [&] {
        for (const a11y::Element& e : a11y::describe(app).elements)
            if (e.name == tr(NOTE)) return true;
        return false;
    };
    EXPECT_TRUE(has_note());
    app.close_overlay();
    for (const char* folder : {"a1", "a2/b0"}) {
        const FileNodePtr f = tree_update::find(app.m_root, t.path(folder));
        ASSERT_TRUE(f);
        for (const FileNodePtr& c : f->children)
            if (c->is_aggregate) app.open_group(c, App::GroupThen::Nothing);
        ASSERT_TRUE(iterate_until([&] { return !app.m_group_reading && app.m_group_queue.empty(); }));
    }
    app.open_largest_files();
    paint();
    EXPECT_FALSE(app.largest_list().unopened_groups);
    EXPECT_FALSE(has_note());
    EXPECT_EQ(app.largest_list().files.size(), 13u + 5u + 3u);
    const auto small = std::find_if(app.largest_list().files.begin(), app.largest_list().files.end(),
                                    [](const tree_figures::LargeFile& f) { return f.node->name == "small4.txt"; });
    ASSERT_NE(small, app.largest_list().files.end());
    ASSERT_EQ(small->way.size(), 2u) << "its folder, then its group";
    EXPECT_TRUE(small->way[1]->is_aggregate);
    click(app, rows()[(std::size_t)(small - app.largest_list().files.begin())]->rect);
    EXPECT_TRUE(app.current()->is_aggregate) << "the Map view shows the group's tiles";
    EXPECT_EQ(app.m_view.selected->name, "small4.txt");
}

// A hundred rows in a short window: the wheel scrolls them (and no further than the last), the
// rows painted follow, and their targets never reach outside the rows' area.
TEST(LargestFilesScroll, TheWheelScrollsTheRows) {
    App app;
    std::vector<FileNodePtr> files;
    for (int i = 0; i < 300; ++i) files.push_back(fixture::file("/big", "f" + std::to_string(i), (1000 - i) * 1'000'000));
    fixture::install_root(app, fixture::folder("/big", files));
    app.open_largest_files();
    fixture::paint(app, 900, 600);
    ASSERT_EQ(app.largest_list().files.size(), 100u);
    std::vector<const App::HitTarget*> rows = fixture::targets(app, Act::LargestRow);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->index, 0);
    EXPECT_LT(rows.size(), 100u);
    app.scroll_by(24 * 10);
    fixture::paint(app, 900, 600);
    rows = fixture::targets(app, Act::LargestRow);
    EXPECT_EQ(rows.front()->index, 10);
    app.scroll_by(1e6);
    fixture::paint(app, 900, 600);
    rows = fixture::targets(app, Act::LargestRow);
    EXPECT_EQ(rows.back()->index, 99) << "the last row can be reached";
    for (const App::HitTarget* r : rows) {
        EXPECT_GE(r->rect.y, app.m_largest_rows.y - 0.01);
        EXPECT_LE(r->rect.y + r->rect.h, app.m_largest_rows.y + app.m_largest_rows.h + 0.01);
    }
}

// For a human look (kept in KELVORA_SHOTS_DIR when set): the list with a marked row and the note,
// the legend with its totals, and an opened group in both views, in both palettes.
TEST_F(LargestFiles, ScreenshotsInBothPalettes) {
    const char* env = std::getenv("KELVORA_SHOTS_DIR");
    const std::string dir = env && *env ? env : testenv::make_temp_dir("shots");
    for (const bool dark : {false, true}) {
        const std::string suffix = dark ? "-dark.png" : "-light.png";
        app.m_palette = dark ? Palette::dark_() : Palette::light();
        app.m_dark = dark;
        app.m_color_mode = ColorMode::Category;
        app.set_view_mode(ViewMode::Map);
        app.zoom_to(-1);
        app.m_view.basket.clear();
        app.open_largest_files();
        paint();
        app.toggle_basket(app.largest_list().files[2].node);
        app.on_key(GDK_KEY_Down, NO_MODS);
        EXPECT_TRUE(paint()->write_png(dir + "/largest-files" + suffix));
        app.close_overlay();
        EXPECT_TRUE(paint()->write_png(dir + "/legend-totals" + suffix));

        const FileNodePtr a1 = tree_update::find(app.m_root, t.path("a1"));
        FileNodePtr group;
        for (const FileNodePtr& c : a1->children)
            if (c->is_aggregate) group = c;
        ASSERT_TRUE(group);
        app.zoom_into(a1);
        app.open_group(group, App::GroupThen::Zoom);
        ASSERT_TRUE(iterate_until([&] { return !app.m_group_reading; }));
        EXPECT_TRUE(app.current()->is_aggregate);
        EXPECT_TRUE(paint()->write_png(dir + "/group-opened-map" + suffix));
        app.zoom_to(-1);
        app.set_view_mode(ViewMode::Tree);
        app.set_expanded(a1, true);
        app.set_expanded(tree_update::find(app.m_root, t.path("a1"))->children.back(), true);
        EXPECT_TRUE(paint()->write_png(dir + "/group-opened-tree" + suffix));
    }
}

}  // namespace
