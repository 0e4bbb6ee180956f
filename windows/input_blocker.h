// Holds a window's input back without changing its look: a disabled widget is drawn greyed, while a
// window of the game held back by a card keeps its colours and only stops taking input.
#pragma once

#include <QObject>

class QWidget;

namespace windows {

class InputBlocker final : public QObject {
public:
    explicit InputBlocker(QWidget& window);
    ~InputBlocker() override;

    // While blocking, no click, key, wheel turn or hover reaches the window, its menus included.
    void setBlocking(bool blocking);
    bool isBlocking() const { return blocking_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToWindow(const QObject* object) const;

    QWidget& window_;
    bool blocking_ = false;
};

}  // namespace windows
