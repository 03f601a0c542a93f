#include "history.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <glib.h>
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <new>

#include "paths.h"
#include "read_budget.h"
#include "safe_fs.h"
#include "strutil.h"

namespace history {
namespace {

// ---- The file format (docs/history.md) ----
//
//   magic "KELVSNAP", u16 version, u16 header length H, H header bytes, the first 4 bytes of the
//   SHA-256 of everything before them, then the folder records as one zstd frame (with its
//   content size and checksum) up to the end of the file.
//   Header: i64 taken, u8 option bits, u8 reserved (0), u32 folders, i64 root size, i64 root
//   files, u32 unpacked record bytes, u32 packed bytes, u16 root length, the root's bytes.
//   Records, breadth first, each folder's subfolders in name order: varint name length, name,
//   varint size, varint files, varint subfolder count. The root's name is empty.
// Integers are little-endian; varints are LEB128 (7 bits a byte, low bits first).

constexpr char MAGIC[8] = {'K', 'E', 'L', 'V', 'S', 'N', 'A', 'P'};
constexpr std::size_t PREFIX_BYTES = 12;        // magic, version, header length
constexpr std::size_t HEADER_FIXED = 40;        // the header without the root's bytes
constexpr std::size_t CRC_BYTES = 4;           // of the header's SHA-256
constexpr std::size_t MAX_HEADER_FILE_BYTES = PREFIX_BYTES + HEADER_FIXED + MAX_ROOT_BYTES + CRC_BYTES;
constexpr std::uint8_t OPT_DEDUPE = 1, OPT_ONE_FS = 2;
constexpr std::int64_t MAX_FIGURE = std::int64_t(1) << 62;   // no size or count is larger
constexpr std::size_t MIN_RECORD = 4;           // the root's record: four one-byte fields
constexpr int PACK_LEVEL = 3;                   // zstd's default: a few milliseconds per megabyte

void put_u8(std::string& out, std::uint8_t v) { out.push_back(static_cast<char>(v)); }
void put_le(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put_varint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// Reads from a byte range; every read past the end or of a malformed number turns `ok` false and
// yields zeros, so a decoder checks once per record instead of after every field.
struct Reader {
    const unsigned char* p;
    const unsigned char* end;
    bool ok = true;

    explicit Reader(std::string_view s)
        : p(reinterpret_cast<const unsigned char*>(s.data())), end(p + s.size()) {}
    std::size_t left() const { return static_cast<std::size_t>(end - p); }
    std::uint64_t le(int bytes) {
        if (left() < static_cast<std::size_t>(bytes)) {
            ok = false;
            p = end;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        p += bytes;
        return v;
    }
    std::uint64_t varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (p == end) break;
            const unsigned char b = *p++;
            if (shift == 63 && b > 1) break;   // more than 64 bits
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return v;
        }
        ok = false;
        p = end;
        return 0;
    }
    std::string_view bytes(std::size_t n) {
        if (left() < n) {
            ok = false;
            p = end;
            return {};
        }
        std::string_view s(reinterpret_cast<const char*>(p), n);
        p += n;
        return s;
    }
};

// A name a snapshot may hold: one path component that cannot climb or hide anything.
bool sound_name(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES) return false;
    if (name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool is_folder(const FileNode& n) { return n.is_directory && !n.is_aggregate; }

std::uint64_t figure(std::int64_t v) { return v < 0 ? 0 : static_cast<std::uint64_t>(std::min(v, MAX_FIGURE)); }

std::uint32_t crc_of(std::string_view s) {
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(sum, reinterpret_cast<const guchar*>(s.data()), static_cast<gssize>(s.size()));
    guint8 digest[32];
    gsize len = sizeof digest;
    g_checksum_get_digest(sum, digest, &len);
    g_checksum_free(sum);
    return static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8 |
           static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
}

// Fills `out` from the header; `r` then stands at the packed records. Checks everything the
// header alone can tell.
bool read_header(Reader& r, std::string_view whole, SnapshotInfo& out, std::uint32_t& unpacked,
                 std::uint32_t& packed) {
    const std::string_view magic = r.bytes(sizeof MAGIC);
    if (!r.ok || magic != std::string_view(MAGIC, sizeof MAGIC)) return false;
    const std::uint64_t version = r.le(2);
    if (!r.ok || version == 0 || version > FORMAT_VERSION) return false;   // newer: not ours to read
    const std::uint64_t header_len = r.le(2);
    if (!r.ok || header_len < HEADER_FIXED || header_len > HEADER_FIXED + MAX_ROOT_BYTES) return false;
    if (r.left() < header_len + CRC_BYTES) return false;
    const std::size_t crc_at = PREFIX_BYTES + header_len;
    Reader h(whole.substr(PREFIX_BYTES, header_len));
    Reader tail(whole.substr(crc_at, CRC_BYTES));
    if (crc_of(whole.substr(0, crc_at)) != static_cast<std::uint32_t>(tail.le(4))) return false;

    out.taken = static_cast<std::int64_t>(h.le(8));
    const std::uint64_t opts = h.le(1);
    const std::uint64_t reserved = h.le(1);
    out.folders = static_cast<std::uint32_t>(h.le(4));
    out.size = static_cast<std::int64_t>(h.le(8));
    out.files = static_cast<std::int64_t>(h.le(8));
    unpacked = static_cast<std::uint32_t>(h.le(4));
    packed = static_cast<std::uint32_t>(h.le(4));
    const std::uint64_t root_len = h.le(2);
    const std::string_view root = h.bytes(static_cast<std::size_t>(root_len));
    if (!h.ok || h.left() != 0) return false;
    if ((opts & ~std::uint64_t(OPT_DEDUPE | OPT_ONE_FS)) != 0 || reserved != 0) return false;
    if (root.empty() || root.find('\0') != std::string_view::npos) return false;
    if (out.folders == 0 || out.size < 0 || out.size > MAX_FIGURE || out.files < 0 || out.files > MAX_FIGURE)
        return false;
    if (unpacked > MAX_FOLDER_BYTES || out.folders > unpacked / MIN_RECORD) return false;
    if (packed == 0 || !read_budget::ratio_fits(unpacked, packed)) return false;
    out.options.dedupe_hard_links = (opts & OPT_DEDUPE) != 0;
    out.options.one_filesystem = (opts & OPT_ONE_FS) != 0;
    out.root.assign(root);
    r.p += header_len + CRC_BYTES;
    return true;
}

// ---- The store's file names ----
//
//   <16 hex digits: hash of the root>-<decimal seconds taken>-<16 hex digits, random>.snap
// The hash groups a root's snapshots without opening them (the header still names the root);
// the random part keeps two writers of the same root and second apart.

constexpr const char* SUFFIX = ".snap";
constexpr const char* TEMP_PREFIX = ".tmp-";
constexpr std::int64_t ABANDONED_TEMP_SECONDS = 3600;

std::uint64_t root_hash(const std::string& root) {
    std::uint64_t h = 14695981039346656037ULL;   // FNV-1a
    for (char c : root) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

std::uint64_t random64() {
    std::uint64_t v = 0;
    if (getrandom(&v, sizeof v, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof v)) return v;
    // No entropy yet (early boot): the time, the process and a counter still keep writers apart.
    static std::atomic<std::uint64_t> counter{0};
    return static_cast<std::uint64_t>(std::time(nullptr)) * 6364136223846793005ULL ^
           (static_cast<std::uint64_t>(::getpid()) << 32) ^ counter.fetch_add(1);
}

struct ParsedName {
    std::uint64_t hash = 0;
    std::int64_t taken = 0;
};

bool parse_hex16(std::string_view s, std::uint64_t& out) {
    if (s.size() != 16) return false;
    out = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else return false;
        out = out * 16 + static_cast<std::uint64_t>(d);
    }
    return true;
}

bool parse_name(std::string_view name, ParsedName& out) {
    const std::string_view suffix(SUFFIX);
    if (name.size() < 16 + 1 + 1 + 1 + 16 + suffix.size()) return false;
    if (name.substr(name.size() - suffix.size()) != suffix) return false;
    name.remove_suffix(suffix.size());
    std::uint64_t random = 0;
    if (!parse_hex16(name.substr(0, 16), out.hash) || name[16] != '-') return false;
    if (!parse_hex16(name.substr(name.size() - 16), random) || name[name.size() - 17] != '-') return false;
    const std::string_view digits = name.substr(17, name.size() - 17 - 17);
    if (digits.empty() || digits.size() > 18) return false;
    std::int64_t t = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        t = t * 10 + (c - '0');
    }
    out.taken = t;
    return true;
}

std::string file_name(const std::string& root, std::int64_t taken, std::uint64_t random) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%016" PRIx64 "-%" PRId64 "-%016" PRIx64 "%s", root_hash(root),
                  std::max<std::int64_t>(0, std::min<std::int64_t>(taken, 999999999999999999LL)), random, SUFFIX);
    return buf;
}

