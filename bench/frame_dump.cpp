// Paints a fixed set of application states (views, bars, overlays, languages, long texts in
// several scripts) into PNG files with a text file of each frame's hit targets, so that the
// frames of two builds can be compared pixel by pixel:
//     frame_dump write DIR          paints every state into DIR (NAME.1.png, NAME.2.png, NAME.txt)
//     frame_dump compare DIR_A DIR_B   reports every picture or target list that differs
// Each state is painted twice: the first frame builds whatever the painters keep between frames,
// the second is a frame that may reuse it; both must be the same as the other build's.
#include <cairo.h>
#include <glib.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app.h"
#include "frame_data.h"
#include "i18n.h"
#include "program_args.h"
#include "sandbox.h"
#include "settings.h"
#include "theme.h"

namespace {

using frame_bench::MTIME;
using frame_bench::make_folder;

// Builds one finished node that hangs below no parent: its place is made from the whole path dir +
// "/" + name. Date and category are derived from the size alone, so a tree comes out the same on
// every run. `edit` may be left empty; when given, it overrides these defaults.
FileNodePtr file(const std::string& dir, const std::string& name, std::int64_t size,
                 const std::function<void(FileNode&)>& edit = {}) {
    auto n = std::make_shared<FileNode>();
    n->name = name;
    n->place = make_place(nullptr, dir + "/" + name);
    n->size = size;
    n->file_count = 1;
    // The age is 0 to 996 whole days before MTIME. A size of 4096 gives 4096 % 997 = 108 days, and
    // 4096 % 9 = 1 as its category, so different sizes spread over ages and categories without a
    // random generator.
    n->modified = MTIME - (std::int64_t)(size % 997) * 86400;
    n->category = (FileCategory)(size % 9);
    // Runs after the defaults, so that it can replace them, and before seal(), which comes last
    // once all fields have their values.
    if (edit) edit(*n);
    n->seal();
    return n;
}

// Names that are long, in several scripts, with combining marks, emoji and joiners.
const std::vector<std::string>& long_names() {
    static const std::vector<std::string> names = {
        "Résumé final versión definitiva (copia 3) — revisado y aprobado por el comité.docx",
        "報告書_2023年度_最終版_確認済み_提出用のファイルです.pdf",
        "تقرير المشروع النهائي للسنة المالية ٢٠٢٣ مع الملاحق.pdf",
        "פרויקט גמר — גרסה סופית מאושרת על ידי המנחה.txt",
        "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301 accents "
        "combinants a\u0300a\u0300a\u0300a\u0300a\u0300a\u0300.txt",
        "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 family photos \U0001F389\U0001F389 summer "
        "vacation at the lake house.jpg",
        "a_very_long_file_name_that_goes_on_and_on_and_on_without_any_spaces_at_all_until_it_finally_"
        "reaches_the_extension_after_many_many_characters_of_nothing_in_particular.tar.gz",
        "ไฟล์ภาษาไทยที่มีชื่อยาวมากสำหรับการทดสอบการตัดข้อความ.txt",
        "हिन्दी में एक बहुत लंबा फ़ाइल नाम जो कटना चाहिए.txt",
        "Ελληνικά αρχεία με πολύ μεγάλο όνομα για δοκιμή.odt",
        "Очень длинное имя файла на русском языке для проверки обрезки.txt",
        "mixed English עברית and العربية in one name for bidi.txt",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.bin",
        "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii.bin",
        "short.txt",
        "x",
    };
    return names;
}

// Gives each of the 16 long names one top-level entry, four of them folders with six files, and
// adds a denied folder and an aggregate, 18 entries in all. One tree thus brings together the
// scripts, flags and special nodes that the painters have to tell apart.
FileNodePtr mixed_tree() {
    const std::string root = "/home/ann/Projects";
    std::vector<FileNodePtr> kids;
    const auto& names = long_names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Sizes fall with the position: 900,000,000 for the first, 450,004,096 for the second and
        // 56,311,440 for the sixteenth. The added multiple of 4096 varies the remainders from
        // which file() takes date and category.
        const std::int64_t size = 900'000'000 / (std::int64_t)(i + 1) + 4096 * (std::int64_t)i;
        // Positions 0, 4, 8 and 12 become folders.
        if (i % 4 == 0) {
            const std::string dir = root + "/" + names[i];
            std::vector<FileNodePtr> inner;
            // The inner names are those that follow the folder's own, wrapping at the end of the
            // list: folder 12 gets names 13, 14, 15, 0, 1 and 2. The divisors 2 to 7 give falling
            // sizes, in folder 0 from 450,000,512 down to 128,571,940.
            for (std::size_t j = 0; j < 6; ++j)
                inner.push_back(file(dir, names[(i + j + 1) % names.size()], size / (std::int64_t)(j + 2) + 512));
            auto f = make_folder(dir, std::move(inner));
            kids.push_back(f);
        } else {
            kids.push_back(file(root, names[i], size, [i](FileNode& n) {
                // Among the positions that stay files, 1, 6 and 11 are junk and 3 and 10 are
                // read-only, so no entry carries both flags.
                n.is_junk = i % 5 == 1;
                n.is_readonly = i % 7 == 3;
            }));
        }
    }
    // A folder without children, made through file() and turned into a directory by the edit. The
    // category has to be set as well, since file() would have left it at 3,000,000 % 9 = 3.
    kids.push_back(file(root, "denied folder", 3'000'000, [](FileNode& n) {
        n.is_directory = true;
        n.is_denied = true;
        n.category = FileCategory::Folder;
    }));
    // Only the aggregate flag is set here; the node keeps the file count of 1 and the category
    // derived from its size.
    kids.push_back(file(root, "Small files", 2'000'000, [](FileNode& n) { n.is_aggregate = true; }));
    return make_folder(root, std::move(kids));
}

