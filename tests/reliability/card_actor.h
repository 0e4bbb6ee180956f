// Whose own action a click on a control is, when it is not the current player's: a property or tax card acts
// for the player it was last shown to, the trading card for the buyer of its offer (the owner's answer
// completes the buyer's purchase). A test tool.
#pragma once

class QWidget;

namespace engine {
class Player;
}  // namespace engine

namespace windows {

class GameWindows;

// The card's player, or nullptr for a control of any other window (the main window's serve the current
// player) and for a card last shown to a player who is not in the game's list.
const engine::Player* cardActorOf(const QWidget& control, GameWindows& windows);

}  // namespace windows