// ---- Folders ----

using safe_fs::Fd;

// Creates the missing folders of `path` (absolute) owner-only; existing ones are left as they
// are. Errors surface when the last one is opened.
void make_folders(const std::string& path) {
    for (std::size_t at = path.find('/', 1); ; at = path.find('/', at + 1)) {
        const std::string prefix = at == std::string::npos ? path : path.substr(0, at);
        if (!prefix.empty()) ::mkdir(prefix.c_str(), 0700);
        if (at == std::string::npos) break;
    }
}

// The history folder, opened without following a link at its own name; refused when another
// user owns it. A folder of ours that others may read is closed to them.
int open_folder(const std::string& dir, bool create) {
    if (dir.empty() || dir[0] != '/') return -1;
    if (create) {
        make_folders(dir);
        // The application's own state folder above it is closed to others too.
        if (const std::string state = state_dir(); !state.empty() && su::is_within(dir, state)) make_owner_only(state);
    }
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) return -1;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return -1;
    if ((st.st_mode & 077) != 0) ::fchmod(fd.get(), 0700);
    return fd.release();
}

// Up to `limit` bytes of the regular file `name` in `dirfd`, opened without blocking (a FIFO put
// there cannot stall the reader) and without following a link. False for anything else, for a
// file of another owner and for one longer than MAX_FILE_BYTES.
bool read_file_at(int dirfd, const std::string& name, std::size_t limit, std::string& out,
                  std::int64_t* length = nullptr) {
    Fd fd(::openat(dirfd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.ok()) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > MAX_FILE_BYTES) return false;
    if (length) *length = static_cast<std::int64_t>(st.st_size);
    const std::size_t want = std::min(limit, static_cast<std::size_t>(st.st_size));
    out.assign(want, '\0');
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd.get(), out.data() + got, want - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return true;
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

struct Entry {
    std::string name;
    ParsedName parsed;
    std::int64_t bytes = 0;
};

// The snapshot files of the folder (names that parse, regular files), and the abandoned
// temporary files when `temps` is given.
std::vector<Entry> entries_of(int dirfd, std::vector<std::string>* temps = nullptr) {
    std::vector<Entry> out;
    const int dup_fd = ::fcntl(dirfd, F_DUPFD_CLOEXEC, 0);
    if (dup_fd < 0) return out;
    DIR* d = ::fdopendir(dup_fd);
    if (!d) {
        ::close(dup_fd);
        return out;
    }
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    while (const dirent* de = ::readdir(d)) {
        const std::string name = de->d_name;
        struct stat st {};
        if (temps && name.rfind(TEMP_PREFIX, 0) == 0) {
            if (::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                now - static_cast<std::int64_t>(st.st_mtime) > ABANDONED_TEMP_SECONDS)
                temps->push_back(name);
            continue;
        }
        Entry e;
        if (!parse_name(name, e.parsed)) continue;
        if (::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        e.name = name;
        e.bytes = static_cast<std::int64_t>(st.st_size);
        out.push_back(std::move(e));
    }
    ::closedir(d);
    return out;
}

// Newest first; among snapshots of the same second, by name (any fixed order will do).
bool newer(const Entry& a, const Entry& b) {
    if (a.parsed.taken != b.parsed.taken) return a.parsed.taken > b.parsed.taken;
    return a.name > b.name;
}

}  // namespace

// ---- Snapshot ----

std::uint32_t Snapshot::find_child(std::uint32_t parent, std::string_view name) const {
    if (parent >= m_folders.size()) return NONE;
    const Folder& f = m_folders[parent];
    std::uint32_t lo = f.first_child, hi = f.first_child + f.child_count;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const int c = this->name(mid).compare(name);
        if (c == 0) return mid;
        if (c < 0) lo = mid + 1;
        else hi = mid;
    }
    return NONE;
}

