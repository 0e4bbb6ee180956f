/*
 * Builds the start window's controls over one background picture and runs player registration
 * against the host's Board. The type pictures, the badges and the name box feed clickAddPlayer,
 * which checks the choice and hands over to registerPlayer. registerPlayer fills the next list
 * row, creates the Player, hides the chosen badge and adds the player to the Board. playerCount_
 * is both the next list row and the new player's number, so rows fill in order. chosenBadge_ still
 * points at the now hidden badge after a registration, until another badge is clicked. "Let's
 * Start" hides the window and opens the game.
 */
#include "start_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <functional>
#include <memory>

#include "after_first_frame.h"
#include "card_controls.h"
#include "engine/board.h"
#include "engine/player.h"
#include "engine/sound_effects.h"
#include "fitting_text.h"
#include "picture_label.h"
#include "pictures.h"
#include "select_on_focus.h"
#include "start_window_places.h"
#include "token_pictures.h"

namespace windows {

using engine::Count;
using engine::Index;
using engine::kMaxPlayers;
using engine::kMinPlayers;
using engine::Player;
using engine::SoundPlayer;

namespace {
// The list rows are indexed by playerCount_ up to kMaxPlayers - 1, so there must be one place per
// possible player.
static_assert(kStartListTokens.size() == kMaxPlayers);
static_assert(kStartListNames.size() == kMaxPlayers);

// A picture control, as placePicture makes it, that calls onClick when clicked.
QLabel* clickablePicture(QWidget* parent, const QString& name, const QRect& rect, bool stretched,
                         std::function<void()> onClick) {
    auto* label = new ClickableLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setScaledContents(stretched);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The parent is the connection's context, so the connection ends when the parent is destroyed.
    QObject::connect(label, &ClickableLabel::clicked, parent, std::move(onClick));
    return label;
}

}  // namespace

StartWindow::StartWindow(StartWindowHost& host) : host_(host) {
    setWindowTitle(QStringLiteral("Welcome to Dunvara v1.0"));
    setFixedSize(600, 400);
    setFont(cardFont(11, false));
    createControls();
    // Centres the window on its screen's available area; the fixed size is set first so that
    // rect() already has the final size.
    move(screen()->availableGeometry().center() - rect().center());
    openRegistration();
}

void StartWindow::createControls() {
    // Every other control is a child of the background, so it is drawn above it.
    background_ = placePicture(this, QStringLiteral("Background"), {0, 0, 601, 401}, false);
    background_->setPixmap(picture(QStringLiteral("start_background")));

    nameBox_ = new QLineEdit(QStringLiteral("Enter your name here"), background_);
    nameBox_->setObjectName(QStringLiteral("NickName"));
    nameBox_->setGeometry(kStartNameBox);
    nameBox_->setMaxLength(20);
    // The preset name fills the box: the first click selects it, so that typing replaces it.
    selectAllOnFocus(*nameBox_);

    createTypePictures();
    createBadges();
    createPlayersList();
    createButtons();
    // The channels are made before any click can reach a handler, since every handler plays a
    // sound through effects_.
    effects_ = host_.newSoundChannel(QStringLiteral("StartWindow.effects"));
    music_ = host_.newSoundChannel(QStringLiteral("StartWindow.music"));
}

void StartWindow::createTypePictures() {
    // Each greyed picture lies beneath its active one and shows through when the active one is hidden.
    computerGreyPicture_ = placePicture(background_, QStringLiteral("Image3"), kStartComputerType, false);
    computerGreyPicture_->setPixmap(picture(QStringLiteral("type_computer_grey")));
    computerPicture_ = clickablePicture(background_, QStringLiteral("Image1"), kStartComputerType, false,
                                        [this] { clickComputerType(); });
    computerPicture_->setPixmap(picture(QStringLiteral("type_computer_active")));
    humanGreyPicture_ = placePicture(background_, QStringLiteral("Image2"), kStartHumanType, false);
    humanGreyPicture_->setPixmap(picture(QStringLiteral("type_human_grey")));
    humanPicture_ = clickablePicture(background_, QStringLiteral("Image4"), kStartHumanType, false,
                                     [this] { clickHumanType(); });
    humanPicture_->setPixmap(picture(QStringLiteral("type_human_active")));
    // The window opens with the type set to human: the active Computer picture is shown and
    // clickable, and the Human one is hidden. isComputerChosen reads the type from which active
    // picture is hidden.
    humanPicture_->hide();
}

void StartWindow::createBadges() {
    for (int t = 0; t < kBadgeCount; ++t) {
        QLabel* badge =
            clickablePicture(background_, QStringLiteral("Token_%1").arg(t),
                             {startBadgePlace(t), kStartBadgeSize}, true, [this, t] { clickBadge(t); });
        badge->setPixmap(tokenPixmap(t));
        // The token number, as text, is copied onto the list row's picture when this badge is
        // registered.
        badge->setProperty("Tag", QString::number(t));
        badge->setFrameShadow(QFrame::Plain);
        badges_[t] = badge;
    }
}

void StartWindow::createPlayersList() {
    for (int row = 0; row < kMaxPlayers; ++row) {
        // The list pictures carry on the Token_ numbering after the badges, so their clicks reach
        // clickBadge with an index of kBadgeCount or more and are ignored.
        const int index = kBadgeCount + row;
        rowTokens_[row] = clickablePicture(background_, QStringLiteral("Token_%1").arg(index),
                                           {kStartListTokens[row], kStartListTokenSize}, true,
                                           [this, index] { clickBadge(index); });
        rowTokens_[row]->hide();

        QLabel* name =
            addLabel(*background_, QStringLiteral("Label%1").arg(row + 1),
                     {kStartListNames[row], kStartListNameSize}, Qt::AlignLeft | Qt::AlignVCenter, font());
        // Names stay hidden until their row is registered.
        name->hide();
        rowNames_[row] = name;
    }
}

void StartWindow::createButtons() {
    addPlayer_ = addButton(*background_, QStringLiteral("Command1"), QStringLiteral("Add Player"),
                           {144, 368, 145, 25}, [this] { clickAddPlayer(); });
    // "Add Player" first appears when a badge is chosen; "Let's Start" appears when enough players
    // have registered.
    addPlayer_->hide();
    letsStart_ = addButton(*background_, QStringLiteral("Command2"), QStringLiteral("Let's Start"),
                           {440, 368, 105, 25}, [this] { clickLetsStart(); });
    letsStart_->hide();
    setTabOrder(nameBox_, addPlayer_);
    setTabOrder(addPlayer_, letsStart_);
}

StartWindow::~StartWindow() = default;

void StartWindow::openRegistration() {
    // Only the Board and the two counters are reset; the list rows, the hidden badges and the
    // buttons keep their state.
    host_.board().init();
    playerCount_ = 0;
    chosenBadge_ = -1;
}

void StartWindow::startNew() {
    // The Board's player slots are emptied before the Board is initialised again.
    host_.board().emptyPlayerSlots();
    openRegistration();
}

bool StartWindow::isComputerChosen() const { return computerPicture_->isHidden(); }

void StartWindow::clickComputerType() {
    computerPicture_->hide();
    humanPicture_->show();
    // A computer takes no typed name: clickAddPlayer names it after its badge instead.
    nameBox_->setEnabled(false);
    effects_->play(engine::soundFile(engine::SoundEffect::PlayerType));
}

void StartWindow::clickHumanType() {
    humanPicture_->hide();
    computerPicture_->show();
    nameBox_->setEnabled(true);
    effects_->play(engine::soundFile(engine::SoundEffect::PlayerType));
}

void StartWindow::setBadgeBorder(int badge, bool on) {
    badges_[badge]->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

void StartWindow::clickBadge(int index) {
    // A taken token's badge is hidden and cannot be chosen.
    if (index < 0 || index >= kBadgeCount || badges_[index]->isHidden()) return;
    // Clicking the badge that is already chosen keeps its border and only plays the sound again.
    if (index != chosenBadge_) {
        if (chosenBadge_ >= 0) setBadgeBorder(chosenBadge_, false);
        setBadgeBorder(index, true);
        chosenBadge_ = index;
    }
    effects_->play(engine::soundFile(engine::SoundEffect::ChooseToken));
    // For example, once all kMaxPlayers rows are filled, choosing a badge no longer shows "Add
    // Player".
    addPlayer_->setVisible(playerCount_ < kMaxPlayers);
}

bool StartWindow::isRegisteredName(const QString& name) const {
    // Only the filled rows are compared, each by the name as stored in its label.
    for (int row = 0; row < playerCount_; ++row)
        if (fittedText(*rowNames_[row]) == name) return true;
    return false;
}

void StartWindow::clickAddPlayer() {
    // The button is shown only with a free badge chosen and a row left in the list.
    if (chosenBadge_ < 0 || badges_[chosenBadge_]->isHidden() || playerCount_ >= kMaxPlayers) return;
    const bool isComputer = isComputerChosen();
    // The name box's text is checked only for a human; a computer's name comes from its badge.
    if (!isComputer && nameBox_->text().isEmpty()) {
        host_.showMessageBox(QStringLiteral("Error"), QStringLiteral("You must enter a name for this player"),
                             QMessageBox::Warning, this);
        return;
    }
    addPlayer_->hide();
    if (!isComputer && isRegisteredName(nameBox_->text())) {
        host_.showMessageBox(QStringLiteral("Error"), QStringLiteral("You cannot enter the same name twice"),
                             QMessageBox::Warning, this);
        return;
    }
    // A computer on badge 3 is named "Computer3". A registered badge is hidden and cannot be
    // chosen again, so no two computers in the list share a badge's name.
    registerPlayer(isComputer ? QStringLiteral("Computer%1").arg(chosenBadge_) : nameBox_->text(),
                   isComputer);
}

void StartWindow::registerPlayer(const QString& name, bool isComputer) {
    // n is zero-based: it is both the new player's number and its list row.
    const Count n = playerCount_;
    // The button is shown on the registration that brings the count up to kMinPlayers; later
    // registrations leave it shown.
    if (n + 1 == kMinPlayers) letsStart_->show();
    effects_->play(engine::soundFile(engine::playerChime(n)));
    QLabel* rowLabel = rowNames_[n];
    setFittingText(*rowLabel, name);
    auto newPlayer = std::make_unique<Player>();
    // The Player gets the label's text as stored, so its name matches what isRegisteredName later
    // compares, and its token is the chosen badge's index.
    newPlayer->init(n, fittedText(*rowLabel).toStdString(), host_.board(), isComputer,
                    static_cast<Index>(chosenBadge_));
    rowLabel->show();
    QLabel* rowPicture = rowTokens_[n];
    rowPicture->show();
    // The badge's picture and Tag are copied to the row before the badge is hidden.
    rowPicture->setPixmap(badges_[chosenBadge_]->pixmap());
    rowPicture->setProperty("Tag", badges_[chosenBadge_]->property("Tag"));
    badges_[chosenBadge_]->hide();
    // The Board takes ownership of the new player.
    host_.board().addPlayer(std::move(newPlayer));
    // The count goes up only after the row and the player are set up.
    playerCount_ = static_cast<Count>(n + 1);
}

void StartWindow::clickLetsStart() {
    // The button is shown once enough players have registered.
    if (playerCount_ < kMinPlayers) return;
    // The window is hidden before openGame, which may run a whole game before it returns.
    hide();
    // A game of computer players is played to its end inside this call.
    host_.openGame();
}

SoundPlayer& StartWindow::effectsChannel() { return *effects_; }
SoundPlayer& StartWindow::musicChannel() { return *music_; }

void StartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once set, the flag keeps later shows, such as after a game has hidden the window, from
    // restarting the music.
    if (musicStarted_) return;
    musicStarted_ = true;
    // The music starts with the window, once its first frame is out: the sound set-up then costs it nothing.
    afterFirstFrame(*this, [this] { music_->play(engine::soundFile(engine::SoundEffect::GameStart)); });
}

void StartWindow::closeEvent(QCloseEvent* event) {
    // Closing the start window ends the program through the host rather than only hiding the
    // window.
    event->accept();
    host_.quit();
}

}  // namespace windows
