// View › Sizes on real trees: both sizes of every node against du, the sparse mark where a size
// shows, and the figures (tile areas, rows, totals, largest files, types) following the choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "commands.h"
#include "file_stats.h"
#include "format.h"
#include "i18n.h"
#include "scanner.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_figures.h"
#include "tree_update.h"

namespace {

using testenv::TempTree;
constexpr std::int64_t MiB = 1 << 20;

// A file of holes made as a user makes one (truncate -s), a file of data, small files, a hard link
// across folders and a symbolic link.
class Sizes : public ::testing::Test {
protected:
    void SetUp() override {
        I18n::instance().set_language("en");
        m_saved = SettingsStore::instance().get();
        t.dir("vm");
        ASSERT_EQ(testenv::run({"truncate", "-s", "64M", t.path("vm/disk.img")}).status, 0);
        t.file("data/blob.bin", 2 * MiB);
        for (int i = 0; i < 20; ++i) t.file("data/small/n" + std::to_string(i) + ".txt", 100 + 97 * i);
        t.hardlink("data/blob.bin", "links/blob-again.bin");
        t.symlink("../data/blob.bin", "links/to-blob");
        ScanProgress progress;
        fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
    }
    void TearDown() override {
        app.set_size_kind(SizeKind::Disk);
        SettingsStore::instance().mutable_get() = m_saved;
        SettingsStore::instance().save();
    }
    FileNodePtr find(const std::string& rel) const { return tree_update::find(app.m_root, t.path(rel)); }
    // The area of the map tile showing `node` in the last frame; 0 when it has none.
    double tile_area(const FileNodePtr& node) const {
        for (const TreemapTile& tile : app.m_tiles)
            if (tile.node && tile.node->id == node->id) return (double)tile.rect.w * (double)tile.rect.h;
        return 0;
    }

