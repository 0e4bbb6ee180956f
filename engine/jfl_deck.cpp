/*
 * Keeps the 20 JFL cards in a ring of places that drawPlace_ reads in turn, wrapping from 19 back
 * to 0. init must run first: it binds the board whose random source shuffle uses, builds the
 * cards, shuffles them and marks the get-out-of-jail card as in the deck. While a player holds
 * that card, drawCard steps over its place. returnJailCard puts it back at the place computed just
 * behind drawPlace_ and marks it in the deck again.
 */
#include "jfl_deck.h"

#include <algorithm>

#include "board.h"
#include "random.h"

namespace engine {

namespace {

// Advances one place and wraps, so 19 becomes 0.
Index nextPlace(Index place) { return static_cast<Index>((place + 1) % kJflCardCount); }

}  // namespace

void JflDeck::init(Board& board) {
    // Set before shuffle, which draws from this board's random source.
    board_ = &board;
    drawPlace_ = 0;
    for (int k = 0; k < kJflCardCount; ++k) {
        if (!cards_[k]) cards_[k] = std::make_unique<JflCard>();
        cards_[k]->init(static_cast<Index>(k), *this);
    }
    shuffle();
    setJailCardInDeck(true);
}

void JflDeck::shuffle() {
    // target[k] is the new place of the card now at place k; 0 also marks a place not yet drawn.
    std::array<int, kJflCardCount> target{};
    for (int i = 0; i < kJflCardCount; ++i) {
        // Scales the draw to a place 0..19; the min keeps a draw of exactly 1.0 from indexing
        // place 20.
        int r = std::min(static_cast<int>(board_->getRandom().draw() * kJflCardCount), kJflCardCount - 1);
        while (target[r] != 0) r = (r + 1) % kJflCardCount;
        target[r] = i;
    }
    std::array<std::unique_ptr<JflCard>, kJflCardCount> shuffled;
    for (int k = 0; k < kJflCardCount; ++k) shuffled[target[k]] = std::move(cards_[k]);
    cards_ = std::move(shuffled);
}

JflCard& JflDeck::drawCard() {
    JflCard* card = nullptr;
    if (isJailCardInDeck()) {
        card = cards_[drawPlace_].get();
        if (card->getType() == kGetOutOfJail) setJailCardInDeck(false);
    } else {
        // While the card is held it is skipped. If it sits at place 5, this draw returns the card
        // at 6 and leaves drawPlace_ at 7.
        if (cards_[drawPlace_]->getType() == kGetOutOfJail) drawPlace_ = nextPlace(drawPlace_);
        card = cards_[drawPlace_].get();
    }
    drawPlace_ = nextPlace(drawPlace_);
    return *card;
}

void JflDeck::returnJailCard() {
    const auto held = std::find_if(cards_.begin(), cards_.end(),
                                   [](const auto& card) { return card->getType() == kGetOutOfJail; });
    // The card is dereferenced without a check, so the get-out-of-jail card must be somewhere
    // among the 20 places.
    std::unique_ptr<JflCard> card = std::move(*held);
    std::move(held + 1, cards_.end(), held);
    // Computes the place behind the draw point. A draw place of 0 gives 19, and 7 gives 6.
    const int place = drawPlace_ == 0 ? kJflCardCount - 1 : drawPlace_ - 1;
    // Shifts the cards from that place onward up by one. This overwrites the slot emptied at the
    // end by removing the card.
    std::move_backward(cards_.begin() + place, cards_.end() - 1, cards_.end());
    cards_[place] = std::move(card);
    setJailCardInDeck(true);
}

}  // namespace engine
