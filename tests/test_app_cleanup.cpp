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
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "temp_tree.h"
#include "test_env.h"

#if defined(__SANITIZE_THREAD__)
// Why: GLib's mutexes are futexes that ThreadSanitizer does not see, so the main context's own
// bookkeeping (a job thread attaching its idle source while the test spins the loop) looks like a
// race inside libglib. Accesses made by libglib itself are left unchecked; the App's members are
// still checked everywhere.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libglib-2.0.so.0\n"; }
#endif

namespace {

using fixture::file;
using fixture::folder;

bool iterate_until(const std::function<bool()>& done, int timeout_ms = 60000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
    }
    return true;
}

// Runs the job started last until its completion has run on this thread.
bool finish_job(App& app) {
    return iterate_until([&] { return !app.m_deleting && !app.m_compressing; });
}

// Waits, without running the main loop, until a job thread has posted its completion.
bool wait_for_posted_completion(App& app) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard<std::mutex> lock(app.m_result_mutex);
            if (!app.m_pending_idles.empty()) return true;
        }
        g_usleep(1000);
    }
    return false;
}

bool exists_l(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

std::string self_exe() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::string home() { return std::getenv("HOME"); }
std::string home_trash() { return std::string(std::getenv("XDG_DATA_HOME")) + "/Trash"; }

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

void expect_child_passed(const testenv::RunResult& r) {
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[  PASSED  ] 1 test"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[  SKIPPED ]"), std::string::npos) << r.output;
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
    std::vector<std::string> listed() const { return paths_of(m_app.m_basket); }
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
    EXPECT_TRUE(m_app.m_basket.empty());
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
    EXPECT_TRUE(m_app.m_basket.empty());
    EXPECT_EQ(m_app.m_overlay, App::Overlay::Dialog);
    EXPECT_EQ(m_app.m_dialog_title, "Protected");
    EXPECT_EQ(m_app.m_dialog_message, "\u201cDocuments\u201d is protected and cannot be moved to Trash.");
    EXPECT_EQ(m_app.m_protected_note, m_app.m_dialog_message);
    expect_buttons(m_app, {{602, "OK", false, true}});
}

