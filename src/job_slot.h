#pragma once
// One background job at a time, from its start to its completion on the main thread: the job's
// thread (start_thread: an alternate signal stack), its generation, the hand-over of its result
// under a lock, the message that carries the result home, the dropping of a result nobody wants,
// and the reaper for a thread that is still busy when it is no longer wanted.
//
// Threads: start, cut_off, wait, running, posted and the completion run on the main thread (the
// thread that runs the default GLib main context). The job's work runs on its own thread and sees
// nothing of the slot but its link; once the slot has cut it off, it never touches anything the
// caller owns again, and its result is freed on its own thread.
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
    virtual ~JobSlotBase() = default;

    // A job was started and its completion has not run yet (nor was it cut off).
    bool running() const { return m_link != nullptr; }
    // The running job has handed its result over; its completion waits for the main loop.
    bool posted() const;
    // Bumped by every start and every cut_off: the job of an older generation is never completed.
    std::uint32_t generation() const { return m_generation; }

    // The running job is of no use any more: its completion never runs, a result it handed over
    // already goes to the reaper, and its thread is handed to the reaper (never joined here), so
    // this returns at once whatever the job is doing. A job that can stop early is told to by
    // its own means (a cancel flag) before this. Nothing to do when no job runs.
    virtual void cut_off() = 0;
    // Waits up to `timeout` for the running job's result; when it comes in time, runs the
    // completion here and now (its message then never runs) and returns true. For short jobs
    // whose result is best shown in the same frame (a folder on a local disk).
    bool wait(std::chrono::milliseconds timeout);

protected:
    // The one thing the job's thread and the main thread share, made anew for every start.
    struct Link {
        std::mutex mutex;                     // guards everything below
        std::condition_variable stored;       // notified when the result is stored
        bool wanted = true;                   // false once cut off: the thread keeps its result
        bool ready = false;                   // the result is stored
        GSource* posted = nullptr;            // the message home, until the main thread takes it
        JobSlotBase* slot = nullptr;          // set before the thread starts; read on the main thread
        virtual ~Link() = default;
    };

    // On the job's thread, `link->mutex` held by `lock`, the result stored: marks it ready and
    // posts the completion to the main loop. Under the lock, so that a cut_off either sees the
    // message and destroys it or is seen by the thread, which then posts nothing.
    static void hand_over(const std::shared_ptr<Link>& link);
    // Takes the running job off the slot (its message destroyed, its thread joined: it has
    // handed its result over) and runs its completion.
    void complete(const std::shared_ptr<Link>& link);
    // Runs the completion of `link`'s result; the slot is already free for a new start.
    virtual void deliver(Link& link) = 0;
    // cut_off's steps that do not depend on the result: the link marked unwanted and its message
    // destroyed, the thread to the reaper. Returns the link so that its result can be dropped.
    std::shared_ptr<Link> detach();

    TreeReaper& m_reaper;
    std::shared_ptr<Link> m_link;             // the running job's; null when none runs
    std::thread m_thread;                     // the running job's thread
    std::uint32_t m_generation = 0;

private:
    static gboolean dispatch(gpointer data);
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
        link->slot = this;
        m_done = std::forward<Done>(done);
        m_link = link;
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
            hand_over(link);
        });
        return ++m_generation;
    }

    void cut_off() override {
        const std::shared_ptr<Link> link = detach();
        m_done = nullptr;
        if (!link) return;
        std::optional<Result> stale;
        {
            std::lock_guard<std::mutex> lock(link->mutex);
            stale = std::move(static_cast<TypedLink&>(*link).result);
        }
        if (stale) m_reaper.drop(std::make_shared<const Result>(std::move(*stale)));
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

    void deliver(Link& link) override {
        std::optional<Result> result;
        {
            std::lock_guard<std::mutex> lock(link.mutex);
            result = std::move(static_cast<TypedLink&>(link).result);
        }
        std::function<void(Result&&)> done = std::move(m_done);
        m_done = nullptr;
        if (result && done) done(std::move(*result));
    }

    std::function<void(Result&&)> m_done;     // the running job's completion
};
