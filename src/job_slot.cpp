#include "job_slot.h"

namespace {

// A source that is ready once its slot's job has handed its result over (prepare and check look
// under the link's lock, so what the job stored is seen by the completion).
struct JobSource {
    GSource source;
    JobSlotBase* slot;
};

}  // namespace

// Declared here rather than in the class: GLib's callbacks need plain functions.
struct JobSlotSourceFuncs {
    static gboolean prepare(GSource* source, gint* timeout) {
        *timeout = -1;
        return reinterpret_cast<JobSource*>(source)->slot->posted();
    }
    static gboolean check(GSource* source) { return reinterpret_cast<JobSource*>(source)->slot->posted(); }
    static gboolean dispatch(GSource* source, GSourceFunc, gpointer) {
        const auto* s = reinterpret_cast<JobSource*>(source);
        s->slot->complete_running();
        return G_SOURCE_REMOVE;
    }
};

namespace {

GSourceFuncs job_source_funcs = {JobSlotSourceFuncs::prepare, JobSlotSourceFuncs::check, JobSlotSourceFuncs::dispatch,
                                 nullptr, nullptr, nullptr};

}  // namespace

JobSlotBase::~JobSlotBase() { drop_source(); }

bool JobSlotBase::posted() const {
    if (!m_link) return false;
    std::lock_guard<std::mutex> lock(m_link->mutex);
    return m_link->ready;
}

void JobSlotBase::watch() {
    drop_source();
    GSource* source = g_source_new(&job_source_funcs, sizeof(JobSource));
    auto* s = reinterpret_cast<JobSource*>(source);
    s->slot = this;
    // At the priority of input events, above redraws and layout (GDK_PRIORITY_REDRAW and
    // GTK_PRIORITY_RESIZE lie between it and the default idle priority): frames that keep coming
    // must never hold back a finished job, just as they never hold back a click on Cancel.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_attach(source, nullptr);
    m_source = source;   // keeps the creation reference
}

void JobSlotBase::hand_over(Link& link) {
    link.ready = true;
    link.stored.notify_all();
}

void JobSlotBase::wake_main() { g_main_context_wakeup(nullptr); }

void JobSlotBase::drop_source() {
    if (!m_source) return;
    // Also while it dispatches: GLib keeps the source until its dispatch has returned.
    g_source_destroy(m_source);
    g_source_unref(m_source);
    m_source = nullptr;
}

void JobSlotBase::complete_running() {
    const std::shared_ptr<Link> link = m_link;
    if (!link) return;
    finish(link);
    deliver(*link);
}

void JobSlotBase::finish(const std::shared_ptr<Link>&) {
    drop_source();
    // The thread has stored its result; all it does after that is let go of its lock and end.
    if (m_thread.joinable()) m_thread.join();
    m_link.reset();
}

std::shared_ptr<JobSlotBase::Link> JobSlotBase::take_within(std::chrono::milliseconds timeout) {
    std::shared_ptr<Link> link = m_link;
    if (!link) return nullptr;
    {
        std::unique_lock<std::mutex> lock(link->mutex);
        if (!link->stored.wait_for(lock, timeout, [&] { return link->ready; })) return nullptr;
    }
    finish(link);
    return link;
}

std::shared_ptr<JobSlotBase::Link> JobSlotBase::detach() {
    ++m_generation;
    drop_source();
    std::shared_ptr<Link> link = std::move(m_link);
    m_link.reset();
    if (!link) return nullptr;
    {
        std::lock_guard<std::mutex> lock(link->mutex);
        link->wanted = false;
    }
    m_reaper.adopt(std::move(m_thread));
    return link;
}
