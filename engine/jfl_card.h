// One of the 20 JFL cards: its text and its effect on the player who drew it, from its row in the table of
// cards (jfl_card.cpp).
#pragma once

#include <string>

#include "types.h"

namespace engine {

class JflDeck;
class Player;

inline constexpr int kJflCardCount = 20;

class JflCard {
public:
    // The card of row type (0..19) in the table of cards.
    void init(Index type, JflDeck& deck);
    const std::string& getText() const { return text_; }
    // 0..19, the card's row in the table of cards.
    Index getType() const { return type_; }
    // Applies the card to the player; a moving card ends with the landing square's action.
    void apply(Player& player);

private:
    Index type_ = 0;
    std::string text_;
    JflDeck* deck_ = nullptr;
};

}  // namespace engine
