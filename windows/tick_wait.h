// A wait counted in ticks of a timer that keeps dispatching window events while it counts.
// A wait started while another wait on the same counter is counting sets the counter anew; the interrupted
// wait then ends as soon as the inner one has.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace windows {

class TickWait : public QObject {
    Q_OBJECT
public:
    // tickMs: the timer interval (80 in the game); stop: true when the program is ending.
    TickWait(int tickMs, std::function<bool()> stop, QObject* parent = nullptr);

    // Returns after ticks ticks, or at once when the program is ending. Sleeps between events.
    void wait(int ticks);
    int ticksLeft() const { return count_; }
    bool isTimerActive() const { return timer_.isActive(); }

signals:
    void ticked();

private:
    void onTick();

    QTimer timer_;
    std::function<bool()> stop_;
    int count_ = 0;
};

}  // namespace windows