TEST_F(Basket, RootAggregatesAndRepairedPathsNeverEnter) {
    m_app.toggle_basket(m_root);
    m_app.toggle_basket(m_small);
    m_app.toggle_basket(m_repaired);
    m_app.toggle_basket(nullptr);
    EXPECT_TRUE(m_app.m_basket.empty());
    EXPECT_EQ(m_app.m_overlay, App::Overlay::None);
    // The Delete key marks the selection, and does nothing on the root or an aggregate.
    for (const FileNodePtr& n : {m_root, m_small}) {
        m_app.m_selected = n;
        m_app.on_key(GDK_KEY_Delete, GdkModifierType(0));
        EXPECT_TRUE(m_app.m_basket.empty());
    }
    m_app.m_selected = m_a;
    m_app.on_key(GDK_KEY_Delete, GdkModifierType(0));
    EXPECT_EQ(listed(), std::vector<std::string>{m_a->path()});
    // Without a tree nothing can be marked.
    App bare;
    bare.toggle_basket(m_a);
    EXPECT_TRUE(bare.m_basket.empty());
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
    EXPECT_EQ(m_app.m_dialog_message, "Move 3 item(s) \u00b7 " + fmt::bytes(6'000'000) + " to Trash?");
    expect_buttons(m_app, {{600, "Cancel", false, true}, {601, "Move to Trash", true, false}});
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
    // The home folder's own .cache is protected, and so hides its junk descendants.
    FileNodePtr home_cache = folder(h + "/.cache", {folder(h + "/.cache/thumbs", {file(h + "/.cache/thumbs", "t", 20)}, junk),
                                                    file(h + "/.cache", "z", 50)},
                                    junk);
    FileNodePtr root = folder(h, {wdir, home_cache});

    std::vector<FileNodePtr> got;
    collect_reclaimable(root, got);
    EXPECT_EQ(paths_of(got), (std::vector<std::string>{build->path(), cache->path()}));

    App app;
    I18n::instance().set_language("en");
    app.recompute_reclaimable();
    EXPECT_EQ(app.m_reclaimable, 0);
    app.add_reclaimable_to_basket();
    EXPECT_TRUE(app.m_basket.empty());
    fixture::install_root(app, root);
    app.recompute_reclaimable();
    EXPECT_EQ(app.m_reclaimable, 300);

    // A junk folder below a listed folder is added all the same; twice adds once.
    app.toggle_basket(src);
    app.add_reclaimable_to_basket();
    app.add_reclaimable_to_basket();
    EXPECT_EQ(paths_of(app.m_basket), (std::vector<std::string>{src->path(), build->path(), cache->path()}));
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
    m_app.m_path = {m_docs};
    m_app.m_selected = m_a;
    m_app.m_hovered = m_b;
    m_app.m_tiles_node_id = m_docs->id;
    m_app.toggle_basket(m_a);
    m_app.toggle_basket(m_b);
    m_app.handle_dialog_command(601);   // the confirmation's "Move to Trash"
    EXPECT_TRUE(m_app.m_deleting);
    ASSERT_TRUE(finish_job(m_app));

    EXPECT_TRUE(m_app.m_basket.empty());
    EXPECT_EQ(m_app.m_last_freed, 3000);
    EXPECT_TRUE(m_app.m_delete_error.empty());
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
    EXPECT_EQ(m_app.m_path, std::vector<FileNodePtr>{docs});
    EXPECT_FALSE(m_app.m_selected);
    EXPECT_FALSE(m_app.m_hovered);
    EXPECT_EQ(m_app.m_tiles_node_id, 0u);
    EXPECT_FALSE(m_app.m_delete_thread.joinable());
}

TEST_F(Workflow, TheViewFollowsTheNearestSurvivingFolder) {
    m_app.m_path = {m_docs};
    m_app.toggle_basket(m_pics);   // beside the shown folder: the view stays
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    ASSERT_EQ(m_app.m_path.size(), 1u);
    EXPECT_EQ(m_app.m_path[0]->path(), m_docs->path());

    m_app.toggle_basket(m_app.m_path[0]);   // the shown folder itself: the view moves up
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_TRUE(m_app.m_path.empty());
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
    EXPECT_EQ(paths_of(m_app.m_basket), std::vector<std::string>{ghost->path()});
    EXPECT_EQ(m_app.m_last_freed, 1000);
    const std::string expected =
        std::string("1 item(s) could not be moved to Trash. ") + std::strerror(ENOENT) + ".";
    EXPECT_EQ(m_app.m_delete_error, expected);
    EXPECT_EQ(m_app.m_dialog_title, "Delete error");
    EXPECT_EQ(m_app.m_dialog_message, expected);
    expect_buttons(m_app, {{602, "OK", false, true}});
    EXPECT_EQ(child_named(child_named(m_app.m_root, "docs"), "ghost.txt"), ghost);
}

TEST_F(Workflow, FailureSummaryEndsWithOneFullStop) {
    struct Case {
        const char* error;
        int failed;
        const char* summary;
    };
    const Case cases[] = {
        {"Permission denied", 1, "1 item(s) could not be moved to Trash. Permission denied."},
        {"Already a sentence.", 1, "1 item(s) could not be moved to Trash. Already a sentence."},
        {"", 2, "2 item(s) could not be moved to Trash."},
        {"x", 1234, "1,234 item(s) could not be moved to Trash. x."},
    };
    for (const Case& c : cases) {
        m_app.m_basket = {m_c};
        m_app.empty_basket_to_trash();
        // Once the job has posted, its result is replaced before the completion reads it.
        ASSERT_TRUE(wait_for_posted_completion(m_app));
        {
            std::lock_guard<std::mutex> lock(m_app.m_result_mutex);
            m_app.m_trashed.clear();
            m_app.m_trash_error = c.error;
            m_app.m_trash_failed = c.failed;
            m_app.m_no_trash.clear();
        }
        ASSERT_TRUE(finish_job(m_app));
        EXPECT_EQ(m_app.m_delete_error, c.summary);
        EXPECT_EQ(m_app.m_dialog_message, c.summary);
        EXPECT_EQ(m_app.m_last_freed, 0);
        m_app.handle_dialog_command(602);
    }
}

