// The kernel's floor for a parallel scan: the same number of threads as the scanner, reading
// folders breadth-first through getdents64 and taking every entry's status with fstatat relative
// to the folder's descriptor, and nothing else (no names kept, no tree, no classification).
//
//   floor_walk PATH [THREADS] [--depth-first]
//   -> entries=N bytes=N seconds=S threads=T errors=N
//
// --depth-first takes the queue from its back (newest folders first), the order the scanner
// walks in; the default is breadth first.
//
// A sub-folder is opened right after its status was taken, while the descriptors opened ahead
// stay within half of RLIMIT_NOFILE; past that it is queued as its name below its parent, whose
// descriptor stays open until its last such sub-folder is opened. (A breadth-first walk of a wide
// tree has tens of thousands of folders waiting: opening each ahead without a bound ran out of
// descriptors and left those folders out of the count.) Every folder that cannot be opened or
// read counts in `errors`, and the exit status is then 1.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "program_args.h"
#include "scanner.h"

namespace {

struct Dirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

// An open folder that sub-folders queued by name still need; closed with its last holder.
struct OpenDir {
    int fd;
    explicit OpenDir(int f) : fd(f) {}
    ~OpenDir() { ::close(fd); }
};

struct Item {
    int fd = -1;                       // opened ahead, or -1: open `name` below `parent`
    std::shared_ptr<OpenDir> parent;
    std::string name;
};

std::mutex g_mutex;
std::condition_variable g_cv;
std::deque<Item> g_queue;   // folders waiting to be read
int g_active = 0;
bool g_done = false;
std::atomic<long long> g_entries{0}, g_bytes{0}, g_errors{0};
std::atomic<long> g_open_ahead{0};
long g_budget = 0;
bool g_depth_first = false;

constexpr int OPEN_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void worker() {
    std::vector<char> buf(1 << 16);
    long long entries = 0, bytes = 0, errors = 0;
    std::vector<Item> found;
    for (;;) {
        Item it;
        {
            std::unique_lock<std::mutex> lock(g_mutex);
            g_cv.wait(lock, [] { return !g_queue.empty() || g_done; });
            if (g_queue.empty()) break;
            if (g_depth_first) {
                it = std::move(g_queue.back());
                g_queue.pop_back();
            } else {
                it = std::move(g_queue.front());
                g_queue.pop_front();
            }
            ++g_active;
        }
        int fd = it.fd;
        if (fd >= 0) g_open_ahead.fetch_sub(1, std::memory_order_relaxed);
        else fd = openat(it.parent->fd, it.name.c_str(), OPEN_FLAGS);
        it.parent.reset();
        if (fd < 0) ++errors;
        std::shared_ptr<OpenDir> self;   // made when a sub-folder is queued by name
        for (; fd >= 0;) {
            long n = syscall(SYS_getdents64, fd, buf.data(), buf.size());
            if (n < 0) ++errors;
            if (n <= 0) break;
            for (long at = 0; at < n;) {
                auto* d = reinterpret_cast<Dirent64*>(buf.data() + at);
                at += d->d_reclen;
                const char* nm = d->d_name;
                if (nm[0] == '.' && (nm[1] == 0 || (nm[1] == '.' && nm[2] == 0))) continue;
                struct stat st;
                if (fstatat(fd, nm, &st, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) continue;
                ++entries;
                bytes += static_cast<long long>(st.st_blocks) * 512;
                if (!S_ISDIR(st.st_mode)) continue;
                Item sub;
                if (g_open_ahead.load(std::memory_order_relaxed) < g_budget) {
                    sub.fd = openat(fd, nm, OPEN_FLAGS);
                    if (sub.fd >= 0) g_open_ahead.fetch_add(1, std::memory_order_relaxed);
                }
                if (sub.fd < 0) {
                    if (!self) self = std::make_shared<OpenDir>(fd);
                    sub.parent = self;
                    sub.name = nm;
                }
                found.push_back(std::move(sub));
            }
        }
        if (fd >= 0 && !self) close(fd);
        self.reset();   // the queued sub-folders hold it now, if any
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (g_depth_first)
                for (auto i = found.rbegin(); i != found.rend(); ++i) g_queue.push_back(std::move(*i));
            else
                for (auto& i : found) g_queue.push_back(std::move(i));
            --g_active;
            if (g_queue.empty() && g_active == 0) g_done = true;
        }
        found.clear();
        g_cv.notify_all();
    }
    g_entries += entries;
    g_bytes += bytes;
    g_errors += errors;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: floor_walk PATH [THREADS] [--depth-first]\n"
                                            "The kernel's floor for a parallel scan of PATH: folders read and every entry's\n"
                                            "status taken, nothing else. THREADS: default the scanner's; --depth-first: newest\n"
                                            "folders first, as the scanner walks (default breadth first).\n",
                                            {{"--depth-first"}});
        rc >= 0)
        return rc;
    int threads = scanner::worker_count();
    const char* path = nullptr;
    bool have_threads = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--depth-first") {
            g_depth_first = true;
        } else if (!path) {
            path = argv[i];
        } else if (!have_threads) {
            threads = std::atoi(argv[i]);
            have_threads = true;
            if (threads <= 0) return program_args::refuse(argv[0], "THREADS must be a positive number");
        } else {
            return program_args::refuse(argv[0], "too many arguments");
        }
    }
    if (!path) return program_args::refuse(argv[0], "a PATH to walk is needed");
    struct rlimit rl;
    long soft = 1024;
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) soft = static_cast<long>(rl.rlim_cur);
    g_budget = soft / 2;
    auto t0 = std::chrono::steady_clock::now();
    int root = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        std::perror(path);
        return 1;
    }
    g_queue.push_back(Item{root, nullptr, {}});
    g_open_ahead = 1;
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("entries=%lld bytes=%lld seconds=%.3f threads=%d errors=%lld\n", g_entries.load(), g_bytes.load(),
                seconds, threads, g_errors.load());
    return g_errors.load() ? 1 : 0;
}
