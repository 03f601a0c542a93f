// The delete list, reclaimable junk, the deletion workflow and the packing job of an in-process
// App: marking rules on in-memory trees, then real jobs on real files (the sandbox's home trash,
// a tmpfs volume without a usable trash, the real tar), with the GLib main loop iterated until the
// completions have run.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "deletion_guard.h"
#include "format.h"
#include "i18n.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_update.h"

#if defined(__SANITIZE_THREAD__)
// Why: GLib's mutexes are futexes that ThreadSanitizer does not see, so the main context's own
// bookkeeping (a job thread attaching its idle source while the test spins the loop) looks like a
// race inside libglib. Accesses made by libglib itself are left unchecked; the App's members are
// still checked everywhere. The same holds for fontconfig, which Pango starts on a GLib thread of
// its own when the first frame is painted.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\ncalled_from_lib:libfontconfig.so.1\n";
}
#endif

namespace {

using testenv::exists_l;
using testenv::expect_child_passed;
using testenv::home_trash;
using testenv::iterate_until;
using fixture::file;
using fixture::folder;
using Act = App::Act;

// Runs the job started last until its completion has run on this thread, and the measurement of
// the trash that a trash job's completion starts, so that no message of it is pending afterwards.
bool finish_job(App& app) {
    return iterate_until([&] { return !app.m_deleting && !app.m_compressing && !app.m_trash_measuring; });
}

// Waits, without running the main loop, until the deletion job has posted its completion.
bool wait_for_posted_completion(App& app) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (app.m_delete_job.posted()) return true;
        g_usleep(1000);
    }
    return false;
}

std::string home() { return std::getenv("HOME"); }

std::vector<std::string> paths_of(const std::vector<FileNodePtr>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n->path());
    return out;
}

FileNodePtr child_named(const FileNodePtr& node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& c : node->children)
        if (c->name == name) return c;
    return nullptr;
}

void expect_buttons(const App& app, const std::vector<App::DialogButton>& want) {
    ASSERT_EQ(app.m_dialog_buttons.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(app.m_dialog_buttons[i].id, want[i].id) << i;
        EXPECT_EQ(app.m_dialog_buttons[i].label, want[i].label) << i;
        EXPECT_EQ(app.m_dialog_buttons[i].destructive, want[i].destructive) << i;
        EXPECT_EQ(app.m_dialog_buttons[i].cancel, want[i].cancel) << i;
    }
}

// ---- The delete list on an in-memory tree below the sandbox's home folder ----

class Basket : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string h = home();
        m_build = folder(h + "/proj/build", {file(h + "/proj/build", "o.o", 400)});
        m_a = file(h + "/proj", "a.txt", 100);
        m_b = folder(h + "/proj/b", {file(h + "/proj/b", "c.txt", 50)});
        m_proj = folder(h + "/proj", {m_build, m_a, m_b});
        m_projects = folder(h + "/projects", {file(h + "/projects", "x.txt", 300)});
        m_report = file(h + "/Documents", "report.pdf", 200);
        m_documents = folder(h + "/Documents", {m_report});
        m_small = file(h, "Small files", 30, [](FileNode& n) { n.is_aggregate = true; });
        m_repaired = file(h, "bad\xEF\xBF\xBD.txt", 20, [](FileNode& n) { n.path_repaired = true; });
        m_root = folder(h, {m_proj, m_projects, m_documents, m_small, m_repaired});
        fixture::install_root(m_app, m_root);
        I18n::instance().set_language("en");
    }
    std::vector<std::string> listed() const { return paths_of(m_app.m_view.basket); }
    App m_app;
    FileNodePtr m_build, m_a, m_b, m_proj, m_projects, m_report, m_documents, m_small, m_repaired, m_root;
};

TEST_F(Basket, TogglingTwiceRestoresTheListAndKeepsTheOrder) {
    m_app.toggle_basket(m_a);
    m_app.toggle_basket(m_projects);
    m_app.toggle_basket(m_build);
    EXPECT_EQ(listed(), (std::vector<std::string>{m_a->path(), m_projects->path(), m_build->path()}));
    m_app.toggle_basket(m_a);
    EXPECT_EQ(listed(), (std::vector<std::string>{m_projects->path(), m_build->path()}));
    m_app.toggle_basket(m_a);
    EXPECT_EQ(listed(), (std::vector<std::string>{m_projects->path(), m_build->path(), m_a->path()}));
    EXPECT_EQ(m_app.basket_total_bytes(), 300 + 400 + 100);
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
}

TEST_F(Basket, ItemsAreComparedById) {
    m_app.toggle_basket(m_a);
    // The same item found again in a rebuilt tree is another object with the same id.
    auto again = std::make_shared<FileNode>(*m_a);
    EXPECT_TRUE(m_app.is_in_basket(again));
    EXPECT_FALSE(m_app.is_in_basket(m_b));
    EXPECT_FALSE(m_app.is_in_basket(nullptr));
    m_app.toggle_basket(again);
    EXPECT_TRUE(m_app.m_view.basket.empty());
    m_app.toggle_basket(m_a);
    m_app.toggle_basket(m_b);
    m_app.remove_from_basket(again);
    EXPECT_EQ(listed(), std::vector<std::string>{m_b->path()});
}

TEST_F(Basket, AListedFolderCoversItsDescendantsButNotPrefixSiblings) {
    m_app.toggle_basket(m_proj);
    m_app.toggle_basket(m_build);   // inside proj: nothing changes, no message
    EXPECT_EQ(listed(), std::vector<std::string>{m_proj->path()});
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
    m_app.toggle_basket(m_projects);   // shares "proj" as a prefix, but is no descendant
    EXPECT_EQ(listed(), (std::vector<std::string>{m_proj->path(), m_projects->path()}));
}

TEST_F(Basket, ListingAFolderDropsItsListedDescendants) {
    m_app.toggle_basket(m_projects);
    m_app.toggle_basket(m_a);
    m_app.toggle_basket(m_b);
    m_app.toggle_basket(m_proj);
    EXPECT_EQ(listed(), (std::vector<std::string>{m_projects->path(), m_proj->path()}));
}

TEST_F(Basket, AProtectedFolderDropsListedDescendantsAndExplains) {
    m_app.toggle_basket(m_report);
    EXPECT_EQ(listed(), std::vector<std::string>{m_report->path()});
    m_app.toggle_basket(m_documents);   // the home folder's Documents is protected
    EXPECT_TRUE(m_app.m_view.basket.empty());
    EXPECT_EQ(m_app.m_overlay, App::Overlay::Dialog);
    EXPECT_EQ(m_app.m_dialog_title, "Protected");
    EXPECT_EQ(m_app.m_dialog_message, "\u201cDocuments\u201d is protected and cannot be moved to Trash.");
    EXPECT_EQ(m_app.m_protected_note, m_app.m_dialog_message);
    expect_buttons(m_app, {{602, "OK", false, true}});
}

