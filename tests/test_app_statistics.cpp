// Tools › File types and Tools › Size distribution in the App, on real scanned trees: the table by
// extension against `find` grouped by extension, the groups' bytes in "(in unopened groups)"
// rows, sorting by a column, a picked row highlighting its files and their folders, Return
// listing that extension's largest files, the histograms' buckets against `find -printf`, and
// what a screen reader reads of both.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "commands.h"
#include "file_stats.h"
#include "i18n.h"
#include "scanner.h"
#include "strutil.h"
#include "temp_tree.h"
#include "test_env.h"

#if defined(__SANITIZE_THREAD__)
// Why: GLib's mutexes are futexes that ThreadSanitizer does not see (the job thread attaching its
// idle source while the test spins the loop); the App's members are still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\ncalled_from_lib:libfontconfig.so.1\n";
}
#endif

namespace {

using Act = App::Act;
using testenv::TempTree;

std::vector<std::string> lines_of(const std::string& command) {
    std::vector<std::string> out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[8192];
        while (std::fgets(buf, sizeof buf, p)) {
            std::string l = buf;
            while (!l.empty() && l.back() == '\n') l.pop_back();
            out.push_back(l);
        }
        pclose(p);
    }
    return out;
}

struct Figures {
    std::int64_t files = 0, bytes = 0;
    bool operator==(const Figures&) const = default;
};

void set_age(const std::string& path, int days, std::int64_t now) {
    const std::int64_t t = now - (std::int64_t)days * 86400 - 3600;
    utimbuf times{(time_t)t, (time_t)t};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
}

class Statistics : public ::testing::Test {
protected:
    void SetUp() override {
        I18n::instance().set_language("en");
        now = (std::int64_t)time(nullptr);
        // Files of 256 KiB and more stand on their own; one small file in a folder too. Several
        // small ones in "notes" become a "Small files" group.
        const struct {
            const char* rel;
            std::int64_t bytes;
            int days;
        } files[] = {
            {"photos/a.jpg", 900'000, 1},    {"photos/b.JPG", 1'400'000, 3},   {"photos/raw/c.cr2", 3'100'000, 12},
            {"photos/raw/d.jpg", 300'000, 40}, {"code/main.cpp", 280'000, 200}, {"code/Makefile", 262'144, 800},
            {"code/lone.h", 9'000, 2},       {"archive.tar.gz", 5'000'000, 2000}, {"video/film.mkv", 7'000'000, 25},
            {"notes/n1.txt", 3'000, 5},      {"notes/n2.txt", 6'000, 5},       {"notes/n3.md", 12'000, 5},
        };
        for (const auto& f : files) {
            t.file(f.rel, f.bytes);
            set_age(t.path(f.rel), f.days, now);
        }
        ScanProgress progress;
        fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}), now);
        app.m_view_mode = ViewMode::Map;
    }
    void open_types() {
        app.set_types_panel(true);
        fixture::paint(app, 1300, 800);
        ASSERT_TRUE(testenv::iterate_until([&] { return app.m_stats.types != nullptr; }, 10000));
        fixture::paint(app, 1300, 800);
    }
    int line_of(const std::string& extension) const {
        const std::vector<App::TypesLine> lines = app.types_lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].row >= 0 && app.m_stats.types->rows[(std::size_t)lines[i].row].extension == extension &&
                !app.m_stats.types->rows[(std::size_t)lines[i].row].unopened)
                return (int)i;
        return -1;
    }

    std::int64_t now = 0;
    TempTree t;
    App app;
};

// Every extension's files and bytes are those `find` counts for it (the group's files aside,
// which the table shows as its category's "(in unopened groups)" bytes).
TEST_F(Statistics, TheExtensionTableAgreesWithFind) {
    open_types();
    std::map<std::string, Figures> want;
    std::int64_t notes = 0;
    for (const std::string& l : lines_of("find '" + t.root() + "' -type f -printf '%b %P\\n'")) {
        const std::size_t sp = l.find(' ');
        const std::int64_t bytes = std::stoll(l.substr(0, sp)) * 512;
        const std::string rel = l.substr(sp + 1);
        if (rel.rfind("notes/", 0) == 0) {
            notes += bytes;
            continue;
        }
        Figures& f = want[su::extension_of(rel.substr(rel.rfind('/') + 1))];
        ++f.files;
        f.bytes += bytes;
    }
    std::map<std::string, Figures> got;
    std::int64_t unopened = 0;
    for (const file_stats::TypeRow& r : app.m_stats.types->rows) {
        if (r.unopened) {
            unopened += r.bytes;
            continue;
        }
        Figures& f = got[r.extension];
        f.files += r.files;
        f.bytes += r.bytes;
    }
    EXPECT_EQ(got.size(), want.size());
    for (const auto& [ext, f] : want) {
        SCOPED_TRACE("." + ext);
        EXPECT_EQ(got[ext].files, f.files);
        EXPECT_EQ(got[ext].bytes, f.bytes);
    }
    EXPECT_EQ(got["jpg"].files, 3) << "extensions are compared without case";
    EXPECT_EQ(unopened, notes) << "the group's bytes by their kinds";
}

