// The never-shown pause window that owns the cards' pause for a computer player.
#pragma once

#include <QWidget>
#include <functional>

#include "engine/types.h"
#include "tick_wait.h"

namespace windows {

class PauseTimer final : public QWidget {
    Q_OBJECT
public:
    // tickMs: the length of one tick; quitting: true once the program is ending.
    PauseTimer(int tickMs, std::function<bool()> quitting);

    // Counts the given ticks while window events go on; a wait started meanwhile sets the count anew and this
    // one returns right after it. Returns at once when the program is ending.
    void wait(engine::Count ticks);
    engine::Count ticksLeft() const { return static_cast<engine::Count>(ticks_.ticksLeft()); }
    bool isTimerActive() const { return ticks_.isTimerActive(); }

private:
    TickWait ticks_;
};

}  // namespace windows
