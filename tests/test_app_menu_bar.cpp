// The GTK menu bar and the command dispatcher: in-process under a virtual display for the widgets
// and the settings, and the real program driven by key presses for the accelerators.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "commands.h"
#include "format.h"
#include "i18n.h"
#include "mounts.h"
#include "paths.h"
#include "settings.h"
#include "shell_ops.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::gtk_ready;

// Runs the GTK events already waiting, without blocking when there are none. The cap of 200 turns
// lets a test go on even if the handlers keep queueing new events.
void drain() {
    for (int i = 0; i < 200 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}

using testenv::count_of;
using testenv::read_file;

// A snapshot of one menu item, taken by describe(). The widget pointer is borrowed from the bar,
// and a language change replaces the bar, so tests read the menus again after one instead of
// keeping old snapshots.
struct MenuItemInfo {
    int cmd = 0;
    std::string label;     // the label with GTK's mnemonic marker
    // The key value GTK parsed from the underscore in the label. It stays 0 for an item without a
    // label child, such as a separator.
    guint mnemonic_key = 0;
    bool sensitive = false;
    GtkWidget* widget = nullptr;
};

// gtk_container_get_children returns a new list of borrowed widgets, so the list is freed here and
// the widgets are not. The order is the container's own, which the tests rely on when they compare
// positions.
std::vector<GtkWidget*> children_of(GtkWidget* container) {
    std::vector<GtkWidget*> out;
    GList* list = gtk_container_get_children(GTK_CONTAINER(container));
    for (GList* l = list; l; l = l->next) out.push_back(GTK_WIDGET(l->data));
    g_list_free(list);
    return out;
}

MenuItemInfo describe(GtkWidget* item) {
    MenuItemInfo info;
    info.widget = item;
    // An item without "cmd" data gives a null pointer, which converts to 0. That is how separators
    // end up with command 0.
    info.cmd = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "cmd"));
    info.sensitive = gtk_widget_get_sensitive(item);
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(item));
    if (child && GTK_IS_LABEL(child)) {
        // gtk_label_get_label keeps the underscore marker, where gtk_label_get_text would drop it,
        // so the result can be compared directly with what mnemonic() returns.
        info.label = gtk_label_get_label(GTK_LABEL(child));
        info.mnemonic_key = gtk_label_get_mnemonic_keyval(GTK_LABEL(child));
    }
    return info;
}

// The submenu titles and, for each, its items (separators included, with cmd 0 and no label).
struct Menus {
    // Runs parallel to items: items[i] belongs to titles[i], and a title without a submenu gets an
    // empty vector, so the indexes stay in step.
    std::vector<MenuItemInfo> titles;
    std::vector<std::vector<MenuItemInfo>> items;
    // Looks through the items directly below the titles and does not go down into nested submenus,
    // so the rows inside Sizes are not found here. The pointer refers into this Menus and ends
    // with it; nullptr means the command is not there. Command 0 would give the first separator.
    const MenuItemInfo* by_cmd(int cmd) const {
        for (const auto& menu : items)
            for (const auto& item : menu)
                if (item.cmd == cmd) return &item;
        return nullptr;
    }
};

// Reads the widgets as they are at this moment. Nothing is refreshed first, so a test that has
// changed the App's members directly calls sync_menu_state() before this.
Menus read_menus(const App& app) {
    Menus m;
    for (GtkWidget* top : children_of(app.m_menu_bar)) {
        m.titles.push_back(describe(top));
        std::vector<MenuItemInfo> items;
        if (GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(top))) {
            for (GtkWidget* item : children_of(sub)) items.push_back(describe(item));
        }
        m.items.push_back(items);
    }
    return m;
}

// What the bar must hold in the current language.
struct Expected {
    int cmd;
    std::string label;
};

// The texts are translated at the time of the call, so this has to run after a language change and
// not before it. The order of menus and rows is part of what is checked, and a row with command 0
// stands for a separator.
std::vector<std::vector<Expected>> expected_items() {
    // The UTF-8 bytes of the ellipsis character. It is appended after translation, so the
    // translation keys do not contain it.
    const std::string ell = "\xE2\x80\xA6";
    return {
        {{700, mnemonic(std::string(tr("Choose folder")) + ell)},
         {701, mnemonic(tr("Rescan"))},
         {716, mnemonic(tr("Refresh this folder"))},
         {702, mnemonic(tr("Cancel scan"))},
         {0, ""},
         {712, mnemonic(std::string(tr("Open scan")) + ell)},
         {713, mnemonic(std::string(tr("Save scan")) + ell)},
         {0, ""},
         {703, mnemonic(tr("Open in file manager"))},
         {0, ""},
         {714, mnemonic(tr("Undo"))},
         {715, mnemonic(std::string(tr("Empty Trash")) + ell)},
         {0, ""},
         {704, mnemonic(tr("E&xit"))}},
        {{705, mnemonic(tr("Map"))},
         {706, mnemonic(tr("Tree"))},
         {0, ""},
         {707, mnemonic(tr("Type"))},
         {708, mnemonic(tr("Age"))},
         {720, mnemonic(tr("Growth"))},
         {722, mnemonic(tr("Compare with"))},
         {0, ""},
         {740, mnemonic(tr("Details panel"))},
         {745, mnemonic(tr("Map depth"))},
         {750, mnemonic(tr("Sizes"))},
         {0, ""},
         {709, mnemonic(tr("Up one level"))},
         {710, mnemonic(tr("Into the largest subfolder"))}},
        {{730, mnemonic(tr("Largest files"))},
         {731, mnemonic(tr("File types"))},
         {732, mnemonic(tr("Size distribution"))},
         {0, ""},
         {711, mnemonic(std::string(tr("Settings")) + ell)},
         {721, mnemonic(std::string(tr("Forget scan history")) + ell)}},
        {{401, mnemonic(tr("Keyboard shortcuts"))}, {400, mnemonic(I18n::instance().trf("About %s", "Kelvora"))}},
    };
}

