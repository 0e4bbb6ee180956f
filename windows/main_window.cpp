/*
 * Builds the main window and carries out the engine's requests about players, messages, jail and
 * bankruptcy. The constructor lays out a fixed 778 by 596 area and creates the sound channels, the
 * tick wait and an input blocker. The blocker sends held-back input to the host's holding card.
 * init must then hand over the Board: until then every method that reads board_ returns early or
 * shows nothing. startGame fixes the turn order and fills the rows and board tokens. Then it
 * either plays a computer's first turn at once or offers the roll button.
 */
#include "main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "board_markers.h"
#include "engine/board.h"
#include "engine/player.h"
#include "engine/sound_effects.h"
#include "fitting_text.h"
#include "input_blocker.h"
#include "token_pictures.h"

namespace windows {

using engine::Board;
using engine::Player;
using engine::PlayerId;
using engine::TurnButtons;

namespace {
QString text(const std::string& s) { return QString::fromStdString(s); }

// The longest player's name that the message holds, or nothing.
QString nameIn(const QString& message, const Board* board) {
    QString found;
    // With a null board the loop never runs and an empty string comes back.
    for (PlayerId i = 0; board && i < board->getPlayerCount(); ++i) {
        const Player* p = board->getPlayer(i);
        const QString name = p ? text(p->getName()) : QString();
        // The longest match wins when one name contains another. For example, with players "Al"
        // and "Alan" and the message "Alan, you are in jail", "Alan" is returned whole.
        if (name.size() > found.size() && message.contains(name)) found = name;
    }
    return found;
}
}  // namespace

MainWindow::MainWindow(MainWindowHost& host)
    : host_(host),
      inputBlocker_(std::make_unique<InputBlocker>(*this, [this] { host_.bringHoldingCardForward(); })),
      effects_(host.newSoundChannel(QStringLiteral("MainWindow.effects"))),
      siren_(host.newSoundChannel(QStringLiteral("MainWindow.siren"))),
      animationTicks_(
          host.tickMs(), [this] { return host_.isQuitting(); }, this) {
    setWindowTitle(QStringLiteral("Dunvara v1.0"));
    animationTicks_.setObjectName(QStringLiteral("Timer1"));

    auto* central = new QWidget(this);
    central->setFixedSize(778, 596);
    // The design's small sans-serif at its pixel size; the condensed face keeps the captions inside their
    // buttons and labels.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStretch(QFont::SemiCondensed);
    central->setFont(font);
    // Only the slivers between the board and the panels show this colour.
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    central->setPalette(palette);
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    buildBoard(central);
    buildDice(central);
    buildTurnButtons(central);
    buildPanels(central);
    buildMenus();
    // SetFixedSize gives the window the size its contents ask for and stops it from being resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::init(Board& board) { board_ = &board; }

Player* MainWindow::currentPlayer() const { return board_ ? board_->getCurrentPlayer() : nullptr; }

void MainWindow::startGame() {
    if (!board_) return;
    board_->shufflePlayers();
    // Only the first kRows players get a tag. The token name is read as a number, and a name that
    // is not a number gives 0.
    for (int i = 0; i < std::min<int>(board_->getPlayerCount(), kRows); ++i)
        tokenTags_[i] = text(board_->getPlayer(static_cast<PlayerId>(i))->getTokenName()).toInt();
    updatePlayers();
    showBoardTokens();
    Player* first = currentPlayer();
    if (!first) return;
    // A computer going first gets no buttons and its turn is played at once; a human gets the roll
    // button.
    if (first->isComputer()) {
        showTurnButtons(TurnButtons::None);
        board_->playTurn();
    } else {
        showTurnButtons(TurnButtons::Roll);
    }
}

void MainWindow::updatePlayers() {
    if (!board_) return;
    for (int i = 0; i < std::min<int>(board_->getPlayerCount(), kRows); ++i) {
        const Player& p = *board_->getPlayer(static_cast<PlayerId>(i));
        const PlayerRow& row = rows_[i];
        setFittingText(*row.name, text(p.getName()));
        row.balance->setText(p.isBankrupt() ? QStringLiteral("Bankrupt") : QString::number(p.getBalance()));
        row.token->setPixmap(tokenPixmap(p.getToken()));
        // The rows start hidden from buildPanels. Only rows for existing players are shown here,
        // so the rest stay hidden.
        for (QLabel* control : {row.name, row.balance, row.token}) control->show();
    }
}

void MainWindow::showBoardTokens() {
    if (!board_) return;
    for (int i = 0; i < std::min<int>(board_->getPlayerCount(), kRows); ++i) {
        boardTokens_[i]->setPixmap(tokenPixmap(board_->getPlayer(static_cast<PlayerId>(i))->getToken()));
        boardTokens_[i]->show();
    }
}

// A long message shrinks to fit the message line; only a player's name in it is ever cut.
void MainWindow::showMessage(const std::string& message) {
    const QString line = text(message);
    setFittingMessage(*message_, line, nameIn(line, board_));
}

void MainWindow::showInJail() {
    // Both jail buttons are hidden first, so they stay hidden for a player who is not in jail. For
    // a jailed player the fee button comes back, and the card button only while a card is held.
    // Whether each is enabled follows the rules' affordability checks.
    payJailFee_->hide();
    useJailCard_->hide();
    const Player* p = currentPlayer();
    if (!p || !p->isInJail()) return;
    showMessage(p->getName() + ", you are in jail. Please roll a double or pay " +
                std::to_string(Player::kJailFee) + " to get out!");
    showJailExitsAffordable();
    payJailFee_->show();
    if (p->hasJailCard()) useJailCard_->show();
}

void MainWindow::showBankrupt() {
    const Player* p = currentPlayer();
    // An id outside the row range has no token or row, so nothing happens, not even the sound.
    if (!p || !isRow(p->getId())) return;
    boardTokens_[p->getId()]->hide();
    rows_[p->getId()].balance->setText(QStringLiteral("Bankrupt"));
    effects_->play(engine::soundFile(engine::SoundEffect::Bankrupt));
}

void MainWindow::setWindowVisible(bool visible) { setVisible(visible); }

QString MainWindow::playerNameText(int i) const { return isRow(i) ? fittedText(*rows_[i].name) : QString(); }

QString MainWindow::balanceText(int i) const { return isRow(i) ? rows_[i].balance->text() : QString(); }

QPixmap MainWindow::tokenPicture(int i) const { return isRow(i) ? rows_[i].token->pixmap() : QPixmap(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The close is accepted before the host is asked to quit, so the program ends rather than
    // leaving a hidden window.
    host_.quit();
}

}  // namespace windows
