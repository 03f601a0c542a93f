// Opening "Small files" groups in the App on real folders: the Tree view's disclosure and the Map
// view's double click list the files the folder holds now (compared with `find`), the sizes of
// the group and its folders follow (compared with `du -sB1`), and an opened group's file is
// marked, trashed and searched like any other. The overflow tile shows the items it folds.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app.h"
#include "settings.h"
#include "commands.h"
#include "accessible.h"
#include "app_fixture.h"
#include "i18n.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"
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
using testenv::find_files;

using testenv::iterate_until;

GdkEventButton button_event(GdkEventType type, double x, double y) {
    GdkEventButton ev{};
    ev.type = type;
    ev.button = 1;
    ev.x = x;
    ev.y = y;
    return ev;
}

// A double click as GTK reports it: two presses, then the double press.
void double_click(App& app, const RectF& r) {
    const double x = r.x + r.w / 2, y = r.y + r.h / 2;
    GdkEventButton press = button_event(GDK_BUTTON_PRESS, x, y);
    GdkEventButton dbl = button_event(GDK_2BUTTON_PRESS, x, y);
    App::on_button_press_cb(nullptr, &press, &app);
    App::on_button_press_cb(nullptr, &press, &app);
    App::on_button_press_cb(nullptr, &dbl, &app);
}

void click(App& app, const RectF& r) { app.on_click(r.x + r.w / 2, r.y + r.h / 2, false); }

// The files a group of `folder` must list: find's, below the threshold, not standing on their own.
std::map<std::string, std::int64_t> small_files_of(const std::string& dir, const FileNode& folder) {
    std::map<std::string, std::int64_t> out;
    for (const auto& [name, size] : find_files(dir)) {
        const bool own = std::any_of(folder.children.begin(), folder.children.end(),
                                     [&](const FileNodePtr& c) { return !c->is_aggregate && c->name == name; });
        if (size > 0 && size < scanner::COLLAPSE_THRESHOLD && !own) out[name] = size;
    }
    return out;
}

std::map<std::string, std::int64_t> names_of(const std::vector<FileNodePtr>& nodes) {
    std::map<std::string, std::int64_t> out;
    for (const FileNodePtr& n : nodes) out[n->name] = n->size;
    return out;
}

// Every folder adds up: size = own blocks + children, count = children's; groups exactly.
void expect_consistent(const FileNode& n) {
    SCOPED_TRACE(n.path());
    std::int64_t size = 0, files = 0;
    for (const FileNodePtr& c : n.children) {
        size += c->size;
        files += c->file_count;
        expect_consistent(*c);
    }
    if (n.children.empty()) return;
    EXPECT_EQ(n.file_count, files);
    if (n.is_aggregate) {
        EXPECT_EQ(n.size, size);
    } else {
        EXPECT_GE(n.size, size);
    }
}

class AppGroups : public ::testing::Test {
protected:
    void SetUp() override {
        t.file("docs/report.pdf", 400000);
        for (int i = 0; i < 6; ++i) t.file("docs/note" + std::to_string(i) + ".txt", 1000 * (i + 1));
        t.file("docs/mem-1.txt", 7000);
        t.file("docs/sub/deep.iso", 300000);
        t.file("other/mem-2.txt", 2000);
        t.file("other/b.txt", 3000);
        rescan();
    }
    void rescan() {
        ScanProgress progress;
        scanner::Options options;
        fixture::install_root(app, scanner::scan(t.root(), progress, options));
        app.m_scan_options = options;
    }
    FileNodePtr node(const std::string& rel) const { return tree_update::find(app.m_root, t.path(rel)); }
    FileNodePtr group_of(const std::string& rel) const {
        const FileNodePtr f = node(rel);
        if (!f) return nullptr;
        for (const FileNodePtr& c : f->children)
            if (c->is_aggregate) return c;
        return nullptr;
    }
    std::unique_ptr<fixture::Canvas> paint() { return fixture::paint(app, 1000, 700); }
    bool listed() { return iterate_until([&] { return !app.m_group_reading && app.m_group_queue.empty(); }); }
    bool trashed() { return iterate_until([&] { return !app.m_deleting; }); }

    TempTree t;
    App app;
};

