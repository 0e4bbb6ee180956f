#include "input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace windows {

namespace {
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

bool isPress(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::KeyPress;
}

// A window of its own other than a menu: a card or a message box that the window owns.
bool isOwnedWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->isWindow() && widget->windowType() != Qt::Popup;
}
}  // namespace

InputBlocker::InputBlocker(QWidget& window, std::function<void()> onHeldInput)
    : window_(window), onHeldInput_(std::move(onHeldInput)) {}

InputBlocker::~InputBlocker() { setBlocking(false); }

void InputBlocker::setBlocking(bool blocking) {
    if (blocking == blocking_) return;
    blocking_ = blocking;
    if (!blocking) {
        qApp->removeEventFilter(this);
        return;
    }
    // An open menu would otherwise keep every click of the program to itself while it takes none.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && belongsToWindow(popup)) popup->close();
    qApp->installEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (!isInput(event->type()) || !belongsToWindow(watched)) return false;
    if (isPress(event->type()) && onHeldInput_) onHeldInput_();
    return true;
}

bool InputBlocker::belongsToWindow(const QObject* object) const {
    // Menus are windows of their own, so the object tree is followed rather than the widgets' windows,
    // up to the first window that is not a menu.
    for (; object; object = object->parent()) {
        if (object == &window_) return true;
        if (isOwnedWindow(object)) return false;
    }
    return false;
}

}  // namespace windows