// Compares the whole bar, row by row, with expected_items(). The sizes are asserted before
// anything is indexed; a failed ASSERT leaves this helper but not the test that called it.
void expect_labels(const App& app) {
    const Menus m = read_menus(app);
    const char* title_keys[] = {"&File", "&View", "&Tools", "&Help"};
    ASSERT_EQ(m.titles.size(), 4u);
    const auto want = expected_items();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m.titles[i].label, mnemonic(tr(title_keys[i])));
        ASSERT_EQ(m.items[i].size(), want[i].size()) << title_keys[i];
        for (std::size_t j = 0; j < want[i].size(); ++j) {
            EXPECT_EQ(m.items[i][j].cmd, want[i][j].cmd);
            EXPECT_EQ(m.items[i][j].label, want[i][j].label);
            // An ordinary item without command data and label would also show 0 and an empty text,
            // so the widget type has to tell a separator apart.
            if (want[i][j].cmd == 0) {
                EXPECT_TRUE(GTK_IS_SEPARATOR_MENU_ITEM(m.items[i][j].widget));
            }
        }
    }
}

// Counts the entries the accelerator group holds for one key combination. The array the query
// returns belongs to the group, so just the count is used and nothing is freed.
guint accel_count(const App& app, guint key, GdkModifierType mods) {
    guint n = 0;
    gtk_accel_group_query(app.m_accel_group, key, mods, &n);
    return n;
}

class AppMenuBar : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gtk_ready()) GTEST_SKIP() << "no virtual display for GTK";
        // Keeps a full copy of the settings for TearDown, since the tests change the shared store
        // and write it to disk. The language is set before the App is built because the bar takes
        // its labels from the language in use, and several tests compare with English text.
        m_saved = SettingsStore::instance().get();
        I18n::instance().set_language("en");
        m_app = std::make_unique<App>();
        m_app->build_window();
        drain();
    }
    void TearDown() override {
        // The App is destroyed and its leftover events are run before the shared settings go back
        // to the saved copy. The save that follows brings the file on disk in line too, and the
        // language is reset separately because I18n is a singleton of its own.
        m_app.reset();
        drain();
        SettingsStore::instance().mutable_get() = m_saved;
        SettingsStore::instance().save();
        I18n::instance().set_language(m_saved.language);
    }
    App& app() { return *m_app; }
    Settings m_saved;
    std::unique_ptr<App> m_app;
};

TEST(Mnemonic, EveryAmpersandBecomesAnUnderscore) {
    struct Case {
        const char* in;
        const char* out;
    };
    // There is no escape for a literal ampersand: "&&" becomes two underscores. The case with Ü
    // shows that bytes of a multi-byte character pass through unchanged, and an empty string stays
    // empty.
    const Case cases[] = {{"E&xit", "E_xit"}, {"&File", "_File"}, {"a&b&c", "a_b_c"}, {"plain", "plain"},
                          {"", ""}, {"&&", "__"}, {"Ü&ber", "Ü_ber"}};
    for (const Case& c : cases) EXPECT_EQ(mnemonic(c.in), c.out) << c.in;
}

TEST_F(AppMenuBar, BuiltWithTheWindowAboveTheCanvas) {
    ASSERT_TRUE(app().m_menu_bar);
    ASSERT_TRUE(app().m_menu_container);
    const auto kids = children_of(app().m_menu_container);
    // The container holds the bar and the canvas, in this order from the top. A language change
    // has to put the new bar back at position 0 for the same reason.
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0], app().m_menu_bar);
    EXPECT_EQ(kids[1], app().m_canvas);
    expect_labels(app());

    const Menus menus = read_menus(app());
    const MenuItemInfo* exit_item = menus.by_cmd(704);
    ASSERT_TRUE(exit_item);
    EXPECT_EQ(exit_item->label, "E_xit");
    // GTK reports mnemonic keys in lower case, so "_File" gives GDK_KEY_f although the label has a
    // capital F.
    EXPECT_EQ(exit_item->mnemonic_key, static_cast<guint>(GDK_KEY_x));
    EXPECT_EQ(menus.titles[0].mnemonic_key, static_cast<guint>(GDK_KEY_f));

    struct Accel {
        guint key;
        GdkModifierType mods;
    };
    const Accel accels[] = {{GDK_KEY_o, GDK_CONTROL_MASK}, {GDK_KEY_q, GDK_CONTROL_MASK}, {GDK_KEY_F5, GdkModifierType(0)},
                            {GDK_KEY_Up, GDK_MOD1_MASK},   {GDK_KEY_Down, GDK_MOD1_MASK}, {GDK_KEY_s, GDK_CONTROL_MASK},
                            {GDK_KEY_z, GDK_CONTROL_MASK}, {GDK_KEY_l, GDK_CONTROL_MASK}, {GDK_KEY_F1, GdkModifierType(0)}};
    // A count of 0 would mean the shortcut is missing, and 2 that one press is bound to two
    // entries.
    for (const Accel& a : accels) EXPECT_EQ(accel_count(app(), a.key, a.mods), 1u) << a.key;
}

