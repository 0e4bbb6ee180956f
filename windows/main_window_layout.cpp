// The main window's controls at their design places, created from the bottom layer up so that the
// later ones are drawn over the earlier ones.
#include <QLabel>
#include <QMenuBar>

#include "board_markers.h"
#include "engine/player.h"
#include "main_window.h"
#include "picture_label.h"
#include "pictures.h"
#include "wrapping_button.h"

namespace windows {

using engine::SquareId;

namespace {
QString indexed(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

// A panel: its background picture unscaled at the top-left corner, cut off at its edges.
QLabel* placePanel(QWidget* parent, const char* name, const QRect& rect, const char* background) {
    QLabel* panel = placePicture(parent, QLatin1String(name), rect, false);
    panel->setPixmap(picture(QLatin1String(background)));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// A label that shows text exactly as given: names typed by users never turn into markup.
QLabel* placeText(QWidget* parent, const QString& name, const QRect& rect) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
}  // namespace

void MainWindow::buildBoard(QWidget* board) {
    markers_ = std::make_unique<BoardMarkers>(board);
    for (int n = 0; n < engine::kSquareCount; ++n)
        connect(markers_->face(n), &ClickableLabel::clicked, this,
                [this, n] { clickSquare(static_cast<SquareId>(n)); });
    // Where tokens overlap the lower id is on top, so they are stacked from the highest id.
    for (int i = kRows - 1; i >= 0; --i) {
        const QRect place = i == 0 ? QRect(528, 528, 48, 48) : QRect(536, 536, 40, 40);
        boardTokens_[i] = placePicture(board, indexed("PlayerToken", i), place, true);
        boardTokens_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        boardTokens_[i]->hide();
        boardTokens_[i]->stackUnder(markers_->lowestMarker());
    }
}

void MainWindow::buildDice(QWidget* board) {
    // From the bottom up: the second die's faces 1..6, then the first die's 2..6 and 1 on top.
    for (int face = 1; face <= 6; ++face)
        secondDie_[face - 1] = placePicture(board, indexed("Dice2", face), QRect(304, 416, 55, 47), true);
    for (int face : {2, 3, 4, 5, 6, 1})
        firstDie_[face - 1] = placePicture(board, indexed("Dice1", face), QRect(272, 432, 55, 47), true);
    for (int face = 1; face <= 6; ++face)
        for (QLabel* die : {firstDie_[face - 1], secondDie_[face - 1]}) {
            die->setPixmap(picture(QStringLiteral("die_%1").arg(face)));
            die->setAttribute(Qt::WA_TransparentForMouseEvents);
            die->hide();
        }
}

void MainWindow::buildTurnButtons(QWidget* board) {
    const auto place = [this, board](const char* name, const QString& caption, int y, int height,
                                     void (MainWindow::*handler)()) {
        QPushButton* button = new WrappingButton(caption, board);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(96, y, 73, height);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    rollDice_ = place("rollDice", QStringLiteral("Roll Dice"), 104, 33, &MainWindow::clickRollDice);
    declareBankruptcy_ = place("declareBank", QStringLiteral("Declare Bankruptcy"), 104, 33,
                               &MainWindow::clickDeclareBankruptcy);
    endTurn_ = place("endTurn", QStringLiteral("End Turn"), 144, 33, &MainWindow::clickEndTurn);
    payJailFee_ =
        place("pay50Rent", QStringLiteral("Pay $%1 to get out of jail ").arg(engine::Player::kJailFee), 184,
              33, &MainWindow::clickPayJailFee);
    useJailCard_ = place("useJFLCard", QStringLiteral("Use Your JFL get out of jail card"), 224, 49,
                         &MainWindow::clickUseJailCard);
    for (QPushButton* hidden : {declareBankruptcy_, payJailFee_, useJailCard_}) hidden->hide();
}

void MainWindow::buildPanels(QWidget* central) {
    QLabel* players = placePanel(central, "Picture4", QRect(592, 0, 185, 201), "panel_players");
    for (int i = 0; i < kRows; ++i) {
        const int y = 32 + 25 * i;
        PlayerRow& row = rows_[i];
        row.turnBar = placePicture(players, indexed("Image1", i), QRect(21, y - 1, 147, 22), true);
        row.turnBar->setPixmap(picture(QStringLiteral("turn_bar")));
        row.token = placePicture(players, indexed("Token", i), QRect(26, y, 24, 24), true);
        // The balance sits a little further left and wider than the design's 41 pixels so that "Bankrupt"
        // fits; the name ends where it begins, its text a few pixels before.
        row.name = placeText(players, indexed("PlayerName", i), QRect(56, y + 3, 69, 17));
        row.name->setContentsMargins(0, 0, 4, 0);
        row.balance = placeText(players, indexed("Balance", i), QRect(125, y + 2, 46, 17));
        for (QLabel* control : {row.turnBar, row.token, row.name, row.balance}) control->hide();
    }

    QLabel* messages = placePanel(central, "Picture3", QRect(592, 192, 185, 185), "panel_message");
    message_ = placeText(messages, QStringLiteral("Label1"), QRect(31, 28, 137, 41));
    message_->setWordWrap(true);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::HighlightedText));
    message_->setPalette(palette);
    message_->setAutoFillBackground(true);
    message_->setText(QStringLiteral("Let the game begin!"));

    placePanel(central, "Picture5", QRect(592, 376, 185, 113), "panel_filler");

    QLabel* current = placePanel(central, "Picture2", QRect(592, 472, 185, 121), "panel_current");
    currentToken_ = placePicture(current, QStringLiteral("PlayToken"), QRect(16, 40, 56, 56), true);
    currentName_ = placeText(current, QStringLiteral("Label2"), QRect(85, 59, 81, 25));
    QFont bold = currentName_->font();
    bold.setBold(true);
    currentName_->setFont(bold);
    // A long name takes a second line in the painted box rather than being cut short.
    currentName_->setWordWrap(true);
    currentName_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void MainWindow::buildMenus() {
    const auto item = [](QMenu* parent, const char* caption, const char* name) {
        QAction* action = parent->addAction(QLatin1String(caption));
        action->setObjectName(QLatin1String(name));
        return action;
    };
    // Each menu is named after its caption.
    const auto menu = [](auto* parent, const char* caption) {
        QMenu* added = parent->addMenu(QLatin1String(caption));
        added->setObjectName(QLatin1String(caption));
        return added;
    };
    QMenu* file = menu(menuBar(), "File");
    QMenu* sound = menu(file, "Sound");
    connect(item(sound, "Mute", "Mute"), &QAction::triggered, this, &MainWindow::clickMuteSound);
    connect(item(sound, "Enable", "Enable"), &QAction::triggered, this, &MainWindow::clickEnableSound);
    // The voice items are there but do nothing.
    QMenu* voice = menu(file, "Voice");
    item(voice, "Mute", "Mute1");
    item(voice, "Enable", "Enable1");
    connect(item(file, "Exit", "Exit"), &QAction::triggered, this, &MainWindow::clickExit);
    QMenu* help = menu(menuBar(), "Help");
    connect(item(help, "About", "About"), &QAction::triggered, this, &MainWindow::clickAbout);
}

}  // namespace windows
