/*
 * Helpers that create a card's child widgets at fixed pixel rectangles. Each widget is given card
 * as its Qt parent, so it is deleted with the card. The settle hook is connected after each
 * button's own handler.
 */
#include "card_controls.h"

#include "card_host.h"
#include "pictures.h"

namespace windows {

QFont cardFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* addFace(QWidget& card, const QString& objectName, const QString& pictureName, QRect place) {
    auto* face = new QLabel(&card);
    face->setObjectName(objectName);
    face->setGeometry(place);
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    face->setPixmap(picture(pictureName));
    face->hide();
    return face;
}

QLabel* addLabel(QWidget& card, const QString& objectName, QRect place, Qt::Alignment alignment,
                 const QFont& font) {
    auto* label = new QLabel(&card);
    label->setObjectName(objectName);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFont(font);
    return label;
}

QLabel* addCardText(QWidget& card, const QString& objectName, QRect place) {
    QLabel* text = addLabel(card, objectName, place, Qt::AlignHCenter | Qt::AlignTop, cardFont(18, false));
    text->setWordWrap(true);
    // The placeholder stays until the card writes its own text.
    text->setText(QStringLiteral("Label1"));
    return text;
}

QPushButton* addButton(QWidget& card, const QString& objectName, const QString& caption, QRect place,
                       std::function<void()> onClick) {
    auto* button = new QPushButton(caption, &card);
    button->setObjectName(objectName);
    button->setGeometry(place);
    button->setFont(cardFont(11, false));
    // card is the connection's context, so the handler is dropped when the card is destroyed.
    QObject::connect(button, &QPushButton::clicked, &card, std::move(onClick));
    return button;
}

// dollars(150) gives "$150"; a negative amount keeps its sign after the dollar sign, as "$-5".
QString dollars(int amount) { return QStringLiteral("$%1").arg(amount); }

// isHidden only reflects the control's own hide, so the result does not depend on whether the card
// window is on screen.
bool isUsable(const QWidget& control) { return !control.isHidden() && control.isEnabled(); }

void settleCardsAfterEveryClick(QWidget& card, CardHost& host) {
    // Connected after each button's own handler, so it runs once the handler is done.
    for (QPushButton* button : card.findChildren<QPushButton*>())
        QObject::connect(button, &QPushButton::clicked, &card, [&host] { host.settleCards(); });
}

}  // namespace windows