// ---- Encoding ----

std::string encode(const FileNode& root, const std::string& root_path, const scanner::Options& options,
                   std::int64_t taken) {
    std::string records;
    records.reserve(1 << 16);
    std::uint64_t folders = 0;
    std::deque<const FileNode*> queue{&root};
    std::vector<const FileNode*> subfolders;
    bool first = true;
    while (!queue.empty()) {
        const FileNode* n = queue.front();
        queue.pop_front();
        subfolders.clear();
        for (const FileNodePtr& c : n->children) {
            if (c && is_folder(*c) && sound_name(c->name)) subfolders.push_back(c.get());
        }
        std::sort(subfolders.begin(), subfolders.end(),
                  [](const FileNode* a, const FileNode* b) { return a->name < b->name; });
        subfolders.erase(std::unique(subfolders.begin(), subfolders.end(),
                                     [](const FileNode* a, const FileNode* b) { return a->name == b->name; }),
                         subfolders.end());
        const std::string_view name = first ? std::string_view() : std::string_view(n->name);
        first = false;
        put_varint(records, name.size());
        records.append(name);
        put_varint(records, figure(n->size));
        put_varint(records, figure(n->file_count));
        put_varint(records, subfolders.size());
        ++folders;
        queue.insert(queue.end(), subfolders.begin(), subfolders.end());
    }

    if (records.size() > MAX_FOLDER_BYTES) return {};
    std::string packed(ZSTD_compressBound(records.size()), '\0');
    ZSTD_CCtx* cctx = ZSTD_createCCtx();
    if (!cctx) return {};
    ZSTD_CCtx_setParameter(cctx, ZSTD_c_compressionLevel, PACK_LEVEL);
    ZSTD_CCtx_setParameter(cctx, ZSTD_c_checksumFlag, 1);
    const std::size_t packed_len = ZSTD_compress2(cctx, packed.data(), packed.size(), records.data(), records.size());
    ZSTD_freeCCtx(cctx);
    if (ZSTD_isError(packed_len)) return {};
    packed.resize(packed_len);

    const std::string_view root_name = std::string_view(root_path).substr(0, MAX_ROOT_BYTES);
    std::string out;
    out.reserve(PREFIX_BYTES + HEADER_FIXED + root_name.size() + CRC_BYTES + packed.size());
    out.append(MAGIC, sizeof MAGIC);
    put_le(out, FORMAT_VERSION, 2);
    put_le(out, HEADER_FIXED + root_name.size(), 2);
    put_le(out, static_cast<std::uint64_t>(taken), 8);
    put_u8(out, static_cast<std::uint8_t>((options.dedupe_hard_links ? OPT_DEDUPE : 0) |
                                          (options.one_filesystem ? OPT_ONE_FS : 0)));
    put_u8(out, 0);
    put_le(out, folders, 4);
    put_le(out, figure(root.size), 8);
    put_le(out, figure(root.file_count), 8);
    put_le(out, records.size(), 4);
    put_le(out, packed.size(), 4);
    put_le(out, root_name.size(), 2);
    out.append(root_name);
    put_le(out, crc_of(out), 4);
    out += packed;
    return out;
}

