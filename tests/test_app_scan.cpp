// Scan control in-process: real scans of small trees on the background thread, results carried
// home through the GLib main loop, generations, cancellation, ancestors and the two options.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app.h"
#include "app_fixture.h"
#include "tile_color.h"
#include "i18n.h"
#include "paths.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

#if defined(__SANITIZE_THREAD__)
// Why: painting a frame makes Pango set fontconfig up on a GLib thread, synchronised by GLib's
// futex-based locks, which ThreadSanitizer does not see; accesses made by fontconfig itself are
// left unchecked. The App's members are still checked everywhere.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libfontconfig.so.1\n"; }
#endif

namespace {

// Iterates the default main context until `done` holds or a generous bound passes.
using testenv::iterate_until;

// Runs everything that is ready now (stale result messages included).
void drain() {
    for (int i = 0; i < 100 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
}

std::size_t pending_messages(App& app) {
    std::size_t posted = 0;
    for (const JobSlotBase* slot : app.job_slots()) posted += slot->posted() ? 1 : 0;
    return posted;
}

bool has_child(const FileNodePtr& node, const std::string& name) {
    if (!node) return false;
    for (const FileNodePtr& c : node->children) {
        if (c->name == name) return true;
    }
    return false;
}

std::string settings_file() {
    std::ifstream f(config_dir() + "/settings.json");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

class AppScan : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = SettingsStore::instance().get();
        m_a.file("one.bin", 300 << 10);
        m_a.file("sub/two.bin", 400 << 10);
        m_a.file("sub/deeper/three.bin", 500 << 10);
        m_b.file("other.bin", 350 << 10);
        m_b.dir("empty");
    }
    void TearDown() override {
        SettingsStore::instance().mutable_get() = m_saved;
        SettingsStore::instance().save();
    }
    Settings m_saved;
    testenv::TempTree m_a;
    testenv::TempTree m_b;
};

TEST_F(AppScan, ScanInstallsItsRootThroughTheMainLoop) {
    App app;
    app.start_scan(m_a.root());
    EXPECT_TRUE(app.m_scanning);
    EXPECT_EQ(app.m_scan_root, m_a.root());
    EXPECT_EQ(app.m_current_path, m_a.root());
    EXPECT_NE(app.m_poll_source, 0u);
    EXPECT_FALSE(app.m_root);
    EXPECT_GT(app.m_volume_total, 0);

    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_root->path(), m_a.root());
    EXPECT_TRUE(has_child(app.m_root, "one.bin"));
    EXPECT_TRUE(has_child(app.m_root, "sub"));
    EXPECT_EQ(app.m_root->file_count, 3);
    EXPECT_GE(app.m_root->size, m_a.occupied("one.bin") + m_a.occupied("sub/two.bin") +
                                     m_a.occupied("sub/deeper/three.bin"));
    EXPECT_TRUE(app.m_view.path.empty());
    EXPECT_EQ(app.m_poll_source, 0u);
    EXPECT_FALSE(app.m_scan_job.running());
    EXPECT_GE(app.m_scan_duration, 0.0);
    EXPECT_EQ(app.m_denied_folders, 0);
    {
        EXPECT_FALSE(app.m_scan_job.posted());
        EXPECT_EQ(pending_messages(app), 0u);
    }
}

