#pragma once
// Saved scans in the JSON export format of the terminal disk-usage tools (`ncdu -o`, `gdu -o`):
// reading one (plain, gzip or zstd) into the same FileNode tree the scanner builds, and writing a
// tree or a walk of a folder in that format. See docs/scan_file.md for the format as read.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "file_node.h"
#include "scanner.h"

namespace scan_file {

// Why a file could not be read as a scan. Texts for the user come from problem_text.
enum class Problem : std::uint8_t {
    None = 0,
    Unreadable,   // cannot be opened or read (`detail` holds the system's reason)
    NotRegular,   // a folder, device or pipe rather than a file
    Empty,
    Truncated,    // ends before the outer list is closed (or the compressed data ends early)
    NotJson,      // bytes that are not JSON
    Version,      // a major version other than 1, or a minor version out of 0..10000
    Layout,       // JSON, but not laid out as an export: info object missing or not first, ...
    Number,       // a number out of range, negative or not whole where a count is expected
    Name,         // a name that is empty or holds "/" or a NUL (only the root's may hold "/")
    TooLong,      // one value longer than MAX_VALUE_BYTES
    Compressed,   // damaged gzip or zstd data
    NcduBinary,   // ncdu's binary export (`ncdu -O`), which only ncdu reads: `detail` holds the path
    Cancelled,    // the progress record was cancelled
    TooLarge,     // the tree would need more memory than the process can get (read_budget), or an allocation failed
    Inflated,     // compressed data unpacking beyond read_budget::RATIO
};

// Longest single value (a name with its escapes, a number) accepted; longer ones are refused so
// that memory stays proportional to the entries read, whatever is in the file.
constexpr std::size_t MAX_VALUE_BYTES = 1 << 20;

// What the file says about itself (its metadata object); fields the file lacks stay empty / 0.
struct Source {
    std::string program;        // "progname"
    std::string version;        // "progver"
    std::int64_t timestamp = 0; // "timestamp": seconds since the epoch when the file was written
    int major = 0;
    int minor = 0;
};

struct Opened {
    FileNodePtr root;           // null unless problem is None
    Source source;
    Problem problem = Problem::None;
    std::string detail;         // for Unreadable: the system's error text
    std::uint64_t offset = 0;   // byte of the (decompressed) JSON where the problem was found
    std::int32_t denied = 0;    // folders marked as not (completely) read
    std::int32_t skipped = 0;   // folders marked as excluded (other file system, pseudo, firmlink)
    std::array<std::int32_t, SKIP_REASON_COUNT> skipped_by{};   // `skipped`, reason by reason
    std::int64_t entries = 0;   // entries read
};

// Reads the export at `path`: a regular file, a FIFO or "-" (standard input, whatever it is but a
// folder), opened without blocking, plain JSON or gzip or zstd recognised by their magic bytes. A
// pipe is read as its bytes come (waiting for a writer), and a cancellation is seen within 0.1 s
// while it waits. Hard links are counted once when options.dedupe_hard_links
// (by `dev` and `ino`); progress.add counts bytes and files per folder, and a cancellation stops
// the read within a bounded number of bytes and entries. The read keeps a read_budget: a file
// whose tree would not fit in the memory the process can get, or whose compressed data unpacks
// beyond the ratio, is refused (TooLarge, Inflated), and so is one whose allocation fails all the
// same. Never throws; on failure `root` is null and `problem` says why.
Opened read_file(const std::string& path, ScanProgress& progress, const scanner::Options& options);
// The same for bytes in memory (which may be compressed too).
Opened read_buffer(const void* data, std::size_t size, ScanProgress& progress, const scanner::Options& options);

// True when `path` can be read only once: standard input ("-") or a pipe.
bool reads_once(const std::string& path);

// One translated line saying why a file could not be opened (empty for None and Cancelled).
std::string problem_text(const Opened& opened);

// The first bytes of ncdu's binary export ("\xbfncduEX1"), a format of its own.
constexpr unsigned char NCDU_BINARY_SIGNATURE[8] = {0xbf, 'n', 'c', 'd', 'u', 'E', 'X', '1'};

// True when `path` is a regular file whose first bytes are those of an export: "[" after
// optional white space, the gzip or zstd magic, or ncdu's binary signature (so that such a file
// is refused with its reason rather than scanned). Used to tell a saved scan from a folder.
bool looks_like_scan_file(const std::string& path);

// ---- Writing ----

// How a written file is compressed: by its name's ending (".gz", ".zst"), as a reader tells them
// by their first bytes.
enum class Compression : std::uint8_t { None, Gzip, Zstd };
Compression compression_for(const std::string& path);

// The key under which a "Small files" group carries its file count (other readers ignore it and
// show the group as one file), and the key that marks a name repaired for display whose bytes are
// lost (read from such a file: names keep their bytes otherwise, and are written as them).
constexpr const char* GROUP_FILES_KEY = "kelvora_files";
constexpr const char* REPAIRED_KEY = "kelvora_repaired";
// The metadata key of a scan saved from the window whose entries were read from the disk at save
// time (the scanned folder was still there), as `--export` reads them.
constexpr const char* READ_AT_SAVE_KEY = "kelvora_read_at_save";

// Writes the tree under `root` to `path` (replaced atomically when it is a regular file or does
// not exist yet; compressed as compression_for(path) says). Folders' own sizes are their size less their children's; a group is written as
// one entry with GROUP_FILES_KEY. On failure returns false and sets `error` (the system's text).
bool save_tree(const FileNodePtr& root, const std::string& path, std::string& error);

// Walks `folder` with scanner::walk_formatted (each folder formatted on the thread that read
// it, written in report order) and writes every entry the way `ncdu -o` does (every
// file, empty ones included; every hard link with ino, nlink and hlnkc; no groups) to `path`, or
// to standard output when `path` is "-". `tick` (may be empty) is called once per folder on the
// walking thread. False with `error` set when the folder cannot be walked or the file written.
// `read_at_save`: the file's metadata says (READ_AT_SAVE_KEY) that its entries were read from the
// disk when a scan was saved, rather than by an export of its own.
bool export_folder(const std::string& folder, const std::string& path, ScanProgress& progress,
                   const scanner::Options& options, std::string& error,
                   const std::function<void()>& tick = {}, bool read_at_save = false);

// Reads the export at `in` (as read_file takes it) and writes every entry to `out` as it is read,
// as `ncdu -f in -o out` does: the fields the entry has in ncdu's order, unknown keys left out,
// a gdu folder with the size gdu counts for it, hard links as they are. Memory stays the same
// whatever the file's size. `read` tells the reading's outcome (no tree is built); false with
// `error` set (the reason, translated) when the input cannot be read or `out` written; a regular
// `out` is then left as it was.
bool convert_file(const std::string& in, const std::string& out, ScanProgress& progress, Opened& read,
                  std::string& error);

}  // namespace scan_file
