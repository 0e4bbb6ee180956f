#include "start_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <functional>
#include <memory>

#include "after_first_frame.h"
#include "board.h"
#include "card_controls.h"
#include "fitting_text.h"
#include "game_windows.h"
#include "main_window.h"
#include "picture_label.h"
#include "pictures.h"
#include "player.h"
#include "token_pictures.h"

using engine::Integer;
using engine::Player;
using engine::SoundPlayer;

namespace {
// Where the badges stand: two rows of seven, with the design's few stray pixels.
QPoint badgePlace(int t) {
    if (t == 6) return {344, 254};
    if (t == 12) return {288, 308};
    if (t == 13) return {345, 309};
    return t < 7 ? QPoint(8 + 56 * t, 253) : QPoint(8 + 56 * (t - 7), 309);
}

constexpr std::array<QPoint, GameStart::kMaxPlayers> kListLabelPlaces{
    {{448, 192}, {448, 216}, {448, 240}, {447, 264}, {448, 291}, {448, 315}}};
constexpr std::array<QPoint, GameStart::kMaxPlayers> kListPicturePlaces{
    {{416, 184}, {416, 208}, {417, 235}, {418, 260}, {418, 286}, {419, 311}}};

// A picture control, as placePicture makes it, that calls onClick when clicked.
QLabel* clickablePicture(QWidget* parent, const QString& name, const QRect& rect, bool stretched,
                         std::function<void()> onClick) {
    auto* label = new ClickableLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setScaledContents(stretched);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QObject::connect(label, &ClickableLabel::clicked, parent, std::move(onClick));
    return label;
}

}  // namespace

GameStart::GameStart(GameWindows& windows) : windows_(windows) {
    setWindowTitle(QStringLiteral("Welcome to Dunvara v1.0"));
    setFixedSize(600, 400);
    setFont(cardFont(11, false));
    createControls();
    move(screen()->availableGeometry().center() - rect().center());
    Form_Load();
}

void GameStart::createControls() {
    Background = placePicture(this, QStringLiteral("Background"), {0, 0, 601, 401}, false);
    Background->setPixmap(picture(QStringLiteral("start_background")));

    NickName = new QLineEdit(QStringLiteral("Enter your name here"), Background);
    NickName->setObjectName(QStringLiteral("NickName"));
    NickName->setGeometry(144, 158, 169, 25);
    NickName->setMaxLength(20);

    // Each greyed picture lies beneath its active one and shows through when the active one is hidden.
    Image3 = placePicture(Background, QStringLiteral("Image3"), {48, 200, 154, 50}, false);
    Image3->setPixmap(picture(QStringLiteral("type_computer_grey")));
    Image1 = clickablePicture(Background, QStringLiteral("Image1"), {48, 200, 154, 50}, false,
                              [this] { Image1_Click(); });
    Image1->setPixmap(picture(QStringLiteral("type_computer_active")));
    Image2 = placePicture(Background, QStringLiteral("Image2"), {208, 200, 154, 50}, false);
    Image2->setPixmap(picture(QStringLiteral("type_human_grey")));
    Image4 = clickablePicture(Background, QStringLiteral("Image4"), {208, 200, 154, 50}, false,
                              [this] { Image4_Click(); });
    Image4->setPixmap(picture(QStringLiteral("type_human_active")));
    Image4->hide();

    for (int t = 0; t < kBadgeCount; ++t) {
        QLabel* badge = clickablePicture(Background, QStringLiteral("Token_%1").arg(t),
                                         {badgePlace(t), QSize(56, 56)}, true, [this, t] { Token_Click(t); });
        badge->setPixmap(tokenPixmap(t));
        badge->setProperty("Tag", QString::number(t));
        badge->setFrameShadow(QFrame::Plain);
        Token[t] = badge;
    }
    for (int row = 0; row < kMaxPlayers; ++row) {
        const int index = kBadgeCount + row;
        Token[index] = clickablePicture(Background, QStringLiteral("Token_%1").arg(index),
                                        {kListPicturePlaces[row], QSize(24, 24)}, true,
                                        [this, index] { Token_Click(index); });
        Token[index]->hide();

        QLabel* name =
            addLabel(*Background, QStringLiteral("Label%1").arg(row + 1),
                     {kListLabelPlaces[row], QSize(73, 17)}, Qt::AlignLeft | Qt::AlignVCenter, font());
        name->hide();
        Label[row] = name;
    }

    Command1 = addButton(*Background, QStringLiteral("Command1"), QStringLiteral("Add Player"),
                         {144, 368, 145, 25}, [this] { Command1_Click(); });
    Command1->hide();
    Command2 = addButton(*Background, QStringLiteral("Command2"), QStringLiteral("Let's Start"),
                         {440, 368, 105, 25}, [this] { Command2_Click(); });
    Command2->hide();
    setTabOrder(NickName, Command1);
    setTabOrder(Command1, Command2);

    MediaPlayer1_ = windows_.newSoundChannel(QStringLiteral("GameStart.MediaPlayer1"));
    MediaPlayer2_ = windows_.newSoundChannel(QStringLiteral("GameStart.MediaPlayer2"));
}

