// Picture controls placed at fixed places, the way the game's windows are laid out.
#pragma once

#include <QLabel>

class QMouseEvent;

namespace windows {

// A picture control on parent at rect, named after its role; a stretched one scales its picture to its size,
// another shows it at its own size from the top-left corner.
QLabel* placePicture(QWidget* parent, const QString& objectName, const QRect& rect, bool stretched);

// A picture that reports a left click, pressed and released over it.
class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace windows
