#pragma once
// On a fatal signal: writes a plain-text crash report, starts a separate process that asks the
// user for a description and hands the report to the mail program, then lets the signal end the
// process with its default action (so a core dump is still produced where configured).

#include <string>

class CrashHandler {
public:
    // Installs one-shot handlers for SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL and SIGTRAP, and
    // prepares what the handler needs (it may then make async-signal-safe calls only).
    static void install();
    // Where reports go: $XDG_RUNTIME_DIR when it is a folder private to the user, else
    // $XDG_STATE_HOME/Kelvora (default ~/.local/state/Kelvora, made 0700); empty when neither
    // can be used. A report is a new file "Kelvora_crash.txt" there, or "Kelvora_crash-N.txt"
    // when that name is taken; never a file reached through a link.
    static std::string report_folder();
};

void crashHandler(int signal);
