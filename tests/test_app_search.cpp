// Incremental search on in-memory trees: folded matching on names only, the depth and hit caps,
// stepping through hits, the pulse of a single hit and the Tree view's expansion of hit ancestors.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"

namespace {

using fixture::file;
using fixture::folder;

bool iterate_until(const std::function<bool()>& done, int timeout_ms = 10000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
    }
    return true;
}

std::vector<std::string> hit_names(const App& app) {
    std::vector<std::string> out;
    for (const auto& h : app.m_search_hits) out.push_back(h->name);
    return out;
}

void search(App& app, const std::string& query) {
    app.m_search_open = true;
    app.m_search_query = query;
    app.update_search();
}

class Search : public ::testing::Test {
protected:
    void SetUp() override { m_app.m_view_mode = ViewMode::Map; }
    App m_app;
};

TEST_F(Search, MatchesFoldedNamesNotPaths) {
    const std::string r = "/data";
    FileNodePtr root = folder(r, {
        file(r, "Report-2023.pdf", 5000),
        file(r, "annual_report.txt", 4000),
        folder(r + "/report", {file(r + "/report", "notes.txt", 3000)}),
        file(r, "straße.txt", 2000),
        file(r, "summary.doc", 1000),
    });
    fixture::install_root(m_app, root);
    struct Case {
        const char* query;
        std::vector<std::string> hits;   // in search order (largest first, depth first)
    };
    const Case cases[] = {
        {"REPORT", {"Report-2023.pdf", "annual_report.txt", "report"}},   // not notes.txt below "report"
        {"report", {"Report-2023.pdf", "annual_report.txt", "report"}},
        {"STRASSE", {"straße.txt"}},   // ß folds to ss
        {"Straße", {"straße.txt"}},
        {"notes", {"notes.txt"}},
        {".", {"Report-2023.pdf", "annual_report.txt", "notes.txt", "straße.txt", "summary.doc"}},
        {"data", {}},   // the current folder's own name is no candidate
        {"", {}},
    };
    for (const Case& c : cases) {
        search(m_app, c.query);
        EXPECT_EQ(hit_names(m_app), c.hits) << "query " << c.query;
        EXPECT_EQ(m_app.m_search_index, 0u);
    }
    m_app.m_search_query = "REPORT";
    EXPECT_TRUE(m_app.matches_search(root->children[0]));
    EXPECT_FALSE(m_app.matches_search(nullptr));
    m_app.m_search_query.clear();
    EXPECT_FALSE(m_app.matches_search(root->children[0]));
}

TEST_F(Search, SmallFilesAggregateIsACandidate) {
    FileNodePtr root = folder("/d", {file("/d", "a.bin", 100),
                                     file("/d", "Small files", 50, [](FileNode& n) { n.is_aggregate = true; })});
    fixture::install_root(m_app, root);
    search(m_app, "small");
    EXPECT_EQ(hit_names(m_app), std::vector<std::string>{"Small files"});
}

TEST_F(Search, HitsStopSoonAfterFiveHundred) {
    std::vector<FileNodePtr> a, b;
    for (int i = 0; i < 300; ++i) a.push_back(file("/m/a", "match-" + std::to_string(i), 1000 + i));
    for (int i = 0; i < 300; ++i) b.push_back(file("/m/b", "match-" + std::to_string(i), 1000 + i));
    FileNodePtr root = folder("/m", {folder("/m/a", a), folder("/m/b", b)});
    fixture::install_root(m_app, root);
    search(m_app, "match");
    EXPECT_GT(m_app.m_search_hits.size(), 500u);
    EXPECT_LT(m_app.m_search_hits.size(), 510u);
}

TEST_F(Search, FiveLevelsBelowTheCurrentFolder) {
    // /t/l1/l2/l3/l4/l5 with "needle-5" as a child of l4 (fifth level) and "needle-6" of l5.
    FileNodePtr l5 = folder("/t/l1/l2/l3/l4/l5", {file("/t/l1/l2/l3/l4/l5", "needle-6", 10)});
    FileNodePtr l4 = folder("/t/l1/l2/l3/l4", {l5, file("/t/l1/l2/l3/l4", "needle-5", 10)});
    FileNodePtr l3 = folder("/t/l1/l2/l3", {l4});
    FileNodePtr l2 = folder("/t/l1/l2", {l3});
    FileNodePtr l1 = folder("/t/l1", {l2});
    FileNodePtr root = folder("/t", {l1});
    fixture::install_root(m_app, root);
    search(m_app, "needle");
    EXPECT_EQ(hit_names(m_app), std::vector<std::string>{"needle-5"});
    // Hits are not recomputed by zooming, only by the next edit.
    m_app.m_path = {l1};
    EXPECT_EQ(hit_names(m_app), std::vector<std::string>{"needle-5"});
    m_app.update_search();
    EXPECT_EQ(hit_names(m_app), (std::vector<std::string>{"needle-6", "needle-5"}));
}

