#pragma once
// Conversations with the desktop (folder chooser, file manager, web addresses, volume figures,
// places to scan) and the file operations of the cleanup (trash, permanent deletion, packing).
#include <gtk/gtk.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace shell_ops {

struct VolumeInfo {
    std::int64_t total = 0;   // capacity in bytes
    std::int64_t free = 0;    // bytes available to an unprivileged user
    std::int64_t used = 0;
    std::string name;         // mount point, empty when none is found
};

// One item moved into a trash folder: where it came from and exactly where it lies now.
struct TrashRecord {
    std::string original;    // the path it had, as given to move_to_trash
    std::string trash_dir;   // the trash folder T (holding files/ and info/), as this process reaches it
    std::string name;        // its name in T/files (report.2.pdf when report.pdf was taken); its
                             // record is T/info/<name>.trashinfo
    // The item moved (device, inode, file type): only that item is ever put back. 0 when unknown.
    std::uint64_t dev = 0;
    std::uint64_t ino = 0;
    std::uint32_t kind = 0;
};

struct TrashResult {
    std::vector<std::string> trashed;              // paths moved (or removed), in input order
    std::string error;                             // first failure message, translated
    std::string error_path;                        // the item `error` is about
    int failed_count = 0;
    // Failures that only permanent deletion can resolve: no usable trash for the item, its record
    // could not be written, no free name was left, or the item lies inside a trash itself.
    std::vector<std::string> no_trash_available;
    // move_to_trash: one record per item moved into a trash folder, in input order (items the
    // desktop portal took inside a sandbox have none). Empty for delete_permanently.
    std::vector<TrashRecord> records;
    // Every failed item with its own message, in input order.
    std::vector<std::pair<std::string, std::string>> failures;
    // delete_permanently: items of which only a part went; each is also a failure (its message
    // says what is left and why).
    std::vector<std::string> partly_removed;
    // delete_permanently: items that were gone already (they, or a folder above them); they count
    // as removed.
    std::vector<std::string> already_gone;
};

struct RestoreResult {
    std::vector<std::string> restored;       // original paths the items are back at, in input order
    std::vector<std::string> not_restored;   // original paths of items that stayed in the trash
    std::vector<std::string> gone;           // of those, the ones the trash no longer holds (restored
                                             // or removed by another program)
    std::string error;                       // first failure message, translated
    int failed_count = 0;
};

struct TrashUsage {
    std::int64_t bytes = 0;   // disk space of everything in files/ and info/
    std::int64_t items = 0;   // entries in files/
    // Entries of files/ whose record is missing or damaged: where they came from is unknown.
    std::int64_t unknown_origin = 0;
};

struct EmptyResult {
    std::int64_t freed = 0;   // bytes the trash folders occupied before minus after
    int removed_items = 0;    // entries of files/ removed with their records
    int failed_count = 0;
    std::string error;        // first failure message, translated
};

// ---- Desktop services (main thread) ----
std::string pick_folder(GtkWindow* parent);        // "" when cancelled
// Shows `path` in the file manager (FileManager1 over D-Bus), or else opens its folder with the
// desktop's default program for folders. False when neither could be done: no file manager
// answered and no program was started (the caller tells the user).
bool reveal_in_file_manager(const std::string& path);
// `path` as text to copy: the path itself when it is valid UTF-8; otherwise the form the desktop's
// location entries show and read back (GLib's parse name, a file: IRI with the other bytes
// escaped as %XX), since the bytes themselves are no text.
std::string path_as_text(const std::string& path);
void open_url(const std::string& url);
VolumeInfo volume_info(const std::string& path);
std::string home_directory();
// The scannable mount points (mounts::scannable_roots) this user may read: another user's mount
// that refuses us (a FUSE mount of another session, a mount point closed to others) is left out.
std::vector<std::string> quick_pick_roots();
// The folders scanned last (recent_folders), newest first, leaving out those that are gone or
// this user may no longer read.
std::vector<std::string> quick_pick_recent();

// ---- File operations (deletion and compression threads) ----
constexpr int TAR_CHECKPOINT_BLOCKS = 100;
constexpr std::int64_t TAR_BYTES_PER_BLOCK = 10240;

// Every path is reached from "/" without following a link (a folder on the way that is a link
// fails the item), judged by the guard where it really is at that moment, and acted on relative
// to the folder descriptor reached. Failures are per item; a batch never stops.
TrashResult move_to_trash(const std::vector<std::string>& paths);
// Never crosses into another file system or a mount: what is mounted below an item stays, with
// the folders holding it, and the item is reported as not completely removed. An item under a
// trash's files/ takes its record in info/ with it.
TrashResult delete_permanently(const std::vector<std::string>& paths);
// Whether `path` is a trash folder (the home trash, a volume's .Trash, .Trash/UID or .Trash-UID)
// or lies inside one. Such items cannot be moved to a trash.
bool lies_in_trash(const std::string& path);
// The decoded Path= of a .trashinfo record's text (its "[Trash Info]" group), "" when the record
// is damaged: empty, cut short, without that group or that key, or naming no usable path.
std::string trash_record_path(const std::string& text);
// Puts each recorded item back from files/ at the path its record names, then removes the record.
// Never replaces anything: an item whose original name is taken, whose folder is gone or lies on
// another file system, or whose record no longer matches, stays in the trash (not_restored).
RestoreResult restore_from_trash(const std::vector<TrashRecord>& records);
// The space this user's trash folders `trash_dirs` (TrashRecord::trash_dir values) occupy.
// Walks them: call it on a job thread.
TrashUsage trash_size(const std::vector<std::string>& trash_dirs);
// Deletes the contents of files/ and info/ of this user's trash folders `trash_dirs` for good,
// with the same rules as delete_permanently. Job thread.
EmptyResult empty_trash(const std::vector<std::string>& trash_dirs);
bool can_write_archive_beside(const std::string& folder);
// Packs `folder` into a new "NAME.tar.gz" (or "NAME (N).tar.gz") beside it; returns its path, or
// "" on failure or when `cancel` became true (tar is stopped within a tenth of a second and the
// partial archive removed).
std::string compress_folder(const std::string& folder, const std::function<void(std::int64_t)>& on_progress,
                            const std::atomic<bool>* cancel = nullptr);

}  // namespace shell_ops
