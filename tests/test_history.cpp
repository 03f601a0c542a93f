// The scan history: the snapshot format (round trips, bad and hostile files), the store on a real
// folder (links, FIFOs, oversized and foreign files, pruning, two writing processes), and the
// comparison of real scanned trees changed between two scans, checked against du -sB1.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <glib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "history.h"
#include "scanner.h"
#include "temp_tree.h"
#include "test_env.h"

namespace {

using history::FolderChange;
using history::Snapshot;
using history::Store;
using testenv::TempTree;

// The progress object is local and dropped, since no test here watches a scan. The options are the
// default ones, the same value that a `{}` passed to history::encode stands for, so a snapshot
// written with `{}` is labelled with the options its tree was scanned with.
FileNodePtr scan(const std::string& path) {
    ScanProgress progress;
    return scanner::scan(path, progress, scanner::Options{});
}

// Returns a pointer into the children of `n`, valid as long as that node lives and its children
// are left alone. The first match wins, whether it is a file, a folder or a group, so the caller
// has to check the kind.
const FileNodePtr* child_named(const FileNodePtr& n, const std::string& name) {
    for (const FileNodePtr& c : n->children)
        if (c->name == name) return &c;
    return nullptr;
}

// The folder at `rel` ("a/b") below `root`, or null.
FileNodePtr folder_at(const FileNodePtr& root, const std::string& rel) {
    FileNodePtr at = root;
    std::size_t from = 0;
    while (at && from < rel.size()) {
        // One path part per turn: for "a/b" the first slash is at 1, the part is "a" and `from`
        // becomes 2; then no slash is left, the part is "b" and `from` becomes 3, the length,
        // which ends the loop. An empty `rel` never enters it and gives the root itself.
        const std::size_t slash = rel.find('/', from);
        const std::string part = rel.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        const FileNodePtr* next = child_named(at, part);
        // A file of that name counts as not found, and the null ends the loop at its next check,
        // so a missing part anywhere in the path gives null.
        at = next && (*next)->is_directory ? *next : nullptr;
        from = slash == std::string::npos ? rel.size() : slash + 1;
    }
    return at;
}

// Every folder below and including `root`, by its path relative to it ("" for the root).
void folders_of(const FileNodePtr& root, std::map<std::string, FileNodePtr>& out, const std::string& rel = "") {
    // The node is entered before its children are visited, and `rel` grows by one name per level
    // ("docs", then "docs/2023"). Groups of small files are passed over, as they are no folders on
    // disk. The map is added to, not cleared, so callers start with an empty one.
    out[rel] = root;
    for (const FileNodePtr& c : root->children)
        if (c->is_directory && !c->is_aggregate) folders_of(c, out, rel.empty() ? c->name : rel + "/" + c->name);
}

// Replaces what the file held, without any newline translation, and hands the path back so that a
// call can be used as the path itself.
std::string write_string(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return path;
}

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, opening a folder that is missing gives an empty list instead of
    // throwing. The names are sorted afterwards because a directory is read in no set order, and
    // the tests compare whole lists.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// ---- A writer of snapshot files that the tests control byte by byte (the layout of
// docs/history.md), for files no real tree would produce ----

void le(std::string& out, std::uint64_t v, int bytes) {
    // The lowest byte goes first: 0x0102 in 2 bytes is written as 02 01. Higher bytes that do not
    // fit are dropped silently. `bytes` may be at most 8, as a shift by 64 bits or more is
    // undefined.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void varint(std::string& out, std::uint64_t v) {
    // Seven bits go into each byte, the lowest first, and the top bit says that more follow. 300
    // is written as AC 02: its low seven bits are 0x2C, with 0x80 added, and the 2 that is left
    // ends the number. Zero still takes one byte.
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// One folder as the snapshot stores it. `children` counts the folders directly below it, not its
// files. The numbers are unsigned so that a test can also write values no signed size can hold,
// such as 2^63.
struct Rec {
    std::string name;
    std::uint64_t size, files, children;
};

std::string records_of(const std::vector<Rec>& recs) {
    std::string out;
    // Records follow each other without separators, each name led by its length, so a reader finds
    // the next record only by reading this one correctly. The root of the sound snapshot becomes
    // 00 64 04 02: no name, 100 bytes, 4 files, 2 child folders.
    for (const Rec& r : recs) {
        varint(out, r.name.size());
        out += r.name;
        varint(out, r.size);
        varint(out, r.files);
        varint(out, r.children);
    }
    return out;
}

// What `forge` writes, field by field. The defaults agree with the records given, so a test sets
// just the field it wants wrong. `folders` and `unpacked` have a marker value (0 and -1) that
// makes `forge` fill in the true figure; a forged folder count of 0 therefore cannot be asked for
// through `folders`.
struct Forged {
    std::string records;
    std::string root = "/data";
    std::uint64_t version = 1;
    std::uint64_t folders = 0;        // 0: the number of records given
    std::int64_t unpacked = -1;       // -1: the records' length
    std::uint64_t root_size = 0, root_files = 0;
    std::uint64_t options = 1, reserved = 0;
    std::int64_t taken = 1'700'000'000;
    std::string after_frame;          // bytes appended after the zstd frame
    bool bad_checksum = false;
    std::string magic = "KELVSNAP";
};

// Builds the frame first, because the header holds its length, then the header, the checksum and
// the frame. Wrong field values are written as given and the checksum is taken over them, so a
// forged field is not refused merely because the checksum fails.
std::string forge(const Forged& f, std::size_t record_count) {
    // The buffer starts at the largest size zstd may need for this input and is then cut to the
    // size it really used, so the frame length written below is exact.
    std::string frame(ZSTD_compressBound(f.records.size()), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), f.records.data(), f.records.size(), 3));
    // Appended before the length is taken, so the header's frame length includes these bytes. The
    // file's length agrees with its header, and the decoder has to notice that the zstd data ends
    // early.
    frame += f.after_frame;
    std::string out = f.magic;
    le(out, f.version, 2);
    // The header's length, counted from the byte after this field up to the end of the root path.
    // The fixed fields there take 8+1+1+4+8+8+4+4+2 = 40 bytes, so the root "/data" gives 45. The
    // four checksum bytes are not included.
    le(out, 40 + f.root.size(), 2);
    le(out, static_cast<std::uint64_t>(f.taken), 8);
    le(out, f.options, 1);
    le(out, f.reserved, 1);
    le(out, f.folders ? f.folders : record_count, 4);
    le(out, f.root_size, 8);
    le(out, f.root_files, 8);
    le(out, f.unpacked >= 0 ? static_cast<std::uint64_t>(f.unpacked) : f.records.size(), 4);
    le(out, frame.size(), 4);
    le(out, f.root.size(), 2);
    out += f.root;
    guint8 digest[32];
    gsize len = sizeof digest;
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
    // The digest covers the header and the root path, which is all that `out` holds by now; the
    // frame is not part of it. Adding a header field means writing it above this point. Only the
    // first four bytes of the digest are stored, so flipping a bit in byte 0 is enough to make it
    // wrong.
    g_checksum_update(sum, reinterpret_cast<const guchar*>(out.data()), static_cast<gssize>(out.size()));
    g_checksum_get_digest(sum, digest, &len);
    g_checksum_free(sum);
    if (f.bad_checksum) digest[0] ^= 1;
    out.append(reinterpret_cast<const char*>(digest), 4);
    return out + frame;
}