// ---- Decoding ----

bool decode_info(std::string_view bytes, SnapshotInfo& out) {
    Reader r(bytes);
    std::uint32_t unpacked = 0, packed = 0;
    return read_header(r, bytes, out, unpacked, packed);
}

bool decode(std::string_view bytes, Snapshot& out) {
    // A failed allocation is a refusal like any other: the reader promises not to throw.
    try {
        Reader r(bytes);
        std::uint32_t unpacked_len = 0, packed_len = 0;
        SnapshotInfo info;
        if (!read_header(r, bytes, info, unpacked_len, packed_len)) return false;
        if (r.left() != packed_len) return false;

        const void* frame = r.p;
        if (ZSTD_getFrameContentSize(frame, packed_len) != unpacked_len) return false;
        // What decoding holds at once: the unpacked records, the names taken from them, the folders.
        const std::uint64_t needed = 2ull * unpacked_len + std::uint64_t(info.folders) * sizeof(Snapshot::Folder);
        if (!read_budget::Budget().hold(needed)) return false;
        std::string unpacked(unpacked_len, '\0');
        // One frame exactly filling the file: ZSTD_decompress fails on trailing bytes, on a wrong
        // checksum and on output that does not fit.
        const std::size_t got = ZSTD_decompress(unpacked.data(), unpacked.size(), frame, packed_len);
        if (ZSTD_isError(got) || got != unpacked_len) return false;

        Reader rec(unpacked);
        std::vector<Snapshot::Folder> folders;
        folders.reserve(info.folders);
        std::string names;
        names.reserve(unpacked_len / 2);
        std::uint64_t next_child = 1;   // where the subfolders of the next folder begin
        for (std::uint32_t i = 0; i < info.folders; ++i) {
            // Breadth first: every folder but the root was announced by an earlier one.
            if (i > 0 && i >= next_child) return false;
            const std::uint64_t name_len = rec.varint();
            if (!rec.ok || name_len > MAX_NAME_BYTES) return false;
            const std::string_view name = rec.bytes(static_cast<std::size_t>(name_len));
            Snapshot::Folder f;
            const std::uint64_t size = rec.varint();
            const std::uint64_t files = rec.varint();
            const std::uint64_t children = rec.varint();
            if (!rec.ok) return false;
            if (i == 0 ? !name.empty() : !sound_name(name)) return false;
            if (size > static_cast<std::uint64_t>(MAX_FIGURE) || files > static_cast<std::uint64_t>(MAX_FIGURE)) return false;
            if (children > info.folders - next_child) return false;
            f.size = static_cast<std::int64_t>(size);
            f.files = static_cast<std::int64_t>(files);
            f.name_at = static_cast<std::uint32_t>(names.size());
            f.name_len = static_cast<std::uint32_t>(name.size());
            f.first_child = static_cast<std::uint32_t>(next_child);
            f.child_count = static_cast<std::uint32_t>(children);
            next_child += children;
            names.append(name);
            folders.push_back(f);
        }
        if (rec.left() != 0 || next_child != info.folders) return false;
        if (folders[0].size != info.size || folders[0].files != info.files) return false;

        // Subfolders strictly in name order (no name twice) and within their folder's figures.
        for (const Snapshot::Folder& f : folders) {
            std::int64_t size = 0, files = 0;
            std::string_view previous;
            for (std::uint32_t c = f.first_child; c < f.first_child + f.child_count; ++c) {
                const Snapshot::Folder& child = folders[c];
                const std::string_view name = std::string_view(names).substr(child.name_at, child.name_len);
                if (c > f.first_child && !(previous < name)) return false;
                previous = name;
                size += child.size;   // each below 2^62, so a sum of two never overflows
                files += child.files;
                if (size > f.size || files > f.files) return false;
            }
        }

        out.info = std::move(info);
        out.m_folders = std::move(folders);
        out.m_names = std::move(names);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// ---- Comparison ----

Comparison::Comparison(std::shared_ptr<const Snapshot> base, const FileNodePtr& root) : m_base(std::move(base)) {
    std::size_t slots = 64;
    const std::size_t expected = m_base ? m_base->count() + m_base->count() / 4 : 0;
    while (slots < 2 * expected) slots *= 2;
    m_slots.resize(slots);
    if (!m_base || m_base->count() == 0 || !root || !root->place) return;
    m_hold.reserve(expected);
    remember(root->place, 0);
    std::vector<std::pair<const FileNode*, std::uint32_t>> stack{{root.get(), 0}};
    while (!stack.empty()) {
        const auto [node, record] = stack.back();
        stack.pop_back();
        for (const FileNodePtr& c : node->children) {
            if (!c || !is_folder(*c) || !c->place) continue;
            const std::uint32_t r = record == Snapshot::NONE ? Snapshot::NONE : m_base->find_child(record, c->name);
            remember(c->place, r);
            stack.emplace_back(c.get(), r);
        }
    }
}

namespace {
std::size_t slot_of(const NodePlace* place, std::size_t mask) {
    std::uint64_t x = reinterpret_cast<std::uintptr_t>(place);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;   // a 64-bit finaliser: addresses differ in their middle bits
    x ^= x >> 33;
    return static_cast<std::size_t>(x) & mask;
}
}  // namespace

const Comparison::Slot* Comparison::find(const NodePlace* place) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = slot_of(place, mask);; i = (i + 1) & mask) {
        const Slot& s = m_slots[i];
        if (s.place == place) return &s;
        if (!s.place) return nullptr;
    }
}