TEST_F(AppMenuBar, SensitivityFollowsTheState) {
    // The commands that are off while no tree is shown. The loop below expects every other command
    // in the bar to be on, so a new item that starts switched off has to be added here.
    const int off_before_scan[] = {701, 716, 702, 703, 709, 710, 713, 714, 715, 722, 730, 731, 732};
    {
        const Menus m = read_menus(app());
        for (const auto& menu : m.items) {
            for (const auto& item : menu) {
                if (item.cmd == 0) continue;
                bool off = false;
                // Once a match is found, off stays true for the rest of the loop, so the later
                // entries cannot reset it.
                for (int c : off_before_scan) off = off || c == item.cmd;
                EXPECT_EQ(item.sensitive, !off) << item.cmd;
            }
        }
    }
    // A tree is shown, at its root.
    FileNodePtr sub = fixture::folder("/r/sub", {fixture::file("/r/sub", "f.bin", 10)});
    fixture::install_root(app(), fixture::folder("/r", {sub}));
    // The menu does not follow the members by itself in this test, so each change of state is
    // followed by an explicit sync before the bar is read.
    app().sync_menu_state();
    struct Case {
        int cmd;
        bool sensitive;
    };
    // Reads the bar afresh for each group of cases, and compares just the commands named. A
    // command missing from the bar ends this lambda with a failure before the pointer is used.
    auto check = [&](const std::vector<Case>& cases) {
        const Menus m = read_menus(app());
        for (const Case& c : cases) {
            ASSERT_TRUE(m.by_cmd(c.cmd));
            EXPECT_EQ(m.by_cmd(c.cmd)->sensitive, c.sensitive) << c.cmd;
        }
    };
    // At the root there is no level above, so 709 is off, while the folder sub can be entered, so
    // 710 is on. After zooming into sub, which holds nothing but f.bin, the two swap.
    check({{701, true}, {702, false}, {703, true}, {709, false}, {710, true}, {712, true}, {713, true}, {722, true},
           {730, true}});
    app().zoom_into(sub);
    app().sync_menu_state();
    check({{701, true}, {702, false}, {703, true}, {709, true}, {710, false}});
    // While scanning only Cancel scan of the scan items is on.
    app().m_scanning = true;
    app().sync_menu_state();
    check({{701, false}, {702, true}, {713, false}, {730, false}});
    app().m_scanning = false;
    // An opened scan: the file manager is off; Rescan follows whether the folder is here.
    app().m_opened_scan = true;
    // With the scan root empty there is no folder to go back to, so Rescan is expected off, while
    // opening and saving a scan stay on.
    app().m_scan_root.clear();
    app().sync_menu_state();
    check({{701, false}, {703, false}, {712, true}, {713, true}});
}