// Gives null for a null node or an index past the last child, so calls can be nested:
// find_child(find_child(mixed, 0), 1) is null if either step finds nothing.
FileNodePtr find_child(const FileNodePtr& n, std::size_t i) {
    return n && i < n->children.size() ? n->children[i] : nullptr;
}

// One picture to paint. The name becomes the stem of three files, so it must be unique, or a later
// state would overwrite an earlier one. `setup` gets a newly made App whose size and language are
// already set, and must leave it ready for draw_all().
struct State {
    std::string name;
    int width = frame_bench::WIDTH;
    int height = frame_bench::HEIGHT;
    std::string language = "en";
    std::function<void(App&)> setup;
};

// Turns what a frame left in the App into text, one hit target per line in the order of m_targets,
// so a changed order counts as a difference too. Must be called after draw_all(), so that it
// describes the frame just painted.
std::string describe(const App& app) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    // Three fixed decimals keep the text stable: 12.5 is written as 12.500, and differences too
    // small to reach the third decimal are dropped.
    out.precision(3);
    for (const App::HitTarget& t : app.m_targets) {
        // The action is written as its enumerator's number, so renumbering the enumeration changes
        // these lines even when the frame looks the same.
        out << (int)t.act << ' ' << t.index << ' ' << t.rect.x << ' ' << t.rect.y << ' ' << t.rect.w << ' ' << t.rect.h;
        if (t.node) out << ' ' << t.node->name;
        out << '\n';
    }
    for (const App::Crumb& c : app.m_crumbs_hidden) out << "hidden " << c.label << ' ' << c.index << '\n';
    out << "content_height " << app.m_content_height << '\n';
    // Just the number of tiles is kept; a tile that moves shows up in the picture or in the hit
    // targets.
    out << "tiles " << app.m_tiles.size() << '\n';
    out << "dialog_rect " << app.m_dialog_rect.x << ' ' << app.m_dialog_rect.y << ' ' << app.m_dialog_rect.w << ' '
        << app.m_dialog_rect.h << '\n';
    return out.str();
}

