// The scan history in the App: the job after each real scan and its hand-over through the main
// loop, Compare with, Forget, the settings switch, an unwritable or corrupt history, and the
// figures the painters show, also after a deletion. Nothing here paints (this binary also runs
// under ThreadSanitizer, which the font library's own threads would upset); the painted Growth
// mode is in test_app_growth.cpp.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "history.h"
#include "scanner.h"
#include "i18n.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using testenv::iterate_until;

// Snapshot files appear under this path once an App has scanned, so the tests inspect and damage
// the same files the App reads.
std::string history_dir() { return history::Store::default_dir(); }

// Returns bare file names in whatever order the directory yields them, so indexing the result is
// meaningful only when it holds one entry. The error_code overload turns a missing folder, or a
// plain file in its place, into an empty list instead of an exception.
std::vector<std::string> snapshots() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(history_dir(), ec)) {
        // The length test comes first because size() - 5 is unsigned and would wrap for shorter
        // names. It also rejects a file named just ".snap".
        const std::string n = e.path().filename().string();
        if (n.size() > 5 && n.substr(n.size() - 5) == ".snap") out.push_back(n);
    }
    return out;
}

// An App over a real folder that changes between real scans.
class AppHistory : public fixture::ChangingFolder {};

TEST_F(AppHistory, GrowthIsAStoredColourMode) {
    struct Case {
        const char* stored;
        ColorMode mode;
    };
    for (const Case& c : {Case{"growth", ColorMode::Growth}, Case{"category", ColorMode::Category},
                          Case{"heat", ColorMode::Heat}}) {
        // The setting has to be in place before the App is constructed, since the mode is expected
        // straight after construction with no further call.
        SettingsStore::instance().mutable_get().color_mode = c.stored;
        SettingsStore::instance().save();
        App app;
        EXPECT_EQ(app.m_color_mode, c.mode) << c.stored;
    }
    App app;
    // Starting from another mode makes the next call a real change, so the stored "growth" must
    // come from set_color_mode.
    app.m_color_mode = ColorMode::Heat;
    app.set_color_mode(ColorMode::Growth);
    EXPECT_EQ(SettingsStore::instance().get().color_mode, "growth");
    EXPECT_STREQ(tile_color::mode_label_key(ColorMode::Growth), "Growth");
}

TEST_F(AppHistory, SecondScanIsComparedWithTheFirst) {
    App app;
    app.m_color_mode = ColorMode::Growth;
    scan_and_settle(app);
    ASSERT_EQ(snapshots().size(), 1u) << "the completed scan was stored";
    EXPECT_FALSE(app.m_comparison);
    EXPECT_EQ(app.growth_legend_text(), "Nothing to compare with");
    const std::int64_t first_taken = app.m_scan_start_time;
    const std::int64_t goes = child(app, "goes")->size;
    const std::int64_t shrinks_before = child(app, "shrinks")->size;

    change_tree();
    scan_and_settle(app);
    EXPECT_EQ(snapshots().size(), 2u);
    ASSERT_TRUE(app.m_comparison);
    ASSERT_EQ(app.m_history_scans.size(), 1u) << "the earlier scan, not this one";
    EXPECT_EQ(app.m_history_scans[0].taken, first_taken);
    // The date and the time of day: the same day may hold several scans.
    char hm[16] = "";
    const std::time_t t = static_cast<std::time_t>(first_taken);
    std::tm local{};
    ASSERT_TRUE(localtime_r(&t, &local) && std::strftime(hm, sizeof hm, "%H:%M", &local) > 0);
    const std::string since = fmt::date(first_taken) + "  " + hm;
    EXPECT_EQ(app.compared_date(), since);
    EXPECT_NE(app.growth_legend_text().find("since " + since), std::string::npos) << app.growth_legend_text();
    EXPECT_NE(app.growth_legend_text().find("This folder: "), std::string::npos);

    const FileNodePtr grows = child(app, "grows");
    const FileNodePtr shrinks = child(app, "shrinks");
    const history::FolderChange g = app.folder_change(*grows);
    EXPECT_EQ(g.kind, history::FolderChange::Kind::Changed);
    EXPECT_GE(g.delta, 2 << 20);
    EXPECT_EQ(app.folder_change(*shrinks).delta, shrinks->size - shrinks_before);
    EXPECT_EQ(app.change_since_text(g), "+" + fmt::bytes(g.delta) + " since " + since);
    EXPECT_EQ(app.change_text(app.folder_change(*shrinks)), "\u2212" + fmt::bytes(shrinks_before - shrinks->size));
    EXPECT_EQ(app.change_text(app.folder_change(*child(app, "stays"))), "unchanged");
    EXPECT_EQ(app.change_text(app.folder_change(*child(app, "loose.iso"))), "") << "files have none";
    EXPECT_EQ(app.gone_text(app.m_root), "1 folder gone \u00B7 \u2212" + fmt::bytes(goes));
    const std::vector<std::string> tip = app.tooltip_lines(*grows);
    EXPECT_NE(std::find(tip.begin(), tip.end(), app.change_since_text(g)), tip.end());
    // With apparent sizes shown, snapshots still compare the size on disk (every scan stays
    // comparable with every other), and the change says which size it is.
    app.set_size_kind(SizeKind::Apparent);
    EXPECT_EQ(app.folder_change(*grows).delta, g.delta);
    EXPECT_EQ(app.change_since_text(g), "+" + fmt::bytes(g.delta) + " on disk since " + since);
    app.set_size_kind(SizeKind::Disk);

    // Nothing, then the earlier scan again.
    app.choose_comparison(-1);
    EXPECT_FALSE(app.m_comparison);
    EXPECT_EQ(app.growth_legend_text(), "Nothing to compare with");
    app.choose_comparison(0);
    ASSERT_TRUE(iterate_until([&] { return !app.m_history_pending; }));
    ASSERT_TRUE(app.m_comparison);
    EXPECT_EQ(app.m_comparison->since().taken, first_taken);
    EXPECT_EQ(snapshots().size(), 2u) << "choosing stores nothing";

    // A deletion rebuilds the root and "shrinks": the figures follow the new nodes.
    const std::int64_t root_before = app.folder_change(*app.m_root).delta;
    const std::int64_t size_before = app.m_root->size;
    app.apply_deletion({shrinks->path()});
    ASSERT_LT(app.m_root->size, size_before);
    EXPECT_EQ(app.folder_change(*app.m_root).delta, root_before + (app.m_root->size - size_before));
    EXPECT_EQ(app.gone_text(app.m_root), "2 folders gone \u00B7 \u2212" + fmt::bytes(goes + shrinks_before));
}