// A read-only node is refused by the rule the menus and the status bar show (mark_refusal), with
// its reason, and like a protected folder it still drops its listed descendants.
TEST_F(Basket, ReadOnlyItemsAreRefusedWithTheirReason) {
    const std::string h = home();
    FileNodePtr inside = file(h + "/cdrom", "song.ogg", 300);
    FileNodePtr cdrom = folder(h + "/cdrom", {inside}, [](FileNode& n) { n.is_readonly = true; });
    FileNodePtr loose = file(h, "locked.bin", 100, [](FileNode& n) { n.is_readonly = true; });
    fixture::install_root(m_app, folder(h, {cdrom, loose, m_a}));
    m_app.toggle_basket(inside);   // listed around the rule (a read-only child of a writable folder)
    ASSERT_EQ(listed(), std::vector<std::string>{inside->path()});
    for (const FileNodePtr& n : {cdrom, loose}) {
        SCOPED_TRACE(n->name);
        ASSERT_NE(m_app.mark_refusal(*n), nullptr);
        m_app.m_view.selected = n;
        m_app.on_key(GDK_KEY_Delete, GdkModifierType(0));
        EXPECT_TRUE(m_app.m_view.basket.empty());
        EXPECT_EQ(m_app.m_overlay, App::Overlay::Dialog);
        EXPECT_EQ(m_app.m_dialog_title, "Read-only location");
        EXPECT_EQ(m_app.m_dialog_message,
                  "\u201c" + n->name + "\u201d is in a read-only location and cannot be moved to Trash.");
        expect_buttons(m_app, {{602, "OK", false, true}});
        m_app.handle_dialog_command(602);
    }
    m_app.toggle_basket(m_a);
    EXPECT_EQ(listed(), std::vector<std::string>{m_a->path()});
}

TEST_F(Basket, RootAggregatesAndRepairedPathsNeverEnter) {
    m_app.toggle_basket(m_root);
    m_app.toggle_basket(m_small);
    m_app.toggle_basket(m_repaired);
    m_app.toggle_basket(nullptr);
    EXPECT_TRUE(m_app.m_view.basket.empty());
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
    // The Delete key marks the selection, and does nothing on the root or an aggregate.
    for (const FileNodePtr& n : {m_root, m_small}) {
        m_app.m_view.selected = n;
        m_app.on_key(GDK_KEY_Delete, GdkModifierType(0));
        EXPECT_TRUE(m_app.m_view.basket.empty());
    }
    m_app.m_view.selected = m_a;
    m_app.on_key(GDK_KEY_Delete, GdkModifierType(0));
    EXPECT_EQ(listed(), std::vector<std::string>{m_a->path()});
    // Without a tree nothing can be marked.
    App bare;
    bare.toggle_basket(m_a);
    EXPECT_TRUE(bare.m_view.basket.empty());
}

TEST_F(Basket, ConfirmationShowsCountAndTotal) {
    m_app.open_delete_confirmation();
    EXPECT_EQ(m_app.m_dialog_title, "Delete list");
    EXPECT_EQ(m_app.m_dialog_message, "The delete list is empty.");
    expect_buttons(m_app, {{602, "OK", false, true}});
    m_app.close_overlay();

    const std::string h = home();
    FileNodePtr one = file(h, "one", 1'000'000), two = file(h, "two", 2'000'000), three = file(h, "three", 3'000'000);
    fixture::install_root(m_app, folder(h, {one, two, three}));
    for (const auto& n : {one, two, three}) m_app.toggle_basket(n);
    m_app.open_delete_confirmation();
    EXPECT_EQ(m_app.m_dialog_title, "Move to Trash");
    EXPECT_EQ(m_app.m_dialog_message, "Move 3 items \u00b7 " + fmt::bytes(6'000'000) + " to Trash?");
    expect_buttons(m_app, {{600, "Cancel", false, true}, {601, "Move to Trash", true, false}});
}

// The confirmation names what will go: eight items, then the count of the rest; two listed
// folders of one name each say which folder they are in. The box fits the smallest window (a low
// one shows fewer rows and counts more), and the screen reader reads the names it paints.
TEST(BasketNames, TheConfirmationNamesItsItemsAndFitsTheWindow) {
    testenv::TempTree tree;
    tree.file("web/node_modules/react.js", 300'000);
    tree.file("api/node_modules/express.js", 200'000);
    for (int i = 0; i < 9; ++i) tree.file("downloads/file-" + std::to_string(i) + ".iso", 300'000 + 4096 * i);
    ScanProgress progress;
    App app;
    fixture::install_root(app, scanner::scan(tree.root(), progress, scanner::Options{}));
    auto child = [](const FileNodePtr& n, const std::string& name) {
        for (const FileNodePtr& c : n->children)
            if (c->name == name) return c;
        return FileNodePtr{};
    };
    const FileNodePtr web_nm = child(child(app.m_root, "web"), "node_modules");
    const FileNodePtr api_nm = child(child(app.m_root, "api"), "node_modules");
    ASSERT_TRUE(web_nm && api_nm);
    app.toggle_basket(web_nm);
    app.toggle_basket(api_nm);
    for (const FileNodePtr& f : child(app.m_root, "downloads")->children) app.toggle_basket(f);
    ASSERT_EQ(app.m_view.basket.size(), 11u);
    EXPECT_EQ(app.basket_label(0), "node_modules in web");
    EXPECT_EQ(app.basket_label(1), "node_modules in api");
    EXPECT_EQ(app.basket_label(2), app.m_view.basket[2]->name);

    app.open_delete_confirmation();
    ASSERT_EQ(app.m_dialog_items.size(), App::DIALOG_ITEMS_MAX);
    EXPECT_EQ(app.m_dialog_items[0].name, "node_modules in web");
    EXPECT_EQ(app.m_dialog_items[0].size, fmt::bytes(web_nm->size));
    EXPECT_EQ(app.m_dialog_items[1].name, "node_modules in api");

    struct Size {
        double w, h;
        std::size_t shown;   // rows named; the rest counted
    };
    // 1100 x 720 is the default window, 720 x 440 the smallest window's canvas below the menu bar.
    const Size sizes[] = {{1100, 720, 8}, {720, 440, 8}, {720, 300, 0}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string((int)s.w) + " x " + std::to_string((int)s.h));
        auto canvas = fixture::paint(app, s.w, s.h);
        const RectF box = app.m_dialog_rect;
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.max_y(), s.h);
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.max_x(), s.w);
        for (int id : {600, 601}) {
            const App::HitTarget* b = fixture::target(app, Act::DialogButton, id);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->rect.y >= box.y && b->rect.max_y() <= box.max_y()) << id;
        }
        if (s.shown) EXPECT_EQ(app.m_dialog_items_shown, s.shown);
        else EXPECT_LT(app.m_dialog_items_shown, 8u);
        const std::size_t shown = app.m_dialog_items_shown;
        const a11y::Model m = a11y::describe(app);
        std::vector<std::string> labels;
        for (const a11y::Element& e : m.elements)
            if (e.role == a11y::Role::Label && e.key.rfind("dlabel:", 0) == 0 && e.key != "dlabel:message")
                labels.push_back(e.name);
        std::vector<std::string> want;
        for (std::size_t i = 0; i < shown; ++i)
            want.push_back(app.m_dialog_items[i].name + ", " + app.m_dialog_items[i].size);
        want.push_back("and " + std::to_string(11 - shown) + " more");
        EXPECT_EQ(labels, want);
        if (const char* dir = std::getenv("KELVORA_SHOTS_DIR"))
            canvas->write_png(std::string(dir) + "/confirm-names-" + std::to_string((int)s.w) + "x" +
                              std::to_string((int)s.h) + ".png");
    }

    // The chips say the same, and the one under the pointer shows its path.
    app.close_overlay();
    fixture::paint(app, 1400, 720);
    ASSERT_NE(fixture::target(app, Act::BasketRemove, 1), nullptr);
    const App::HitTarget chip_target = *fixture::target(app, Act::BasketRemove, 1);
    const App::HitTarget* chip = &chip_target;
    EXPECT_EQ(chip->node->id, api_nm->id);
    const a11y::Model m = a11y::describe(app);
    bool named_chip = false;
    for (const a11y::Element& e : m.elements)
        if (e.act == Act::BasketRemove && e.index == 1) {
            named_chip = true;
            EXPECT_EQ(e.name, "node_modules in api");
            EXPECT_NE(e.description.find(api_nm->path()), std::string::npos) << e.description;
        }
    EXPECT_TRUE(named_chip);
    auto before = fixture::paint(app, 1400, 720);
    app.on_motion(chip->rect.x + chip->rect.w / 2, chip->rect.y + chip->rect.h / 2);
    EXPECT_EQ(app.m_hovered_chip, api_nm->id);
    auto after = fixture::paint(app, 1400, 720);
    // The tooltip is painted above the chip, over the map.
    long changed = 0;
    for (int y = 0; y < (int)chip->rect.y; ++y)
        for (int x = 0; x < 1400; ++x) changed += before->pixel(x, y) != after->pixel(x, y);
    EXPECT_GT(changed, 500);
    if (const char* dir = std::getenv("KELVORA_SHOTS_DIR")) after->write_png(std::string(dir) + "/chip-tooltip.png");
}

