// The job slot: a job's result comes home through the main loop to the latest start only; a busy
// job that is no longer wanted is cut off at once and joined by the reaper, never by the caller;
// a slot that goes while its jobs run or wait leaves nothing behind that could run later.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "job_slot.h"
#include "test_env.h"
#include "tree_reaper.h"

namespace {

using namespace std::chrono_literals;
using testenv::iterate_until;

// A gate a job waits at until the test opens it.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }
    void pass() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// A result that says where it was freed: alive counts results not freed yet; freed_on_main those
// freed on the test's (the main) thread.
struct Census {
    std::atomic<int> alive{0};
    std::atomic<int> freed_on_main{0};
};

class Result {
public:
    Result(Census& census, int value) : m_census(&census), m_value(value) { census.alive.fetch_add(1); }
    Result(Result&& other) noexcept : m_census(other.m_census), m_value(other.m_value) { other.m_census = nullptr; }
    Result& operator=(Result&& other) noexcept {
        release();
        m_census = other.m_census;
        m_value = other.m_value;
        other.m_census = nullptr;
        return *this;
    }
    ~Result() { release(); }
    int value() const { return m_value; }
    static inline std::thread::id main_thread = std::this_thread::get_id();

private:
    void release() {
        if (!m_census) return;
        m_census->alive.fetch_sub(1);
        if (std::this_thread::get_id() == main_thread) m_census->freed_on_main.fetch_add(1);
        m_census = nullptr;
    }
    Census* m_census;
    int m_value;
};

// Waits, without running the main loop, until the slot's job has handed its result over.
bool wait_posted(const JobSlotBase& slot) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!slot.posted() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return slot.posted();
}

// Runs what the main loop has ready now.
void drain() {
    for (int i = 0; i < 100 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
}

TEST(JobSlot, TheResultComesHomeThroughTheMainLoop) {
    TreeReaper reaper;
    Census census;
    JobSlot<Result> slot(reaper);
    EXPECT_FALSE(slot.running());
    std::thread::id worked_on, done_on;
    std::vector<int> got;
    std::atomic<bool> held_released{false};
    auto held = std::shared_ptr<int>(new int(1), [&](int* p) {
        held_released.store(true);
        delete p;
    });
    slot.start(
        [&, held] {
            worked_on = std::this_thread::get_id();
            return Result(census, 42);
        },
        [&](Result&& r) {
            done_on = std::this_thread::get_id();
            // What the work held was let go of before its result was handed over.
            EXPECT_TRUE(held_released.load());
            got.push_back(r.value());
        });
    held.reset();
    EXPECT_TRUE(slot.running());
    ASSERT_TRUE(iterate_until([&] { return !got.empty(); }));
    EXPECT_EQ(got, std::vector<int>{42});
    EXPECT_NE(worked_on, std::this_thread::get_id());
    EXPECT_EQ(done_on, std::this_thread::get_id());
    EXPECT_FALSE(slot.running());
    EXPECT_FALSE(slot.posted());
    EXPECT_EQ(census.alive.load(), 0);
}

// A job started while an older one runs or has posted: only the newer's completion runs; the
// older's result is freed off the main thread, whether it was still being made or already home.
TEST(JobSlot, AStaleGenerationIsDropped) {
    struct Case {
        const char* name;
        bool older_posted;   // the older job has handed its result over before the restart
    };
    for (const Case c : {Case{"busy", false}, Case{"posted", true}}) {
        SCOPED_TRACE(c.name);
        TreeReaper reaper;
        Census census;
        JobSlot<Result> slot(reaper);
        Gate gate;
        std::vector<int> got;
        const std::uint32_t first = slot.start(
            [&] {
                if (!c.older_posted) gate.pass();
                return Result(census, 1);
            },
            [&](Result&& r) { got.push_back(r.value()); });
        if (c.older_posted) {
            ASSERT_TRUE(wait_posted(slot));
        }
        ASSERT_TRUE(got.empty());
        const std::uint32_t second = slot.start([&] { return Result(census, 2); }, [&](Result&& r) { got.push_back(r.value()); });
        EXPECT_GT(second, first);
        EXPECT_EQ(slot.generation(), second);
        gate.open();
        ASSERT_TRUE(iterate_until([&] { return !got.empty(); }));
        reaper.wait_idle();
        drain();
        EXPECT_EQ(got, std::vector<int>{2});
        EXPECT_EQ(census.alive.load(), 0);
        EXPECT_EQ(census.freed_on_main.load(), 1) << "only the result taken by the completion";
    }
}

// Cutting off a job that is busy returns at once: the job is still waiting at its gate when
// cut_off has returned, so nothing waited for it; the reaper joins it once it ends.
TEST(JobSlot, ABusyJobIsCutOffWithoutAJoinAndJoinedByTheReaper) {
    TreeReaper reaper;
    Census census;
    JobSlot<Result> slot(reaper);
    Gate gate;
    std::atomic<bool> ended{false};
    bool done = false;
    slot.start(
        [&] {
            gate.pass();
            ended.store(true);
            return Result(census, 1);
        },
        [&](Result&&) { done = true; });
    const auto before = std::chrono::steady_clock::now();
    slot.cut_off();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_FALSE(ended.load()) << "cut_off returned while the job was busy";
    EXPECT_FALSE(slot.running());
    gate.open();
    reaper.wait_idle();   // the adopted thread is joined on the reaper's thread
    EXPECT_TRUE(ended.load());
    EXPECT_EQ(census.alive.load(), 0);
    EXPECT_EQ(census.freed_on_main.load(), 0) << "freed by the job's own thread";
    drain();
    EXPECT_FALSE(done);
    slot.cut_off();   // nothing runs: nothing happens
}

// Quitting while jobs run and while a result waits for the main loop: the slots go, the reaper
// joins what was busy, and no completion runs afterwards (the test of ASan: nothing touches the
// slots that went).
TEST(JobSlot, QuitWhileJobsRun) {
    Census census;
    Gate gate;
    bool done = false;
    {
        TreeReaper reaper;
        {
            JobSlot<Result> busy(reaper);
            JobSlot<Result> home(reaper);
            busy.start(
                [&] {
                    gate.pass();
                    return Result(census, 1);
                },
                [&](Result&&) { done = true; });
            home.start([&] { return Result(census, 2); }, [&](Result&&) { done = true; });
            ASSERT_TRUE(wait_posted(home));
        }
        gate.open();
        reaper.stop();
    }
    drain();
    EXPECT_FALSE(done);
    EXPECT_EQ(census.alive.load(), 0);
}

// Many restarts in a row: one completion, the latest; every thread joined, every result freed.
TEST(JobSlot, ManyRestarts) {
    TreeReaper reaper;
    Census census;
    JobSlot<Result> slot(reaper);
    std::vector<int> got;
    constexpr int RESTARTS = 200;
    for (int i = 0; i < RESTARTS; ++i) {
        slot.start([&census, i] { return Result(census, i); }, [&](Result&& r) { got.push_back(r.value()); });
        if (i % 7 == 0) drain();   // some older ones reach the main loop first: still dropped
    }
    ASSERT_TRUE(iterate_until([&] { return !slot.running(); }));
    reaper.wait_idle();
    drain();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), RESTARTS - 1);
    // A completion that ran before the next start belongs to a job nobody had cut off yet.
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LT(got[i - 1], got[i]);
    EXPECT_EQ(census.alive.load(), 0);
}

