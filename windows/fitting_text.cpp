#include "fitting_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <climits>

namespace windows {

namespace {
constexpr int kSmallestPixelSize = 9;
// Kept on the label: its own size, once a text has shrunk its font, and the whole text.
constexpr const char* kOwnPixelSize = "ownPixelSize";
constexpr const char* kWholeText = "wholeText";

bool fits(const QFont& font, const QString& text, const QLabel& label) {
    const QRect space = label.contentsRect();
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, space.width(), INT_MAX), flags, text);
    return needed.width() <= space.width() && needed.height() <= space.height();
}
}  // namespace

void setFittingText(QLabel& label, const QString& text) {
    if (!label.property(kOwnPixelSize).isValid()) label.setProperty(kOwnPixelSize, label.font().pixelSize());
    label.setProperty(kWholeText, text);
    QFont font = label.font();
    for (int size = label.property(kOwnPixelSize).toInt(); size >= kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (fits(font, text, label)) {
            label.setFont(font);
            label.setText(text);
            return;
        }
    }
    label.setFont(font);
    label.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, label.contentsRect().width()));
}

QString fittedText(const QLabel& label) { return label.property(kWholeText).toString(); }

}  // namespace windows