// A sound little snapshot: /data (100 bytes, 4 files) with a (60, 3) holding x (10, 1), and b (30, 1).
std::vector<Rec> sound_records() {
    // The records go level by level: the root, its children a and b in name order, then the child
    // of a. A reader can therefore give out children by count alone: the root takes the next two
    // records, a takes the one after, b and x take none. The counts add up to 2 + 1 = 3, one less
    // than the number of records.
    return {{"", 100, 4, 2}, {"a", 60, 3, 1}, {"b", 30, 1, 0}, {"x", 10, 1, 0}};
}
Forged sound_forged() {
    Forged f;
    f.records = records_of(sound_records());
    // The header repeats the size and file count of the root's record, and the decoder compares
    // the two, so they have to be changed together.
    f.root_size = 100;
    f.root_files = 4;
    return f;
}

// ---- In-memory trees with real place chains (as the scanner builds them) ----

FileNodePtr mem_file(const NodePlacePtr& parent, const std::string& name, std::int64_t size) {
    // The place is made below the parent's place object, not below a path, because the comparison
    // climbs these links. seal() comes last, once the fields are set.
    auto n = std::make_shared<FileNode>();
    n->name = name;
    n->place = make_place(parent, name);
    n->size = size;
    n->file_count = 1;
    n->seal();
    return n;
}

// Adds up a folder from its children: its own bytes plus theirs, so a folder holding one file of
// 5000 comes to 9096. The children must already be complete, which is why trees are built from the
// bottom up, and their places should have been made below `place`.
FileNodePtr mem_folder(const NodePlacePtr& place, std::vector<FileNodePtr> children, std::int64_t own = 4096) {
    auto n = std::make_shared<FileNode>();
    // The top place has no parent and carries a whole path such as "/m" as its name, so the node
    // on it gets a plain name instead.
    n->name = place->up ? place->name : std::string("root");
    n->place = place;
    n->is_directory = true;
    n->size = own;
    for (const FileNodePtr& c : children) {
        n->size += c->size;
        n->file_count += c->file_count;
    }
    // Largest first, the order in which the scanner's trees present children.
    std::sort(children.begin(), children.end(), [](const FileNodePtr& a, const FileNodePtr& b) { return a->size > b->size; });
    n->children = std::move(children);
    n->seal();
    return n;
}

// ---------------------------------------------------------------------------------------------

