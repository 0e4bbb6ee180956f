#include "after_first_frame.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace windows {

namespace {

// Watches the window for its first exposure. The frame is drawn and flushed while that event is delivered,
// so the work is queued to run after it.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWindow& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    window.winId();
    new FirstFrameWatch(*window.windowHandle(), std::move(then));
}

}  // namespace windows