// The Tree view: the group's disclosure lists the files the folder holds now (one made after the
// scan included); the group and its folders take their sizes from them; one of them is marked
// with Delete and trashed, and the group and the sizes follow.
TEST_F(AppGroups, TreeDisclosureListsTheFilesAndOneIsTrashed) {
    app.m_view_mode = ViewMode::Tree;
    app.set_expanded(node("docs"), true);
    t.file("docs/late.txt", 5000);   // after the scan
    paint();
    const FileNodePtr closed = group_of("docs");
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->file_count, 7);
    const App::HitTarget* disclosure = fixture::target_for(app, Act::TreeDisclosure, closed);
    ASSERT_NE(disclosure, nullptr) << "a closed group has a disclosure";
    click(app, disclosure->rect);
    ASSERT_TRUE(listed());

    const FileNodePtr group = group_of("docs");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->id, closed->id);
    EXPECT_TRUE(group->can_enter());
    EXPECT_EQ(app.m_view.expanded.count(group->id), 1u);
    EXPECT_EQ(names_of(group->children), small_files_of(t.path("docs"), *node("docs")));
    EXPECT_EQ(group->file_count, 8);
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(t.root()));
    EXPECT_EQ(node("docs")->size, testenv::du_bytes(t.path("docs")));
    expect_consistent(*app.m_root);

    paint();
    for (const FileNodePtr& f : group->children) EXPECT_NE(fixture::target_for(app, Act::TreeRow, f), nullptr) << f->name;

    const FileNodePtr victim = tree_update::find(app.m_root, t.path("docs/note2.txt"));
    ASSERT_TRUE(victim);
    click(app, fixture::target_for(app, Act::TreeRow, victim)->rect);
    ASSERT_EQ(app.m_view.selected, victim);
    app.on_key(GDK_KEY_Delete, GdkModifierType(0));
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    app.empty_basket_to_trash();
    ASSERT_TRUE(trashed());
    struct stat st;
    EXPECT_NE(::lstat(t.path("docs/note2.txt").c_str(), &st), 0) << "moved to the Trash";
    const FileNodePtr after = group_of("docs");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->file_count, 7);
    EXPECT_EQ(after->size, group->size - victim->size);
    EXPECT_FALSE(tree_update::find(app.m_root, t.path("docs/note2.txt")));
    EXPECT_EQ(names_of(after->children), small_files_of(t.path("docs"), *node("docs")));
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(t.root()));
    expect_consistent(*app.m_root);
    paint();
    EXPECT_NE(fixture::target_for(app, Act::TreeRow, after), nullptr);
    EXPECT_NE(fixture::target_for(app, Act::TreeRow, after->children[0]), nullptr) << "still open";
}

// The Map view: double-clicking the group's tile shows its files as tiles (the zoom path runs
// into the group); a file is marked from its tile and trashed, and the view stays in the group.
TEST_F(AppGroups, MapDoubleClickShowsTheFilesAsTiles) {
    app.m_view_mode = ViewMode::Map;
    app.zoom_into(node("docs"));
    paint();
    const FileNodePtr closed = group_of("docs");
    const App::HitTarget* tile = fixture::target_for(app, Act::Tile, closed);
    ASSERT_NE(tile, nullptr);
    double_click(app, tile->rect);
    ASSERT_TRUE(listed());
    const FileNodePtr group = group_of("docs");
    ASSERT_TRUE(group && group->can_enter());
    ASSERT_EQ(app.current(), group);
    paint();
    std::vector<FileNodePtr> tiles;
    for (const TreemapTile& tl : app.m_tiles) tiles.push_back(tl.node);
    EXPECT_EQ(names_of(tiles), small_files_of(t.path("docs"), *node("docs")));

    const FileNodePtr victim = tree_update::find(app.m_root, t.path("docs/mem-1.txt"));
    ASSERT_TRUE(victim);
    click(app, fixture::target_for(app, Act::Tile, victim)->rect);
    app.on_key(GDK_KEY_Delete, GdkModifierType(0));
    ASSERT_EQ(app.m_view.basket.size(), 1u);
    app.empty_basket_to_trash();
    ASSERT_TRUE(trashed());
    ASSERT_TRUE(app.current());
    EXPECT_EQ(app.current()->id, group->id) << "the view stays in the group";
    EXPECT_EQ(app.current()->file_count, group->file_count - 1);
    paint();
    for (const TreemapTile& tl : app.m_tiles) EXPECT_NE(tl.node->name, "mem-1.txt");
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(t.root()));
    // Up leaves the group for its folder.
    app.zoom_out();
    EXPECT_EQ(app.current()->id, node("docs")->id);
}