TEST(HistoryFormat, ScannedTreeRoundTripsFolderByFolder) {
    // Folder names with spaces, dashes and non-Latin letters, an empty folder and a folder of many
    // small files go through encode and decode, and every folder is then looked up again by its
    // path.
    TempTree t;
    t.file("docs/report.pdf", 300 << 10);
    t.file("docs/2023/notes.txt", 20 << 10);
    t.file("docs/2023/deep/er/still/x.bin", 70 << 10);
    t.file("Photos — été/IMG 0001.jpg", 500 << 10);
    t.file("Photos — été/新しい/a.png", 90 << 10);
    t.dir("empty");
    for (int i = 0; i < 40; ++i) t.file("many/f" + std::to_string(i), 1000);   // gathered into "Small files"
    const FileNodePtr tree = scan(t.root());
    // These options only label the snapshot: the tree was scanned with the default ones. That they
    // come back as given shows that encode records what it is passed.
    scanner::Options options;
    options.dedupe_hard_links = false;
    options.one_filesystem = true;
    const std::string bytes = history::encode(*tree, tree->path(), options, 1'234'567);
    Snapshot snap;
    ASSERT_TRUE(history::decode(bytes, snap));
    EXPECT_EQ(snap.info.root, tree->path());
    EXPECT_EQ(snap.info.taken, 1'234'567);
    EXPECT_FALSE(snap.info.options.dedupe_hard_links);
    EXPECT_TRUE(snap.info.options.one_filesystem);
    EXPECT_EQ(snap.info.size, tree->size);
    EXPECT_EQ(snap.info.files, tree->file_count);

    std::map<std::string, FileNodePtr> folders;
    folders_of(tree, folders);
    EXPECT_EQ(snap.count(), folders.size()) << "one record per folder, none for files or groups";
    for (const auto& [rel, node] : folders) {
        SCOPED_TRACE(rel);
        std::uint32_t r = 0;
        // Record 0 is the root; each path part moves `r` to the child record of that name. The
        // ASSERT stops the test before NONE could be used as an index. For the root itself the
        // loop does not run and `r` stays 0.
        for (std::size_t from = 0; !rel.empty() && from <= rel.size();) {
            const std::size_t slash = rel.find('/', from);
            const std::string part = rel.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            r = snap.find_child(r, part);
            ASSERT_NE(r, Snapshot::NONE);
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        EXPECT_EQ(snap.folder(r).size, node->size);
        EXPECT_EQ(snap.folder(r).files, node->file_count);
        EXPECT_EQ(snap.name(r).find('/'), std::string_view::npos) << "names are relative to their folder";
    }
    EXPECT_EQ(snap.find_child(0, "report.pdf"), Snapshot::NONE) << "files are not kept";

    // The header alone, from the start of the file.
    history::SnapshotInfo info;
    // The first 200 bytes have room for the fixed fields and the root path, so the header can be
    // read without unpacking the records. That is what lets a list of snapshots be made cheaply.
    ASSERT_TRUE(history::decode_info(std::string_view(bytes).substr(0, 200), info));
    EXPECT_EQ(info.folders, snap.count());
}

// A deep chain costs what its names cost (no full paths), and nothing on the way recurses per
// level: encoding, decoding, matching and looking up a folder 5,000 levels down.
TEST(HistoryFormat, DeepChainCostsItsNamesAndNeverRecurses) {
    constexpr int DEPTH = 5000;
    const std::string name(100, 'n');
    std::vector<NodePlacePtr> places{make_place(nullptr, "/deep")};
    // places[0] is the top and places[i] lies i levels below it, each linked to the one before.
    // The nodes are built the other way round, from the deepest folder up, since a folder needs
    // its finished children.
    for (int i = 1; i <= DEPTH; ++i) places.push_back(make_place(places.back(), name));
    FileNodePtr node = mem_folder(places.back(), {mem_file(places.back(), "f", 4096)});
    std::vector<FileNodePtr> chain{node};   // released top first at the end: no recursive teardown
    for (int i = DEPTH - 1; i >= 0; --i) {
        node = mem_folder(places[(std::size_t)i], {node});
        chain.push_back(node);
    }
    const std::string bytes = history::encode(*node, "/deep", {}, 1);
    // The bound is 5000 * 116 + 200 = 580,200 bytes. Full paths would come to about 1.26 GB before
    // compression, as level i alone would need i * 101 bytes.
    EXPECT_LT(bytes.size(), (std::size_t)DEPTH * (name.size() + 16) + 200);
    auto snap = std::make_shared<Snapshot>();
    ASSERT_TRUE(history::decode(bytes, *snap));
    EXPECT_EQ(snap->count(), (std::size_t)DEPTH + 1);
    history::Comparison c(snap, node);
    FileNodePtr bottom = node;
    while (!bottom->children.empty() && bottom->children[0]->is_directory) bottom = bottom->children[0];
    // Changed means that the folder was found in the snapshot, not that its size differs: here it
    // is matched and the difference is 0.
    EXPECT_EQ(c.change(*bottom).kind, FolderChange::Kind::Changed);
    EXPECT_EQ(c.change(*bottom).delta, 0);
    // A folder that joins the tree at the bottom later is matched by name through its place,
    // climbing 5,000 places without recursion.
    history::Comparison fresh(snap, mem_folder(make_place(nullptr, "/elsewhere"), {}));
    EXPECT_EQ(fresh.change(*bottom).kind, FolderChange::Kind::New) << "another tree's places match nothing";
    // `node` is a second holder of the root, which was pushed last. If it kept the root, emptying
    // `chain` would free nothing, and the root's later release would run through 5,000 nested
    // destructors.
    node.reset();
    bottom.reset();
    while (!chain.empty()) chain.pop_back();   // the root first, each node then the last holder of its child
}

// A chain of folders of one size packs a hundred times better than most trees; it is read all
// the same, and the same snapshot is refused without a throw where the process may not get the
// memory decoding it takes.
FileNodePtr same_size_chain(int depth, std::vector<FileNodePtr>& chain) {
    std::vector<NodePlacePtr> places{make_place(nullptr, "/same")};
    for (int i = 1; i <= depth; ++i) places.push_back(make_place(places.back(), "d"));
    FileNodePtr node = mem_folder(places.back(), {mem_file(places.back(), "f", 4096)}, 0);
    chain.push_back(node);
    for (int i = depth - 1; i >= 0; --i) {
        node = mem_folder(places[(std::size_t)i], {node}, 0);
        chain.push_back(node);
    }
    return node;
}

TEST(HistoryFormat, WellPackedSnapshotsAreReadWithinTheMemoryBudget) {
    std::vector<FileNodePtr> chain;
    const std::string bytes = history::encode(*same_size_chain(150'000, chain), "/same", {}, 1);
    ASSERT_FALSE(bytes.empty());
    auto snap = std::make_shared<Snapshot>();
    ASSERT_TRUE(history::decode(bytes, *snap));
    EXPECT_EQ(snap->count(), 150'001u);
    while (!chain.empty()) chain.erase(chain.end() - 1);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    testenv::expect_child_passed(testenv::run_child_test("HistoryFormat.DISABLED_RefusedBeyondTheDataLimit"));
#endif
}

TEST(HistoryFormat, DISABLED_RefusedBeyondTheDataLimit) {
    std::vector<FileNodePtr> chain;
    const std::string bytes = history::encode(*same_size_chain(150'000, chain), "/same", {}, 1);
    std::vector<FileNodePtr>().swap(chain);
    ASSERT_FALSE(bytes.empty());
    // Room for a megabyte more than the process holds now: decoding needs several.
    ASSERT_TRUE(testenv::limit_data_to(1u << 20));
    Snapshot snap;
    EXPECT_FALSE(history::decode(bytes, snap));
}

// Damage anywhere in a file must either be refused or leave the data as it was. Every shorter
// prefix is tried, the empty one included, and then each byte with its lowest and its highest bit
// flipped.
TEST(HistoryFormat, EveryTruncationAndFlippedBitIsRefusedOrHarmless) {
    TempTree t;
    t.file("a/b/c.bin", 8192);
    t.file("d/e.bin", 4096);
    const FileNodePtr tree = scan(t.root());
    const std::string bytes = history::encode(*tree, tree->path(), {}, 42);
    Snapshot good;
    ASSERT_TRUE(history::decode(bytes, good));
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        Snapshot s;
        EXPECT_FALSE(history::decode(std::string_view(bytes).substr(0, n), s)) << "cut at " << n;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (unsigned char bit : {0x01, 0x80}) {
            std::string bad = bytes;
            bad[i] = static_cast<char>(bad[i] ^ bit);
            Snapshot s;
            if (!history::decode(bad, s)) continue;
            // Some bits of zstd's frame header do not change the data (a larger window, say).
            ASSERT_EQ(s.count(), good.count()) << i;
            // The counts were asserted equal just before, so `r` is a valid index in both
            // snapshots.
            for (std::uint32_t r = 0; r < s.count(); ++r) {
                EXPECT_EQ(s.folder(r).size, good.folder(r).size) << i;
                EXPECT_EQ(s.name(r), good.name(r)) << i;
            }
            EXPECT_EQ(s.info.root, good.info.root) << i;
            EXPECT_EQ(s.info.taken, good.info.taken) << i;
        }
    }
}

// Forged files, most of them with a correct checksum, must be refused by the checks on their
// content. The sound file comes first: if the decoder refused that one too, the refusals below
// would prove nothing.
TEST(HistoryFormat, HostileAndNewerFilesAreRefused) {
    {
        Snapshot s;
        ASSERT_TRUE(history::decode(forge(sound_forged(), 4), s)) << "the forger writes the real layout";
        EXPECT_EQ(s.find_child(s.find_child(0, "a"), "x"), 3u);
    }
    // `with` edits the header fields and leaves the records sound. `recs` and `from` do the
    // reverse: they edit the four records and pack them anew, while the header still says 100
    // bytes and 4 files for the root.
    auto with = [](std::function<void(Forged&)> edit) {
        Forged f = sound_forged();
        edit(f);
        return f;
    };
    auto recs = [](std::function<void(std::vector<Rec>&)> edit) {
        std::vector<Rec> r = sound_records();
        edit(r);
        return r;
    };
    auto from = [](std::vector<Rec> r) {
        Forged f = sound_forged();
        f.records = records_of(r);
        return f;
    };
    struct Case {
        const char* what;
        Forged file;
    };
    // The child counts must add up to 3 for four records. With 3 at the root the sum is 4, one
    // more than there are; with 0 at a it is 2 and x belongs to no folder. In the case of children
    // out of order b takes over x, whose 10 bytes and 1 file fit into b's 30 and 1, so the counts
    // and sizes still hold and the name order alone is wrong.
    const Case cases[] = {
        {"a newer version", with([](Forged& f) { f.version = 2; })},
        {"version 0", with([](Forged& f) { f.version = 0; })},
        {"another magic", with([](Forged& f) { f.magic = "KELVSNAQ"; })},
        {"a changed header", with([](Forged& f) { f.bad_checksum = true; })},
        {"4 billion folders", with([](Forged& f) { f.folders = 0xFFFFFFFFu; })},
        {"one folder more than recorded", with([](Forged& f) { f.folders = 5; })},
        {"4 GiB of records claimed", with([](Forged& f) { f.unpacked = 0xFFFFFFFFu; })},
        {"records longer than their frame", with([](Forged& f) { f.unpacked = (std::int64_t)f.records.size() + 1; })},
        {"bytes after the frame", with([](Forged& f) { f.after_frame = "x"; })},
        {"a second frame", with([](Forged& f) { f.after_frame = std::string(forge(sound_forged(), 4)).substr(56); })},
        {"an unknown option", with([](Forged& f) { f.options = 4; })},
        {"a reserved byte set", with([](Forged& f) { f.reserved = 1; })},
        {"no root", with([](Forged& f) { f.root.clear(); })},
        {"a root with NUL", with([](Forged& f) { f.root = std::string("/da\0ta", 6); })},
        {"a root of 5,000 bytes", with([](Forged& f) { f.root = "/" + std::string(4999, 'r'); })},
        {"the root's size differs", with([](Forged& f) { f.root_size = 99; })},
        {"a name ..", from(recs([](std::vector<Rec>& r) { r[2].name = ".."; }))},
        {"a name .", from(recs([](std::vector<Rec>& r) { r[2].name = "."; }))},
        {"a name with /", from(recs([](std::vector<Rec>& r) { r[2].name = "b/../../etc"; }))},
        {"a name with NUL", from(recs([](std::vector<Rec>& r) { r[2].name = std::string("b\0", 2); }))},
        {"an empty name", from(recs([](std::vector<Rec>& r) { r[2].name.clear(); }))},
        {"a name of 100,000 bytes", from(recs([](std::vector<Rec>& r) { r[2].name = std::string(100000, 'z'); }))},
        {"a named root", from(recs([](std::vector<Rec>& r) { r[0].name = "data"; }))},
        {"more children than folders", from(recs([](std::vector<Rec>& r) { r[0].children = 3; }))},
        {"a folder nobody holds", from(recs([](std::vector<Rec>& r) { r[1].children = 0; }))},
        {"a huge child count", from(recs([](std::vector<Rec>& r) { r[1].children = 1ull << 60; }))},
        {"children out of order", from(recs([](std::vector<Rec>& r) { std::swap(r[1], r[2]); r[1].children = 1; r[2].children = 0; }))},
        {"a name twice", from(recs([](std::vector<Rec>& r) { r[2].name = "a"; }))},
        {"a child larger than its folder", from(recs([](std::vector<Rec>& r) { r[3].size = 61; }))},
        {"more files below than in the folder", from(recs([](std::vector<Rec>& r) { r[3].files = 4; }))},
        {"a size of 2^63", from(recs([](std::vector<Rec>& r) { r[0].size = 1ull << 63; }))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = forge(c.file, c.file.records.empty() ? 0 : 4);
        Snapshot s;
        EXPECT_FALSE(history::decode(bytes, s));
    }
    // A number that runs over 64 bits.
    {
        Forged f = sound_forged();
        // An empty name, then a size of eleven bytes that all say more follows, closed by 01, then
        // zero files and children. Ten bytes of seven bits are enough for 64, so the reader has to
        // stop by itself. The lengths are passed explicitly because a string made from the bare
        // literal would end at its first NUL.
        f.records = std::string("\x00", 1) + std::string(11, '\xFF') + std::string("\x01\x00\x00", 3);
        Snapshot s;
        EXPECT_FALSE(history::decode(forge(f, 1), s));
    }
}

// ---- The store ----

class HistoryStore : public ::testing::Test {
protected:
    // The order of these members matters: `dir` is made from `base` and `store` from `dir`, and
    // members are initialised as declared. The history folder is not created here; the first write
    // makes it. It lies outside the scanned tree, so storing does not change what is scanned.
    std::string base = testenv::make_temp_dir("state");
    std::string dir = base + "/Kelvora/history";
    Store store{dir};
    TempTree tree;
    FileNodePtr scanned;

    void SetUp() override {
        tree.file("a/x.bin", 8192);
        tree.file("b/y.bin", 4096);
        scanned = scan(tree.root());
    }
    // Stores the same scanned tree under a chosen time and root, the tree's own path if none is
    // given. Returns the snapshot's file name, or an empty string if it was not stored. The root
    // and time go to both calls because the file's name and its header each carry them.
    std::string write(std::int64_t taken, const std::string& root = "") {
        const std::string r = root.empty() ? scanned->path() : root;
        return store.write(history::encode(*scanned, r, {}, taken), r, taken);
    }
    mode_t mode_of(const std::string& p) const {
        // lstat reports on a link itself rather than on its target, and a missing file gives 0,
        // which equals none of the modes expected.
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
};

// The times are written as 100, 300, 200, so a list in the order of writing, or its reverse, would
// not pass: the order has to come from the time of the scan.
TEST_F(HistoryStore, WritesOwnerOnlyFilesAndListsThemNewestFirst) {
    const std::string first = write(100);
    const std::string second = write(300);
    const std::string third = write(200);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(mode_of(base + "/Kelvora"), 0700u);
    EXPECT_EQ(mode_of(dir), 0700u);
    EXPECT_EQ(mode_of(dir + "/" + first), 0600u);
    const auto list = store.list(scanned->path());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].file, second);
    EXPECT_EQ(list[1].file, third);
    EXPECT_EQ(list[2].file, first);
    EXPECT_EQ(list[0].taken, 300);
    EXPECT_GT(list[0].file_bytes, 0);
    EXPECT_TRUE(store.list("/some/other/root").empty());
    Snapshot s;
    ASSERT_TRUE(store.read(second, s));
    EXPECT_EQ(s.info.size, scanned->size);
    // read takes the bare name of a snapshot in its folder; a name with a path in it, or one not
    // built like a snapshot's, is refused.
    EXPECT_FALSE(store.read("../" + second, s));
    EXPECT_FALSE(store.read("notes.txt", s));
    for (const std::string& n : names_in(dir)) EXPECT_EQ(n.rfind(".tmp-", 0), std::string::npos) << n;

    // A history folder that others may read is closed to them at the next write.
    ::chmod(dir.c_str(), 0755);
    write(400);
    EXPECT_EQ(mode_of(dir), 0700u);
}

// Each planted file has a name that fits this root, so the store cannot skip it by name and has to
// look at what it is.
TEST_F(HistoryStore, LinksFifosOversizedAndForeignFilesAreSkipped) {
    const std::string good = write(100);
    ASSERT_FALSE(good.empty());
    const std::string bytes = testenv::read_file(dir + "/" + good);
    // Names that parse as snapshots of this root but are not plain files of ours.
    const std::string stem = good.substr(0, 17);   // the root's hash and the dash
    const std::string link = stem + "200-00000000000000aa.snap";
    const std::string fifo = stem + "300-00000000000000bb.snap";
    const std::string huge = stem + "400-00000000000000cc.snap";
    const std::string broken = stem + "500-00000000000000dd.snap";
    // The link leads to a sound snapshot, so it would be listed and read if links were followed.
    const std::string outside = write_string(testenv::make_temp_dir("x") + "/s.snap", bytes);
    ASSERT_EQ(::symlink(outside.c_str(), (dir + "/" + link).c_str()), 0);
    ASSERT_EQ(::mkfifo((dir + "/" + fifo).c_str(), 0600), 0);
    {
        const int fd = ::open((dir + "/" + huge).c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // The oversized file begins with a sound header and is one byte over the limit, so its
        // size is what rules it out. ftruncate extends it without writing data, so it hardly takes
        // space on disk.
        ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), (ssize_t)bytes.size());
        ASSERT_EQ(::ftruncate(fd, (off_t)history::MAX_FILE_BYTES + 1), 0);   // sparse
        ::close(fd);
    }
    write_string(dir + "/" + broken, bytes.substr(0, bytes.size() - 5));   // the frame's end cut off
    write_string(dir + "/notes.txt", "not ours");

    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here.
    const auto t0 = std::chrono::steady_clock::now();
    const auto list = store.list(scanned->path());
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5)) << "a FIFO must not block";
    // The cut one's header reads, so it is listed; reading it whole fails.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].file, broken);
    EXPECT_EQ(list[1].file, good);
    Snapshot s;
    EXPECT_FALSE(store.read(broken, s));
    EXPECT_FALSE(store.read(link, s));
    EXPECT_FALSE(store.read(fifo, s));
    EXPECT_FALSE(store.read(huge, s));

    // The round after a scan passes over the broken one to the newest sound one, and changes
    // no other file.
    history::Request request;
    request.tree = scanned;
    request.root = scanned->path();
    request.taken = 1000;
    const history::Outcome out = history::refresh(store, request);
    ASSERT_TRUE(out.comparison);
    // The broken snapshot is newer by its name (500 against 100) and is tried before the good one.
    // Its failure must not end the search.
    EXPECT_EQ(out.comparison->since().file, good);
    EXPECT_EQ(testenv::read_file(dir + "/" + good), bytes);
    EXPECT_EQ(testenv::read_file(dir + "/notes.txt"), "not ours");
    EXPECT_EQ(::access((dir + "/" + broken).c_str(), F_OK), 0) << "a bad snapshot is skipped, not deleted";
}

// The store must not work through a link at its folder's path, nor fail loudly when a plain file
// is there: writes give an empty name, lists are empty, and a round after a scan just has no
// result.
TEST_F(HistoryStore, AFolderThatIsALinkOrAFileIsNotUsed) {
    const std::string real = testenv::make_temp_dir("real");
    // Only the parent is made, so that `dir` itself is free to become first a link and then a
    // file.
    std::filesystem::create_directories(base + "/Kelvora");
    ASSERT_EQ(::symlink(real.c_str(), dir.c_str()), 0);
    EXPECT_EQ(write(100), "");
    EXPECT_TRUE(names_in(real).empty()) << "nothing is written through the link";
    EXPECT_TRUE(store.list(scanned->path()).empty());
    ::unlink(dir.c_str());
    write_string(dir, "a file where the folder should be");
    EXPECT_EQ(write(100), "");
    history::Request request;
    request.tree = scanned;
    request.root = scanned->path();
    const history::Outcome out = history::refresh(store, request);
    EXPECT_FALSE(out.comparison);
    EXPECT_TRUE(out.stored.empty());
    EXPECT_TRUE(store.forget_all() == false) << "a file in the folder's place is not a history one can forget";
}

// Two limits are tried one after the other: the number of snapshots per root, then the bytes of
// all roots together.
TEST_F(HistoryStore, PruneKeepsTheNewestTwentyPerRootAndTheTotalBound) {
    std::vector<std::string> a;
    for (int i = 1; i <= 25; ++i) a.push_back(write(i));
    std::vector<std::string> b;
    for (int i = 1; i <= 3; ++i) b.push_back(write(i, "/other/root"));
    // Abandoned and fresh temporary files, and a file that is not ours.
    write_string(dir + "/.tmp-1-00000000000000ab", "old");
    // Two hours old, so no running write can own it and prune removes it. The other temporary file
    // has the present time and stays, as another process may still be writing it.
    const timeval old_times[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
    ::utimes((dir + "/.tmp-1-00000000000000ab").c_str(), old_times);
    write_string(dir + "/.tmp-2-00000000000000cd", "being written");
    write_string(dir + "/notes.txt", "mine");
    store.prune(a.back());
    // Of 25 snapshots the first five go, leaving the times 6 to 25. The other root has three and
    // keeps them all, since the limit counts each root by itself.
    std::vector<std::string> want(a.begin() + 5, a.end());
    want.insert(want.end(), b.begin(), b.end());
    want.push_back(".tmp-2-00000000000000cd");
    want.push_back("notes.txt");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(names_in(dir), want);
    const auto listed = store.list(scanned->path());
    ASSERT_EQ(listed.size(), 20u);
    EXPECT_EQ(listed.front().taken, 25);
    EXPECT_EQ(listed.back().taken, 6);

    // The total bound: three large (sparse) snapshots of a third root, the oldest files overall;
    // the oldest go until everything fits in 200 MiB.
    const std::string stem = "00000000000000ff-";
    // Three files of 90 MiB make 270 MiB; without the oldest, 180 MiB and the small snapshots fit
    // in 200. They hold nothing but zeros, so prune cannot learn their age from a header and has
    // to go by the file itself.
    for (int i = 0; i < 3; ++i) {
        const std::string p = dir + "/" + stem + std::to_string(i) + "-000000000000000" + std::to_string(i) + ".snap";
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 90LL << 20), 0);
        ::close(fd);
    }
    store.prune();
    std::int64_t total = 0;
    int large = 0;
    for (const std::string& n : names_in(dir)) {
        struct stat st {};
        ::stat((dir + "/" + n).c_str(), &st);
        if (n.rfind(stem, 0) == 0) ++large;
        if (n.size() > 5 && n.substr(n.size() - 5) == ".snap") total += st.st_size;
    }
    EXPECT_LE(total, history::KEEP_TOTAL_BYTES);
    EXPECT_EQ(large, 2) << "the oldest large one went, and only it";
    EXPECT_EQ(store.list(scanned->path()).size(), 20u);
}

// Forgetting covers the snapshots of all roots, not just the one in view, and keeps both foreign
// files and the folder they lie in. A folder that does not exist counts as success.
TEST_F(HistoryStore, ForgetDeletesEverySnapshotAndLeavesOtherFiles) {
    write(1);
    write(2, "/other");
    write_string(dir + "/notes.txt", "mine");
    EXPECT_TRUE(store.forget_all());
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"notes.txt"});
    EXPECT_TRUE(Store(base + "/nothing/here").forget_all()) << "no history: nothing to forget";
}

