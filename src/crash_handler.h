#pragma once
// On a fatal signal: writes a plain-text crash report, starts a separate process that asks the
// user for a description and hands the report to the mail program, then lets the signal end the
// process with its default action (so a core dump is still produced where configured).

#include <string>
#include <thread>
#include <utility>

class CrashHandler {
public:
    // Installs one-shot handlers for SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL and SIGTRAP, and
    // prepares what the handler needs (it may then make async-signal-safe calls only). The
    // handlers run on an alternate signal stack, which install() gives the calling thread.
    static void install();
    // Gives the calling thread an alternate signal stack (once; unmapped when the thread ends), so
    // that a stack overflow on it still writes the report: the handler cannot run on the stack
    // that overflowed. A thread that has one already (a sanitizer's) keeps it. Every thread the
    // program starts calls this first (start_thread does).
    static void prepare_thread();
    // Where reports go: $XDG_RUNTIME_DIR when it is a folder private to the user, else
    // $XDG_STATE_HOME/Kelvora (default ~/.local/state/Kelvora, made 0700); empty when neither
    // can be used. A report is a new file "Kelvora_crash.txt" there, or "Kelvora_crash-N.txt"
    // when that name is taken; never a file reached through a link.
    static std::string report_folder();
};

void crashHandler(int signal);

// A std::thread running `fn` after CrashHandler::prepare_thread: how the program starts its threads.
template <class F>
std::thread start_thread(F&& fn) {
    return std::thread([fn = std::forward<F>(fn)]() mutable {
        CrashHandler::prepare_thread();
        fn();
    });
}
