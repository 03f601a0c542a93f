#pragma once
// Lets go of dropped trees on a thread of its own. Freeing a scanned tree costs time in proportion
// to its entries (a tree of ten million entries takes seconds), and a tree is dropped on the main
// thread (a rescan, a new scan, closing the window, the end of a deletion job's record); handing
// the last handles here keeps that time off the main loop.
//
// Only what is handed over is released here. Nodes are shared by handle, so a node that someone
// else still holds lives on and is released by whoever drops it last; a dropped tree must
// therefore be handed over together with every handle into it that its owner keeps.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TreeReaper {
public:
    TreeReaper() = default;
    // Releases whatever is still queued and joins the thread.
    ~TreeReaper();
    TreeReaper(const TreeReaper&) = delete;
    TreeReaper& operator=(const TreeReaper&) = delete;

    // Takes over one handle of anything (a tree's root, a vector of nodes, a job record) and
    // releases it on the reaper's thread, started on first use. Null handles are ignored. Safe
    // from any thread; never blocks on the freeing itself.
    void drop(std::shared_ptr<const void> garbage);
    // Convenience for a batch of handles of one kind: they are moved into one heap vector.
    template <class T>
    void drop_all(std::vector<T>&& handles) {
        if (!handles.empty()) drop(std::make_shared<const std::vector<T>>(std::move(handles)));
    }

    // Takes over a thread that was asked to stop and joins it on the reaper's thread, so that
    // whoever asked never waits for it. The thread must not use what the caller frees meanwhile.
    void adopt(std::thread thread);

    // Blocks until everything handed over before the call has been released (tests, benchmarks).
    void wait_idle();
    // Releases what is queued, then joins the thread. A drop made while this runs is released by
    // its caller; a later drop starts the thread again.
    void stop();
    // Batches released so far (tests).
    std::uint64_t released() const;

private:
    void run();

    mutable std::mutex m_mutex;                          // guards everything below
    std::condition_variable m_wake;                      // work arrived or stopping
    std::condition_variable m_idle;                      // the queue ran empty
    std::vector<std::shared_ptr<const void>> m_queue;    // written by drop, emptied by run
    bool m_busy = false;                                 // run holds a batch it is releasing
    bool m_stopping = false;
    std::uint64_t m_released = 0;
    std::thread m_thread;                                // started by the first drop, joined by stop
};
