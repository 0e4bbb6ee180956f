#include "placed_card.h"

namespace windows {

void PlacedCard::setVisible(bool visible) {
    // The client area is placed, never the frame: a hidden window's frame is not known, even after it showed.
    if (visible && isHidden())
        setGeometry(QRect(cardClientTopLeft(designPlace_, size(), host_.cardGround()), size()));
    QWidget::setVisible(visible);
}

void PlacedCard::setUpCardWindow(const QString& caption, QSize clientSize, QPoint designPlace) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    designPlace_ = designPlace;
}

}  // namespace windows