// As nobody (CI runs as root, who may write anywhere): a history folder that cannot be written
// leaves the snapshots that are there readable, and writing fails quietly.
TEST_F(HistoryStore, ReadOnlyFolderKeepsWhatItHas) {
    // The work is done in a child process because giving up root would last for the rest of this
    // process and spoil the tests after it.
    const testenv::RunResult r = testenv::run_child_test("HistoryStore.DISABLED_ReadOnlyFolderChild");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(HistoryStore, DISABLED_ReadOnlyFolderChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only as the child of ReadOnlyFolderKeepsWhatItHas";
    // A history folder of another user that nobody may read: its snapshots are not taken.
    const std::string foreign = write(100);
    ASSERT_FALSE(foreign.empty());
    // Opened wide on purpose, and while the process still owns them: the permissions then allow
    // the other user to read everything, so the refusals at the end can only come from the check
    // on the owner.
    for (const std::string& d : {base, base + "/Kelvora", dir}) ASSERT_EQ(::chmod(d.c_str(), 0755), 0) << d;
    ASSERT_EQ(::chmod((dir + "/" + foreign).c_str(), 0644), 0);
    ASSERT_TRUE(testenv::drop_to_nobody());
    std::string mine = testenv::sandbox_home() + "/tmp/nobody-XXXXXX";   // the sandbox's 1777 folder
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer, and `mine`
    // cannot be const.
    ASSERT_TRUE(::mkdtemp(mine.data()));
    const Store own(mine + "/history");
    const std::string root = scanned->path();
    const std::string first = own.write(history::encode(*scanned, root, {}, 1), root, 1);
    ASSERT_FALSE(first.empty());
    // Reading and entering stay allowed, creating and deleting do not. The second write must then
    // give an empty name, and prune must leave the first snapshot in place.
    ASSERT_EQ(::chmod((mine + "/history").c_str(), 0500), 0);
    EXPECT_EQ(own.write(history::encode(*scanned, root, {}, 2), root, 2), "");
    own.prune();
    const auto list = own.list(root);
    ASSERT_EQ(list.size(), 1u);
    Snapshot s;
    EXPECT_TRUE(own.read(first, s));
    EXPECT_TRUE(store.list(root).empty()) << "a folder of another user is not used";
    EXPECT_FALSE(store.read(foreign, s));
}

// Two processes store snapshots of the same root in the same second, pruning after each: none
// of them is lost, and the newest twenty are kept.
TEST_F(HistoryStore, TwoWritersAtOnceLoseNothing) {
    // Ten old snapshots and two times eight new ones make 26, so six must go: the twenty left are
    // the 16 new ones and the old ones of times 7 to 10.
    for (int i = 1; i <= 10; ++i) write(i);   // older ones, of which some must go
    const std::string go = testenv::make_temp_dir("go") + "/go";
    std::vector<testenv::Process> writers;
    for (int w = 0; w < 2; ++w) {
        writers.push_back(testenv::spawn({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                          "--gtest_filter=HistoryStore.DISABLED_WriterChild"},
                                         {{"KELVORA_TEST_CHILD", "1"},
                                          {"KELVORA_TEST_DIR", dir},
                                          {"KELVORA_TEST_ROOT", scanned->path()},
                                          {"KELVORA_TEST_GO", go}}));
    }
    // Gives both children time to start and reach their waiting loop, so that the go file releases
    // them together and their writes overlap.
    testenv::run({"sleep", "0.3"});
    write_string(go, "go");
    for (testenv::Process& p : writers) EXPECT_EQ(p.wait(60000), 0) << p.log();
    const auto list = store.list(scanned->path());
    ASSERT_EQ(list.size(), 20u);
    int new_ones = 0;
    for (const auto& info : list) {
        Snapshot s;
        EXPECT_TRUE(store.read(info.file, s)) << info.file;
        // 1000 is the time the children write with; the old snapshots have 1 to 10.
        if (info.taken == 1000) ++new_ones;
    }
    EXPECT_EQ(new_ones, 16) << "both writers' eight snapshots are there";
}

TEST_F(HistoryStore, DISABLED_WriterChild) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only as a child of TwoWritersAtOnceLoseNothing";
    const Store shared(std::getenv("KELVORA_TEST_DIR"));
    const std::string root = std::getenv("KELVORA_TEST_ROOT");
    const std::string go = std::getenv("KELVORA_TEST_GO");
    // The child's fixture has scanned a tree of its own, at another path. The snapshot is labelled
    // with the parent's root instead, so that both writers add to one history. It is encoded
    // before the wait so that nothing but writing and pruning follows the signal.
    const std::string bytes = history::encode(*scanned, root, {}, 1000);
    // Looks for the go file every 5 ms, for about ten seconds at most, and then goes on even
    // without it, so a child cannot hang.
    for (int i = 0; i < 2000 && ::access(go.c_str(), F_OK) != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (int i = 0; i < 8; ++i) {
        // All sixteen writes share root and time, so the last part of the name has to keep them
        // apart, between the processes too.
        const std::string name = shared.write(bytes, root, 1000);
        ASSERT_FALSE(name.empty());
        shared.prune(name);
    }
}

// ---- The comparison ----

// A real tree scanned, changed (files added and grown, a folder removed, one moved elsewhere, a
// deep one emptied, a new one made) and scanned again: every folder's change is the difference
// of du -sB1 before and after, and the folders that went are counted at their parents.
TEST(HistoryComparison, EveryFolderChangesByTheDifferenceOfDu) {
    TempTree t;
    t.file("docs/a.txt", 40 << 10);
    t.file("docs/b.txt", 8 << 10);
    t.file("docs/old/c.bin", 100 << 10);
    t.file("media/v.bin", 300 << 10);
    t.file("media/raw/x.bin", 200 << 10);
    t.file("cache/t1", 64 << 10);
    t.file("cache/sub/t2", 64 << 10);
    t.file("proj/deep/er/est/f1", 50 << 10);
    t.file("proj/deep/er/est/f2", 70 << 10);
    t.file("proj/keep/k.bin", 30 << 10);
    t.file("proj/keep/inner/k2.bin", 12 << 10);
    t.file("same/s.bin", 16 << 10);

    const FileNodePtr before = scan(t.root());
    std::map<std::string, FileNodePtr> old_folders;
    folders_of(before, old_folders);
    std::map<std::string, std::int64_t> du_before;
    for (const auto& [rel, node] : old_folders) {
        du_before[rel] = testenv::du_bytes(rel.empty() ? t.root() : t.path(rel));
        ASSERT_EQ(du_before[rel], node->size) << rel << ": the scan agrees with du to begin with";
    }
    const Store store(testenv::make_temp_dir("state") + "/history");
    history::Request first;
    first.tree = before;
    first.root = before->path();
    first.taken = 1000;
    ASSERT_FALSE(history::refresh(store, first).stored.empty());

    t.file("docs/new.txt", 120 << 10);
    {
        std::ofstream grow(t.path("docs/a.txt"), std::ios::app | std::ios::binary);
        grow << std::string(200 << 10, 'g');
    }
    std::filesystem::remove_all(t.path("cache"));
    std::filesystem::rename(t.path("proj/keep"), t.path("media/keep"));
    std::filesystem::remove(t.path("proj/deep/er/est/f1"));
    std::filesystem::remove(t.path("proj/deep/er/est/f2"));
    t.file("docs/fresh/n.bin", 24 << 10);

    const FileNodePtr after = scan(t.root());
    history::Request second;
    second.tree = after;
    second.root = after->path();
    second.taken = 2000;
    const history::Outcome out = history::refresh(store, second);
    ASSERT_TRUE(out.comparison);
    EXPECT_EQ(out.comparison->since().taken, 1000);
    ASSERT_EQ(out.earlier.size(), 1u);

    std::map<std::string, FileNodePtr> new_folders;
    folders_of(after, new_folders);
    for (const auto& [rel, node] : new_folders) {
        SCOPED_TRACE(rel.empty() ? "(root)" : rel);
        const std::int64_t du_after = testenv::du_bytes(rel.empty() ? t.root() : t.path(rel));
        ASSERT_EQ(du_after, node->size);
        const FolderChange c = out.comparison->change(*node);
        const auto was = du_before.find(rel);
        if (was == du_before.end()) {
            EXPECT_EQ(c.kind, FolderChange::Kind::New);
            EXPECT_EQ(c.delta, du_after);
        } else {
            EXPECT_EQ(c.kind, FolderChange::Kind::Changed);
            EXPECT_EQ(c.delta, du_after - was->second);
        }
    }
    EXPECT_GT(out.comparison->change(*folder_at(after, "docs")).delta, 0);
    EXPECT_LT(out.comparison->change(*folder_at(after, "proj/deep/er/est")).delta, 0);
    EXPECT_EQ(out.comparison->change(*folder_at(after, "same")).delta, 0);
    EXPECT_EQ(out.comparison->change(*folder_at(after, "media/keep")).kind, FolderChange::Kind::New);

    const history::Gone at_root = out.comparison->gone(after);
    EXPECT_EQ(at_root.count, 1);
    EXPECT_EQ(at_root.bytes, du_before.at("cache"));
    const history::Gone at_proj = out.comparison->gone(folder_at(after, "proj"));
    EXPECT_EQ(at_proj.count, 1);
    EXPECT_EQ(at_proj.bytes, du_before.at("proj/keep"));
    EXPECT_EQ(out.comparison->gone(folder_at(after, "docs")).count, 0);
    // The same folders by name, with their figures then (du's size of the folder that went).
    const std::vector<history::GoneFolder> named = out.comparison->gone_folders(folder_at(after, "proj"));
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].name, "keep");
    EXPECT_EQ(named[0].size, du_before.at("proj/keep"));
    EXPECT_GE(named[0].files, 1);
    EXPECT_TRUE(out.comparison->gone_folders(folder_at(after, "docs")).empty());
    // Files and groups of small files have no change of their own.
    for (const FileNodePtr& c : folder_at(after, "docs")->children) {
        if (!c->is_directory) {
            EXPECT_EQ(out.comparison->change(*c).kind, FolderChange::Kind::None) << c->name;
        }
    }

    // Largest growth below the root: docs (new.txt, the grown a.txt, fresh/).
    const std::int64_t docs = out.comparison->change(*folder_at(after, "docs")).delta;
    EXPECT_EQ(out.comparison->largest_change_below(after), docs);
}

