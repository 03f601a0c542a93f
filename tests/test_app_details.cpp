// View › Details panel in the App: its figures against what stat(1) and ls(1) say of real files
// (a file, a folder, a sparse file, a hard-linked file, a file removed after the scan), its place
// beside or below the views, F9 and the setting, names too long to show, opened scans, and what a
// screen reader reads of it.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "scanner.h"
#include "settings.h"
#include "temp_tree.h"
#include "test_env.h"
#include "tree_update.h"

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

// The first line a shell command prints, without its newline.
std::string first_line(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        if (std::fgets(buf, sizeof buf, p)) out = buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

std::string stat_field(const std::string& format, const std::string& path) {
    return first_line("stat -c '" + format + "' " + quoted(path));
}

// The first word of `ls -ld`: the permission string.
std::string ls_mode(const std::string& path) {
    const std::string line = first_line("ls -ld " + quoted(path));
    return line.substr(0, line.find(' '));
}

std::string row(const App& app, const char* label) {
    for (const App::DetailsRow& r : app.details_rows())
        if (r.label == label) return r.value;
    return "<none>";
}

bool has_row(const App& app, const char* label) { return row(app, label) != "<none>"; }

FileNodePtr find(const App& app, const std::string& path) { return tree_update::find(app.m_root, path); }

class DetailsPanel : public ::testing::Test {
protected:
    void SetUp() override {
        I18n::instance().set_language("en");
        t.file("docs/report.pdf", 300'000);
        // Holes after 400 KB of data: large enough on disk for a tile of its own.
        t.sparse("docs/disk.img", 5'000'000'000);
        if (FILE* f = std::fopen(t.path("docs/disk.img").c_str(), "r+")) {
            const std::vector<char> data(400'000, 'd');
            std::fwrite(data.data(), 1, data.size(), f);
            std::fclose(f);
        }
        t.file("music/song.flac", 400'000);
        t.hardlink("music/song.flac", "music/again.flac");
        t.file("music/gone.ogg", 50'000);
        t.dir("docs/old/older");
        ScanProgress progress;
        fixture::install_root(app, scanner::scan(t.root(), progress, scanner::Options{}));
        app.m_details_open = true;
    }
    void show(const std::string& path) {
        const FileNodePtr node = find(app, path);
        ASSERT_TRUE(node) << path;
        app.select(node);
        fixture::paint(app, 1200, 800);
        ASSERT_TRUE(testenv::iterate_until([&] { return app.m_details.node_id == node->id; }, 10000));
    }

    TempTree t;
    App app;
};

// Each entry's rows say what stat and ls -l say of it: owner, group, permissions, links, the
// modification time to the second, and a file's blocks and length.
TEST_F(DetailsPanel, FiguresAgreeWithStatAndLs) {
    struct Case {
        const char* rel;
        bool file;
    } cases[] = {{"docs/report.pdf", true}, {"docs", false}, {"docs/disk.img", true}, {"music/again.flac", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rel);
        const std::string path = t.path(c.rel);
        show(path);
        EXPECT_EQ(row(app, "Owner"), stat_field("%U", path));
        EXPECT_EQ(row(app, "Group"), stat_field("%G", path));
        EXPECT_EQ(row(app, "Permissions"), ls_mode(path));
        EXPECT_EQ(row(app, "Hard links"), stat_field("%h", path));
        EXPECT_EQ(row(app, "Modified"), fmt::date_time(std::stoll(stat_field("%Y", path))));
        EXPECT_EQ(row(app, "Path"), path);
        if (c.file) {
            EXPECT_EQ(row(app, "Size on disk"), fmt::bytes(std::stoll(stat_field("%b", path)) * 512));
            EXPECT_EQ(row(app, "Apparent size"), fmt::bytes(std::stoll(stat_field("%s", path))));
        } else {
            EXPECT_EQ(row(app, "Size on disk"), fmt::bytes(find(app, path)->size));
            // From the tree, which keeps both sizes of every folder: du's apparent total.
            EXPECT_EQ(find(app, path)->apparent, testenv::du_apparent_bytes(path));
            EXPECT_EQ(row(app, "Apparent size"), fmt::bytes(testenv::du_apparent_bytes(path)));
            EXPECT_EQ(row(app, "Contents"), fmt::files(find(app, path)->file_count) + " \u00B7 2 folders");
        }
    }
    EXPECT_EQ(row(app, "Hard links"), "2") << "the hard-linked file";
}

TEST_F(DetailsPanel, ASparseFileSaysSo) {
    const std::string path = t.path("docs/disk.img");
    show(path);
    const std::int64_t blocks = std::stoll(stat_field("%b", path)) * 512;
    EXPECT_EQ(row(app, "Sparse file"), fmt::bytes(5'000'000'000) + " apparent · " + fmt::bytes(blocks) + " on disk");
    show(t.path("docs/report.pdf"));
    EXPECT_FALSE(has_row(app, "Sparse file"));
    show(t.path("docs"));
    EXPECT_FALSE(has_row(app, "Sparse file")) << "a folder holding one is not sparse itself";
}

// With View › Sizes at Apparent, the shares are of apparent sizes: the sparse file is nearly all
// of its folder; on disk it is not.
TEST_F(DetailsPanel, SharesFollowTheChosenSize) {
    const FileNodePtr docs = find(app, t.path("docs"));
    const FileNodePtr img = find(app, t.path("docs/disk.img"));
    ASSERT_TRUE(docs && img);
    struct Case {
        SizeKind kind;
        std::int64_t part, whole;
    } cases[] = {{SizeKind::Disk, img->size, docs->size}, {SizeKind::Apparent, img->apparent, docs->apparent}};
    for (const Case& c : cases) {
        app.set_size_kind(c.kind);
        show(img->path());
        EXPECT_NE(row(app, "Share").find(fmt::share_of(c.part, c.whole, "docs")), std::string::npos) << row(app, "Share");
    }
    app.set_size_kind(SizeKind::Disk);
}

TEST_F(DetailsPanel, AFileRemovedAfterTheScanIsReportedGone) {
    const std::string path = t.path("music/gone.ogg");
    ASSERT_EQ(unlink(path.c_str()), 0);
    show(path);
    EXPECT_NE(row(app, "State").find("No longer on disk"), std::string::npos) << row(app, "State");
    EXPECT_FALSE(has_row(app, "Owner")) << "nothing of the disk is shown for what is not there";
    EXPECT_EQ(row(app, "Size on disk"), fmt::bytes(find(app, path)->size)) << "the scan's figure stays";
}

// Without a selection the panel describes the shown folder; its shares are of the scan.
TEST_F(DetailsPanel, WithoutASelectionTheShownFolderIsDescribed) {
    app.zoom_into(find(app, t.path("music")));
    app.select(nullptr);
    fixture::paint(app, 1200, 800);
    EXPECT_EQ(row(app, "Name"), "music");
    EXPECT_NE(row(app, "Share").find("% of " + app.m_root->name), std::string::npos) << row(app, "Share");
}

// Beside the views in a wide window, below them in a narrow one; the map's tiles keep out of it.
TEST_F(DetailsPanel, SitsBesideOrBelowTheViews) {
    struct Case {
        double width;
        bool beside;
    } cases[] = {{1200, true}, {899, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        fixture::paint(app, c.width, 800);
        const RectF d = app.m_r_details;
        const RectF content = app.m_r_content;
        ASSERT_GT(d.w * d.h, 0);
        if (c.beside) {
            EXPECT_FLOAT_EQ(d.max_x(), (float)c.width);
            EXPECT_FLOAT_EQ(content.max_x(), d.x);
            EXPECT_FLOAT_EQ(d.h, content.h);
        } else {
            EXPECT_FLOAT_EQ(d.w, (float)c.width);
            EXPECT_FLOAT_EQ(content.max_y(), d.y);
        }
        for (const TreemapTile& tile : app.m_tiles) {
            EXPECT_LE(tile.rect.max_x(), content.max_x() + 0.01f);
            EXPECT_LE(tile.rect.max_y(), content.max_y() + 0.01f);
        }
        EXPECT_TRUE(fixture::target(app, Act::DetailsCopyPath));
        EXPECT_TRUE(fixture::target(app, Act::DetailsCopyName));
    }
}

// F9 opens and closes it and the choice is kept in the settings; a settings file's value is
// read back, anything but "yes" and "no" leaves the default.
TEST_F(DetailsPanel, F9TogglesItAndTheSettingKeepsIt) {
    app.m_details_open = false;
    SettingsStore& store = SettingsStore::instance();
    const Settings saved = store.get();
    app.on_key(GDK_KEY_F9, GdkModifierType(0));
    EXPECT_TRUE(app.m_details_open);
    fixture::paint(app, 1200, 800);
    EXPECT_GT(app.m_r_details.w, 0);
    EXPECT_TRUE(store.get().details_panel);
    store.load();
    EXPECT_TRUE(store.get().details_panel) << "written to the file";
    app.handle_menu_command(740);
    EXPECT_FALSE(app.m_details_open);
    fixture::paint(app, 1200, 800);
    EXPECT_EQ(app.m_r_details.w, 0);
    store.load();
    EXPECT_FALSE(store.get().details_panel);
    store.mutable_get() = saved;
    store.save();
}

// A name longer than 4 KB is cut there (at a character's start) and the Copy name button copies
// it whole; a name within the bound is shown whole, however long for the panel.
TEST(DetailsText, LongNamesAreCutAtFourKilobytes) {
    const std::string three_bytes = "\u20AC";   // €
    std::string name;
    while (name.size() < 5000) name += three_bytes;
    const std::string cut = details_cut(name, App::DETAILS_TEXT_MAX);
    EXPECT_LE(cut.size(), App::DETAILS_TEXT_MAX + 3);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
    EXPECT_TRUE(g_utf8_validate(cut.c_str(), (gssize)cut.size(), nullptr));
    const std::string whole(300, 'a');
    EXPECT_EQ(details_cut(whole, App::DETAILS_TEXT_MAX), whole);

    App app;
    I18n::instance().set_language("en");
    fixture::install_root(app, fixture::folder("/data", {fixture::file("/data", name, 1000), fixture::file("/data", "b", 10)}));
    app.m_opened_scan = true;   // nothing of /data is on the disk of this machine
    app.m_details_open = true;
    app.select(app.m_root->children[0]);
    fixture::paint(app, 1200, 800);
    EXPECT_EQ(row(app, "Name"), cut);
    EXPECT_FALSE(has_row(app, "Owner")) << "an opened scan shows only what the file holds";
    EXPECT_NE(row(app, "State").find("Only what the scan file holds is shown"), std::string::npos);
    const App::HitTarget* copy = fixture::target(app, Act::DetailsCopyName);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->node->name, name) << "the button copies the whole name";
}

// A screen reader finds the panel with each row as "caption: value" and its two buttons.
TEST_F(DetailsPanel, AScreenReaderReadsItsRows) {
    show(t.path("docs/report.pdf"));
    const a11y::Model model = a11y::describe(app);
    const a11y::Element* panel = model.find("group:details");
    ASSERT_TRUE(panel);
    std::vector<std::string> names;
    for (int i : panel->children) names.push_back(model.elements[(std::size_t)i].name);
    EXPECT_EQ(names.front(), "Name: report.pdf");
    EXPECT_NE(std::find(names.begin(), names.end(), "Owner: " + stat_field("%U", t.path("docs/report.pdf"))), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Copy path"), names.end());
}

GdkEventButton button(GdkEventType type, double x, double y, guint state = 0) {
    GdkEventButton ev{};
    ev.type = type;
    ev.button = 1;
    ev.x = x;
    ev.y = y;
    ev.state = state;
    return ev;
}

// The whole path is selected as text: a drag from one line of the wrapped path into the next
// selects across the break, a double click selects a word, a triple click all of it; the
// selection is painted behind the text, offered as the PRIMARY selection, and Ctrl+C puts it on
// the clipboard, as another program (xclip) reads them from a real X server.
TEST(DetailsPath, SelectedByThePointerAndCopied) {
    if (testenv::run({"sh", "-c", "command -v xclip"}).status != 0)
        GTEST_SKIP() << "xclip is not installed (tools/deps.sh lists it among the test packages)";
    if (!testenv::gtk_ready()) GTEST_SKIP() << "no virtual display could be started";
    I18n::instance().set_language("en");
    const std::string folder = "/data/Projekte 2024/Kunde M\u00FCller GmbH/Angebote und Rechnungen/Entw\u00FCrfe";
    App app;
    fixture::install_root(app, fixture::folder("/data", {fixture::folder("/data/Projekte 2024", {fixture::folder(
        "/data/Projekte 2024/Kunde M\u00FCller GmbH", {fixture::folder("/data/Projekte 2024/Kunde M\u00FCller GmbH/Angebote und Rechnungen",
            {fixture::folder(folder, {fixture::file(folder, "Angebot-Schrank.pdf", 90'000), fixture::file(folder, "b", 10)})})})})}));
    app.m_opened_scan = true;   // nothing of it is on this disk: the panel shows the tree's facts
    app.m_details_open = true;
    const FileNodePtr file = tree_update::find(app.m_root, folder + "/Angebot-Schrank.pdf");
    ASSERT_TRUE(file);
    app.select(file);
    fixture::paint(app, 1200, 800);
    const std::string path = file->path();
    ASSERT_TRUE(fixture::target(app, Act::DetailsPath));
    ASSERT_GE(app.m_details_path_lines.size(), 2u) << "the path is wrapped in the panel";
    const App::DetailsLine first = app.m_details_path_lines[0], second = app.m_details_path_lines[1];
    EXPECT_EQ(path.substr(first.start, first.text.size()), first.text);
    auto selected = [&] { return app.details_path_state().selected(); };
    auto x_in = [&](const App::DetailsLine& line, std::size_t bytes) {
        return line.rect.x + app.measure_text(line.text.substr(0, bytes), App::Font::Body);
    };

    // A drag from the first line's start to the fourth character of the second.
    GdkEventButton ev = button(GDK_BUTTON_PRESS, first.rect.x + 1, first.rect.y + first.rect.h / 2);
    App::on_button_press_cb(nullptr, &ev, &app);
    app.on_motion(x_in(second, 3) + 0.5, second.rect.y + second.rect.h / 2);
    ev.type = GDK_BUTTON_RELEASE;
    ev.x = x_in(second, 3) + 0.5;
    ev.y = second.rect.y + second.rect.h / 2;
    App::on_button_release_cb(nullptr, &ev, &app);
    EXPECT_EQ(selected(), path.substr(0, second.start + 3));
    EXPECT_EQ(app.m_focus.act, Act::DetailsPath);
    EXPECT_EQ(testenv::run_with_main_loop({"xclip", "-o", "-selection", "primary"}), selected());
    // The selection is painted behind the text: the first line's start, not its unselected end.
    auto canvas = fixture::paint(app, 1200, 800);
    app.on_motion(first.rect.x + 2, first.rect.y + 2);   // released: moving selects nothing more
    EXPECT_EQ(selected(), path.substr(0, second.start + 3));
    const auto sel = fixture::unpack(canvas->pixel((int)first.rect.x + 1, (int)(first.rect.y + 2)));
    const RectF panel = app.m_r_details;
    const auto bare = fixture::unpack(canvas->pixel((int)(panel.x + panel.w - 4), (int)(first.rect.y + 2)));
    EXPECT_NE(sel.r * 65536 + sel.g * 256 + sel.b, bare.r * 65536 + bare.g * 256 + bare.b);

    // Ctrl+C copies it for other programs.
    app.on_key(GDK_KEY_c, GDK_CONTROL_MASK);
    EXPECT_EQ(testenv::run_with_main_loop({"xclip", "-o", "-selection", "clipboard"}), path.substr(0, second.start + 3));

    // A double click on a word of whichever line holds "Rechnungen"; a triple click: all.
    const App::DetailsLine* holder = nullptr;
    for (const App::DetailsLine& l : app.m_details_path_lines)
        if (l.text.find("Rechnungen") != std::string::npos) holder = &l;
    ASSERT_TRUE(holder);
    const double wx = x_in(*holder, holder->text.find("Rechnungen") + 3), wy = holder->rect.y + holder->rect.h / 2;
    ev = button(GDK_BUTTON_PRESS, wx, wy);
    App::on_button_press_cb(nullptr, &ev, &app);
    ev.type = GDK_2BUTTON_PRESS;
    App::on_button_press_cb(nullptr, &ev, &app);
    EXPECT_EQ(selected(), "Rechnungen");
    ev.type = GDK_3BUTTON_PRESS;
    App::on_button_press_cb(nullptr, &ev, &app);
    ev.type = GDK_BUTTON_RELEASE;
    App::on_button_release_cb(nullptr, &ev, &app);
    EXPECT_EQ(selected(), path);
    app.on_key(GDK_KEY_c, GDK_CONTROL_MASK);
    EXPECT_EQ(testenv::run_with_main_loop({"xclip", "-o", "-selection", "clipboard"}), path);
    EXPECT_EQ(testenv::run_with_main_loop({"xclip", "-o", "-selection", "primary"}), path);

    // Another entry described: its path, nothing selected.
    app.select(app.m_root->children[0]);
    fixture::paint(app, 1200, 800);
    EXPECT_EQ(app.details_path_state().text, app.m_root->children[0]->path());
    EXPECT_EQ(selected(), "");
}

}  // namespace
