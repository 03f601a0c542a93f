#pragma once
// The one way a file the user names is written (exports, saved scans, compressed exports): never
// through a symbolic link, never into someone else's pipe or device, never waiting for a reader.
//
// - "-", /dev/stdout and /dev/fd/N (or /proc/self/fd/N): the descriptor this process was given.
// - A name that does not exist yet, a regular file or a symbolic link (wherever it leads): a new
//   file is made beside it (O_CREAT|O_EXCL|O_NOFOLLOW; mode 0666 less the umask, or the mode of the
//   regular file it replaces) and renamed over the name by commit(). A link is replaced by the
//   file, never written through.
// - A FIFO or a character device (/dev/null, a pipe of the user's): written in place, opened
//   without blocking, and only when it belongs to this user (or to root) and its folder is
//   neither sticky nor writable by everyone. A FIFO nobody reads fails at once.
// - A folder, a block device, a socket: refused.
// Safe on any thread.
#include <string>

namespace safe_output {

class Output {
public:
    Output() = default;
    ~Output();   // abandons what was not committed
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // False with `error` (translated) when the name may not be written.
    bool open(const std::string& path, std::string& error);
    int fd() const { return m_fd; }
    // Written in place (a descriptor, a FIFO, a device) rather than through a new file.
    bool direct() const { return m_direct; }
    // Ends the output: a new file is synced, closed and renamed over the name; a direct one is
    // closed (a descriptor this process was given stays open). False with `error` when anything
    // failed; the new file is then removed and the name keeps what it held.
    bool commit(std::string& error);
    // Gives up: a new file is removed, the name keeps what it held.
    void abandon();

private:
    std::string m_name, m_tmp;   // in the folder m_dir
    int m_dir = -1;
    int m_fd = -1;
    bool m_direct = false;
    bool m_borrowed = false;     // m_fd is a descriptor of the caller's (not closed)
};

}  // namespace safe_output