// The patterns of the settings and those of the command line (this run only) both reach the scan;
// the banner counts what they left out, and a change of the setting scans again.
TEST_F(AppScan, ExcludePatternsReachTheScanAndTheBanner) {
    I18n::instance().set_language("en");
    SettingsStore::instance().mutable_get().exclude_patterns = {"deeper"};
    SettingsStore::instance().save();
    const std::string stored = settings_file();
    App app;
    app.m_run_excludes = {"one.bin"};
    app.start_scan(m_a.root());
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);
    EXPECT_FALSE(has_child(app.m_root, "one.bin"));
    EXPECT_EQ(app.m_root->file_count, 1);   // sub/two.bin
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(m_a.root()) - m_a.occupied("one.bin") -
                                    m_a.occupied("sub/deeper") - m_a.occupied("sub/deeper/three.bin"));
    EXPECT_EQ(app.m_excluded_entries, 2);
    EXPECT_EQ(app.denied_banner_text(), "2 entries excluded by pattern");
    fixture::paint(app, 1100, 720);
    EXPECT_GT(app.m_r_denied.h, 0);
    EXPECT_EQ(settings_file(), stored) << "the run's patterns are not stored";
    // Dismissed, the banner goes; the count comes back with the next scan.
    const App::HitTarget* close = fixture::target(app, App::Act::DismissDenied);
    ASSERT_NE(close, nullptr);
    app.on_click(close->rect.x + 4, close->rect.y + 4, false);
    EXPECT_EQ(app.m_excluded_entries, 0);
    fixture::paint(app, 1100, 720);
    EXPECT_EQ(app.m_r_denied.h, 0);
    // Another list in the settings: scanned again with it.
    app.m_run_excludes.clear();
    app.set_setting_list(*settings::find("exclude_patterns"), {"sub", ""});
    EXPECT_TRUE(app.m_scanning);
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    EXPECT_EQ(SettingsStore::instance().get().exclude_patterns, std::vector<std::string>{"sub"});
    EXPECT_NE(settings_file().find(R"("exclude_patterns": ["sub"])"), std::string::npos) << settings_file();
    EXPECT_TRUE(has_child(app.m_root, "one.bin"));
    EXPECT_FALSE(has_child(app.m_root, "sub"));
    EXPECT_EQ(app.denied_banner_text(), "1 entry excluded by pattern");
}

TEST_F(AppScan, StartingClearsTheViewAndTheDeleteListEvenForTheSameFolder) {
    App app;
    app.start_scan(m_a.root());
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);
    FileNodePtr sub;
    for (const auto& c : app.m_root->children) {
        if (c->name == "sub") sub = c;
    }
    ASSERT_TRUE(sub);
    app.m_view.path.push_back(sub);
    app.m_view.selected = sub;
    app.m_view.hovered = sub;
    app.m_view.basket.push_back(sub);
    app.m_last_freed = 123;
    app.m_denied_folders = 4;
    app.m_scroll = 42;

    app.start_scan(m_a.root());
    EXPECT_TRUE(app.m_scanning);
    EXPECT_FALSE(app.m_root);
    EXPECT_TRUE(app.m_view.path.empty());
    EXPECT_FALSE(app.m_view.selected);
    EXPECT_FALSE(app.m_view.hovered);
    EXPECT_TRUE(app.m_view.basket.empty());
    EXPECT_EQ(app.m_last_freed, 0);
    EXPECT_EQ(app.m_denied_folders, 0);
    EXPECT_EQ(app.m_tiles_node_id, 0u);
    EXPECT_EQ(app.m_scroll, 42);   // the scroll offset is left alone
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    EXPECT_TRUE(app.m_root);
}

TEST_F(AppScan, SecondStartWhileTheFirstRunsInstallsOnlyTheSecondResult) {
    App app;
    app.start_scan(m_a.root());
    const std::uint32_t first = app.m_scan_generation;
    app.start_scan(m_b.root());
    EXPECT_GT(app.m_scan_generation, first + 1);   // the cancel and the start both advance it
    // The first thread was handed to the reaper by the second start, not joined: the start did
    // not wait for it. Once joined there, it has posted at most its stale message (when it had
    // finished before the cancel); a thread cancelled while busy posts nothing.
    app.m_reaper.wait_idle();
    EXPECT_LE(pending_messages(app), 2u);

    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_root->path(), m_b.root());
    EXPECT_TRUE(has_child(app.m_root, "other.bin"));
    // Every message is taken off the list when it runs, the history job's too (which may post
    // after the scan's has run).
    EXPECT_TRUE(iterate_until([&] { return pending_messages(app) == 0; }));
}

TEST_F(AppScan, CancelLeavesTheEmptyStateAndDropsTheLateResult) {
    App app;
    app.start_scan(m_a.root());
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);

    app.start_scan(m_b.root());
    app.cancel_scan();
    EXPECT_FALSE(app.m_scanning);
    EXPECT_FALSE(app.m_root);   // the previous tree is not restored
    EXPECT_EQ(app.m_poll_source, 0u);
    EXPECT_FALSE(app.m_scan_job.running());
    drain();
    EXPECT_FALSE(app.m_root);
    EXPECT_FALSE(app.m_scanning);
    EXPECT_EQ(pending_messages(app), 0u);
    EXPECT_EQ(app.m_scan_root, m_b.root());   // a rescan would scan the cancelled folder again

    // Cancelling with nothing running only advances the generation.
    const std::uint32_t before = app.m_scan_generation;
    app.cancel_scan();
    EXPECT_EQ(app.m_scan_generation, before + 1);
}