// ---- Reclaimable junk ----

TEST(Reclaimable, TopmostDeletableJunkCountsOnce) {
    const std::string h = home(), w = home() + "/w";
    auto junk = [](FileNode& n) { n.is_junk = true; };
    FileNodePtr cache = folder(w + "/proj/.cache", {folder(w + "/proj/.cache/node_modules", {file(w + "/proj/.cache/node_modules", "m.js", 40)}, junk),
                                                    file(w + "/proj/.cache", "blob", 60)},
                               junk);
    FileNodePtr proj = folder(w + "/proj", {cache, file(w + "/proj", "main.c", 10)});
    FileNodePtr empty = folder(w + "/empty-junk", {folder(w + "/empty-junk/tmp", {}, junk)}, junk);
    FileNodePtr ro = folder(w + "/ro-junk", {folder(w + "/ro-junk/node_modules", {file(w + "/ro-junk/node_modules", "x", 30)}, junk)},
                            [](FileNode& n) {
                                n.is_junk = true;
                                n.is_readonly = true;
                            });
    FileNodePtr bad = folder(w + "/bad-junk", {file(w + "/bad-junk", "y", 25)}, [](FileNode& n) {
        n.is_junk = true;
        n.path_repaired = true;
    });
    FileNodePtr build = folder(w + "/src/build", {file(w + "/src/build", "o", 200)}, junk);
    FileNodePtr src = folder(w + "/src", {build, file(w + "/src", "s.c", 5)});
    FileNodePtr wdir = folder(w, {proj, empty, ro, bad, src});
    // The home folder's own .cache is protected as itself: its junk entries count one by one,
    // the rest of it (a file the fixture does not call junk) does not.
    FileNodePtr thumbs = folder(h + "/.cache/thumbs", {file(h + "/.cache/thumbs", "t", 20)}, junk);
    FileNodePtr home_cache = folder(h + "/.cache", {thumbs, file(h + "/.cache", "z", 50)}, junk);
    FileNodePtr root = folder(h, {wdir, home_cache});

    std::vector<FileNodePtr> got;
    collect_reclaimable(root, got);
    EXPECT_EQ(paths_of(got), (std::vector<std::string>{build->path(), cache->path(), thumbs->path()}));

    App app;
    I18n::instance().set_language("en");
    app.recompute_reclaimable();
    EXPECT_EQ(app.m_reclaimable, 0);
    app.add_reclaimable_to_basket();
    EXPECT_TRUE(app.m_view.basket.empty());
    fixture::install_root(app, root);
    app.recompute_reclaimable();
    EXPECT_EQ(app.m_reclaimable, 320);

    // Twice adds once; a junk folder below a listed folder is covered by it and left out.
    app.toggle_basket(src);
    app.add_reclaimable_to_basket();
    app.add_reclaimable_to_basket();
    EXPECT_EQ(paths_of(app.m_view.basket), (std::vector<std::string>{src->path(), cache->path(), thumbs->path()}));
    EXPECT_EQ(app.basket_total_bytes(), src->size + cache->size + thumbs->size);
}

