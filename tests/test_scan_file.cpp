/*
 * Checks the scan_file reader and writer against real tools and against hand-written input. Trees
 * built on disk are exported by ncdu, gdu or the kelvora binary, opened, and compared with du's
 * totals, with a fresh scan or with one another through same_tree. Literal JSON texts cover
 * layouts, numbers and names that the tools would not produce, and compressed or endless input
 * probes the limits on memory, unpacking and cancelling. Tests that lower a process limit run in a
 * child process, because the limit would otherwise stay in force for the tests after them. A tree
 * is looked at after its problem is checked, since a refused input has no root.
 */
#include "scan_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <zstd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "group_listing.h"
#include "i18n.h"
#include "read_budget.h"
#include "scanner.h"
#include "strutil.h"
#include "temp_tree.h"
#include "tree_update.h"
#include "test_env.h"

namespace {

using testenv::TempTree;

// The read gets a ScanProgress of its own that nobody cancels; tests about cancelling call
// read_file or read_buffer directly. With dedupe false, the links of one inode each count their
// full size.
scan_file::Opened open_file(const std::string& path, bool dedupe = true) {
    ScanProgress progress;
    scanner::Options o;
    o.dedupe_hard_links = dedupe;
    return scan_file::read_file(path, progress, o);
}

// The length goes in beside the pointer, so the reader takes the text as plain bytes and a zero
// byte would not end it. Compressed or binary samples can therefore be passed here as well as
// JSON.
scan_file::Opened open_text(const std::string& text, bool dedupe = true) {
    ScanProgress progress;
    scanner::Options o;
    o.dedupe_hard_links = dedupe;
    return scan_file::read_buffer(text.data(), text.size(), progress, o);
}

// Builds the reference tree with default options. Comparing it with open_file's result holds only
// while those defaults count hard links the same way as dedupe set to true, because the sample
// trees contain links.
FileNodePtr scan(const std::string& path) {
    ScanProgress progress;
    return scanner::scan(path, progress, scanner::Options{});
}

// Null in gives null out, which lets at() stop at the first absent component. If two children
// share a name, the first one wins. The pointer is borrowed from the tree and is valid no longer
// than the tree is.
const FileNode* child(const FileNode* n, const std::string& name) {
    if (!n) return nullptr;
    for (const auto& c : n->children)
        if (c->name == name) return c.get();
    return nullptr;
}

// Follows a relative path by display names, one component at a time, and gives null when a
// component is absent. An empty rel gives the root itself. Names with invalid bytes have to be
// spelled with their replacement characters, because child() compares name and not the bytes on
// disk.
const FileNode* at(const FileNodePtr& root, const std::string& rel) {
    const FileNode* n = root.get();
    std::size_t from = 0;
    while (n && from < rel.size()) {
        std::size_t slash = rel.find('/', from);
        // The last component has no slash after it, so the end of the string stands in for one.
        // For "src/lib" the first turn takes 3 characters from 0, "src", and sets from to 4; the
        // second finds no slash, uses 7, takes "lib" and sets from to 8, which ends the loop.
        if (slash == std::string::npos) slash = rel.size();
        n = child(n, rel.substr(from, slash - from));
        from = slash + 1;
    }
    return n;
}

// Children in an order that does not depend on how equal sizes were sorted.
std::vector<const FileNode*> ordered(const FileNode& n) {
    std::vector<const FileNode*> out;
    for (const auto& c : n.children) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](const FileNode* a, const FileNode* b) {
        // Larger sizes come first and names break ties, so two files of 4096 bytes called b and a
        // come out as a, b whichever order the tree held them in.
        return a->size != b->size ? a->size > b->size : a->name < b->name;
    });
    return out;
}

// Compares two trees field by field (not ids, not times unless asked); the first difference is
// reported with its path. Iterative, so deep trees compare too.
::testing::AssertionResult same_tree(const FileNodePtr& a, const FileNodePtr& b, bool times = true) {
    // The pairs still to be compared wait here instead of on the call stack. The pointers are
    // borrowed, so both trees have to outlive the comparison.
    std::vector<std::pair<const FileNode*, const FileNode*>> stack{{a.get(), b.get()}};
    while (!stack.empty()) {
        // This copies the pair. A reference into the stack would dangle after the pop_back that
        // follows, and the push_back further down could move the storage as well.
        auto [x, y] = stack.back();
        stack.pop_back();
        if (!x || !y) return ::testing::AssertionFailure() << "missing node";
        const std::string where = x->path();
        // The two values are generic parameters because the fields have different types; what they
        // share is that a failure message can print them. The path comes from the first tree, so
        // the message names the node even when it is the name that differs.
        auto differ = [&](const char* what, auto u, auto v) {
            return ::testing::AssertionFailure() << where << ": " << what << " " << u << " vs " << v;
        };
        if (x->name != y->name) return differ("name", x->name, y->name);
        if (x->path() != y->path()) return differ("path", x->path(), y->path());
        if (x->size != y->size) return differ("size", x->size, y->size);
        if (x->apparent != y->apparent) return differ("apparent", x->apparent, y->apparent);
        if (x->file_count != y->file_count) return differ("file_count", x->file_count, y->file_count);
        if (x->is_directory != y->is_directory) return differ("is_directory", x->is_directory, y->is_directory);
        if (x->is_aggregate != y->is_aggregate) return differ("is_aggregate", x->is_aggregate, y->is_aggregate);
        if (x->is_denied != y->is_denied) return differ("is_denied", x->is_denied, y->is_denied);
        if (x->is_timeout != y->is_timeout) return differ("is_timeout", x->is_timeout, y->is_timeout);
        if (x->path_repaired != y->path_repaired) return differ("path_repaired", x->path_repaired, y->path_repaired);
        if (x->raw_name != y->raw_name) return differ("raw_name", x->raw_name, y->raw_name);
        if (x->is_junk != y->is_junk) return differ("is_junk", x->is_junk, y->is_junk);
        // The enum is cast to int so that it can be streamed into the message.
        if (x->category != y->category) return differ("category", (int)x->category, (int)y->category);
        if (x->reclaimable != y->reclaimable) return differ("reclaimable", x->reclaimable, y->reclaimable);
        if (times && x->modified != y->modified) return differ("modified", x->modified, y->modified);
        // This has to come before the pairing below, which indexes the second list with the length
        // of the first.
        if (x->children.size() != y->children.size())
            return differ("children", x->children.size(), y->children.size());
        // Both lists are sorted by the same rule and then paired by position. A child that is
        // present in one tree and replaced in the other shows up as a differing name or size when
        // its pair is popped, not here.
        auto xs = ordered(*x), ys = ordered(*y);
        for (std::size_t i = 0; i < xs.size(); ++i) stack.push_back({xs[i], ys[i]});
    }
    return ::testing::AssertionSuccess();
}

// Releases a tree without one nested destructor call per level.
void release_deep(FileNodePtr& root) {
    // Nodes that are waiting to be released are owned by this list, so its length grows with the
    // tree while the call depth stays constant.
    std::vector<FileNodePtr> pending;
    pending.push_back(std::move(root));
    while (!pending.empty()) {
        FileNodePtr n = std::move(pending.back());
        pending.pop_back();
        // A count of one means that this list holds the last reference, so the children may be
        // taken away. A node that somebody else still holds keeps its children, and only the
        // reference held here is dropped.
        if (n.use_count() == 1) {
            auto& kids = const_cast<FileNode&>(*n).children;
            // Moving leaves null pointers behind, and the clear removes them. The node then dies
            // at the end of the turn without children, so its destructor has nothing to descend
            // into.
            for (auto& c : kids) pending.push_back(std::move(c));
            kids.clear();
        }
    }
}

// Runs a tool that is expected to succeed and hands back its output. The check is an EXPECT
// because gtest's ASSERT macros return without a value and cannot be used in a function that
// returns a string; after a failure the test therefore goes on with whatever was printed.
std::string run_ok(const std::vector<std::string>& argv) {
    const testenv::RunResult r = testenv::run(argv);
    EXPECT_EQ(r.status, 0) << argv[0] << ": " << r.output;
    return r.output;
}

// The total that `gdu -n -s -f FILE --no-prefix` reports (its first number).
std::int64_t gdu_total(const std::string& file) {
    const std::string out = run_ok({"gdu", "-n", "-s", "--no-prefix", "-f", file});
    // The padding in front of the number is skipped, and atoll stops at the first character that
    // is not a digit, so a line like "  12288 /tmp/x" gives 12288.
    return std::atoll(out.c_str() + out.find_first_not_of(' '));
}

