// The start window: two to six players register, each with a type, a name and a token, and start the game.
// It stays loaded, hidden, while a game is played.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "types.h"

class GameWindows;
class QLabel;
class QLineEdit;
class QPushButton;
namespace engine {
class SoundPlayer;
}  // namespace engine

class GameStart final : public QWidget {
    Q_OBJECT
public:
    // Token(0)..Token(13) are the token badges, Token(14)..Token(19) the players list's pictures.
    static constexpr int kBadgeCount = 14;
    static constexpr int kMaxPlayers = 6;

    explicit GameStart(GameWindows& windows);
    ~GameStart() override;

    // The load steps: a fresh game on the Board, nobody registered, no badge chosen.
    void Form_Load();
    // The active Computer picture: the type becomes computer.
    void Image1_Click();
    // The active Human picture: the type becomes human.
    void Image4_Click();
    // A click on Token(Index): chooses badge Index (0..13); the players list's pictures do nothing.
    void Token_Click(int Index);
    // "Add Player".
    void Command1_Click();
    // "Let's Start".
    void Command2_Click();
    // Forgets the registered players and runs the load steps again; the controls stay as they are.
    void startNew();

    bool isComputerChosen() const;
    engine::Integer numPlayers() const { return numPlayers_; }
    // The chosen badge 0..13, or -1 when none is chosen.
    int selToken() const { return selToken_; }
    // The window's effects, and its start music.
    engine::SoundPlayer& MediaPlayer1();
    engine::SoundPlayer& MediaPlayer2();

protected:
    // The first show of a load starts the music.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void setBadgeBorder(int badge, bool on);
    bool isRegisteredName(const QString& name) const;
    void registerPlayer(const QString& name, bool isComputer);

    GameWindows& windows_;
    engine::Integer numPlayers_ = 0;
    int selToken_ = -1;
    bool musicStarted_ = false;

    QLabel* Background = nullptr;
    QLineEdit* NickName = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    std::array<QLabel*, kBadgeCount + kMaxPlayers> Token{};
    std::array<QLabel*, kMaxPlayers> Label{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    std::unique_ptr<engine::SoundPlayer> MediaPlayer1_;
    std::unique_ptr<engine::SoundPlayer> MediaPlayer2_;
};
