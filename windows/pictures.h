// The game's pictures, compiled in as SVG and drawn at their own pixel size. The start window's pictures are
// drawn at build time and compiled in as PNG, so that its first frame waits for no SVG or font work.
#pragma once

#include <QPixmap>
#include <QString>

namespace windows {

// The picture named name (without ".svg") from the embedded pictures, at its own size; cached.
QPixmap picture(const QString& name);

}  // namespace windows
