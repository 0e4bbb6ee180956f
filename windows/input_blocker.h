// Holds a window's input back without changing its look: a disabled widget is drawn greyed, while a
// window of the game held back by a card keeps its colours and only stops taking input.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace windows {

class InputBlocker final : public QObject {
public:
    // onHeldInput runs for each click or key press held back, so that the holder can come forward.
    InputBlocker(QWidget& window, std::function<void()> onHeldInput);
    ~InputBlocker() override;

    // While blocking, no click, key, wheel turn or hover reaches the window, its menus included; the windows
    // it owns (its cards, its message boxes) take their own input.
    void setBlocking(bool blocking);
    bool isBlocking() const { return blocking_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToWindow(const QObject* object) const;

    QWidget& window_;
    std::function<void()> onHeldInput_;
    bool blocking_ = false;
};

}  // namespace windows
