/*
 * Implements the counting fake's calls that do more than count: each one bumps the shared call
 * counter, and together the property card, the trade button and the trading card carry an offer
 * from the computer player's trading steps back into the engine. The card records which player was
 * shown which square, the trade button turns that into the buyer and square, the amount text is
 * kept, and the want-it click parses it and offers the trade. playCountedGame wires a seeded board
 * to this fake and plays one game.
 */
#include "counting_ui.h"

#include <charconv>

#include "engine/board.h"
#include "engine/player.h"
#include "engine/random.h"
#include "game_runner.h"
#include "scripted_random.h"

using engine::Board;
using engine::CardMode;
using engine::Count;
using engine::MixingGenerator;
using engine::Money;
using engine::Player;
using engine::PropertyGroup;
using engine::RandomSource;
using engine::SquareId;
using engine::TurnButtons;

void CountingSound::play(const std::string&) { ++ui_.calls; }
void CountingSound::setVolume(int) { ++ui_.calls; }

void CountingTradingCard::showOffer(SquareId, Player&, Money) { ++ui_.calls; }
void CountingTradingCard::computerThink() { ++ui_.calls; }
void CountingTradingCard::awaitAnswer() { ++ui_.calls; }

void CountingTradingCard::setAmountText(const std::string& text) {
    ++ui_.calls;
    ui_.amountText = text;
}

void CountingTradingCard::clickWantIt() {
    ++ui_.calls;
    int amount = -1;
    const std::string& t = ui_.amountText;
    // The amount is used only if the whole text is a decimal number from 0 to kMoneyMax; "12x", ""
    // or "-5" leave the offer unmade.
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), amount);
    if (error != std::errc{} || end != t.data() + t.size() || amount < 0 || amount > engine::kMoneyMax)
        return;
    // With no trade click since the last putAwayCards there is no buyer, and nothing is offered.
    if (ui_.tradeBuyer) ui_.tradeBuyer->offerTrade(ui_.tradeSquareId, static_cast<Money>(amount));
}

void CountingUi::showDice(Count, Count) {
    ++calls;
    // Each roll shown counts as one turn; isQuitting compares this count with the cap.
    ++turns;
}

void CountingUi::showPropertyCard(SquareId squareId, PropertyGroup, std::span<const Money>, CardMode,
                                  Player& player, const std::string&, const std::string&) {
    ++calls;
    cardPlayer = &player;
    cardSquareId = squareId;
}

bool CountingUi::computerThink() {
    ++calls;
    return true;
}

void CountingUi::clickTrade() {
    ++calls;
    tradeBuyer = cardPlayer;
    tradeSquareId = cardSquareId;
}

CountedGame playCountedGame(int players, std::uint64_t seed, int turnCap) {
    CountingUi ui(turnCap);
    SteppingClock clock;
    MixingGenerator generator(seed);
    RandomSource random{clock, generator};
    Board board{ui, random};
    seatComputers(board, players);
    ui.showTurnButtons(TurnButtons::None);
    // The turns and calls are read once this call returns, whether the game finished or was
    // abandoned at the cap.
    board.playTurn();
    return {board.isGameOver(), ui.turns, ui.calls};
}