// A real home: ~/.cache is junk that the guard keeps as itself, so the pill counts the caches in
// it one by one and "mark all" lists them, never ~/.cache. Junk in a folder protected with its
// whole tree, read-only or empty, still counts nothing, and nothing below it either.
TEST(Reclaimable, TheHomeCacheCountsItsEntriesNotItself) {
    I18n::instance().set_language("en");
    testenv::TempTree home_tree(home());
    home_tree.file(".cache/a/blob", 300'000);
    home_tree.file(".cache/b/sub/data", 200'000);
    home_tree.file("Documents/report.odt", 50'000);
    home_tree.file("code/app/node_modules/x/index.js", 120'000);
    ScanProgress progress;
    App app;
    fixture::install_root(app, scanner::scan(home(), progress, scanner::Options{}));
    const FileNodePtr cache = tree_update::find(app.m_root, home() + "/.cache");
    const FileNodePtr a = tree_update::find(app.m_root, home() + "/.cache/a");
    const FileNodePtr b = tree_update::find(app.m_root, home() + "/.cache/b");
    const FileNodePtr modules = tree_update::find(app.m_root, home() + "/code/app/node_modules");
    ASSERT_TRUE(cache && a && b && modules);
    ASSERT_TRUE(cache->is_junk && a->is_junk && b->is_junk);
    app.recompute_reclaimable();
    EXPECT_EQ(app.m_reclaimable, a->size + b->size + modules->size);
    app.add_reclaimable_to_basket();
    std::vector<std::string> listed = paths_of(app.m_view.basket);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{a->path(), b->path(), modules->path()}));
    // The tooltip of ~/.cache says that what it holds goes and it stays; its entries are safe.
    EXPECT_EQ(app.junk_lines(*cache), std::vector<std::string>{"Its contents are reclaimable junk; the folder itself stays"});
    EXPECT_EQ(app.junk_lines(*a), std::vector<std::string>{"Detected junk \u2013 usually safe to remove"});
    // Marked by hand, ~/.cache itself is still refused.
    app.m_view.basket.clear();
    app.toggle_basket(cache);
    EXPECT_TRUE(app.m_view.basket.empty());
    EXPECT_EQ(app.m_overlay, App::Overlay::Dialog);
}

TEST(Reclaimable, JunkProtectedWithItsTreeHidesItsTree) {
    auto junk = [](FileNode& n) { n.is_junk = true; };
    struct Case {
        const char* what;
        FileNodePtr root;
    };
    const FileNodePtr usr_cache = folder("/usr/share/app/cache", {folder("/usr/share/app/cache/x", {file("/usr/share/app/cache/x", "f", 10)}, junk)}, junk);
    const FileNodePtr ro = folder(home() + "/ro/cache", {folder(home() + "/ro/cache/x", {file(home() + "/ro/cache/x", "f", 10)}, junk)},
                                  [](FileNode& n) {
                                      n.is_junk = true;
                                      n.is_readonly = true;
                                  });
    const FileNodePtr empty_cache = folder(home() + "/.cache", {folder(home() + "/.cache/e", {}, junk)}, junk);
    const Case cases[] = {
        {"a system tree", folder("/usr", {folder("/usr/share", {folder("/usr/share/app", {usr_cache})})})},
        {"read-only", folder(home() + "/ro", {ro})},
        {"empty", folder(home(), {empty_cache})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FileNodePtr> got;
        collect_reclaimable(c.root, got);
        EXPECT_TRUE(got.empty()) << got.size();
    }
    // The guard's own verdicts, which the walk follows.
    EXPECT_TRUE(deletion_guard::protects_only_itself(home() + "/.cache"));
    EXPECT_TRUE(deletion_guard::protects_only_itself(home()));
    EXPECT_TRUE(deletion_guard::protects_only_itself("/var"));
    EXPECT_FALSE(deletion_guard::protects_only_itself("/usr/share/app/cache"));
    EXPECT_FALSE(deletion_guard::protects_only_itself("/home/someone-else"));
    EXPECT_FALSE(deletion_guard::protects_only_itself(home() + "/code"));   // not protected at all
}

TEST(Reclaimable, TheTrashIsNoJunkThatMoveToTrashCouldFree) {
    const std::string data = std::getenv("XDG_DATA_HOME");
    auto junk = [](FileNode& n) { n.is_junk = true; };
    // Moving the Trash, or anything in it, to the Trash frees nothing (and is refused).
    FileNodePtr trash = folder(data + "/Trash", {folder(data + "/Trash/files", {file(data + "/Trash/files", "old.iso", 700)}, junk)},
                               junk);
    FileNodePtr cache = folder(data + "/app-cache", {file(data + "/app-cache", "c", 40)}, junk);
    FileNodePtr root = folder(data, {trash, cache});
    std::vector<FileNodePtr> got;
    collect_reclaimable(root, got);
    EXPECT_EQ(paths_of(got), std::vector<std::string>{cache->path()});
}

// ---- The deletion workflow on real files ----

class Workflow : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        std::filesystem::remove_all(home_trash(), ec);
        const std::string r = m_tree.root();
        for (const char* f : {"docs/a.txt", "docs/b.txt", "docs/c.txt", "pics/p.jpg", "music/m.mp3"}) m_tree.file(f, 10);
        m_a = file(r + "/docs", "a.txt", 1000);
        m_b = file(r + "/docs", "b.txt", 2000);
        m_c = file(r + "/docs", "c.txt", 3000);
        m_docs = folder(r + "/docs", {m_a, m_b, m_c});
        m_pics = folder(r + "/pics", {file(r + "/pics", "p.jpg", 500)});
        m_music = folder(r + "/music", {file(r + "/music", "m.mp3", 700)});
        m_root = folder(r, {m_docs, m_pics, m_music});
        fixture::install_root(m_app, m_root);
        I18n::instance().set_language("en");
    }
    testenv::TempTree m_tree;
    App m_app;
    FileNodePtr m_a, m_b, m_c, m_docs, m_pics, m_music, m_root;
};

TEST_F(Workflow, TrashingTwoFilesRebuildsOnlyTheirAncestors) {
    m_app.m_view.path = {m_docs};
    m_app.m_view.selected = m_a;
    m_app.m_view.hovered = m_b;
    m_app.m_tiles_node_id = m_docs->id;
    m_app.toggle_basket(m_a);
    m_app.toggle_basket(m_b);
    // Moving to the Trash can be undone, so Return presses the confirmation's "Move to Trash".
    m_app.open_delete_confirmation();
    ASSERT_NE(m_app.return_button(), nullptr);
    EXPECT_EQ(m_app.return_button()->id, 601);
    m_app.on_key(GDK_KEY_Return, GdkModifierType(0));
    EXPECT_TRUE(m_app.m_deleting);
    ASSERT_TRUE(finish_job(m_app));

    EXPECT_TRUE(m_app.m_view.basket.empty());
    EXPECT_EQ(m_app.m_last_freed, 3000);
    EXPECT_TRUE(m_app.m_delete_error.empty());
    // A trash on the same disk frees nothing yet: the banner says what happened, not "space freed".
    EXPECT_EQ(m_app.freed_banner_text(), "Moved " + fmt::bytes(3000) + " to Trash.");
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
    EXPECT_FALSE(exists_l(m_tree.path("docs/a.txt")));
    EXPECT_FALSE(exists_l(m_tree.path("docs/b.txt")));
    EXPECT_TRUE(exists_l(home_trash() + "/files/a.txt"));
    EXPECT_TRUE(exists_l(home_trash() + "/files/b.txt"));
    EXPECT_TRUE(exists_l(m_tree.path("docs/c.txt")));

    const FileNodePtr root = m_app.m_root;
    ASSERT_NE(root, m_root);
    EXPECT_EQ(root->id, m_root->id);
    EXPECT_EQ(root->size, m_root->size - 3000);
    EXPECT_EQ(root->file_count, m_root->file_count - 2);
    const FileNodePtr docs = child_named(root, "docs");
    ASSERT_TRUE(docs);
    EXPECT_NE(docs, m_docs);
    EXPECT_EQ(docs->id, m_docs->id);
    EXPECT_EQ(docs->size, 3000);
    EXPECT_EQ(docs->file_count, 1);
    EXPECT_EQ(docs->children, std::vector<FileNodePtr>{m_c});
    EXPECT_EQ(child_named(root, "pics"), m_pics);   // the very same objects
    EXPECT_EQ(child_named(root, "music"), m_music);
    EXPECT_EQ(m_app.m_view.path, std::vector<FileNodePtr>{docs});
    // The selected a.txt went: the selection passes to what took its place in the view.
    EXPECT_EQ(m_app.m_view.selected, m_c);
    EXPECT_FALSE(m_app.m_view.hovered);
    EXPECT_EQ(m_app.m_tiles_node_id, 0u);
    EXPECT_FALSE(m_app.m_delete_job.running());
}

TEST_F(Workflow, TheViewFollowsTheNearestSurvivingFolder) {
    m_app.m_view.path = {m_docs};
    m_app.toggle_basket(m_pics);   // beside the shown folder: the view stays
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    ASSERT_EQ(m_app.m_view.path.size(), 1u);
    EXPECT_EQ(m_app.m_view.path[0]->path(), m_docs->path());

    m_app.toggle_basket(m_app.m_view.path[0]);   // the shown folder itself: the view moves up
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_TRUE(m_app.m_view.path.empty());
    EXPECT_EQ(paths_of(m_app.m_root->children), std::vector<std::string>{m_music->path()});
    EXPECT_EQ(m_app.m_last_freed, 6000);   // this job's alone
}

TEST_F(Workflow, FailedItemsStayListedAndInTheTree) {
    FileNodePtr ghost = file(m_tree.root() + "/docs", "ghost.txt", 4000);   // on the list, gone from disk
    fixture::install_root(m_app, folder(m_tree.root(), {folder(m_tree.root() + "/docs", {m_a, ghost}), m_pics}));
    m_app.toggle_basket(m_a);
    m_app.toggle_basket(ghost);
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_EQ(paths_of(m_app.m_view.basket), std::vector<std::string>{ghost->path()});
    EXPECT_EQ(m_app.m_last_freed, 1000);
    // The sentence names the item; the system's own text follows it.
    const std::string expected = std::string("\u201cghost.txt\u201d could not be moved to Trash: ") + std::strerror(ENOENT) + ".";
    EXPECT_EQ(m_app.m_delete_error, expected);
    EXPECT_EQ(m_app.m_dialog_title, "Delete error");
    EXPECT_EQ(m_app.m_dialog_message, expected);
    expect_buttons(m_app, {{602, "OK", false, true}});
    EXPECT_EQ(child_named(child_named(m_app.m_root, "docs"), "ghost.txt"), ghost);
}

TEST_F(Workflow, FailureSummaryEndsWithOneFullStop) {
    struct Case {
        const char* error;
        const char* error_path;
        int failed;
        const char* summary;
    };
    const Case cases[] = {
        {"Invalid argument", "/data/photos", 1, "\u201cphotos\u201d could not be moved to Trash: Invalid argument."},
        {"Invalid argument", "/data/photos", 3,
         "3 items could not be moved to Trash. \u201cphotos\u201d could not be moved to Trash: Invalid argument."},
        {"Already a sentence.", "/data/a b", 1, "\u201ca b\u201d could not be moved to Trash: Already a sentence."},
        // Without the item the system's text follows the count, as a sentence of its own.
        {"Permission denied", "", 1, "1 item could not be moved to Trash. Permission denied."},
        {"Already a sentence.", "", 1, "1 item could not be moved to Trash. Already a sentence."},
        {"", "", 2, "2 items could not be moved to Trash."},
        {"", "/data/photos", 2, "2 items could not be moved to Trash."},
        {"x", "", 1234, "1,234 items could not be moved to Trash. x."},
    };
    for (const Case& c : cases) {
        m_app.m_view.basket = {m_c};
        m_app.empty_basket_to_trash();
        // Once the job has posted, its result is replaced before the completion reads it.
        ASSERT_TRUE(wait_for_posted_completion(m_app));
        ASSERT_TRUE(m_app.m_delete_job.edit_result([&](App::DeletionOutcome& r) {
            r.trashed.clear();
            r.error = c.error;
            r.error_path = c.error_path;
            r.failed = c.failed;
            r.no_trash.clear();
        }));
        ASSERT_TRUE(finish_job(m_app));
        EXPECT_EQ(m_app.m_delete_error, c.summary);
        EXPECT_EQ(m_app.m_dialog_message, c.summary);
        EXPECT_EQ(m_app.m_last_freed, 0);
        m_app.handle_dialog_command(602);
    }
}

TEST_F(Workflow, PermanentDeletionOfAPathWhoseParentIsGone) {
    {
        m_app.m_no_trash = {m_tree.path("gone/x.txt")};
    }
    m_app.delete_no_trash_items();
    EXPECT_TRUE(m_app.m_deleting);
    ASSERT_TRUE(finish_job(m_app));
    // Its folder is gone, and so is the item: nothing failed.
    EXPECT_EQ(m_app.m_delete_error, "");
    EXPECT_EQ(m_app.m_dialog_title, "");
    EXPECT_TRUE(m_app.m_no_trash.empty());
}

TEST_F(Workflow, APartlyDoneDeletionSaysWhatIsLeftAndTheTreeShowsIt) {
    // A file that stays: immutable for root (chattr +i), in a read-only folder for anyone else.
    const std::string stuck = m_tree.file("docs/stuck/s.txt", 10);
    const bool root = testenv::is_root();
    if (root && testenv::run({"chattr", "+i", stuck}).status != 0)
        GTEST_SKIP() << "needs chattr +i on the test folder's file system to make a file root cannot remove";
    if (!root) ::chmod(m_tree.path("docs/stuck").c_str(), 0555);
    {
        m_app.m_no_trash = {m_docs->path(), m_tree.path("gone/x.txt")};
    }
    m_app.delete_no_trash_items();
    const bool finished = finish_job(m_app);
    if (root) testenv::run({"chattr", "-i", stuck});
    else ::chmod(m_tree.path("docs/stuck").c_str(), 0755);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(exists_l(stuck));
    EXPECT_FALSE(exists_l(m_tree.path("docs/a.txt")));
    const std::string why = root ? "Operation not permitted" : "Permission denied";
    EXPECT_EQ(m_app.m_delete_error.rfind("\u201cdocs\u201d could not be deleted: Partly removed: 2 items (", 0), 0u)
        << m_app.m_delete_error;
    EXPECT_NE(m_app.m_delete_error.find(") are left: " + why), std::string::npos) << m_app.m_delete_error;
    EXPECT_EQ(m_app.m_dialog_title, "Delete error");
    EXPECT_NE(m_app.m_dialog_message.find("\u201cx.txt\u201d was already gone."), std::string::npos) << m_app.m_dialog_message;
    // The folder stays in the tree with what is really left in it.
    const FileNodePtr docs = tree_update::find(m_app.m_root, m_docs->path());
    ASSERT_NE(docs, nullptr);
    ASSERT_EQ(docs->children.size(), 1u);
    EXPECT_EQ(docs->children[0]->name, "stuck");
    EXPECT_EQ(docs->file_count, 1);
    EXPECT_EQ(docs->id, m_docs->id);
}

TEST_F(Workflow, ProtectedAndRepairedItemsAreDroppedBeforeTrashing) {
    FileNodePtr docs_home = folder(home() + "/Documents", {});
    FileNodePtr repaired = file(m_tree.root() + "/docs", "c.txt", 3000, [](FileNode& n) { n.path_repaired = true; });
    m_app.m_view.basket = {docs_home, repaired};
    m_app.empty_basket_to_trash();
    EXPECT_TRUE(m_app.m_view.basket.empty());
    EXPECT_FALSE(m_app.m_deleting);
    EXPECT_FALSE(m_app.m_delete_job.running());
    EXPECT_TRUE(exists_l(m_tree.path("docs/c.txt")));

    m_app.m_view.basket = {repaired, m_a};
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_TRUE(m_app.m_view.basket.empty());
    EXPECT_FALSE(exists_l(m_tree.path("docs/a.txt")));
    EXPECT_TRUE(exists_l(m_tree.path("docs/c.txt")));
}

TEST_F(Workflow, MoveToTrashWhileAJobRunsDoesNothing) {
    m_app.toggle_basket(m_a);
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(m_app.m_deleting);
    m_app.toggle_basket(m_b);
    m_app.handle_dialog_command(601);
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_FALSE(exists_l(m_tree.path("docs/a.txt")));
    EXPECT_TRUE(exists_l(m_tree.path("docs/b.txt")));
    EXPECT_EQ(paths_of(m_app.m_view.basket), std::vector<std::string>{m_b->path()});
    EXPECT_EQ(m_app.m_last_freed, 1000);
}

TEST_F(Workflow, TrashingTheScanRootLeavesTheTree) {
    testenv::TempTree other;
    other.file("inside.txt", 10);
    FileNodePtr root = folder(other.root(), {file(other.root(), "inside.txt", 10)});
    fixture::install_root(m_app, root);
    m_app.m_view.basket = {root};   // the root cannot be marked, but a list may still hold it
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_FALSE(exists_l(other.root()));
    EXPECT_EQ(m_app.m_root, root);
    EXPECT_TRUE(m_app.m_view.basket.empty());
    m_app.apply_deletion({root->path()});
    EXPECT_EQ(m_app.m_root, root);
}

TEST_F(Workflow, RemovingKeepsUntouchedSubtrees) {
    EXPECT_EQ(tree_update::without(m_root, {}).root, m_root);
    EXPECT_EQ(tree_update::without(m_root, {m_tree.path("elsewhere"), m_tree.path("docs/none"), "/"}).root, m_root);
    EXPECT_EQ(tree_update::without(m_root, {m_tree.root() + "s/docs"}).root, m_root);   // a prefix sibling
    EXPECT_EQ(tree_update::without(m_root, {m_root->path()}).root, nullptr);
    // A junk folder with 96 bytes of its own beside its two files.
    FileNodePtr junk_docs = folder(m_docs->path(), {m_a, m_b}, [](FileNode& n) {
        n.is_junk = true;
        n.modified = 42;
        n.size += 96;
    });
    const tree_update::Result r = tree_update::without(junk_docs, {m_a->path()});
    const FileNodePtr rebuilt = r.root;
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->id, junk_docs->id);
    EXPECT_TRUE(rebuilt->is_junk);
    EXPECT_EQ(rebuilt->size, 2000 + 96);   // its own blocks stay
    EXPECT_EQ(rebuilt->reclaimable, 2000 + 96);
    EXPECT_EQ(rebuilt->file_count, 1);
    EXPECT_EQ(rebuilt->modified, 42);   // the folder's own, whatever this hand-made child says
    EXPECT_FALSE(rebuilt->is_aggregate);
    EXPECT_TRUE(rebuilt->is_directory);
    EXPECT_EQ(r.cut, std::vector<FileNodePtr>{m_a});
    EXPECT_EQ(r.rebuilt, std::vector<FileNodePtr>{rebuilt});
    EXPECT_EQ(tree_update::find(m_root, m_b->path()), m_b);
    EXPECT_EQ(tree_update::find(m_root, m_root->path()), m_root);
    EXPECT_EQ(tree_update::find(m_root, m_tree.path("docs/none")), nullptr);
}

