#pragma once
// Conversations with the desktop (folder chooser, file manager, web addresses, volume figures,
// places to scan) and the file operations of the cleanup (trash, permanent deletion, packing).
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shell_ops {

struct VolumeInfo {
    std::int64_t total = 0;   // capacity in bytes
    std::int64_t free = 0;    // bytes available to an unprivileged user
    std::int64_t used = 0;
    std::string name;         // mount point, empty when none is found
};

struct TrashResult {
    std::vector<std::string> trashed;              // paths moved (or removed), in input order
    std::string error;                             // first failure message, translated
    int failed_count = 0;
    std::vector<std::string> no_trash_available;   // failures that lay in the trash itself
};

// ---- Desktop services (main thread) ----
std::string pick_folder(GtkWindow* parent);        // "" when cancelled
// Shows `path` in the file manager (FileManager1 over D-Bus), or else opens its folder with the
// desktop's default program for folders. False when neither could be done: no file manager
// answered and no program was started (the caller tells the user).
bool reveal_in_file_manager(const std::string& path);
void open_url(const std::string& url);
VolumeInfo volume_info(const std::string& path);
std::string home_directory();
std::vector<std::string> quick_pick_roots();

// ---- File operations (deletion and compression threads) ----
constexpr int TAR_CHECKPOINT_BLOCKS = 100;
constexpr std::int64_t TAR_BYTES_PER_BLOCK = 10240;

TrashResult move_to_trash(const std::vector<std::string>& paths);
TrashResult delete_permanently(const std::vector<std::string>& paths);
bool can_write_archive_beside(const std::string& folder);
std::string compress_folder(const std::string& folder, const std::function<void(std::int64_t)>& on_progress);

}  // namespace shell_ops