TEST_F(AppScan, ScanAncestorTakesAPrefixOfTheRootPath) {
    struct Case {
        int length;
        const char* expected;   // nullptr: nothing happens
    };
    const Case cases[] = {
        {1, "/"}, {0, "/"}, {-3, "/"}, {5, "/home"}, {10, "/home/user"}, {15, "/home/user/docs"}, {16, nullptr},
        {400, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        App app;
        fixture::install_root(app, fixture::folder("/home/user/docs", {fixture::file("/home/user/docs", "a.txt", 4096)}));
        app.scan_ancestor(c.length);
        if (c.expected) {
            EXPECT_TRUE(app.m_scanning);
            EXPECT_EQ(app.m_scan_root, c.expected);
        } else {
            EXPECT_FALSE(app.m_scanning);
            EXPECT_EQ(app.m_scan_root, "/home/user/docs");
            EXPECT_TRUE(app.m_root);
        }
        app.cancel_scan();   // never scan all of "/" in a test
        drain();
    }
}

TEST_F(AppScan, ScanAncestorDoesNothingWithoutARootOrWhileScanning) {
    App app;
    app.scan_ancestor(1);
    EXPECT_FALSE(app.m_scanning);
    EXPECT_TRUE(app.m_scan_root.empty());

    fixture::install_root(app, fixture::folder(m_a.root(), {}));
    app.start_scan(m_b.root());
    app.m_root = fixture::folder("/home/user/docs", {});   // as if a root were shown meanwhile
    app.scan_ancestor(1);
    EXPECT_EQ(app.m_scan_root, m_b.root());
    app.cancel_scan();
    drain();
}

TEST_F(AppScan, TogglesStoreTheOptionAndRescanTheSameRoot) {
    struct Toggle {
        const char* name;
        void (App::*toggle)();
        bool Settings::*field;
        const char* key;
    };
    const Toggle toggles[] = {
        {"dedupe", &App::toggle_hard_link_dedupe, &Settings::dedupe_hard_links, "\"dedupe_hard_links\""},
        {"one_fs", &App::toggle_one_filesystem, &Settings::one_filesystem, "\"one_filesystem\""},
    };
    for (const Toggle& t : toggles) {
        SCOPED_TRACE(t.name);
        // Nothing scanned yet: only the option is stored.
        {
            App app;
            const bool before = SettingsStore::instance().get().*t.field;
            (app.*t.toggle)();
            EXPECT_EQ(SettingsStore::instance().get().*t.field, !before);
            EXPECT_FALSE(app.m_scanning);
            const std::string file = settings_file();
            const std::string expected = std::string(t.key) + ": \"" + (!before ? "yes" : "no") + "\"";
            EXPECT_NE(file.find(expected), std::string::npos) << file;
        }
        // A tree shown: the same root is scanned again with the new option.
        {
            App app;
            app.start_scan(m_a.root());
            ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
            const bool before = SettingsStore::instance().get().*t.field;
            (app.*t.toggle)();
            EXPECT_EQ(SettingsStore::instance().get().*t.field, !before);
            EXPECT_TRUE(app.m_scanning);
            EXPECT_EQ(app.m_scan_root, m_a.root());
            ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
            ASSERT_TRUE(app.m_root);
            EXPECT_EQ(app.m_root->path(), m_a.root());
        }
        // While a scan runs the toggle restarts it.
        {
            App app;
            app.start_scan(m_b.root());
            (app.*t.toggle)();
            EXPECT_TRUE(app.m_scanning);
            ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
            drain();
            ASSERT_TRUE(app.m_root);
            EXPECT_EQ(app.m_root->path(), m_b.root());
        }
    }
}

TEST_F(AppScan, HardLinkOptionReachesTheScanner) {
    m_a.hardlink("sub/two.bin", "twin.bin");
    SettingsStore::instance().mutable_get().dedupe_hard_links = true;
    App app;
    app.start_scan(m_a.root());
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);
    const std::int64_t once = app.m_root->size;
    app.toggle_hard_link_dedupe();   // now counted every time
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_root->size, once + m_a.occupied("twin.bin"));
}

// ---- Rescans keep the place ----