TEST_F(Workflow, AJobFinishingAfterTheAppIsGoneRunsNothing) {
    {
        App gone;
        fixture::install_root(gone, m_root);
        gone.m_view.basket = {m_a};
        gone.empty_basket_to_trash();
        ASSERT_TRUE(wait_for_posted_completion(gone));
    }
    // The completion that was posted for the destroyed App must not run.
    for (int i = 0; i < 50; ++i) g_main_context_iteration(nullptr, FALSE);
    EXPECT_FALSE(exists_l(m_tree.path("docs/a.txt")));
}

TEST_F(Workflow, TheFreedFigureFollowsTheJobNotTheList) {
    // Clearing the list, or taking a chip off it, while the job runs changes nothing of what the
    // job reports: it took its items and their sizes when it started.
    struct Case {
        const char* name;
        std::function<void(App&)> meddle;
    };
    const Case cases[] = {
        {"Clear", [](App& app) {
             const App::HitTarget* t = fixture::target(app, App::Act::BasketClear);
             ASSERT_NE(t, nullptr);
             app.on_click(t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2, false);
         }},
        {"chip", [](App& app) {
             const App::HitTarget* t = fixture::target(app, App::Act::BasketRemove);
             ASSERT_NE(t, nullptr);
             app.on_click(t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {"docs/a.txt", "docs/b.txt"}) m_tree.file(f, 10);
        fixture::install_root(m_app, m_root);
        m_app.m_view.basket.clear();
        m_app.toggle_basket(m_a);
        m_app.toggle_basket(m_b);
        m_app.empty_basket_to_trash();
        ASSERT_TRUE(m_app.m_deleting);
        fixture::paint(m_app, 1000, 700);   // the delete-list bar with its chips and "Clear"
        c.meddle(m_app);
        ASSERT_TRUE(finish_job(m_app));
        EXPECT_EQ(m_app.m_last_freed, 3000);
        EXPECT_EQ(m_app.freed_banner_text(), "Moved " + fmt::bytes(3000) + " to Trash.");
        EXPECT_FALSE(exists_l(m_tree.path("docs/a.txt")));
        EXPECT_TRUE(m_app.m_view.basket.empty());
        fixture::paint(m_app, 1000, 700);
        EXPECT_GT(m_app.m_r_freed.h, 0);
        EXPECT_EQ(child_named(m_app.m_root, "docs")->size, 3000);
    }
}

TEST_F(Workflow, SearchHitsAreFoundAgainAfterADeletion) {
    m_app.m_search_open = true;
    m_app.m_search_query = "txt";
    m_app.update_search();
    ASSERT_EQ(m_app.m_search_hits.size(), 3u);
    m_app.toggle_basket(m_a);
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    // Every hit is a node of the new tree, found again at its path; the removed one is gone.
    EXPECT_EQ(paths_of(m_app.m_search_hits), (std::vector<std::string>{m_c->path(), m_b->path()}));
    for (const auto& hit : m_app.m_search_hits) EXPECT_EQ(tree_update::find(m_app.m_root, hit->path()), hit);
    for (int i = 0; i < 4; ++i) {
        m_app.search_jump_next();
        EXPECT_NE(m_app.m_view.selected->id, m_a->id);
    }
}

// A node whose release is observed: which thread let go of it last.
struct Watched {
    std::shared_ptr<std::atomic<int>> freed_by = std::make_shared<std::atomic<int>>(0);   // 0 alive, 1 main, 2 other
    FileNodePtr node;
    Watched(const FileNodePtr& model) {
        const std::thread::id main = std::this_thread::get_id();
        auto flag = freed_by;
        node = FileNodePtr(new FileNode(*model), [flag, main](const FileNode* n) {
            flag->store(std::this_thread::get_id() == main ? 1 : 2);
            delete n;
        });
    }
};

TEST_F(Workflow, TheJobRecordKeepsWhatWentAndIsReleasedOffTheMainThread) {
    const std::string r = m_tree.root();
    Watched a(file(r + "/docs", "a.txt", 1000));
    {
        FileNodePtr root = folder(r, {folder(r + "/docs", {a.node, file(r + "/docs", "b.txt", 2000)}), m_pics});
        fixture::install_root(m_app, root);
    }
    m_app.toggle_basket(a.node);
    a.node.reset();
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    // Gone from the tree and the list, but kept by the job's record as the node that was cut.
    ASSERT_TRUE(m_app.m_finished_job);
    ASSERT_EQ(m_app.m_finished_job->cut.size(), 1u);
    EXPECT_EQ(m_app.m_finished_job->cut[0]->path(), m_a->path());
    ASSERT_EQ(m_app.m_finished_job->removed.size(), 1u);
    EXPECT_EQ(m_app.m_finished_job->removed[0].size, 1000);
    EXPECT_EQ(m_app.m_finished_job->freed, 1000);
    EXPECT_EQ(a.freed_by->load(), 0);
    // The next job's record replaces it; the old one is released by the reaper.
    m_app.toggle_basket(child_named(child_named(m_app.m_root, "docs"), "b.txt"));
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    m_app.m_reaper.wait_idle();
    EXPECT_EQ(a.freed_by->load(), 2);
}

// ---- Nested entries on the delete list, on a real tree ----

class NestedList : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        std::filesystem::remove_all(home_trash(), ec);
        I18n::instance().set_language("en");
        m_tree.file("proj/node_modules/lib/index.js", 300000);
        m_tree.file("proj/node_modules/pkg.json", 20000);
        m_tree.file("proj/main.c", 270000);
        m_tree.file("other/keep.txt", 270000);
        ScanProgress progress;
        fixture::install_root(m_app, scanner::scan(m_tree.root(), progress, scanner::Options{}));
        m_app.recompute_reclaimable();
        m_proj = tree_update::find(m_app.m_root, m_tree.path("proj"));
        m_modules = tree_update::find(m_app.m_root, m_tree.path("proj/node_modules"));
        ASSERT_TRUE(m_proj && m_modules);
        ASSERT_TRUE(m_modules->is_junk);
    }
    // Runs the listed items through the confirmation (or straight into the job) and the job;
    // each byte must count once.
    void expect_one_clean_job(bool confirm = true) {
        if (confirm) {
            EXPECT_EQ(paths_of(m_app.m_view.basket), std::vector<std::string>{m_proj->path()});
            EXPECT_EQ(m_app.basket_total_bytes(), m_proj->size);
            m_app.open_delete_confirmation();
            EXPECT_EQ(m_app.m_dialog_message, "Move 1 item \u00b7 " + fmt::bytes(m_proj->size) + " to Trash?");
            m_app.on_key(GDK_KEY_Return, GdkModifierType(0));
        } else {
            m_app.empty_basket_to_trash();
        }
        ASSERT_TRUE(m_app.m_job);
        EXPECT_EQ(m_app.m_job->items.size(), 1u);
        ASSERT_TRUE(finish_job(m_app));
        EXPECT_EQ(m_app.m_delete_error, "");   // no "No such file" for the nested item
        EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
        EXPECT_EQ(m_app.m_last_freed, m_proj->size);
        EXPECT_TRUE(m_app.m_view.basket.empty());
        EXPECT_FALSE(exists_l(m_tree.path("proj")));
        EXPECT_EQ(m_app.m_root->size, testenv::du_bytes(m_tree.root()));
    }
    testenv::TempTree m_tree;
    App m_app;
    FileNodePtr m_proj, m_modules;
};

