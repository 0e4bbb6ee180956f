// What the card windows share: fonts, faces, labels and buttons at fixed pixel places.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <functional>

namespace windows {

class CardHost;

// The game's sans-serif face at a pixel size.
QFont cardFont(int pixelSize, bool bold);
// The pixel size of the cards' one-line bold labels.
inline constexpr int kCardTextPixelSize = 13;

// An unscaled picture at place, hidden until the card shows it.
QLabel* addFace(QWidget& card, const QString& objectName, const QString& pictureName, QRect place);
// A transparent label that shows its text as plain text, never as markup.
QLabel* addLabel(QWidget& card, const QString& objectName, QRect place, Qt::Alignment alignment,
                 const QFont& font);
// The large centred text of the tax and JFL cards, wrapped; it reads "Label1" until first written.
QLabel* addCardText(QWidget& card, const QString& objectName, QRect place);
QPushButton* addButton(QWidget& card, const QString& objectName, const QString& caption, QRect place,
                       std::function<void()> onClick);

// "$" and the number, no blank.
QString dollars(int amount);

// Shown by its window's own steps and enabled.
bool isUsable(const QWidget& control);
// After every click on one of card's buttons, the open cards are settled (CardHost::settleCards).
// Call it once the card's buttons exist.
void settleCardsAfterEveryClick(QWidget& card, CardHost& host);

}  // namespace windows
