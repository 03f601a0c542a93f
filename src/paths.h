#pragma once
// Display paths (what the user sees, host terms) versus scan paths (what this process opens,
// which differ inside a snap with the host window). All functions are safe on any thread.
#include <cstddef>
#include <string>

std::string real_home();
// The configuration folder, created (0700) if missing; "." when no HOME is known.
std::string config_dir();
// The application's state folder, $XDG_STATE_HOME/Kelvora (an absolute XDG_STATE_HOME only, as
// the XDG rules ask), else $HOME/.local/state/Kelvora; "" when no HOME is known. Not created here:
// its one writer (the scan history) creates what it needs, owner only.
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
