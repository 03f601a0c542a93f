#!/usr/bin/python3
"""A screen reader's view of the real program, through AT-SPI.

    accessible_client.py EXPECT.json

Started by tests/test_accessible.cpp inside its own Xvfb and `dbus-run-session`. Starts the
binary on the generated tree, finds its window and canvas, and checks what a screen reader gets:
the tiles with the painted names and sizes and extents inside the canvas, a hit test on the largest
tile, "zoom" replacing the children (the old ones defunct), the arrow keys moving the focus with
events, the tile menu and a confirmation dialog with their buttons (focus into the dialog and back),
and the Tree view's cells. EXPECT.json holds the binary, the tree and the texts the program paints
in the language under test. Prints one line per check; exits 0 when all passed.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

EXPECT = json.load(open(sys.argv[1], encoding="utf-8"))
FAILURES = []
EVENTS = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        FAILURES.append(what)
    return ok


def pump(seconds, until=None):
    """Runs the main loop (AT-SPI events arrive through it) until `until()` or the time is up. An
    object that goes while `until` reads it (the exposed objects are replaced as frames paint)
    counts as "not yet"."""
    context = GLib.MainContext.default()

    def done():
        try:
            return until()
        except GLib.GError:
            return False

    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until is not None and done():
            return True
        time.sleep(0.02)
    return done() if until is not None else True


def on_event(event):
    try:
        EVENTS.append((event.type, event.source.name if event.source else "", event.detail1,
                       event.source.getRoleName() if event.source else ""))
    except Exception:   # the source may be gone already
        EVENTS.append((event.type, "", event.detail1, ""))


def events_since(mark, kind):
    return [e for e in EVENTS[mark:] if e[0].startswith(kind)]


def children(obj):
    """The children there are now; none of an object that went while it was being walked (the
    exposed objects are replaced whenever a frame paints something else)."""
    out = []
    try:
        for i in range(obj.childCount):
            c = obj.getChildAtIndex(i)
            if c is not None:
                out.append(c)
    except GLib.GError:
        pass
    return out


def find(obj, pred, depth=0):
    if depth > 6:
        return None
    for c in children(obj):
        try:
            if pred(c):
                return c
        except Exception:
            continue
        hit = find(c, pred, depth + 1)
        if hit is not None:
            return hit
    return None


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def states(obj):
    return obj.getState()


def do_action(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    return False


def key(keysym_name):
    # Without a window manager xdotool may complain about the focus; the key still arrives.
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=False, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--clearmodifiers", keysym_name], check=False, stderr=subprocess.DEVNULL)


def by_role(parent, role):
    return [c for c in children(parent) if c.getRoleName() == role]


# ---- start the program and find it ----
for kind in ("object:state-changed", "object:active-descendant-changed", "object:children-changed",
             "object:selection-changed", "object:property-change:accessible-name"):
    pyatspi.Registry.registerEventListener(on_event, kind)

log = open(EXPECT["log"], "w")
env = dict(os.environ, KELVORA_DEBUG_LOG="1")
proc = subprocess.Popen([EXPECT["binary"], EXPECT["tree"]], env=env, stdout=log, stderr=log)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "io.github.kelvora.Kelvora":   # the program name, which is the desktop file's
            return app
    return None


app = None
pump(20, lambda: find_app() is not None)
app = find_app()
if not check(app is not None, "the application is on the accessibility bus"):
    proc.kill()
    sys.exit(1)
# Titled "Kelvora" before a scan, "<shown folder> — Kelvora" after.
WINDOW = subprocess.run(["xdotool", "search", "--sync", "--name", "(^| \u2014 )Kelvora$"], capture_output=True, text=True,
                        timeout=20).stdout.split()[0]
frame = children(app)[0]
canvas = find(frame, lambda o: o.getRoleName() == "panel" and by_role(o, "status bar"))
check(canvas is not None, "the canvas is a panel whose status bar a screen reader finds")
check(canvas is not None and not states(canvas).contains(pyatspi.STATE_MANAGES_DESCENDANTS),
      "the canvas does not manage its descendants (a screen reader looks for the bars inside it)")
canvas_box = extents(canvas)


def the_map():
    return find(canvas, lambda o: o.getRoleName() == "list" and o.name == EXPECT["map"], 0)


def tiles():
    m = the_map()
    return by_role(m, "list item") if m is not None else []


pump(20, lambda: len(tiles()) >= len(EXPECT["tiles"]))
check(the_map() is not None and states(the_map()).contains(pyatspi.STATE_MANAGES_DESCENDANTS),
      "the map manages its tiles: they are made when asked for, never all walked")

# ---- the tiles: names and sizes as painted, extents inside the canvas ----
shown = tiles()
check(len(shown) == len(EXPECT["tiles"]), "one list item per tile (%d, expected %d)" % (len(shown), len(EXPECT["tiles"])))
for tile, want in zip(shown, EXPECT["tiles"]):
    check(tile.name.startswith(want["prefix"]), "tile named %r starts with %r" % (tile.name, want["prefix"]))
    check(want["share"] in tile.name, "tile %r tells its share %r" % (tile.name, want["share"]))
    x, y, w, h = extents(tile)
    cx, cy, cw, ch = canvas_box
    check(w > 0 and h > 0 and x >= cx and y >= cy and x + w <= cx + cw and y + h <= cy + ch,
          "tile %r lies inside the canvas: %s in %s" % (tile.name, (x, y, w, h), canvas_box))
junk = [t for t in shown if t.name.startswith(EXPECT["junk_tile"] + ",")]
check(junk and EXPECT["junk_text"] in junk[0].description, "the junk folder's description says it is junk")

# ---- hit test on the largest tile ----
largest = shown[0]
x, y, w, h = extents(largest)
hit = canvas.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
check(hit is not None and hit.getRoleName() == "list", "the point on the largest tile lies in the map list")
if hit is not None:
    inner = hit.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
    check(inner is not None and inner.name == largest.name, "the hit test finds the largest tile: %r" %
          (inner.name if inner is not None else None))

# ---- the arrow keys move the selection: focus and selection events ----
mark = len(EVENTS)
key("Home")
pump(5, lambda: any(e[0] == "object:state-changed:focused" and e[2] == 1 for e in EVENTS[mark:]))
focused = [e for e in events_since(mark, "object:state-changed:focused") if e[2] == 1]
check(focused and focused[-1][1] == largest.name, "Home focuses the largest tile: %r" % (focused[-1:],))
check(any(e[0] == "object:active-descendant-changed" for e in EVENTS[mark:]), "active-descendant-changed is sent")
check(states(largest).contains(pyatspi.STATE_SELECTED) and states(largest).contains(pyatspi.STATE_FOCUSED),
      "the largest tile is selected and focused")
mark = len(EVENTS)
key("Right")
pump(5, lambda: any(e[0] == "object:state-changed:focused" and e[2] == 1 for e in EVENTS[mark:]))
focused = [e for e in events_since(mark, "object:state-changed:focused")]
check(any(e[2] == 0 and e[1] == largest.name for e in focused), "Right takes the focus off the largest tile")
check(any(e[2] == 1 and e[1] != largest.name for e in focused), "Right puts the focus on the tile beside it")
key("Home")
pump(1)

# ---- the tile menu: its rows are menu items ----
mark = len(EVENTS)
check(do_action(largest, "menu"), "the largest tile has a \"menu\" action")
pump(5, lambda: find(canvas, lambda o: o.getRoleName() == "menu", 0) is not None)
menu = find(canvas, lambda o: o.getRoleName() == "menu", 0)
if check(menu is not None, "the tile menu is exposed as a menu"):
    rows = [c.name for c in by_role(menu, "menu item")]
    for want in EXPECT["menu_rows"]:
        check(want in rows, "the tile menu offers %r (rows %r)" % (want, rows))
    key("Escape")
    pump(5, lambda: states(menu).contains(pyatspi.STATE_DEFUNCT))
    check(states(menu).contains(pyatspi.STATE_DEFUNCT), "the closed menu reports itself defunct")

# ---- the folder button's quick pick: the folders scanned last as rows ----
pick = find(canvas, lambda o: o.name == EXPECT["quick_pick"] and o.getRoleName() != "menu")
if check(pick is not None, "the %r button is exposed" % EXPECT["quick_pick"]):
    do_action(pick, "activate")
    pump(5, lambda: find(canvas, lambda o: o.getRoleName() == "menu", 0) is not None)
    menu = find(canvas, lambda o: o.getRoleName() == "menu", 0)
    if check(menu is not None, "the quick pick is exposed as a menu"):
        rows = [c.name for c in by_role(menu, "menu item")]
        check(EXPECT["recent_row"] in rows, "the quick pick offers the folder scanned before (rows %r)" % rows)
        key("Escape")
        pump(5, lambda: states(menu).contains(pyatspi.STATE_DEFUNCT))

# ---- a confirmation dialog: modal, its message and buttons; focus into it and back ----
check(do_action(largest, "mark"), "the largest tile has a \"mark\" action")
pump(5, lambda: find(canvas, lambda o: o.getRoleName() == "push button" and o.name == EXPECT["move_to_trash"]) is not None)
move = find(canvas, lambda o: o.getRoleName() == "push button" and o.name == EXPECT["move_to_trash"])
check(EXPECT["marked"] in largest.description, "the marked tile says so in its description: %r" % largest.description)
if check(move is not None, "the delete list's %r button is exposed" % EXPECT["move_to_trash"]):
    mark = len(EVENTS)
    do_action(move, "activate")
    pump(5, lambda: find(canvas, lambda o: o.getRoleName() == "dialog", 0) is not None)
    dialog = find(canvas, lambda o: o.getRoleName() == "dialog", 0)
    if check(dialog is not None, "the confirmation is a dialog"):
        check(states(dialog).contains(pyatspi.STATE_MODAL), "the dialog is modal")
        check(dialog.name == EXPECT["move_to_trash"], "the dialog's title %r" % dialog.name)
        check(dialog.description == EXPECT["confirm_message"], "the dialog's message %r" % dialog.description)
        labels = [l.name for l in by_role(dialog, "label")]
        check(EXPECT["confirm_item"] in labels, "the dialog names the item it moves: %r" % labels)
        buttons = by_role(dialog, "push button")
        names = [b.name for b in buttons]
        check(names == [EXPECT["cancel"], EXPECT["move_to_trash"]], "the dialog's buttons %r" % names)
        pump(3, lambda: any(e[0] == "object:state-changed:focused" and e[2] == 1 and e[3] == "push button"
                            for e in EVENTS[mark:]))
        into = [e for e in events_since(mark, "object:state-changed:focused") if e[2] == 1]
        check(into and into[-1][1] == EXPECT["move_to_trash"] and into[-1][3] == "push button",
              "the focus moves onto the button Return presses: %r" % (into[-1:],))
        mark = len(EVENTS)
        cancel = [b for b in buttons if b.name == EXPECT["cancel"]]
        if cancel:
            do_action(cancel[0], "activate")
        pump(5, lambda: states(dialog).contains(pyatspi.STATE_DEFUNCT))
        check(states(dialog).contains(pyatspi.STATE_DEFUNCT), "the dialog reports itself defunct once closed")
        pump(3, lambda: any(e[0] == "object:state-changed:focused" and e[2] == 1 for e in EVENTS[mark:]))
        back = [e for e in events_since(mark, "object:state-changed:focused") if e[2] == 1]
        check(back and back[-1][1] == largest.name, "the focus goes back to the selected tile: %r" % (back[-1:],))

# ---- "zoom" replaces the children: the old ones defunct, the folder's own shown ----
folder = [t for t in tiles() if t.name.startswith(EXPECT["zoom_folder"] + ",")]
if check(folder, "the folder %r has a tile" % EXPECT["zoom_folder"]):
    old = tiles()
    mark = len(EVENTS)
    check(do_action(folder[0], "zoom"), "the folder's tile has a \"zoom\" action")
    pump(10, lambda: sorted(t.name.split(",")[0] for t in tiles()) == sorted(EXPECT["zoom_children"]))
    names = sorted(t.name.split(",")[0] for t in tiles())
    check(names == sorted(EXPECT["zoom_children"]), "the list now holds the folder's children: %r" % names)
    check(all(states(t).contains(pyatspi.STATE_DEFUNCT) for t in old), "the tiles of before report DEFUNCT")
    # Until the frame that replaced them, the old tiles kept their texts (no share "of" the new folder).
    renamed = [e for e in events_since(mark, "object:property-change:accessible-name") if e[3] == "list item"]
    check(not renamed, "no tile was renamed on its way out: %r" % renamed[:3])
    # Signals are dispatched by the main loop, after the replies that were waited for.
    pump(3, lambda: events_since(mark, "object:children-changed:remove") and events_since(mark, "object:children-changed:add"))
    check(events_since(mark, "object:children-changed:remove"), "children-changed:remove was sent")
    check(events_since(mark, "object:children-changed:add"), "children-changed:add was sent")
    key("BackSpace")
    pump(10, lambda: len(tiles()) == len(EXPECT["tiles"]))

# ---- the Tree view: a tree table whose cells carry the columns' figures ----
toggle = find(canvas, lambda o: o.getRoleName() == "toggle button" and o.name == EXPECT["tree_view"])
if check(toggle is not None, "the toolbar's %r segment is a toggle button" % EXPECT["tree_view"]):
    do_action(toggle, "activate")
    pump(10, lambda: find(canvas, lambda o: o.getRoleName() == "tree table", 0) is not None)
    table_obj = find(canvas, lambda o: o.getRoleName() == "tree table", 0)
    if check(table_obj is not None, "the Tree view is a tree table"):
        pump(5, lambda: table_obj.queryTable().nRows >= len(EXPECT["tiles"]))
        table = table_obj.queryTable()
        check(table.nColumns == 5 and table.nRows == len(EXPECT["tiles"]),
              "the table has %d rows of 5 columns (%d, %d)" % (len(EXPECT["tiles"]), table.nRows, table.nColumns))
        heads = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        check(heads == EXPECT["headers"], "the column headers %r" % heads)
        for r, want in enumerate(EXPECT["rows"][:table.nRows]):
            cells = [table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
            check(cells[:3] == want, "row %d reads %r (expected %r)" % (r, cells, want))
        first = table.getAccessibleAt(0, 0)
        check(tuple(first.queryTableCell().position)[-2:] == (0, 0), "the first cell knows its place")

# Exit as the user would (Ctrl+Q), so that a sanitizer build checks for leaks at the end.
key("ctrl+q")
try:
    status = proc.wait(60)
    check(status == 0, "the program exits cleanly (status %d)" % status)
except subprocess.TimeoutExpired:
    proc.kill()
    check(False, "the program exits on Ctrl+Q")
print("checks failed: %d" % len(FAILURES) if FAILURES else "all checks passed", flush=True)
sys.exit(1 if FAILURES else 0)