void Comparison::remember(const NodePlacePtr& place, std::uint32_t record) {
    if (2 * (m_used + 1) > m_slots.size()) {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot& s : old) {
            if (!s.place) continue;
            std::size_t i = slot_of(s.place, mask);
            while (m_slots[i].place) i = (i + 1) & mask;
            m_slots[i] = s;
        }
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot_of(place.get(), mask);
    while (m_slots[i].place && m_slots[i].place != place.get()) i = (i + 1) & mask;
    if (m_slots[i].place) return;   // known already
    m_slots[i] = Slot{place.get(), record};
    ++m_used;
    m_hold.push_back(place);
}

std::uint32_t Comparison::record_of(const NodePlacePtr& place) {
    if (!place) return Snapshot::NONE;
    if (const Slot* s = find(place.get())) return s->record;
    // Climb to the nearest place already known, then match the names on the way back down.
    std::vector<const NodePlacePtr*> chain{&place};
    std::uint32_t record = Snapshot::NONE;
    for (const NodePlacePtr* p = &place; (*p)->up;) {
        p = &(*p)->up;
        if (const Slot* s = find(p->get())) {
            record = s->record;
            break;
        }
        chain.push_back(p);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const NodePlacePtr& p = **it;
        if (record != Snapshot::NONE) record = m_base->find_child(record, p->name);
        remember(p, record);
    }
    return record;
}

