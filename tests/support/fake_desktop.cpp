/*
 * Answers D-Bus calls for a file manager and a desktop portal from a background thread, so that
 * tests can script the replies and read back what was asked. The constructor starts the thread and
 * waits until run() has connected, registered its objects and claimed its names, or has failed.
 * From then on GDBus delivers calls on that thread through on_method_call() to handle(), which
 * passes trash calls on to handle_trash(). The setters and getters used by the test and the
 * handlers on the service thread share their state under m_mutex. The destructor stops the loop
 * and joins the thread, which undoes its own setup.
 */
#include "fake_desktop.h"

#include <fcntl.h>
#include <gio/gunixfdlist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace testenv {
namespace {

// GDBus checks incoming calls against these signatures before dispatching them, so the handlers
// unpack their parameters without testing the types. A changed signature needs the matching change
// in the format strings of handle() or handle_trash().
constexpr const char* INTROSPECTION = R"XML(
<node>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowFolders">
      <arg type="as" name="URIs" direction="in"/>
      <arg type="s" name="StartupId" direction="in"/>
    </method>
    <method name="ShowItems">
      <arg type="as" name="URIs" direction="in"/>
      <arg type="s" name="StartupId" direction="in"/>
    </method>
    <method name="ShowItemProperties">
      <arg type="as" name="URIs" direction="in"/>
      <arg type="s" name="StartupId" direction="in"/>
    </method>
  </interface>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
  </interface>
  <interface name="org.freedesktop.portal.Trash">
    <method name="TrashFile">
      <arg type="h" name="fd" direction="in"/>
      <arg type="u" name="result" direction="out"/>
    </method>
  </interface>
</node>
)XML";

constexpr const char* FM_NAME = "org.freedesktop.FileManager1";
constexpr const char* FM_PATH = "/org/freedesktop/FileManager1";
constexpr const char* PORTAL_NAME = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* SETTINGS_IFACE = "org.freedesktop.portal.Settings";
constexpr const char* TRASH_IFACE = "org.freedesktop.portal.Trash";

// Asks the bus daemon for a well-known name and waits up to 5 seconds for the answer. With this
// flag the daemon refuses at once when another connection holds the name, so any reply code but 1
// means the name is not ours.
bool request_name(GDBusConnection* conn, const char* name) {
    GVariant* r = g_dbus_connection_call_sync(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                              "org.freedesktop.DBus", "RequestName",
                                              g_variant_new("(su)", name, 4u /* DO_NOT_QUEUE */),
                                              G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000,
                                              nullptr, nullptr);
    if (!r) return false;
    guint32 code = 0;
    g_variant_get(r, "(u)", &code);
    g_variant_unref(r);
    return code == 1;   // primary owner
}

// Returning G_SOURCE_REMOVE makes the idle source fire once.
gboolean quit_loop(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
}

}  // namespace

// The context and loop exist before the thread starts, because run() uses both. The predicate also
// covers a thread that reports before the wait begins. After 20 seconds the constructor returns
// even without a report, so a test checks ok() before relying on the services.
FakeDesktop::FakeDesktop(bool file_manager, bool portal) {
    m_context = g_main_context_new();
    m_loop = g_main_loop_new(m_context, FALSE);
    m_thread = std::thread([this, file_manager, portal] { run(file_manager, portal); });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready_cv.wait_for(lock, std::chrono::seconds(20), [this] { return m_started; });
}

FakeDesktop::~FakeDesktop() {
    // Quitting through a source of the service's context cannot race with the loop's start.
    GSource* s = g_idle_source_new();
    // A direct quit before g_main_loop_run() would be lost, as the run sets the loop's running
    // flag again. The attached source stays pending until the loop dispatches it.
    g_source_set_callback(s, quit_loop, m_loop, nullptr);
    g_source_attach(s, m_context);
    g_source_unref(s);
    // The join comes before the unrefs because run() uses the context up to its last statement.
    if (m_thread.joinable()) m_thread.join();
    g_main_loop_unref(m_loop);
    g_main_context_unref(m_context);
}

