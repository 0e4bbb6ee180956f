/*
 * Builds the JFL card from the shared card controls and shows a drawn card's text on its face and
 * on the main window's message line. OK, or a computer player after the engine's think pause, puts
 * the card away through CardWindow.
 */
#include "jfl_card_window.h"

#include "card_controls.h"

namespace windows {

JflCardWindow::JflCardWindow(CardHost& host) : CardWindow(host) {
    setUpCardWindow(QStringLiteral("JFL Card"), QSize(211, 286), QPoint(113, 178));
    addFace(*this, "Image1", "card_jfl", QRect(-5, -2, 223, 295))->show();
    text_ = addCardText(*this, "Label2", QRect(24, 120, 161, 105));
    ok_ = addButton(*this, "Ok", "OK", QRect(80, 232, 57, 33), [this] { clickOk(); });
    settleCardsAfterEveryClick(*this, host_);
}

void JflCardWindow::showJflCard(const std::string& text) {
    text_->setText(QString::fromStdString(text));
    host_.showMainMessage(text);
    show();
    raise();
}

bool JflCardWindow::computerThink() {
    host_.pause(engine::kComputerThinkTicks);
    clickOk();
    return true;
}

void JflCardWindow::clickOk() { putAway(); }

}  // namespace windows
