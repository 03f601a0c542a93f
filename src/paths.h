#pragma once
// Display paths (what the user sees, host terms) versus scan paths (what this process opens,
// which differ inside a snap with the host window). All functions are safe on any thread.
#include <cstddef>
#include <string>

std::string real_home();
// For a process running as root: whether `path`, or the nearest folder above it that exists,
// belongs to another user. Such a place (the user's home reached with `sudo -E`) is never
// written to. False for every other process.
bool belongs_to_another_user(const std::string& path);
// The home folder this process may create its own files in: HOME, or root's own home (from the
// password database) for root with another user's HOME; "" when none is known.
std::string home_for_writing();
// An XDG base folder for this process's own files: $`xdg_var` (absolute only unless
// `relative_allowed`), else home_for_writing()/`below_home`; never one in another user's home.
std::string user_folder(const char* xdg_var, const char* below_home, bool relative_allowed);
// Closes the folder `dir` (when it is this process's user's) to everyone else.
void make_owner_only(const std::string& dir);
// The configuration folder, created (0700) if missing and made owner-only; "." when no home is
// known.
std::string config_dir();
// The application's state folder, $XDG_STATE_HOME/Kelvora (an absolute XDG_STATE_HOME only, as
// the XDG rules ask), else <home>/.local/state/Kelvora; "" when no home is known. Not created
// here: its writers (the scan history, crash reports) create what they need, owner only.
std::string state_dir();
bool running_in_snap();      // cached once per process
bool running_in_flatpak();   // cached once per process
bool hostfs_available();     // cached once per process; false outside a snap
std::string to_scan_path(const std::string& display_path);
std::string to_display_path(const std::string& scan_path);
bool is_writable_location(const std::string& display_path);

// Replaces the configuration file `path` by `text` through path + ".tmp" and a rename, so that a
// reader never sees a half-written file. The temporary file is always made anew (a stale one, or
// whatever a link there points to, is never written: the name is removed first and the file is
// created with O_EXCL|O_NOFOLLOW, owner-only) and synced before the rename. A failure leaves the
// old file and removes the temporary one. Returns whether the file was replaced; callers stay
// silent.
bool replace_file_atomically(const std::string& path, const std::string& text);

// Reads a small file from outside the program (settings, geometry, records): only a regular
// file, opened without blocking (a FIFO or a device is refused, never waited on), of at most
// `max_bytes`. False, with `out` empty, for anything else.
bool read_small_file(const std::string& path, std::size_t max_bytes, std::string& out);
