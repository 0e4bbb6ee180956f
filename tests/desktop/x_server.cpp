/*
 * Wraps a private Xlib connection, opened on the display named by DISPLAY, that reads the window
 * manager's root-window properties and window geometry straight from the server, asks the window
 * manager to activate windows, and injects pointer input through XTEST. windowProperty is the
 * shared reader behind hasWindowManager, stacking and activeWindow, and stacking in turn feeds
 * isAbove and describeStacking. frameOf measures the window manager's frame by climbing to the
 * root's child, while clientOf measures the window itself. Each query goes to display_, so main
 * checks isOpen before it relies on the rest.
 */
#include "x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <QStringList>

#include <algorithm>

// A failed open leaves display_ null, which isOpen reports.
XServer::XServer() : display_(XOpenDisplay(nullptr)) {}

XServer::~XServer() {
    // Copying is deleted in the header, so one object owns and closes the connection.
    if (display_) XCloseDisplay(display_);
}

std::vector<XServer::Window> XServer::windowProperty(Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    const Atom property = XInternAtom(display_, name, False);
    // Reads up to 4096 32-bit items of type WINDOW without deleting the property; for format 32
    // Xlib returns each item as an unsigned long, which is why the buffer is read as unsigned
    // long. An absent property gives an empty list.
    if (XGetWindowProperty(display_, window, property, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                           &remaining, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        windows.assign(values, values + count);
    }
    // The buffer is freed even when its format was not 32.
    if (data) XFree(data);
    return windows;
}

bool XServer::hasWindowManager() {
    return !windowProperty(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK").empty();
}

std::vector<XServer::Window> XServer::stacking() {
    return windowProperty(DefaultRootWindow(display_), "_NET_CLIENT_LIST_STACKING");
}

bool XServer::isAbove(Window window, Window below) {
    const std::vector<Window> order = stacking();
    const auto upper = std::find(order.begin(), order.end(), window);
    const auto lower = std::find(order.begin(), order.end(), below);
    // Stacking runs bottom to top, so a later position means higher; if either window is missing
    // the answer is false.
    return upper != order.end() && lower != order.end() && upper > lower;
}

bool XServer::isViewable(Window window) {
    XWindowAttributes attributes{};
    // A failed query, as for a destroyed window, reads as not viewable; IsViewable also needs
    // every ancestor mapped.
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

XServer::Window XServer::activeWindow() {
    const std::vector<Window> active = windowProperty(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
    // 0 stands for no active window.
    return active.empty() ? 0 : active.front();
}

XServer::Window XServer::transientFor(Window window) {
    ::Window owner = 0;
    // 0 when the window has no WM_TRANSIENT_FOR hint.
    return XGetTransientForHint(display_, window, &owner) ? owner : 0;
}

// Climbs parents until the parent is the root: under a reparenting window manager this is the
// frame, otherwise the window itself.
XServer::Window XServer::rootChildOf(Window window) {
    for (;;) {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        // On a failed query the window reached so far is the answer.
        if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return window;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

QRect XServer::frameOf(Window window) {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // A root child's position is relative to the root, so it is the screen position; width and
    // height exclude the border. A failed call leaves the zeros, an empty rectangle at 0,0.
    XGetGeometry(display_, rootChildOf(window), &root, &x, &y, &width, &height, &border, &depth);
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

QRect XServer::clientOf(Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    ::Window child = 0;
    int x = 0;
    int y = 0;
    // Translating (-border, -border) gives the outer corner in root coordinates: a 2-pixel border
    // with the inside at 100,50 reads 98,48, while the size stays the inside size.
    XTranslateCoordinates(display_, window, attributes.root, -attributes.border_width,
                          -attributes.border_width, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

QRect XServer::screen() {
    XWindowAttributes root{};
    XGetWindowAttributes(display_, DefaultRootWindow(display_), &root);
    return {0, 0, root.width, root.height};
}

void XServer::activate(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    // Source 2: a pager or task bar, whose request the window manager carries out as the user's.
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with the substructure masks so the window manager receives the request; the
    // flush only sends it, nothing waits for it to be carried out.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

void XServer::click(QPoint place) {
    // Screen -1 moves the pointer on the current screen.
    XTestFakeMotionEvent(display_, -1, place.x(), place.y(), CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
}

QString XServer::describeStacking(Window main, Window card) {
    QStringList names;
    for (Window window : stacking())
        names << (window == main   ? QStringLiteral("main")
                  : window == card ? QStringLiteral("card")
                                   : QStringLiteral("other"));
    // Reads, for example, "other, main, card (bottom to top); card viewable".
    return names.join(QStringLiteral(", ")) +
           QStringLiteral(" (bottom to top); card %1").arg(isViewable(card) ? "viewable" : "not viewable");
}

void PrintTo(const QPoint& point, std::ostream* os) { *os << point.x() << ',' << point.y(); }

void PrintTo(const QRect& rect, std::ostream* os) {
    PrintTo(rect.topLeft(), os);
    *os << ' ' << rect.width() << 'x' << rect.height();
}