TEST_F(Workflow, PermanentDeletionOfAPathWhoseParentIsGone) {
    {
        std::lock_guard<std::mutex> lock(m_app.m_result_mutex);
        m_app.m_no_trash = {m_tree.path("gone/x.txt")};
    }
    m_app.delete_no_trash_items();
    EXPECT_TRUE(m_app.m_deleting);
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_EQ(m_app.m_delete_error, "1 item(s) could not be moved to Trash. Permission denied.");
    EXPECT_EQ(m_app.m_dialog_title, "Delete error");
    expect_buttons(m_app, {{602, "OK", false, true}});
    std::lock_guard<std::mutex> lock(m_app.m_result_mutex);
    EXPECT_TRUE(m_app.m_no_trash.empty());
}

TEST_F(Workflow, ProtectedAndRepairedItemsAreDroppedBeforeTrashing) {
    FileNodePtr docs_home = folder(home() + "/Documents", {});
    FileNodePtr repaired = file(m_tree.root() + "/docs", "c.txt", 3000, [](FileNode& n) { n.path_repaired = true; });
    m_app.m_basket = {docs_home, repaired};
    m_app.empty_basket_to_trash();
    EXPECT_TRUE(m_app.m_basket.empty());
    EXPECT_FALSE(m_app.m_deleting);
    EXPECT_FALSE(m_app.m_delete_thread.joinable());
    EXPECT_TRUE(exists_l(m_tree.path("docs/c.txt")));

    m_app.m_basket = {repaired, m_a};
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_TRUE(m_app.m_basket.empty());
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
    EXPECT_EQ(paths_of(m_app.m_basket), std::vector<std::string>{m_b->path()});
    EXPECT_EQ(m_app.m_last_freed, 1000);
}

TEST_F(Workflow, TrashingTheScanRootLeavesTheTree) {
    testenv::TempTree other;
    other.file("inside.txt", 10);
    FileNodePtr root = folder(other.root(), {file(other.root(), "inside.txt", 10)});
    fixture::install_root(m_app, root);
    m_app.m_basket = {root};   // the root cannot be marked, but a list may still hold it
    m_app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(m_app));
    EXPECT_FALSE(exists_l(other.root()));
    EXPECT_EQ(m_app.m_root, root);
    EXPECT_TRUE(m_app.m_basket.empty());
    m_app.apply_deletion({root->path()});
    EXPECT_EQ(m_app.m_root, root);
}

TEST_F(Workflow, RemovingKeepsUntouchedSubtrees) {
    EXPECT_EQ(m_app.removing({}, m_root), m_root);
    EXPECT_EQ(m_app.removing({m_tree.path("elsewhere")}, m_root), m_root);
    EXPECT_EQ(m_app.removing({m_root->path()}, m_root), nullptr);
    FileNodePtr junk_docs = folder(m_docs->path(), {m_a, m_b}, [](FileNode& n) {
        n.is_junk = true;
        n.modified = 42;
    });
    FileNodePtr rebuilt = m_app.removing({m_a->path()}, junk_docs);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->id, junk_docs->id);
    EXPECT_TRUE(rebuilt->is_junk);
    EXPECT_EQ(rebuilt->reclaimable, 2000);
    EXPECT_EQ(rebuilt->modified, std::max<std::int64_t>(42, m_b->modified));
    EXPECT_FALSE(rebuilt->is_aggregate);
    EXPECT_TRUE(rebuilt->is_directory);
}

