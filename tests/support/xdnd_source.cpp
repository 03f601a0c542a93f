/*
 * Plays the source side of an XDND drag and drop against a window, over its own X connection, and
 * records how far the target went along. The exchange runs in strict order: check the target's
 * advertised version, take the selection, announce and position the drag, wait for the status
 * answer, then drop and serve the data until the target reports it has finished. One deadline
 * covers all the waiting, so a slow early step leaves less time for later ones.
 */
#include "xdnd_source.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace testenv {
namespace {

constexpr long XDND_VERSION = 5;

// The next event, waiting at most until `deadline`; false when none came in time.
bool next_event(Display* dpy, XEvent& ev, std::chrono::steady_clock::time_point deadline) {
    while (!XPending(dpy)) {
        // Recomputed on each pass, since the poll may wake without a complete event. Less than a
        // whole millisecond left counts as timed out, but an event already queued is returned even
        // after the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        ::poll(&p, 1, (int)left.count());
    }
    XNextEvent(dpy, &ev);
    return true;
}

void send_message(Display* dpy, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.display = dpy;
    ev.xclient.window = target;
    ev.xclient.message_type = type;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = l0;
    ev.xclient.data.l[1] = l1;
    ev.xclient.data.l[2] = l2;
    ev.xclient.data.l[3] = l3;
    ev.xclient.data.l[4] = l4;
    XSendEvent(dpy, target, False, NoEventMask, &ev);
    XFlush(dpy);
}

}  // namespace

// Each early return hands back the outcome as filled so far, so a caller can tell from its flags
// at which stage the drop stopped.
XdndOutcome xdnd_drop(unsigned long target, int x, int y, const std::string& data,
                      const std::function<void()>& while_hovering, const std::string& type, int timeout_ms) {
    XdndOutcome out;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return out;
    auto atom = [&](const char* name) { return XInternAtom(dpy, name, False); };
    const Atom aware = atom("XdndAware"), enter = atom("XdndEnter"), position = atom("XdndPosition"),
               status = atom("XdndStatus"), drop = atom("XdndDrop"), finished = atom("XdndFinished"),
               selection = atom("XdndSelection"), copy = atom("XdndActionCopy"), targets = atom("TARGETS"),
               offered = atom(type.c_str());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);

    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, rest = 0;
    unsigned char* prop = nullptr;
    long version = 0;
    // Xlib returns format 32 data as an array of long, even where long has 64 bits, hence the
    // cast. A missing property leaves the version at 0, which counts as not aware.
    if (XGetWindowProperty(dpy, target, aware, 0, 1, False, AnyPropertyType, &actual, &format, &count, &rest, &prop) ==
            Success &&
        prop && count == 1 && format == 32)
        version = *reinterpret_cast<long*>(prop);
    if (prop) XFree(prop);
    out.aware = version >= 3;
    if (!out.aware) {
        XCloseDisplay(dpy);
        return out;
    }
    // Both sides speak the lower version: a target advertising 4 gets 4, one advertising 6 gets 5.
    version = version < XDND_VERSION ? version : XDND_VERSION;

    const Window root = DefaultRootWindow(dpy);
    const Window source = XCreateSimpleWindow(dpy, root, 0, 0, 1, 1, 0, 0, 0);
    // Must precede the property change below, or its PropertyNotify would not be delivered. The
    // target's client messages need no mask, because they go to the window's creator.
    XSelectInput(dpy, source, PropertyChangeMask);
    // A server time stamp for the selection and the messages: that of a property change.
    XChangeProperty(dpy, source, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>("xdnd source"), 11);
    Time now = CurrentTime;
    XEvent ev;
    while (next_event(dpy, ev, deadline))
        if (ev.type == PropertyNotify) {
            now = ev.xproperty.time;
            break;
        }
    XSetSelectionOwner(dpy, selection, source, now);
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, target, root, x, y, &rx, &ry, &child);

    // The version sits in the top byte, so 5 is sent as 0x05000000; the clear lowest bit says that
    // the types are listed in the message itself.
    send_message(dpy, target, enter, (long)source, version << 24, (long)offered, 0, 0);
    // Root coordinates share one long: 100,50 becomes 100 * 65536 + 50 = 6553650. The mask keeps a
    // negative y from overwriting x.
    send_message(dpy, target, position, (long)source, 0, ((long)rx << 16) | (ry & 0xFFFF), (long)now, (long)copy);
    bool answered = false;
    while (!answered && next_event(dpy, ev, deadline))
        if (ev.type == ClientMessage && ev.xclient.message_type == status) {
            answered = true;
            out.accepted = (ev.xclient.data.l[1] & 1) != 0;
        }
    // Runs after a refusal too, before the drag is left or dropped, so the callback sees the
    // target still in its hover state.
    if (answered && while_hovering) while_hovering();
    if (!out.accepted) {
        send_message(dpy, target, atom("XdndLeave"), (long)source, 0, 0, 0, 0);
        XDestroyWindow(dpy, source);
        XCloseDisplay(dpy);
        return out;
    }

    send_message(dpy, target, drop, (long)source, 0, (long)now, 0, 0);
    while (!out.finished && next_event(dpy, ev, deadline)) {
        if (ev.type == SelectionRequest && ev.xselectionrequest.selection == selection) {
            const XSelectionRequestEvent& req = ev.xselectionrequest;
            XEvent reply{};
            reply.xselection.type = SelectionNotify;
            reply.xselection.display = dpy;
            reply.xselection.requestor = req.requestor;
            reply.xselection.selection = req.selection;
            reply.xselection.target = req.target;
            reply.xselection.time = req.time;
            reply.xselection.property = req.property;
            if (req.target == offered) {
                XChangeProperty(dpy, req.requestor, req.property, offered, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(data.data()), (int)data.size());
                out.asked = true;
            } else if (req.target == targets) {
                const Atom list[] = {targets, offered};
                XChangeProperty(dpy, req.requestor, req.property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(list), 2);
            } else {
                // A property of None tells the requestor that the conversion was refused.
                reply.xselection.property = None;
            }
            XSendEvent(dpy, req.requestor, False, NoEventMask, &reply);
            XFlush(dpy);
        } else if (ev.type == ClientMessage && ev.xclient.message_type == finished) {
            out.finished = true;
            // Before version 5 the finished message carries no result bit, so its arrival alone
            // counts as success.
            out.success = version < 5 || (ev.xclient.data.l[1] & 1) != 0;
        }
    }
    XDestroyWindow(dpy, source);
    XCloseDisplay(dpy);
    return out;
}

}  // namespace testenv
