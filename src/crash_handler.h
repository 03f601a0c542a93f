#pragma once
// On a fatal signal: writes a plain-text crash report, starts a separate process that asks the
// user for a description and hands the report to the mail program, then lets the signal end the
// process with its default action (so a core dump is still produced where configured).

class CrashHandler {
public:
    // Installs one-shot handlers for SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL and SIGTRAP.
    static void install();
    // The report path: $XDG_RUNTIME_DIR (or /tmp) + "/Kelvora_crash.txt".
    static const char* report_path();
};

void crashHandler(int signal);