// Undo and Empty Trash follow the last trash job's banner: on while it shows what the job did,
// with the trash's measured size in the label; off after Undo for Undo, and for both once the
// banner is dismissed.
TEST_F(AppMenuBar, UndoAndEmptyTrashFollowTheLastTrashJob) {
    const FileNodePtr gone = fixture::file("/r", "gone.bin", 150'800'000);
    fixture::install_root(app(), fixture::folder("/r", {fixture::file("/r", "kept.bin", 10)}));
    // The finished job is put together by hand, so no file is touched: one item of 150,800,000
    // bytes, listed as removed, cut from the tree and recorded in a trash folder. The record is
    // what an undo would need to find the file again.
    auto job = std::make_unique<App::DeletionJob>();
    job->kind = App::DeletionJob::Kind::Trash;
    job->items = {App::DeletionJob::Item{gone, gone->path(), gone->size}};
    job->removed = job->items;
    job->freed = gone->size;
    job->cut = {gone};
    job->records = {shell_ops::TrashRecord{gone->path(), "/r/.Trash-0", "gone.bin"}};
    app().m_finished_job = std::move(job);
    // A freed size above 0 keeps the banner up. The end of the test sets it to 0 to stand for a
    // dismissed banner, and both commands go off although the job is still there.
    app().m_last_freed = gone->size;
    const std::string ell = "\xE2\x80\xA6";
    // Syncs and reads the bar on each call, so a check sees the members as they were just set. The
    // result is a copy because the Menus it comes from is a temporary. The command must exist, as
    // the pointer is followed without a test.
    auto item = [&](int cmd) {
        app().sync_menu_state();
        return *read_menus(app()).by_cmd(cmd);
    };
    EXPECT_TRUE(item(714).sensitive);
    EXPECT_FALSE(item(715).sensitive) << "not before the trash was measured";
    EXPECT_EQ(item(715).label, mnemonic(std::string(tr("Empty Trash")) + ell));
    app().m_trash_measured = true;
    app().m_trash_bytes = 4'300'000'000;
    EXPECT_TRUE(item(715).sensitive);
    // The measured size goes between the text and the ellipsis. Before the measurement, and again
    // once the banner is gone, the label is the plain one.
    EXPECT_EQ(item(715).label, "Empty Trash (" + fmt::bytes(4'300'000'000) + ")" + ell);
    // After a restore there is nothing left to undo, so 714 goes off, but the trash may still be
    // emptied, so 715 stays on until a deletion is running.
    app().m_banner_news = App::BannerNews::Restored;
    EXPECT_FALSE(item(714).sensitive);
    EXPECT_TRUE(item(715).sensitive);
    app().m_deleting = true;
    EXPECT_FALSE(item(715).sensitive);
    app().m_deleting = false;
    app().m_last_freed = 0;   // the banner was dismissed
    EXPECT_FALSE(item(714).sensitive);
    EXPECT_FALSE(item(715).sensitive);
    EXPECT_EQ(item(715).label, mnemonic(std::string(tr("Empty Trash")) + ell));
}

TEST_F(AppMenuBar, LanguageChangeRebuildsTheBarInTheNewLanguage) {
    const auto languages = I18n::instance().available();
    int de = -1;
    // Language commands are 201 plus the position in available(), so the position of "de" is
    // looked up instead of being written down as a number.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].code == "de") de = static_cast<int>(i);
    }
    ASSERT_GE(de, 0);
    // Kept for comparing addresses alone; the widget behind it may be gone once the bar has been
    // rebuilt, so it is not used in any other way.
    GtkWidget* old_bar = app().m_menu_bar;
    GtkAccelGroup* group = app().m_accel_group;
    app().m_overlay = App::Overlay::Settings;

    app().handle_menu_command(201 + de);
    EXPECT_EQ(SettingsStore::instance().get().language, "de");
    EXPECT_EQ(I18n::instance().effective_language(), "de");
    EXPECT_NE(app().m_menu_bar, old_bar);
    EXPECT_EQ(app().m_accel_group, group);   // one group, attached once
    EXPECT_EQ(app().m_overlay, App::Overlay::Settings);   // the overlay stays open
    EXPECT_EQ(children_of(app().m_menu_container)[0], app().m_menu_bar);
    expect_labels(app());
    // The old bar's accelerators left with it: one key, one item.
    EXPECT_EQ(accel_count(app(), GDK_KEY_q, GDK_CONTROL_MASK), 1u);
    EXPECT_EQ(accel_count(app(), GDK_KEY_F5, GdkModifierType(0)), 1u);

    // Beyond the list: nothing changes.
    app().handle_menu_command(201 + static_cast<int>(languages.size()));
    EXPECT_EQ(SettingsStore::instance().get().language, "de");

    // Command 200 stores "auto" instead of a language code. The labels are compared in whatever
    // language that resolves to here.
    app().handle_menu_command(200);
    EXPECT_EQ(SettingsStore::instance().get().language, "auto");
    expect_labels(app());
}

// Arabic and Hebrew turn GTK's widgets right to left: the menu bar starts at the right, with
// "File" rightmost; switching the language at run time turns it back and forth. The canvas keeps
// its own left-to-right arrangement in every language.
TEST_F(AppMenuBar, RightToLeftLanguagesTurnTheMenuBarButNotTheCanvas) {
    const auto languages = I18n::instance().available();
    // Gives the menu command for a language code, or 0 if the language is not available. The check
    // of the effective language right after the switch would then fail, since no two neighbouring
    // steps use the same code.
    auto command_of = [&](const char* code) {
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (languages[i].code == code) return 201 + static_cast<int>(i);
        return 0;
    };
    FileNodePtr docs = fixture::folder("/r/docs", {fixture::file("/r/docs", "a.txt", 4'000'000)});
    fixture::install_root(app(), fixture::folder("/r", {docs, fixture::file("/r", "b.iso", 9'000'000)}));
    app().request_repaint();
    struct Step {
        const char* code;
        bool rtl;
    };
    // The order makes the direction change at each step: left to right into Arabic, back with
    // English, over again with Hebrew, and back with German.
    const Step steps[] = {{"ar", true}, {"en", false}, {"he", true}, {"de", false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        app().handle_menu_command(command_of(step.code));
        ASSERT_EQ(I18n::instance().effective_language(), step.code);
        // The new bar is shown and allocated after a few turns of the main loop (more on a
        // loaded machine).
        for (int i = 0; i < 400; ++i) {
            drain();
            const std::vector<GtkWidget*> shown = children_of(app().m_menu_bar);
            GtkAllocation first;
            if (shown.empty()) continue;
            gtk_widget_get_allocation(shown[0], &first);
            // A widget that has not been laid out yet has a width of 1, so more than 1 means the
            // title has its place. At least 20 turns are made even then, so that a first
            // allocation can still be corrected. The sleeps add up to 2 seconds at most: 400 turns
            // of 5 ms.
            if (i >= 20 && first.width > 1) break;
            g_usleep(5000);
        }
        const GtkTextDirection want = step.rtl ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR;
        EXPECT_EQ(gtk_widget_get_default_direction(), want);
        EXPECT_EQ(gtk_widget_get_direction(app().m_menu_bar), want);
        EXPECT_EQ(gtk_widget_get_direction(app().m_window), want);
        // The container keeps its logical order in both directions, so titles[0] is File and
        // titles[1] is View. Mirroring shows only in the x positions, which is why those are
        // compared.
        const std::vector<GtkWidget*> titles = children_of(app().m_menu_bar);
        ASSERT_EQ(titles.size(), 4u);
        GtkAllocation file, view;
        gtk_widget_get_allocation(titles[0], &file);
        gtk_widget_get_allocation(titles[1], &view);
        // Without a finished layout the positions would say nothing, so the test stops here before
        // comparing them.
        ASSERT_GT(file.width, 1);
        if (step.rtl) EXPECT_GT(file.x, view.x) << "File is the rightmost menu";
        else EXPECT_LT(file.x, view.x) << "File is the leftmost menu";
        // The picture is an extra for people to look at: if the window is not found, the checks go
        // on without it.
        if (const unsigned long window = testenv::find_window("Kelvora", 2000))
            testenv::screenshot(window, testenv::shot_path(std::string("menu-bar-") + step.code + ".png"));

        // Painting is what fills in the hit targets looked up next. At a width of 1000 the menu
        // button has to sit at 1000 - 42 = 958 and the folder button at 12, in right-to-left
        // languages too.
        auto frame = fixture::paint(app(), 1000, 600);
        const App::HitTarget* choose = fixture::target(app(), App::Act::ChooseFolder);
        const App::HitTarget* gear = fixture::target(app(), App::Act::AppMenu);
        ASSERT_TRUE(choose && gear);
        EXPECT_FLOAT_EQ(choose->rect.x, 12);
        EXPECT_FLOAT_EQ(gear->rect.x, 1000 - 42);
    }
}

TEST_F(AppMenuBar, ViewAndColourModesAreStored) {
    const std::string file = config_dir() + "/settings.json";
    app().m_view_mode = ViewMode::Map;
    app().m_color_mode = ColorMode::Heat;
    // A scroll other than 0 is needed here, or the reset on changing the view could not be seen.
    app().m_scroll = 50;

    app().handle_menu_command(706);
    EXPECT_EQ(app().m_view_mode, ViewMode::Tree);
    EXPECT_EQ(app().m_scroll, 0);   // from Map to Tree starts at the top
    EXPECT_EQ(SettingsStore::instance().get().view_mode, "tree");
    // Reads the file and not just the store, which shows that the choice is written at once and
    // does not wait for Exit. The text searched for includes the space after the colon, so it
    // depends on how the JSON is laid out.
    EXPECT_NE(read_file(file).find("\"view_mode\": \"tree\""), std::string::npos);
    app().m_scroll = 80;
    app().handle_menu_command(706);   // already active: the scroll stays
    EXPECT_EQ(app().m_scroll, 80);

    app().handle_menu_command(707);
    EXPECT_EQ(app().m_color_mode, ColorMode::Category);
    EXPECT_EQ(SettingsStore::instance().get().color_mode, "category");
    app().handle_menu_command(708);
    EXPECT_EQ(SettingsStore::instance().get().color_mode, "heat");
    app().handle_menu_command(705);
    EXPECT_EQ(SettingsStore::instance().get().view_mode, "map");

    struct Case {
        SortField field;
        bool ascending;
        const char* word;
    };
    const Case cases[] = {{SortField::Name, true, "name"},       {SortField::Size, false, "size"},
                          {SortField::Files, false, "files"},    {SortField::Created, true, "created"},
                          {SortField::Modified, false, "modified"}};
    for (const Case& c : cases) {
        // Set directly, past the command that would normally store it, so save_view_settings() has
        // to be called by hand. The cases cover both sort directions, and the words are the ones a
        // later start reads back.
        app().m_sort = TreeSort{c.field, c.ascending};
        app().save_view_settings();
        EXPECT_EQ(SettingsStore::instance().get().sort_field, c.word);
        EXPECT_EQ(SettingsStore::instance().get().sort_ascending, c.ascending);
        EXPECT_NE(read_file(file).find(std::string("\"sort_field\": \"") + c.word + "\""), std::string::npos);
    }
}

TEST_F(AppMenuBar, SettingsAreReadBackAtConstruction) {
    struct Case {
        const char* sort_field;
        SortField field;
        const char* view;
        ViewMode view_mode;
        const char* color;
        ColorMode color_mode;
    };
    const Case cases[] = {
        {"modified", SortField::Modified, "tree", ViewMode::Tree, "category", ColorMode::Category},
        {"size", SortField::Size, "map", ViewMode::Map, "heat", ColorMode::Heat},
        {"name", SortField::Name, "tree", ViewMode::Tree, "heat", ColorMode::Heat},
    };
    for (const Case& c : cases) {
        Settings& s = SettingsStore::instance().mutable_get();
        s.sort_field = c.sort_field;
        s.sort_ascending = true;
        s.view_mode = c.view;
        s.color_mode = c.color;
        SettingsStore::instance().save();
        // A second App without a window: what is checked here can come only from its constructor
        // reading the store. It is destroyed at the end of each round, so the next one starts from
        // the next case.
        App other;
        EXPECT_EQ(other.m_sort.field, c.field) << c.sort_field;
        EXPECT_TRUE(other.m_sort.ascending);
        EXPECT_EQ(other.m_view_mode, c.view_mode);
        EXPECT_EQ(other.m_color_mode, c.color_mode);
    }
}

TEST_F(AppMenuBar, ThemeChoicesAreStored) {
    app().handle_menu_command(302);
    EXPECT_EQ(SettingsStore::instance().get().theme, "dark");
    EXPECT_TRUE(app().m_dark);
    EXPECT_TRUE(app().m_palette.dark);
    // Starts as the opposite of the expected value, so a read that changed nothing would fail the
    // check instead of passing it.
    gboolean prefer = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &prefer, nullptr);
    EXPECT_TRUE(prefer);
    app().handle_menu_command(301);
    EXPECT_EQ(SettingsStore::instance().get().theme, "light");
    EXPECT_FALSE(app().m_dark);
    app().handle_menu_command(300);
    EXPECT_EQ(SettingsStore::instance().get().theme, "auto");
}

TEST_F(AppMenuBar, AutomaticAfterDarkFollowsTheDesktopAgain) {
    // No session bus here, so the desktop's preference is GTK's own, which is light. The dark
    // choice writes GTK's preference; "auto" must not read that back as the desktop's.
    for (int round = 0; round < 2; ++round) {
        // The second round starts from the state the first one left, so a dark preference that
        // stuck after "auto" would show up there as well.
        app().handle_menu_command(302);
        ASSERT_TRUE(app().m_dark);
        app().handle_menu_command(300);
        EXPECT_FALSE(app().m_dark) << round;
        EXPECT_FALSE(app().m_palette.dark);
        gboolean prefer = TRUE;
        g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &prefer, nullptr);
        EXPECT_FALSE(prefer);
    }
}