// A folder inside the scan read again (as Empty Trash reads the trash folders it emptied) comes
// into the tree with the places and ids of the folders that stay: the Growth mode's figures of
// the folders below it and the zoom into it are what they were, only what changed changes.
TEST_F(AppHistory, AFolderReadAgainKeepsItsComparisonAndTheZoom) {
    tree.file("bin/files/old/deep/x.bin", 1 << 20);
    tree.file("bin/files/old/y.bin", 512 << 10);
    App app;
    app.m_color_mode = ColorMode::Growth;
    scan_and_settle(app);
    tree.file("bin/files/old/deep/more.bin", 256 << 10);
    scan_and_settle(app);
    ASSERT_TRUE(app.m_comparison);
    for (const char* name : {"bin", "files", "old"}) {
        const FileNodePtr cur = app.current();
        FileNodePtr next;
        for (const FileNodePtr& c : cur->children)
            if (c->name == name) next = c;
        ASSERT_TRUE(next) << name;
        app.zoom_into(next);
    }
    ASSERT_EQ(app.current()->name, "old");
    auto figures = [&] {
        std::vector<std::string> out;
        for (const FileNodePtr& n : app.m_view.path) {
            const history::FolderChange c = app.folder_change(*n);
            out.push_back(n->path() + " " + std::to_string((int)c.kind) + " " + std::to_string(c.delta));
        }
        for (const FileNodePtr& c : app.current()->children) {
            const history::FolderChange ch = app.folder_change(*c);
            out.push_back(c->path() + " " + std::to_string((int)ch.kind) + " " + std::to_string(ch.delta));
        }
        return out;
    };
    std::vector<std::uint64_t> ids;
    for (const FileNodePtr& n : app.m_view.path) ids.push_back(n->id);
    const std::vector<std::string> before = figures();
    const std::int64_t y = 512 << 10;

    // "y.bin" goes, as an emptied trash's files go, and "bin" is read again.
    std::filesystem::remove(tree.path("bin/files/old/y.bin"));
    ScanProgress progress;
    const FileNodePtr fresh = scanner::scan(tree.path("bin"), progress, app.m_scan_options);
    ASSERT_TRUE(fresh);
    const std::int64_t root_before = app.m_root->size;
    app.replace_subtrees({fresh});
    EXPECT_EQ(app.m_root->size, root_before - y);

    std::vector<std::uint64_t> ids_after;
    for (const FileNodePtr& n : app.m_view.path) ids_after.push_back(n->id);
    EXPECT_EQ(ids_after, ids) << "the zoom stays inside the folder read again";
    ASSERT_EQ(app.current()->name, "old");
    const std::vector<std::string> after = figures();
    ASSERT_EQ(after.size(), before.size() - 1) << "y.bin is no longer shown";
    for (std::size_t i = 0; i < app.m_view.path.size(); ++i) {
        // Every folder on the way lost y.bin's size; none reads as new.
        EXPECT_EQ(app.folder_change(*app.m_view.path[i]).kind, history::FolderChange::Kind::Changed) << after[i];
    }
    // "deep" is as it was.
    EXPECT_EQ(after.back(), before[app.m_view.path.size()]) << "deep keeps its figures";
}

