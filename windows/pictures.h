// The game's pictures, compiled in as SVG and drawn at their own pixel size.
#pragma once

#include <QPixmap>
#include <QString>

// The picture named name (without ".svg") from the embedded pictures, at its own size; cached.
QPixmap picture(const QString& name);