FolderChange Comparison::change(const FileNode& node) {
    if (!is_folder(node) || !node.place || !m_base) return {};
    const std::uint32_t r = record_of(node.place);
    if (r == Snapshot::NONE) return {FolderChange::Kind::New, node.size};
    return {FolderChange::Kind::Changed, node.size - m_base->folder(r).size};
}

std::vector<std::uint32_t> Comparison::gone_records(const FileNodePtr& folder) {
    std::vector<std::uint32_t> out;
    if (!folder || !is_folder(*folder) || !folder->place || !m_base) return out;
    const std::uint32_t r = record_of(folder->place);
    if (r == Snapshot::NONE) return out;
    std::vector<std::string_view> present;
    present.reserve(folder->children.size());
    for (const FileNodePtr& c : folder->children) {
        if (c && is_folder(*c)) present.emplace_back(c->name);
    }
    std::sort(present.begin(), present.end());
    const Snapshot::Folder& f = m_base->folder(r);
    for (std::uint32_t c = f.first_child; c < f.first_child + f.child_count; ++c)
        if (!std::binary_search(present.begin(), present.end(), m_base->name(c))) out.push_back(c);
    return out;
}

Gone Comparison::gone(const FileNodePtr& folder) {
    if (!folder || !is_folder(*folder) || !folder->place || !m_base) return {};
    if (!m_gone_node.expired() && m_gone_node.lock() == folder) return m_gone;
    Gone out;
    for (std::uint32_t c : gone_records(folder)) {
        ++out.count;
        out.bytes += m_base->folder(c).size;
    }
    m_gone_node = folder;
    m_gone = out;
    return out;
}

