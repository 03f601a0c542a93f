// What screen readers get from the painted canvas. In process: the description made from frames
// painted into image surfaces (names from the painted texts, every painted control named, overlays,
// the Tree view's table, actions). Against the real program: a Python client on AT-SPI under Xvfb
// and a private session bus, in English and in Arabic (accessible_client.py).
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "accessible.h"
#include "app.h"
#include "app_fixture.h"
#include "format.h"
#include "i18n.h"
#include "recent_folders.h"
#include "paths.h"
#include "scanner.h"
#include "settings.h"
#include "shell_ops.h"
#include "temp_tree.h"
#include "test_env.h"

using Act = App::Act;
using a11y::Element;
using a11y::Model;
using a11y::Role;

namespace {

// Switches the one I18n instance the process shares, and on leaving the scope sets it to English,
// not to the language that was set before. Tests and expected texts built with tr() or fmt must
// lie inside the scope; whatever runs after it sees English again, also when an ASSERT returns
// early.
class LanguageScope {
public:
    explicit LanguageScope(const std::string& code) { I18n::instance().set_language(code); }
    ~LanguageScope() { I18n::instance().set_language("en"); }
};

// A folder with a big subfolder, junk, a denied folder, a read-only one and files.
FileNodePtr work_tree() {
    using fixture::file;
    using fixture::folder;
    // The files add up to 3.48 GB: photos 2.18 GB, report.pdf 0.9 GB, node_modules 0.4 GB, locked
    // nothing. The sizes all differ, so an order by size is unique, and tests rely on it: they
    // reach photos as children[0]. Changing a size here changes literal figures in many tests
    // below.
    return folder("/home/ann/work",
                  {folder("/home/ann/work/photos",
                          {file("/home/ann/work/photos", "a.jpg", 1'500'000'000), file("/home/ann/work/photos", "b.jpg", 680'000'000)}),
                   folder("/home/ann/work/node_modules", {file("/home/ann/work/node_modules", "x.js", 400'000'000)},
                          [](FileNode& n) { n.is_junk = true; }),
                   folder("/home/ann/work/locked", {}, [](FileNode& n) { n.is_denied = true; }),
                   file("/home/ann/work", "report.pdf", 900'000'000)});
}

// Gives the first element, in the model's order, that has the role and whose name starts with the
// prefix; rfind with position 0 compares at the start only. Prefixes such as "photos," carry the
// comma so that a longer name beginning the same way does not match. The pointer leads into
// m.elements, so it ends with the model or with a new value assigned to it.
const Element* named(const Model& m, Role role, const std::string& prefix) {
    for (const Element& e : m.elements)
        if (e.role == role && e.name.rfind(prefix, 0) == 0) return &e;
    // Null is also a result tests ask for, so callers assert on it before they read through the
    // pointer.
    return nullptr;
}

// Keeps the order of the model's elements. As with named(), the pointers are good only as long as
// the model is left alone.
std::vector<const Element*> with_role(const Model& m, Role role) {
    std::vector<const Element*> out;
    for (const Element& e : m.elements)
        if (e.role == role) out.push_back(&e);
    return out;
}

// Each test gets an App of its own holding work_tree() in the Map view. A test changes the App,
// then calls frame() to paint and describe it; what it changes afterwards reaches a Model only
// through another frame().
class Described : public ::testing::Test {
protected:
    // The App member is built before SetUp runs and applies the language of the settings, so
    // English has to be set here, after it, for the literal texts in the tests to hold.
    void SetUp() override {
        I18n::instance().set_language("en");
        app.m_view_mode = ViewMode::Map;
        fixture::install_root(app, work_tree());
    }
    // Painting comes first because the description is made from what the last frame painted: the
    // table's rows, for one, stay the old ones until the next paint. The surface is large enough
    // by default for the bars and the tiles; tests that paint by hand use the same 1100 by 720.
    Model frame(double w = 1100, double h = 720) {
        fixture::paint(app, w, h);
        return a11y::describe(app);
    }
    App app;
};

// Compares the list's items with the App's own hit targets: names by their figures, places by the
// rectangles the painter recorded.
TEST_F(Described, TilesAreListItemsNamedWithTheFiguresTheMapShows) {
    const Model m = frame();
    const Element* list = named(m, Role::List, "Map");
    ASSERT_NE(list, nullptr);
    // Managing its descendants: the tiles are made when a reader asks for one, never all walked
    // by the bridge; a zoom is told by the focus and visible-data-changed. The canvas above it
    // does not, so that a screen reader finds the bars (the status bar) inside it.
    EXPECT_TRUE(list->manages_descendants);
    std::vector<std::string> names;
    // Children are indexes into m.elements, not pointers, so each has to be looked up in the same
    // model it came from.
    for (int i : list->children) names.push_back(m.elements[(std::size_t)i].name);
    const std::int64_t total = app.m_root->size;
    ASSERT_EQ(names.size(), 4u);   // the denied folder holds nothing and gets no tile
    // The parts come in a fixed order: name, kind, size, number of files, share of the shown
    // folder. For photos the share is 2.18 of 3.48 GB.
    EXPECT_EQ(names[0], "photos, folder, " + fmt::bytes(2'180'000'000) + ", 2 files, " +
                            fmt::percent(2'180'000'000, total) + " of work");
    // Only the start is compared, up to the comma after the size; the rest of a file's name is
    // left open here.
    EXPECT_EQ(names[1].rfind("report.pdf, file, " + fmt::bytes(900'000'000) + ", ", 0), 0u) << names[1];
    // The expectations above are built with fmt themselves, so a fault in the formatter would
    // appear on both sides and cancel out. This line pins it to a literal: 2.18 / 4 = 0.545, so
    // "54.5 %".
    EXPECT_EQ(fmt::percent(2'180'000'000, 4'000'000'000), "54.5 %");
    // Each item lies where its tile was painted.
    for (int i : list->children) {
        const Element& e = m.elements[(std::size_t)i];
        ASSERT_TRUE(e.node);
        const App::HitTarget* t = fixture::target_for(app, Act::Tile, e.node);
        ASSERT_NE(t, nullptr) << e.name;
        EXPECT_EQ(e.rect.x, t->rect.x);
        EXPECT_EQ(e.rect.w, t->rect.w);
        // The actions are a bit mask. Activating is offered on every tile, zooming exactly on
        // those whose node can be entered, so a file's tile must not offer it.
        EXPECT_TRUE(e.actions & a11y::ACTIVATE);
        EXPECT_EQ((e.actions & a11y::ZOOM) != 0, e.node->can_enter()) << e.name;
    }
}

// Follows the focus through two states: first the crumb of the folder zoomed into, then the tile
// of a file selected inside it.
TEST_F(Described, WithoutASelectionTheShownFoldersCrumbIsTheFocusAndTheStatusBarIsTopLevel) {
    // After a zoom nothing is selected: "where am I" answers the folder now shown, with its size.
    app.zoom_into(app.m_root->children[0]);
    Model m = frame();
    // The focus is an index too, and a negative one means there is none. It is asserted because
    // the next line would otherwise index the vector with it.
    ASSERT_GE(m.focus, 0);
    const Element& crumb = m.elements[(std::size_t)m.focus];
    EXPECT_EQ(crumb.act, Act::CurrentFolder);
    EXPECT_EQ(crumb.name.rfind("photos, ", 0), 0u) << crumb.name;
    // A screen reader looks for the status bar among the window's descendants that do not
    // manage theirs: it is a child of the canvas itself.
    const Element* bar = named(m, Role::StatusBar, "Status bar");
    ASSERT_NE(bar, nullptr);
    // A parent of -1 stands for the canvas, which has no element of its own in the model.
    EXPECT_EQ(bar->parent, -1);
    // With a selection, its tile is the focus.
    app.select(app.m_root->children[0]->children[0]);
    // Assigning to m replaces its elements, so crumb and bar from the first frame must not be read
    // below this line.
    m = frame();
    ASSERT_GE(m.focus, 0);
    EXPECT_EQ(m.elements[(std::size_t)m.focus].role, Role::ListItem);
}

// The same field is described twice, empty and with text, as its description depends on whether
// anything has been typed.
TEST_F(Described, TheSearchFieldIsAnEditableTextWithItsCaretAndSelection) {
    app.open_search();
    Model m = frame();
    const Element* entry = named(m, Role::Entry, "Search");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text, "");
    // The painted hint is handed over as the description while the field is empty. Once there is
    // text it has to go, or a reader would say it along with the query; the last check of this
    // test holds that.
    EXPECT_EQ(entry->description, "Type to search");
    ASSERT_GE(m.focus, 0);
    // Keys are compared since the focus is an index and entry a pointer; a key belongs to one
    // element of a model only.
    EXPECT_EQ(m.elements[(std::size_t)m.focus].key, entry->key) << "the field has the focus while it is typed into";
    // "fötö", the caret after "fö" and "tö" selected: offsets in characters, not bytes.
    app.set_search_edit(text_edit::State{"f\u00f6t\u00f6", 6, 3});
    m = frame();
    // Looked up again: the earlier pointer led into the model that has just been replaced.
    entry = named(m, Role::Entry, "Search");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text, "f\u00f6t\u00f6");
    // The edit state counts bytes of UTF-8: f is 1, ö is 2, t is 1, ö is 2, so byte 6 is the end
    // of the text and byte 3 lies after the first ö. As characters these are 4 and 2, with the
    // lower one as the start of the selection.
    EXPECT_EQ(entry->caret, 4);
    EXPECT_EQ(entry->selection_start, 2);
    EXPECT_EQ(entry->selection_end, 4);
    EXPECT_EQ(entry->description, "");
}

TEST_F(Described, StatesOfAnItemGoIntoItsDescription) {
    app.toggle_basket(app.m_root->children[1]);   // the second largest: report.pdf
    // The name is taken from the basket and not written out, so the "Marked" case below holds for
    // whichever child was toggled above.
    const FileNodePtr marked = app.m_view.basket.front();
    const Model m = frame();
    struct Case {
        std::string prefix;
        const char* text;
    } cases[] = {
        {"node_modules,", "Detected junk – usually safe to remove"},
        {"locked,", "No access – size unknown"},
        {marked->name + ",", "Marked"},
    };
    // Searched for with find, not compared whole, because a description may hold other parts
    // beside the state.
    for (const Case& c : cases) {
        const Element* e = named(m, Role::ListItem, c.prefix);
        ASSERT_NE(e, nullptr) << c.prefix;
        EXPECT_NE(e->description.find(c.text), std::string::npos) << e->description;
    }
    // The counterpart: a mark on one tile must not show up in the description of another.
    const Element* photos = named(m, Role::ListItem, "photos,");
    EXPECT_EQ(photos->description.find("Marked"), std::string::npos) << photos->description;
}

// A skipped folder's tile tells why it was not entered in the words of its tooltip, for every
// reason the scan gives (a skip without one keeps the old wording).
TEST_F(Described, ASkippedFoldersDescriptionSaysTheTooltipsReason) {
    // Pairs each SkipReason with its exact English line. A new reason needs a row here, as nothing
    // in the loop notices one that is missing.
    struct Case {
        const char* name;
        SkipReason reason;
        const char* line;
    } cases[] = {
        {"mnt", SkipReason::None, "Read error (skipped mount)"},
        {"usb", SkipReason::OtherFilesystem, "Another file system \u2013 not scanned"},
        {"nas", SkipReason::Remote, "Remote or FUSE mount \u2013 not scanned"},
        {"proc", SkipReason::System, "System area or disk image \u2013 not scanned"},
        {"bind", SkipReason::Repeated, "Already counted at another place \u2013 not scanned again"},
    };
    std::vector<FileNodePtr> kids;
    for (const Case& c : cases)
        kids.push_back(fixture::folder(std::string("/data/") + c.name, {}, [&](FileNode& n) {
            n.is_denied = true;
            // This flag is what sets these folders apart from the denied one in work_tree(), which
            // has is_denied alone and is described as "No access".
            n.is_timeout = true;
            n.skip_reason = c.reason;
            n.size = 1'000'000;   // so that it gets a tile
        }));
    // Takes the place of the tree SetUp installed; the frame is painted only afterwards, so none
    // of the old tiles are in the model.
    fixture::install_root(app, fixture::folder("/data", kids));
    const Model m = frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Element* e = named(m, Role::ListItem, std::string(c.name) + ",");
        ASSERT_NE(e, nullptr);
        // The tooltip is checked against the literal line first, then the description against the
        // same line. So the two cannot drift apart, nor change their wording together without this
        // test failing.
        const std::vector<std::string> tip = app.tooltip_lines(*e->node);
        ASSERT_NE(std::find(tip.begin(), tip.end(), c.line), tip.end());
        EXPECT_NE(e->description.find(c.line), std::string::npos) << e->description;
        // is_denied is set on these nodes as well, so the general wording could apply; the reason
        // for the skip has to win over it.
        EXPECT_EQ(e->description.find("No access"), std::string::npos) << e->description;
    }
}

// The scanning screen's lines are the painted ones: an opened file is "Opening …" with the files
// read, and the folder is the path the user knows.
TEST_F(Described, TheScanningScreenSaysWhatItPaints) {
    // The first case leaves its head empty because only the start of that line is checked; its
    // counts are compared in full, as in the second case.
    struct Case {
        bool opening;
        std::string head, counts;
    } cases[] = {
        {false, "", fmt::bytes(123'456'789) + "  ·  4,321 files scanned"},
        {true, "Opening “old.json” …", fmt::bytes(123'456'789) + "  ·  4,321 files read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        // No scan runs: the fields a running scan would fill are set by hand, so the figures are
        // the same on every machine. The second pass writes all of them again, so nothing is left
        // over from the first.
        app.m_scanning = true;
        app.m_opening = c.opening;
        app.m_opening_file = "/home/ann/old.json";
        app.m_current_path = "/home/ann/work/photos";
        app.m_scanned_bytes = 123'456'789;
        app.m_scanned_files = 4321;
        const Model m = frame();
        const App::ScanningTexts texts = app.scanning_texts();
        // The three lines are found by fixed keys, which number them from the top: 0 the head, 1
        // the counts, 2 the path. Their names change with the language and the figures, the keys
        // do not.
        const Element* head = m.find("label:scan:0");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->name, texts.head);
        if (c.opening) EXPECT_EQ(head->name, c.head);
        else EXPECT_EQ(head->name.rfind("Scanning … on ", 0), 0u) << head->name;
        ASSERT_NE(m.find("label:scan:1"), nullptr);
        // Compared twice on purpose: with a literal for the wording and the grouping (4321 becomes
        // "4,321"), and on the next line with scanning_texts() so that the label and the App's own
        // text stay one.
        EXPECT_EQ(m.find("label:scan:1")->name, c.counts);
        EXPECT_EQ(m.find("label:scan:1")->name, texts.counts);
        ASSERT_NE(m.find("label:scan:2"), nullptr);
        EXPECT_EQ(m.find("label:scan:2")->name, to_display_path(app.m_current_path));
    }
}

// The status bar's labels are the painted texts: the selection's figures with its share, an
// opened scan's reason in place of the links, the volume's figures isolated in Arabic.
TEST_F(Described, TheStatusBarSaysWhatItPaints) {
    // Each case brings its own setup, the key of the label to look at and a function giving the
    // expected text. The text is a function since it has to be built later, in the case's language
    // and from the App after its setup.
    struct Case {
        const char* what;
        const char* language;
        std::function<void(App&)> setup;
        const char* key;
        std::function<std::string(const App&)> want;
    } cases[] = {
        {"a selection", "en", [](App& a) { a.select(a.m_root->children[0]); }, "label:status:0",
         [](const App& a) {
             // Two parts joined by a dot: size with the number of files, then the share of the
             // root, named by its folder "work".
             return "photos  " + fmt::size_and_files(2'180'000'000, 2) + "  ·  " +
                    fmt::share_of(2'180'000'000, a.m_root->size, "work");
         }},
        {"a selection in an opened scan", "en",
         [](App& a) {
             a.m_opened_scan = true;
             a.select(a.m_root->children[0]);
         },
         "label:status:1", [](const App&) { return std::string(tr(App::OPENED_SCAN_REFUSAL)); }},
        {"the volume in Arabic", "ar",
         [](App& a) {
             // The figures agree with each other: 420 GB used and 80 GB free make the 500 GB
             // total.
             a.m_volume_total = 500'000'000'000;
             a.m_volume_used = 420'000'000'000;
             a.m_volume_free = 80'000'000'000;
             a.m_volume_name = "Data";
         },
         "label:status:2",
         [](const App&) {
             // U+200F is a right-to-left mark, which sets the direction of the line although the
             // name after it is Latin. U+2068 and U+2069 open and close an isolate around that
             // name, so its letters do not reorder the colon and the figures that follow.
             return "\u200F\u2068Data\u2069:  " +
                    I18n::instance().trf("%s used · %s free of %s", fmt::bytes(420'000'000'000).c_str(),
                                         fmt::bytes(80'000'000'000).c_str(), fmt::bytes(500'000'000'000).c_str());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Not the fixture's app: flags such as m_opened_scan and the selection would otherwise
        // carry over from one case to the next.
        App fresh;
        LanguageScope language(c.language);   // after the App, which applies the settings' language
        fixture::install_root(fresh, work_tree());
        fresh.m_view_mode = ViewMode::Map;
        c.setup(fresh);
        // Painted by hand because frame() works on the fixture's app; the order is the same, paint
        // and then describe.
        fixture::paint(fresh, 1100, 720);
        const Model m = a11y::describe(fresh);
        const Element* e = m.find(c.key);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name, c.want(fresh));
        // The summary has its own key and is there in every case, whatever the case puts in the
        // other labels.
        const Element* summary = m.find("label:status:3");
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->name, fresh.status_texts().summary);
        if (fresh.m_opened_scan) {
            // With the refusal shown, the frame must hold no click target for revealing the item;
            // target() gives null when none was painted.
            EXPECT_EQ(fixture::target(fresh, Act::StatusReveal), nullptr);
        }
    }
}

// Every control a rich frame paints has a name and lies in the bar it was painted in.
TEST_F(Described, EveryPaintedControlIsNamedAndGrouped) {
    // Each step brings up one bar that the table below looks for: the basket the "Delete list: 1"
    // bar, the denied folders the "2 folders skipped" notice, the freed bytes the "Moved" notice,
    // the search its own bar, the zoom a path of two crumbs.
    app.toggle_basket(app.m_root->children[0]);
    app.m_denied_folders = 2;
    app.m_last_freed = 1'000'000;
    app.m_search_open = true;
    app.m_search_query = "a";
    // The query was written straight into the field, so the matches have to be worked out by hand
    // here, before the frame is painted.
    app.update_search();
    app.zoom_into(app.m_root->children[0]);
    app.select(app.current());
    const Model m = frame();
    std::set<std::string> keys;
    for (const Element& e : m.elements) {
        // insert() says in .second whether the key was new. Keys must be unique because find()
        // looks an element up by its key alone.
        EXPECT_TRUE(keys.insert(e.key).second) << "two objects share " << e.key;
        if (e.act == Act::None || e.role == Role::Separator) continue;
        EXPECT_FALSE(e.name.empty()) << "act " << (int)e.act << " index " << e.index << " has no name";
    }
    // Every target of the frame is exposed.
    std::size_t exposed = 0;
    // Table cells are left out of the count since the five cells of a row stand for a single row
    // target; counting them would give more elements than targets.
    for (const Element& e : m.elements)
        if (e.act != Act::None && e.role != Role::ColumnHeader && e.role != Role::TableCell) ++exposed;
    // Equality works both ways: a painted control missing from the model makes the count too low,
    // an element with no target behind it too high.
    EXPECT_EQ(exposed, app.m_targets.size());
    // Names and group names are prefixes, so that sizes and counts following them need not be
    // written out. The role of the group is compared as well.
    struct Case {
        Role group;
        const char* group_name;
        Role role;
        const char* name;
    } cases[] = {
        {Role::ToolBar, "Toolbar", Role::PushButton, "Up one level"},
        {Role::ToolBar, "Toolbar", Role::ToggleButton, "Map"},
        {Role::ToolBar, "Path", Role::Link, "work"},
        {Role::ToolBar, "Path", Role::Link, "photos, "},
        {Role::ToolBar, "Search", Role::PushButton, "Close"},
        {Role::InfoBar, "2 folders skipped", Role::PushButton, "Dismiss notice"},
        {Role::InfoBar, "Moved", Role::PushButton, "Dismiss notice"},
        {Role::ToolBar, "Delete list: 1", Role::PushButton, "Move to Trash"},
        {Role::ToolBar, "Delete list: 1", Role::PushButton, "photos"},
        {Role::StatusBar, "Status bar", Role::Link, "In file manager"},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const Element& e : m.elements) {
            // An element without a parent is passed over here because the parent is used as an
            // index on the next line.
            if (e.role != c.role || e.name.rfind(c.name, 0) != 0 || e.parent < 0) continue;
            const Element& g = m.elements[(std::size_t)e.parent];
            // The search goes on after a mismatch: "Dismiss notice" and "Close" style names can
            // occur in more than one bar, and one hit in the right bar is enough.
            if (g.role == c.group && g.name.rfind(c.group_name, 0) == 0) found = true;
        }
        EXPECT_TRUE(found) << c.name << " in " << c.group_name;
    }
    const Element* map = named(m, Role::ToggleButton, "Map");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->checkable && map->checked);
    EXPECT_FALSE(named(m, Role::ToggleButton, "Tree")->checked);
    // The shown folder's crumb is the selection, and the focus.
    ASSERT_GE(m.focus, 0);
    EXPECT_EQ(m.elements[(std::size_t)m.focus].act, Act::CurrentFolder);
}

// The cleanup banner's buttons after a trash job: named push buttons inside the banner's group.
TEST_F(Described, TheCleanupBannersButtonsAreNamedInItsGroup) {
    // Nothing is moved on disk: a finished job is put together by hand, with one item that was
    // removed and has one trash record, as if the whole job had succeeded.
    const FileNodePtr gone = fixture::file("/home/ann/work", "old.iso", 2'000'000'000);
    auto job = std::make_unique<App::DeletionJob>();
    job->items = {App::DeletionJob::Item{gone, gone->path(), gone->size}};
    job->removed = job->items;
    job->cut = {gone};
    job->records = {shell_ops::TrashRecord{gone->path(), "/home/ann/.local/share/Trash", "old.iso"}};
    // The App owns the job from here on and job is null, so anything needed for the checks is read
    // from gone.
    app.m_finished_job = std::move(job);
    app.m_last_freed = gone->size;
    app.m_trash_measured = true;
    // Deliberately not the 2 GB just freed: the button has to show the size of the whole trash and
    // the banner the freed bytes, and a mix-up of the two would be seen.
    app.m_trash_bytes = 4'300'000'000;
    const Model m = frame();
    // "Undo" is wrapped in std::string because both entries of the braced list must have one type
    // for the loop to deduce it.
    for (const std::string& name : {std::string("Undo"), "Empty Trash (" + fmt::bytes(4'300'000'000) + ")\u2026"}) {
        const Element* e = named(m, Role::PushButton, name);
        ASSERT_NE(e, nullptr) << name;
        ASSERT_GE(e->parent, 0);
        EXPECT_EQ(m.elements[(std::size_t)e->parent].role, Role::InfoBar);
        EXPECT_EQ(m.elements[(std::size_t)e->parent].name, "Moved " + fmt::bytes(gone->size) + " to Trash.");
    }
}

// Goes through the life of the dialog: open, what it says, what it blocks beneath it, and where
// the focus returns when it is cancelled.
TEST_F(Described, AConfirmationIsAModalDialogThatTakesTheFocus) {
    app.toggle_basket(app.m_root->children[0]);
    // Selected before the dialog opens, so that there is a tile for the focus to come back to at
    // the end of the test.
    app.select(app.m_root->children[0]);
    app.open_delete_confirmation();
    const Model m = frame();
    const Element* dialog = named(m, Role::Dialog, "Move to Trash");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->modal);
    EXPECT_EQ(dialog->description, "Move 1 item · " + fmt::bytes(2'180'000'000) + " to Trash?");
    std::vector<std::string> buttons;
    for (int i : dialog->children)
        if (m.elements[(std::size_t)i].role == Role::PushButton) buttons.push_back(m.elements[(std::size_t)i].name);
    // The order counts as well as the names: a reader steps through the children in this order.
    EXPECT_EQ(buttons, (std::vector<std::string>{"Cancel", "Move to Trash"}));
    ASSERT_GE(m.focus, 0);
    const Element& focus = m.elements[(std::size_t)m.focus];
    EXPECT_EQ(focus.name, "Move to Trash");
    EXPECT_TRUE(focus.is_default);
    // A width above zero shows that the focused button was really painted in this frame.
    EXPECT_GT(focus.rect.w, 0);
    // Beneath it nothing takes clicks.
    EXPECT_FALSE(named(m, Role::ListItem, "photos,")->enabled);
    EXPECT_FALSE(a11y::perform(app, *named(m, Role::ListItem, "photos,"), a11y::ZOOM));
    // Pressing Cancel through the object closes the dialog; the focus is the selected tile again.
    const Element* cancel = named(m, Role::PushButton, "Cancel");
    ASSERT_NE(cancel, nullptr);
    // m still describes the frame on the screen, so Cancel can be pressed through it. An element
    // from an older frame would be refused if its place had changed.
    EXPECT_TRUE(a11y::perform(app, *cancel, a11y::ACTIVATE));
    EXPECT_EQ(app.m_overlay, App::Overlay::None);
    // The App's state changes at once, but the focus is part of the description and is right again
    // only after a new frame.
    const Model after = frame();
    ASSERT_GE(after.focus, 0);
    EXPECT_EQ(after.elements[(std::size_t)after.focus].name.rfind("photos,", 0), 0u);
}

// Opens the menu on the root, the one folder that cannot be marked, to get a disabled row along
// with its reason.
TEST_F(Described, TheTileMenuListsItsRowsWithDisabledOnesAndTheirReasons) {
    app.open_tile_menu(app.m_root, 100, 100);   // the scanned folder: not markable
    const Model m = frame();
    const std::vector<const Element*> rows = with_role(m, Role::MenuItem);
    // Asserted before rows[0] is read, which an empty list would not allow.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0]->name, "Open in file manager");
    const Element* mark = named(m, Role::MenuItem, "Mark for deletion");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->enabled);
    EXPECT_EQ(mark->description, "The scanned folder itself");
    EXPECT_GT(mark->rect.h, 0);
    // Only the top edge of each row is tested against the menu's rectangle, with the lower bound
    // left out so that no row starts beneath it.
    for (const Element* r : rows) EXPECT_TRUE(r->rect.y >= app.m_dialog_rect.y && r->rect.y < app.m_dialog_rect.max_y());
    EXPECT_EQ(m.elements[(std::size_t)m.focus].role, Role::Menu);   // no row highlighted yet
}

// Reads the table cell by cell and then works with it: keys move the column, actions select and
// fold rows. The model m is kept throughout, since the cell helper below reads from it.
TEST_F(Described, TheTreeViewIsATableOfThePaintedRowsWithTheColumnsFigures) {
    app.m_view_mode = ViewMode::Tree;
    // The root has four children; opening photos adds a.jpg and b.jpg, which makes the six rows
    // counted below. Folding it at the end of the test takes it back to four.
    app.set_expanded(app.m_root->children[0], true);   // photos
    const Model m = frame();
    ASSERT_GE(m.table, 0);
    const Element& table = m.elements[(std::size_t)m.table];
    EXPECT_EQ(table.role, Role::TreeTable);
    EXPECT_EQ(m.table_rows, 6);   // five children, two of them photos'
    // The cells lie flat in one list, row by row, with the headers as the first row: 5 columns
    // times (1 + 6) rows is 35 children.
    ASSERT_EQ(table.children.size(), (std::size_t)(a11y::COLUMN_COUNT * (1 + m.table_rows)));
    // Row -1 is the header row and row 0 the first painted one. cell(-1, 0) is child 0, cell(0, 0)
    // child 5 and cell(1, 4) child 5 * 2 + 4 = 14. There is no range check, so row and column must
    // exist.
    auto cell = [&](int row, int col) -> const Element& {
        return m.elements[(std::size_t)table.children[(std::size_t)(a11y::COLUMN_COUNT * (1 + row) + col)]];
    };
    std::vector<std::string> heads;
    for (int c = 0; c < a11y::COLUMN_COUNT; ++c) heads.push_back(cell(-1, c).name);
    EXPECT_EQ(heads, (std::vector<std::string>{"Name", "Size", "Files", "Modified", "Share"}));
    EXPECT_EQ(cell(-1, 1).description, "Sorted descending");
    EXPECT_EQ(cell(0, 0).name, "photos");
    EXPECT_TRUE(cell(0, 0).expandable && cell(0, 0).expanded);
    EXPECT_EQ(cell(0, 1).name, fmt::bytes(2'180'000'000));
    EXPECT_EQ(cell(0, 2).name, "2");
    EXPECT_EQ(cell(0, 3).name, fmt::date(fixture::DEFAULT_MTIME));
    EXPECT_EQ(cell(1, 0).name, "a.jpg");
    // In the table a share is that of the folder directly above: a.jpg has 1.5 of the 2.18 GB of
    // photos, not of the 3.48 GB of the root.
    EXPECT_EQ(cell(1, 4).name, fmt::percent(1'500'000'000, 2'180'000'000));
    // row_parent is an index into m.elements, not a row number. Child number COLUMN_COUNT is the
    // first cell after the headers, so the Name cell of photos.
    EXPECT_EQ(cell(1, 0).row_parent, table.children[(std::size_t)a11y::COLUMN_COUNT]);   // under photos
    // Rows directly below the shown folder have no parent row, as the folder itself has none in
    // the table.
    EXPECT_EQ(cell(0, 0).row_parent, -1);
    // The row's state is said once, on its Name cell; the description leaves the date to the
    // Modified cell.
    for (int c = 1; c < a11y::COLUMN_COUNT; ++c) EXPECT_FALSE(cell(0, c).expandable || cell(0, c).expanded) << c;
    EXPECT_EQ(cell(0, 0).description.find(fmt::date(fixture::DEFAULT_MTIME)), std::string::npos) << cell(0, 0).description;
    // The focus is the selected row's cell of the column Ctrl+Left and Ctrl+Right choose.
    app.select(app.m_root->children[0]);
    // Two presses move the column from Name (0) over Size (1) to Files (2). The plain Right key is
    // another command, hence the check that photos is still expanded.
    app.on_key(GDK_KEY_Right, GDK_CONTROL_MASK);
    app.on_key(GDK_KEY_Right, GDK_CONTROL_MASK);
    EXPECT_EQ(app.m_tree_column, 2);
    EXPECT_TRUE(app.m_view.expanded.count(app.m_root->children[0]->id)) << "Ctrl+Right does not fold";
    {
        // A model of its own in a block, so that m and the table reference that cell() uses stay
        // as they are.
        const Model f = frame();
        ASSERT_GE(f.focus, 0);
        EXPECT_EQ(f.elements[(std::size_t)f.focus].column, 2);
        // The focused cell is named by its figure, here the two files in photos.
        EXPECT_EQ(f.elements[(std::size_t)f.focus].name, "2");
    }
    // Nine presses are more than there are columns: the column has to stop at 0 and not run below
    // it or wrap around.
    for (int i = 0; i < 9; ++i) app.on_key(GDK_KEY_Left, GDK_CONTROL_MASK);
    EXPECT_EQ(app.m_tree_column, 0);
    // Cleared so that the selection found after the "activate" further down can only have come
    // from that action.
    app.select(nullptr);
    // Cells lie in their columns of their rows.
    const App::HitTarget* row = fixture::target_for(app, Act::TreeRow, app.m_root->children[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(cell(0, 0).rect.y, row->rect.y);
    // The Name cell may end where the Size cell begins; the added 1 leaves room for less than a
    // pixel of overlap from rounding.
    EXPECT_LT(cell(0, 0).rect.max_x(), cell(0, 1).rect.x + 1);
    // "activate" selects the row; "expand or contract" folds it.
    EXPECT_TRUE(a11y::perform(app, cell(2, 1), a11y::ACTIVATE));
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->name, cell(2, 0).name);
    // The action is a toggle: photos is open, so this folds it, and its two rows are gone from the
    // next frame.
    EXPECT_TRUE(a11y::perform(app, cell(0, 0), a11y::EXPAND));
    EXPECT_EQ(a11y::describe(app).table_rows, 6);   // still the last frame's rows until painted
    EXPECT_EQ(frame().table_rows, 4);
}

// Runs the actions of one tile in turn and looks at the App's state after each, then tries the
// same element once its tile is gone.
TEST_F(Described, ActionsDoWhatTheirClicksDo) {
    Model m = frame();
    // A copy, not a pointer, because it is meant to be used after later frames, as a reader may
    // hold on to an object.
    const Element photos = *named(m, Role::ListItem, "photos,");
    EXPECT_TRUE(a11y::perform(app, photos, a11y::ACTIVATE));
    ASSERT_TRUE(app.m_view.selected);
    EXPECT_EQ(app.m_view.selected->name, "photos");
    EXPECT_TRUE(a11y::perform(app, photos, a11y::MARK));
    EXPECT_TRUE(app.is_in_basket(app.m_view.selected));
    EXPECT_TRUE(a11y::perform(app, photos, a11y::MENU));
    EXPECT_EQ(app.m_overlay, App::Overlay::Menu);
    // The menu has to be closed first, as an open overlay keeps the actions of the tiles beneath
    // from working.
    app.close_overlay();
    EXPECT_TRUE(a11y::perform(app, photos, a11y::ZOOM));
    EXPECT_EQ(app.current()->name, "photos");
    // An object of the folder before: its place now shows something else, so nothing is clicked.
    fixture::paint(app, 1100, 720);
    // perform() gives false when the element no longer matches what is painted at its place, so a
    // late press does nothing instead of hitting a tile of the new folder.
    EXPECT_FALSE(a11y::perform(app, photos, a11y::ACTIVATE));
    const Model inside = frame();
    const Element* tree = named(inside, Role::ToggleButton, "Tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(a11y::perform(app, *tree, a11y::ACTIVATE));
    EXPECT_EQ(app.m_view_mode, ViewMode::Tree);
}

TEST_F(Described, NamesFollowTheLanguage) {
    // Set after the fixture's App and before the frame; the names are made in the language current
    // at the time of the frame.
    LanguageScope de("de");
    const Model m = frame();
    const Element* photos = named(m, Role::ListItem, "photos,");
    ASSERT_NE(photos, nullptr);
    // The word for the kind is looked up with tr() in the same language, so the test holds no
    // German text and does not break when a translation is reworded.
    EXPECT_NE(photos->name.find(std::string(", ") + tr("folder") + ", "), std::string::npos) << photos->name;
    EXPECT_NE(photos->name.find(fmt::percent(2'180'000'000, app.m_root->size)), std::string::npos);
    // 1 / 8 is 12.5 percent. This checks the decimal comma itself, since the line above would also
    // agree with a formatter that ignored the language.
    EXPECT_NE(fmt::percent(1, 8).find(','), std::string::npos);   // "12,5 %"
    EXPECT_NE(named(m, Role::ToolBar, tr("Toolbar")), nullptr);
}

// ---- The real program through AT-SPI ----

bool have(const std::string& command) { return testenv::run({"sh", "-c", "command -v " + command}).status == 0; }

std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += (char)c;
        else if (c < 0x20) {
            // The escape is six characters and the closing zero, so eight bytes are enough.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else out += (char)c;
    }
    return out + "\"";
}

// Takes plain strings and escapes each one itself. Items that are JSON already, such as the tile
// objects below, must not go through it, or they would be quoted again.
std::string json_list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + json_string(items[i]);
    return out + "]";
}

// The decimal mark of the language in a share, computed apart from the program's own formatter.
std::string share_text(std::int64_t part, std::int64_t whole) {
    // For 1 of 8 this gives "12.5", and "12,5 %" in a language with a decimal comma. The whole
    // must not be zero, and the numeric locale of the process must write a point, because the
    // replacement below looks for one.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 100.0 * (double)part / (double)whole);
    std::string s = buf;
    s.replace(s.find('.'), 1, I18n::instance().number_format().decimal);
    return s + " %";
}

// Scans a small tree in this process, writes what the program should say about it to a JSON file,
// and lets the Python client compare that with the running program. GTEST_SKIP and ASSERT leave
// only this function, so a test calling it should do nothing afterwards.
void run_client(const std::string& language) {
    if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
    for (const char* tool : {"dbus-run-session", "xdotool", "Xvfb"})
        if (!have(tool)) GTEST_SKIP() << tool << " is not installed (tools/deps.sh lists it among the test packages)";
    // Asked of the same interpreter that runs the client below; another Python on the path could
    // have other modules.
    if (testenv::run({"/usr/bin/python3", "-c", "import pyatspi"}).status != 0)
        GTEST_SKIP() << "python3-pyatspi is not installed (tools/deps.sh lists it among the test packages)";

    testenv::TempTree tree;
    // Fotos comes to 6 MiB, Musik 2.5, node_modules 1.5 and notes.txt 0.5. With these clear gaps
    // the order by size is fixed, and Fotos is children[0].
    tree.file("Fotos/a.jpg", 3 << 20);
    tree.file("Fotos/b.jpg", 2 << 20);
    tree.file("Fotos/c.jpg", 1 << 20);
    tree.file("Musik/song.mp3", 5 << 19);
    tree.file("node_modules/lib.js", 3 << 19);
    tree.file("notes.txt", 1 << 19);

    LanguageScope scope(language);
    ScanProgress progress;
    // The expected sizes come from the scanner and not from the numbers above, so they follow the
    // way the program itself counts a file.
    const FileNodePtr root = scanner::scan(tree.root(), progress, scanner::Options{});
    ASSERT_TRUE(root);
    std::vector<std::string> tiles, rows, zoom_children;
    for (const FileNodePtr& c : root->children) {
        const char* kind = c->is_directory ? "folder" : "file";
        // Built inside the LanguageScope, so the kind and the size are already in the language the
        // program is about to run in.
        std::string prefix = c->name + ", " + tr(kind) + ", " + fmt::bytes(c->size);
        tiles.push_back("{\"prefix\": " + json_string(prefix) + ", \"share\": " +
                        json_string(share_text(c->size, root->size)) + "}");
        // The first three columns of a row only: name, size and number of files.
        rows.push_back(json_list({c->name, fmt::bytes(c->size), fmt::count(c->file_count)}));
        if (c->name == "Fotos")
            for (const FileNodePtr& g : c->children) zoom_children.push_back(g->name);
    }
    const std::string config = testenv::make_temp_dir("cfg");
    testenv::run({"mkdir", "-p", config + "/Kelvora"});
    // The temporary stream closes at the end of the statement, so the settings are on disk long
    // before the program reads them.
    std::ofstream(config + "/Kelvora/settings.json") << "{\n  \"language\": \"" << language << "\"\n}\n";
    const std::string runtime = testenv::make_temp_dir("run");
    // The XDG rules want the runtime directory to be open to its owner alone, and programs may
    // turn down one with wider rights.
    testenv::run({"chmod", "700", runtime});
    const std::string expect_path = testenv::make_temp_dir("expect") + "/expect.json";
    const std::string log_path = testenv::sandbox_home() + "/kelvora-" + language + ".log";
    const FileNodePtr fotos = root->children[0];
    // A folder scanned before: the quick pick offers it among the recent ones.
    const std::string recent = testenv::make_temp_dir("scanned-before");
    ASSERT_TRUE(recent_folders::remember(recent_folders::default_file(), recent));
    {
        // The block ends the stream's life, which flushes and closes the file before the client is
        // started with its path.
        std::ofstream out(expect_path);
        out << "{\n\"binary\": " << json_string(KELVORA_BINARY) << ",\n\"tree\": " << json_string(tree.root())
            << ",\n\"log\": " << json_string(log_path) << ",\n\"map\": " << json_string(tr("Map"))
            << ",\n\"tiles\": [";
        // The entries are finished JSON already, so they are joined here by hand and not with
        // json_list().
        for (std::size_t i = 0; i < tiles.size(); ++i) out << (i ? ", " : "") << tiles[i];
        out << "],\n\"rows\": [";
        for (std::size_t i = 0; i < rows.size(); ++i) out << (i ? ", " : "") << rows[i];
        out << "],\n\"junk_tile\": \"node_modules\",\n\"junk_text\": " << json_string(tr("Detected junk – usually safe to remove"))
            << ",\n\"marked\": " << json_string(tr("Marked")) << ",\n\"zoom_folder\": \"Fotos\",\n\"zoom_children\": "
            << json_list(zoom_children)
            << ",\n\"menu_rows\": " << json_list({tr("Open in file manager"), tr("Copy path"), tr("Zoom in"), tr("Mark for deletion")})
            << ",\n\"move_to_trash\": " << json_string(tr("Move to Trash")) << ",\n\"cancel\": " << json_string(tr("Cancel"))
            << ",\n\"confirm_message\": "
            << json_string(I18n::instance().trn("Move %s item · %s to Trash?|Move %s items · %s to Trash?", 1,
                                                fmt::count(1).c_str(), fmt::bytes(fotos->size).c_str()))
            << ",\n\"confirm_item\": " << json_string(fotos->name + ", " + fmt::bytes(fotos->size))
            << ",\n\"quick_pick\": " << json_string(tr("Quick Pick")) << ",\n\"recent_row\": " << json_string(recent)
            << ",\n\"tree_view\": " << json_string(tr("Tree")) << ",\n\"headers\": "
            << json_list({tr("Name"), tr("Size"), tr("Files"), tr("Modified"), tr("Share")}) << "\n}\n";
    }
    // Lives until the end of the function, so the X server is there for as long as the client and
    // the program run.
    testenv::VirtualDisplay display(1400, 900);
    ASSERT_TRUE(display.ok());
    // dbus-run-session gives the client a session bus of its own, and timeout ends a run that
    // hangs with a status other than 0. The variables set to nothing keep values from the caller's
    // shell, such as a switched off accessibility bridge or another language, from reaching the
    // program.
    const testenv::RunResult r = testenv::run(
        {"timeout", "240", "dbus-run-session", "--", "/usr/bin/python3", KELVORA_TEST_SOURCE_DIR "/accessible_client.py",
         expect_path},
        {{"DISPLAY", display.display()},
         {"NO_AT_BRIDGE", ""},
         {"GTK_A11Y", ""},
         {"DBUS_SESSION_BUS_ADDRESS", ""},
         {"GIO_USE_VFS", "local"},
         {"XDG_CONFIG_HOME", config},
         {"XDG_RUNTIME_DIR", runtime},
         {"LANGUAGE", ""}});
    EXPECT_EQ(r.status, 0) << r.output << "\n--- program log ---\n" << testenv::read_file(log_path);
    // Asked for beside the status, so that a client that stops early with status 0 does not count
    // as a pass.
    EXPECT_NE(r.output.find("all checks passed"), std::string::npos) << r.output;
}

TEST(AccessibleWindow, AScreenReaderReadsTheMapTheTableMenusAndDialogsInEnglish) { run_client("en"); }

// The same checks as in English, with expected texts translated and the program laid out for a
// right-to-left language.
TEST(AccessibleWindow, AScreenReaderReadsTheMapTheTableMenusAndDialogsInArabic) { run_client("ar"); }

}  // namespace

// ---- The real program under the real Orca ----

namespace {

// A saved scan in ncdu's export format: one folder of `count` files of 256 KiB and more (not
// grouped into "Small files"), for the Tree view's burst of keys.
std::string big_scan_file(const std::string& dir, int count) {
    const std::string path = dir + "/big.json";
    std::ofstream out(path);
    // The export is an array of two version numbers, a block of metadata and the top folder. A
    // folder is itself an array whose first entry describes the folder and whose other entries are
    // its contents.
    out << "[1,2,{\"progname\":\"ncdu\",\"progver\":\"1.18\",\"timestamp\":1700000000},\n"
        << "[{\"name\":\"/srv/big\",\"asize\":4096,\"dsize\":4096}";
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "file-%04d.bin", i);
        // Every file is 4 KiB larger than the one before, from 256 KiB for the first, so no two
        // are equal and the order by size is unique: the last file written is the largest.
        const long long size = 262144 + 4096LL * i;
        // The comma comes before each entry, which is right even for the first, as the folder's
        // own description always precedes it.
        out << ",\n{\"name\":\"" << name << "\",\"asize\":" << size << ",\"dsize\":" << size << ",\"mtime\":1700000000}";
    }
    // Closes the folder and then the document. The file is complete once the function returns and
    // the stream is destroyed.
    out << "]]\n";
    return path;
}

}  // namespace

// What Orca says of the window, from its own debug file. Speech goes to speech-dispatcher's dummy
// module, configured in this test's own XDG_CONFIG_HOME.
TEST(OrcaWindow, KeyboardAloneCleansUpWithEveryStepSpokenAndTheTreeViewKeepsUp) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the burst's settling time is measured in the normal build: the sanitizers slow every key";
#endif
    if (!std::ifstream(KELVORA_BINARY).good()) GTEST_SKIP() << "build the kelvora target first: " << KELVORA_BINARY;
    // Two of these are full paths; "command -v" takes those as well and succeeds if the file can
    // be executed.
    for (const char* tool : {"dbus-run-session", "xdotool", "Xvfb", "/usr/bin/orca", "/usr/libexec/at-spi-bus-launcher"})
        if (!have(tool)) GTEST_SKIP() << tool << " is not installed (tools/deps.sh lists orca among the test packages)";
    if (!std::ifstream("/usr/lib/speech-dispatcher-modules/sd_dummy").good())
        GTEST_SKIP() << "speech-dispatcher's dummy module is not installed (tools/deps.sh lists speech-dispatcher)";
    if (testenv::run({"/usr/bin/python3", "-c", "import pyatspi"}).status != 0)
        GTEST_SKIP() << "python3-pyatspi is not installed (tools/deps.sh lists it among the test packages)";

    testenv::TempTree tree;
    // Three different sizes, so alpha.iso is the first tile in the map and the first row in the
    // table.
    tree.file("alpha.iso", 3 << 20);
    tree.file("beta.iso", 2 << 20);
    tree.file("gamma.bin", 1 << 20);
    LanguageScope scope("en");
    ScanProgress progress;
    const FileNodePtr root = scanner::scan(tree.root(), progress, scanner::Options{});
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children.size(), 3u);
    const FileNodePtr alpha = root->children[0];
    // The expectations below use alpha as first tile, first row and the file to be trashed. If the
    // order were different, the run would fail far from the cause, so it is stopped here.
    ASSERT_EQ(alpha->name, "alpha.iso");
    I18n& i18n = I18n::instance();

    const std::string work = testenv::make_temp_dir("orca");
    const std::string config = work + "/config";
    testenv::run({"mkdir", "-p", config + "/Kelvora", config + "/speech-dispatcher"});
    std::ofstream(config + "/speech-dispatcher/speechd.conf") << "AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n";
    // The view is set explicitly because the session begins at the first tile of the map and
    // changes to the table later.
    std::ofstream(config + "/Kelvora/settings.json") << "{\n  \"language\": \"en\",\n  \"view_mode\": \"map\"\n}\n";
    const std::string runtime = testenv::make_temp_dir("run");
    testenv::run({"chmod", "700", runtime});
    const std::string expect_path = work + "/expect.json";
    {
        // The texts are made with the same translation calls and figures as the program's, so they
        // match down to the separators. The saved scan of 5000 files is written on the way, while
        // its path is put into the file.
        std::ofstream out(expect_path);
        out << "{\n\"binary\": " << json_string(KELVORA_BINARY)
            << ",\n\"launcher\": " << json_string(KELVORA_TEST_SOURCE_DIR "/orca_launcher.py")
            << ",\n\"work\": " << json_string(work) << ",\n\"folder\": " << json_string(tree.root())
            << ",\n\"scan_file\": " << json_string(big_scan_file(work, 5000))
            << ",\n\"window\": " << json_string(root->name + " \u2014 Kelvora") << ",\n\"scan_complete\": "
            << json_string(i18n.trn("Scan complete: %s file|Scan complete: %s files", 3, fmt::count(3).c_str()))
            << ",\n\"first_tile\": " << json_string(alpha->name + ", " + tr("file") + ", " + fmt::bytes(alpha->size))
            << ",\n\"marked\": " << json_string(tr("Marked"))
            << ",\n\"delete_list\": " << json_string(i18n.trf("Delete list: %s · %s", fmt::count(1).c_str(), fmt::bytes(alpha->size).c_str()))
            << ",\n\"move_to_trash\": " << json_string(tr("Move to Trash"))
            << ",\n\"confirm_message\": "
            << json_string(i18n.trn("Move %s item · %s to Trash?|Move %s items · %s to Trash?", 1, fmt::count(1).c_str(),
                                    fmt::bytes(alpha->size).c_str()))
            << ",\n\"moved_banner\": " << json_string(i18n.trf("Moved %s to Trash.", fmt::bytes(alpha->size).c_str()))
            << ",\n\"restored_banner\": " << json_string(i18n.trf("Restored %s from Trash.", fmt::bytes(alpha->size).c_str()))
            << ",\n\"victim\": " << json_string(alpha->path()) << ",\n\"query\": \"beta\",\n\"query_count\": "
            << json_string(i18n.trn("%s match|%s matches", 1, fmt::count(1).c_str()))
            << ",\n\"tree_view\": " << json_string(tr("Tree")) << ",\n\"first_row\": " << json_string(alpha->name)
            << ",\n\"size_header\": " << json_string(tr("Size")) << ",\n\"first_size\": " << json_string(fmt::bytes(alpha->size))
            // Generous bounds (the machine may be loaded): measured, the burst settles 0.1 s after
            // the last key with 0.7 s of CPU; the fault they catch took 2 to 10 s and 2.5 to 6 s.
            << ",\n\"burst\": 200,\n\"settle_bound\": 3.0,\n\"cpu_bound\": 1.6\n}\n";
    }
    testenv::VirtualDisplay display(1200, 800);
    ASSERT_TRUE(display.ok());
    // Like the run above, with a bus, configuration and runtime directory of its own; the longer
    // limit leaves time for the speech of every step. The log variable is looked up twice because
    // a std::string must not be made from the null that getenv gives for an unset name.
    const testenv::RunResult r = testenv::run(
        {"timeout", "300", "dbus-run-session", "--", "/usr/bin/python3", KELVORA_TEST_SOURCE_DIR "/orca_session.py", expect_path},
        {{"DISPLAY", display.display()},
         {"NO_AT_BRIDGE", ""},
         {"GTK_A11Y", ""},
         {"DBUS_SESSION_BUS_ADDRESS", ""},
         {"GIO_USE_VFS", "local"},
         {"XDG_CONFIG_HOME", config},
         {"XDG_RUNTIME_DIR", runtime},
         {"LANGUAGE", ""},
         {"KELVORA_ORCA_LOG", std::getenv("KELVORA_ORCA_LOG") ? std::getenv("KELVORA_ORCA_LOG") : ""}});
    // The output goes with the failure, as it is the only account of which step was not spoken.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("all checks passed"), std::string::npos) << r.output;
    if (std::getenv("KELVORA_SHOW_ORCA")) std::printf("%s\n", r.output.c_str());
    // The burst's figures, for the record.
    const std::size_t at = r.output.find("burst: ");
    // Prints from "burst: " to the end of that line. If no newline follows, find() gives npos, the
    // length becomes very large and substr() simply stops at the end of the output.
    if (at != std::string::npos) std::printf("%s\n", r.output.substr(at, r.output.find('\n', at) - at).c_str());
}
