#include "fitting_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <climits>
#include <functional>
#include <vector>

namespace windows {

namespace {
constexpr int kSmallestPixelSize = 9;
// Kept on the label: its own size, once a text has shrunk its font, and the whole text.
constexpr const char* kOwnPixelSize = "ownPixelSize";
constexpr const char* kWholeText = "wholeText";

// The text the label draws in a font, from the text it is meant to show.
using Shape = std::function<QString(const QFont& font)>;

bool fits(const QFont& font, const QString& text, const QLabel& label) {
    const QRect space = label.contentsRect();
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, space.width(), INT_MAX), flags, text);
    return needed.width() <= space.width() && needed.height() <= space.height();
}

void keepWholeText(QLabel& label, const QString& text) {
    if (!label.property(kOwnPixelSize).isValid()) label.setProperty(kOwnPixelSize, label.font().pixelSize());
    label.setProperty(kWholeText, text);
}

QFont smallestFont(const QLabel& label) {
    QFont font = label.font();
    font.setPixelSize(kSmallestPixelSize);
    return font;
}

// Writes the shaped text at the largest size, from the label's own down, at which it fits.
bool setAtLargestFittingSize(QLabel& label, const Shape& shape) {
    QFont font = label.font();
    for (int size = label.property(kOwnPixelSize).toInt(); size >= kSmallestPixelSize; --size) {
        font.setPixelSize(size);
        const QString shaped = shape(font);
        if (fits(font, shaped, label)) {
            label.setFont(font);
            label.setText(shaped);
            return true;
        }
    }
    return false;
}

void setCutShort(QLabel& label, const QString& text) {
    const QFont font = smallestFont(label);
    label.setFont(font);
    label.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, label.contentsRect().width()));
}

// text with a line break inside each word too wide for a line of the label; word wrap does the rest.
QString brokenInsideWords(const QFont& font, const QString& text, const QLabel& label) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<int> breaks;
    QTextBoundaryFinder wordBreaks(QTextBoundaryFinder::Line, text);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        const int end = line.textStart() + line.textLength();
        wordBreaks.setPosition(end);
        if (end < text.size() && !wordBreaks.isAtBoundary()) breaks.push_back(end);
    }
    layout.endLayout();
    QString broken = text;
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) broken.insert(*at, QChar::LineFeed);
    return broken;
}

// At the smallest size, the longest start of name, with "…", that lets the whole message fit.
bool setWithNameCutShort(QLabel& label, const QString& message, const QString& name) {
    const int at = name.isEmpty() ? -1 : message.indexOf(name);
    if (at < 0) return false;
    const QFont font = smallestFont(label);
    for (int kept = name.size() - 1; kept >= 0; --kept) {
        if (kept > 0 && name.at(kept - 1).isHighSurrogate()) continue;
        QString cut = message;
        cut.replace(at, name.size(), name.left(kept) + QChar(0x2026));
        const QString shaped = brokenInsideWords(font, cut, label);
        if (!fits(font, shaped, label)) continue;
        label.setFont(font);
        label.setText(shaped);
        return true;
    }
    return false;
}
}  // namespace

void setFittingText(QLabel& label, const QString& text) {
    keepWholeText(label, text);
    if (!setAtLargestFittingSize(label, [&text](const QFont&) { return text; })) setCutShort(label, text);
}

void setFittingMessage(QLabel& label, const QString& message, const QString& name) {
    keepWholeText(label, message);
    // Breaks between words first at every size, so that a message that fits so is drawn as it always was.
    if (setAtLargestFittingSize(label, [&message](const QFont&) { return message; })) return;
    const Shape breakingWords = [&](const QFont& font) { return brokenInsideWords(font, message, label); };
    if (setAtLargestFittingSize(label, breakingWords)) return;
    if (!setWithNameCutShort(label, message, name)) setCutShort(label, message);
}

QString fittedText(const QLabel& label) { return label.property(kWholeText).toString(); }

}  // namespace windows
