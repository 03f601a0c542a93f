// The view state carried across every change of the tree by one rule: in the App (a deletion, its
// undo, an opened group, a refreshed folder, a rescan, an opened scan file, on real folders) and
// ViewState::carry alone on the tree updates' results (the overflow tile, a group found again by
// its name, an emptied folder). Nothing here paints (the binary also runs under ThreadSanitizer).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "scan_file.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_update.h"
#include "view_state.h"

#if defined(__SANITIZE_THREAD__)
// Why: GLib's mutexes are futexes that ThreadSanitizer does not see, so the main context's own
// bookkeeping (a job thread attaching its idle source while the test spins the loop) looks like a
// race inside libglib; fontconfig runs on a GLib thread that Pango starts with the first text
// shaped. Accesses made by those libraries are left unchecked; the App's members are still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\ncalled_from_lib:libfontconfig.so.1\n";
}
#endif

namespace {

using testenv::iterate_until;
namespace fs = std::filesystem;

// The view as paths below the tree's root ("" for the root; a group as "<folder>/*<name>"), each
// handle checked to be the node the tree shown holds at that place, not a copy of an older tree.
struct Seen {
    std::vector<std::string> zoom;
    std::string selected;
    std::set<std::string> expanded;
    std::vector<std::string> basket;
    bool hovered = false;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    auto list = [&](const auto& v) {
        out << "[";
        for (const std::string& p : v) out << " " << p;
        out << " ]";
    };
    out << "zoom ";
    list(s.zoom);
    out << " selected " << (s.selected.empty() ? "-" : s.selected) << " expanded ";
    list(s.expanded);
    out << " basket ";
    list(s.basket);
    return out << (s.hovered ? " hovered" : "");
}

std::string rel_of(const FileNodePtr& root, const FileNode& n) {
    std::string p = n.path();
    p = p.size() > root->path().size() ? p.substr(root->path().size() + 1) : std::string();
    return n.is_aggregate ? p + "/*" + n.name : p;
}

// The node the tree holds where `n` says it is (a group: in its folder, by name).
FileNodePtr held(const FileNodePtr& root, const FileNode& n) {
    const FileNodePtr at = tree_update::find(root, n.path());
    if (!at || !n.is_aggregate) return at;
    for (const FileNodePtr& c : at->children)
        if (c->is_aggregate && c->name == n.name) return c;
    return nullptr;
}

Seen seen(const ViewState& view, const FileNodePtr& root) {
    Seen s;
    auto name = [&](const FileNodePtr& n) {
        EXPECT_EQ(held(root, *n), n) << n->path() << " is not the tree's own node";
        return rel_of(root, *n);
    };
    for (const FileNodePtr& n : view.path) s.zoom.push_back(name(n));
    if (view.selected) s.selected = name(view.selected);
    for (const FileNodePtr& n : view.basket) s.basket.push_back(name(n));
    s.hovered = view.hovered != nullptr;
    // Open rows by id: every folder and group of the tree whose id is listed.
    std::vector<FileNodePtr> todo{root};
    while (!todo.empty()) {
        const FileNodePtr n = std::move(todo.back());
        todo.pop_back();
        if (n != root && view.expanded.count(n->id)) s.expanded.insert(rel_of(root, *n));
        for (const FileNodePtr& c : n->children) todo.push_back(c);
    }
    return s;
}

FileNodePtr group_in(const FileNodePtr& folder) {
    for (const FileNodePtr& c : folder->children)
        if (c->is_aggregate) return c;
    return nullptr;
}

// ---- In the App, on real folders ----

// A folder scanned in an App of its own, and the view standing in it: docs shown in the Tree view,
// its sub and sub/deeper open, sub/c.bin selected, three entries listed, the pointer over big.bin.
struct Standing {
    Standing() {
        // Each above the size below which files are grouped, but the two notes, which make a group.
        t.file("big.bin", 900 << 10);
        t.file("docs/a.bin", 700 << 10);
        t.file("docs/b.bin", 600 << 10);
        t.file("docs/sub/c.bin", 500 << 10);
        t.file("docs/sub/deeper/d.bin", 400 << 10);
        t.file("docs/note1.txt", 1000);
        t.file("docs/note2.txt", 2000);
        t.file("pics/p.bin", 800 << 10);
        app.m_group_wait = std::chrono::milliseconds(0);
    }
    FileNodePtr node(const std::string& rel) const { return tree_update::find(app.m_root, t.path(rel)); }
    bool settled() {
        return iterate_until([&] {
            return !app.m_scanning && !app.m_deleting && !app.m_trash_measuring && !app.m_refreshing && !app.m_group_reading &&
                   app.m_group_queue.empty();
        });
    }
    void stand() {
        app.start_scan(t.root());
        ASSERT_TRUE(settled());
        ASSERT_TRUE(app.m_root);
        app.set_view_mode(ViewMode::Tree);
        app.zoom_into(node("docs"));
        app.set_expanded(node("docs/sub"), true);
        app.set_expanded(node("docs/sub/deeper"), true);
        app.select(node("docs/sub/c.bin"));
        for (const char* rel : {"docs/b.bin", "pics/p.bin", "docs/sub/deeper/d.bin"}) app.toggle_basket(node(rel));
        app.m_view.hovered = node("big.bin");
        const Seen before{{"docs"}, "docs/sub/c.bin", {"docs/sub", "docs/sub/deeper"},
                          {"docs/b.bin", "pics/p.bin", "docs/sub/deeper/d.bin"}, true};
        ASSERT_EQ(seen(app.m_view, app.m_root), before);
    }