// A slow folder: the request returns at once and the row says it is being read; the listing
// arrives through the main loop and the group opens then. A second request for the same group
// while it is read is merged into the first.
TEST_F(AppGroups, ASlowListingArrivesThroughTheMainLoop) {
    app.m_group_wait = std::chrono::milliseconds(0);
    app.m_view_mode = ViewMode::Tree;
    const FileNodePtr closed = group_of("other");
    app.set_expanded(closed, true);
    app.open_group(closed, App::GroupThen::Expand);
    EXPECT_TRUE(app.group_pending(closed->id));
    const std::vector<std::string> lines = app.tooltip_lines(*closed);
    EXPECT_NE(std::find(lines.begin(), lines.end(), tr("Reading…")), lines.end());
    EXPECT_TRUE(app.m_group_queue.empty());
    ASSERT_TRUE(listed());
    EXPECT_FALSE(app.group_pending(closed->id));
    const FileNodePtr group = group_of("other");
    ASSERT_TRUE(group && group->can_enter());
    EXPECT_EQ(app.m_view.expanded.count(group->id), 1u);
    EXPECT_EQ(group->file_count, 2);
}

// Search finds the files of closed groups too: the groups it meets are read for it (not found
// until they are, which the count says), each read group searches again; the hit's way runs
// through its group, and stepping to it enters the group in the Map view.
TEST_F(AppGroups, SearchReadsClosedGroupsAndFindsTheirFiles) {
    app.m_view_mode = ViewMode::Map;
    app.m_search_open = true;
    app.m_search_query = "mem-";
    app.update_search();
    EXPECT_TRUE(app.m_search_hits.empty()) << "nothing is found in closed groups before they are read";
    EXPECT_EQ(app.m_search_groups_pending, 2u);
    ASSERT_TRUE(listed());
    EXPECT_EQ(app.m_search_groups_pending, 0u);
    ASSERT_EQ(app.m_search_hits.size(), 2u) << "each opening searched again";
    EXPECT_EQ(app.m_search_hits[0]->path(), t.path("docs/mem-1.txt"));
    EXPECT_EQ(app.m_search_ways.count(group_of("docs")->id), 1u);
    EXPECT_FALSE(App::is_closed_group(*group_of("other")));
    app.m_search_index = app.m_search_hits.size() - 1;   // the next step goes to the first hit
    app.search_jump_next();
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->name, "mem-1.txt");
    EXPECT_EQ(app.current()->id, group_of("docs")->id) << "the Map view shows the hit's group";
}

// Group and overflow names follow a language switch at once, without a rescan: the tiles, the
// tooltip, the Tree view's rows and the screen reader's names of a group scanned in English say
// "Kleine Dateien" after a switch to German, and the overflow tile's count is named in German.
TEST_F(AppGroups, GroupAndOverflowNamesFollowALanguageSwitch) {
    const Settings saved = SettingsStore::instance().get();
    I18n::instance().set_language("en");
    for (int i = 0; i < 300; ++i) t.file("many/f" + std::to_string(i) + ".bin", 262144 + 4096 * (300 - i));
    rescan();
    app.zoom_into(node("docs"));
    paint();
    const FileNodePtr group = group_of("docs");
    ASSERT_TRUE(group);
    EXPECT_EQ(shown_name(*group), "Small files");
    const std::vector<LanguageInfo> languages = I18n::instance().available();
    int de = -1;
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == "de") de = (int)i;
    ASSERT_GE(de, 0);
    app.apply_language_choice(cmd(Command::LanguageFirst, (std::size_t)de));
    paint();
    EXPECT_EQ(shown_name(*group), "Kleine Dateien");
    EXPECT_EQ(app.tooltip_lines(*group).front(), "Kleine Dateien");
    const a11y::Model model = a11y::describe(app);
    bool named = false;
    for (const a11y::Element& e : model.elements)
        if (e.node && e.node->id == group->id) named = e.name.rfind("Kleine Dateien", 0) == 0;
    EXPECT_TRUE(named) << "the screen reader's tile";
    app.m_view_mode = ViewMode::Tree;
    paint();
    EXPECT_EQ(a11y::cell_text(*group, a11y::COL_NAME, nullptr), "Kleine Dateien");

    // The overflow tile of a folder of 300 files is laid out again in the new language.
    app.m_view_mode = ViewMode::Map;
    app.zoom_to(-1);
    app.zoom_into(node("many"));
    paint();
    const auto overflow = std::find_if(app.m_tiles.begin(), app.m_tiles.end(),
                                       [](const TreemapTile& tile) { return tile.node->is_aggregate; });
    ASSERT_NE(overflow, app.m_tiles.end());
    EXPECT_NE(overflow->node->name.find("weitere Elemente"), std::string::npos) << overflow->node->name;
    app.apply_language_choice(cmd(Command::LanguageAuto));
    I18n::instance().set_language("en");
    paint();
    const auto english = std::find_if(app.m_tiles.begin(), app.m_tiles.end(),
                                      [](const TreemapTile& tile) { return tile.node->is_aggregate; });
    ASSERT_NE(english, app.m_tiles.end());
    EXPECT_NE(english->node->name.find("more items"), std::string::npos) << english->node->name;
    SettingsStore::instance().mutable_get() = saved;
    SettingsStore::instance().save();
    I18n::instance().set_language("en");
}

