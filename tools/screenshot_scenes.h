// The scenes of the screenshot tool: every window in each state of a game, set up through the windows'
// and the players' own operations with scripted randomness, so that the same program draws the same pixels.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace windows {

// Saves one window, drawn at its full size, under a file name.
using TakeShot = std::function<void(const QString& name, QWidget& window)>;

void shootStartWindow(const TakeShot& take);
void shootNameBox(const TakeShot& take);
void shootMainWindow(const TakeShot& take);
void shootMessageLine(const TakeShot& take);
void shootJailFee(const TakeShot& take);
void shootCards(const TakeShot& take);
void shootGameOver(const TakeShot& take);
void shootAbout(const TakeShot& take);

}  // namespace windows