    testenv::TempTree t;
    App app;
};

TEST(AppViewState, EveryChangeOfTheTreeCarriesTheViewByOneRule) {
    struct Case {
        const char* what;
        std::function<void(Standing&)> change;
        Seen want;
        const char* in_tree;   // an entry the new tree holds
    } cases[] = {
        // The listed entries go to the trash and leave the list; the rest stays as it was.
        {"a deletion",
         [](Standing& f) {
             f.app.empty_basket_to_trash();
             ASSERT_TRUE(f.settled());
         },
         {{"docs"}, "docs/sub/c.bin", {"docs/sub", "docs/sub/deeper"}, {}, false},
         "docs/a.bin"},
        // They come back where they were; the list stays empty, nothing is selected after an undo.
        {"an undo",
         [](Standing& f) {
             f.app.empty_basket_to_trash();
             ASSERT_TRUE(f.settled());
             ASSERT_TRUE(f.app.undo_offered());
             f.app.undo_last_trash();
             ASSERT_TRUE(f.settled());
         },
         {{"docs"}, "", {"docs/sub", "docs/sub/deeper"}, {}, false},
         "docs/sub/deeper/d.bin"},
        // The group's files are read and the group opens as a row of its own.
        {"an opened group",
         [](Standing& f) {
             f.app.set_expanded(group_in(f.node("docs")), true);
             ASSERT_TRUE(f.settled());
         },
         {{"docs"}, "docs/sub/c.bin", {"docs/sub", "docs/sub/deeper", "docs/*Small files"},
          {"docs/b.bin", "pics/p.bin", "docs/sub/deeper/d.bin"}, false},
         "docs/note2.txt"},
        // sub is read again with deeper gone and a new file: what is still there is found again.
        {"a refreshed folder",
         [](Standing& f) {
             fs::remove_all(f.t.path("docs/sub/deeper"));
             f.t.file("docs/sub/e.bin", 300 << 10);
             f.app.refresh_folder(f.node("docs/sub"));
             ASSERT_TRUE(f.settled());
         },
         {{"docs"}, "docs/sub/c.bin", {"docs/sub"}, {"docs/b.bin", "pics/p.bin"}, false},
         "docs/sub/e.bin"},
        // The folder is scanned anew: the place returns, the list starts empty.
        {"a rescan",
         [](Standing& f) {
             fs::remove_all(f.t.path("docs/sub/deeper"));
             f.app.rescan();
             ASSERT_TRUE(f.settled());
         },
         {{"docs"}, "docs/sub/c.bin", {"docs/sub"}, {}, false},
         "docs/sub/c.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Standing f;
        f.stand();
        if (::testing::Test::HasFatalFailure()) return;
        c.change(f);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(f.app.m_root);
        EXPECT_EQ(seen(f.app.m_view, f.app.m_root), c.want);
        EXPECT_TRUE(f.node(c.in_tree)) << c.in_tree;
    }
}

// An opened scan file is a tree of its own: the view starts at its root with nothing listed.
TEST(AppViewState, AnOpenedScanFileStartsAtItsRoot) {
    Standing f;
    f.stand();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    testenv::TempTree out;
    const std::string saved = out.path("scan.json");
    std::string error;
    ASSERT_TRUE(scan_file::save_tree(f.app.m_root, saved, error)) << error;
    f.app.open_scan_file(saved);
    ASSERT_TRUE(iterate_until([&] { return f.app.m_opened_scan && !f.app.m_scanning; }));
    EXPECT_EQ(seen(f.app.m_view, f.app.m_root), Seen{});
}

// ---- ViewState::carry alone ----

// A tree of real folders, scanned, and a view standing in it.
class CarryRule : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) t.file("wide/f" + std::to_string(i) + ".bin", (600 - 50 * i) << 10);
        t.file("wide/gone/x.bin", 300 << 10);
        t.file("wide/n1.txt", 1000);
        t.file("wide/n2.txt", 2000);
        ScanProgress progress;
        root = scanner::scan(t.root(), progress, scanner::Options{});
        ASSERT_TRUE(root);
    }
    FileNodePtr at(const std::string& rel) const { return tree_update::find(root, t.path(rel)); }

    testenv::TempTree t;
    FileNodePtr root;
};

