#include "jfl_card.h"

#include <array>
#include <string>

#include "board.h"
#include "jfl_deck.h"
#include "player.h"
#include "square.h"

namespace engine {

namespace {

// What a card does to the player who draws it.
enum class Effect { GoToJail, KeepJailCard, PassGo, Collect, Pay, AdvanceTo, MoveForward, MoveBack, Nothing };

struct CardRow {
    const char* text;  // "{}" stands for the amount
    Effect effect;
    std::int16_t amount;  // the money, the target square or the steps; passing GO, the salary
};

// The cards, by type: the deck is built in this order before it is shuffled.
constexpr std::array<CardRow, kJflCardCount> kCardTable{{
    {"Go to jail", Effect::GoToJail, 0},
    {"Get Out of Jail Free Card", Effect::KeepJailCard, 0},
    {"Pass Go, collect {}$", Effect::PassGo, Player::kSalary},
    {"Collect ${} from bank", Effect::Collect, 250},
    {"Collect ${} from bank", Effect::Collect, 200},
    {"Collect ${} from bank", Effect::Collect, 150},
    {"Collect ${} from bank", Effect::Collect, 100},
    {"Collect ${} from bank", Effect::Collect, 50},
    {"Pay ${} to bank", Effect::Pay, 250},
    {"Pay ${} to bank", Effect::Pay, 200},
    {"Pay ${} to bank", Effect::Pay, 150},
    {"Pay ${} to bank", Effect::Pay, 100},
    {"Pay ${} to bank", Effect::Pay, 50},
    {"Advance to Green street", Effect::AdvanceTo, 37},
    {"Advance to St-Laurent street", Effect::AdvanceTo, 16},
    {"Move forward {} cells", Effect::MoveForward, 7},
    {"Move forward {} cells", Effect::MoveForward, 11},
    {"Move forward {} cells", Effect::MoveForward, 5},
    {"Move back {} cells", Effect::MoveBack, 3},
    {"Do Nothing", Effect::Nothing, 0},
}};

// The card's text, with its amount where the text has "{}".
std::string cardText(const CardRow& card) {
    std::string text = card.text;
    if (const auto at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, std::to_string(card.amount));
    return text;
}

// Walks forward to target, over GO (with the salary) when it lies behind.
void advanceTo(Player& p, SquareId target) {
    if (p.getPosition() > target) {
        p.move(static_cast<Count>(kSquareCount - p.getPosition()), false);
        p.move(target, false);
    } else {
        p.move(static_cast<Count>(target - p.getPosition()), false);
    }
}

}  // namespace

void JflCard::init(Index type, JflDeck& deck) {
    text_ = cardText(kCardTable[type]);
    type_ = type;
    deck_ = &deck;
}

void JflCard::apply(Player& player) {
    const CardRow& card = kCardTable[type_];
    switch (card.effect) {
    case Effect::GoToJail: player.goToJail(); return;
    case Effect::KeepJailCard: player.setHasJailCard(true); return;
    case Effect::PassGo: player.move(static_cast<Count>(kSquareCount - player.getPosition()), false); return;
    case Effect::Collect: player.credit(card.amount); return;
    case Effect::Pay: player.debit(card.amount); return;
    case Effect::Nothing: return;
    case Effect::AdvanceTo: advanceTo(player, card.amount); break;
    case Effect::MoveForward: player.move(card.amount, false); break;
    // Backwards is all the way round less the steps, with no salary on passing GO.
    case Effect::MoveBack: player.move(static_cast<Count>(kSquareCount - card.amount), true); break;
    }
    // The moving cards end with the landing square's own action.
    deck_->getBoard().getSquare(player.getPosition())->land(player);
}

}  // namespace engine