TEST_F(NestedList, TheReclaimablePillLeavesOutJunkInsideAListedFolder) {
    m_app.toggle_basket(m_proj);
    m_app.add_reclaimable_to_basket();
    expect_one_clean_job();
}

TEST_F(NestedList, AFolderAddedAfterItsJunkTakesItsPlace) {
    m_app.add_reclaimable_to_basket();
    EXPECT_EQ(paths_of(m_app.m_view.basket), std::vector<std::string>{m_modules->path()});
    m_app.add_to_basket(m_proj);
    expect_one_clean_job();
}

TEST_F(NestedList, AListFilledAroundTheRulesIsPutRightWhenTheJobStarts) {
    // Nested entries, and the same folder twice under different ids.
    auto twin = std::make_shared<FileNode>(*m_proj);
    twin->id = FileNode::next_id();
    m_app.m_view.basket = {m_modules, m_proj, m_modules->children[0], twin};
    expect_one_clean_job(false);
}

// ---- Sizes after deletions equal du on a real tree ----

// Every folder of `node`'s tree equals `du -sB1` of its path, and size, file count and
// reclaimable equal those of the same folder in `fresh` (a new scan of what is left).
void expect_folders_as_on_disk(const FileNodePtr& node, const FileNodePtr& fresh) {
    ASSERT_TRUE(node);
    if (!node->is_directory || node->is_aggregate) return;
    SCOPED_TRACE(node->path());
    EXPECT_EQ(node->size, testenv::du_bytes(node->path()));
    const FileNodePtr twin = tree_update::find(fresh, node->path());
    ASSERT_TRUE(twin);
    EXPECT_EQ(node->size, twin->size);
    EXPECT_EQ(node->file_count, twin->file_count);
    EXPECT_EQ(node->reclaimable, twin->reclaimable);
    EXPECT_EQ(node->children.size(), twin->children.size());
    for (std::size_t i = 1; i < node->children.size(); ++i)
        EXPECT_GE(node->children[i - 1]->size, node->children[i]->size) << "largest first";
    for (const auto& c : node->children) expect_folders_as_on_disk(c, fresh);
}