// The node at `rel` below the shown tree's root, by names; null when there is none.
FileNodePtr node_at(const App& app, const std::string& rel) {
    FileNodePtr at = app.m_root;
    std::size_t from = 0;
    while (at && from < rel.size()) {
        const std::size_t end = std::min(rel.find('/', from), rel.size());
        const std::string name = rel.substr(from, end - from);
        FileNodePtr next;
        for (const FileNodePtr& c : at->children)
            if (c->name == name && !c->is_aggregate) next = c;
        at = next;
        from = end + 1;
    }
    return at;
}

std::string shown_path(const App& app) { return app.current() ? app.current()->path() : std::string(); }

// F5, the toolbar's button and the menu command each rescan, and the new tree is shown at the
// folder that was shown, with its selection and open rows, as new nodes of the new tree.
TEST_F(AppScan, RescanShowsTheFolderThatWasShownWithItsSelection) {
    m_a.file("sub/deeper/four.bin", 200 << 10);
    m_a.file("sub/other/five.bin", 100 << 10);
    struct Way {
        const char* what;
        std::function<void(App&)> rescan;
    } ways[] = {
        {"F5", [](App& app) { app.on_key(GDK_KEY_F5, (GdkModifierType)0); }},
        {"toolbar", [](App& app) {
             fixture::paint(app, 900, 600);
             const App::HitTarget* button = fixture::target(app, App::Act::Rescan);
             ASSERT_NE(button, nullptr);
             app.on_click(button->rect.mid_x(), button->rect.mid_y(), false);
         }},
        {"menu", [](App& app) { app.handle_menu_command(701); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        App app;
        app.start_scan(m_a.root());
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        app.zoom_into(node_at(app, "sub"));
        app.select(node_at(app, "sub/deeper/three.bin"));
        app.m_view.expanded.insert(node_at(app, "sub/deeper")->id);
        const std::uint64_t old_sub = app.current()->id;
        m_a.file("sub/new.bin", 50 << 10);   // the rescan must see the disk as it is now

        way.rescan(app);
        ASSERT_TRUE(app.m_scanning);
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        ASSERT_TRUE(app.m_root);
        EXPECT_EQ(shown_path(app), m_a.path("sub"));
        ASSERT_EQ(app.m_view.path.size(), 1u);
        EXPECT_NE(app.current()->id, old_sub);
        EXPECT_EQ(app.current(), node_at(app, "sub"));   // a node of the new tree
        EXPECT_TRUE(node_at(app, "sub/new.bin"));
        ASSERT_TRUE(app.m_view.selected);
        EXPECT_EQ(app.m_view.selected, node_at(app, "sub/deeper/three.bin"));
        EXPECT_TRUE(app.m_view.expanded.count(node_at(app, "sub/deeper")->id));
        std::filesystem::remove(m_a.path("sub/new.bin"));
    }
}

// Where the shown folder went, the nearest folder on its way that is still there; a selection
// that went is not kept. Each case starts from a fresh copy of the same tree.
TEST_F(AppScan, RescanFallsBackToTheNearestSurvivingFolder) {
    struct Case {
        const char* what;
        const char* shown;      // entered step by step from the root
        const char* selected;
        std::function<void(testenv::TempTree&)> change;
        const char* want_shown;   // "" for the root
        const char* want_selected;   // "" for none
    } cases[] = {
        {"nothing changed", "sub/deeper", "sub/deeper/three.bin", [](testenv::TempTree&) {}, "sub/deeper",
         "sub/deeper/three.bin"},
        {"shown folder removed", "sub/deeper", "sub/deeper/three.bin",
         [](testenv::TempTree& t) { std::filesystem::remove_all(t.path("sub/deeper")); }, "sub", ""},
        {"shown folder emptied", "sub/deeper", "sub/two.bin",
         [](testenv::TempTree& t) {
             std::filesystem::remove(t.path("sub/deeper/three.bin"));
             std::filesystem::remove(t.path("sub/deeper/four.bin"));
         },
         "sub", "sub/two.bin"},
        {"two levels removed", "sub/deeper", "", [](testenv::TempTree& t) { std::filesystem::remove_all(t.path("sub")); },
         "", ""},
        {"folder replaced by a file", "sub/deeper", "one.bin",
         [](testenv::TempTree& t) {
             std::filesystem::remove_all(t.path("sub/deeper"));
             t.file("sub/deeper", 4096);
         },
         "sub", "one.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::TempTree t;
        t.file("one.bin", 300 << 10);
        t.file("sub/two.bin", 400 << 10);
        t.file("sub/deeper/three.bin", 500 << 10);
        t.file("sub/deeper/four.bin", 200 << 10);
        App app;
        app.start_scan(t.root());
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        const std::string shown = c.shown;
        for (std::size_t at = shown.find('/'); ; at = shown.find('/', at + 1)) {
            app.zoom_into(node_at(app, shown.substr(0, at)));
            if (at == std::string::npos) break;
        }
        ASSERT_EQ(shown_path(app), t.path(c.shown));
        if (*c.selected) app.select(node_at(app, c.selected));
        c.change(t);

        app.rescan();
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        ASSERT_TRUE(app.m_root);
        EXPECT_EQ(shown_path(app), *c.want_shown ? t.path(c.want_shown) : t.root());
        for (const FileNodePtr& folder : app.m_view.path) EXPECT_TRUE(folder->can_enter());
        if (*c.want_selected) {
            EXPECT_EQ(app.m_view.selected, node_at(app, c.want_selected));
        } else {
            EXPECT_FALSE(app.m_view.selected);
        }
    }
}

// A selected "Small files" group is found again in its folder by its name; when its folder no
// longer has one, nothing is selected (not the folder that carries the same path).
TEST_F(AppScan, RescanKeepsASelectedGroupWhileItIsThere) {
    m_a.file("sub/tiny-1", 4096);
    m_a.file("sub/tiny-2", 4096);
    App app;
    app.start_scan(m_a.root());
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    const FileNodePtr sub = node_at(app, "sub");
    app.zoom_into(sub);
    FileNodePtr group;
    for (const FileNodePtr& c : sub->children)
        if (c->is_aggregate) group = c;
    ASSERT_TRUE(group);
    app.select(group);

    app.rescan();
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_TRUE(app.m_view.selected->is_aggregate);
    EXPECT_EQ(app.m_view.selected->name, group->name);
    EXPECT_EQ(app.m_view.selected->path(), m_a.path("sub"));
    EXPECT_NE(app.m_view.selected->id, group->id);

    std::filesystem::remove(m_a.path("sub/tiny-2"));   // one small file is no group
    app.rescan();
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    EXPECT_EQ(shown_path(app), m_a.path("sub"));
    EXPECT_FALSE(app.m_view.selected);
}

// The place is that of the rescan only: another scan started meanwhile, or a cancelled rescan
// followed by a scan, starts at the root; a toggle during a rescan keeps it.
TEST_F(AppScan, OnlyTheRescanReturnsToThePlace) {
    {
        App app;
        app.start_scan(m_a.root());
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        app.zoom_into(node_at(app, "sub"));
        app.rescan();
        app.start_scan(m_a.root());   // a scan of its own, of the same folder
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        EXPECT_TRUE(app.m_view.path.empty());
    }
    {
        App app;
        app.start_scan(m_a.root());
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        app.zoom_into(node_at(app, "sub"));
        app.rescan();
        app.cancel_scan();
        app.rescan();   // nothing shown to return to any more
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        EXPECT_TRUE(app.m_view.path.empty());
    }
    {
        App app;
        app.start_scan(m_a.root());
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        app.zoom_into(node_at(app, "sub"));
        app.rescan();
        app.toggle_one_filesystem();   // restarts the rescan with the new option
        app.toggle_one_filesystem();
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        drain();
        EXPECT_EQ(shown_path(app), m_a.path("sub"));
    }
}

// Apps created and destroyed in one process while the loop runs: a result message still pending
// when its App goes away must never run.
TEST_F(AppScan, DestroyedAppIsNotReachedByItsPendingResult) {
    for (int round = 0; round < 20; ++round) {
        {
            App app;
            app.start_scan(round % 2 ? m_a.root() : m_b.root());
            if (round % 3 == 0) {
                // Wait until the thread has posted, so a message is certainly pending.
                ASSERT_TRUE(iterate_until([&] { return pending_messages(app) > 0 || !app.m_scanning; }));
            }
        }
        drain();   // with a pending message left behind, this would touch the destroyed App
    }
    // A normal scan afterwards still works.
    App app;
    app.start_scan(m_a.root());
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    EXPECT_TRUE(app.m_root);
}

// A node whose release is observed: 0 while alive, 1 when the main thread let go of it last, 2
// when another thread did.
struct Watched {
    std::shared_ptr<std::atomic<int>> freed_by = std::make_shared<std::atomic<int>>(0);
    FileNodePtr node;
    explicit Watched(const FileNodePtr& model) {
        const std::thread::id main = std::this_thread::get_id();
        auto flag = freed_by;
        node = FileNodePtr(new FileNode(*model), [flag, main](const FileNode* n) {
            flag->store(std::this_thread::get_id() == main ? 1 : 2);
            delete n;
        });
    }
};

// A shown tree with handles into it everywhere App keeps them: the zoom path, the selection,
// the hover, the delete list, the tiles and the last frame's targets. The watched node lies
// deep inside, so it goes only with the last of them.
FileNodePtr show_tree(App& app, const Watched& deep) {
    using fixture::file;
    using fixture::folder;
    FileNodePtr deeper = folder("/data/big/deeper", {deep.node, file("/data/big/deeper", "x.bin", 4000)});
    FileNodePtr big = folder("/data/big", {deeper, file("/data/big", "y.bin", 9000)});
    FileNodePtr other = folder("/data/other", {file("/data/other", "z.bin", 3000)});
    fixture::install_root(app, folder("/data", {big, other}));
    app.m_view.path = {big};
    app.m_view.selected = deeper;
    app.m_view.hovered = deeper->children[1];
    app.m_view.basket = {other};
    fixture::paint(app, 900, 600);
    app.m_view.path.clear();
    fixture::paint(app, 900, 600);   // tiles and targets of the root's children
    app.m_view.path = {big};
    return big;
}

TEST_F(AppScan, ADroppedTreeIsFreedOffTheMainThread) {
    const struct {
        const char* how;
        std::function<void(App&)> drop;
    } cases[] = {
        {"rescan", [&](App& app) { app.start_scan(m_a.root()); }},
        {"another folder", [&](App& app) { app.start_scan(m_b.root()); }},
        {"closing the window", [](App& app) { App::on_delete_cb(nullptr, nullptr, &app); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        App app;
        Watched deep(fixture::file("/data/big/deeper", "deep.bin", 7000));
        {
            const FileNodePtr big = show_tree(app, deep);
            ASSERT_FALSE(app.m_tiles.empty());
        }
        deep.node.reset();
        c.drop(app);
        app.m_reaper.wait_idle();
        EXPECT_EQ(deep.freed_by->load(), 2);
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    }
    // The App going away frees what it still shows on the reaper too, and waits for it.
    Watched deep(fixture::file("/data/big/deeper", "deep.bin", 7000));
    {
        App app;
        show_tree(app, deep);
        deep.node.reset();
    }
    EXPECT_EQ(deep.freed_by->load(), 2);
}

TEST_F(AppScan, PollCopiesTheLiveCountersOnlyWhileScanning) {
    App app;
    app.on_poll();   // nothing runs: nothing changes
    EXPECT_EQ(app.m_scanned_files, 0);
    app.start_scan(m_a.root());
    app.m_progress->add(1000, 7);
    app.m_progress->set_current("/somewhere");
    app.on_poll();
    // The scan thread adds its own counts concurrently, so only lower bounds are certain.
    EXPECT_GE(app.m_scanned_files, 7);
    EXPECT_GE(app.m_scanned_bytes, 1000);
    EXPECT_FALSE(app.m_current_path.empty());
    app.cancel_scan();
    const std::int64_t files = app.m_scanned_files;
    app.on_poll();
    EXPECT_EQ(app.m_scanned_files, files);
    drain();
}

}  // namespace

// ---- A file system of its own below the scanned folder ----

// A tmpfs mounted below the scanned folder, with "Stay on one filesystem" on: the scan does not
// enter it, and everything the user sees says that it is another file system (in the singular,
// in every language), not that access was denied; the map draws it as skipped.
TEST(AppScanMounts, LocalFileSystemBelowTheRootIsSkippedAsAnotherFileSystem) {
    if (!testenv::mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs below the scanned folder in a private mount namespace";
    testenv::TempTree tree;
    tree.file("data.bin", 2 << 20);
    tree.dir("ram");
    const std::string setup =
        "mount -t tmpfs kelvora-ram \"$KELVORA_ROOT/ram\"; echo x > \"$KELVORA_ROOT/ram/inside.txt\"";
    testenv::RunResult r =
        testenv::run_child_test_in_namespace("AppScanMounts.DISABLED_Child", setup, {{"KELVORA_ROOT", tree.root()}});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
}

TEST(AppScanMounts, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    const std::string root = std::getenv("KELVORA_ROOT");
    App app;   // loads the settings; the option is set after that
    SettingsStore::instance().mutable_get().one_filesystem = true;
    I18n::instance().set_language("en");
    app.start_scan(root);
    ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
    ASSERT_TRUE(app.m_root);
    EXPECT_EQ(app.m_denied_folders, 0);
    EXPECT_EQ(app.m_skipped_folders, 1);
    EXPECT_EQ(app.m_skipped_by[(int)SkipReason::OtherFilesystem], 1);
    EXPECT_EQ(app.m_skipped_by[(int)SkipReason::Remote], 0);

    FileNodePtr ram;
    for (const FileNodePtr& c : app.m_root->children)
        if (c->name == "ram") ram = c;
    ASSERT_TRUE(ram);
    EXPECT_TRUE(is_skipped(*ram));
    EXPECT_EQ(ram->skip_reason, SkipReason::OtherFilesystem);
    EXPECT_TRUE(ram->children.empty());
    const std::vector<std::string> tip = app.tooltip_lines(*ram);
    EXPECT_EQ(tip.back(), "Another file system \u2013 not scanned");

    struct Case {
        const char* lang;
        const char* banner;
    };
    const Case cases[] = {
        {"en", "1 folder skipped (another file system)"},
        {"cs", "Přeskočena 1 složka (jiný souborový systém)"},
        {"pl", "Pominięto 1 katalog (inny system plików)"},
        {"ru", "Пропущена 1 папка (другая файловая система)"},
        {"de", "1 Ordner übersprungen (anderes Dateisystem)"},
    };
    for (const Case& c : cases) {
        I18n::instance().set_language(c.lang);
        EXPECT_EQ(app.denied_banner_text(), c.banner) << c.lang;
    }
    I18n::instance().set_language("en");

    // On the map it takes the skipped folders' faded fill (its pixels are checked on painted
    // frames in the map view's tests; no frame is painted here, since this binary also runs under
    // ThreadSanitizer, which reports Pango's own font-loading thread).
    const Rgb own = tile_color::color(*ram, app.m_color_mode, app.m_scan_start_time, 0.0);
    const Rgb fill = app.tile_fill(*ram, 0.0);
    EXPECT_GT(std::abs(fill.r - own.r) + std::abs(fill.g - own.g) + std::abs(fill.b - own.b), 0.05);
}

// GTK paints at GDK_PRIORITY_REDRAW, above the default idle priority. A source at that priority
// that is always ready (a stream of frames) must not keep a finished scan from being installed:
// here it paints the scanning screen with a path of 20,000 bytes every time it runs.
TEST_F(AppScan, FinishedScanIsInstalledWhileFramesKeepComing) {
    struct Stream {
        App app;
        std::string path;
        int frames = 0;
    } s;
    for (int i = 0; s.path.size() < 20000; ++i) s.path += "/level-" + std::to_string(i);
    s.app.start_scan(m_a.root());
    const guint redraws = g_idle_add_full(
        GDK_PRIORITY_REDRAW,
        [](gpointer data) -> gboolean {
            auto* st = static_cast<Stream*>(data);
            if (st->app.m_scanning) st->app.m_current_path = st->path;
#if !defined(__SANITIZE_THREAD__)
            // Pango's own font-loading thread trips ThreadSanitizer inside fontconfig; there the
            // stream only asks for frames, which starves the default idle priority just the same.
            fixture::paint(st->app, 1100, 720);
#endif
            st->app.request_repaint();
            ++st->frames;
            return G_SOURCE_CONTINUE;
        },
        &s, nullptr);
    const bool installed = iterate_until([&] { return !s.app.m_scanning; }, 30000);
    g_source_remove(redraws);
    ASSERT_TRUE(installed) << s.frames << " frames painted meanwhile";
    ASSERT_TRUE(s.app.m_root);
    EXPECT_EQ(s.app.m_root->path(), m_a.root());
    EXPECT_GT(s.frames, 0);
}
