// The never-shown pause window that owns the cards' 20-tick pause.
#pragma once

#include <QWidget>

#include "tick_wait.h"
#include "types.h"

class GameWindows;

class delayTime final : public QWidget {
    Q_OBJECT
public:
    explicit delayTime(GameWindows& windows);

    // Counts nTime ticks while window events go on; a wait started meanwhile sets the count anew and this
    // one returns right after it. Returns at once when the program is ending.
    void wait(engine::Integer nTime);
    engine::Integer ticksLeft() const { return static_cast<engine::Integer>(Timer1_.ticksLeft()); }
    bool isTimerActive() const { return Timer1_.isTimerActive(); }

private:
    TickWait Timer1_;
};