TEST_F(AppHistory, AnUnwritableHistoryLeavesScansWorkingAndQuiet) {
    std::filesystem::create_directories(std::filesystem::path(history_dir()).parent_path());
    // A regular file at the folder's path blocks the history folder. The temporary stream closes
    // at the end of the statement, so the file exists before the App starts.
    std::ofstream(history_dir()) << "a file where the history folder should be";
    App app;
    app.m_color_mode = ColorMode::Growth;
    // Two rounds are needed because a first scan has nothing to compare with even when the history
    // works.
    for (int i = 0; i < 2; ++i) {
        scan_and_settle(app);
        EXPECT_EQ(app.m_overlay, App::Overlay::None) << "no message on a scan";
        EXPECT_FALSE(app.m_comparison);
        EXPECT_TRUE(app.m_history_scans.empty());
        change_tree();
    }
    EXPECT_EQ(app.growth_legend_text(), "Nothing to compare with");
}

TEST_F(AppHistory, ACorruptSnapshotIsSkippedAndKept) {
    App app;
    scan_and_settle(app);
    ASSERT_EQ(snapshots().size(), 1u);
    // The name is taken while there is a single snapshot; after the second scan, index 0 could be
    // either file.
    const std::string bad = history_dir() + "/" + snapshots()[0];
    const std::string bytes = testenv::read_file(bad);
    // Cutting the last 7 bytes leaves a file that begins correctly but ends early. The stream is
    // closed here, before the next scan looks at the history.
    std::ofstream(bad, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 7);
    change_tree();
    scan_and_settle(app);
    EXPECT_FALSE(app.m_comparison) << "nothing to compare with";
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    EXPECT_EQ(snapshots().size(), 2u) << "the new scan is stored, the bad file left alone";
    EXPECT_EQ(testenv::read_file(bad).size(), bytes.size() - 7);
}

TEST_F(AppHistory, TheSwitchStopsStoringAndForgetDeletesEverything) {
    App app;
    app.toggle_history();
    EXPECT_FALSE(SettingsStore::instance().get().keep_history);
    scan_and_settle(app);
    EXPECT_TRUE(snapshots().empty());
    EXPECT_EQ(app.growth_legend_text(), "Scan history is off");
    EXPECT_FALSE(app.history_applies());

    app.toggle_history();   // on again: the shown tree is stored at once
    // Storing runs as a job that ends through the main loop, so the file count is reliable only
    // once nothing is pending.
    ASSERT_TRUE(iterate_until([&] { return !app.m_history_pending; }));
    EXPECT_EQ(snapshots().size(), 1u);
    change_tree();
    scan_and_settle(app);
    ASSERT_TRUE(app.m_comparison);

    app.confirm_forget_history();
    ASSERT_EQ(app.m_overlay, App::Overlay::Dialog);
    // The calls below pick buttons by position, so the order is pinned first: Cancel at 0, the
    // deleting button at 1.
    ASSERT_EQ(app.m_dialog_buttons.size(), 2u);
    EXPECT_TRUE(app.m_dialog_buttons[0].cancel);
    EXPECT_TRUE(app.m_dialog_buttons[1].destructive);
    app.handle_dialog_command(app.m_dialog_buttons[0].id);   // Cancel keeps them
    EXPECT_EQ(snapshots().size(), 2u);
    app.confirm_forget_history();
    app.handle_dialog_command(app.m_dialog_buttons[1].id);
    // There is no wait here: the files, the comparison and the list must all be gone when the
    // command returns.
    EXPECT_TRUE(snapshots().empty());
    EXPECT_FALSE(app.m_comparison);
    EXPECT_TRUE(app.m_history_scans.empty());
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
}

