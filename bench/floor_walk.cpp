// The kernel's floor for a parallel scan: the same number of threads as the scanner, reading
// folders breadth-first through getdents64 and taking every entry's status with fstatat relative
// to the folder's descriptor, and nothing else (no names kept, no tree, no classification).
//
//   floor_walk PATH [THREADS] [--depth-first]
//   -> entries=N bytes=N seconds=S threads=T
//
// --depth-first takes the queue from its back (newest folders first), the order the scanner
// walks in; the default is breadth first.
#include <fcntl.h>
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
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "scanner.h"

namespace {

struct Dirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

std::mutex g_mutex;
std::condition_variable g_cv;
std::deque<int> g_queue;   // open folder descriptors waiting to be read
int g_active = 0;
bool g_done = false;
std::atomic<long long> g_entries{0}, g_bytes{0};
bool g_depth_first = false;

void worker() {
    std::vector<char> buf(1 << 16);
    long long entries = 0, bytes = 0;
    for (;;) {
        int fd;
        {
            std::unique_lock<std::mutex> lock(g_mutex);
            g_cv.wait(lock, [] { return !g_queue.empty() || g_done; });
            if (g_queue.empty()) break;
            if (g_depth_first) {
                fd = g_queue.back();
                g_queue.pop_back();
            } else {
                fd = g_queue.front();
                g_queue.pop_front();
            }
            ++g_active;
        }
        std::vector<int> found;
        for (;;) {
            long n = syscall(SYS_getdents64, fd, buf.data(), buf.size());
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
                if (S_ISDIR(st.st_mode)) {
                    int c = openat(fd, nm, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (c >= 0) found.push_back(c);
                }
            }
        }
        close(fd);
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (g_depth_first) g_queue.insert(g_queue.end(), found.rbegin(), found.rend());
            else g_queue.insert(g_queue.end(), found.begin(), found.end());
            --g_active;
            if (g_queue.empty() && g_active == 0) g_done = true;
        }
        g_cv.notify_all();
    }
    g_entries += entries;
    g_bytes += bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor_walk PATH [THREADS]\n");
        return 2;
    }
    int threads = scanner::worker_count();
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--depth-first") g_depth_first = true;
        else threads = std::atoi(argv[i]);
    }
    auto t0 = std::chrono::steady_clock::now();
    int root = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        std::perror(argv[1]);
        return 1;
    }
    g_queue.push_back(root);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("entries=%lld bytes=%lld seconds=%.3f threads=%d\n", g_entries.load(), g_bytes.load(), seconds,
                threads);
    return 0;
}