    TempTree t;
    App app;
    Settings m_saved;
};

// Every folder's two sizes are du's: the space on disk as `du -sB1`, the apparent size as
// `du -sb` (the same as `du -sB1 --apparent-size`), the hard link counted once as du counts it
// and the link's few bytes counted without a node.
TEST_F(Sizes, EveryFolderAgreesWithDu) {
    ASSERT_EQ(testenv::du_apparent_bytes(t.root()),
              std::stoll(testenv::run({"du", "-sB1", "--apparent-size", t.root()}).output));
    EXPECT_EQ(app.m_root->size, testenv::du_bytes(t.root()));
    EXPECT_EQ(app.m_root->apparent, testenv::du_apparent_bytes(t.root()));
    EXPECT_EQ(app.m_root->apparent, testenv::du_apparent_bytes(t.root(), true) - 2 * MiB) << "one link not counted";
    for (const char* rel : {"vm", "data", "data/small"}) {
        SCOPED_TRACE(rel);
        const FileNodePtr folder = find(rel);
        ASSERT_TRUE(folder);
        EXPECT_EQ(folder->size, testenv::du_bytes(t.path(rel)));
        EXPECT_EQ(folder->apparent, testenv::du_apparent_bytes(t.path(rel)));
    }
    // The small files are a group holding their apparent bytes: the folder's own entry is the rest.
    const FileNodePtr small = find("data/small");
    ASSERT_EQ(small->children.size(), 1u);
    EXPECT_TRUE(small->children[0]->is_aggregate);
    EXPECT_EQ(small->apparent - small->children[0]->apparent,
              std::stoll(testenv::run({"stat", "-c", "%s", t.path("data/small")}).output));
    // The legend's kinds sum to the apparent total, the group's files by their kinds.
    const CategorySums kinds = tree_figures::category_totals(*app.m_root, SizeKind::Apparent);
    std::int64_t sum = 0;
    for (std::int64_t k : kinds) sum += k;
    EXPECT_EQ(sum, app.m_root->apparent);
    EXPECT_EQ(kinds[(std::size_t)FileCategory::Document], small->children[0]->apparent) << "the .txt files";
}

// The file of holes has both sizes (its blocks: none or nearly none) and says it is sparse where
// its size shows: the status bar, the tooltip, the Tree view's row, the screen reader's name. A
// file of data says nothing of the kind.
TEST_F(Sizes, ASparseFileShowsBothSizesAndTheMark) {
    const FileNodePtr img = find("vm/disk.img");
    const FileNodePtr blob = find("data/blob.bin");
    ASSERT_TRUE(img && blob);
    EXPECT_EQ(img->apparent, 64 * MiB);
    EXPECT_EQ(img->size, t.occupied("vm/disk.img"));
    EXPECT_TRUE(img->is_sparse());
    EXPECT_FALSE(blob->is_sparse());
    EXPECT_FALSE(find("vm")->is_sparse()) << "a folder is never marked";

    app.set_size_kind(SizeKind::Apparent);
    app.zoom_into(find("vm"));
    app.select(img);
    fixture::paint(app, 1200, 800);
    const std::string figures = app.status_texts().figures;
    EXPECT_EQ(figures.find(fmt::size_and_files(64 * MiB, 1) + " \u00B7 sparse"), 0u) << figures;
    const std::vector<std::string> tip = app.tooltip_lines(*img);
    EXPECT_NE(std::find(tip.begin(), tip.end(), fmt::bytes(64 * MiB) + " apparent \u00B7 " + fmt::bytes(img->size) + " on disk"),
              tip.end());
    EXPECT_NE(a11y::node_name(*img, find("vm").get(), SizeKind::Apparent).find(", sparse"), std::string::npos);
    EXPECT_NE(a11y::cell_text(*img, a11y::COL_NAME, nullptr), shown_name(*img));
    app.select(blob);
    EXPECT_EQ(app.status_texts().figures.find("sparse"), std::string::npos);
    EXPECT_EQ(App::sparse_mark(*blob), "");

    // The rule's edges: twice the size on disk and 1 MiB more.
    struct Case {
        std::int64_t on_disk, apparent;
        bool sparse;
    } cases[] = {{0, MiB, true},           {0, MiB - 1, false},          {MiB, 2 * MiB, true},
                 {MiB, 2 * MiB - 1, false}, {4 * MiB, 8 * MiB, true},     {4 * MiB, 5 * MiB, false},
                 {4096, 4096, false},       {8 * MiB, 4 * MiB, false}};
    for (const Case& c : cases) EXPECT_EQ(sparse_sizes(c.on_disk, c.apparent), c.sparse) << c.on_disk << " " << c.apparent;
}

// Choosing Apparent lays the map out again by apparent sizes: the file of holes, a sliver (or no
// tile) on disk, becomes the largest tile, in proportion to the bytes; the Tree view's rows and
// the shown folder's totals follow, and the choice is stored.
TEST_F(Sizes, TheChoiceLaysOutTheMapAgainAndIsStored) {
    const FileNodePtr vm = find("vm"), data = find("data");
    app.m_view_mode = ViewMode::Map;
    fixture::paint(app, 1200, 800);
    const double vm_disk = tile_area(vm), data_disk = tile_area(data);
    EXPECT_GT(data_disk, vm_disk * 5);

    app.handle_menu_command(cmd(Command::SizesApparent));
    EXPECT_EQ(app.m_size_kind, SizeKind::Apparent);
    EXPECT_EQ(SettingsStore::instance().get().size_kind, "apparent");
    fixture::paint(app, 1200, 800);
    const double vm_apparent = tile_area(vm), data_apparent = tile_area(data);
    ASSERT_GT(data_apparent, 0);
    EXPECT_GT(vm_apparent, data_apparent * 5);
    EXPECT_NEAR(vm_apparent / data_apparent, (double)vm->apparent / (double)data->apparent, 0.05 * vm_apparent / data_apparent);
    EXPECT_EQ(app.folder_totals_text(*app.m_root), fmt::bytes(app.m_root->apparent) + " \u00B7 " + fmt::files(app.m_root->file_count));

    // The Tree view orders by the chosen size: vm first now, data first on disk.
    app.m_view_mode = ViewMode::Tree;
    auto first_row = [&] {
        fixture::paint(app, 1200, 800);
        const App::SortedOrder order = app.sorted_order(app.m_root);
        return order ? app.m_root->children[(*order)[0]] : app.m_root->children[0];
    };
    EXPECT_EQ(first_row()->id, vm->id);
    app.handle_menu_command(cmd(Command::SizesOnDisk));
    EXPECT_EQ(SettingsStore::instance().get().size_kind, "disk");
    EXPECT_EQ(first_row()->id, data->id);

    // A new window reads the stored choice.
    app.set_size_kind(SizeKind::Apparent);
    App again;
    EXPECT_EQ(again.m_size_kind, SizeKind::Apparent);
}

// The largest files, the File types table, the size histogram and the delete list's total count
// the chosen size.
TEST_F(Sizes, ListsAndStatisticsCountTheChosenSize) {
    const FileNodePtr img = find("vm/disk.img"), blob = find("data/blob.bin");
    struct Case {
        SizeKind kind;
        const FileNodePtr& largest;
    } cases[] = {{SizeKind::Disk, blob}, {SizeKind::Apparent, img}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.kind);
        app.set_size_kind(c.kind);
        const tree_figures::Largest& list = app.largest_list();
        ASSERT_FALSE(list.files.empty());
        EXPECT_EQ(list.files[0].node->id, c.largest->id);
        const file_stats::Types types = file_stats::by_extension(app.m_root, c.kind);
        EXPECT_EQ(types.total, app.m_root->bytes(c.kind));
        std::int64_t sum = 0;
        for (const file_stats::TypeRow& r : types.rows) sum += r.bytes;
        std::int64_t files = 0;
        for (const FileNodePtr& f : {img, blob}) files += f->bytes(c.kind);
        EXPECT_EQ(sum, files + find("data/small")->children[0]->bytes(c.kind)) << "every file once, the group by its kinds";
        const file_stats::Distribution d = file_stats::distribution(*app.m_root, 0, c.kind);
        EXPECT_EQ(d.sizes[(std::size_t)file_stats::size_bucket(img->bytes(c.kind))].files >= 1, true);
        app.m_view.basket = {img, blob};
        EXPECT_EQ(app.basket_total_bytes(), img->bytes(c.kind) + blob->bytes(c.kind));
        app.m_view.basket.clear();
    }
}

}  // namespace