// A heading sorts the rows within each category; the same heading again reverses them.
TEST_F(Statistics, AHeadingSortsTheRowsWithinTheirCategories) {
    open_types();
    const App::HitTarget* files = fixture::target(app, Act::TypesSort, App::TYPES_FILES);
    ASSERT_TRUE(files);
    for (bool ascending : {false, true}) {
        app.on_click(files->rect.mid_x(), files->rect.mid_y(), false);
        fixture::paint(app, 1300, 800);
        files = fixture::target(app, Act::TypesSort, App::TYPES_FILES);
        ASSERT_TRUE(files);
        EXPECT_EQ(app.m_types_ascending, ascending);
        const std::vector<App::TypesLine> lines = app.types_lines();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].row < 0 || lines[i - 1].row < 0) continue;
            const file_stats::TypeRow& a = app.m_stats.types->rows[(std::size_t)lines[i - 1].row];
            const file_stats::TypeRow& b = app.m_stats.types->rows[(std::size_t)lines[i].row];
            if (a.unopened || b.unopened) continue;
            EXPECT_EQ(a.category, b.category) << "rows of one category stay together";
            if (ascending) EXPECT_LE(a.files, b.files);
            else EXPECT_GE(a.files, b.files);
        }
    }
}

// Picking ".jpg" highlights the JPEG files and the folders holding them, nothing else; Return
// lists the largest of them.
TEST_F(Statistics, APickedRowHighlightsItsFilesAndReturnListsTheLargest) {
    open_types();
    const int jpg = line_of("jpg");
    ASSERT_GE(jpg, 0);
    const App::HitTarget* row = fixture::target(app, Act::TypesRow, jpg);
    ASSERT_TRUE(row);
    app.on_click(row->rect.mid_x(), row->rect.mid_y(), false);
    ASSERT_TRUE(app.type_picked());
    std::map<std::string, bool> expect = {{"photos", true}, {"raw", true}, {"a.jpg", true}, {"b.JPG", true},
                                          {"d.jpg", true},  {"c.cr2", false}, {"code", false}, {"film.mkv", false}};
    std::vector<const FileNode*> stack{app.m_root.get()};
    int checked = 0;
    while (!stack.empty()) {
        const FileNode* n = stack.back();
        stack.pop_back();
        for (const FileNodePtr& c : n->children) {
            stack.push_back(c.get());
            if (auto it = expect.find(c->name); it != expect.end()) {
                EXPECT_EQ(app.type_highlighted(*c), it->second) << c->name;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, (int)expect.size());
    fixture::paint(app, 1300, 800);   // the map dims the rest; the frame paints without fault

    app.on_key(GDK_KEY_Return, GdkModifierType(0));
    ASSERT_EQ(app.m_overlay, App::Overlay::Largest);
    const tree_figures::Largest& list = app.largest_list();
    ASSERT_EQ(list.files.size(), 3u);
    for (const tree_figures::LargeFile& f : list.files) EXPECT_EQ(su::extension_of(f.node->name), "jpg");
    EXPECT_EQ(list.files.front().node->name, "b.JPG");
    app.close_overlay();
    EXPECT_GT(app.largest_list().files.size(), 3u) << "the filter goes with the panel";
}

// The histograms' buckets hold what `find -printf` says of sizes and modification times.
TEST_F(Statistics, TheHistogramsAgreeWithFind) {
    app.handle_menu_command(cmd(Command::SizeDistribution));
    ASSERT_EQ(app.m_overlay, App::Overlay::Sizes);
    fixture::paint(app, 1300, 800);
    ASSERT_TRUE(testenv::iterate_until([&] { return app.m_stats.sizes != nullptr; }, 10000));
    fixture::paint(app, 1300, 800);
    std::array<Figures, file_stats::SIZE_BUCKETS> sizes{};
    std::array<Figures, file_stats::AGE_BUCKETS> ages{};
    Figures grouped;
    for (const std::string& l : lines_of("find '" + t.root() + "' -type f -printf '%b %T@ %P\\n'")) {
        const std::size_t a = l.find(' '), b = l.find(' ', a + 1);
        const std::int64_t bytes = std::stoll(l.substr(0, a)) * 512;
        const std::int64_t mtime = (std::int64_t)std::stod(l.substr(a + 1, b - a - 1));
        if (l.substr(b + 1).rfind("notes/", 0) == 0) {
            ++grouped.files;
            grouped.bytes += bytes;
            continue;
        }
        Figures& s = sizes[(std::size_t)file_stats::size_bucket(bytes)];
        ++s.files;
        s.bytes += bytes;
        Figures& g = ages[(std::size_t)file_stats::age_bucket(mtime, now)];
        ++g.files;
        g.bytes += bytes;
    }
    const file_stats::Distribution& d = *app.m_stats.sizes;
    for (int k = 0; k < file_stats::SIZE_BUCKETS; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d.sizes[(std::size_t)k].files, sizes[(std::size_t)k].files);
        EXPECT_EQ(d.sizes[(std::size_t)k].bytes, sizes[(std::size_t)k].bytes);
    }
    const std::int64_t per_age[file_stats::AGE_BUCKETS] = {3, 2, 2, 2};   // 1,3,2 days; 12,25; 40,200; 800,2000
    for (int k = 0; k < file_stats::AGE_BUCKETS; ++k) {
        EXPECT_EQ(d.ages[(std::size_t)k].files, ages[(std::size_t)k].files);
        EXPECT_EQ(d.ages[(std::size_t)k].bytes, ages[(std::size_t)k].bytes);
        EXPECT_EQ(d.ages[(std::size_t)k].files, per_age[k]) << k;
    }
    EXPECT_EQ(d.unopened.files, grouped.files);
    EXPECT_EQ(d.unopened.bytes, grouped.bytes);
    // A screen reader reads the overlay as its figures.
    const a11y::Model model = a11y::describe(app);
    const a11y::Element* dialog = model.find("sizes");
    ASSERT_TRUE(dialog);
    EXPECT_GE(dialog->children.size(), app.size_distribution_lines().size());
}

TEST(StatisticBuckets, PowersOfTwoAndAges) {
    struct Case {
        std::int64_t bytes;
        int bucket;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {4095, 12}, {4096, 13}, {1 << 20, 21}};
    for (const Case& c : cases) {
        EXPECT_EQ(file_stats::size_bucket(c.bytes), c.bucket) << c.bytes;
        if (c.bucket > 0) {
            EXPECT_LE(file_stats::bucket_low(c.bucket), c.bytes);
            EXPECT_GT(file_stats::bucket_low(c.bucket + 1), c.bytes);
        }
    }
    const std::int64_t now = 1'700'000'000, day = 86400;
    EXPECT_EQ(file_stats::age_bucket(now + day, now), 0) << "a future date is recent";
    EXPECT_EQ(file_stats::age_bucket(now - 6 * day, now), 0);
    EXPECT_EQ(file_stats::age_bucket(now - 7 * day, now), 1);
    EXPECT_EQ(file_stats::age_bucket(now - 29 * day, now), 1);
    EXPECT_EQ(file_stats::age_bucket(now - 30 * day, now), 2);
    EXPECT_EQ(file_stats::age_bucket(now - 365 * day, now), 3);
}

// A screen reader finds File types as a table: headings, then each row's five cells.
TEST_F(Statistics, ScreenReadersSeeATableOfRowsAndCells) {
    open_types();
    const a11y::Model model = a11y::describe(app);
    const a11y::Element* table = model.find("types");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->role, a11y::Role::TreeTable);
    int headers = 0, cells = 0;
    for (int i : table->children) {
        const a11y::Element& e = model.elements[(std::size_t)i];
        headers += e.role == a11y::Role::ColumnHeader;
        cells += e.role == a11y::Role::TableCell;
    }
    EXPECT_EQ(headers, App::TYPES_COLUMNS);
    EXPECT_GT(cells, 0);
    EXPECT_EQ(cells % App::TYPES_COLUMNS, 0);
    const a11y::Element* jpg = nullptr;
    for (int i : table->children)
        if (model.elements[(std::size_t)i].name == ".jpg") jpg = &model.elements[(std::size_t)i];
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->description, "Images");
}

}  // namespace
