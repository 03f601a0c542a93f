#!/usr/bin/python3
"""The real program under the real Orca, as a blind user would use it by keyboard alone.

    orca_session.py EXPECT.json

Started by tests/test_accessible.cpp inside its own Xvfb and `dbus-run-session`, with its own
configuration folders (speech-dispatcher's dummy module in XDG_CONFIG_HOME). Starts the
accessibility bus, Orca (through orca_launcher.py, so that its debug file can be read while it
runs) and the program, sends keys with xdotool, and checks what Orca says (the debug file's
"SPEECH OUTPUT" lines): the end of the scan; a file marked and moved to the Trash by keyboard
alone, with the dialog and the banner; Undo; a search's count, and its field as an editable text
(a deleted character, the caret's); the Tree view's cells with their
headers; then, on a saved scan of 5,000 files in the Tree view, a burst of 200 Down presses,
after which the program must settle (no more CPU used) within the bounds given, of wall-clock
time after the last key and of CPU time for the whole burst. Prints one line
per check and the burst's figures; exits 0 when all passed.
"""
import json
import os
import re
import subprocess
import sys
import time

EXPECT = json.load(open(sys.argv[1], encoding="utf-8"))
WORK = EXPECT["work"]
ORCA_LOG = os.path.join(WORK, "orca-debug.txt")
FAILURES = []
PROCS = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        FAILURES.append(what)
    return ok


def spoken():
    """Everything Orca said so far, one entry per utterance."""
    try:
        with open(ORCA_LOG, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return []
    return re.findall(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{|$)", text, re.M)


def said_since(mark):
    return spoken()[mark:]


def wait_said(pattern, mark, seconds=8.0):
    """Waits until Orca said something matching `pattern` (a regular expression) since `mark`;
    returns the utterance or None."""
    rx = re.compile(pattern)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for s in said_since(mark):
            if rx.search(s):
                return s
        time.sleep(0.05)
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=False, timeout=30)


def start(cmd, log, env=None):
    out = open(log, "w", encoding="utf-8")
    p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, env=env)
    PROCS.append(p)
    return p


def stop_all():
    for p in reversed(PROCS):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


def focus_window():
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Kelvora$"],
                         capture_output=True, text=True, timeout=30).stdout.split()
    if not out:
        return None
    subprocess.run(["xdotool", "windowfocus", "--sync", out[0]], capture_output=True, timeout=10)
    return out[0]


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def program(args, log):
    env = dict(os.environ, KELVORA_DEBUG_LOG="1")
    return start([EXPECT["binary"]] + args, log, env)


def quit_program(p, what):
    key("ctrl+q")
    try:
        status = p.wait(30)
        check(status == 0, "%s exits cleanly (status %d)" % (what, status))
    except subprocess.TimeoutExpired:
        check(False, "%s exits" % what)
        p.kill()


def frames_line(log):
    with open(log, encoding="utf-8", errors="replace") as f:
        m = re.findall(r"frames (\d+), median draw ([\d.]+) ms, cpu ([\d.]+) s", f.read())
    return m[-1] if m else None