// Lists the states in the order they are painted, 46 in all. The trees are static, so they are
// built on the first call and shared by all states and later calls; a setup must therefore change
// the App and leave the nodes as they are.
std::vector<State> states() {
    static FileNodePtr map5000 = frame_bench::map_folder(5000);
    static FileNodePtr nested = frame_bench::nested_tree();
    static FileNodePtr flat = frame_bench::flat_photos();
    static FileNodePtr mixed = mixed_tree();
    // Puts the App where a finished scan would leave it, without scanning. The volume figures are
    // fixed and consistent (420 + 80 = 500 billion), so they do not depend on the disk of the
    // machine that paints.
    auto show = [](App& app, const FileNodePtr& root, ViewMode view) {
        app.m_root = root;
        app.m_scan_root = root->path();
        // One day after MTIME, the latest date file() can give, so none of its nodes is newer than
        // the scan.
        app.m_scan_start_time = MTIME + 86400;
        app.m_view_mode = view;
        app.m_volume_total = 500'000'000'000;
        app.m_volume_used = 420'000'000'000;
        app.m_volume_free = 80'000'000'000;
        app.m_volume_name = "Data";
        app.m_scan_duration = 1.25;
    };
    // Hovers the tile with index i as if the pointer rested on its middle. It lays the tiles out
    // itself, because no frame has been painted yet, so root, view mode and opened path must be
    // set before the call.
    auto hover_tile = [](App& app, std::size_t i) {
        app.m_tiles_node_id = 0;
        app.compute_layout();
        if (app.m_tiles.empty()) return;
        // An index past the end takes the last tile: with 40 tiles, 60 becomes 39. The state is
        // then still painted, with another tile hovered.
        const TreemapTile& t = app.m_tiles[std::min(i, app.m_tiles.size() - 1)];
        app.m_view.hovered = t.node;
        app.m_hover_x = t.rect.mid_x();
        app.m_hover_y = t.rect.mid_y();
    };
    // Flag and palette are set together, because assigning the flag alone leaves the old palette
    // in place.
    auto dark = [](App& app) {
        app.m_dark = true;
        app.m_palette = Palette::dark_();
    };
    // Forty parts from "/folder-0-name" to "/folder-39-name", 590 characters together, far more
    // than a line of the window can hold.
    const std::string long_path = [] {
        std::string p;
        for (int i = 0; i < 40; ++i) p += "/folder-" + std::to_string(i) + "-name";
        return p;
    }();

    std::vector<State> out;
    out.push_back({"empty", 1100, 720, "en", [](App&) {}});
    out.push_back({"empty_small_dark", 720, 480, "en", dark});
    // Only the fields that describe a running scan are filled in; the setup starts no scan, so the
    // figures stand still and both frames show the same progress.
    out.push_back({"scanning", 1100, 720, "en", [](App& app) {
                       app.m_scanning = true;
                       app.m_scan_root = "/home/ann";
                       app.m_current_path = "/home/ann/Projects/kelvora/build";
                       app.m_scanned_bytes = 123'456'789;
                       app.m_scanned_files = 4321;
                   }});
    out.push_back({"scanning_long_path", 1100, 720, "en", [long_path](App& app) {
                       app.m_scanning = true;
                       app.m_scan_root = "/home/ann";
                       app.m_current_path = long_path;
                   }});
    out.push_back({"scanning_long_path_narrow", 720, 480, "ja", [long_path](App& app) {
                       app.m_scanning = true;
                       app.m_scan_root = "/home/ann";
                       app.m_current_path = "/home/ann" + long_path + "/" + long_names()[1];
                   }});
    out.push_back({"map_heat_hover", 1100, 720, "en", [&](App& app) {
                       show(app, map5000, ViewMode::Map);
                       // The same marked item as in frame_bench::map_app, so the delete-list bar
                       // is part of this frame too.
                       app.m_view.basket.push_back(map5000->children[3]);
                       hover_tile(app, 5);
                   }});
    out.push_back({"map_category_dark_selected", 1100, 720, "en", [&](App& app) {
                       dark(app);
                       show(app, map5000, ViewMode::Map);
                       app.m_color_mode = ColorMode::Category;
                       app.m_view.selected = map5000->children[0];
                       app.m_reclaimable = 123'456'789;
                       hover_tile(app, 60);
                   }});
    out.push_back({"map_mixed", 1100, 720, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       app.m_denied_folders = 12;
                       app.m_skipped_folders = 3;
                       app.m_last_freed = 5'000'000;
                       // The name put into the message is the long one without any spaces, which
                       // offers no blank at which the text could be broken.
                       app.m_delete_error = "Could not move " + long_names()[6] + " to the Trash: permission denied";
                       hover_tile(app, 6);
                   }});
    // One state for each of the first eight tiles, so that the tooltip is painted for different
    // names, kinds of node and places in the window.
    for (std::size_t t = 0; t < 8; ++t) {
        out.push_back({"map_mixed_tooltip_" + std::to_string(t), 1100, 720, "en", [&, t](App& app) {
                           show(app, mixed, ViewMode::Map);
                           hover_tile(app, t);
                       }});
    }
    out.push_back({"map_mixed_narrow_deep", 720, 480, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       // The folder is opened before hover_tile() runs, since the layout computed
                       // there has to be that of the opened folder.
                       app.m_view.path.push_back(find_child(mixed, 0));
                       app.m_color_mode = ColorMode::Category;
                       app.m_view.selected = find_child(find_child(mixed, 0), 1);
                       hover_tile(app, 2);
                   }});
    out.push_back({"map_deep_crumbs", 900, 600, "en", [&](App& app) {
                       // A root with a long path: leading crumbs fold into "…", long ones are cut.
                       auto deep = make_folder("/home/ann/" + long_names()[0] + "/" + long_names()[2] + "/" +
                                                   long_names()[6] + "/more/and/more/levels/here",
                                               {file("/x", "a.bin", 1000), file("/x", "b.bin", 500)});
                       show(app, deep, ViewMode::Map);
                   }});
    out.push_back({"tree_nested_size_middle", 1100, 720, "en", [&](App& app) {
                       show(app, nested, ViewMode::Tree);
                       for (const FileNodePtr& f : nested->children) app.m_view.expanded.insert(f->id);
                       // The indexes into the nested tree are not checked here: nested_tree() has
                       // to supply at least 51 folders, with three children in the second, four in
                       // the fiftieth and two in the fifty-first.
                       app.m_view.selected = nested->children[1]->children[2];
                       // 120,007 is 7 past a multiple of 24, while the state sorted by name stops
                       // at exactly 120,000. Between them they cover an offset that falls on such
                       // a multiple and one that does not.
                       app.m_scroll = 24 * 5000 + 7;
                       app.m_search_hits = {nested->children[49]->children[3], nested->children[50]->children[1]};
                   }});
    out.push_back({"tree_nested_name_middle", 1100, 720, "en", [&](App& app) {
                       show(app, nested, ViewMode::Tree);
                       app.m_sort = TreeSort{SortField::Name, true};
                       for (const FileNodePtr& f : nested->children) app.m_view.expanded.insert(f->id);
                       app.m_scroll = 24 * 5000;
                   }});
    out.push_back({"tree_flat_size_middle", 1100, 720, "en", [&](App& app) {
                       show(app, flat, ViewMode::Tree);
                       app.m_scroll = 24 * 5000 + 13.5;
                       // Needs at least 5,004 entries in the flat folder.
                       app.m_view.hovered = flat->children[5003];
                   }});
    out.push_back({"tree_flat_name_top", 1100, 720, "en", [&](App& app) {
                       show(app, flat, ViewMode::Tree);
                       app.m_sort = TreeSort{SortField::Name, false};
                   }});
    for (int w : {1100, 720}) {
        out.push_back({"tree_mixed_" + std::to_string(w), w, 720, "en", [&](App& app) {
                           show(app, mixed, ViewMode::Tree);
                           // The ids of plain files go in as well; they have no children to show.
                           for (const FileNodePtr& f : mixed->children) app.m_view.expanded.insert(f->id);
                           app.m_view.selected = mixed->children[2];
                           app.m_search_hits = {mixed->children[4], mixed->children[5]};
                       }});
    }
    out.push_back({"basket_many", 1100, 720, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       for (const FileNodePtr& c : mixed->children) app.m_view.basket.push_back(c);
                   }});
    out.push_back({"basket_three_narrow", 720, 480, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Tree);
                       for (std::size_t i = 0; i < 3; ++i) app.m_view.basket.push_back(mixed->children[i]);
                       app.m_view.selected = mixed->children[0];
                   }});
    out.push_back({"dialog_file", 1100, 720, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       app.show_result_dialog("A title that is rather long for the dialog box and must be cut at the end",
                                              long_names()[6], "12.3 MB",
                                              "/home/ann/Projects/" + long_names()[0] + "/" + long_names()[6],
                                              "The folder was packed. " + long_names()[2] + " " + long_names()[1],
                                              {App::DialogButton{1, "Reveal", false, false},
                                               App::DialogButton{2, "Close", false, true}});
                   }});
    out.push_back({"dialog_narrow_compressing", 720, 480, "de", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       app.m_compressing = true;
                       // One of three million bytes done, so the progress stands at a third in
                       // both frames.
                       app.m_compress_progress->done.store(1'000'000);
                       app.m_compress_total = 3'000'000;
                       // The button's text is passed in as it is to be shown, hence the German
                       // word to go with the state's language.
                       app.show_result_dialog(long_names()[1], long_names()[3], "1 GB", "/" + long_names()[9],
                                              long_names()[4], {App::DialogButton{1, "Abbrechen", false, true}});
                   }});
    out.push_back({"settings", 1100, 720, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       app.open_settings();
                   }});
    out.push_back({"settings_small_ar", 720, 480, "ar", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       app.open_settings();
                   }});
    out.push_back({"about", 1100, 720, "en", [&](App& app) { app.open_about(); }});
    out.push_back({"tile_menu", 1100, 720, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       // The menu is asked for 100 from the right edge and 70 from the bottom one,
                       // so a larger menu does not fit to the right of and below that point.
                       app.open_tile_menu(mixed->children[0], 1000, 650);
                   }});
    out.push_back({"search_long_query", 1100, 720, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Map);
                       app.m_search_open = true;
                       app.m_search_query = long_names()[0];
                       // The hits are put in by hand and no search runs, so they need not match
                       // the query.
                       app.m_search_hits = {mixed->children[1], mixed->children[2]};
                   }});
    out.push_back({"status_long_selection", 1100, 720, "en", [&](App& app) {
                       show(app, mixed, ViewMode::Tree);
                       app.m_view.selected = find_child(mixed, 6);
                   }});
    // Two states per language, a map and a tree. Arabic and Hebrew bring right-to-left text,
    // Japanese and Chinese their wide characters.
    for (const char* lang : {"de", "ar", "ja", "he", "ru", "zh"}) {
        out.push_back({std::string("map_") + lang, 1100, 720, lang, [&](App& app) {
                           show(app, mixed, ViewMode::Map);
                           app.m_color_mode = ColorMode::Category;
                           app.m_view.basket.push_back(mixed->children[1]);
                           app.m_denied_folders = 2;
                           hover_tile(app, 3);
                       }});
        out.push_back({std::string("tree_") + lang, 900, 600, lang, [&](App& app) {
                           show(app, mixed, ViewMode::Tree);
                           app.m_view.selected = mixed->children[3];
                           app.m_view.expanded.insert(mixed->children[0]->id);
                       }});
    }
    return out;
}

