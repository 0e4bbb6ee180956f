#include "tick_wait.h"

#include <QEventLoop>

namespace windows {

TickWait::TickWait(int tickMs, std::function<bool()> stop, QObject* parent)
    : QObject(parent), stop_(std::move(stop)) {
    timer_.setInterval(tickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickWait::onTick);
}

void TickWait::wait(int ticks) {
    if (ticks <= 0) return;
    count_ = ticks;
    timer_.start();
    while (count_ != 0 && !stop_()) {
        // The loop sleeps until the next event; every tick wakes it to look at the counter again.
        QEventLoop loop;
        connect(this, &TickWait::ticked, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void TickWait::onTick() {
    if (count_ > 0) --count_;
    if (count_ == 0) timer_.stop();
    emit ticked();
}

}  // namespace windows
