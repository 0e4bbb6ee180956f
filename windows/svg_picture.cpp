/*
 * Renders an SVG once into a transparent, premultiplied ARGB image at the SVG's default size, with
 * antialiasing, and returns a null image when the SVG cannot be read.
 */
#include "svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace windows {

QImage renderSvg(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so it is filled first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    return image;
}

}  // namespace windows
