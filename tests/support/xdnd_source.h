#pragma once
// A drag source speaking XDND (version 5) to a window of another client, as a file manager does
// when a file is dragged onto it: enter, position, drop, the list handed over as the selection,
// finished. The pointer is not moved; xdotool cannot drag, this can.
#include <functional>
#include <string>

namespace testenv {

struct XdndOutcome {
    bool aware = false;       // the window says it takes XDND drops (XdndAware)
    bool accepted = false;    // its XdndStatus accepted the drag at the position
    bool asked = false;       // it asked for the data in the offered type, and was given it
    bool finished = false;    // XdndFinished came
    bool success = false;     // ... saying the drop was taken
};

// Drags `data` of type `type` (text/uri-list by default) onto the top-level window `target` to
// the point (x, y) of that window and drops it there. `while_hovering` runs once the target has
// answered the position, before the drop (a screenshot of the window during the drag).
XdndOutcome xdnd_drop(unsigned long target, int x, int y, const std::string& data,
                      const std::function<void()>& while_hovering = {}, const std::string& type = "text/uri-list",
                      int timeout_ms = 10000);

}  // namespace testenv
