#include "job_slot.h"

namespace {

void destroy_message(GSource* source) {
    g_source_destroy(source);
    g_source_unref(source);   // the reference the link held
}

}  // namespace

bool JobSlotBase::posted() const {
    if (!m_link) return false;
    std::lock_guard<std::mutex> lock(m_link->mutex);
    return m_link->posted != nullptr;
}

void JobSlotBase::hand_over(const std::shared_ptr<Link>& link) {
    link->ready = true;
    link->stored.notify_all();
    GSource* source = g_idle_source_new();
    // At the priority of input events, above redraws and layout (GDK_PRIORITY_REDRAW and
    // GTK_PRIORITY_RESIZE lie between it and the default idle priority): frames that keep coming
    // must never hold back a finished job, just as they never hold back a click on Cancel.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, dispatch, new std::shared_ptr<Link>(link),
                          [](gpointer data) { delete static_cast<std::shared_ptr<Link>*>(data); });
    link->posted = source;   // keeps the creation reference
    // Attached under the lock, so that everything the attach allocates is ordered before the main
    // thread's next look at the link (ThreadSanitizer does not see GLib's own locks).
    g_source_attach(source, nullptr);
}

gboolean JobSlotBase::dispatch(gpointer data) {
    const std::shared_ptr<Link> link = *static_cast<std::shared_ptr<Link>*>(data);
    // The slot is alive: a slot that lets go of a job destroys its message first.
    link->slot->complete(link);
    return G_SOURCE_REMOVE;
}

void JobSlotBase::complete(const std::shared_ptr<Link>& link) {
    if (link != m_link) return;
    GSource* posted = nullptr;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        posted = link->posted;
        link->posted = nullptr;
    }
    // Also when this runs from the message itself: GLib keeps the source and its data while it
    // dispatches.
    if (posted) destroy_message(posted);
    // The thread stored its result and posted under the lock; all it does after that is end.
    if (m_thread.joinable()) m_thread.join();
    m_link.reset();
    deliver(*link);
}

bool JobSlotBase::wait(std::chrono::milliseconds timeout) {
    const std::shared_ptr<Link> link = m_link;
    if (!link) return false;
    {
        std::unique_lock<std::mutex> lock(link->mutex);
        if (!link->stored.wait_for(lock, timeout, [&] { return link->ready; })) return false;
    }
    complete(link);
    return true;
}

std::shared_ptr<JobSlotBase::Link> JobSlotBase::detach() {
    ++m_generation;
    std::shared_ptr<Link> link = std::move(m_link);
    m_link.reset();
    if (!link) return nullptr;
    GSource* posted = nullptr;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        link->wanted = false;
        posted = link->posted;
        link->posted = nullptr;
    }
    if (posted) destroy_message(posted);
    m_reaper.adopt(std::move(m_thread));
    return link;
}
