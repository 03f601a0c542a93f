#include "tree_reaper.h"

#include <utility>

#include "crash_handler.h"

TreeReaper::~TreeReaper() { stop(); }

void TreeReaper::drop(std::shared_ptr<const void> garbage) {
    if (!garbage) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopping) {
        // A drop racing with stop: the thread may already have looked at the queue for the last
        // time, so the caller releases it.
        lock.unlock();
        garbage.reset();
        return;
    }
    m_queue.push_back(std::move(garbage));
    if (!m_thread.joinable()) m_thread = start_thread([this] { run(); });
    m_wake.notify_one();
}

namespace {
// A thread joined when the last handle to it goes: on the reaper's thread.
struct Joined {
    mutable std::thread thread;
    ~Joined() {
        if (thread.joinable()) thread.join();
    }
};
}  // namespace

void TreeReaper::adopt(std::thread thread) {
    if (!thread.joinable()) return;
    auto joined = std::make_shared<Joined>();
    joined->thread = std::move(thread);
    drop(std::shared_ptr<const void>(std::move(joined)));
}

void TreeReaper::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) return;   // stopping, and nothing is left
        std::vector<std::shared_ptr<const void>> batch;
        batch.swap(m_queue);
        m_busy = true;
        lock.unlock();
        const std::uint64_t count = batch.size();
        batch.clear();   // the freeing itself, outside the lock
        lock.lock();
        m_busy = false;
        m_released += count;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

void TreeReaper::wait_idle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void TreeReaper::stop() {
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_wake.notify_one();
        thread = std::move(m_thread);
    }
    if (thread.joinable()) thread.join();   // it empties the queue before it ends
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = false;
}

std::uint64_t TreeReaper::released() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_released;
}
