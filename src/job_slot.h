#pragma once
// One background job at a time, from its start to its completion on the main thread: the job's
// thread (start_thread: an alternate signal stack), its generation, the hand-over of its result
// under a lock, the message that carries the result home, the dropping of a result nobody wants,
// and the reaper for a thread that is still busy when it is no longer wanted.
//
// Threads: start, cut_off, wait, running, posted and the completion run on the main thread (the
// thread that runs the default GLib main context). The job's work runs on its own thread and sees
// nothing of the slot but its link (a small record shared by the two, made for each start); once
// the slot has cut it off, it never touches anything the caller owns again, and its result is
// freed on its own thread.
//
// Rule: the main thread never waits for a busy job. A job that is no longer wanted is cut off and
// its thread handed to the reaper (TreeReaper::adopt), which joins it on its own thread; the only
// join here is of a thread that has handed its result over and has nothing left to do.
#include <glib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "crash_handler.h"
#include "tree_reaper.h"

// What every slot shares, whatever its result.
class JobSlotBase {
public:
    // `reaper` adopts the threads cut off and frees the results dropped here: it must outlive the
    // slot, or the slot must be cut off before it goes.
    explicit JobSlotBase(TreeReaper& reaper) : m_reaper(reaper) {}
    JobSlotBase(const JobSlotBase&) = delete;
    JobSlotBase& operator=(const JobSlotBase&) = delete;

    // A job was started and its completion has not run yet (nor was it cut off).
    bool running() const { return m_link != nullptr; }
    // The running job has handed its result over; its completion waits for the main loop.
    bool posted() const;
    virtual ~JobSlotBase();
    // Bumped by every start and every cut_off: the job of an older generation is never completed.
    std::uint32_t generation() const { return m_generation; }

    // The running job is of no use any more: its completion never runs, a result it handed over
    // already goes to the reaper, and its thread is handed to the reaper (never joined here), so
    // this returns at once whatever the job is doing. A job that can stop early is told to by
    // its own means (a cancel flag) before this. Nothing to do when no job runs.
    virtual void cut_off() = 0;

protected:
    // The one thing the job's thread and the main thread share, made anew for every start.
    struct Link {
        std::mutex mutex;                     // guards everything below
        std::condition_variable stored;       // notified when the result is stored
        bool wanted = true;                   // false once cut off: the thread keeps its result
        bool ready = false;                   // the result is stored
        virtual ~Link() = default;
    };

    // The message home: a GLib source made and attached on the main thread when the job starts,
    // which the main loop finds ready once the link is (it looks under the link's lock), and
    // which is destroyed there when the job is completed or cut off. The job's thread only stores
    // under the lock and wakes the main loop, so nothing of GLib's crosses threads but the wakeup.
    void watch();
    // On the job's thread, with `link->mutex` held, the result stored: marks it ready.
    static void hand_over(Link& link);
    static void wake_main();   // on the job's thread, after the lock is let go
    friend struct JobSlotSourceFuncs;
    // Takes the running job off the slot (its message destroyed, its thread joined: it has
    // handed its result over) and runs its completion.
    void complete_running();
    // Waits up to `timeout` for the running job to hand its result over; then takes the job off
    // the slot as complete_running does and returns its link, else null.
    std::shared_ptr<Link> take_within(std::chrono::milliseconds timeout);
    void finish(const std::shared_ptr<Link>& link);   // complete_running's steps before the completion
    // Runs the completion of `link`'s result; the slot is already free for a new start.
    virtual void deliver(Link& link) = 0;
    // cut_off's steps that do not depend on the result: the link marked unwanted and its message
    // destroyed, the thread to the reaper. Returns the link so that its result can be dropped.
    std::shared_ptr<Link> detach();

    TreeReaper& m_reaper;
    std::shared_ptr<Link> m_link;             // the running job's; null when none runs
    GSource* m_source = nullptr;              // its message home (watch); null when none runs
    std::thread m_thread;                     // the running job's thread
    std::uint32_t m_generation = 0;

private:
    void drop_source();
};

// A slot whose jobs make a `Result` (movable). See JobSlotBase.
template <class Result>
class JobSlot : public JobSlotBase {
public:
    using JobSlotBase::JobSlotBase;
    ~JobSlot() override { cut_off(); }

    // Runs `work()` (returning a Result) on a new thread and, on the main thread, `done(Result&&)`
    // with what it made, unless the job is cut off first. A job still running is cut off first.
    // `work` is destroyed on the job's thread before the hand-over, so what it holds (nodes of a
    // tree) is let go of there. `done` may start the next job on this slot. Returns the job's
    // generation.
    template <class Work, class Done>
    std::uint32_t start(Work&& work, Done&& done) {
        cut_off();
        auto link = std::make_shared<TypedLink>();
        m_done = std::forward<Done>(done);
        m_link = link;
        watch();
        m_thread = start_thread([link, work = std::forward<Work>(work)]() mutable {
            std::optional<Result> result;
            {
                auto job = std::move(work);
                result.emplace(job());
            }
            std::unique_lock<std::mutex> lock(link->mutex);
            if (!link->wanted) {
                lock.unlock();
                return;   // cut off: nobody waits for the result, which is freed here
            }
            link->result = std::move(result);
            hand_over(*link);
            lock.unlock();
            wake_main();
        });
        return ++m_generation;
    }

    void cut_off() override {
        const std::shared_ptr<Link> link = detach();
        m_done = nullptr;
        if (!link) return;
        std::optional<Result> stale = take(*link);
        if (stale) m_reaper.drop(std::make_shared<const Result>(std::move(*stale)));
    }

    // Waits up to `timeout` for the running job's result. When it comes in time, the job is done
    // here: the result is returned to the caller instead of going to the completion, which never
    // runs (nor does its message). For short jobs whose result is best shown in the frame that
    // asked (one folder on a local disk); a slower one arrives through the main loop.
    std::optional<Result> wait(std::chrono::milliseconds timeout) {
        const std::shared_ptr<Link> link = take_within(timeout);
        if (!link) return std::nullopt;
        m_done = nullptr;
        return take(*link);
    }

    // Changes the result a job handed over and whose completion has not run (tests: a job's
    // outcome that real files cannot easily give). False when there is none.
    template <class F>
    bool edit_result(F&& edit) {
        if (!m_link) return false;
        auto& link = static_cast<TypedLink&>(*m_link);
        std::lock_guard<std::mutex> lock(link.mutex);
        if (!link.result) return false;
        edit(*link.result);
        return true;
    }

private:
    struct TypedLink : Link {
        std::optional<Result> result;         // under mutex: written by the job, taken by deliver
    };

    static std::optional<Result> take(Link& link) {
        std::lock_guard<std::mutex> lock(link.mutex);
        std::optional<Result> result = std::move(static_cast<TypedLink&>(link).result);
        static_cast<TypedLink&>(link).result.reset();
        return result;
    }

    void deliver(Link& link) override {
        std::optional<Result> result = take(link);
        std::function<void(Result&&)> done = std::move(m_done);
        m_done = nullptr;
        if (result && done) done(std::move(*result));
    }

    std::function<void(Result&&)> m_done;     // the running job's completion
};
