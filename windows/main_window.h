// The window in which the game is played: the board with its markers and tokens, the player list, the
// message line, the dice, the turn buttons and the menus.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <array>
#include <memory>

#include "engine/game_ui.h"
#include "main_window_host.h"
#include "tick_wait.h"

namespace engine {
class Board;
class Player;
}  // namespace engine

class QLabel;
class QPushButton;

namespace windows {

class BoardMarkers;
class InputBlocker;

// Its definitions are spread by idea, each group below under the name of its file:
//   main_window.cpp               the window, the game's opening, the player list, messages, jail, bankruptcy
//   main_window_layout.cpp        the controls at their places (build...)
//   main_window_input.cpp         the click... handlers of the turn buttons, the squares and the menus
//   main_window_turn_buttons.cpp  the turn buttons, the owe-money arrangements, the window's enabled state
//   main_window_walk.cpp          the token walk and the dice roll, paced by the tick wait
//   main_window_markers.cpp       the markers of one square: occupants, owner, hotels, mortgage
class MainWindow final : public QMainWindow, public engine::MainWindowView {
    Q_OBJECT
public:
    // main_window.cpp
    explicit MainWindow(MainWindowHost& host);
    ~MainWindow() override;
    // Keeps the game's Board; every operation reaches the players and the squares through it.
    void init(engine::Board& board);
    // Opens the game: turn order, player rows, board tokens, and the first turn if a computer plays first.
    void startGame();
    // Gives each player's board token its picture and shows it where it stands.
    void showBoardTokens();
    void updatePlayers() override;
    void showMessage(const std::string& text) override;
    void showInJail() override;
    void showBankrupt() override;
    void setWindowVisible(bool visible) override;
    engine::SoundPlayer& effectsChannel() override { return *effects_; }
    engine::SoundPlayer& sirenChannel() override { return *siren_; }
    // The player list as the game-over window reads it, row i = player id.
    QString playerNameText(int i) const;
    QString balanceText(int i) const;
    QPixmap tokenPicture(int i) const;

    // main_window_input.cpp: the handlers of the buttons, the squares and the menus.
    void clickRollDice();
    void clickEndTurn();
    void clickDeclareBankruptcy();
    void clickPayJailFee();
    void clickUseJailCard();
    void clickSquare(engine::SquareId squareId);
    void clickMuteSound();
    void clickEnableSound();
    void clickExit();
    void clickAbout();

    // main_window_turn_buttons.cpp
    void showTurnButtons(engine::TurnButtons buttons) override;
    void showNegBalance(bool negative) override;
    // The cards disable the window and give it back with setWindowEnabled(true), never with plain
    // setEnabled: giving it back also works the owe-money test out afresh and sets the turn buttons, so that
    // a rent or tax just settled on a card stops counting once the card has marked the action done.
    // A disabled window takes no input, menus included, but keeps its look.
    void setWindowEnabled(bool enabled);
    bool isWindowEnabled() const;

    // main_window_walk.cpp
    void moveToken(engine::PlayerId playerId, engine::SquareId from, engine::SquareId to) override;
    void showDice(engine::Count first, engine::Count second) override;

    // main_window_markers.cpp
    void showOccupants(const engine::Standing& standing, engine::SquareId squareId) override;
    void showOwner(engine::SquareId squareId) override;
    void showHotel(engine::SquareId squareId) override;
    void showMortgage(engine::SquareId squareId) override;

protected:
    // Closing the window from its title bar ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    // The window has a player row and a board token per player id, as many as the players who can register.
    static constexpr int kRows = engine::kMaxPlayers;
    static bool isRow(int id) { return id >= 0 && id < kRows; }

    struct PlayerRow {
        QLabel* token = nullptr;
        QLabel* name = nullptr;
        QLabel* balance = nullptr;
        QLabel* turnBar = nullptr;
    };

    // main_window.cpp: the current player, or nullptr before a game is opened.
    engine::Player* currentPlayer() const;

    // main_window_layout.cpp
    void buildBoard(QWidget* board);
    void buildPanels(QWidget* central);
    void buildTurnButtons(QWidget* board);
    void buildDice(QWidget* board);
    void buildMenus();

    // main_window_input.cpp: whether a turn button may act: not while a turn is being played nor once the
    // game is over.
    bool turnActionsAllowed() const;

    // main_window_turn_buttons.cpp
    // The engine's owe-money state for the current player.
    bool owesMoney() const;
    void showOweMoneyArrangement(const engine::Player& p);
    void showNormalArrangement();
    // The turn buttons as the owe-money test gives them now.
    void arrangeTurnButtons();
    // The jail buttons can be used while the rules let the current player pay the fee or use the card.
    void showJailExitsAffordable();

    // main_window_walk.cpp
    void waitTicks(engine::Count ticks);
    // Moves all twelve dice faces up by dy pixels.
    void raiseDiceFaces(int dy);

    MainWindowHost& host_;
    engine::Board* board_ = nullptr;

    std::unique_ptr<BoardMarkers> markers_;
    std::unique_ptr<InputBlocker> inputBlocker_;
    std::array<QLabel*, kRows> boardTokens_{};
    std::array<PlayerRow, kRows> rows_{};
    QLabel* currentToken_ = nullptr;
    QLabel* currentName_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* rollDice_ = nullptr;
    QPushButton* declareBankruptcy_ = nullptr;
    QPushButton* endTurn_ = nullptr;
    QPushButton* payJailFee_ = nullptr;
    QPushButton* useJailCard_ = nullptr;
    // Indexed by face value - 1.
    std::array<QLabel*, 6> firstDie_{};
    std::array<QLabel*, 6> secondDie_{};

    // The token number of each row's player, written by startGame; the occupancy chips are chosen by it.
    std::array<int, kRows> tokenTags_{};

    // The game's effects channel, and the channel of the siren after three doubles.
    std::unique_ptr<engine::SoundPlayer> effects_;
    std::unique_ptr<engine::SoundPlayer> siren_;
    TickWait animationTicks_;
};

}  // namespace windows