// The path bar of an entered overflow tile and of an entered group follows a language switch at
// once: the crumb of the tile entered on the way ("N weitere Elemente" after "N more items"),
// the shown group's own crumb, the window title and the screen reader's names, and back again.
TEST_F(AppGroups, EnteredOverflowAndGroupCrumbsFollowALanguageSwitch) {
    const Settings saved = SettingsStore::instance().get();
    I18n::instance().set_language("en");
    for (int i = 0; i < 300; ++i) t.file("many/d" + std::to_string(i) + "/f.bin", 262144 + 4096 * (300 - i));
    rescan();
    const std::vector<LanguageInfo> languages = I18n::instance().available();
    std::size_t de = languages.size();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == "de") de = i;
    ASSERT_LT(de, languages.size());
    // The names the path bar gives the entered levels, as painted (the crumbs' hit targets carry
    // what the painter wrote, and the screen reader reads them).
    auto crumb_names = [&] {
        paint();
        std::vector<std::string> names;
        for (const a11y::Element& e : a11y::describe(app).elements)
            if (e.act == Act::Breadcrumb || e.act == Act::CurrentFolder) names.push_back(e.name);
        return names;
    };
    auto any_starts = [](const std::vector<std::string>& names, const std::string& prefix) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
    };

    app.m_view_mode = ViewMode::Map;
    app.zoom_into(node("many"));
    paint();
    const auto overflow = std::find_if(app.m_tiles.begin(), app.m_tiles.end(),
                                       [](const TreemapTile& tile) { return tile.node->is_aggregate; });
    ASSERT_NE(overflow, app.m_tiles.end());
    double_click(app, overflow->rect);
    const FileNodePtr entered = app.current();
    ASSERT_TRUE(entered && entered->is_aggregate && !entered->children.empty());
    const std::string count = std::to_string(entered->children.size());
    EXPECT_EQ(shown_name(*entered), count + " more items");
    app.zoom_into(entered->children.front());   // the entered tile is now a crumb on the way
    ASSERT_EQ(app.m_view.path.size(), 3u);
    EXPECT_TRUE(any_starts(crumb_names(), count + " more items"));
    app.apply_language_choice(cmd(Command::LanguageFirst, de));
    std::vector<std::string> names = crumb_names();
    EXPECT_TRUE(any_starts(names, count + " weitere Elemente")) << ::testing::PrintToString(names);
    EXPECT_FALSE(any_starts(names, count + " more items"));
    // The shown folder's share of the tile it was entered from, in the details panel.
    app.m_details_open = true;
    std::string share;
    for (const App::DetailsRow& row : app.details_rows())
        if (row.label == tr("Share")) share = row.value;
    EXPECT_NE(share.find("von " + count + " weitere Elemente"), std::string::npos) << share;
    app.m_details_open = false;
    app.apply_language_choice(cmd(Command::LanguageAuto));
    I18n::instance().set_language("en");
    EXPECT_TRUE(any_starts(crumb_names(), count + " more items"));

    // An entered group, scanned and opened in English, shown in German.
    app.zoom_to(-1);
    app.zoom_into(node("docs"));
    paint();
    const FileNodePtr group = group_of("docs");
    ASSERT_TRUE(group);
    double_click(app, fixture::target_for(app, Act::Tile, group)->rect);
    ASSERT_TRUE(listed());
    ASSERT_TRUE(app.current() && app.current()->is_aggregate);
    EXPECT_TRUE(any_starts(crumb_names(), "Small files"));
    app.apply_language_choice(cmd(Command::LanguageFirst, de));
    names = crumb_names();
    EXPECT_TRUE(any_starts(names, "Kleine Dateien")) << ::testing::PrintToString(names);
    EXPECT_EQ(app.window_title().rfind("Kleine Dateien", 0), 0u) << app.window_title();

    SettingsStore::instance().mutable_get() = saved;
    SettingsStore::instance().save();
    I18n::instance().set_language("en");
}

