// The reaper: what is handed to it is released on its own thread, in full before wait_idle and
// stop return, also when it is stopped with work queued; it starts again after a stop.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "tree_reaper.h"

namespace {

// A handle whose release records the thread: 0 alive, 1 the test's thread, 2 another.
std::shared_ptr<const int> watched(std::atomic<int>& freed_by) {
    const std::thread::id here = std::this_thread::get_id();
    return std::shared_ptr<const int>(new int(7), [&freed_by, here](const int* p) {
        freed_by.store(std::this_thread::get_id() == here ? 1 : 2);
        delete p;
    });
}

TEST(TreeReaper, ReleasesOnItsOwnThread) {
    TreeReaper reaper;
    reaper.wait_idle();   // nothing handed over yet: returns at once
    std::atomic<int> a{0}, b{0}, c{0};
    reaper.drop(watched(a));
    std::vector<std::shared_ptr<const int>> batch{watched(b), watched(c)};
    reaper.drop_all(std::move(batch));
    reaper.drop(nullptr);
    reaper.wait_idle();
    EXPECT_EQ(a.load(), 2);
    EXPECT_EQ(b.load(), 2);
    EXPECT_EQ(c.load(), 2);
    EXPECT_EQ(reaper.released(), 2u);
}

TEST(TreeReaper, AStillSharedHandleLivesOn) {
    TreeReaper reaper;
    std::atomic<int> a{0};
    std::shared_ptr<const int> mine = watched(a);
    reaper.drop(mine);
    reaper.wait_idle();
    EXPECT_EQ(a.load(), 0);
    mine.reset();
    EXPECT_EQ(a.load(), 1);
}

TEST(TreeReaper, StopReleasesWhatIsQueuedAndALaterDropStartsAgain) {
    std::vector<std::atomic<int>> flags(200);
    {
        TreeReaper reaper;
        for (int i = 0; i < 100; ++i) reaper.drop(watched(flags[i]));
        reaper.stop();
        for (int i = 0; i < 100; ++i) EXPECT_EQ(flags[i].load(), 2) << i;
        for (int i = 100; i < 200; ++i) reaper.drop(watched(flags[i]));
        // The destructor stops it again.
    }
    for (int i = 100; i < 200; ++i) EXPECT_EQ(flags[i].load(), 2) << i;
}

TEST(TreeReaper, DropsFromSeveralThreads) {
    TreeReaper reaper;
    std::vector<std::atomic<int>> flags(400);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) reaper.drop(watched(flags[t * 100 + i]));
        });
    for (auto& th : threads) th.join();
    reaper.wait_idle();
    // Each was released on a thread other than the one that made it (the reaper's).
    for (auto& f : flags) EXPECT_EQ(f.load(), 2);
}

}  // namespace