// Only snapshots of the same root taken with the same options are compared with by default;
// another one can be chosen by name.
TEST(HistoryComparison, DefaultBaseHasTheSameOptions) {
    TempTree t;
    t.file("a/x", 8192);
    const FileNodePtr tree = scan(t.root());
    const Store store(testenv::make_temp_dir("state") + "/history");
    scanner::Options other;
    other.one_filesystem = true;
    // The snapshot with other options is the newer one (50 against 40), so a choice by time alone
    // would take it.
    const std::string with_other = store.write(history::encode(*tree, tree->path(), other, 50), tree->path(), 50);
    const std::string same = store.write(history::encode(*tree, tree->path(), {}, 40), tree->path(), 40);
    history::Request r;
    r.tree = tree;
    r.root = tree->path();
    r.taken = 100;
    // Nothing is stored in these rounds, so the same two snapshots are there each time refresh is
    // called.
    r.store = false;
    history::Outcome out = history::refresh(store, r);
    ASSERT_TRUE(out.comparison);
    EXPECT_EQ(out.comparison->since().file, same);
    EXPECT_EQ(out.earlier.size(), 2u);
    r.compare_with = with_other;
    out = history::refresh(store, r);
    ASSERT_TRUE(out.comparison);
    EXPECT_EQ(out.comparison->since().file, with_other);
    // The name has the right form but no such file exists. A base asked for by name is not
    // replaced by the default one.
    r.compare_with = "0000000000000000-1-0000000000000000.snap";
    EXPECT_FALSE(history::refresh(store, r).comparison) << "a file that is not there: nothing to compare with";
}

