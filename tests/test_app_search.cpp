// Incremental search on in-memory trees: folded matching on names only, the depth and hit caps,
// stepping through hits, the pulse of a single hit and the Tree view's expansion of hit ancestors.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app.h"
#include "app_fixture.h"
#include "scanner.h"
#include "format.h"
#include "i18n.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_update.h"

namespace {

using fixture::file;
using fixture::folder;

using testenv::iterate_until;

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

TEST_F(Search, SmallFilesGroupsAreNoHitsByName) {
    FileNodePtr root = folder("/d", {file("/d", "a.bin", 100), file("/d", "small-print.txt", 60),
                                     file("/d", "Small files", 50, [](FileNode& n) { n.is_aggregate = true; })});
    fixture::install_root(m_app, root);
    search(m_app, "small");
    EXPECT_EQ(hit_names(m_app), std::vector<std::string>{"small-print.txt"});
    search(m_app, "files");
    EXPECT_TRUE(m_app.m_search_hits.empty());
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

// A chain of `depth` folders below `path`, the deepest holding `leaf`.
FileNodePtr chain(const std::string& path, int depth, const FileNodePtr& leaf) {
    std::vector<std::string> paths{path};
    for (int i = 1; i < depth; ++i) paths.push_back(paths.back() + "/l" + std::to_string(i));
    FileNodePtr node = folder(paths.back(), {leaf});
    for (int i = depth - 2; i >= 0; --i) node = folder(paths[(std::size_t)i], {node});
    return node;
}

TEST_F(Search, HitsAtAnyDepthAreFound) {
    // "needle-5" five levels down, "needle-40" forty levels down.
    FileNodePtr shallow = chain("/t/a", 4, file("/t/a/l1/l2/l3", "needle-5", 20));
    FileNodePtr deep = chain("/t/b", 39, file("/t/b/deep", "needle-40", 10));
    FileNodePtr root = folder("/t", {shallow, deep});
    fixture::install_root(m_app, root);
    search(m_app, "needle");
    EXPECT_EQ(hit_names(m_app), (std::vector<std::string>{"needle-5", "needle-40"}));
    EXPECT_TRUE(m_app.m_search_complete);
    EXPECT_EQ(m_app.search_count_text(), "2 matches");
    // Hits are not recomputed by zooming, only by the next edit, which searches the shown folder.
    m_app.m_view.path = {shallow};
    EXPECT_EQ(m_app.m_search_hits.size(), 2u);
    m_app.update_search();
    EXPECT_EQ(hit_names(m_app), std::vector<std::string>{"needle-5"});
}

// The walk is bounded by the entries it looks at, and goes level by level: a huge subtree deep
// below the largest folder does not hide a hit near the top of a smaller one.
TEST_F(Search, TheWorkIsBoundedNotTheDepth) {
    // One file node listed 300,000 times: the search looks at entries, not at distinct nodes.
    const FileNodePtr filler = file("/w/big/l1/l2", "filler.bin", 1);
    FileNodePtr crowd = folder("/w/big/l1/l2", {}, [&](FileNode& n) {
        n.children.assign(300'000, filler);
        n.size = 300'000;
    });
    FileNodePtr big = folder("/w/big", {folder("/w/big/l1", {crowd})});
    FileNodePtr small = folder("/w/small", {folder("/w/small/x", {file("/w/small/x", "needle.txt", 5)})});
    FileNodePtr root = folder("/w", {big, small});
    fixture::install_root(m_app, root);
    search(m_app, "needle");
    EXPECT_EQ(hit_names(m_app), std::vector<std::string>{"needle.txt"});
    EXPECT_FALSE(m_app.m_search_complete);
    EXPECT_LT(m_app.m_search_visited, 300'000u);
    EXPECT_EQ(m_app.search_count_text(), I18n::instance().trn("%s match|%s matches", 2, "1+"));
    search(m_app, "absent");
    EXPECT_TRUE(m_app.m_search_hits.empty());
    EXPECT_EQ(m_app.search_count_text(),
              I18n::instance().trf("No matches in the first %s items", fmt::count((std::int64_t)m_app.m_search_visited).c_str()));
}

TEST_F(Search, ReturnStepsThroughTheHits) {
    FileNodePtr root = folder("/s", {file("/s", "hit-a", 300), file("/s", "hit-b", 200), file("/s", "hit-c", 100),
                                     file("/s", "other", 50)});
    fixture::install_root(m_app, root);
    search(m_app, "hit");
    ASSERT_EQ(m_app.m_search_hits.size(), 3u);
    m_app.on_key(GDK_KEY_Return, GdkModifierType(0));
    EXPECT_EQ(m_app.m_view.selected, m_app.m_search_hits[1]);
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_view.selected, m_app.m_search_hits[2]);
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_view.selected, m_app.m_search_hits[0]);
    EXPECT_EQ(m_app.m_view.path.size(), 0u);   // hits in the shown folder: nothing to zoom to

    // One hit: the first jump selects it.
    search(m_app, "hit-b");
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_view.selected->name, "hit-b");
    // No hits: nothing changes.
    search(m_app, "zzz");
    m_app.search_jump_next();
    EXPECT_EQ(m_app.m_view.selected->name, "hit-b");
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
    EXPECT_TRUE(iterate_until([&] { return m_app.m_search_pulse_source == 0; }, 10000));

    search(m_app, "unique");
    m_app.close_search();
    EXPECT_EQ(m_app.m_search_pulse_source, 0u);
    EXPECT_FALSE(m_app.m_search_open);
    EXPECT_TRUE(m_app.m_search_hits.empty());
}

TEST_F(Search, TreeViewExpandsTheWayToEveryHitUntilTheQueryIsCleared) {
    FileNodePtr deep = folder("/e/a/b/c", {file("/e/a/b/c", "target.txt", 10)});
    FileNodePtr b = folder("/e/a/b", {deep, file("/e/a/b", "plain", 5)});
    FileNodePtr a = folder("/e/a", {b});
    FileNodePtr side = folder("/e/side", {file("/e/side", "Target-2", 10)});
    FileNodePtr other = folder("/e/other", {file("/e/other", "x", 10), file("/e/other", "target-old", 1)});
    FileNodePtr root = folder("/e", {a, side, other});
    fixture::install_root(m_app, root);
    m_app.m_view_mode = ViewMode::Tree;
    m_app.m_view.expanded = {other->id};   // the user's own
    search(m_app, "target");
    ASSERT_EQ(m_app.m_search_hits.size(), 3u);
    const std::set<std::uint64_t> all = {root->id, a->id, b->id, deep->id, side->id, other->id};
    EXPECT_EQ(m_app.m_view.expanded, all);   // the hits' own ids are not added

    // A narrower query closes what only the wider one opened.
    search(m_app, "target.");
    EXPECT_EQ(m_app.m_view.expanded, (std::set<std::uint64_t>{root->id, a->id, b->id, deep->id, other->id}));
    // The user collapses b and opens side while the query stands: both are the user's now.
    m_app.set_expanded(b, false);
    m_app.set_expanded(side, true);
    // Clearing the query closes the rest; the user's folders stay as the user left them.
    m_app.m_search_query.clear();
    m_app.update_search();
    EXPECT_EQ(m_app.m_view.expanded, (std::set<std::uint64_t>{other->id, side->id}));

    // Typed in the Map view, the way is open as soon as the Tree view is shown; closing the
    // search closes it again.
    m_app.m_view_mode = ViewMode::Map;
    m_app.m_view.expanded.clear();
    search(m_app, "target.txt");
    m_app.set_view_mode(ViewMode::Tree);
    EXPECT_EQ(m_app.m_view.expanded, (std::set<std::uint64_t>{root->id, a->id, b->id, deep->id}));
    m_app.close_search();
    EXPECT_TRUE(m_app.m_view.expanded.empty());
}

TEST_F(Search, NoTreeNoHits) {
    search(m_app, "anything");
    EXPECT_TRUE(m_app.m_search_hits.empty());
    EXPECT_EQ(m_app.m_search_pulse_source, 0u);
}

// A new scan takes the old tree's hits with it; the query stays and the new tree is searched for
// it when it comes, so no step can select a node of the tree that went.
TEST_F(Search, ANewScanSearchesTheNewTree) {
    testenv::TempTree first, second;
    first.file("a/match-one.bin", 300'000);
    second.file("match-two.bin", 400'000);
    second.file("x/match-three.bin", 300'000);
    second.file("other.bin", 300'000);
    const auto scan = [&](const std::string& root) {
        m_app.start_scan(root);
        ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
        ASSERT_TRUE(m_app.m_root);
    };
    scan(first.root());
    search(m_app, "match");
    ASSERT_EQ(hit_names(m_app), std::vector<std::string>{"match-one.bin"});

    m_app.start_scan(second.root());
    EXPECT_TRUE(m_app.m_search_hits.empty()) << "no hit outlives its tree";
    EXPECT_EQ(m_app.m_search_origin, nullptr);
    ASSERT_TRUE(iterate_until([&] { return !m_app.m_scanning; }));
    EXPECT_EQ(m_app.m_search_query, "match");
    EXPECT_EQ(hit_names(m_app), (std::vector<std::string>{"match-two.bin", "match-three.bin"}));
    for (const FileNodePtr& hit : m_app.m_search_hits)
        EXPECT_EQ(tree_update::find(m_app.m_root, hit->path()), hit) << hit->path();
    for (int i = 0; i < 2; ++i) {
        m_app.search_jump_next();
        ASSERT_TRUE(m_app.m_view.selected);
        EXPECT_EQ(tree_update::find(m_app.m_root, m_app.m_view.selected->path()), m_app.m_view.selected);
    }
}

// /h
//   docs/ (large)   2023/ q1/ report-q1.pdf, notes.txt;  report-draft.odt
//   media/          film.mkv
//   report.txt
struct Reports {
    FileNodePtr q1 = folder("/h/docs/2023/q1", {file("/h/docs/2023/q1", "report-q1.pdf", 300'000), file("/h/docs/2023/q1", "notes.txt", 200'000)});
    FileNodePtr y2023 = folder("/h/docs/2023", {q1});
    FileNodePtr docs = folder("/h/docs", {y2023, file("/h/docs", "report-draft.odt", 100'000)});
    FileNodePtr media = folder("/h/media", {file("/h/media", "film.mkv", 400'000)});
    FileNodePtr root = folder("/h", {docs, media, file("/h", "report.txt", 50'000)});
};

// In the Map view a tile that holds hits further down is marked (dashed, with the number of hits
// inside), like a hit's own tile is outlined; the marks follow the shown folder.
TEST_F(Search, MapMarksTheTilesThatHoldHits) {
    Reports r;
    fixture::install_root(m_app, r.root);
    search(m_app, "report");
    EXPECT_EQ(hit_names(m_app), (std::vector<std::string>{"report-q1.pdf", "report-draft.odt", "report.txt"}));
    EXPECT_EQ(m_app.m_search_ways.at(r.docs->id), 2u);
    EXPECT_EQ(m_app.m_search_ways.at(r.q1->id), 1u);
    EXPECT_EQ(m_app.m_search_ways.count(r.media->id), 0u);
    EXPECT_EQ(m_app.m_search_ways.at(r.root->id), 3u);

    // Count the accent-coloured pixels along each tile's outline, with and without the query.
    auto outline_ink = [&](const fixture::Canvas& canvas, const FileNodePtr& node) {
        const App::HitTarget* t = fixture::target_for(m_app, App::Act::Tile, node);
        EXPECT_NE(t, nullptr) << node->name;
        if (!t) return 0;
        int n = 0;
        for (int x = (int)t->rect.x + 8; x < (int)t->rect.max_x() - 8; ++x) {
            const fixture::Rgba8 c = fixture::unpack(canvas.pixel(x, (int)t->rect.y));
            n += (c.b > c.r + 80 && c.b > c.g + 40) ? 1 : 0;
        }
        return n;
    };
    m_app.m_search_query = "zzz";
    m_app.update_search();
    auto plain = fixture::paint(m_app, 1100, 720);
    const int docs_plain = outline_ink(*plain, r.docs), media_plain = outline_ink(*plain, r.media);
    search(m_app, "report");
    auto marked = fixture::paint(m_app, 1100, 720);
    EXPECT_GT(outline_ink(*marked, r.docs), docs_plain + 40);   // holds two hits
    EXPECT_LE(outline_ink(*marked, r.media), media_plain + 2);   // holds none
    // The badge in docs' top-right corner: white digits on the accent.
    const App::HitTarget* docs_tile = fixture::target_for(m_app, App::Act::Tile, r.docs);
    ASSERT_NE(docs_tile, nullptr);
    const fixture::Rgba8 badge = fixture::unpack(marked->pixel((int)docs_tile->rect.max_x() - 6, (int)docs_tile->rect.y + 10));
    EXPECT_GT(badge.b, badge.r + 80);

    // Zoomed into docs, the tile of 2023 is the one on the way.
    m_app.m_view.path = {r.docs};
    auto inside = fixture::paint(m_app, 1100, 720);
    EXPECT_GT(outline_ink(*inside, r.y2023), 20);
}

// Return zooms the Map view to the folder of the next hit and selects it there; the hits stay,
// and edits made there still search where the search began.
TEST_F(Search, ReturnZoomsTheMapToEachHitsFolderAndSelectsIt) {
    Reports r;
    fixture::install_root(m_app, r.root);
    fixture::paint(m_app, 1100, 720);
    search(m_app, "report");
    ASSERT_EQ(m_app.m_search_hits.size(), 3u);
    struct Step {
        const char* selected;
        std::vector<FileNodePtr> path;
    };
    const Step steps[] = {
        {"report-draft.odt", {r.docs}},
        {"report.txt", {}},
        {"report-q1.pdf", {r.docs, r.y2023, r.q1}},
        {"report-draft.odt", {r.docs}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.selected);
        m_app.on_key(GDK_KEY_Return, GdkModifierType(0));
        ASSERT_TRUE(m_app.m_view.selected);
        EXPECT_EQ(m_app.m_view.selected->name, st.selected);
        ASSERT_EQ(m_app.m_view.path.size(), st.path.size());
        for (std::size_t i = 0; i < st.path.size(); ++i) EXPECT_EQ(m_app.m_view.path[i]->id, st.path[i]->id);
        // The hit is a tile of the shown folder, outlined as the selection.
        fixture::paint(m_app, 1100, 720);
        EXPECT_NE(fixture::target_for(m_app, App::Act::Tile, m_app.m_view.selected), nullptr);
        EXPECT_EQ(m_app.m_search_hits.size(), 3u);
    }
    // A narrower query typed now still looks below /h, not only in docs.
    m_app.on_key(GDK_KEY_period, GdkModifierType(0));
    EXPECT_EQ(hit_names(m_app), (std::vector<std::string>{"report.txt"}));
    // After the user went elsewhere, the next edit searches the shown folder.
    m_app.zoom_to(-1);
    m_app.zoom_into(r.media);
    m_app.on_key(GDK_KEY_BackSpace, GdkModifierType(0));
    EXPECT_TRUE(m_app.m_search_hits.empty());
}

// In the Tree view Return opens the way to the hit and scrolls its row into view.
TEST_F(Search, ReturnInTheTreeViewOpensAndScrollsToTheHit) {
    std::vector<FileNodePtr> filler;
    for (int i = 0; i < 60; ++i) filler.push_back(file("/g", "f" + std::to_string(i) + ".bin", 1'000'000 - i));
    FileNodePtr deep = folder("/g/z/y", {file("/g/z/y", "target-b", 5)});
    FileNodePtr z = folder("/g/z", {deep, file("/g/z", "target-a", 10)});
    filler.push_back(z);
    fixture::install_root(m_app, folder("/g", filler));
    m_app.m_view_mode = ViewMode::Tree;
    fixture::paint(m_app, 1100, 720);
    search(m_app, "target");
    fixture::paint(m_app, 1100, 720);   // the frame with the search bar, as the window paints one
    ASSERT_EQ(hit_names(m_app), (std::vector<std::string>{"target-a", "target-b"}));
    m_app.set_expanded(deep, false);   // the user closed part of the way
    m_app.on_key(GDK_KEY_Return, GdkModifierType(0));   // the second hit, inside the folder closed
    ASSERT_TRUE(m_app.m_view.selected);
    EXPECT_EQ(m_app.m_view.selected->name, "target-b");
    EXPECT_TRUE(m_app.m_view.expanded.count(deep->id));
    EXPECT_TRUE(m_app.m_view.path.empty());   // the Tree view stays at the shown folder
    fixture::paint(m_app, 1100, 720);
    const App::HitTarget* row = fixture::target_for(m_app, App::Act::TreeRow, m_app.m_view.selected);
    ASSERT_NE(row, nullptr) << "scroll " << m_app.m_scroll;
    EXPECT_GE(row->rect.y, m_app.m_r_content.y + 26 - 0.01);
    EXPECT_LE(row->rect.max_y(), m_app.m_r_content.max_y() + 0.01);
    m_app.on_key(GDK_KEY_Return, GdkModifierType(0));   // the first
    EXPECT_EQ(m_app.m_view.selected->name, "target-a");
    fixture::paint(m_app, 1100, 720);
    EXPECT_NE(fixture::target_for(m_app, App::Act::TreeRow, m_app.m_view.selected), nullptr);
}

// A file inside a "Small files" group of a 5,000-file folder that nobody opened is found: the
// group's folder is read for the search in the background (the count says so meanwhile), and
// stepping to the hit opens the way to it as opening the group by hand does.
TEST(SearchInGroups, AHitInsideAnUnopenedGroupOfAFiveThousandFileFolderIsFound) {
    I18n::instance().set_language("en");
    testenv::TempTree t;
    for (int i = 0; i < 5000; ++i) t.file("mail/cur/msg-" + std::to_string(i) + ".eml", 2000 + i % 50);
    t.file("mail/cur/needle-invoice.eml", 4000);
    t.file("mail/big.mbox", 600'000);
    App app;
    ScanProgress progress;
    fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
    app.m_group_wait = std::chrono::milliseconds(0);   // the listing arrives through the main loop
    const FileNodePtr cur = tree_update::find(app.m_root, t.path("mail/cur"));
    ASSERT_TRUE(cur);
    ASSERT_EQ(cur->children.size(), 1u) << "the folder's files are one closed group";
    ASSERT_TRUE(App::is_closed_group(*cur->children[0]));

    app.open_search();
    for (char c : std::string("needle")) app.on_key(gdk_unicode_to_keyval((guint32)c), GdkModifierType(0));
    EXPECT_TRUE(app.m_search_hits.empty()) << "not read yet";
    EXPECT_EQ(app.m_search_groups_pending, 1u);
    EXPECT_NE(app.search_count_text().find("reading 1"), std::string::npos) << app.search_count_text();
    ASSERT_TRUE(iterate_until([&] { return !app.m_search_hits.empty(); }, 20000));
    ASSERT_EQ(app.m_search_hits.size(), 1u);
    EXPECT_EQ(app.m_search_hits[0]->name, "needle-invoice.eml");
    EXPECT_EQ(app.m_search_groups_pending, 0u);
    EXPECT_EQ(app.search_count_text(), "1 match");

    // Return steps to it: the map shows the opened group holding it, with the hit selected.
    app.m_view_mode = ViewMode::Map;
    app.on_key(GDK_KEY_Return, GdkModifierType(0));
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->name, "needle-invoice.eml");
    const FileNodePtr shown = app.current();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->is_aggregate) << "the group, entered as when opened by hand";
    EXPECT_EQ(shown->children.size(), 5001u);
}

}  // namespace
