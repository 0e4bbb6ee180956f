// How an SVG becomes a picture: drawn once at its own pixel size. The program and the build-time renderer
// share it, so that a picture rendered at build time has the very pixels the program would draw.
#pragma once

#include <QImage>
#include <QString>

namespace windows {

// The SVG file or resource at path, drawn at its own size; a null image when it cannot be read.
QImage renderSvg(const QString& path);

}  // namespace windows
