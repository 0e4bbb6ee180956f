// What the card windows need of the rest of the program: a few operations, none of the other windows.
#pragma once

#include <optional>
#include <string>

#include "card_place.h"
#include "engine/sound_effects.h"
#include "engine/types.h"

namespace engine {
class Player;
}  // namespace engine

namespace windows {

class CardHost {
public:
    virtual ~CardHost() = default;
    // Run after every show of a card and every click on one: withdraws what the money no longer allows and
    // gives the main window back unless a card still holds it.
    virtual void settleCards() = 0;
    // The cards' pause for a computer player; window events go on meanwhile.
    virtual void pause(engine::Count ticks) = 0;
    // The main window's enabled state; a main window that is not loaded is left alone.
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // Writes text on the main window's message line.
    virtual void showMainMessage(const std::string& text) = 0;
    // A payment was refused: the main window works its owe-money state out afresh.
    virtual void refreshOweMoneyState() = 0;
    // Plays a sound on the main window's effects channel.
    virtual void playEffect(engine::SoundEffect effect) = 0;
    // The main window the cards open over; nothing while it is not loaded.
    virtual std::optional<CardGround> cardGround() = 0;
};

// The property card also hands a trade over to the trading card.
class PropertyCardHost : public CardHost {
public:
    // Opens the trading card's offer step for buyer on square squareId.
    virtual void proposeTrade(engine::SquareId squareId, engine::Player& buyer,
                              const std::string& propertyName, const std::string& ownerName) = 0;
};

}  // namespace windows