// After the tree is updated in place (a deletion rebuilds the ancestors as new node objects that
// keep their places) the figures follow the new nodes; a folder that joins later (an undo) is
// matched by its name below its parent's place.
TEST(HistoryComparison, FiguresFollowTheUpdatedTree) {
    const NodePlacePtr top = make_place(nullptr, "/m");
    const NodePlacePtr pa = make_place(top, "a"), pb = make_place(top, "b"), pc = make_place(pa, "c");
    // With 4096 bytes for each folder itself, c is 104,096, a is 113,192, b is 11,096 and the root
    // is 128,384.
    const FileNodePtr c = mem_folder(pc, {mem_file(pc, "big", 100000)});
    const FileNodePtr a = mem_folder(pa, {c, mem_file(pa, "f", 5000)});
    const FileNodePtr b = mem_folder(pb, {mem_file(pb, "g", 7000)});
    const FileNodePtr root = mem_folder(top, {a, b});
    auto snap = std::make_shared<Snapshot>();
    ASSERT_TRUE(history::decode(history::encode(*root, "/m", {}, 1), *snap));
    history::Comparison cmp(snap, root);
    EXPECT_EQ(cmp.change(*a).delta, 0);
    EXPECT_EQ(cmp.gone(a).count, 0);

    // c deleted: a and the root are rebuilt, keeping their places.
    const FileNodePtr a2 = mem_folder(pa, {mem_file(pa, "f", 5000)});
    // The rebuilt a has 9,096 bytes and the root 24,288, each 104,096 less than before, which is
    // the size of c. The new nodes are not the objects the comparison was made with; they are
    // matched because they reuse the place objects `pa` and `top`.
    const FileNodePtr root2 = mem_folder(top, {a2, b});
    EXPECT_EQ(cmp.change(*a2).delta, -c->size);
    EXPECT_EQ(cmp.change(*root2).delta, -c->size);
    EXPECT_EQ(cmp.gone(a2).count, 1);
    EXPECT_EQ(cmp.gone(a2).bytes, c->size);
    EXPECT_EQ(cmp.gone(a).count, 0) << "the old node object keeps its own answer";

    // c comes back as a new node at a new place below a's place: found by name.
    const NodePlacePtr pc2 = make_place(pa, "c");
    const FileNodePtr c2 = mem_folder(pc2, {mem_file(pc2, "big", 100000)});
    EXPECT_EQ(cmp.change(*c2).kind, FolderChange::Kind::Changed);
    EXPECT_EQ(cmp.change(*c2).delta, 0);
    // The parent's place is matched by now, but the snapshot has no folder d below c, so finding
    // the parent alone does not make a folder known.
    const NodePlacePtr pd = make_place(pc2, "d");
    EXPECT_EQ(cmp.change(*mem_folder(pd, {})).kind, FolderChange::Kind::New);
}

}  // namespace