TEST_F(AppMenuBar, CommandsDispatch) {
    FileNodePtr inner = fixture::folder("/r/a/b", {fixture::file("/r/a/b", "f.bin", 10)});
    FileNodePtr a = fixture::folder("/r/a", {inner});
    fixture::install_root(app(), fixture::folder("/r", {a}));

    app().handle_menu_command(400);
    EXPECT_EQ(app().m_overlay, App::Overlay::About);
    app().handle_menu_command(711);
    EXPECT_EQ(app().m_overlay, App::Overlay::Settings);
    app().handle_menu_command(710);   // closes the overlay first
    EXPECT_EQ(app().m_overlay, App::Overlay::None);
    ASSERT_EQ(app().m_view.path.size(), 1u);
    // The path holds the folders below the root and not the root itself. It goes from empty to a,
    // then to a and b, and Up takes it back to a alone, hence the sizes 1, 2 and 1.
    app().handle_menu_command(710);
    EXPECT_EQ(app().m_view.path.size(), 2u);
    app().handle_menu_command(709);
    EXPECT_EQ(app().m_view.path.size(), 1u);

    // Tile-menu commands act on the node the menu was opened for, after the menu has closed.
    app().m_view.path.clear();
    app().m_overlay = App::Overlay::Menu;
    // Stands in for opening the menu on a tile: the command reads its node from here. Command 501
    // then zooms into a, which puts a into the emptied path.
    app().m_menu_node = a;
    app().handle_menu_command(501);
    EXPECT_EQ(app().m_overlay, App::Overlay::None);
    ASSERT_EQ(app().m_view.path.size(), 1u);
    EXPECT_EQ(app().m_view.path[0], a);

    // Overflowed path-bar elements.
    app().m_view.path = {a, inner};
    // Commands from 1000 on are positions in this list, and the last value of an entry is its
    // position in the path, with -1 for the root. So 1001 picks the entry with 0 and cuts the path
    // down to a, and 1000 picks the one with -1 and empties it. 1005 lies beyond the two entries.
    app().m_crumbs_hidden = {App::Crumb{"r", App::Act::Breadcrumb, -1}, App::Crumb{"a", App::Act::Breadcrumb, 0}};
    app().handle_menu_command(1001);
    EXPECT_EQ(app().m_view.path.size(), 1u);
    app().handle_menu_command(1000);
    EXPECT_TRUE(app().m_view.path.empty());
    app().m_overlay = App::Overlay::Menu;
    app().handle_menu_command(1005);   // no such element: the menu only closes
    EXPECT_EQ(app().m_overlay, App::Overlay::None);

    // Rescan and cancel through the menu, on an empty folder.
    app().m_scan_root = testenv::make_temp_dir("rescan");
    app().handle_menu_command(701);
    EXPECT_TRUE(app().m_scanning);
    // The cancel takes effect within the call: the flag is already off on return. The tree
    // installed at the start of the test is gone as well, so a cancelled rescan leaves nothing
    // shown.
    app().handle_menu_command(702);
    EXPECT_FALSE(app().m_scanning);
    EXPECT_FALSE(app().m_root);
    drain();
}