TEST(DeletionOnDisk, EveryFolderStillEqualsDuAfterDeletions) {
    std::error_code ec;
    std::filesystem::remove_all(home_trash(), ec);
    I18n::instance().set_language("en");
    testenv::TempTree tree;
    tree.file("proj/src/main.c", 5000);
    tree.file("proj/src/util.c", 3000);
    tree.file("proj/node_modules/lib/a.js", 7000);
    tree.file("proj/node_modules/lib/b.js", 2000);
    tree.file("proj/node_modules/c.js", 1000);
    tree.file("proj/build/out.o", 9000);
    tree.file("docs/a/b/c/deep.txt", 4000);
    tree.file("docs/a/b/other.txt", 300000);
    tree.file("docs/a/b/more.txt", 300000);
    tree.file("docs/readme.md", 100);
    tree.file("photos/2023/p1.jpg", 300000);
    tree.file("photos/2023/p2.jpg", 300000);
    tree.file("photos/cover.jpg", 280000);
    tree.file("solo/only.txt", 5000);
    App app;
    ScanProgress progress;
    fixture::install_root(app, scanner::scan(tree.root(), progress, scanner::Options{}));
    app.recompute_reclaimable();
    const std::int64_t reclaimable_before = app.m_reclaimable;
    auto node = [&](const char* rel) {
        FileNodePtr n = tree_update::find(app.m_root, tree.path(rel));
        EXPECT_TRUE(n) << rel;
        return n;
    };
    auto rescan = [&] {
        ScanProgress p;
        return scanner::scan(tree.root(), p, scanner::Options{});
    };

    // Into the Trash: a file deep down, a large file beside others, a whole folder, the only file
    // of a folder (which stays, empty, with its own blocks) and a folder inside junk.
    std::int64_t expected_freed = 0;
    for (const char* rel : {"docs/a/b/c/deep.txt", "docs/a/b/other.txt", "photos/2023", "solo/only.txt",
                            "proj/node_modules/lib"}) {
        FileNodePtr n = node(rel);
        ASSERT_TRUE(n);
        expected_freed += n->size;
        app.toggle_basket(n);
    }
    app.m_view.path = {node("docs"), node("docs/a")};
    app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(app));
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    EXPECT_EQ(app.m_last_freed, expected_freed);
    FileNodePtr fresh = rescan();
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(tree.root()));
    expect_folders_as_on_disk(app.m_root, fresh);
    EXPECT_EQ(paths_of(app.m_view.path), (std::vector<std::string>{tree.path("docs"), tree.path("docs/a")}));
    {
        App other;
        fixture::install_root(other, fresh);
        other.recompute_reclaimable();
        EXPECT_EQ(app.m_reclaimable, other.m_reclaimable);
        EXPECT_LT(app.m_reclaimable, reclaimable_before);
    }

    // Then for good: a large file and a junk folder, offered by path only.
    const std::int64_t permanent = node("docs/a/b/more.txt")->size + node("proj/build")->size;
    {
        app.m_no_trash = {tree.path("docs/a/b/more.txt"), tree.path("proj/build")};
    }
    app.delete_no_trash_items();
    ASSERT_TRUE(finish_job(app));
    EXPECT_TRUE(app.m_delete_error.empty()) << app.m_delete_error;
    EXPECT_EQ(app.m_last_freed, permanent);
    EXPECT_EQ(app.freed_banner_text(), "Deleted " + fmt::bytes(permanent) + " permanently \u2014 space freed.");
    fresh = rescan();
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(tree.root()));
    expect_folders_as_on_disk(app.m_root, fresh);
    App other;
    fixture::install_root(other, fresh);
    other.recompute_reclaimable();
    EXPECT_EQ(app.m_reclaimable, other.m_reclaimable);
}

// Items on a volume without any usable trash: offered for permanent deletion.
TEST(WorkflowNoTrash, OfferOfPermanentDeletion) {
    if (!testenv::mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs volume in a private mount namespace";
    testenv::TempTree tree;
    tree.file("home-item.txt", 10);
    tree.dir("vol");
    // A file where the volume's own trash folder would go, and no shared .Trash.
    const std::string setup =
        "v=\"$KELVORA_ROOT/vol\"; mount -t tmpfs kv-notrash \"$v\"; "
        "for f in b c e; do echo $f > \"$v/$f.txt\"; done; : > \"$v/.Trash-$(id -u)\"";
    auto r =
        testenv::run_child_test_in_namespace("WorkflowNoTrash.DISABLED_Child", setup, {{"KELVORA_ROOT", tree.root()}});
    expect_child_passed(r);
}

TEST(WorkflowNoTrash, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string r = std::getenv("KELVORA_ROOT"), v = r + "/vol";
    FileNodePtr item = file(r, "home-item.txt", 1000);
    FileNodePtr b = file(v, "b.txt", 2000), c = file(v, "c.txt", 4000), e = file(v, "e.txt", 8000);
    App app;
    I18n::instance().set_language("en");
    fixture::install_root(app, folder(r, {item, folder(v, {b, c, e})}));

    // A first job that frees space through the home trash.
    app.toggle_basket(item);
    app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(app));
    EXPECT_EQ(app.m_last_freed, 1000);

    // Then two items for which no trash can be used.
    app.toggle_basket(b);
    app.toggle_basket(c);
    app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(app));
    EXPECT_EQ(app.m_last_freed, 0);   // nothing was removed by this job
    EXPECT_EQ(app.m_dialog_title, "Delete error");
    EXPECT_EQ(app.m_dialog_message,
              "2 items could not be moved to Trash. \u201cb.txt\u201d could not be moved to Trash: No trash folder "
              "is available for this location.\n\n"
              "Delete 2 items permanently instead? This cannot be undone.");
    expect_buttons(app, {{600, "Cancel", false, true}, {603, "Delete permanently", true, false}});
    // Permanent deletion cannot be undone: the focus starts on Cancel, so Return never presses
    // its button unless the user moved the focus there (the keyboard tests try Return itself).
    EXPECT_FALSE(app.m_dialog_buttons[0].irreversible);
    EXPECT_TRUE(app.m_dialog_buttons[1].irreversible);
    ASSERT_NE(app.return_button(), nullptr);
    EXPECT_EQ(app.return_button()->id, 600);
    EXPECT_FALSE(app.m_deleting);
    EXPECT_EQ(app.m_overlay, App::Overlay::Dialog);
    EXPECT_TRUE(exists_l(b->path()));
    EXPECT_EQ(paths_of(app.m_view.basket), (std::vector<std::string>{b->path(), c->path()}));
    {
        EXPECT_EQ(app.m_no_trash, (std::vector<std::string>{b->path(), c->path()}));
    }
    app.handle_dialog_command(603);
    EXPECT_TRUE(app.m_deleting);
    ASSERT_TRUE(finish_job(app));
    EXPECT_FALSE(exists_l(b->path()));
    EXPECT_FALSE(exists_l(c->path()));
    EXPECT_TRUE(app.m_view.basket.empty());
    EXPECT_EQ(app.m_last_freed, 6000);   // this step's space alone
    EXPECT_TRUE(app.m_delete_error.empty());
    EXPECT_EQ(app.freed_banner_text(), "Deleted " + fmt::bytes(6000) + " permanently \u2014 space freed.");
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    EXPECT_EQ(child_named(app.m_root, "vol")->size, 8000);

    // Cancel forgets the offer; the item stays listed, on disk and in the tree.
    app.toggle_basket(e);
    app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(app));
    ASSERT_EQ(app.m_dialog_buttons.size(), 2u);
    app.handle_dialog_command(600);
    {
        EXPECT_TRUE(app.m_no_trash.empty());
    }
    app.delete_no_trash_items();
    EXPECT_FALSE(app.m_deleting);
    EXPECT_EQ(paths_of(app.m_view.basket), std::vector<std::string>{e->path()});
    EXPECT_TRUE(exists_l(e->path()));
    EXPECT_TRUE(child_named(child_named(app.m_root, "vol"), "e.txt"));
}