std::vector<GoneFolder> Comparison::gone_folders(const FileNodePtr& folder) {
    std::vector<GoneFolder> out;
    for (std::uint32_t c : gone_records(folder))
        out.push_back(GoneFolder{std::string(m_base->name(c)), m_base->folder(c).size, m_base->folder(c).files});
    std::sort(out.begin(), out.end(), [](const GoneFolder& a, const GoneFolder& b) {
        return a.size != b.size ? a.size > b.size : a.name < b.name;
    });
    return out;
}

std::int64_t Comparison::largest_change_below(const FileNodePtr& folder) {
    if (!folder) return 0;
    if (!m_largest_node.expired() && m_largest_node.lock() == folder) return m_largest;
    std::int64_t largest = 0;
    for (const FileNodePtr& c : folder->children) {
        if (!c) continue;
        const FolderChange ch = change(*c);
        if (ch.kind != FolderChange::Kind::None) largest = std::max(largest, ch.delta < 0 ? -ch.delta : ch.delta);
    }
    m_largest_node = folder;
    m_largest = largest;
    return largest;
}

// ---- Store ----

std::string Store::default_dir() {
    const std::string state = state_dir();
    return state.empty() ? std::string() : state + "/history";
}

std::vector<SnapshotInfo> Store::list(const std::string& root) const {
    std::vector<SnapshotInfo> out;
    Fd dir(open_folder(m_dir, false));
    if (!dir.ok()) return out;
    std::vector<Entry> entries = entries_of(dir.get());
    std::sort(entries.begin(), entries.end(), newer);
    const std::uint64_t hash = root_hash(root);
    for (const Entry& e : entries) {
        if (e.parsed.hash != hash) continue;
        std::string head;
        SnapshotInfo info;
        std::int64_t length = 0;
        if (!read_file_at(dir.get(), e.name, MAX_HEADER_FILE_BYTES, head, &length)) continue;
        if (!decode_info(head, info) || info.root != root) continue;
        info.file = e.name;
        info.file_bytes = length;
        out.push_back(std::move(info));
    }
    return out;
}

bool Store::read(const std::string& file, Snapshot& out) const {
    ParsedName parsed;
    if (!parse_name(file, parsed)) return false;   // also keeps "/" and ".." out of the name
    Fd dir(open_folder(m_dir, false));
    if (!dir.ok()) return false;
    std::string bytes;
    std::int64_t length = 0;
    if (!read_file_at(dir.get(), file, MAX_FILE_BYTES, bytes, &length)) return false;
    if (!decode(bytes, out)) return false;
    out.info.file = file;
    out.info.file_bytes = length;
    return true;
}

