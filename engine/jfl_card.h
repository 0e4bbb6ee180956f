// One of the 20 JFL cards: its text and its effect on the player who drew it.
#pragma once

#include <string>

#include "types.h"

namespace engine {

class JflDeck;
class Player;

class JflCard {
public:
    void init(const std::string& description, Index type, JflDeck& deck);
    const std::string& getDescription() const { return description_; }
    // 0..19, the card's row in the table of cards.
    Index getType() const { return type_; }
    // Applies the card to the player; a moving card ends with the landing square's action.
    void apply(Player& player);

private:
    Index type_ = 0;
    std::string description_;
    JflDeck* deck_ = nullptr;
};

}  // namespace engine
