// The deck of 20 JFL cards, drawn in turn; the get-out-of-jail card is passed over while a player holds it.
#pragma once

#include <array>
#include <memory>

#include "jfl_card.h"
#include "types.h"

namespace engine {

class Board;

class JflDeck {
public:
    // Type 1, the card a player keeps until he uses it.
    static constexpr Index kGetOutOfJail = 1;

    // The 20 cards in a fresh shuffled order, with the get-out-of-jail card in the deck.
    void init(Board& board);
    Board& getBoard() const { return *board_; }
    void shuffle();
    // The next card; passes over the get-out-of-jail card while a player holds it.
    JflCard& drawCard();
    // Puts the get-out-of-jail card back just before the draw place.
    void returnJailCard();
    bool isJailCardInDeck() const { return jailCardInDeck_; }
    void setJailCardInDeck(bool inDeck) { jailCardInDeck_ = inDeck; }

    // The card at place 0..19, in drawing order.
    JflCard& cardAt(int place) { return *cards_[place]; }
    // The place of the next draw.
    Index getDrawPlace() const { return drawPlace_; }
    void setDrawPlace(Index place) { drawPlace_ = place; }

private:
    Board* board_ = nullptr;
    std::array<std::unique_ptr<JflCard>, kJflCardCount> cards_;
    bool jailCardInDeck_ = true;
    Index drawPlace_ = 0;
};

}  // namespace engine
