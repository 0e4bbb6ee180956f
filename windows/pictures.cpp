/*
 * Loads named pictures into a process-wide cache. A prerendered PNG resource is preferred;
 * otherwise the SVG resource is rendered. A name with no picture warns and yields a transparent
 * 1×1 pixmap.
 */
#include "pictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

#include "svg_picture.h"

namespace windows {

namespace {
QImage loadPicture(const QString& name) {
    const QString rendered = QStringLiteral(":/rendered/%1.png").arg(name);
    if (QFile::exists(rendered)) {
        // Named as PNG, so that no image format plugin is loaded to guess it.
        QImageReader reader(rendered, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }
    // Reached only when no PNG was rendered for this name.
    return renderSvg(QStringLiteral(":/pictures/%1.svg").arg(name));
}
}  // namespace

QPixmap picture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto found = cache.constFind(name); found != cache.constEnd()) return *found;
    QImage image = loadPicture(name);
    if (image.isNull()) {
        qWarning("No picture named \"%s\"", qUtf8Printable(name));
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    cache.insert(name, pixmap);
    return pixmap;
}

}  // namespace windows