TEST_F(AppMenuBar, QuickPickPaths) {
    EXPECT_EQ(app().quick_path_for(100), shell_ops::home_directory());
    EXPECT_EQ(app().quick_path_for(101), "/");
    const auto roots = shell_ops::quick_pick_roots();
    // The rows from 110 on get their paths when the menu is opened, so this has to come before
    // they are asked for. 100 and 101 are fixed and work without it.
    app().open_quick_pick_menu(RectF{10, 10, 100, 20});
    // The numbers between the fixed rows and the volumes, and those outside the range, have to
    // give an empty path and not some neighbour's.
    for (int id : {102, 109, 99, 200}) EXPECT_EQ(app().quick_path_for(id), "") << id;
    for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(app().quick_path_for(110 + int(i)), roots[i]);
    // One past the last volume, to check the upper bound.
    EXPECT_EQ(app().quick_path_for(110 + int(roots.size())), "");
}

// A volume that comes between opening the quick-pick menu and choosing a row must not make the
// row scan another place. Runs in a child: the installed table stays for the rest of a process.
TEST_F(AppMenuBar, QuickPickRowsKeepTheirPathsWhenTheTableChanges) {
    auto r = testenv::run_child_test("AppMenuBar.DISABLED_QuickPickRowsChild");
    EXPECT_EQ(r.status, 0) << r.output;
    // The exit status alone is not enough: a run in which the test was skipped also ends with 0.
    // The text shows that one test really ran and passed.
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

// The prefix keeps this test out of ordinary runs, and the check for a child process also skips it
// when someone asks for the disabled tests to be run.
TEST_F(AppMenuBar, DISABLED_QuickPickRowsChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    mounts::set_table_for_testing("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                  "2 1 8:17 / /mnt/photos rw - ext4 /dev/sdb1 rw\n");
    app().open_quick_pick_menu(RectF{10, 10, 100, 20});
    // Row 111 is position 1 of the volumes: "/" is at 110 and the photos volume comes next.
    ASSERT_EQ(app().quick_path_for(111), "/mnt/photos");
    // A stick plugged in meanwhile sorts before the row that was shown.
    mounts::set_table_for_testing("1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                  "3 1 8:33 / /media/stick rw - vfat /dev/sdc1 rw\n"
                                  "2 1 8:17 / /mnt/photos rw - ext4 /dev/sdb1 rw\n");
    // Confirms that the new table really moves the stick to position 1. Without that shift the
    // next check would pass even if the path were looked up again at the time of the choice.
    ASSERT_EQ(shell_ops::quick_pick_roots()[1], "/media/stick");
    EXPECT_EQ(app().quick_path_for(111), "/mnt/photos");
    // The next opening shows the new table.
    app().open_quick_pick_menu(RectF{10, 10, 100, 20});
    EXPECT_EQ(app().quick_path_for(111), "/media/stick");
}

TEST_F(AppMenuBar, ExitSavesGeometryAndViewSettings) {
    const std::string dir = config_dir();
    // Both files are removed first, so whatever is found in them afterwards was written by the
    // Exit command.
    std::remove((dir + "/geometry.json").c_str());
    std::remove((dir + "/settings.json").c_str());
    app().m_view_mode = ViewMode::Tree;   // set directly: only Exit writes it
    app().handle_menu_command(704);
    const std::string geometry = read_file(dir + "/geometry.json");
    // The two numbers are the window's width and height. They are searched for as plain text, so
    // the check does not depend on the names of the fields.
    EXPECT_NE(geometry.find("1100"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("720"), std::string::npos) << geometry;
    EXPECT_NE(read_file(dir + "/settings.json").find("\"view_mode\": \"tree\""), std::string::npos);
}

// ---- The real program, driven by key presses ----

struct Program {
    // A fresh configuration folder per program, so that it starts without stored settings and does
    // not write to those of the test process. The member comes before the process because the
    // constructor hands its path to the program.
    std::string config_home = testenv::make_temp_dir("cfg");
    testenv::Process process;
    unsigned long window = 0;

    explicit Program(const std::vector<std::string>& args) {
        std::vector<std::string> argv{KELVORA_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        // The debug log is switched on because the tests follow the program through it: they wait
        // for its lines and count them.
        process = testenv::spawn(argv, {{"XDG_CONFIG_HOME", config_home}, {"KELVORA_DEBUG_LOG", "1"}});
        // Waits for the main window to appear. The value stays 0 if it does not, so the tests
        // assert on it before sending any keys.
        window = testenv::find_window("Kelvora", 20000);
    }
    ~Program() {
        // Reached also when a failed ASSERT leaves the test early. A process that was not started
        // has no positive pid and is left out.
        if (process.pid > 0) process.wait(1);
    }
    // Polls the log until `needle` occurs `times` times (bounded); returns the log.
    std::string wait_for(const std::string& needle, std::size_t times = 1, int timeout_ms = 15000) const {
        std::string log = process.log();
        // The count covers the log from its start, so waiting for a second scan means asking for 2
        // and not for 1 again. With steps of 50 ms the default limit is 300 polls. A timeout is
        // not reported: the log is returned as it is, and the caller has to check it.
        for (int waited = 0; count_of(log, needle) < times && waited < timeout_ms; waited += 50) {
            testenv::run({"sleep", "0.05"});
            log = process.log();
        }
        return log;
    }
    bool key(const std::string& keys, unsigned long target = 0) const {
        const std::string id = std::to_string(target ? target : window);
        // xdotool sends the keys to the window that has the focus, so the focus is moved first and
        // --sync waits until it has arrived. A target of 0 means the main window. False says that
        // one of the two commands failed.
        if (testenv::run({"xdotool", "windowfocus", "--sync", id}).status != 0) return false;
        return testenv::run({"xdotool", "key", "--clearmodifiers", keys}).status == 0;
    }
    // Asks the window to close the way a window manager does, so the program goes through its
    // normal way out. The result is its exit status, which the tests expect to be 0.
    int close() {
        testenv::send_wm_delete(window);
        return process.wait(20000);
    }
};

class AppKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // Each requirement is checked in turn and a missing one skips the test, so a machine
        // without the program, a display or xdotool reports no failure.
        if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first";
        if (!testenv::process_display().ok()) GTEST_SKIP() << "no virtual display";
        if (testenv::run({"xdotool", "--version"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
        // The last argument replaces a DISPLAY that is already set, so the key presses go to the
        // virtual display and not to the desktop of whoever runs the tests.
        setenv("DISPLAY", testenv::process_display().display().c_str(), 1);
    }
};

TEST_F(AppKeys, CtrlOOpensTheFolderChooserAndEscapeStartsNoScan) {
    Program p({});
    ASSERT_NE(p.window, 0u) << p.process.log();
    // A window can exist before its events are handled, so the key is held back until the log says
    // that the main loop runs.
    p.wait_for("main loop starts");
    ASSERT_TRUE(p.key("ctrl+o"));
    const unsigned long chooser = testenv::find_window(tr("Choose folder"), 15000);
    ASSERT_NE(chooser, 0u) << "no folder chooser appeared\n" << p.process.log();
    // Sent to the chooser's own window; the main window would be the default target.
    ASSERT_TRUE(p.key("Escape", chooser));
    // The chooser goes away; the program is still running and has scanned nothing.
    for (int i = 0; i < 200 && testenv::find_window(tr("Choose folder"), 50) != 0; ++i) testenv::run({"sleep", "0.05"});
    EXPECT_EQ(testenv::find_window(tr("Choose folder"), 50), 0u);
    EXPECT_EQ(p.close(), 0) << p.process.log();
    // Read after the program has ended, so the log is complete. The program was started without a
    // folder, so even one scan would have to come from the chooser.
    EXPECT_EQ(count_of(p.process.log(), "start_scan"), 0u) << p.process.log();
}

TEST_F(AppKeys, F5RescansOncePerPress) {
    testenv::TempTree tree;
    tree.file("a.bin", 1 << 20);
    tree.file("d/b.bin", 1 << 20);
    Program p({tree.root()});
    ASSERT_NE(p.window, 0u) << p.process.log();
    // Rescan is off while a scan runs, so F5 has to wait for the first scan to finish.
    p.wait_for("scan finished");
    ASSERT_TRUE(p.key("F5"));
    // A second action of the same press would restart the scan at once: count the starts once
    // the rescan has finished.
    const std::string log = p.wait_for("scan finished", 2);
    EXPECT_EQ(count_of(log, "scan finished"), 2u) << log;
    // One start belongs to the scan at launch and one to F5.
    EXPECT_EQ(count_of(log, "start_scan"), 2u) << log;
    EXPECT_EQ(p.close(), 0) << p.process.log();
}

TEST_F(AppKeys, AltUpAndAltDownMoveOneLevelPerPress) {
    testenv::TempTree tree;
    tree.file("one/two/three/deep.bin", 2 << 20);
    tree.file("one/two/side.bin", 1 << 20);
    tree.file("top.bin", 1 << 10);
    Program p({tree.root()});
    ASSERT_NE(p.window, 0u) << p.process.log();
    p.wait_for("scan finished");
    // Each press waits for its own log line before the next one is sent, so the three moves cannot
    // overlap. There is one folder to enter at each level used: one, then two.
    ASSERT_TRUE(p.key("alt+Down"));
    p.wait_for("zoom depth", 1);
    ASSERT_TRUE(p.key("alt+Down"));
    p.wait_for("zoom depth", 2);
    ASSERT_TRUE(p.key("alt+Up"));
    const std::string log = p.wait_for("zoom depth", 3);
    EXPECT_EQ(p.close(), 0) << log;
    std::vector<std::string> depths;
    // Takes the log again after the program has closed, so an additional move logged late would
    // still be found and make the list longer than expected.
    std::istringstream lines(p.process.log());
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("zoom depth ");
        // 11 is the length of "zoom depth " with its trailing space, so what remains of the line
        // is the depth itself.
        if (at != std::string::npos) depths.push_back(line.substr(at + 11));
    }
    EXPECT_EQ(depths, (std::vector<std::string>{"1", "2", "1"})) << p.process.log();
}

TEST_F(AppKeys, CtrlQSavesTheViewSettingsAndExits) {
    Program p({});
    ASSERT_NE(p.window, 0u) << p.process.log();
    p.wait_for("main loop starts");
    ASSERT_TRUE(p.key("ctrl+q"));
    // Nothing asks the window to close here: the program has to end by itself on the key press,
    // and with status 0.
    EXPECT_EQ(p.process.wait(20000), 0) << p.process.log();
    const std::string settings = read_file(p.config_home + "/Kelvora/settings.json");
    // The configuration folder was empty at the start, so this is the view the program uses
    // without stored settings, and its presence shows that the file was written on the way out.
    EXPECT_NE(settings.find("\"view_mode\": \"map\""), std::string::npos) << settings;
    EXPECT_NE(read_file(p.config_home + "/Kelvora/geometry.json").find("1100"), std::string::npos);
}

}  // namespace

namespace {

// View's Map/Tree and Type/Age/Growth rows are radio items whose mark follows the choice in use,
// however it was made (the toolbar's segments, the menu itself).
TEST_F(AppMenuBar, ViewChoicesAreRadioRowsMarkingTheOneInUse) {
    // The three combinations are chosen so that each of the five rows is marked in at least one of
    // them and unmarked in at least one other.
    struct Case {
        ViewMode view;
        ColorMode color;
    } cases[] = {{ViewMode::Map, ColorMode::Heat}, {ViewMode::Tree, ColorMode::Category}, {ViewMode::Map, ColorMode::Growth}};
    for (const Case& c : cases) {
        app().set_view_mode(c.view);
        app().set_color_mode(c.color);
        app().sync_menu_state();
        const Menus m = read_menus(app());
        struct Row {
            Command command;
            bool on;
        } rows[] = {{Command::ViewMap, c.view == ViewMode::Map},
                    {Command::ViewTree, c.view == ViewMode::Tree},
                    {Command::ColorType, c.color == ColorMode::Category},
                    {Command::ColorAge, c.color == ColorMode::Heat},
                    {Command::ColorGrowth, c.color == ColorMode::Growth}};
        for (const Row& r : rows) {
            const MenuItemInfo* item = m.by_cmd(cmd(r.command));
            ASSERT_NE(item, nullptr) << cmd(r.command);
            // The type is asserted before the casts below, which need a check item.
            ASSERT_TRUE(GTK_IS_CHECK_MENU_ITEM(item->widget)) << cmd(r.command);
            EXPECT_TRUE(gtk_check_menu_item_get_draw_as_radio(GTK_CHECK_MENU_ITEM(item->widget)));
            EXPECT_EQ((bool)gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item->widget)), r.on) << cmd(r.command);
        }
    }
    // Choosing from the menu marks the row chosen and runs nothing twice.
    const Menus m = read_menus(app());
    // Activating the widget takes the same way as a click on it. The loop ended with Growth, so
    // choosing Type is a real change, and the old mark has to go as well as the new one appear.
    gtk_menu_item_activate(GTK_MENU_ITEM(m.by_cmd(cmd(Command::ColorType))->widget));
    drain();
    app().sync_menu_state();
    EXPECT_EQ(app().m_color_mode, ColorMode::Category);
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(read_menus(app()).by_cmd(cmd(Command::ColorType))->widget)));
    EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(read_menus(app()).by_cmd(cmd(Command::ColorGrowth))->widget)));
}

