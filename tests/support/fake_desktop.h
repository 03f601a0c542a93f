#pragma once
// A small desktop on a (private) session bus for tests: the file manager's FileManager1 service,
// which records the calls it receives, and the portal's Settings service, whose answer to
// Read("org.freedesktop.appearance", "color-scheme") is chosen by the test and which can emit
// SettingChanged. It runs on its own thread with its own GMainContext and bus connection, so the
// code under test can make synchronous calls from the test's thread.
#include <gio/gio.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testenv {

class FakeDesktop {
public:
    // What Read answers for the colour scheme.
    enum class Answer {
        Plain,          // (v) holding u
        Wrapped,        // (v) holding v holding u
        DoubleWrapped,  // (v) holding v holding v holding u
        String,         // (v) holding a string (not a scheme value)
        Error,          // a D-Bus error reply
        Silent,         // no reply at all (the caller times out)
    };

    struct Call {
        std::string method;             // "ShowItems" or "ShowFolders"
        std::vector<std::string> uris;
        std::string startup_id;
    };

    // Which services to own. Each owns its well-known name on the bus in DBUS_SESSION_BUS_ADDRESS.
    FakeDesktop(bool file_manager = true, bool portal = true);
    ~FakeDesktop();
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // True once the service thread has connected and owns the requested names.
    bool ok() const { return m_ok; }

    void set_color_scheme(Answer answer, std::uint32_t value = 0);
    // The file manager answers nothing when silent (the caller times out).
    void set_file_manager_silent(bool silent);
    std::vector<Call> calls() const;
    int read_count() const;

    // Emits SettingChanged(ns, key, <u value>) from the portal's object; false on failure.
    bool emit_setting_changed(const std::string& ns, const std::string& key, std::uint32_t value);

    // ---- The portal's Trash service (owned together with Settings) ----
    // One TrashFile call as the service saw it.
    struct TrashCall {
        bool got_fd = false;               // the message carried a descriptor at the given index
        std::string path;                  // what /proc/self/fd named for that descriptor
        bool is_directory = false;         // fstat of the descriptor
        bool opened_as_directory = false;  // O_DIRECTORY in the descriptor's status flags
        bool is_symlink = false;           // the descriptor itself refers to a symbolic link
    };
    // What TrashFile does: with `move`, renames the object it received into `trash_folder`
    // (keeping its name), then replies `reply`. Until this is called it replies 0 and moves nothing.
    void set_trash(const std::string& trash_folder, std::uint32_t reply = 1, bool move = true);
    std::vector<TrashCall> trash_calls() const;

private:
    static void on_method_call(GDBusConnection*, const char* sender, const char* object_path,
                               const char* interface_name, const char* method_name,
                               GVariant* parameters, GDBusMethodInvocation* invocation, void* self);
    void run(bool file_manager, bool portal);
    void handle(const char* interface_name, const char* method_name, GVariant* parameters,
                GDBusMethodInvocation* invocation);
    void handle_trash(GVariant* parameters, GDBusMethodInvocation* invocation);

    mutable std::mutex m_mutex;          // guards everything below it, written on both threads
    std::condition_variable m_ready_cv;
    bool m_started = false;              // set by the service thread once setup ended
    bool m_ok = false;
    Answer m_answer = Answer::Plain;
    std::uint32_t m_value = 0;
    bool m_fm_silent = false;
    std::vector<Call> m_calls;
    int m_reads = 0;
    std::vector<GDBusMethodInvocation*> m_held;   // unanswered invocations, released at the end
    std::string m_trash_folder;
    std::uint32_t m_trash_reply = 0;
    bool m_trash_move = false;
    std::vector<TrashCall> m_trash_calls;

    GMainContext* m_context = nullptr;   // the service thread's context
    GMainLoop* m_loop = nullptr;
    GDBusConnection* m_conn = nullptr;
    std::thread m_thread;
};

}  // namespace testenv