TEST_F(Workflow, AJobFinishingAfterTheAppIsGoneRunsNothing) {
    {
        App gone;
        fixture::install_root(gone, m_root);
        gone.m_basket = {m_a};
        gone.empty_basket_to_trash();
        ASSERT_TRUE(wait_for_posted_completion(gone));
    }
    // The completion that was posted for the destroyed App must not run.
    for (int i = 0; i < 50; ++i) g_main_context_iteration(nullptr, FALSE);
    EXPECT_FALSE(exists_l(m_tree.path("docs/a.txt")));
}

// Items on a volume without any usable trash: offered for permanent deletion.
TEST(WorkflowNoTrash, OfferOfPermanentDeletion) {
    if (!testenv::is_root() || testenv::run({"unshare", "-m", "true"}).status != 0)
        GTEST_SKIP() << "needs root and unshare -m to mount a tmpfs volume in a private mount namespace";
    testenv::TempTree tree;
    tree.file("home-item.txt", 10);
    tree.dir("vol");
    // A file where the volume's own trash folder would go, and no shared .Trash.
    const std::string setup =
        "set -e; v=\"$KELVORA_ROOT/vol\"; mount -t tmpfs kv-notrash \"$v\"; "
        "for f in b c e; do echo $f > \"$v/$f.txt\"; done; : > \"$v/.Trash-$(id -u)\"; exec \"$0\" \"$@\"";
    auto r = testenv::run({"unshare", "-m", "--propagation", "private", "sh", "-c", setup, self_exe(),
                           "--gtest_filter=WorkflowNoTrash.DISABLED_Child", "--gtest_also_run_disabled_tests"},
                          {{"KELVORA_TEST_CHILD", "1"}, {"KELVORA_ROOT", tree.root()}});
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
              "2 item(s) could not be moved to Trash. No trash folder is available for this location.\n\n"
              "Delete 2 item(s) permanently instead? This cannot be undone.");
    expect_buttons(app, {{600, "Cancel", false, true}, {603, "Delete permanently", true, false}});
    EXPECT_EQ(paths_of(app.m_basket), (std::vector<std::string>{b->path(), c->path()}));
    {
        std::lock_guard<std::mutex> lock(app.m_result_mutex);
        EXPECT_EQ(app.m_no_trash, (std::vector<std::string>{b->path(), c->path()}));
    }
    app.handle_dialog_command(603);
    EXPECT_TRUE(app.m_deleting);
    ASSERT_TRUE(finish_job(app));
    EXPECT_FALSE(exists_l(b->path()));
    EXPECT_FALSE(exists_l(c->path()));
    EXPECT_TRUE(app.m_basket.empty());
    EXPECT_EQ(app.m_last_freed, 6000);   // this step's space alone
    EXPECT_TRUE(app.m_delete_error.empty());
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    EXPECT_EQ(child_named(app.m_root, "vol")->size, 8000);

    // Cancel forgets the offer; the item stays listed, on disk and in the tree.
    app.toggle_basket(e);
    app.empty_basket_to_trash();
    ASSERT_TRUE(finish_job(app));
    ASSERT_EQ(app.m_dialog_buttons.size(), 2u);
    app.handle_dialog_command(600);
    {
        std::lock_guard<std::mutex> lock(app.m_result_mutex);
        EXPECT_TRUE(app.m_no_trash.empty());
    }
    app.delete_no_trash_items();
    EXPECT_FALSE(app.m_deleting);
    EXPECT_EQ(paths_of(app.m_basket), std::vector<std::string>{e->path()});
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
    ::setenv("PATH", (bin + ":" + saved).c_str(), 1);
    m_app.compress_folder(m_photos);
    ::setenv("PATH", saved.c_str(), 1);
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
