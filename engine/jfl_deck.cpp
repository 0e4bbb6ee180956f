#include "jfl_deck.h"

#include <algorithm>

#include "board.h"
#include "random.h"

namespace {

constexpr int kCards = 20;

constexpr std::array<const char*, kCards> kCardTexts{
    "Go to jail",
    "Get Out of Jail Free Card",
    "Pass Go, collect 200$",
    "Collect $250 from bank",
    "Collect $200 from bank",
    "Collect $150 from bank",
    "Collect $100 from bank",
    "Collect $50 from bank",
    "Pay $250 to bank",
    "Pay $200 to bank",
    "Pay $150 to bank",
    "Pay $100 to bank",
    "Pay $50 to bank",
    "Advance to Green street",
    "Advance to St-Laurent street",
    "Move forward 7 cells",
    "Move forward 11 cells",
    "Move forward 5 cells",
    "Move back 3 cells",
    "Do Nothing",
};

Integer nextPlace(Integer place) { return static_cast<Integer>((place + 1) % kCards); }

}  // namespace

void JFLDeck::init(Board& bBoard1) {
    board = &bBoard1;
    drawIndex = 0;
    for (int k = 0; k < kCards; ++k) {
        if (!cards[k]) cards[k] = std::make_unique<JFLCard>();
        cards[k]->init(kCardTexts[k], static_cast<Integer>(k), *this);
    }
    shuffle();
    setInDeck(true);
}

void JFLDeck::shuffle() {
    // target[k] is the new place of the card now at place k; 0 also marks a place not yet drawn.
    std::array<int, kCards> target{};
    for (int i = 0; i < kCards; ++i) {
        int r = std::min(static_cast<int>(board->getRandom().draw() * kCards), kCards - 1);
        while (target[r] != 0) r = (r + 1) % kCards;
        target[r] = i;
    }
    std::array<std::unique_ptr<JFLCard>, kCards> shuffled;
    for (int k = 0; k < kCards; ++k) shuffled[target[k]] = std::move(cards[k]);
    cards = std::move(shuffled);
}

JFLCard& JFLDeck::getCard() {
    JFLCard* card = nullptr;
    if (getInDeck()) {
        card = cards[drawIndex].get();
        if (card->getType() == kGetOutOfJail) setInDeck(false);
    } else {
        if (cards[drawIndex]->getType() == kGetOutOfJail) drawIndex = nextPlace(drawIndex);
        card = cards[drawIndex].get();
    }
    drawIndex = nextPlace(drawIndex);
    return *card;
}

void JFLDeck::insertJail() {
    const auto held = std::find_if(cards.begin(), cards.end(),
                                   [](const auto& card) { return card->getType() == kGetOutOfJail; });
    std::unique_ptr<JFLCard> card = std::move(*held);
    std::move(held + 1, cards.end(), held);
    const int place = drawIndex == 0 ? kCards - 1 : drawIndex - 1;
    std::move_backward(cards.begin() + place, cards.end() - 1, cards.end());
    cards[place] = std::move(card);
    setInDeck(true);
}