TEST_F(Search, ReturnStepsThroughTheHits) {
    FileNodePtr root = folder("/s", {file("/s", "hit-a", 300), file("/s", "hit-b", 200), file("/s", "hit-c", 100),
                                     file("/s", "other", 50)});
    fixture::install_root(m_app, root);
    search(m_app, "hit");
    ASSERT_EQ(m_app.m_search_hits.size(), 3u);
    m_app.on_key(GDK_KEY_Return, GdkModifierType(0));
    EXPECT_EQ(m_app.m_selected, m_app.m_search_hits[1]);
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_selected, m_app.m_search_hits[2]);
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_selected, m_app.m_search_hits[0]);
    EXPECT_EQ(m_app.m_path.size(), 0u);   // stepping never zooms

    // One hit: the first jump selects it.
    search(m_app, "hit-b");
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_selected->name, "hit-b");
    // No hits: nothing changes.
    search(m_app, "zzz");
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_selected->name, "hit-b");
}

TEST_F(Search, TypingEditsTheQueryCharacterByCharacter) {
    FileNodePtr root = folder("/k", {file("/k", "straße", 300), file("/k", "stra", 200)});
    fixture::install_root(m_app, root);
    m_app.open_search();
    EXPECT_TRUE(m_app.m_search_open);
    for (guint key : {guint('s'), guint('t'), guint('r'), guint('a'), gdk_unicode_to_keyval(0xDF)})
        m_app.on_key(key, GdkModifierType(0));
    EXPECT_EQ(m_app.m_search_query, "straß");
    EXPECT_EQ(hit_names(m_app), std::vector<std::string>{"straße"});
    m_app.on_key(GDK_KEY_BackSpace, GdkModifierType(0));   // removes the whole two-byte ß
    EXPECT_EQ(m_app.m_search_query, "stra");
    EXPECT_EQ(hit_names(m_app), (std::vector<std::string>{"straße", "stra"}));
    m_app.on_key(GDK_KEY_Escape, GdkModifierType(0));
    EXPECT_FALSE(m_app.m_search_open);
    EXPECT_TRUE(m_app.m_search_query.empty());
}

TEST_F(Search, ASingleHitPulsesUntilThereIsAnotherCount) {
    FileNodePtr root = folder("/p", {file("/p", "unique-thing", 300), file("/p", "common-1", 200),
                                     file("/p", "common-2", 100)});
    fixture::install_root(m_app, root);
    search(m_app, "uniq");
    ASSERT_EQ(m_app.m_search_hits.size(), 1u);
    const guint source = m_app.m_search_pulse_source;
    const std::int64_t start = m_app.m_search_pulse_start;
    EXPECT_NE(source, 0u);
    EXPECT_GT(start, 0);
    const double v = m_app.search_pulse();
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 1.0);

    // A further character that still matches only it keeps the same pulse running.
    search(m_app, "uniqu");
    EXPECT_EQ(m_app.m_search_pulse_source, source);
    EXPECT_EQ(m_app.m_search_pulse_start, start);

    // Two hits stop it; the value is 0 without exactly one hit.
    search(m_app, "common");
    EXPECT_EQ(m_app.m_search_pulse_source, 0u);
    EXPECT_EQ(m_app.search_pulse(), 0.0);

    // One again starts a new one; an empty query stops it.
    search(m_app, "unique");
    EXPECT_NE(m_app.m_search_pulse_source, 0u);
    search(m_app, "");
    EXPECT_EQ(m_app.m_search_pulse_source, 0u);
    EXPECT_TRUE(m_app.m_search_hits.empty());

    // The timer also ends itself once the count is no longer one.
    search(m_app, "unique");
    ASSERT_NE(m_app.m_search_pulse_source, 0u);
    m_app.m_search_hits.push_back(root->children[1]);
    EXPECT_TRUE(iterate_until([&] { return m_app.m_search_pulse_source == 0; }));

    search(m_app, "unique");
    m_app.close_search();
    EXPECT_EQ(m_app.m_search_pulse_source, 0u);
    EXPECT_FALSE(m_app.m_search_open);
    EXPECT_TRUE(m_app.m_search_hits.empty());
}

TEST_F(Search, TreeViewExpandsTheWayToEveryHit) {
    FileNodePtr deep = folder("/e/a/b/c", {file("/e/a/b/c", "target.txt", 10)});
    FileNodePtr b = folder("/e/a/b", {deep, file("/e/a/b", "plain", 5)});
    FileNodePtr a = folder("/e/a", {b});
    FileNodePtr side = folder("/e/side", {file("/e/side", "Target-2", 10)});
    FileNodePtr other = folder("/e/other", {file("/e/other", "x", 10)});
    FileNodePtr root = folder("/e", {a, side, other});
    fixture::install_root(m_app, root);
    m_app.m_view_mode = ViewMode::Tree;
    m_app.m_expanded = {other->id};
    search(m_app, "target");
    ASSERT_EQ(m_app.m_search_hits.size(), 2u);
    const std::set<std::uint64_t> expected = {root->id, a->id, b->id, deep->id, side->id, other->id};
    EXPECT_EQ(m_app.m_expanded, expected);   // nothing collapsed, the hits' own ids not added
    m_app.close_search();
    EXPECT_EQ(m_app.m_expanded, expected);

    // The Map view expands nothing.
    m_app.m_view_mode = ViewMode::Map;
    m_app.m_expanded.clear();
    search(m_app, "target");
    EXPECT_TRUE(m_app.m_expanded.empty());
}

TEST_F(Search, NoTreeNoHits) {
    search(m_app, "anything");
    EXPECT_TRUE(m_app.m_search_hits.empty());
    EXPECT_EQ(m_app.m_search_pulse_source, 0u);
}

}  // namespace
