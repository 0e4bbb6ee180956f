#include "pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

QPixmap picture(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto found = cache.constFind(name); found != cache.constEnd()) return *found;
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!renderer.isValid()) qWarning("No picture named \"%s\"", qUtf8Printable(name));
    QPixmap pixmap(renderer.isValid() ? renderer.defaultSize() : QSize(1, 1));
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    cache.insert(name, pixmap);
    return pixmap;
}