// Body of the service thread: connect, register, claim names, report, serve until the loop quits,
// then undo the setup. A failed setup still reaches the report and the loop, so the constructor
// need not sit out its timeout and the destructor has a running loop to stop.
void FakeDesktop::run(bool file_manager, bool portal) {
    // GDBus delivers calls in the context that is the thread default at registration, so this push
    // must precede the registrations for the handlers to run on this thread.
    g_main_context_push_thread_default(m_context);
    bool ok = false;
    std::vector<guint> registrations;
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTROSPECTION, nullptr);
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (node && address) {
        // A connection of its own, not the process-wide one from g_bus_get_sync(), can be closed
        // at the end without disturbing other users of the bus in this process.
        m_conn = g_dbus_connection_new_for_address_sync(
            address,
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
    }
    g_free(address);
    if (m_conn) {
        // Exit-on-close would end the whole test process if the bus daemon stopped before this
        // object.
        g_dbus_connection_set_exit_on_close(m_conn, FALSE);
        static const GDBusInterfaceVTable vtable = {on_method_call, nullptr, nullptr, {}};
        ok = true;
        struct Service {
            bool wanted;
            const char* name;
            const char* path;
            const char* iface;
            const char* second_iface;   // another interface on the same object, or null
        };
        const Service services[] = {{file_manager, FM_NAME, FM_PATH, "org.freedesktop.FileManager1", nullptr},
                                    {portal, PORTAL_NAME, PORTAL_PATH, SETTINGS_IFACE, TRASH_IFACE}};
        for (const Service& s : services) {
            if (!s.wanted) continue;
            for (const char* iface : {s.iface, s.second_iface}) {
                if (!iface) continue;
                // The object pointer travels as user data and comes back as the self argument of
                // on_method_call().
                guint id = g_dbus_connection_register_object(
                    m_conn, s.path, g_dbus_node_info_lookup_interface(node, iface), &vtable, this,
                    nullptr, nullptr);
                // After one failure no further name is requested, yet the remaining objects are
                // still registered. The ids collected here are what the teardown unregisters.
                if (id == 0) ok = false;
                else registrations.push_back(id);
            }
            // Registered before the name is owned, so a caller never finds the name without
            // the object.
            if (ok && !request_name(m_conn, s.name)) ok = false;
        }
    }
    {
        // Both flags change under the lock, so the constructor cannot miss the change between
        // testing its predicate and going to sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ok = ok;
        m_started = true;
    }
    m_ready_cv.notify_all();

    g_main_loop_run(m_loop);

    // Calls left unanswered on purpose get an error reply here, while the connection is still
    // open. Returning a reply also gives up the reference to the invocation, which is what frees
    // the held ones.
    std::vector<GDBusMethodInvocation*> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        held.swap(m_held);
    }
    for (GDBusMethodInvocation* inv : held)
        g_dbus_method_invocation_return_dbus_error(inv, "org.freedesktop.DBus.Error.Failed", "stopped");
    if (m_conn) {
        for (guint id : registrations) g_dbus_connection_unregister_object(m_conn, id);
        g_dbus_connection_close_sync(m_conn, nullptr, nullptr);
        g_object_unref(m_conn);
    }
    if (node) g_dbus_node_info_unref(node);
    // Let pending dispatches of the closed connection run and release their references.
    while (g_main_context_iteration(m_context, FALSE)) {
    }
    g_main_context_pop_thread_default(m_context);
}

// Plain function for the C callback table. Whoever takes the invocation from here must either
// answer it once or keep it in m_held.
void FakeDesktop::on_method_call(GDBusConnection*, const char*, const char*, const char* interface_name,
                                 const char* method_name, GVariant* parameters,
                                 GDBusMethodInvocation* invocation, void* self) {
    static_cast<FakeDesktop*>(self)->handle(interface_name, method_name, parameters, invocation);
}

void FakeDesktop::handle(const char* interface_name, const char* method_name, GVariant* parameters,
                         GDBusMethodInvocation* invocation) {
    // Passed on before the lock is taken, because handle_trash() locks the same non-recursive
    // mutex itself.
    if (g_strcmp0(interface_name, TRASH_IFACE) == 0) {
        handle_trash(parameters, invocation);
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (g_strcmp0(interface_name, SETTINGS_IFACE) == 0) {
        // Counted before the key is looked at, so read_count() includes reads of settings that get
        // NotFound.
        ++m_reads;
        const gchar* ns = nullptr;
        const gchar* key = nullptr;
        // The & in the format borrows the strings from the parameters, so they need no freeing and
        // must not outlive them.
        g_variant_get(parameters, "(&s&s)", &ns, &key);
        if (g_strcmp0(ns, "org.freedesktop.appearance") != 0 || g_strcmp0(key, "color-scheme") != 0) {
            lock.unlock();
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.NotFound",
                                                       "Requested setting not found");
            return;
        }
        // The reply below adds one variant layer of its own. With m_value 1, Plain sends a variant
        // holding 1, Wrapped sends two nested variants around it and DoubleWrapped three.
        GVariant* value = nullptr;
        switch (m_answer) {
        case Answer::Plain: value = g_variant_new_uint32(m_value); break;
        case Answer::Wrapped: value = g_variant_new_variant(g_variant_new_uint32(m_value)); break;
        case Answer::DoubleWrapped:
            value = g_variant_new_variant(g_variant_new_variant(g_variant_new_uint32(m_value)));
            break;
        case Answer::String: value = g_variant_new_string("prefer-dark"); break;
        case Answer::Error:
            lock.unlock();
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed",
                                                       "no colour scheme");
            return;
        // Keeping the invocation without a reply leaves the caller waiting. The lock is released
        // by its destructor on return.
        case Answer::Silent: m_held.push_back(invocation); return;
        }
        lock.unlock();
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
        return;
    }
    // The Settings and Trash interfaces were dealt with above, so what arrives here is a
    // FileManager1 method; its three methods share one signature.
    Call call;
    call.method = method_name;
    const gchar** uris = nullptr;
    const gchar* startup = nullptr;
    // This format allocates the array but borrows its strings, so g_free() releases just the
    // array, after the strings were copied into the record.
    g_variant_get(parameters, "(^a&s&s)", &uris, &startup);
    for (const gchar** u = uris; u && *u; ++u) call.uris.push_back(*u);
    call.startup_id = startup ? startup : "";
    g_free(uris);
    // Recorded before the reply goes out, so a caller that has its answer already finds the call
    // in calls().
    m_calls.push_back(call);
    if (m_fm_silent) {
        m_held.push_back(invocation);
        return;
    }
    lock.unlock();
    // A null value is an empty reply, which fits methods declared without output arguments.
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

