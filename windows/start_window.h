// The start window: two to six players register, each with a type, a name and a token, and start the game.
// It stays loaded, hidden, while a game is played.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "engine/player_limits.h"
#include "engine/types.h"
#include "start_window_host.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace engine {
class SoundPlayer;
}  // namespace engine

namespace windows {

class StartWindow final : public QWidget {
    Q_OBJECT
public:
    // A badge per token.
    static constexpr int kBadgeCount = engine::kTokenCount;

    explicit StartWindow(StartWindowHost& host);
    ~StartWindow() override;

    // The load steps: a fresh game on the Board, nobody registered, no badge chosen.
    void openRegistration();
    // The active Computer picture: the type becomes computer.
    void clickComputerType();
    // The active Human picture: the type becomes human.
    void clickHumanType();
    // A click on token picture index: below kBadgeCount it chooses that badge; the players list's pictures,
    // from kBadgeCount on, do nothing.
    void clickBadge(int index);
    // "Add Player".
    void clickAddPlayer();
    // "Let's Start".
    void clickLetsStart();
    // Forgets the registered players and runs the load steps again; the controls stay as they are.
    void startNew();

    bool isComputerChosen() const;
    engine::Count playerCount() const { return playerCount_; }
    // The chosen badge, or -1 when none is chosen.
    int chosenBadge() const { return chosenBadge_; }
    // The window's effects, and its start music.
    engine::SoundPlayer& effectsChannel();
    engine::SoundPlayer& musicChannel();

protected:
    // The first show of a load starts the music.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls from the bottom layer up: the background and the name box, then the rest in order.
    void createControls();
    void createTypePictures();
    void createBadges();
    void createPlayersList();
    void createButtons();
    void setBadgeBorder(int badge, bool on);
    bool isRegisteredName(const QString& name) const;
    void registerPlayer(const QString& name, bool isComputer);

    StartWindowHost& host_;
    engine::Count playerCount_ = 0;
    int chosenBadge_ = -1;
    bool musicStarted_ = false;

    QLabel* background_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QLabel* computerPicture_ = nullptr;
    QLabel* humanGreyPicture_ = nullptr;
    QLabel* computerGreyPicture_ = nullptr;
    QLabel* humanPicture_ = nullptr;
    std::array<QLabel*, kBadgeCount> badges_{};
    // The players list, a row per registered player.
    std::array<QLabel*, engine::kMaxPlayers> rowTokens_{};
    std::array<QLabel*, engine::kMaxPlayers> rowNames_{};
    QPushButton* addPlayer_ = nullptr;
    QPushButton* letsStart_ = nullptr;
    std::unique_ptr<engine::SoundPlayer> effects_;
    std::unique_ptr<engine::SoundPlayer> music_;
};

}  // namespace windows
