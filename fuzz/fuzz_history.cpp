// Fuzzes the snapshot reader of the scan history. The first byte chooses what the rest is:
//   even: a whole snapshot file, as read from the history folder;
//   odd:  the folder records alone, which this target packs into a file with a sound header,
//         zstd frame and checksum, so that the search reaches the record checks behind them.
// Invariants: no crash or sanitizer report; a decoded snapshot has the announced number of
// folders, every folder's subfolders lie after it, in range, strictly in name order and with
// sound names; a small decoded snapshot rebuilt as a tree encodes to a snapshot that decodes to
// the same folders, and comparing that tree with it finds every folder unchanged.
#include <glib.h>
#include <zstd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "history.h"

namespace {

void le(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The layout of docs/history.md around arbitrary records; the root's size and file count are
// taken from the records' first two numbers when they can be read, so that the check against
// the header does not stop every input.
std::string pack(std::string_view records, std::uint32_t folders) {
    std::string frame(ZSTD_compressBound(records.size()), '\0');
    const std::size_t n = ZSTD_compress(frame.data(), frame.size(), records.data(), records.size(), 1);
    if (ZSTD_isError(n)) return {};
    frame.resize(n);
    std::uint64_t figures[2] = {0, 0};
    std::size_t at = 0;
    auto varint = [&](std::uint64_t& v) {
        v = 0;
        for (int shift = 0; at < records.size() && shift < 64; shift += 7) {
            const unsigned char b = static_cast<unsigned char>(records[at++]);
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return;
        }
    };
    std::uint64_t name_len = 0;
    varint(name_len);
    at += name_len;
    varint(figures[0]);
    varint(figures[1]);
    const std::string root = "/fuzz";
    std::string out = "KELVSNAP";
    le(out, history::FORMAT_VERSION, 2);
    le(out, 40 + root.size(), 2);
    le(out, 1'700'000'000, 8);
    le(out, 1, 1);
    le(out, 0, 1);
    le(out, folders, 4);
    le(out, figures[0], 8);
    le(out, figures[1], 8);
    le(out, records.size(), 4);
    le(out, frame.size(), 4);
    le(out, root.size(), 2);
    out += root;
    guint8 digest[32];
    gsize len = sizeof digest;
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(sum, reinterpret_cast<const guchar*>(out.data()), static_cast<gssize>(out.size()));
    g_checksum_get_digest(sum, digest, &len);
    g_checksum_free(sum);
    out.append(reinterpret_cast<const char*>(digest), 4);
    return out + frame;
}

void check(const history::Snapshot& s) {
    if (s.count() != s.info.folders || s.count() == 0) std::abort();
    for (std::uint32_t i = 0; i < s.count(); ++i) {
        const history::Snapshot::Folder& f = s.folder(i);
        if (f.child_count > 0 && (f.first_child <= i || f.first_child + f.child_count > s.count())) std::abort();
        for (std::uint32_t c = f.first_child; c < f.first_child + f.child_count; ++c) {
            const std::string_view name = s.name(c);
            if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) std::abort();
            if (c > f.first_child && !(s.name(c - 1) < name)) std::abort();
            if (s.find_child(i, name) != c) std::abort();
        }
    }
}

// The snapshot as a tree of folders (children before parents: every child has a larger index).
FileNodePtr rebuild(const history::Snapshot& s) {
    std::vector<NodePlacePtr> places(s.count());
    places[0] = make_place(nullptr, s.info.root);
    for (std::uint32_t i = 0; i < s.count(); ++i) {
        const auto& f = s.folder(i);
        for (std::uint32_t c = f.first_child; c < f.first_child + f.child_count; ++c)
            places[c] = make_place(places[i], std::string(s.name(c)));
    }
    std::vector<FileNodePtr> built(s.count());
    for (std::uint32_t i = static_cast<std::uint32_t>(s.count()); i-- > 0;) {
        auto n = std::make_shared<FileNode>();
        const auto& f = s.folder(i);
        n->name = i == 0 ? std::string("fuzz") : std::string(s.name(i));
        n->place = places[i];
        n->is_directory = true;
        n->size = f.size;
        n->file_count = f.files;
        for (std::uint32_t c = f.first_child; c < f.first_child + f.child_count; ++c) n->children.push_back(built[c]);
        n->seal();
        built[i] = std::move(n);
        for (std::uint32_t c = f.first_child; c < f.first_child + f.child_count; ++c) built[c].reset();
    }
    return built[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file;
    if (data[0] & 1) {
        if (rest.size() < 2) return 0;
        const std::uint32_t folders = static_cast<unsigned char>(rest[0]) | static_cast<unsigned char>(rest[1]) << 8;
        file = pack(rest.substr(2), folders);
    } else {
        file.assign(rest);
    }

    history::SnapshotInfo info;
    (void)history::decode_info(file, info);
    auto snap = std::make_shared<history::Snapshot>();
    if (!history::decode(file, *snap)) return 0;
    check(*snap);
    if (snap->count() > 2000) return 0;   // the rebuilt nodes' teardown recurses per level

    const FileNodePtr tree = rebuild(*snap);
    const std::string again = history::encode(*tree, snap->info.root, snap->info.options, snap->info.taken);
    history::Snapshot back;
    if (!history::decode(again, back) || back.count() != snap->count()) std::abort();
    for (std::uint32_t i = 0; i < back.count(); ++i) {
        if (back.folder(i).size != snap->folder(i).size || back.name(i) != snap->name(i)) std::abort();
    }
    history::Comparison cmp(snap, tree);
    if (cmp.change(*tree).delta != 0 || cmp.gone(tree).count != 0) std::abort();
    return 0;
}