// wait: a result in time is the caller's at once, and neither the completion nor its message
// runs; one too late comes through the main loop. A completion may start the next job on the
// same slot.
TEST(JobSlot, WaitCompletesInPlaceAndACompletionMayStartTheNext) {
    TreeReaper reaper;
    Census census;
    JobSlot<Result> slot(reaper);
    std::vector<int> got;
    slot.start([&] { return Result(census, 1); }, [&](Result&& r) { got.push_back(-r.value()); });
    std::optional<Result> in_time = slot.wait(60s);
    ASSERT_TRUE(in_time);
    got.push_back(in_time->value());
    in_time.reset();
    EXPECT_FALSE(slot.running());
    drain();
    EXPECT_EQ(got, std::vector<int>{1}) << "the completion of a result taken by wait never runs";

    Gate gate;
    slot.start(
        [&] {
            gate.pass();
            return Result(census, 2);
        },
        [&](Result&& r) {
            got.push_back(r.value());
            slot.start([&] { return Result(census, 3); }, [&](Result&& next) { got.push_back(next.value()); });
        });
    EXPECT_FALSE(slot.wait(20ms));
    EXPECT_TRUE(slot.running());
    gate.open();
    ASSERT_TRUE(iterate_until([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(slot.running());
    EXPECT_EQ(census.alive.load(), 0);
}

TEST(JobSlot, AResultHandedOverCanBeEditedBeforeItsCompletion) {
    TreeReaper reaper;
    JobSlot<std::vector<int>> slot(reaper);
    EXPECT_FALSE(slot.edit_result([](std::vector<int>&) {}));
    std::vector<int> got;
    slot.start([] { return std::vector<int>{1}; }, [&](std::vector<int>&& r) { got = std::move(r); });
    ASSERT_TRUE(wait_posted(slot));
    ASSERT_TRUE(slot.edit_result([](std::vector<int>& r) { r.push_back(2); }));
    ASSERT_TRUE(iterate_until([&] { return !slot.running(); }));
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

}  // namespace
