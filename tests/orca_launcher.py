#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca with its debug file written line by line, so that a test can read
what Orca says while it runs (Orca buffers the file otherwise). Arguments are Orca's own; the one
given as --debug-file=FILE is the file opened line-buffered. Not named orca.py: that would shadow
Orca's own package.

Orca keeps one instance per user by process name, machine-wide: it refuses to start while any
other process of the user is named "orca", and --replace kills them all. A test's Orca lives on
its own session bus and display, so that check is left out here (and the process keeps this
script's name): tests running side by side, and a user's own Orca, are left alone."""
import builtins
import sys

DEBUG_FILE = None
for arg in sys.argv[1:]:
    if arg.startswith("--debug-file="):
        DEBUG_FILE = arg.split("=", 1)[1]

_open = builtins.open


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if DEBUG_FILE is not None and str(file) == DEBUG_FILE and ("w" in mode or "a" in mode):
        return _open(file, mode, buffering=1, encoding=kwargs.get("encoding"))
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open
sys.argv[0] = "/usr/bin/orca"
with _open("/usr/bin/orca", encoding="utf-8") as source:
    code = compile(source.read(), "/usr/bin/orca", "exec")
script = {"__name__": "orca_script", "__file__": "/usr/bin/orca"}
exec(code, script)   # defines Orca's main without running it
script["otherOrcas"] = lambda: []
script["setProcessName"] = lambda name: None
sys.exit(script["main"]())
