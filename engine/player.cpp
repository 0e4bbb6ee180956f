/*
 * Handles a player's state and cash, walking the board and jail. Each money change plays a sound,
 * saturates the balance and refreshes the main window's player display. move walks forward only
 * and wraps past GO in two token moves. goToJail is built from such moves with the salary
 * suppressed. Jail ends through payJailFee, useJailCard or the last counted roll, and each path
 * goes through getOutOfJail.
 */
#include "player.h"

#include <algorithm>

#include "board.h"
#include "game_ui.h"
#include "sound_effects.h"

namespace engine {

std::string Player::getTokenName() const { return std::to_string(token_); }

void Player::init(PlayerId id, const std::string& name, Board& board, bool computer, Index token) {
    id_ = id;
    name_ = name;
    doubleCount_ = 0;
    balance_ = kStartingMoney;
    token_ = token;
    computer_ = computer;
    owned_ = {};
    inJail_ = false;
    board_ = &board;
    // Recording the board's generation lets belongsToCurrentGame reject this player once the board
    // starts another game.
    gameGeneration_ = board.getGeneration();
}

bool Player::belongsToCurrentGame() const { return board_ && gameGeneration_ == board_->getGeneration(); }

bool Player::hasTurn() const { return board_ && board_->isTurnOf(*this); }

void Player::debit(Money amount) {
    MainWindowView& main = board_->getUi().mainWindow();
    main.effectsChannel().play(soundFile(SoundEffect::Pay));
    // The difference is computed in long long so it cannot overflow before saturateMoney clamps it
    // into the Money range.
    balance_ = saturateMoney(static_cast<long long>(balance_) - amount);
    main.showNegBalance(balance_ < 0);
    main.updatePlayers();
}

void Player::credit(Money amount) {
    MainWindowView& main = board_->getUi().mainWindow();
    main.effectsChannel().play(soundFile(SoundEffect::Buy));
    balance_ = saturateMoney(static_cast<long long>(balance_) + amount);
    main.showNegBalance(balance_ < 0);
    main.updatePlayers();
}

void Player::move(Count steps, bool penalty) {
    MainWindowView& main = board_->getUi().mainWindow();
    board_->showTurnButtons(TurnButtons::None);
    // Whatever was done where he stood, the square he comes to asks for its own action.
    actionDone_ = false;
    SquareId from = position_;
    // Clamping to 0..kSquareCount keeps the sum below twice the board, so a single wrap below is
    // enough.
    position_ = static_cast<SquareId>(position_ + std::clamp<Count>(steps, 0, kSquareCount));
    board_->getSquare(from)->display();
    // Suppose he stands two squares before the end and moves 5 steps. His token is drawn to the
    // last square, his position becomes 3, and he is drawn from GO to square 3.
    if (position_ >= kSquareCount) {
        main.moveToken(id_, from, kSquareCount - 1);
        board_->checkHalt();
        position_ = static_cast<SquareId>(position_ - kSquareCount);
        from = kGoSquare;
        if (!penalty) credit(kSalary);
    }
    main.moveToken(id_, from, position_);
    board_->checkHalt();
    if (computer_) board_->showTurnButtons(TurnButtons::None);
}

void Player::goToJail() {
    // Movement is forward only, so from beyond the jail he first walks exactly to the wrap,
    // landing on 0. He then walks kJailSquare steps, with no salary on either move.
    if (position_ > kJailSquare) {
        move(static_cast<Count>(kSquareCount - position_), true);
        move(kJailSquare, true);
    } else {
        move(static_cast<Count>(kJailSquare - position_), true);
    }
    MainWindowView& main = board_->getUi().mainWindow();
    main.showMessage("Go to jail!");
    main.effectsChannel().play(soundFile(SoundEffect::JailThere));
    inJail_ = true;
}

void Player::getOutOfJail() {
    inJail_ = false;
    resetJailCount();
}

void Player::incJailCount() {
    // With kJailRolls of 3, the first two calls count 1 and 2. The third frees him and resets the
    // count to 0.
    if (jailCount_ + 1 >= kJailRolls)
        getOutOfJail();
    else
        ++jailCount_;
}

bool Player::payJailFee() {
    if (!canPayJailFee()) return false;
    debit(kJailFee);
    getOutOfJail();
    return true;
}

bool Player::canUseJailCard() const { return hasTurn() && inJail_ && jailCard_ && balance_ >= 0; }

bool Player::useJailCard() {
    if (!canUseJailCard()) return false;
    // The deck stops skipping the card once it is back and marked in the deck.
    jailCard_ = false;
    board_->getJflDeck().returnJailCard();
    getOutOfJail();
    return true;
}

}  // namespace engine