bool write_png(cairo_surface_t* s, const std::string& path) {
    return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Paints each state with an App of its own, so that nothing one state selects, scrolls or opens
// reaches the next. 46 states make 138 files: two pictures and one text each. The first picture
// that cannot be written ends the run with 1, and files already written stay.
int write_all(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const State& st : states()) {
        auto app = std::make_unique<App>();   // reads the settings' language ("auto")
        // Has to follow the App's constructor, which reads the language from the settings. The
        // I18n instance is shared by all Apps, so each state must set its language even when it is
        // English.
        I18n::instance().set_language(st.language);
        app->m_width = st.width;
        app->m_height = st.height;
        // Runs once the size is set, because some setups compute a layout at once.
        st.setup(*app);
        std::string text;
        for (int round = 1; round <= 2; ++round) {
            // Each round starts on a new, fully transparent surface while the App is kept. An area
            // the second frame fails to repaint therefore shows as a hole instead of keeping the
            // first frame's pixels.
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, st.width, st.height);
            cairo_t* cr = cairo_create(s);
            app->m_width = st.width;
            app->m_height = st.height;
            app->draw_all(cr);
            cairo_surface_flush(s);
            if (!write_png(s, dir + "/" + st.name + "." + std::to_string(round) + ".png")) return 1;
            // Both frames go into one text under their own headings, so a target list that changes
            // only when kept data is reused is seen as well.
            text += "frame " + std::to_string(round) + "\n" + describe(*app);
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        }
        std::ofstream(dir + "/" + st.name + ".txt") << text;
    }
    I18n::instance().set_language("en");
    // Calls states() again just for the count; the trees are not built a second time.
    std::printf("%zu states written to %s\n", states().size(), dir.c_str());
    return 0;
}