TEST_F(CarryRule, FoldersStayEnteredOnlyAsTheSameEntryOrWhereTheyCanBeEntered) {
    // Emptied by a deletion, the folder entered stays: it is the same entry.
    ViewState view;
    view.path = {at("wide"), at("wide/gone")};
    tree_update::Result emptied = tree_update::without(root, {t.path("wide/gone/x.bin")});
    view.carry(TreeChange{.root = emptied.root, .rebuilt = emptied.rebuilt, .cut = emptied.cut});
    EXPECT_EQ(seen(view, emptied.root).zoom, (std::vector<std::string>{"wide", "wide/gone"}));

    // Found again only by its path in a tree made anew, it must have something in it.
    const std::unique_ptr<KeptPlace> kept = view.keep(emptied.root, view.path.back());
    ASSERT_TRUE(kept);
    ViewState anew;
    anew.carry(TreeChange{.root = emptied.root, .anew = true, .kept = kept.get()});
    EXPECT_EQ(seen(anew, emptied.root).zoom, std::vector<std::string>{"wide"});

    // Gone, its nearest folder that can be entered ends the path.
    ViewState gone;
    gone.path = {at("wide"), at("wide/gone")};
    tree_update::Result removed = tree_update::without(root, {t.path("wide/gone")});
    gone.carry(TreeChange{.root = removed.root, .rebuilt = removed.rebuilt, .cut = removed.cut});
    EXPECT_EQ(seen(gone, removed.root).zoom, std::vector<std::string>{"wide"});
}

TEST_F(CarryRule, TheOverflowTileIsMadeAgainFromWhatItFoldedAndAGroupIsFoundByItsName) {
    const FileNodePtr wide = at("wide");
    // An overflow tile as the layout makes it, at the place of the first item it folds: here the
    // three smallest entries but the group (f4.bin, f5.bin and the folder gone).
    auto overflow = std::make_shared<FileNode>();
    overflow->name = "3 more";
    overflow->is_aggregate = true;
    for (const FileNodePtr& c : wide->children) {
        if (c->is_aggregate || c->size > (400 << 10) + 4096) continue;
        overflow->children.push_back(c);
        overflow->size += c->size;
    }
    ASSERT_EQ(overflow->children.size(), 3u);
    overflow->place = overflow->children.front()->place;
    overflow->seal();
    const FileNodePtr folded_gone = overflow->children[1];   // f5.bin
    ViewState view;
    view.path = {wide, overflow};
    view.selected = group_in(wide);
    ASSERT_TRUE(view.selected);

    tree_update::Result update = tree_update::without(root, {folded_gone->path()});
    view.carry(TreeChange{.root = update.root, .rebuilt = update.rebuilt, .cut = update.cut});
    ASSERT_EQ(view.path.size(), 2u);
    EXPECT_EQ(view.path[0], tree_update::find(update.root, wide->path()));
    EXPECT_NE(view.path[1], FileNodePtr(overflow));
    ASSERT_EQ(view.path[1]->children.size(), 2u);
    for (const FileNodePtr& c : view.path[1]->children) EXPECT_NE(c->id, folded_gone->id);
    EXPECT_EQ(view.selected, group_in(view.path[0]));

    // In a tree read anew, the group is found in its folder by its name; the overflow tile, no
    // folder, is not entered again.
    ScanProgress progress;
    const FileNodePtr again = scanner::scan(t.root(), progress, scanner::Options{});
    const std::unique_ptr<KeptPlace> kept = view.keep(update.root, view.path.back());
    ViewState anew;
    anew.carry(TreeChange{.root = again, .anew = true, .kept = kept.get()});
    EXPECT_EQ(seen(anew, again).selected, "wide/*" + view.selected->name);
    EXPECT_EQ(seen(anew, again).zoom, std::vector<std::string>{"wide"});
}

// An opened group whose files all went leaves the tree with them, and the view with it.
TEST_F(CarryRule, AnOpenedGroupWhoseFilesAllWentIsLeft) {
    const FileNodePtr wide = at("wide");
    const FileNodePtr closed = group_in(wide);
    ASSERT_TRUE(closed);
    auto opened = std::make_shared<FileNode>(*closed);
    for (const char* name : {"n1.txt", "n2.txt"}) {
        auto f = std::make_shared<FileNode>();
        f->name = name;
        f->place = make_place(wide->place, name);
        f->size = 4096;
        f->file_count = 1;
        f->seal();
        opened->children.push_back(f);
    }
    opened->seal();
    tree_update::Result open = tree_update::replaced(root, wide->path(), closed->id, opened);
    ASSERT_TRUE(open.root);
    ViewState view;
    view.path = {tree_update::find(open.root, wide->path()), opened};
    view.selected = opened->children[0];
    view.basket = {opened->children[1]};
    ASSERT_EQ(seen(view, open.root).zoom, (std::vector<std::string>{"wide", "wide/*" + closed->name}));

    tree_update::Result update = tree_update::without(open.root, {t.path("wide/n1.txt"), t.path("wide/n2.txt")});
    view.carry(TreeChange{.root = update.root, .rebuilt = update.rebuilt, .cut = update.cut});
    EXPECT_EQ(seen(view, update.root), (Seen{{"wide"}, "", {}, {}, false}));
}

}  // namespace
