// The menu tables: each command in one row, shortcuts that do not collide, texts that are
// translated, and the tile menu's rows chosen from the table by the node they are for.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "commands.h"
#include "i18n_data.h"

namespace {

bool is_translation_key(const char* key) {
    for (int i = 0; i < i18n_data::KEY_COUNT; ++i)
        if (std::strcmp(i18n_data::KEYS[i], key) == 0) return true;
    return false;
}

std::vector<const MenuRow*> every_row() {
    std::vector<const MenuRow*> rows;
    for (const MenuTable& t : commands::menu_bar())
        for (const MenuRow& r : t.rows) rows.push_back(&r);
    for (const MenuRow& r : commands::tile_menu()) rows.push_back(&r);
    return rows;
}

TEST(Commands, EachCommandHasOneRowAndEveryTextIsTranslated) {
    std::set<int> seen;
    for (const MenuTable& t : commands::menu_bar()) EXPECT_TRUE(is_translation_key(t.title)) << t.title;
    for (const MenuRow* r : every_row()) {
        if (r->kind == MenuRow::Kind::Separator) {
            EXPECT_EQ(r->command, Command::None);
            continue;
        }
        ASSERT_NE(r->command, Command::None) << r->label;
        EXPECT_TRUE(seen.insert(cmd(r->command)).second) << "two rows run " << cmd(r->command);
        EXPECT_EQ(commands::row_of(r->command), r) << r->label;
        ASSERT_TRUE(r->label);
        EXPECT_TRUE(is_translation_key(r->label)) << r->label;
        // A row does something, or opens a submenu whose rows the dispatcher takes as a range.
        EXPECT_TRUE(r->run || r->kind == MenuRow::Kind::Submenu) << r->label;
    }
    // No row lies in a range the dispatcher hands to a range's handler first.
    const std::pair<Command, Command> ranges[] = {{Command::QuickHome, Command::QuickMountLast},
                                                  {Command::LanguageAuto, Command::LanguageLast},
                                                  {Command::ThemeAuto, Command::ThemeDark},
                                                  {Command::CompareNothing, Command::CompareLast},
                                                  {Command::QuickRecentFirst, Command::QuickRecentLast}};
    for (int id : seen) {
        for (const auto& [first, last] : ranges) EXPECT_LT(index_in(id, first, last), 0) << id;
        EXPECT_LT(id, cmd(Command::CrumbFirst));
    }
}

TEST(Commands, ShortcutsAreUniqueAndFoundByTheirKeys) {
    std::map<std::pair<guint, int>, std::string> keys;
    for (const MenuRow* r : every_row()) {
        if (r->shortcut.key == 0) continue;
        EXPECT_TRUE(keys.emplace(std::make_pair(r->shortcut.key, (int)r->shortcut.mods), r->label).second) << r->label;
        EXPECT_EQ(commands::shortcut_row(r->shortcut.key, r->shortcut.mods), r) << r->label;
        // Other modifiers held as well still reach the row, unless another row is bound to them
        // (Shift+F5 refreshes one folder, F5 rescans).
        const auto with_shift = (GdkModifierType)(r->shortcut.mods | GDK_SHIFT_MASK);
        const MenuRow* own = r;
        for (const MenuRow* o : every_row())
            if (o->shortcut.key == r->shortcut.key && o->shortcut.mods == with_shift) own = o;
        EXPECT_EQ(commands::shortcut_row(r->shortcut.key, with_shift), own) << r->label;
    }
    EXPECT_EQ(commands::shortcut_row(GDK_KEY_Up, (GdkModifierType)0), nullptr);   // the walk's key, not Alt+Up
    ASSERT_NE(commands::shortcut_row(GDK_KEY_F5, (GdkModifierType)0), nullptr);
    EXPECT_EQ(commands::shortcut_row(GDK_KEY_F5, (GdkModifierType)0)->command, Command::Rescan);
}

// The tile menu offers what its table's rows say for the node: a folder with children is
// entered and packed, a file is neither, and the mark row follows the delete list.
TEST(Commands, TileMenuRowsFollowTheNode) {
    App app;
    const FileNodePtr f = fixture::file("/r", "a.txt", 10);
    const FileNodePtr sub = fixture::folder("/r/sub", {fixture::file("/r/sub", "b", 5)});
    const FileNodePtr root = fixture::folder("/r", {f, sub});
    fixture::install_root(app, root);
    auto ids = [&] {
        std::vector<int> out;
        for (const App::MenuEntry& e : app.m_menu) out.push_back(e.id);
        return out;
    };
    app.open_tile_menu(root->children[1], 10, 10);
    EXPECT_EQ(ids(), (std::vector<int>{cmd(Command::TileReveal), cmd(Command::TileCopyPath), cmd(Command::TileZoomIn),
                                       cmd(Command::TileRefresh), cmd(Command::TileCompress), 0, cmd(Command::TileMark)}));
    app.close_overlay();
    app.toggle_basket(root->children[0]);
    app.open_tile_menu(root->children[0], 10, 10);
    EXPECT_EQ(ids(), (std::vector<int>{cmd(Command::TileReveal), cmd(Command::TileCopyPath), 0,
                                       cmd(Command::TileUnmark)}));
}

}  // namespace