// A file that cannot be opened gives an empty string, which compare() then reports as a difference
// from a text with content.
std::string read(const std::string& path) {
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Takes the files of folder a as the reference and looks for the same name in b. Texts are
// compared by line, anything else is loaded as a PNG. Returns 0 when all of them match and 2 when
// at least one differs, which keeps a difference apart from the 1 that main() returns for a failed
// write.
int compare(const std::string& a, const std::string& b) {
    int differing = 0, compared = 0;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(a)) files.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
        const std::string name = p.filename().string();
        const std::string other = b + "/" + name;
        ++compared;
        if (p.extension() == ".txt") {
            const std::string ta = read(p.string()), tb = read(other);
            if (ta == tb) continue;
            // Counted before the lines are searched, so the file is in the total whatever the loop
            // prints.
            ++differing;
            std::istringstream la(ta), lb(tb);
            std::string x, y;
            int line = 0;
            while (true) {
                const bool ga = (bool)std::getline(la, x), gb = (bool)std::getline(lb, y);
                ++line;
                if (!ga && !gb) break;
                if (x != y) {
                    std::printf("%s: line %d differs:\n  %s\n  %s\n", name.c_str(), line, x.c_str(), y.c_str());
                    break;
                }
            }
            continue;
        }
        // Cairo returns a surface even when loading fails, with the error in its status, so both
        // can be destroyed below in either case. A picture missing from b is found through that
        // status.
        cairo_surface_t* sa = cairo_image_surface_create_from_png(p.c_str());
        cairo_surface_t* sb = cairo_image_surface_create_from_png(other.c_str());
        const bool ok = cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS;
        const int w = ok ? cairo_image_surface_get_width(sa) : 0, h = ok ? cairo_image_surface_get_height(sa) : 0;
        if (!ok || w != cairo_image_surface_get_width(sb) || h != cairo_image_surface_get_height(sb)) {
            std::printf("%s: missing or of another size\n", name.c_str());
            ++differing;
        } else {
            long diff = 0;
            // The box starts inside out, so the first differing pixel sets all four sides. Pixels
            // (10,20) and (14,18) give (10,18)-(14,20), both corners included.
            int x0 = w, y0 = h, x1 = -1, y1 = -1;
            for (int y = 0; y < h; ++y) {
                // The stride is in bytes and may exceed the width times four, so the row is found
                // on the byte pointer before the cast. Each surface uses its own stride.
                const auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sa) +
                                                                       (std::ptrdiff_t)y * cairo_image_surface_get_stride(sa));
                const auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sb) +
                                                                       (std::ptrdiff_t)y * cairo_image_surface_get_stride(sb));
                for (int x = 0; x < w; ++x) {
                    // Compares a whole 32-bit pixel at once: a difference of one step in a single
                    // channel, alpha included, counts as a differing pixel.
                    if (ra[x] == rb[x]) continue;
                    ++diff;
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            }
            if (diff) {
                ++differing;
                std::printf("%s: %ld pixels differ in (%d,%d)-(%d,%d)\n", name.c_str(), diff, x0, y0, x1, y1);
            }
        }
        cairo_surface_destroy(sa);
        cairo_surface_destroy(sb);
    }
    std::printf("%d of %d files differ\n", differing, compared);
    return differing ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // Must come after the LC_ALL call, which would otherwise bring back the user's decimal sign;
    // with "C" a formatted 12.3 keeps its point whatever the environment says.
    std::setlocale(LC_NUMERIC, "C");
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: frame_dump write DIR | frame_dump compare DIR_A DIR_B\n"
                                            "write: paints a fixed set of application states into DIR (PNG files and each\n"
                                            "frame's hit targets); compare: reports every picture or target list that differs.\n");
        rc >= 0)
        return rc;
    // Only writing needs the sandbox, because only it constructs Apps, which read the settings. It
    // has to be entered before the first of them is made.
    if (argc == 3 && std::string(argv[1]) == "write") {
        const std::string home = bench_sandbox::enter();
        if (home.empty()) return 1;
        const int rc = write_all(argv[2]);
        std::error_code ec;
        // The temporary home goes away whether or not painting succeeded; an error while removing
        // it is ignored, so the exit status remains that of write_all().
        std::filesystem::remove_all(home, ec);
        return rc;
    }
    if (argc == 4 && std::string(argv[1]) == "compare") return compare(argv[2], argv[3]);
    return program_args::refuse(argv[0], "expected 'write DIR' or 'compare DIR_A DIR_B'");
}