std::string Store::write(const std::string& bytes, const std::string& root, std::int64_t taken) const {
    if (bytes.empty()) return {};
    Fd dir(open_folder(m_dir, true));
    if (!dir.ok()) return {};
    const std::uint64_t id = random64();
    char temp[64];
    std::snprintf(temp, sizeof temp, "%s%d-%016" PRIx64, TEMP_PREFIX, static_cast<int>(::getpid()), id);
    {
        Fd fd(::openat(dir.get(), temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.ok()) return {};
        const bool written = write_all(fd.get(), bytes) && ::fsync(fd.get()) == 0;
        if (!written || ::close(fd.release()) != 0) {
            ::unlinkat(dir.get(), temp, 0);
            return {};
        }
    }
    // The random part makes a clash all but impossible; RENAME_NOREPLACE turns the rest into a
    // retry instead of one writer's snapshot replacing another's.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::string name = file_name(root, taken, attempt == 0 ? id : random64());
        int rc = ::renameat2(dir.get(), temp, dir.get(), name.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without the flag: a plain rename, still atomic.
            rc = ::renameat(dir.get(), temp, dir.get(), name.c_str());
        }
        if (rc == 0) {
            ::fsync(dir.get());
            return name;
        }
        if (errno != EEXIST) break;
    }
    ::unlinkat(dir.get(), temp, 0);
    return {};
}

void Store::prune(const std::string& keep) const {
    Fd dir(open_folder(m_dir, false));
    if (!dir.ok()) return;
    std::vector<std::string> temps;
    std::vector<Entry> entries = entries_of(dir.get(), &temps);
    for (const std::string& t : temps) ::unlinkat(dir.get(), t.c_str(), 0);
    std::sort(entries.begin(), entries.end(), newer);

    // Per root: the newest KEEP_PER_ROOT stay. Another writer may prune at the same moment; a
    // file it removed first is simply gone (ENOENT is no failure here).
    std::vector<Entry> kept;
    std::unordered_map<std::uint64_t, int> per_root;
    for (Entry& e : entries) {
        const bool beyond = ++per_root[e.parsed.hash] > KEEP_PER_ROOT;
        if (beyond && e.name != keep) {
            ::unlinkat(dir.get(), e.name.c_str(), 0);
            continue;
        }
        kept.push_back(std::move(e));
    }
    // In all: the oldest go until the rest fit.
    std::int64_t total = 0;
    for (const Entry& e : kept) total += e.bytes;
    for (auto it = kept.rbegin(); it != kept.rend() && total > KEEP_TOTAL_BYTES; ++it) {
        if (it->name == keep) continue;
        ::unlinkat(dir.get(), it->name.c_str(), 0);
        total -= it->bytes;
    }
}

bool Store::forget_all() const {
    Fd dir(open_folder(m_dir, false));
    if (!dir.ok()) {
        struct stat st {};
        return m_dir.empty() || ::lstat(m_dir.c_str(), &st) != 0;   // nothing there: nothing to forget
    }
    bool ok = true;
    std::vector<std::string> temps;
    for (const Entry& e : entries_of(dir.get(), &temps)) {
        if (::unlinkat(dir.get(), e.name.c_str(), 0) != 0 && errno != ENOENT) ok = false;
    }
    for (const std::string& t : temps) ::unlinkat(dir.get(), t.c_str(), 0);
    return ok;
}

// ---- One round ----

Outcome refresh(const Store& store, const Request& request) {
    Outcome out;
    if (!request.tree || !is_folder(*request.tree)) return out;
    out.earlier = store.list(request.root);
    if (request.compare) {
        for (const SnapshotInfo& info : out.earlier) {
            if (request.compare_with.empty()) {
                if (info.taken > request.taken || info.options.dedupe_hard_links != request.options.dedupe_hard_links ||
                    info.options.one_filesystem != request.options.one_filesystem)
                    continue;
            } else if (info.file != request.compare_with) {
                continue;
            }
            auto base = std::make_shared<Snapshot>();
            // A header that reads but a body that does not: try the next one.
            if (!store.read(info.file, *base)) continue;
            out.comparison = std::make_unique<Comparison>(std::move(base), request.tree);
            break;
        }
    }
    if (request.store) {
        out.stored = store.write(encode(*request.tree, request.root, request.options, request.taken), request.root,
                                 request.taken);
        if (!out.stored.empty()) store.prune(out.stored);
    }
    return out;
}

}  // namespace history
