// What the X server itself says about the windows, through a connection of the test's own (never Qt's
// flags): the window manager's stacking, the active window, map states, frames; and real input through
// the XTEST extension.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>
#include <vector>

struct _XDisplay;

class XServer {
public:
    using Window = unsigned long;

    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isOpen() const { return display_ != nullptr; }
    // Whether a window manager has announced itself on the root window (_NET_SUPPORTING_WM_CHECK).
    bool hasWindowManager();
    // The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
    std::vector<Window> stacking();
    // Whether window is in the stacking order and above below.
    bool isAbove(Window window, Window below);
    bool isViewable(Window window);
    Window activeWindow();
    Window transientFor(Window window);
    // The window manager's frame around window: its place on the screen.
    QRect frameOf(Window window);
    // The window itself, its absolute place on the screen (as xwininfo's "Absolute upper-left" reads it).
    QRect clientOf(Window window);
    // The whole screen, the root window's size.
    QRect screen();
    // Asks the window manager to activate window, as a click on its title bar or a task bar does.
    void activate(Window window);
    // A press and release of the left button at a place on the screen.
    void click(QPoint place);
    // The stacking as a failure report shows it: "other, main, card", and whether the card is viewable.
    QString describeStacking(Window main, Window card);

private:
    std::vector<Window> windowProperty(Window window, const char* name);
    Window rootChildOf(Window window);

    _XDisplay* display_ = nullptr;
};

// A failure report shows the places as numbers ("10,20" and "10,20 30x40").
void PrintTo(const QPoint& point, std::ostream* os);
void PrintTo(const QRect& rect, std::ostream* os);