// ---- Packing ----

class Packing : public ::testing::Test {
protected:
    void SetUp() override {
        m_tree.file("photos/a.jpg", 5000);
        m_tree.file("photos/b.jpg", 3000);
        const std::string p = m_tree.path("photos");
        m_photos = folder(p, {file(p, "a.jpg", 8192), file(p, "b.jpg", 4096)});
        m_root = folder(m_tree.root(), {m_photos});
        fixture::install_root(m_app, m_root);
        I18n::instance().set_language("en");
    }
    testenv::TempTree m_tree;
    App m_app;
    FileNodePtr m_photos, m_root;
};

TEST_F(Packing, ResultDialogNamesTheArchive) {
    m_app.compress_folder(m_photos);
    EXPECT_TRUE(m_app.m_compressing);
    EXPECT_EQ(m_app.m_dialog_title, "Compressing \u201cphotos\u201d \u2026");
    EXPECT_EQ(m_app.m_dialog_message, "This can take a while for large folders.");
    expect_buttons(m_app, {{620, "Cancel", false, true}});
    EXPECT_NE(m_app.m_compress_tick, 0u);
    EXPECT_EQ(m_app.m_compress_total, m_photos->size);
    m_app.compress_folder(m_root);   // a second job is refused while one runs
    EXPECT_EQ(m_app.m_dialog_title, "Compressing \u201cphotos\u201d \u2026");
    ASSERT_TRUE(finish_job(m_app));

    const std::string archive = m_tree.path("photos.tar.gz");
    struct stat st {};
    ASSERT_EQ(::stat(archive.c_str(), &st), 0);
    EXPECT_EQ(m_app.m_dialog_title, "Folder packed");
    EXPECT_EQ(m_app.m_dialog_file, "photos.tar.gz");
    EXPECT_EQ(m_app.m_dialog_file_size, fmt::bytes(st.st_size));
    EXPECT_EQ(m_app.m_dialog_path, m_tree.root());
    EXPECT_EQ(m_app.m_dialog_reveal, archive);
    EXPECT_EQ(m_app.m_dialog_message,
              "The original is kept \u2014 usage goes up at first, until you delete it yourself. "
              "The scan does not know about the new archive yet");
    expect_buttons(m_app, {{604, "In file manager", false, true}, {602, "OK", false, false}});
    EXPECT_EQ(m_app.m_root, m_root);   // the tree does not know about the archive
    EXPECT_TRUE(exists_l(m_tree.path("photos/a.jpg")));
    EXPECT_TRUE(iterate_until([&] { return m_app.m_compress_tick == 0; }));

    m_app.handle_dialog_command(602);
    m_app.compress_folder(m_photos);
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_EQ(m_app.m_dialog_file, "photos (2).tar.gz");
}

TEST_F(Packing, CancelStopsTarAndLeavesNoArchive) {
    // A tar that writes a little and then takes its time, as tar does on a big folder.
    const std::string bin = m_tree.dir("slow-bin");
    {
        std::ofstream(bin + "/tar") << "#!/bin/sh\nprintf partial-archive\nexec sleep 60\n";
    }
    ::chmod((bin + "/tar").c_str(), 0755);
    const std::string saved = std::getenv("PATH");
    // Kept until the job is over: the job thread looks tar up on PATH when it starts it, which
    // may be after compress_folder has returned.
    ::setenv("PATH", (bin + ":" + saved).c_str(), 1);
    struct RestorePath {
        std::string value;
        ~RestorePath() { ::setenv("PATH", value.c_str(), 1); }
    } restore{saved};
    m_app.compress_folder(m_photos);
    ASSERT_TRUE(m_app.m_compressing);
    ASSERT_TRUE(iterate_until([&] {
        struct stat st {};
        return ::stat(m_tree.path("photos.tar.gz").c_str(), &st) == 0 && st.st_size > 0;
    }));
    m_app.handle_dialog_command(620);   // the dialog's Cancel
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30)) << "tar was not stopped";
    EXPECT_FALSE(exists_l(m_tree.path("photos.tar.gz")));
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None) << "a cancelled packing reports no failure";
    EXPECT_TRUE(exists_l(m_tree.path("photos/a.jpg")));
}

TEST_F(Packing, FailuresEndInPackingFailed) {
    // No tar on the search path.
    const std::string saved = std::getenv("PATH");
    ::setenv("PATH", m_tree.dir("no-tools").c_str(), 1);
    m_app.compress_folder(m_photos);
    ASSERT_TRUE(finish_job(m_app));
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(m_app.m_dialog_title, "Packing failed");
    EXPECT_EQ(m_app.m_dialog_message, "The archive could not be created.");
    expect_buttons(m_app, {{602, "OK", false, true}});
    EXPECT_FALSE(exists_l(m_tree.path("photos.tar.gz")));

    // The root folder has no parent to write into: refused before anything starts.
    m_app.close_overlay();
    m_app.compress_folder(folder("/", {}));
    EXPECT_FALSE(m_app.m_compressing);
    EXPECT_EQ(m_app.m_dialog_title, "Packing failed");
    EXPECT_EQ(m_app.m_dialog_message,
              "The archive is placed next to the folder, and that location is write-protected.");
    expect_buttons(m_app, {{602, "OK", false, true}});

    // Files, repaired paths and nothing at all are not packed.
    m_app.close_overlay();
    m_app.compress_folder(nullptr);
    m_app.compress_folder(m_photos->children[0]);
    m_app.compress_folder(folder(m_tree.path("photos"), {}, [](FileNode& n) { n.path_repaired = true; }));
    EXPECT_FALSE(m_app.m_compressing);
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
    EXPECT_FALSE(exists_l(m_tree.path("photos.tar.gz")));
}

}  // namespace