def main():
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], os.path.join(WORK, "bus.txt"))
    time.sleep(0.5)
    start(["/usr/bin/python3", EXPECT["launcher"], "--debug-file=" + ORCA_LOG],
          os.path.join(WORK, "orca.txt"))
    if not check(wait_said(r"Screen reader on", 0, 30) is not None, "Orca runs and speaks"):
        return

    # ---- the folder: scan end, a file moved to the Trash by keyboard alone, Undo, a search ----
    log1 = os.path.join(WORK, "kelvora-folder.txt")
    p = program([EXPECT["folder"]], log1)
    check(focus_window() is not None, "the window is found and focused")
    # The first scan of a small folder may end before Orca has found the window: F5 scans again
    # once Orca reads it.
    wait_said(re.escape(EXPECT["window"]), 0, 10)
    time.sleep(1)
    mark = len(spoken())
    key("F5")
    said = wait_said(re.escape(EXPECT["scan_complete"]), mark, 30)
    check(said is not None, "the end of the scan is announced: %r (%r)" % (said, said_since(mark)))
    time.sleep(0.5)

    mark = len(spoken())
    key("Home")
    said = wait_said(re.escape(EXPECT["first_tile"]), mark)
    check(said is not None, "Home selects the first tile and Orca says it: %r" % said)
    mark = len(spoken())
    key("Delete")
    check(wait_said(re.escape(EXPECT["marked"]), mark) is not None, "marking it is spoken (%r)" % said_since(mark))

    # F6 to the delete-list bar, Right to its Move to Trash button.
    mark = len(spoken())
    key("F6")
    check(wait_said(re.escape(EXPECT["delete_list"]), mark) is not None,
          "F6 reaches the delete-list bar (%r)" % said_since(mark))
    button = None
    for _ in range(6):
        button = wait_said(re.escape(EXPECT["move_to_trash"]) + " push button", mark, 1.5)
        if button:
            break
        key("Right")
    check(button is not None, "the focus reaches %r (%r)" % (EXPECT["move_to_trash"], said_since(mark)))
    mark = len(spoken())
    key("Return")
    said = wait_said(re.escape(EXPECT["confirm_message"]), mark)
    check(said is not None, "the confirmation is spoken: %r" % said)
    check(wait_said(re.escape(EXPECT["move_to_trash"]) + " push button", mark) is not None,
          "the focused button of the dialog is spoken (%r)" % said_since(mark))
    mark = len(spoken())
    key("Return")
    said = wait_said(re.escape(EXPECT["moved_banner"]), mark, 15)
    check(said is not None, "the banner is spoken: %r (%r)" % (said, said_since(mark)))
    check(not os.path.exists(EXPECT["victim"]), "the file went to the Trash")

    mark = len(spoken())
    key("ctrl+z")
    said = wait_said(re.escape(EXPECT["restored_banner"]), mark, 15)
    check(said is not None, "Undo is spoken: %r (%r)" % (said, said_since(mark)))
    time.sleep(0.5)
    check(os.path.exists(EXPECT["victim"]), "the file is back")

    mark = len(spoken())
    key("ctrl+f")
    time.sleep(0.3)
    for ch in EXPECT["query"]:
        key(ch)
        time.sleep(0.1)
    said = wait_said(re.escape(EXPECT["query_count"]), mark)
    check(said is not None, "the search's count is spoken: %r (%r)" % (said, said_since(mark)))
    # The field is an editable text: the character deleted and the one the caret moves over are said.
    mark = len(spoken())
    key("BackSpace")
    check(wait_said("^" + re.escape(EXPECT["query"][-1]) + "$", mark) is not None,
          "BackSpace says the character it deleted (%r)" % said_since(mark))
    mark = len(spoken())
    key("Left")
    check(wait_said("^" + re.escape(EXPECT["query"][-2]) + "$", mark) is not None,
          "Left says the character the caret moved over (%r)" % said_since(mark))
    key("Escape")
    time.sleep(0.3)

    # ---- the Tree view by keyboard: Tab to its toggle, Space, F6 to the view ----
    mark = len(spoken())
    toggle = None
    for _ in range(30):
        key("Tab")
        toggle = wait_said("^" + re.escape(EXPECT["tree_view"]) + " toggle button", mark, 0.8)
        if toggle:
            break
    check(toggle is not None, "Tab reaches the %r toggle (%r)" % (EXPECT["tree_view"], said_since(mark)[-6:]))
    key("space")
    time.sleep(0.8)
    key("F6")
    key("F6")
    time.sleep(0.5)
    mark = len(spoken())
    key("Home")
    said = wait_said(re.escape(EXPECT["first_row"]), mark)
    check(said is not None, "the Tree view's first row is spoken: %r" % said)
    mark = len(spoken())
    key("ctrl+Right")
    said = wait_said(re.escape(EXPECT["size_header"]), mark)
    check(said is not None, "Ctrl+Right reads the next cell with its column header: %r (%r)" % (said, said_since(mark)))
    joined = " ".join(said_since(mark))
    check(EXPECT["first_size"] in joined, "and the cell's own text %r (%r)" % (EXPECT["first_size"], joined))
    quit_program(p, "the program")

    # ---- the burst: 200 Down presses in the Tree view of 5,000 files ----
    log2 = os.path.join(WORK, "kelvora-burst.txt")
    mark = len(spoken())
    p = program([EXPECT["scan_file"]], log2)
    if not check(focus_window() is not None, "the saved scan's window is found"):
        return
    time.sleep(2)
    key("Down")
    check(wait_said(r"file-\d+\.bin", mark, 10) is not None, "the first row is spoken (%r)" % said_since(mark)[-3:])
    time.sleep(1)
    mark = len(spoken())
    before = cpu_seconds(p.pid)
    subprocess.run(["xdotool", "key", "--delay", "10"] + ["Down"] * EXPECT["burst"], timeout=120)
    sent = time.monotonic()
    # Settled: the program's CPU time has not grown for 300 ms.
    last_cpu, last_change = cpu_seconds(p.pid), time.monotonic()
    while time.monotonic() - last_change < 0.3 and time.monotonic() - sent < 60:
        time.sleep(0.02)
        now = cpu_seconds(p.pid)
        if now != last_cpu:
            last_cpu, last_change = now, time.monotonic()
    settle = max(0.0, last_change - sent)
    with open(log2, encoding="utf-8", errors="replace") as f:
        selected = re.findall(r"^kelvora: select (.*)$", f.read(), re.M)
    check(len(selected) >= EXPECT["burst"] + 1, "every key moved the selection (%d)" % len(selected))
    last = os.path.basename(selected[-1]) if selected else "?"
    said = wait_said(re.escape(last), mark, 5)
    check(said is not None, "Orca says the row the burst ended on, %r" % last)
    burst_cpu = last_cpu - before
    quit_program(p, "the program of the saved scan")
    figures = frames_line(log2)
    print("burst: %d keys, settled %.2f s after the last key, %.2f s of CPU for the burst; at exit %s" %
          (EXPECT["burst"], settle, burst_cpu,
           "frames %s, median draw %s ms, cpu %s s" % figures if figures else "no figures"), flush=True)
    check(settle <= EXPECT["settle_bound"], "the burst settles within %.1f s (%.2f s)" % (EXPECT["settle_bound"], settle))
    check(burst_cpu <= EXPECT["cpu_bound"], "the burst costs at most %.1f s of CPU (%.2f s)" % (EXPECT["cpu_bound"], burst_cpu))


try:
    main()
finally:
    stop_all()
    if os.environ.get("KELVORA_ORCA_LOG"):   # to read at leisure: Orca's whole debug file
        subprocess.run(["cp", ORCA_LOG, os.environ["KELVORA_ORCA_LOG"]], check=False)
if FAILURES:
    print("%d checks failed" % len(FAILURES), flush=True)
    with open(ORCA_LOG, encoding="utf-8", errors="replace") as f:
        lines = [l for l in f.read().splitlines() if "SPEECH OUTPUT" in l]
    print("--- what Orca said ---\n" + "\n".join(lines[-80:]), flush=True)
    sys.exit(1)
print("all checks passed", flush=True)
