/*
 * Builds picture labels at a fixed geometry, and a label that emits clicked on a left-button
 * release.
 */
#include "picture_label.h"

#include <QMouseEvent>

namespace windows {

QLabel* placePicture(QWidget* parent, const QString& objectName, const QRect& rect, bool stretched) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(rect);
    label->setScaledContents(stretched);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release dragged off the label emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace windows