// A folder that lost its small files since the scan: opening its group takes the group out and
// the sizes follow. A scan opened from a file keeps its groups closed and says why.
TEST_F(AppGroups, EmptiedFolderAndOpenedScan) {
    const FileNodePtr other_group = group_of("other");
    ASSERT_EQ(::unlink(t.path("other/mem-2.txt").c_str()), 0);
    ASSERT_EQ(::unlink(t.path("other/b.txt").c_str()), 0);
    app.open_group(other_group, App::GroupThen::Expand);
    ASSERT_TRUE(listed());
    EXPECT_FALSE(group_of("other"));
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(t.root()));
    expect_consistent(*app.m_root);

    app.m_opened_scan = true;
    const FileNodePtr docs_group = group_of("docs");
    app.open_group(docs_group, App::GroupThen::Expand);
    EXPECT_FALSE(app.m_group_reading);
    EXPECT_EQ(app.m_overlay, App::Overlay::Dialog);
    EXPECT_EQ(app.m_dialog_message,
              tr("This scan was read from a file: the files of its “Small files” groups were not kept, so they cannot be shown."));
    EXPECT_TRUE(App::is_closed_group(*group_of("docs")));
}

// A folder that cannot be read again (gone since the scan) leaves the group closed and says so.
TEST_F(AppGroups, AFolderGoneSinceTheScanSaysSo) {
    const FileNodePtr g = group_of("other");
    ASSERT_EQ(testenv::run({"rm", "-rf", t.path("other")}).status, 0);
    app.open_group(g, App::GroupThen::Expand);
    ASSERT_TRUE(listed());
    EXPECT_EQ(app.m_overlay, App::Overlay::Dialog);
    EXPECT_NE(app.m_dialog_message.find("other"), std::string::npos) << app.m_dialog_message;
    EXPECT_TRUE(App::is_closed_group(*group_of("other")));
}

// The overflow tile of a folder of many tiny files opens on a double click: the map then shows
// exactly the items that had no tile of their own, and Up returns to the folder.
TEST(AppOverflow, DoubleClickShowsTheFoldedItems) {
    App app;
    const FileNodePtr root = fixture::flat_folder("/data", 3000);
    fixture::install_root(app, root);
    app.m_view_mode = ViewMode::Map;
    fixture::paint(app, 800, 600);
    FileNodePtr overflow;
    std::set<std::uint64_t> tiled;
    for (const TreemapTile& tl : app.m_tiles) {
        if (tl.node->is_aggregate) overflow = tl.node;
        else tiled.insert(tl.node->id);
    }
    ASSERT_TRUE(overflow) << "the map should fold the smallest items";
    const std::vector<std::string> lines = app.tooltip_lines(*overflow);
    EXPECT_NE(std::find(lines.begin(), lines.end(), tr("Double-click to show the files")), lines.end());
    double_click(app, fixture::target_for(app, Act::Tile, overflow)->rect);
    const FileNodePtr shown = app.current();
    ASSERT_TRUE(shown && shown != root);
    EXPECT_TRUE(shown->is_aggregate);
    EXPECT_EQ(shown->name, overflow->name);
    EXPECT_EQ((std::size_t)overflow->file_count, shown->children.size());
    std::set<std::uint64_t> all(tiled);
    for (const FileNodePtr& c : shown->children) {
        EXPECT_EQ(tiled.count(c->id), 0u) << c->name;
        all.insert(c->id);
    }
    EXPECT_EQ(all.size(), root->children.size()) << "shown and folded items make up the folder";
    fixture::paint(app, 800, 600);
    EXPECT_GT(app.m_tiles.size(), 1u);
    app.zoom_out();
    EXPECT_EQ(app.current(), root);
}

}  // namespace