void FakeDesktop::handle_trash(GVariant* parameters, GDBusMethodInvocation* invocation) {
    TrashCall call;
    gint32 index = -1;
    // A D-Bus h value is an index into the descriptors attached to the message, not a descriptor:
    // 0 means the first one attached.
    g_variant_get(parameters, "(h)", &index);
    GUnixFDList* list = g_dbus_message_get_unix_fd_list(g_dbus_method_invocation_get_message(invocation));
    int fd = -1;
    // The list hands out a duplicate, which belongs to this function and is closed once it has
    // been examined.
    if (list && index >= 0 && index < g_unix_fd_list_get_length(list)) fd = g_unix_fd_list_get(list, index, nullptr);
    if (fd >= 0) {
        call.got_fd = true;
        struct stat st {};
        if (::fstat(fd, &st) == 0) {
            call.is_directory = S_ISDIR(st.st_mode);
            // A descriptor refers to a link itself when it was opened with O_PATH and O_NOFOLLOW;
            // an ordinary open follows the link, and fstat then describes the target.
            call.is_symlink = S_ISLNK(st.st_mode);
        }
        const int flags = ::fcntl(fd, F_GETFL);
        call.opened_as_directory = flags >= 0 && (flags & O_DIRECTORY) != 0;
        char link[4096];
        const std::string proc = "/proc/self/fd/" + std::to_string(fd);
        // readlink() writes no terminator, so the path is built from the returned length. On
        // failure the path stays empty and nothing is moved below.
        ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
        if (n > 0) call.path.assign(link, static_cast<std::size_t>(n));
        ::close(fd);
    }
    std::string folder;
    std::uint32_t reply = 0;
    bool move = false;
    {
        // The settings are copied out and the call recorded in one step, so the rename and the
        // reply run without the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        folder = m_trash_folder;
        reply = m_trash_reply;
        move = m_trash_move;
        m_trash_calls.push_back(call);
    }
    if (move && !call.path.empty() && !folder.empty()) {
        // For "/a/b/c.txt" the last slash is at 4, so the name is "c.txt" and the target is the
        // trash folder plus "/c.txt". rename() works within one file system, so both places must
        // share it.
        const std::size_t slash = call.path.find_last_of('/');
        const std::string name = slash == std::string::npos ? call.path : call.path.substr(slash + 1);
        std::rename(call.path.c_str(), (folder + "/" + name).c_str());
    }
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", reply));
}

// The three values change under one lock, so a call handled at the same time sees either the old
// set or the new one.
void FakeDesktop::set_trash(const std::string& trash_folder, std::uint32_t reply, bool move) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trash_folder = trash_folder;
    m_trash_reply = reply;
    m_trash_move = move;
}

std::vector<FakeDesktop::TrashCall> FakeDesktop::trash_calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_trash_calls;
}

// The value matters to the three numeric answers; String, Error and Silent leave it unused.
void FakeDesktop::set_color_scheme(Answer answer, std::uint32_t value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answer = answer;
    m_value = value;
}

// Affects calls that arrive later. Turning silence off does not answer the calls already held,
// which wait for the teardown in run().
void FakeDesktop::set_file_manager_silent(bool silent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fm_silent = silent;
}

// Returns a copy, so the test can go through it while the service thread records more calls.
std::vector<FakeDesktop::Call> FakeDesktop::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

int FakeDesktop::read_count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reads;
}

// Runs on the caller's thread, which GDBus connections allow. The null destination makes the
// signal a broadcast, so it reaches the connections that subscribed to it.
bool FakeDesktop::emit_setting_changed(const std::string& ns, const std::string& key, std::uint32_t value) {
    if (!m_conn) return false;
    GError* error = nullptr;
    gboolean sent = g_dbus_connection_emit_signal(
        m_conn, nullptr, PORTAL_PATH, SETTINGS_IFACE, "SettingChanged",
        g_variant_new("(ssv)", ns.c_str(), key.c_str(), g_variant_new_uint32(value)), &error);
    if (error) g_error_free(error);
    // Flushed so that the signal is on its way before the caller starts waiting for it.
    if (sent) g_dbus_connection_flush_sync(m_conn, nullptr, nullptr);
    return sent;
}

}  // namespace testenv