// View › Sizes holds "On disk" and "Apparent" as radio rows marking the size in use; choosing one
// counts that size and stores it.
TEST_F(AppMenuBar, SizesAreRadioRowsOfTheirSubmenu) {
    const Menus menus = read_menus(app());
    const MenuItemInfo* sizes = menus.by_cmd(cmd(Command::Sizes));
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->label, mnemonic(tr("Sizes")));
    // The two size rows lie one level deeper than by_cmd() looks, so the submenu is taken from the
    // Sizes item and searched by the lambda below.
    GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(sizes->widget));
    ASSERT_NE(sub, nullptr);
    auto row = [&](Command c) -> GtkWidget* {
        for (GtkWidget* item : children_of(sub))
            if (describe(item).cmd == cmd(c)) return item;
        return nullptr;
    };
    // Disk comes last on purpose for what follows: activating Apparent after the loop then changes
    // the value instead of confirming it.
    for (const SizeKind kind : {SizeKind::Apparent, SizeKind::Disk}) {
        app().set_size_kind(kind);
        app().sync_menu_state();
        // Both tuples deduce to the same type because the literals decay to const char*, which the
        // braced list needs. Exactly one of the two rows is expected to be marked in each round.
        for (const auto& [c, label, on] : {std::tuple{Command::SizesOnDisk, "On disk", kind == SizeKind::Disk},
                                           std::tuple{Command::SizesApparent, "Apparent", kind == SizeKind::Apparent}}) {
            GtkWidget* item = row(c);
            ASSERT_TRUE(item && GTK_IS_CHECK_MENU_ITEM(item)) << cmd(c);
            EXPECT_EQ(describe(item).label, mnemonic(tr(label)));
            EXPECT_TRUE(gtk_check_menu_item_get_draw_as_radio(GTK_CHECK_MENU_ITEM(item)));
            EXPECT_EQ((bool)gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)), on) << cmd(c);
        }
    }
    gtk_menu_item_activate(GTK_MENU_ITEM(row(Command::SizesApparent)));
    drain();
    EXPECT_EQ(app().m_size_kind, SizeKind::Apparent);
    // The choice made through the widget has to reach the shared store too, and not just the App's
    // member.
    EXPECT_EQ(SettingsStore::instance().get().size_kind, "apparent");
    app().set_size_kind(SizeKind::Disk);
}

}  // namespace
