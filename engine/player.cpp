#include "player.h"

#include <algorithm>

#include "board.h"
#include "game_ui.h"

namespace engine {

namespace {
constexpr Integer kSquares = kSquareCount;
constexpr Integer kJailSquare = 10;
constexpr Money kSalary = 200;
}  // namespace

std::string Player::getTokenName() const { return std::to_string(token_); }

void Player::init(Integer id, const std::string& name, Board& board, bool computer, Integer token) {
    id_ = id;
    name_ = name;
    doubleCount_ = 0;
    balance_ = 1500;
    token_ = token;
    computer_ = computer;
    owned_ = {};
    inJail_ = false;
    board_ = &board;
    gameGeneration_ = board.getGeneration();
}

bool Player::belongsToCurrentGame() const { return board_ && gameGeneration_ == board_->getGeneration(); }

void Player::debit(Money amount) {
    MainWindowView& main = board_->getUi().mainWindow();
    main.effectsChannel().play("pay.wav");
    balance_ = saturateMoney(static_cast<long long>(balance_) - amount);
    main.showNegBalance(balance_ < 0);
    main.updatePlayers();
}

void Player::credit(Money amount) {
    MainWindowView& main = board_->getUi().mainWindow();
    main.effectsChannel().play("buy.wav");
    balance_ = saturateMoney(static_cast<long long>(balance_) + amount);
    main.showNegBalance(balance_ < 0);
    main.updatePlayers();
}

void Player::move(Integer steps, bool penalty) {
    MainWindowView& main = board_->getUi().mainWindow();
    board_->showTurnButtons(TurnButtons::None);
    // Whatever was done where he stood, the square he comes to asks for its own action.
    actionDone_ = false;
    Integer from = position_;
    position_ = static_cast<Integer>(position_ + std::clamp<Integer>(steps, 0, kSquares));
    board_->getSquare(from)->display();
    if (position_ >= kSquares) {
        main.moveToken(id_, from, kSquares - 1);
        board_->checkHalt();
        position_ = static_cast<Integer>(position_ - kSquares);
        from = 0;
        if (!penalty) credit(kSalary);
    }
    main.moveToken(id_, from, position_);
    board_->checkHalt();
    if (computer_) board_->showTurnButtons(TurnButtons::None);
}

void Player::goToJail() {
    if (position_ > kJailSquare) {
        move(static_cast<Integer>(kSquares - position_), true);
        move(kJailSquare, true);
    } else {
        move(static_cast<Integer>(kJailSquare - position_), true);
    }
    MainWindowView& main = board_->getUi().mainWindow();
    main.showMessage("Go to jail!");
    main.effectsChannel().play("jailthere.wav");
    inJail_ = true;
}

void Player::getOutOfJail() {
    inJail_ = false;
    resetJailCount();
}

void Player::incJailCount() {
    if (jailCount_ > 1)
        getOutOfJail();
    else
        ++jailCount_;
}

void Player::payJailFee() {
    debit(50);
    getOutOfJail();
}

void Player::useJailCard() {
    jailCard_ = false;
    board_->getJflDeck().returnJailCard();
    getOutOfJail();
}

}  // namespace engine