// A history job that takes its time is never waited for on the main thread: another request and
// Forget return while it runs, and each follows once it has ended, the running job's snapshot and
// list of earlier scans taken first; a window closed meanwhile lets the job end and still forgets.
TEST_F(AppHistory, ARunningHistoryJobIsNeverWaitedFor) {
    // A job that waits at a gate the test opens (at the latest after a bound, so that a join on
    // the main thread shows as a failure rather than a hang).
    struct Gate {
        std::mutex mutex;
        std::condition_variable cv;
        bool open = false;
        std::atomic<bool> ended{false};
        void let_through() {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
            cv.notify_all();
        }
    };
    enum class Then { Compare, Forget, ForgetAndQuit };
    for (const Then then : {Then::Compare, Then::Forget, Then::ForgetAndQuit}) {
        SCOPED_TRACE(then == Then::Compare ? "Compare with" : then == Then::Forget ? "Forget" : "Forget, then quit");
        const bool forget = then != Then::Compare;
        std::filesystem::remove_all(history_dir());
        auto owned = std::make_unique<App>();
        App& app = *owned;
        scan_and_settle(app);
        const std::int64_t first_taken = app.m_scan_start_time;
        change_tree();
        scan_and_settle(app);
        ASSERT_EQ(app.m_history_scans.size(), 1u);
        const std::string first = app.m_history_scans[0].file;

        auto gate = std::make_shared<Gate>();
        app.m_history_work = [gate](const history::Store& store, const history::Request& request) {
            {
                std::unique_lock<std::mutex> lock(gate->mutex);
                gate->cv.wait_for(lock, std::chrono::seconds(20), [&] { return gate->open; });
            }
            history::Outcome out = history::refresh(store, request);
            gate->ended.store(true);
            return out;
        };
        app.start_scan(tree.root());
        ASSERT_TRUE(iterate_until([&] { return !app.m_scanning; }));
        ASSERT_TRUE(app.m_history_job.running()) << "the job after the scan waits at the gate";
        if (forget) {
            app.start_history_job(false, true, first);
            app.forget_history();
            EXPECT_FALSE(app.m_comparison);
            EXPECT_TRUE(app.m_history_scans.empty());
        } else {
            app.start_history_job(false, true, first);
        }
        EXPECT_FALSE(gate->ended.load()) << "the main thread waited for the running job";
        EXPECT_TRUE(app.m_history_pending);
        gate->let_through();
        if (then == Then::ForgetAndQuit) {
            owned.reset();   // the job, cut off, ends on the reaper's thread before the App is gone
            EXPECT_TRUE(gate->ended.load());
            EXPECT_TRUE(snapshots().empty()) << "the Forget that waited is done at exit";
            continue;
        }
        ASSERT_TRUE(iterate_until([&] { return !app.m_history_pending && !app.m_history_job.running(); }));
        if (forget) {
            EXPECT_TRUE(snapshots().empty()) << "also the snapshot the running job wrote";
            EXPECT_FALSE(app.m_comparison);
            EXPECT_TRUE(app.m_history_scans.empty());
        } else {
            EXPECT_EQ(snapshots().size(), 3u);
            ASSERT_TRUE(app.m_comparison);
            EXPECT_EQ(app.m_comparison->since().taken, first_taken) << "the request that waited";
            EXPECT_EQ(app.m_history_scans.size(), 2u) << "the running job's list, without its own snapshot";
        }
    }
}

// A scan opened from a file is neither stored nor compared with the local scans of its folder,
// and the comparison of the tree shown before goes with that tree.
TEST_F(AppHistory, AnOpenedScanIsNeverStoredOrCompared) {
    App app;
    scan_and_settle(app);
    ASSERT_EQ(snapshots().size(), 1u);
    const std::string saved = testenv::make_temp_dir("saved") + "/scan.json";
    ASSERT_TRUE(app.save_scan_file(saved));
    ASSERT_TRUE(iterate_until([&] { return !app.m_saving; }));
    change_tree();
    scan_and_settle(app);
    ASSERT_EQ(snapshots().size(), 2u);
    ASSERT_TRUE(app.m_comparison) << "the second scan is compared with the first";
    ASSERT_FALSE(app.m_history_scans.empty());
    app.open_scan_file(saved);
    ASSERT_TRUE(iterate_until([&] { return !app.m_opening && !app.m_history_pending; }));
    ASSERT_TRUE(app.m_opened_scan);
    EXPECT_FALSE(app.history_applies());
    EXPECT_EQ(app.m_comparison, nullptr);
    EXPECT_TRUE(app.m_history_scans.empty()) << "View > Compare with lists nothing for an opened scan";
    EXPECT_EQ(snapshots().size(), 2u);
}

}  // namespace
