// Work that a window's first frame does not need, run as soon as that frame is on screen.
#pragma once

#include <functional>

class QWidget;

namespace windows {

// Runs then once, right after the first frame of the shown top-level window has been drawn and handed to the
// screen. Call it while the window is shown or being shown (from its showEvent, say). Nothing runs when the
// window is destroyed first.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace windows