GameStart::~GameStart() = default;

void GameStart::Form_Load() {
    windows_.board().init();
    numPlayers_ = 0;
    selToken_ = -1;
}

void GameStart::startNew() {
    windows_.board().emptyPlayerSlots();
    Form_Load();
}

bool GameStart::isComputerChosen() const { return Image1->isHidden(); }

void GameStart::Image1_Click() {
    Image1->hide();
    Image4->show();
    NickName->setEnabled(false);
    MediaPlayer1_->play("playertype.wav");
}

void GameStart::Image4_Click() {
    Image4->hide();
    Image1->show();
    NickName->setEnabled(true);
    MediaPlayer1_->play("playertype.wav");
}

void GameStart::setBadgeBorder(int badge, bool on) {
    Token[badge]->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

void GameStart::Token_Click(int Index) {
    // A taken token's badge is hidden and cannot be chosen.
    if (Index < 0 || Index >= kBadgeCount || Token[Index]->isHidden()) return;
    if (Index != selToken_) {
        if (selToken_ >= 0) setBadgeBorder(selToken_, false);
        setBadgeBorder(Index, true);
        selToken_ = Index;
    }
    MediaPlayer1_->play("ChooseToken.wav");
    Command1->setVisible(numPlayers_ < kMaxPlayers);
}

bool GameStart::isRegisteredName(const QString& name) const {
    for (int row = 0; row < numPlayers_; ++row)
        if (fittedText(*Label[row]) == name) return true;
    return false;
}

void GameStart::Command1_Click() {
    // The button is shown only with a free badge chosen and a row left in the list.
    if (selToken_ < 0 || Token[selToken_]->isHidden() || numPlayers_ >= kMaxPlayers) return;
    const bool isComputer = isComputerChosen();
    if (!isComputer && NickName->text().isEmpty()) {
        windows_.showMessageBox(QStringLiteral("Error"),
                                QStringLiteral("You must enter a name for this player"), QMessageBox::Warning,
                                this);
        return;
    }
    Command1->hide();
    if (!isComputer && isRegisteredName(NickName->text())) {
        windows_.showMessageBox(QStringLiteral("Error"),
                                QStringLiteral("You cannot enter the same name twice"), QMessageBox::Warning,
                                this);
        return;
    }
    registerPlayer(isComputer ? QStringLiteral("Computer%1").arg(selToken_) : NickName->text(), isComputer);
}

void GameStart::registerPlayer(const QString& name, bool isComputer) {
    const Integer n = numPlayers_;
    if (n == 1) Command2->show();
    MediaPlayer1_->play("Player" + std::to_string(n + 1) + ".wav");
    QLabel* rowLabel = Label[n];
    setFittingText(*rowLabel, name);
    auto newPlayer = std::make_unique<Player>();
    newPlayer->init(n, fittedText(*rowLabel).toStdString(), windows_.board(), isComputer,
                    static_cast<Integer>(selToken_));
    rowLabel->show();
    QLabel* rowPicture = Token[kBadgeCount + n];
    rowPicture->show();
    rowPicture->setPixmap(Token[selToken_]->pixmap());
    rowPicture->setProperty("Tag", Token[selToken_]->property("Tag"));
    Token[selToken_]->hide();
    windows_.board().addPlayer(std::move(newPlayer));
    numPlayers_ = static_cast<Integer>(n + 1);
}

void GameStart::Command2_Click() {
    // The button is shown from the second registration on.
    if (numPlayers_ < 2) return;
    hide();
    MainWindow& main = windows_.main();
    main.init(windows_.board());
    main.show();
    // A game of computer players is played to its end inside this call.
    main.startGame();
}

SoundPlayer& GameStart::MediaPlayer1() { return *MediaPlayer1_; }
SoundPlayer& GameStart::MediaPlayer2() { return *MediaPlayer2_; }

void GameStart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (musicStarted_) return;
    musicStarted_ = true;
    // The music starts with the window, once its first frame is out: the sound set-up then costs it nothing.
    afterFirstFrame(*this, [this] { MediaPlayer2_->play("gamestart.wav"); });
}

void GameStart::closeEvent(QCloseEvent* event) {
    event->accept();
    windows_.quit();
}
