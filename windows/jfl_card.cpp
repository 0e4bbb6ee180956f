/*
 * Builds the JFL card window and shows a drawn card's text in two places: on the card and on the
 * main window's message line. Pressing OK, closing from the title bar and a computer player's turn
 * each give the main window back its input. OK and the computer's turn also hide the card.
 */
#include "jfl_card.h"

#include <QCloseEvent>

#include "card_controls.h"
#include "game_windows.h"
#include "pause_timer.h"

JFLCardWindow::JFLCardWindow(GameWindows& windows) : windows_(windows) {
    setUpCardWindow(*this, QStringLiteral("JFL Card"), QSize(211, 286), QPoint(113, 178));
    addFace(*this, "Image1", "card_jfl", QRect(-5, -2, 223, 295))->show();
    Label2_ = addLabel(*this, "Label2", QRect(24, 120, 161, 105), Qt::AlignHCenter | Qt::AlignTop,
                       cardFont(18, false));
    Label2_->setWordWrap(true);
    Label2_->setText("Label1");
    Ok_ = addButton(*this, "Ok", "OK", QRect(80, 232, 57, 33), [this] { Ok_Click(); });
    settleCardsAfterEveryClick(*this, windows_);
}

void JFLCardWindow::showJflCard(const std::string& sDesc) {
    Label2_->setText(QString::fromStdString(sDesc));
    showMainMessage(windows_, sDesc);
    show();
    raise();
}

// This is how a computer player answers the card. It waits 20 on the shared delay and then takes
// the OK path, so the main window is enabled again and the card is hidden. It always returns true.
bool JFLCardWindow::computerThink() {
    windows_.delay().wait(20);
    Ok_Click();
    return true;
}

void JFLCardWindow::Ok_Click() {
    setMainWindowEnabled(windows_, true);
    hide();
}

// A title-bar close enables the main window just as OK does, so the game is not left without
// input.
void JFLCardWindow::closeEvent(QCloseEvent* event) {
    setMainWindowEnabled(windows_, true);
    event->accept();
}