namespace {

// The reclaimable figure counts the junk in the chosen size.
TEST(SizesJunk, TheReclaimableFigureFollowsTheChoice) {
    I18n::instance().set_language("en");
    const Settings saved = SettingsStore::instance().get();
    // In the home folder, where the guard lets junk be marked.
    const std::string home = std::getenv("HOME");
    ASSERT_EQ(testenv::run({"mkdir", "-p", home + "/sizes"}).status, 0);
    TempTree t(home + "/sizes");
    t.file("proj/node_modules/pkg/index.js", 5000);
    t.dir("proj/node_modules/big");
    ASSERT_EQ(testenv::run({"truncate", "-s", "8M", t.path("proj/node_modules/big/holes.bin")}).status, 0);
    t.file("proj/main.c", 3000);
    App app;
    ScanProgress progress;
    fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
    app.recompute_reclaimable();
    const FileNodePtr junk = tree_update::find(app.m_root, t.path("proj/node_modules"));
    ASSERT_TRUE(junk && junk->is_junk);
    EXPECT_EQ(app.m_reclaimable, junk->size);
    app.set_size_kind(SizeKind::Apparent);
    EXPECT_EQ(app.m_reclaimable, junk->apparent);
    EXPECT_EQ(junk->apparent, testenv::du_apparent_bytes(t.path("proj/node_modules")));
    app.set_size_kind(SizeKind::Disk);
    SettingsStore::instance().mutable_get() = saved;
    SettingsStore::instance().save();
}

}  // namespace