// A tree with what a disk holds: files on both sides of the grouping threshold, empty files, a
// folder of many small files, hard links in one folder, an empty folder, junk, a symlink, a FIFO.
void fill_interop_tree(TempTree& t) {
    // At 3,000,000 bytes this file is far above the 262,144 bytes from which a file keeps a node
    // of its own.
    t.file("big.iso", 3'000'000);
    t.file("docs/report.pdf", 400'000);
    t.file("docs/a.txt", 100);
    t.file("docs/b.txt", 9000);
    // An empty file is written by the exporters but gets no node in a tree, so it checks that both
    // ways of building a tree leave it out.
    t.file("docs/empty.txt", 0);
    // Both names lie in the same folder and share their blocks, so a reader that ignores inode
    // numbers would come out about 400,000 bytes above du.
    t.hardlink("docs/report.pdf", "docs/report-copy.pdf");
    // The sizes run from 500 to 12,200 bytes, all below the grouping threshold, so these forty
    // files end up in one group beside huge.o.
    for (int i = 0; i < 40; ++i) t.file("src/lib/f" + std::to_string(i) + ".cpp", 500 + i * 300);
    t.file("src/lib/huge.o", 700'000);
    // A single small file in its folder, which stays a node of its own because a group needs at
    // least two.
    t.file("src/one/only.c", 3000);
    t.file("proj/node_modules/pkg/index.js", 20'000);
    t.file("proj/node_modules/pkg/blob.bin", 300'000);
    t.file("proj/.cache/x", 50'000);
    t.dir("proj/empty");
    t.file("photos/2023/a.jpg", 800'000);
    // On a file system with blocks of 4096 bytes, 260,000 bytes take 64 blocks, which is 262,144
    // bytes on disk. That is exactly the size at which a file is no longer grouped, although its
    // length is below it.
    t.file("photos/2023/b.jpg", 260'000);
    // The length is 1 GiB while hardly any blocks are allocated, so mixing up the size on disk
    // with the apparent size shows at once in the totals.
    t.sparse("sparse.img", 1LL << 30);
    t.symlink("docs", "link-to-docs");
    t.fifo("pipe");
}

}  // namespace

// ---- Interoperation with the terminal tools ----

TEST(ScanFileInterop, NcduExportOpensWithDuTotalAndTheScannersFolders) {
    TempTree t;
    fill_interop_tree(t);
    // The export goes to a temporary directory of its own. Inside the tree it would be counted by
    // du and by the later scan, and the totals would no longer agree.
    const std::string file = testenv::make_temp_dir("out") + "/ncdu.json";
    // Ignoring the configuration keeps a developer's own ncdu settings from changing what is
    // exported.
    run_ok({"ncdu", "--ignore-config", "-0", "-o", file, t.root()});
    const scan_file::Opened opened = open_file(file);
    // A fatal check, because a refused file leaves root null and the lines below dereference it.
    ASSERT_EQ(opened.problem, scan_file::Problem::None) << scan_file::problem_text(opened);
    EXPECT_EQ(opened.source.program, "ncdu");
    EXPECT_GT(opened.source.timestamp, 0);
    EXPECT_EQ(opened.root->size, testenv::du_bytes(t.root()));
    EXPECT_EQ(opened.root->apparent, testenv::du_apparent_bytes(t.root())) << "ncdu's asize, du -sb's total";
    // Folders at several depths are compared one by one, so bytes booked to the wrong folder are
    // found even when the total at the root is right.
    for (const char* rel : {"docs", "src", "src/lib", "proj", "proj/node_modules", "photos"}) {
        EXPECT_EQ(at(opened.root, rel)->size, testenv::du_bytes(t.path(rel))) << rel;
        EXPECT_EQ(at(opened.root, rel)->apparent, testenv::du_apparent_bytes(t.path(rel))) << rel;
    }
    // The same tree the scanner builds: groups, categories, junk, counts. (Times differ only in
    // that the file has no ctime; folders' newest times agree.)
    EXPECT_TRUE(same_tree(scan(t.root()), opened.root, false)) << "ncdu writes times only with -e";
}

// The empty display and session variables make the export run as it would without a desktop. The
// file is then read by gdu, by Python's strict JSON parser and by ncdu, so an error in the format
// shows in at least one reader that shares no code with the writer.
TEST(ScanFileInterop, KelvorasExportIsReadByGduAndByPythonsJson) {
    TempTree t;
    fill_interop_tree(t);
    const std::string file = testenv::make_temp_dir("out") + "/kelvora.json";
    const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", file, t.root()},
                                              {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"DBUS_SESSION_BUS_ADDRESS", ""}});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "") << "no progress when standard error is not a terminal";
    // gdu adds up the file by itself, so this checks the sizes that were written without going
    // through the reader under test.
    EXPECT_EQ(gdu_total(file), testenv::du_bytes(t.root()));
    run_ok({"python3", "-c", "import json,sys; d=json.load(open(sys.argv[1])); assert d[0]==1 and d[2]['progname']=='kelvora'",
            file});
    // ncdu reads it back and writes the same entries.
    run_ok({"ncdu", "--ignore-config", "-f", file, "-o", file + ".again"});
    const scan_file::Opened mine = open_file(file), again = open_file(file + ".again");
    ASSERT_EQ(mine.problem, scan_file::Problem::None) << scan_file::problem_text(mine);
    // Times are left out here because ncdu rewrites the file without -e and so drops them.
    EXPECT_TRUE(same_tree(mine.root, again.root, false));
    // Times are compared in this case, since kelvora's own export carries them.
    EXPECT_TRUE(same_tree(scan(t.root()), mine.root));
}

// Looks at the exported text itself rather than at the tree read from it, because the tree drops
// empty files and gathers small ones and would hide an entry that was not written.
TEST(ScanFileInterop, ExportWritesEveryEntryTheWayNcduDoes) {
    TempTree t;
    t.file("a/empty", 0);
    t.file("a/one", 10);
    t.hardlink("a/one", "b/two");
    t.symlink("a", "l");
    t.file("c\xe9/\x80\xff", 10);   // names that are not UTF-8
    const std::string out = testenv::make_temp_dir("out");
    ScanProgress progress;
    std::string error;
    ASSERT_TRUE(scan_file::export_folder(t.root(), out + "/k.json", progress, scanner::Options{}, error)) << error;
    const std::string text = testenv::read_file(out + "/k.json");
    EXPECT_NE(text.find("{\"name\":\"empty\""), std::string::npos) << text;
    struct stat st;
    ASSERT_EQ(::stat(t.path("a/one").c_str(), &st), 0);
    // Both names belong to one inode, so the same fragment is expected at each of them: the inode
    // number from stat, the hard link mark and a link count of 2.
    const std::string link = "\"ino\":" + std::to_string(st.st_ino) + ",\"hlnkc\":true,\"nlink\":2";
    const std::size_t first = text.find(link);
    ASSERT_NE(first, std::string::npos) << text;
    // Searching again from one character past the first hit finds the second link's entry, if
    // there is one.
    EXPECT_NE(text.find(link, first + 1), std::string::npos) << "both links are written";
    // The apparent size of a symlink is the length of its target, and the target "a" is one byte
    // long.
    EXPECT_NE(text.find("{\"name\":\"l\",\"asize\":1,"), std::string::npos) << text;
    // The symlink is the one entry in this tree that is neither a folder nor a regular file, so
    // the mark has to come from it.
    EXPECT_NE(text.find("\"notreg\":true"), std::string::npos) << text;
    // The key that stands for a group of files must not occur: an export lists small files singly,
    // although a tree would group them.
    EXPECT_EQ(text.find(scan_file::GROUP_FILES_KEY), std::string::npos);
    // Such names go out as their bytes, as ncdu -o writes them.
    run_ok({"ncdu", "--ignore-config", "-0", "-o", out + "/n.json", t.root()});
    const std::string theirs = testenv::read_file(out + "/n.json");
    // The bytes are searched for unchanged in both outputs. An escape or a replacement character
    // in either file would make the search fail.
    for (const char* name : {"{\"name\":\"c\xe9\"", "{\"name\":\"\x80\xff\""}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
        EXPECT_NE(theirs.find(name), std::string::npos) << name;
    }
    // Hard links counted once when reading, per the setting.
    EXPECT_EQ(open_file(out + "/k.json", true).root->size, testenv::du_bytes(t.root()));
    // With links not merged, the matching figure is du's count with the flag that includes each
    // link.
    EXPECT_EQ(open_file(out + "/k.json", false).root->size, testenv::du_bytes(t.root(), true));
}

TEST(ScanFileInterop, ControlBytesAndDelInNamesAreReadBackInFullByNcdu) {
    TempTree t;
    std::set<std::string> names;
    // These are the 31 control bytes from 1 to 0x1F. Zero is left out because a file name cannot
    // contain it. The letters around the byte show whether the name was cut off at it.
    for (int c = 1; c < 0x20; ++c) names.insert("c" + std::string(1, static_cast<char>(c)) + "x");
    names.insert("del\x7f");
    names.insert("dir\x7f\x1b[0m");
    for (const std::string& n : names) {
        // The inner file has 300,000 bytes, so it keeps its own node and its name can be looked up
        // at the end. The other names get 5000 bytes and end up in the group.
        if (n.rfind("dir", 0) == 0) t.file(n + "/inner\x7f", 300'000);
        else t.file(n, 5000);
    }
    const std::string dir = testenv::make_temp_dir("out");
    const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", dir + "/k.json", t.root()});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string text = testenv::read_file(dir + "/k.json");
    // Finding no raw DEL in the whole text covers the file names, the folder name and the inner
    // file at once.
    EXPECT_EQ(text.find('\x7f'), std::string::npos) << "DEL is escaped";
    EXPECT_NE(text.find("\"del\\u007f\""), std::string::npos) << text;
    run_ok({"ncdu", "--ignore-config", "-f", dir + "/k.json", "-o", dir + "/again.json"});
    // ncdu read every entry: its own export of what it read holds all of them.
    std::set<std::string> read_back;
    const scan_file::Opened again = open_file(dir + "/again.json");
    ASSERT_EQ(again.problem, scan_file::Problem::None) << scan_file::problem_text(again);
    // There are 31 control names, the DEL file and the folder, which makes 33, plus the root and
    // the inner file: 35 entries.
    EXPECT_EQ(again.entries, static_cast<std::int64_t>(names.size()) + 2) << "the root, the names and the inner file";
    EXPECT_EQ(again.root->size, testenv::du_bytes(t.root()));
    for (const auto& c : again.root->children)
        if (!c->is_aggregate) read_back.insert(c->name);
    EXPECT_TRUE(read_back.count("dir\x7f\x1b[0m"));
    // All names but the folder are small files, so the group counts 33 - 1 = 32. Their single
    // names are no longer in the tree, which is why the count stands in for them.
    EXPECT_EQ(at(again.root, tr("Small files"))->file_count, static_cast<std::int64_t>(names.size()) - 1);
    ASSERT_TRUE(at(again.root, std::string("dir\x7f\x1b[0m/inner\x7f")));
}

TEST(ScanFileInterop, ExportHasNcdusExtendedEntriesKeyForKey) {
    // Every entry's info object as `ncdu -e` writes it (owner, mode and time together, in its
    // order of keys); only the order of the entries in a folder differs.
    TempTree t;
    t.file("a/one", 10);
    t.file("a/empty", 0);
    t.hardlink("a/one", "a/two");
    t.file("big.bin", 400'000);
    t.symlink("a", "l");
    t.fifo("p");
    t.dir("e");
    const std::string dir = testenv::make_temp_dir("out");
    run_ok({"ncdu", "--ignore-config", "-e", "-o", dir + "/ncdu.json", t.root()});
    const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", dir + "/k.json", t.root()});
    ASSERT_EQ(r.status, 0) << r.output;
    // Collects the info objects as text. A multiset ignores the order of entries but keeps
    // repeats, so an entry written twice would still be noticed.
    auto objects = [](const std::string& text) {
        std::multiset<std::string> out;
        // The match runs from the name key to the first closing brace, which is enough because
        // these objects hold no nested ones. The metadata at the top of the file does not begin
        // with a name and is not matched.
        const std::regex object("\\{\"name\":[^}]*\\}");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), object); it != std::sregex_iterator(); ++it)
            out.insert(it->str());
        return out;
    };
    const auto theirs = objects(testenv::read_file(dir + "/ncdu.json"));
    const auto mine = objects(testenv::read_file(dir + "/k.json"));
    // The nine are the root, a, its three files, big.bin, l, p and e. Without this check two empty
    // sets would compare equal.
    EXPECT_EQ(theirs.size(), 9u);
    // Comparing whole strings checks keys, values and the order of keys together; one number
    // printed differently fails the test.
    EXPECT_EQ(mine, theirs);
}

TEST(ScanFileInterop, GduExportsOpenWithGdusOwnTotal) {
    // gdu writes no size for a folder and counts 4096 bytes for each when it reads a file.
    TempTree t;
    fill_interop_tree(t);
    // The generated tree is always tested; system folders join it where they are readable, to
    // bring in real names and many more entries.
    std::vector<std::string> trees = {t.root()};
    for (const char* real : {"/usr/share/zoneinfo", "/usr/include"})
        if (::access(real, R_OK) == 0) trees.push_back(real);
    const std::string dir = testenv::make_temp_dir("out");
    for (const std::string& tree : trees) {
        const std::string file = dir + "/gdu.json";
        run_ok({"gdu", "--no-color", "-n", "-o", file, tree});
        const scan_file::Opened o = open_file(file);
        ASSERT_EQ(o.problem, scan_file::Problem::None) << tree << ": " << scan_file::problem_text(o);
        EXPECT_EQ(o.source.program, "gdu");
        // Both figures come from the same file, so files that change in a system folder after the
        // export cannot disturb the comparison.
        EXPECT_EQ(o.root->size, gdu_total(file)) << tree;
    }
    // Another program's folder without a size takes nothing.
    EXPECT_EQ(open_text("[1,2,{\"progname\":\"ncdu\"},[{\"name\":\"/r\"},[{\"name\":\"a\"}]]]").root->size, 0);
    // Neither entry has a size, so the result is the allowance alone: two folders at 4096 bytes
    // make 8192.
    EXPECT_EQ(open_text("[1,2,{\"progname\":\"gdu\"},[{\"name\":\"/r\"},[{\"name\":\"a\"}]]]").root->size, 8192);
}

namespace {

// What gdu 5.37 and later write: each folder's info object holds the total size of the files
// below it and an `items` count of the entries below it; files hold their own sizes. Returns the
// number of folders written.
std::int64_t write_gdu_cumulative(const std::string& path, const std::string& name, std::string& out,
                                  std::int64_t& files_bytes, std::int64_t& items) {
    // The children are collected first, since the folder's own object comes before them in the
    // text and needs totals that are known only after the loop.
    std::string body;
    // The count of folders starts at one for this folder itself.
    std::int64_t folders = 1, bytes = 0, count = 0;
    for (const std::string& entry : testenv::entries_of(path)) {
        const std::string child = path + "/" + entry;
        struct stat st;
        // lstat describes a symlink rather than its target, so the walk does not leave the tree or
        // run in circles. An entry that cannot be examined is left out of both the text and the
        // counts.
        if (::lstat(child.c_str(), &st) != 0) continue;
        ++count;
        if (S_ISDIR(st.st_mode)) {
            std::int64_t sub_bytes = 0, sub_items = 0;
            std::string sub;
            folders += write_gdu_cumulative(child, entry, sub, sub_bytes, sub_items);
            body += ",\n" + sub;
            bytes += sub_bytes;
            // The subfolder itself was counted by the increment above, so only what lies below it
            // is added here.
            count += sub_items;
        } else {
            // st_blocks counts units of 512 bytes, whatever the block size of the file system: a
            // file of one 4096-byte block reports 8.
            const std::int64_t disk = static_cast<std::int64_t>(st.st_blocks) * 512;
            // Names are copied in without escaping, so this helper suits trees whose names have no
            // quotes, backslashes or control bytes, as the sample tree does.
            body += ",\n{\"name\":\"" + entry + "\",\"asize\":" + std::to_string(st.st_size) + ",\"dsize\":" +
                    std::to_string(disk) + ",\"mtime\":" + std::to_string(st.st_mtime) + "}";
            bytes += disk;
        }
    }
    // The object is put together last and carries the bytes of the files only. The blocks of the
    // folders are left out, which is why the test adds 4096 for each folder returned.
    out = "[{\"name\":\"" + name + "\",\"asize\":" + std::to_string(bytes) + ",\"dsize\":" + std::to_string(bytes) +
          ",\"items\":" + std::to_string(count) + ",\"mtime\":1}" + body + "]";
    // The results are assigned and not added, so the caller passes fresh variables for each
    // subfolder and does the adding itself.
    files_bytes = bytes;
    items = count;
    return folders;
}

}  // namespace

TEST(ScanFileInterop, GdusCumulativeFoldersAreTakenAsTotals) {
    // The example of gdu's encoder: a holds b holds f (12288 bytes); each folder counts 4096.
    const std::string gdu = "[1,2,{\"progname\":\"gdu\",\"progver\":\"5.37.0\",\"timestamp\":1},\n";
    const scan_file::Opened example = open_text(
        gdu + "[{\"name\":\"/a\",\"dsize\":12288,\"items\":3},[{\"name\":\"b\",\"dsize\":12288,\"items\":2},"
              "{\"name\":\"f\",\"dsize\":12288}]]]");
    ASSERT_EQ(example.problem, scan_file::Problem::None) << scan_file::problem_text(example);
    // The total is 12288 + 8192 = 20480. If the folders' figures were taken as sizes of their own,
    // the file would be counted three times and give 36864 before any allowance.
    EXPECT_EQ(example.root->size, 12288 + 2 * 4096);
    EXPECT_EQ(at(example.root, "b")->size, 12288 + 4096);
    // A real tree written that way opens with the files' bytes and 4096 per folder.
    TempTree t;
    // The symlink, the FIFO and the second hard link are removed next, because
    // write_gdu_cumulative writes whatever is not a folder as an ordinary file, without the keys
    // that mark links or special files.
    fill_interop_tree(t);
    ::unlink(t.path("link-to-docs").c_str());
    ::unlink(t.path("pipe").c_str());
    ::unlink(t.path("docs/report-copy.pdf").c_str());
    std::string root;
    std::int64_t bytes = 0, items = 0;
    const std::int64_t folders = write_gdu_cumulative(t.root(), t.root(), root, bytes, items);
    // The bracket closes the outer array that the header opened.
    const scan_file::Opened o = open_text(gdu + root + "]");
    ASSERT_EQ(o.problem, scan_file::Problem::None) << scan_file::problem_text(o);
    EXPECT_EQ(o.root->size, bytes + folders * 4096);
    // The bytes of one inner folder are added up from the disk independently, so a total that is
    // right at the root but wrongly spread below it would be found.
    std::int64_t lib = 0;
    for (const std::string& name : testenv::entries_of(t.path("src/lib"))) {
        struct stat st;
        ASSERT_EQ(::lstat(t.path("src/lib/" + name).c_str(), &st), 0);
        lib += static_cast<std::int64_t>(st.st_blocks) * 512;
    }
    EXPECT_EQ(at(o.root, "src/lib")->size, lib + 4096);
    // The forty numbered files alone come close to this, and the rest of the tree passes it; a
    // recursion that lost the counts of its subfolders would stay far below.
    EXPECT_GT(items, 50);
}

TEST(ScanFileInterop, GzipAndZstdFilesOpenAsThePlainOne) {
    TempTree t;
    fill_interop_tree(t);
    const std::string dir = testenv::make_temp_dir("out");
    const std::string plain = dir + "/scan.json";
    run_ok({"ncdu", "--ignore-config", "-0", "-o", plain, t.root()});
    run_ok({"sh", "-c", "gzip -c '" + plain + "' > '" + dir + "/scan.gz' && zstd -q -c '" + plain + "' > '" + dir +
                            "/scan.zst' && (gzip -c '" + plain + "' | head -c 20; gzip -c '" + plain +
                            "' | tail -c +21) > '" + dir + "/two-members.gz'"});
    // The uncompressed file is the reference, so a difference found below comes from unpacking and
    // not from how the JSON is read.
    const scan_file::Opened base = open_file(plain);
    ASSERT_EQ(base.problem, scan_file::Problem::None);
    for (const char* name : {"/scan.gz", "/scan.zst", "/two-members.gz"}) {
        const scan_file::Opened o = open_file(dir + name);
        ASSERT_EQ(o.problem, scan_file::Problem::None) << name << ": " << scan_file::problem_text(o);
        EXPECT_TRUE(same_tree(base.root, o.root)) << name;
        EXPECT_TRUE(scan_file::looks_like_scan_file(dir + name)) << name;
    }
    // Cut short and damaged.
    run_ok({"sh", "-c", "head -c 300 '" + dir + "/scan.gz' > '" + dir + "/cut.gz' && head -c 300 '" + dir +
                            "/scan.zst' > '" + dir + "/cut.zst' && printf '\\037\\213garbage-garbage-garbage' > '" + dir +
                            "/bad.gz' && printf '\\050\\265\\057\\375garbage' > '" + dir + "/bad.zst'"});
    // The first 300 bytes hold a valid beginning and then stop, which has to be told apart from
    // data that is damaged.
    EXPECT_EQ(open_file(dir + "/cut.gz").problem, scan_file::Problem::Truncated);
    EXPECT_EQ(open_file(dir + "/cut.zst").problem, scan_file::Problem::Truncated);
    // Only the leading magic bytes are right here, so the format is recognised and decoding then
    // fails on what follows.
    EXPECT_EQ(open_file(dir + "/bad.gz").problem, scan_file::Problem::Compressed);
    EXPECT_EQ(open_file(dir + "/bad.zst").problem, scan_file::Problem::Compressed);
    EXPECT_FALSE(scan_file::looks_like_scan_file(t.root()));
    EXPECT_FALSE(scan_file::looks_like_scan_file(t.path("docs/a.txt")));
}

// ---- Round trip ----

namespace {

// Opens the way to `path` for other users, so that a tool run as nobody reaches it.
void open_way_for_others(const std::string& path) {
    // Walks up from the folder itself, since reaching a path needs search permission on each
    // folder above it. The loop ends at the root directory, or after /tmp.
    for (std::string p = path; p.size() > 1; p = su::parent_of(p)) {
        struct stat st;
        // Permissions are touched only where others lack read or search, and bits are added, not
        // replaced: 0700 becomes 0755, while 0777 stays as it is.
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0005) != 0005) ::chmod(p.c_str(), (st.st_mode & 07777) | 0755);
        // Stopping here leaves the directories above /tmp as they were.
        if (p == "/tmp") break;
    }
}

// argv run as nobody when root (root reads every folder), as it is otherwise.
std::vector<std::string> as_nobody(std::vector<std::string> argv) {
    if (!testenv::is_root()) return argv;
    // The prefix drops user, group and supplementary groups, because membership of a group could
    // otherwise still open a folder that is meant to be closed.
    argv.insert(argv.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    return argv;
}

}  // namespace

TEST(ScanFileRoundTrip, LinksEmptyAndUnreadableFoldersAndInvalidNamesSurviveSaveAndOpen) {
    TempTree t;
    t.file("keep/big.bin", 400'000);
    t.hardlink("keep/big.bin", "other/big-link.bin");
    t.file("keep/small1", 100);
    t.file("keep/small2", 5000);
    t.dir("empty");
    t.file("locked/secret.bin", 300'000);
    // With mode 0 the folder can still be examined from outside but not listed, which gives an
    // entry that is marked unreadable and has no children.
    t.chmod("locked", 0);
    t.file(std::string("bad\xff\xfe") + "name.txt", 300'000);
    t.file(std::string("dir\xc3") + "/inside.bin", 300'000);
    // Together with the next file this makes a group inside a folder whose name is not valid
    // UTF-8, so the path of a group is tested there too.
    t.file(std::string("dir\xc3") + "/s1", 10);
    t.file(std::string("dir\xc3") + "/s2", 10);
    // Control bytes, a quote and a backslash all need escaping in JSON, so this name fails to come
    // back if the writer or the reader mishandles one of them.
    t.file("ctl\x01\x1f\"q\\", 20);
    // The directory is opened to all users next, because under root the exporters run as nobody
    // and have to create their files in it.
    const std::string out = testenv::make_temp_dir("out");
    ::chmod(out.c_str(), 0777);
    open_way_for_others(t.root());
    run_ok(as_nobody({KELVORA_BINARY, "--export", out + "/k.json", t.root()}));
    run_ok(as_nobody({"ncdu", "--ignore-config", "-0", "-o", out + "/n.json", t.root()}));

    const scan_file::Opened first = open_file(out + "/k.json");
    ASSERT_EQ(first.problem, scan_file::Problem::None) << scan_file::problem_text(first);
    const scan_file::Opened by_ncdu = open_file(out + "/n.json");
    ASSERT_EQ(by_ncdu.problem, scan_file::Problem::None) << scan_file::problem_text(by_ncdu);
    // The two exporters must agree on the unreadable folder and the odd names as well. Times are
    // left out because this ncdu run has no -e.
    EXPECT_TRUE(same_tree(first.root, by_ncdu.root, false));

    const FileNode* locked = at(first.root, "locked");
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->is_denied);
    EXPECT_EQ(first.denied, 1);
    EXPECT_TRUE(at(first.root, "empty") && at(first.root, "empty")->is_directory);
    // Two invalid bytes give two replacement characters, each written EF BF BD in UTF-8. The
    // lookup uses this display name, while path() further down gives the original bytes.
    const FileNode* bad = at(first.root, "bad\xEF\xBF\xBD\xEF\xBF\xBDname.txt");
    ASSERT_TRUE(bad) << "shown with U+FFFD for each invalid byte";
    EXPECT_TRUE(bad->raw_name);
    EXPECT_FALSE(bad->path_repaired);
    EXPECT_EQ(bad->path(), t.path("bad\xff\xfename.txt")) << "its bytes, as ncdu wrote them";
    const FileNode* dir = at(first.root, "dir\xEF\xBF\xBD");
    ASSERT_TRUE(dir);
    EXPECT_TRUE(dir->raw_name);
    EXPECT_EQ(dir->path(), t.path("dir\xc3"));
    for (const auto& c : dir->children) {
        EXPECT_FALSE(c->path_repaired) << c->name;
        EXPECT_EQ(c->path().rfind(t.path("dir\xc3"), 0), 0u) << c->name;   // a group stands at its folder
    }
    EXPECT_FALSE(at(first.root, "keep")->path_repaired);
    EXPECT_TRUE(at(first.root, "ctl\x01\x1f\"q\\")) << "escaped and read back; alone below the threshold, not grouped";
    // One of the two links counts; root's du also reads what nobody could not.
    if (testenv::is_root()) {
        // du runs as root and sees the hidden file, so its blocks are taken off. The locked
        // folder's own blocks stay in, since its entry could be examined without opening it.
        EXPECT_EQ(first.root->size, testenv::du_bytes(t.root()) - t.occupied("locked/secret.bin"));
    }

    std::string error;
    ASSERT_TRUE(scan_file::save_tree(first.root, out + "/saved.json", error)) << error;
    const scan_file::Opened second = open_file(out + "/saved.json");
    ASSERT_EQ(second.problem, scan_file::Problem::None) << scan_file::problem_text(second);
    // Times are included, as both trees go back to the same export and saving must not lose them.
    EXPECT_TRUE(same_tree(first.root, second.root));
    EXPECT_EQ(second.denied, 1);
    // What other readers see of the saved file: the same total, and ncdu reads the names back as
    // their bytes.
    EXPECT_EQ(gdu_total(out + "/saved.json"), first.root->size);
    run_ok({"ncdu", "--ignore-config", "-0", "-f", out + "/saved.json", "-o", out + "/again.json"});
    const std::string again = testenv::read_file(out + "/again.json");
    EXPECT_NE(again.find("\"name\":\"bad\xff\xfename.txt\""), std::string::npos);
    EXPECT_NE(again.find("\"name\":\"dir\xc3\""), std::string::npos);
    EXPECT_EQ(again.find("kelvora_repaired"), std::string::npos);
    // A scan's own tree, saved compressed, keeps the bytes too: each path names its entry.
    const FileNodePtr scanned = scan(t.root());
    // The ending of the name selects the compression, so the same call writes plain JSON or a zstd
    // file.
    ASSERT_TRUE(scan_file::save_tree(scanned, out + "/scanned.json.zst", error)) << error;
    const scan_file::Opened third = open_file(out + "/scanned.json.zst");
    ASSERT_EQ(third.problem, scan_file::Problem::None) << scan_file::problem_text(third);
    // This tree is compared with its own scan and not with the first export, because a scan made
    // by root reads the locked folder and therefore holds more.
    EXPECT_TRUE(same_tree(scanned, third.root));
    ASSERT_TRUE(at(third.root, "dir\xEF\xBF\xBD"));
    EXPECT_EQ(at(third.root, "dir\xEF\xBF\xBD")->path(), t.path("dir\xc3"));
}

// A tree with an opened "Small files" group: its files are written one by one, as the entries
// of their folder they are, so other readers see them, and reading the file back groups them
// again, with their kinds.
TEST(ScanFileTree, AnOpenedGroupIsWrittenAsItsFiles) {
    TempTree t;
    t.file("d/big.bin", 400000);
    t.file("d/a.jpg", 5000);
    // Together with a.jpg and c.txt this makes three small files of two kinds, so the group's
    // split by kind can be checked after reading back.
    t.file("d/b.txt", 9000);
    t.file("d/c.txt", 1000);
    ScanProgress progress;
    const FileNodePtr root = scanner::scan(t.root(), progress, scanner::Options{});
    const FileNode* d = at(root, "d");
    ASSERT_TRUE(d);
    FileNodePtr closed;
    // The shared pointer is copied, since the group is needed as an object and by its id in the
    // calls below.
    for (const auto& c : d->children)
        if (c->is_aggregate) closed = c;
    ASSERT_TRUE(closed);
    const group_listing::Listing l = group_listing::open(*d, *closed, true, false);
    ASSERT_TRUE(l.group);
    // The result is used as a separate tree. The original root has to keep its closed group,
    // because the comparison below expects the reopened file to match it.
    const FileNodePtr opened = tree_update::replaced(root, d->path(), closed->id, l.group).root;
    const std::string file = testenv::make_temp_dir("out") + "/opened.json";
    std::string error;
    ASSERT_TRUE(scan_file::save_tree(opened, file, error)) << error;
    // Checks the text first: reading would group the files again, so the tree alone could not show
    // whether single files or a group had been written.
    EXPECT_EQ(testenv::read_file(file).find(scan_file::GROUP_FILES_KEY), std::string::npos) << "no group entry";
    EXPECT_NE(testenv::read_file(file).find("\"a.jpg\""), std::string::npos);
    const scan_file::Opened back = open_file(file);
    ASSERT_EQ(back.problem, scan_file::Problem::None) << scan_file::problem_text(back);
    EXPECT_TRUE(same_tree(root, back.root)) << "grouped again as the scan grouped them";
    const FileNode* group = nullptr;
    for (const auto& c : at(back.root, "d")->children)
        if (c->is_aggregate) group = c.get();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->category_bytes.get(FileCategory::Image), t.occupied("d/a.jpg"));
    // Both text files count as documents, so their blocks are added; the picture has its own share
    // above.
    EXPECT_EQ(group->category_bytes.get(FileCategory::Document), t.occupied("d/b.txt") + t.occupied("d/c.txt"));
    EXPECT_EQ(gdu_total(file), testenv::du_bytes(t.root()));
}

// ---- Bad input ----

namespace {

// The outer array is left open on purpose, so a text made of this and an unclosed folder serves as
// a truncated file.
const std::string HEAD = "[1,2,{\"progname\":\"t\",\"progver\":\"1\",\"timestamp\":5},\n";

// Puts the body into a root folder called /r and closes both the folder and the outer array. The
// body brings its own leading comma: doc(",7") ends in [{"name":"/r"},7]].
std::string doc(const std::string& root_body) { return HEAD + "[{\"name\":\"/r\"}" + root_body + "]]"; }

}  // namespace

TEST(ScanFileBadInput, MalformedFilesSayWhatIsWrong) {
    using P = scan_file::Problem;
    // Input that simply stops is Truncated, while input that closes its brackets with a part
    // absent, such as [1,0,{}], is Layout. Major versions 0 and 2 are refused, and so is minor
    // 10001; the tolerant cases further down still read 10000, which fixes where that limit lies.
    const struct {
        // Length is judged before completeness: the last text never closes its string, yet it is
        // refused as too long and not as truncated.
        std::string text;
        // Number stands for values that their field cannot hold. 9223372036854775808 is 2 to the
        // power 63, one more than a signed 64-bit integer takes, and 4294967296 is 2 to the power
        // 32, one more than 32 bits take. A number written as a string is a Layout problem
        // instead.
        P problem;
    } cases[] = {
        {"", P::Empty},
        {" \n\t ", P::Empty},
        {"hello", P::NotJson},
        {"{\"a\":1}", P::Layout},
        {HEAD + "[{\"name\":\"/r\"}", P::Truncated},
        {HEAD + "[{\"name\":\"/r\"},[{\"name\":\"a\"},{\"name\":\"b\",\"dsize\":4", P::Truncated},
        {"[1,2,{},[{\"name\":\"/r\"}]] x", P::NotJson},
        {"[2,0,{},[{\"name\":\"/r\"}]]", P::Version},
        {"[0,0,{},[{\"name\":\"/r\"}]]", P::Version},
        {"[1,10001,{},[{\"name\":\"/r\"}]]", P::Version},
        {"[\"1\",0,{},[{\"name\":\"/r\"}]]", P::Layout},
        {"[1]", P::Layout},
        {"[1,0,{}]", P::Layout},
        {"[1,0,{},{\"name\":\"/r\"}]", P::Layout},
        {"[1,0,null,{\"name\":\"/r\"}]", P::Layout},
        {"[1,0,null,7]", P::Layout},
        {"[1,0,{},[]]", P::Layout},
        {"[1,0,{},[[{\"name\":\"x\"}]]]", P::Layout},
        {doc(",[]"), P::Layout},
        {doc(",[[{\"name\":\"x\"}]]"), P::Layout},
        {doc(",7"), P::Layout},
        {doc(",{\"name\":\"a\",\"dsize\":\"12\"}"), P::Layout},
        {doc(",{\"name\":5}"), P::Layout},
        {doc(",{\"name\":\"a\",\"hlnkc\":1}"), P::Layout},
        {doc(",{\"name\":\"a\",\"dsize\":-1}"), P::Number},
        {doc(",{\"name\":\"a\",\"asize\":-4096}"), P::Number},
        {doc(",{\"name\":\"a\",\"dsize\":1.5}"), P::Number},
        {doc(",{\"name\":\"a\",\"dsize\":1e30}"), P::Number},
        {doc(",{\"name\":\"a\",\"dsize\":9223372036854775808}"), P::Number},
        {doc(",{\"name\":\"a\",\"mode\":4294967296}"), P::Number},
        {doc(",{\"name\":\"a\",\"mtime\":1e300}"), P::Number},
        {doc(",{\"dsize\":4096}"), P::Name},
        {doc(",{\"name\":\"\"}"), P::Name},
        {doc(",{\"name\":\"a/b\"}"), P::Name},
        {doc(",[{\"name\":\"a/b\"}]"), P::Name},
        {doc(",{\"name\":\"a\\u0000b\"}"), P::Name},
        {"[1,0,{},[{\"name\":\"\"}]]", P::Name},
        {doc(",{\"name\":\"" + std::string(2 * scan_file::MAX_VALUE_BYTES, 'x') + "\"}"), P::TooLong},
        {doc(",{\"name\":\"a\",\"x\":\"" + std::string(3 * scan_file::MAX_VALUE_BYTES, 'y')), P::TooLong},
    };
    for (const auto& c : cases) {
        const scan_file::Opened o = open_text(c.text);
        // Some cases are megabytes or at least thousands of characters of filler, so the failure
        // message shows no more than the first 120 bytes.
        const std::string shown = c.text.size() > 120 ? c.text.substr(0, 120) + "…" : c.text;
        EXPECT_EQ(o.problem, c.problem) << shown << " → " << scan_file::problem_text(o);
        // A refused input leaves no partial tree, even when valid entries came before the error.
        EXPECT_FALSE(o.root) << shown;
        EXPECT_FALSE(scan_file::problem_text(o).empty()) << shown;
    }
}

TEST(ScanFileBadInput, WhatReadersMustTolerateIsRead) {
    const struct {
        std::string text;
        // The bytes expected at the root, its own included: 512 in the first case. A folder
        // skipped as another file system adds nothing, although m is written with 4096 bytes.
        std::int64_t size;
        // The children that get a node. In the exclusion case five entries leave two, m and k; the
        // empty file and the two pattern exclusions are dropped.
        std::size_t children;
    } cases[] = {
        // No metadata fields, minor 0; metadata of other types and nested values.
        {"[1,0,{},[{\"name\":\"/r\",\"dsize\":512}]]", 512, 0},
        {"[1,10000,{\"progname\":7,\"timestamp\":\"x\",\"x\":[1,{\"y\":[]}]},[{\"name\":\"/r\"}]]", 0, 0},
        // Unknown keys holding any value, unknown elements after the root.
        {HEAD + "[{\"name\":\"/r\"},{\"name\":\"a\",\"dsize\":300000,\"future\":{\"k\":[1,2,{\"z\":null}]},\"n\":null}],"
                "{\"x\":1},[2],\"more\"]", 300000, 1},
        // Duplicate names are kept as they are.
        {doc(",{\"name\":\"a\",\"dsize\":300000},{\"name\":\"a\",\"dsize\":400000}"), 700000, 2},
        // Empty files, pattern exclusions: not in the tree. Other file systems: skipped folders.
        {doc(",{\"name\":\"e\"},{\"name\":\"p\",\"excluded\":\"pattern\"},{\"name\":\"q\",\"excluded\":true},"
             "[{\"name\":\"m\",\"dsize\":4096,\"excluded\":\"othfs\"}],{\"name\":\"k\",\"excluded\":\"kernfs\"}"),
         0, 2},
        // Metadata that is null or no object at all, as ncdu accepts it; a fractional time.
        {"[1,2,null,[{\"name\":\"/r\"},{\"name\":\"a\",\"dsize\":300000,\"mtime\":12.7}]]", 300000, 1},
        {"[1,2,[],[{\"name\":\"/r\"},{\"name\":\"a\",\"dsize\":300000,\"mtime\":-3.5}]]", 300000, 1},
        {"[1,2,5,[{\"name\":\"/r\"}]]", 0, 0},
        {"[1,2,\"x\",[{\"name\":\"/r\"}]]", 0, 0},
        // A trailing slash on the root path; escapes in names; numbers as the tools write them.
        {"[1,2,{},[{\"name\":\"/r/\",\"dsize\":0},{\"name\":\"\\u00e9\\t\\\"\",\"dsize\":262144,\"mtime\":-5}]]", 262144, 1},
    };
    for (const auto& c : cases) {
        const scan_file::Opened o = open_text(c.text);
        ASSERT_EQ(o.problem, scan_file::Problem::None) << c.text << " → " << scan_file::problem_text(o);
        EXPECT_EQ(o.root->size, c.size) << c.text;
        EXPECT_EQ(o.root->children.size(), c.children) << c.text;
        // One check serves for all cases, including the root written as "/r/", whose trailing
        // slash has to go or paths below it would hold two slashes.
        EXPECT_EQ(o.root->path(), "/r") << c.text;
    }
    // The cases are picked by position here and below, so a new one belongs at the end of the
    // table. The temporary result lives until the end of the statement, long enough for this read,
    // but the node must not be kept in a variable.
    EXPECT_EQ(at(open_text(cases[5].text).root, "a")->modified, 12) << "truncated, as ncdu does";
    // Cutting off the fraction goes towards zero: -3.5 becomes -3, where rounding down would give
    // -4.
    EXPECT_EQ(at(open_text(cases[6].text).root, "a")->modified, -3);
    const scan_file::Opened skipped = open_text(cases[4].text);
    // Pattern exclusions are not counted as skipped; the two are the mounted file system and the
    // kernel one, each under its own reason.
    EXPECT_EQ(skipped.skipped, 2);
    EXPECT_EQ(skipped.skipped_by[(int)SkipReason::OtherFilesystem], 1);
    EXPECT_EQ(skipped.skipped_by[(int)SkipReason::System], 1);
    const FileNode* m = at(skipped.root, "m");
    ASSERT_TRUE(m);
    // A skipped folder carries both flags at once, and skip_reason says why it was skipped.
    EXPECT_TRUE(m->is_denied && m->is_timeout);
    EXPECT_EQ(m->skip_reason, SkipReason::OtherFilesystem);
    EXPECT_EQ(at(skipped.root, "k")->skip_reason, SkipReason::System);
}

TEST(ScanFileBadInput, RawBytesInNamesArriveAsBytesAndAreShownRepaired) {
    // The reader must not validate: the byte 0xFF is kept (and repaired for display), while the
    // escape \u00ff is the valid character ÿ.
    const std::string text = doc(",[{\"name\":\"d\xff\"},{\"name\":\"f\",\"dsize\":300000}],"
                                 "{\"name\":\"\\u00ff\",\"dsize\":300000},{\"name\":\"x\xc3\",\"dsize\":300000}");
    const scan_file::Opened o = open_text(text);
    ASSERT_EQ(o.problem, scan_file::Problem::None) << scan_file::problem_text(o);
    const FileNode* d = at(o.root, "d\xEF\xBF\xBD");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->raw_name);
    EXPECT_FALSE(d->path_repaired) << "its bytes are known";
    EXPECT_EQ(d->disk_name(), "d\xff");
    EXPECT_EQ(d->children.at(0)->path(), "/r/d\xff/f");
    // There are two forms of a path: path() keeps the bytes that open the file, readable_path()
    // has the replacement character for display. The name f is valid itself; the difference comes
    // from its parent.
    EXPECT_EQ(d->children.at(0)->readable_path(), "/r/d\xEF\xBF\xBD/f");
    // C3 BF is the UTF-8 form of the escaped character, so the escape is decoded to text and the
    // name is not marked as raw.
    const FileNode* y = at(o.root, "\xC3\xBF");
    ASSERT_TRUE(y);
    EXPECT_FALSE(y->raw_name);
    ASSERT_TRUE(at(o.root, "x\xEF\xBF\xBD"));
    EXPECT_TRUE(at(o.root, "x\xEF\xBF\xBD")->raw_name);
    EXPECT_EQ(at(o.root, "x\xEF\xBF\xBD")->path(), "/r/x\xc3");
}

TEST(ScanFileBadInput, TenThousandLevelsOpenSaveAndOpenAgain) {
    // Deep enough to show whether reading, saving and comparing need stack space for each level.
    constexpr int DEPTH = 10000;
    std::string text = HEAD + "[{\"name\":\"/deep\"}";
    for (int i = 0; i < DEPTH; ++i) text += ",[{\"name\":\"d\",\"dsize\":4096}";
    text += ",{\"name\":\"leaf.bin\",\"dsize\":300000}";
    for (int i = 0; i < DEPTH; ++i) text += "]";
    // The loop above closed the nested folders; these two brackets close the root folder and the
    // outer array.
    text += "]]";
    scan_file::Opened o = open_text(text);
    ASSERT_EQ(o.problem, scan_file::Problem::None) << scan_file::problem_text(o);
    // The sum is 10,000 × 4096 + 300,000 = 41,260,000 bytes, so one level lost or counted twice is
    // noticed.
    EXPECT_EQ(o.root->size, DEPTH * 4096LL + 300000);
    // The two extra entries are the root and the leaf.
    EXPECT_EQ(o.entries, DEPTH + 2);
    const std::string file = testenv::make_temp_dir("out") + "/deep.json";
    std::string error;
    ASSERT_TRUE(scan_file::save_tree(o.root, file, error)) << error;
    scan_file::Opened again = open_file(file);
    ASSERT_EQ(again.problem, scan_file::Problem::None) << scan_file::problem_text(again);
    EXPECT_TRUE(same_tree(o.root, again.root));
    // Left to the ordinary destructors, the release would nest one call per level. release_deep
    // moves the root out, which is why the results are not const.
    release_deep(o.root);
    release_deep(again.root);
}

TEST(ScanFileBadInput, FilesThatAreNoFilesAreRefused) {
    TempTree t;
    t.dir("folder");
    EXPECT_EQ(open_file(t.path("folder")).problem, scan_file::Problem::NotRegular);
    // A device is refused although it can be opened and read; among things that are not regular
    // files, a FIFO is accepted, as the pipe test shows.
    EXPECT_EQ(open_file("/dev/null").problem, scan_file::Problem::NotRegular);
    EXPECT_FALSE(scan_file::looks_like_scan_file("/dev/null"));
    const scan_file::Opened missing = open_file(t.path("missing.json"));
    EXPECT_EQ(missing.problem, scan_file::Problem::Unreadable);
    EXPECT_NE(scan_file::problem_text(missing).find(missing.detail), std::string::npos);
}

TEST(ScanFileBadInput, NcduBinaryExportIsRefusedWithTheConversion) {
    TempTree t;
    // The length is given because the signature is an array of bytes and need not end in a zero.
    std::string bytes(reinterpret_cast<const char*>(scan_file::NCDU_BINARY_SIGNATURE), 8);
    bytes += std::string("\x28\xb5\x2f\xfd", 4) + std::string(200, '\x01');   // zstd-compressed blocks follow
    // The space in the name checks that the suggested command quotes it, so that it can be pasted
    // into a shell.
    const std::string file = t.path("my scan.ncdu");
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_TRUE(scan_file::looks_like_scan_file(file)) << "taken as a scan, not scanned as a folder";
    const scan_file::Opened o = open_file(file);
    EXPECT_EQ(o.problem, scan_file::Problem::NcduBinary);
    EXPECT_FALSE(o.root);
    const std::string text = scan_file::problem_text(o);
    EXPECT_NE(text.find("ncdu's binary export"), std::string::npos) << text;
    EXPECT_NE(text.find("ncdu -f '" + file + "' -o out.json"), std::string::npos) << text;
    const scan_file::Opened in_memory = open_text(bytes);
    EXPECT_EQ(in_memory.problem, scan_file::Problem::NcduBinary);
    // Input from memory has no name to put into the command, so a placeholder appears in its
    // place.
    EXPECT_NE(scan_file::problem_text(in_memory).find("ncdu -f FILE -o out.json"), std::string::npos);
    // Seven bytes of it are not the signature.
    EXPECT_EQ(open_text(bytes.substr(0, 7)).problem, scan_file::Problem::NotJson);
}

// ---- Pipes ----

TEST(ScanFilePipe, AFifoIsReadAsItsWriterSendsItAndAWaitIsCancelled) {
    TempTree t;
    fill_interop_tree(t);
    const std::string dir = testenv::make_temp_dir("out");
    run_ok({"ncdu", "--ignore-config", "-0", "-o", dir + "/scan.json", t.root()});
    run_ok({"zstd", "-q", dir + "/scan.json", "-o", dir + "/scan.json.zst"});
    const scan_file::Opened plain = open_file(dir + "/scan.json");
    ASSERT_EQ(plain.problem, scan_file::Problem::None);
    int fifos = 0;
    for (const char* source : {"/scan.json", "/scan.json.zst"}) {
        // The name is numbered because each turn of the loop needs a fresh pipe in the same tree.
        const std::string fifo = t.fifo("fifo" + std::to_string(++fifos));
        EXPECT_TRUE(scan_file::looks_like_scan_file(fifo));
        EXPECT_TRUE(scan_file::reads_once(fifo));
        // The writer comes after the reader has started waiting, and sends the file in pieces.
        std::thread writer([&] {
            // The delay makes it likely that the reader is already waiting when the writer opens
            // the pipe.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Descriptor 3 stays open across both commands. If head and tail opened the pipe
            // separately, the reader would see the end of the data in between. The first 1000
            // bytes and those from 1001 on make up the file exactly once.
            testenv::run({"sh", "-c", "exec 3>'" + fifo + "'; head -c 1000 '" + dir + source + "' >&3; sleep 0.2; tail -c +1001 '" +
                                          dir + source + "' >&3"});
        });
        const scan_file::Opened o = open_file(fifo);
        // Joined before the fatal check below: that check returns from the test, and destroying a
        // thread that is still joinable ends the program.
        writer.join();
        ASSERT_EQ(o.problem, scan_file::Problem::None) << source << ": " << scan_file::problem_text(o);
        EXPECT_TRUE(same_tree(plain.root, o.root)) << source;
    }
    // No writer ever: the read waits, and ends when it is cancelled.
    const std::string lonely = t.fifo("lonely");
    ScanProgress progress;
    scan_file::Opened waited;
    // The thread writes to waited and this one reads it only after the join, so the progress
    // object is the one thing both use at the same time.
    std::thread reader([&] { waited = scan_file::read_file(lonely, progress, scanner::Options{}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto cancelled_at = std::chrono::steady_clock::now();
    progress.cancel();
    reader.join();
    // The wait has no writer that could wake it, so it has to look for a cancellation by itself,
    // and within a second.
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled_at, std::chrono::seconds(1));
    EXPECT_EQ(waited.problem, scan_file::Problem::Cancelled);
    // A writer that sends nothing: an empty file.
    const std::string silent = t.fifo("silent");
    // The shell opens the pipe for writing and closes it without sending a byte, which the reader
    // sees as the end of an empty input.
    std::thread closer([&] { testenv::run({"sh", "-c", "sleep 0.1; : > '" + silent + "'"}); });
    EXPECT_EQ(open_file(silent).problem, scan_file::Problem::Empty);
    closer.join();
}

// ---- The tree built from a file ----

TEST(ScanFileTree, HardLinksCountOncePerSettingByDeviceAndInode) {
    // Two links of one inode in different folders; the same inode number on another device is
    // another file. `dev` is inherited from the folder above when an entry does not write it.
    const std::string text = doc(",[{\"name\":\"a\",\"dsize\":0},{\"name\":\"x\",\"dsize\":300000,\"ino\":7,\"hlnkc\":true}],"
                                 "[{\"name\":\"b\",\"dsize\":0},{\"name\":\"y\",\"dsize\":300000,\"ino\":7,\"nlink\":2}],"
                                 "[{\"name\":\"c\",\"dsize\":0,\"dev\":99},{\"name\":\"z\",\"dsize\":300000,\"ino\":7,\"hlnkc\":true}],"
                                 "{\"name\":\"w\",\"dsize\":300000,\"ino\":7}");
    // Gives the root a device number by replacing the first "/r". Folders a and b inherit device 1
    // from it, while c names its own device, 99.
    const std::string rooted = std::string(text).replace(text.find("\"/r\""), 4, "\"/r\",\"dev\":1");
    EXPECT_EQ(open_text(rooted, true).root->size, 3 * 300000) << "x counted, y a link of x, z another device, w one link";
    // Without merging, y counts as well, so there are four files of 300,000 bytes.
    EXPECT_EQ(open_text(rooted, false).root->size, 4 * 300000);
    const scan_file::Opened o = open_text(rooted, true);
    EXPECT_EQ(at(o.root, "b")->size, 0);
    // The link that was already counted under a adds no bytes to b and no file either.
    EXPECT_EQ(at(o.root, "b")->file_count, 0);
}

TEST(ScanFileTree, SmallFilesGroupAsTheScannerGroupsThem) {
    const std::string small_files = tr("Small files");
    const scan_file::Opened one = open_text(doc(",{\"name\":\"s.txt\",\"dsize\":4096}"));
    ASSERT_EQ(one.root->children.size(), 1u);
    EXPECT_EQ(one.root->children[0]->name, "s.txt") << "one small file stays itself";
    const scan_file::Opened two = open_text(doc(",{\"name\":\"s.txt\",\"dsize\":4096,\"mtime\":9},{\"name\":\"t\",\"dsize\":8192},"
                                                "{\"name\":\"b.mp4\",\"dsize\":262144}"));
    ASSERT_EQ(two.root->children.size(), 2u);
    // Positions can be used because the larger child comes first: 262,144 bytes against the
    // group's 12,288. The video has exactly the size at which a file stays outside the group.
    EXPECT_EQ(two.root->children[0]->name, "b.mp4");
    EXPECT_EQ(two.root->children[0]->category, FileCategory::Video);
    const FileNode& g = *two.root->children[1];
    EXPECT_TRUE(g.is_aggregate);
    EXPECT_EQ(g.name, small_files);
    EXPECT_EQ(g.size, 12288);
    EXPECT_EQ(g.file_count, 2);
    // The group takes the newest time among its files; t has none written, so the 9 of s.txt
    // stands.
    EXPECT_EQ(g.modified, 9);
    EXPECT_EQ(g.category_bytes.get(FileCategory::Document), 4096) << "s.txt";
    EXPECT_EQ(g.category_bytes.get(FileCategory::Other), 8192) << "t";
    EXPECT_EQ(g.category_bytes.total(), g.size);
    // The folder's kind is Video, to which 262,144 of its bytes belong, against 12,288 for the
    // other kinds together.
    EXPECT_EQ(two.root->category, FileCategory::Video);
    // A group saved by Kelvora comes back as one group with its count.
    const scan_file::Opened saved = open_text(doc(",{\"name\":\"Small files\",\"dsize\":900000,\"kelvora_files\":300}"));
    ASSERT_EQ(saved.root->children.size(), 1u);
    EXPECT_TRUE(saved.root->children[0]->is_aggregate);
    EXPECT_EQ(saved.root->children[0]->file_count, 300);
    // The count saved with the group is carried up into the folder above, where one entry stands
    // for 300 files.
    EXPECT_EQ(saved.root->file_count, 300);
    EXPECT_EQ(saved.root->children[0]->category_bytes.get(FileCategory::Other), 900000) << "kinds are not saved";
    // Mode bits when the file has them; junk by name and path.
    const scan_file::Opened modes = open_text(doc(",{\"name\":\"tool\",\"dsize\":300000,\"mode\":33261},"
                                                  "[{\"name\":\"node_modules\",\"dsize\":4096},{\"name\":\"m.js\",\"dsize\":300000}]"));
    // 33261 is 0100755 in octal, a regular file with its execute bits set. The name has no
    // extension, so the mode is what makes it an application.
    EXPECT_EQ(at(modes.root, "tool")->category, FileCategory::App);
    EXPECT_TRUE(at(modes.root, "node_modules")->is_junk);
    // The whole folder can be reclaimed, its own 4096 bytes and the 300,000 of the file in it.
    EXPECT_EQ(at(modes.root, "node_modules")->reclaimable, 304096);
}

TEST(ScanFileTree, CancellingStopsTheRead) {
    std::string text = HEAD + "[{\"name\":\"/r\"}";
    for (int i = 0; i < 100; ++i) text += ",[{\"name\":\"d" + std::to_string(i) + "\"}]";
    text += "]]";
    ScanProgress progress;
    // Cancelled before the read begins, so the outcome does not depend on timing, and even a small
    // input has to notice it.
    progress.cancel();
    const scan_file::Opened o = scan_file::read_buffer(text.data(), text.size(), progress, scanner::Options{});
    EXPECT_EQ(o.problem, scan_file::Problem::Cancelled);
    EXPECT_FALSE(o.root);
}

// ---- The memory budget ----

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool UNDER_SANITIZER = true;   // their shadow memory makes a data limit meaningless
#else
constexpr bool UNDER_SANITIZER = false;
#endif

// Text made by `piece(i)` for i in 0..count, compressed with zstd as it is made, so that a file
// unpacking to gigabytes never exists unpacked.
std::string zstd_of(const std::string& head, std::uint64_t count, const std::function<void(std::string&, std::uint64_t)>& piece,
                    const std::string& tail) {
    ZSTD_CCtx* cctx = ZSTD_createCCtx();
    std::string out, in;
    std::vector<char> buf(ZSTD_CStreamOutSize());
    // Compresses what has gathered in the input string and appends the result. When continuing, it
    // is done once the input has been taken in. When ending, zstd returns how many bytes it still
    // has to flush, so the loop runs on until that is zero, as one output buffer may not hold
    // them.
    auto feed = [&](ZSTD_EndDirective mode) {
        ZSTD_inBuffer input{in.data(), in.size(), 0};
        for (;;) {
            ZSTD_outBuffer output{buf.data(), buf.size(), 0};
            const std::size_t left = ZSTD_compressStream2(cctx, &output, &input, mode);
            out.append(buf.data(), output.pos);
            if (mode == ZSTD_e_end ? left == 0 : input.pos == input.size) break;
        }
        // Cleared only after the loop, because the input structure points into this string.
        in.clear();
    };
    in = head;
    // With a count of zero the loop does not run and an empty function may be passed, which is how
    // a finished text is compressed as the head alone.
    for (std::uint64_t i = 0; i < count; ++i) {
        piece(in, i);
        // Handing over about 1 MiB at a time keeps the uncompressed text in memory near that size,
        // however large the count is.
        if (in.size() >= (1u << 20)) feed(ZSTD_e_continue);
    }
    in += tail;
    // Ends the zstd frame. Without this a reader would take the data as cut short.
    feed(ZSTD_e_end);
    ZSTD_freeCCtx(cctx);
    return out;
}

// A cancellation is seen within a bounded number of bytes whatever the reader is in: a value it
// skips (before the first folder opens), one huge folder of files, compressed or plain.
TEST(ScanFileTree, CancellingStopsWithinABoundedPartOfTheFile) {
    // The unknown key sits inside the root's own info object, so the reader is busy skipping eight
    // million bytes before a folder exists.
    std::string skipped = HEAD + "[{\"name\":\"/r\",\"unknown\":[";
    for (int i = 0; i < 4'000'000; ++i) skipped += "0,";
    skipped += "0]}]]";
    // The opposite shape: one open folder with 300,000 entries in it and no further folder at
    // which a cancellation could be looked for.
    std::string flat = HEAD + "[{\"name\":\"/r\"}";
    for (int i = 0; i < 300'000; ++i) flat += ",{\"name\":\"f" + std::to_string(i) + "\",\"dsize\":4096}";
    flat += "]]";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a skipped value", skipped},
        {"one huge folder", flat},
        {"a skipped value, zstd", zstd_of(skipped, 0, {}, "")},
    };
    // The inputs have to be much larger than the 1 MiB allowed below, or a reader that ignored the
    // cancellation could still pass.
    ASSERT_GT(skipped.size(), 4u << 20);
    ASSERT_GT(flat.size(), 4u << 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanProgress progress;
        // Cancelling first makes the offset below a direct measure of how much is read before the
        // flag is looked at.
        progress.cancel();
        const scan_file::Opened o = scan_file::read_buffer(c.bytes.data(), c.bytes.size(), progress, scanner::Options{});
        EXPECT_EQ(o.problem, scan_file::Problem::Cancelled);
        EXPECT_LE(o.offset, 1u << 20) << "bytes read after the cancellation";
        EXPECT_LE(o.entries, 5000);
    }
}


// Bombs under a 2 GiB data limit, each in its own child: 20 million nested folders in a few KB
// of zstd, 10 million entries of one folder, and a plain file whose entries need more than
// the limit. Each is refused with its reason and the child stays within the limit.
TEST(ScanFileBudget, DISABLED_BombsAreRefusedWithinTheLimit) {
    // The parent test names the case in the environment, because a test filter can choose the test
    // but cannot pass it a parameter.
    const std::string which = std::getenv("BOMB") ? std::getenv("BOMB") : "";
    std::string bytes;
    scan_file::Problem expected = scan_file::Problem::TooLarge;
    if (which == "nested") {
        // Each level adds 14 bytes of text and one closing bracket, so 20 million levels unpack to
        // about 300 MB. The refusal expected here is the one for memory.
        bytes = zstd_of(HEAD + "[{\"name\":\"/r\"}", 20'000'000, [](std::string& s, std::uint64_t) { s += ",[{\"name\":\"d\"}"; },
                        std::string(20'000'000, ']') + "]]");
        EXPECT_LT(bytes.size(), 200'000u);
    } else if (which == "entries") {
        // Each entry is 28 bytes, which makes 280 MB from less than 200,000 packed bytes, a ratio
        // above 1400. This case is expected to be refused for its ratio and not for memory.
        bytes = zstd_of(HEAD + "[{\"name\":\"/r\"}", 10'000'000,
                        [](std::string& s, std::uint64_t) { s += ",{\"name\":\"f\",\"dsize\":300000}"; }, "]]");
        EXPECT_LT(bytes.size(), 200'000u);
        expected = scan_file::Problem::Inflated;
    } else {
        // 3 million kept entries of plain JSON, about 100 MB: nothing to unpack, only memory.
        bytes = HEAD + "[{\"name\":\"/r\"}";
        for (int i = 0; i < 3'000'000; ++i) bytes += ",{\"name\":\"f" + std::to_string(i) + "\",\"dsize\":300000}";
        bytes += "]]";
    }
    // The limit is set after the sample is built, so it binds the read and not the making of the
    // text. It stays for the rest of the process, which is why each case has a child of its own.
    // The plain case gets 256 MiB, since its text alone takes about 100 MB.
    ASSERT_TRUE(testenv::limit_data_to(which == "plain" ? 256ull << 20 : 2ull << 30));
    const scan_file::Opened o = [&] {
        ScanProgress progress;
        return scan_file::read_buffer(bytes.data(), bytes.size(), progress, scanner::Options{});
    }();
    EXPECT_EQ(o.problem, expected) << which << ": " << scan_file::problem_text(o);
    EXPECT_FALSE(o.root);
    // The message has to give the matching reason: the ratio for data that unpacks too far, memory
    // for the rest.
    EXPECT_NE(scan_file::problem_text(o).find(expected == scan_file::Problem::Inflated ? "1,000 times" : "memory"),
              std::string::npos);
}

TEST(ScanFileBudget, BombsAreRefusedWithinTheLimit) {
    if (UNDER_SANITIZER) GTEST_SKIP() << "a data limit cannot be set under a sanitizer, whose shadow memory it counts";
    for (const char* which : {"nested", "entries", "plain"}) {
        SCOPED_TRACE(which);
        // The DISABLED_ prefix keeps gtest from running that test in a normal run, so it is
        // started by its full name in a child, and the lowered limit ends with that child.
        testenv::expect_child_passed(testenv::run_child_test("ScanFileBudget.DISABLED_BombsAreRefusedWithinTheLimit",
                                                             {{"BOMB", which}}));
    }
}

// Compressed data far within the ratio reads, however well it packs: a file of the same entry
// a hundred thousand times is small and unpacks to less than the bytes read before the ratio
// applies.
TEST(ScanFileBudget, WellPackedFilesWithinTheRatioRead) {
    // At 28 bytes an entry, 100,000 of them unpack to about 2.8 MB.
    const std::string bytes = zstd_of(HEAD + "[{\"name\":\"/r\"}", 100'000,
                                      [](std::string& s, std::uint64_t) { s += ",{\"name\":\"f\",\"dsize\":300000}"; }, "]]");
    ScanProgress progress;
    const scan_file::Opened o = scan_file::read_buffer(bytes.data(), bytes.size(), progress, scanner::Options{});
    ASSERT_EQ(o.problem, scan_file::Problem::None) << scan_file::problem_text(o);
    // The entries share one name and none is dropped or merged; at 300,000 bytes they are also too
    // large to be grouped.
    EXPECT_EQ(o.root->children.size(), 100'000u);
    // Pins the edges of the rule. Up to the free amount a single packed byte is enough, and one
    // byte more is refused. Beyond it the ratio itself still fits: 100,000 packed bytes may give
    // exactly RATIO times as much, and a further RATIO bytes are too many.
    EXPECT_TRUE(read_budget::ratio_fits(read_budget::RATIO_FREE_BYTES, 1));
    EXPECT_FALSE(read_budget::ratio_fits(read_budget::RATIO_FREE_BYTES + 1, 1));
    EXPECT_TRUE(read_budget::ratio_fits(read_budget::RATIO * 100'000, 100'000));
    EXPECT_FALSE(read_budget::ratio_fits(read_budget::RATIO * 100'000 + read_budget::RATIO, 100'000));
}

TEST(ScanFileBudget, DISABLED_AllowanceFollowsTheDataLimit) {
    ASSERT_TRUE(testenv::limit_data_to(100ull << 20));
    const read_budget::Limits l = read_budget::current_limits();
    EXPECT_LE(l.data, 100ull << 20);
    // The lower bound leaves room for what the process already uses, but the allowance must stay
    // above half of the limit.
    EXPECT_GT(l.data, 50ull << 20);
    EXPECT_LE(read_budget::memory_allowance(), l.data);
}

TEST(ScanFileBudget, AllowanceIsTheLeastOfTheLimits) {
    const read_budget::Limits l = read_budget::current_limits();
    EXPECT_NE(l.available, UINT64_MAX);   // /proc/meminfo is always there
    const std::uint64_t allowance = read_budget::memory_allowance();   // MemAvailable moves meanwhile
    EXPECT_LE(allowance, l.cgroup);
    EXPECT_LE(allowance, l.data);
    // The system's free memory may grow between the two calls, so an eighth is allowed on top:
    // with 8 GiB seen first, up to 9 GiB passes.
    EXPECT_LE(allowance, l.available + l.available / 8);
    if (UNDER_SANITIZER) GTEST_SKIP() << "a data limit cannot be set under a sanitizer, whose shadow memory it counts";
    testenv::expect_child_passed(testenv::run_child_test("ScanFileBudget.DISABLED_AllowanceFollowsTheDataLimit"));
}

// ---- The command line ----

TEST(ScanFileCommandLine, ExportHelpAndVersionNeedNoDisplayAndFailWithOneLine) {
    const std::map<std::string, std::string> no_desktop = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"DBUS_SESSION_BUS_ADDRESS", ""}};
    const testenv::RunResult version = testenv::run({KELVORA_BINARY, "--version"}, no_desktop);
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 looks at the beginning only, so a result of 0 means that the output
    // starts with this text.
    EXPECT_EQ(version.output.rfind("kelvora ", 0), 0u) << version.output;
    const testenv::RunResult help = testenv::run({KELVORA_BINARY, "--help"}, no_desktop);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--export"), std::string::npos) << help.output;

    TempTree t;
    t.file("a.bin", 300000);
    const std::string out = testenv::make_temp_dir("out");
    // Sets the form of a failure: a status other than zero and exactly one line that begins with
    // the program's name, so that scripts can show it as it is.
    auto fails_with_one_line = [&](const std::vector<std::string>& argv) {
        const testenv::RunResult r = testenv::run(argv, no_desktop);
        EXPECT_NE(r.status, 0) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_EQ(r.output.rfind("kelvora: ", 0), 0u) << r.output;
    };
    // The three calls fail for different reasons: a folder that does not exist, a file given as
    // the folder, and a target whose directory is absent.
    fails_with_one_line({KELVORA_BINARY, "--export", out + "/x.json", t.path("missing")});
    fails_with_one_line({KELVORA_BINARY, "--export", out + "/x.json", t.path("a.bin")});
    fails_with_one_line({KELVORA_BINARY, "--export", out + "/no/such/folder/x.json", t.root()});
    // Two of the failing runs named this target, and neither may leave content in it.
    EXPECT_FALSE(testenv::read_file(out + "/x.json").size()) << "nothing written on failure";
    const testenv::RunResult usage = testenv::run({KELVORA_BINARY, "--export"}, no_desktop);
    // Status 2 is for a command line that makes no sense; an input that cannot be read gives 1, as
    // the conversion test checks.
    EXPECT_EQ(usage.status, 2);

    // "-" writes to standard output; the default folder is the current one.
    const testenv::RunResult to_stdout =
        testenv::run({"sh", "-c", "cd '" + t.root() + "' && '" KELVORA_BINARY "' --export -"}, no_desktop);
    EXPECT_EQ(to_stdout.status, 0);
    // The output has to be the JSON and nothing else, since a stray message in front of it or
    // behind it would be refused by the reader.
    const scan_file::Opened o = open_text(to_stdout.output);
    ASSERT_EQ(o.problem, scan_file::Problem::None) << to_stdout.output;
    EXPECT_EQ(o.root->path(), t.root());
    EXPECT_EQ(o.root->size, testenv::du_bytes(t.root()));
}

TEST(ScanFileCommandLine, ConvertingWritesWhatNcduWritesAndReadsStandardInput) {
    const std::map<std::string, std::string> no_desktop = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"DBUS_SESSION_BUS_ADDRESS", ""}};
    TempTree t;
    fill_interop_tree(t);
    t.file("names/del\x7f", 5000);
    // With the DEL name above, this takes an escaped byte and an invalid byte through the
    // conversion, where both have to come out as ncdu writes them.
    t.file("names/bad\xff", 5000);
    const std::string dir = testenv::make_temp_dir("out");
    run_ok({"ncdu", "--ignore-config", "-0", "-e", "-o", dir + "/ncdu.json", t.root()});
    // kelvora --export OUT -f IN writes the entries ncdu -f IN -o OUT writes, line for line after
    // the program's own first line.
    // (ncdu ends the file without a line break.)
    auto without_first_line = [](std::string text) {
        // Drops the final line break, so that a file with one and a file without one compare
        // equal.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        // The first line holds the program's name, version and time, which differ by design. If
        // there were no line break, npos + 1 wraps to 0 and the whole text is kept.
        return text.substr(text.find('\n') + 1);
    };
    const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", dir + "/k.json", "-f", dir + "/ncdu.json"}, no_desktop);
    ASSERT_EQ(r.status, 0) << r.output;
    // ncdu converts the same input file, so the two results can be compared line by line, with the
    // order of the entries included.
    run_ok({"ncdu", "--ignore-config", "-e", "-f", dir + "/ncdu.json", "-o", dir + "/again.json"});
    EXPECT_EQ(without_first_line(testenv::read_file(dir + "/k.json")), without_first_line(testenv::read_file(dir + "/again.json")));
    EXPECT_NE(testenv::read_file(dir + "/k.json").find("\"timestamp\":" + std::to_string(open_file(dir + "/ncdu.json").source.timestamp)),
              std::string::npos)
        << "the time of the scan is kept";
    // From standard input, to standard output, compressed by the name; a gdu file takes gdu's
    // figures for its folders.
    run_ok({"gdu", "--no-color", "-n", "-o", dir + "/gdu.json", t.root()});
    // The scan passes through two conversions: from standard input to a zstd file, then from that
    // file to standard output. Joining them with && makes a failure in the first one show in the
    // status.
    const testenv::RunResult piped = testenv::run(
        {"sh", "-c", "cat '" + dir + "/gdu.json' | '" KELVORA_BINARY "' --export '" + dir + "/g.json.zst' -f - && '" KELVORA_BINARY
                         "' --export - -f '" + dir + "/g.json.zst' > '" + dir + "/g.json'"},
        no_desktop);
    ASSERT_EQ(piped.status, 0) << piped.output;
    run_ok({"zstd", "-t", dir + "/g.json.zst"});
    // After both conversions the file still gives gdu's total, so the 4096 bytes that gdu counts
    // for a folder were carried along.
    EXPECT_EQ(open_file(dir + "/g.json").root->size, gdu_total(dir + "/gdu.json"));
    EXPECT_EQ(open_file(dir + "/g.json").root->size, open_file(dir + "/gdu.json").root->size);
    // What cannot be read gives one line and leaves the target as it was.
    testenv::run({"sh", "-c", "echo old > '" + dir + "/kept.json'"});
    // The name with a slash comes after a valid root, so the error turns up when reading has
    // already begun.
    std::ofstream(dir + "/bad.json") << "[1,0,{},[{\"name\":\"/x\"},{\"name\":\"a/b\"}]]";
    const testenv::RunResult bad = testenv::run({KELVORA_BINARY, "--export", dir + "/kept.json", "-f", dir + "/bad.json"}, no_desktop);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(std::count(bad.output.begin(), bad.output.end(), '\n'), 1) << bad.output;
    EXPECT_NE(bad.output.find(tr("A name in the file is empty or holds “/”.")), std::string::npos) << bad.output;
    // The earlier content survives, which means the target may not be emptied before the input has
    // proved readable.
    EXPECT_EQ(testenv::read_file(dir + "/kept.json"), "old\n");
    // Arguments that do not go together.
    for (const std::vector<std::string>& argv : std::vector<std::vector<std::string>>{
             {KELVORA_BINARY, "--export", dir + "/x.json", "-f", dir + "/ncdu.json", t.root()},
             {KELVORA_BINARY, "--export", dir + "/x.json", "-f"},
             {KELVORA_BINARY, "--export", dir + "/x.json", "--no-such-option", t.root()}}) {
        // The three calls give a folder together with an input file, leave -f without its value,
        // and use an unknown option. They are refused as wrong usage, with status 2.
        const testenv::RunResult u = testenv::run(argv, no_desktop);
        EXPECT_EQ(u.status, 2) << argv.back() << ": " << u.output;
        EXPECT_EQ(u.output.rfind("kelvora: ", 0), 0u) << u.output;
    }
}

TEST(ScanFileCommandLine, GzipAndZstdOutputsPassTheirToolsTestsAndOpenAsThePlainOne) {
    TempTree t;
    fill_interop_tree(t);
    const std::string dir = testenv::make_temp_dir("out");
    for (const char* name : {"/k.json", "/k.json.gz", "/k.json.zst"}) {
        // Each format is exported by a run of its own, so the times in the first lines can differ
        // although the tree does not change.
        const testenv::RunResult r = testenv::run({KELVORA_BINARY, "--export", dir + name, t.root()});
        ASSERT_EQ(r.status, 0) << r.output;
    }
    run_ok({"gzip", "-t", dir + "/k.json.gz"});
    run_ok({"zstd", "-t", dir + "/k.json.zst"});
    EXPECT_EQ(scan_file::compression_for(dir + "/k.json.gz"), scan_file::Compression::Gzip);
    const std::string plain = testenv::read_file(dir + "/k.json");
    // Compares from the first line break on and so leaves out the metadata. The position found in
    // the plain text is used for both, which relies on the first lines being equally long.
    EXPECT_EQ(run_ok({"zstd", "-dc", dir + "/k.json.zst"}).substr(plain.find('\n')), plain.substr(plain.find('\n')));
    EXPECT_EQ(run_ok({"gzip", "-dc", dir + "/k.json.gz"}).substr(plain.find('\n')), plain.substr(plain.find('\n')));
    // Save scan compresses the same way, and what it writes opens as the tree it saved.
    const scan_file::Opened base = open_file(dir + "/k.json");
    ASSERT_EQ(base.problem, scan_file::Problem::None);
    for (const char* name : {"/s.json.gz", "/s.json.zst"}) {
        std::string error;
        ASSERT_TRUE(scan_file::save_tree(base.root, dir + name, error)) << error;
        const scan_file::Opened again = open_file(dir + name);
        ASSERT_EQ(again.problem, scan_file::Problem::None) << name;
        EXPECT_TRUE(same_tree(base.root, again.root)) << name;
    }
    run_ok({"gzip", "-t", dir + "/s.json.gz"});
    run_ok({"zstd", "-t", dir + "/s.json.zst"});
    // A large tree compresses in many pieces.
    std::string error;
    std::string big = HEAD + "[{\"name\":\"/big\"}";
    // The sizes cycle from 0 to 69 blocks of 4096 bytes, so the tree mixes empty files that are
    // dropped, small ones that are grouped, and those from 64 blocks (262,144 bytes) up, which
    // keep nodes of their own.
    for (int i = 0; i < 60000; ++i) big += ",{\"name\":\"file-" + std::to_string(i) + "\",\"dsize\":" + std::to_string(4096 * (i % 70)) + "}";
    big += "]]";
    const scan_file::Opened large = open_text(big);
    ASSERT_EQ(large.problem, scan_file::Problem::None);
    ASSERT_TRUE(scan_file::save_tree(large.root, dir + "/big.json.zst", error)) << error;
    ASSERT_TRUE(scan_file::save_tree(large.root, dir + "/big.json.gz", error)) << error;
    run_ok({"zstd", "-t", dir + "/big.json.zst"});
    run_ok({"gzip", "-t", dir + "/big.json.gz"});
    EXPECT_TRUE(same_tree(large.root, open_file(dir + "/big.json.gz").root));
}
