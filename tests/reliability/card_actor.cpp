/*
 * Names the player a click acts for by its top-level window: a property or tax card answers
 * through the player list, a trading card through its buyer, and any other window gives nullptr.
 */
#include "card_actor.h"

#include "engine/board.h"
#include "windows/game_windows.h"

namespace windows {

using engine::Board;
using engine::Player;
using engine::PlayerId;

namespace {
template <class Card>
const Player* listedPlayerOf(const Card& card, const Board& board) {
    // The first listed player the card belongs to is taken; an id with no player is skipped.
    for (PlayerId id = 0; id < board.getPlayerCount(); ++id)
        if (const Player* p = board.getPlayer(id); p && card.belongsTo(*p)) return p;
    return nullptr;
}
}  // namespace

const Player* cardActorOf(const QWidget& control, GameWindows& windows) {
    QWidget* window = control.window();
    const Board& board = windows.board();
    if (const auto* card = qobject_cast<const PropertyCardWindow*>(window))
        return listedPlayerOf(*card, board);
    if (const auto* card = qobject_cast<const TaxCardWindow*>(window)) return listedPlayerOf(*card, board);
    if (const auto* card = qobject_cast<const TradingCardWindow*>(window)) return card->buyer();
    return nullptr;
}

}  // namespace windows
