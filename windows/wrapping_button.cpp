#include "wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace windows {

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the frame only; the caption is drawn wrapped on top of it.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // Narrow buttons: the caption may use all but a thin margin inside the frame.
    const QRect textArea = rect().adjusted(3, 2, -3, -2);
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}

}  // namespace windows
