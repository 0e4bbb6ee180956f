// The decisions of a computer player: its turn in four steps, raising money when short, and offers that
// complete a district. It keeps no state of its own and acts through the player's own rules.
#pragma once

#include "sound_effects.h"
#include "types.h"

namespace engine {

class Player;

// The steps of a computer player's turn, played in this order.
enum class ComputerStep : std::int16_t {
    // Clears a debt first (or goes bankrupt), then leaves jail by the card or the fee when it can, and rolls.
    LeaveJailAndRoll = 0,
    // Lifts mortgages when rich, and lands.
    Land = 1,
    // Buys or pays where it stands, trades, raises money and builds.
    Act = 2,
    // Nothing.
    Finish = 3,
};

class ComputerPlayer {
public:
    explicit ComputerPlayer(Player& player) : player_(player) {}

    // Any other value of step does nothing.
    void play(ComputerStep step);
    // Mortgages utilities, stations and streets, then sells hotels, until the balance reaches target;
    // declares bankruptcy when nothing is left.
    void raiseMoney(Money target);
    // Offers to buy the one street that would complete a district, from its owner.
    void offerTrades();

private:
    void leaveJailAndRoll();
    void liftMortgagesAndLand();
    void act();
    // Buys, pays the rent or pays the tax where it stands, after the card's pause.
    void settleSquare();
    void buildInSweeps();
    // The sound of his press of a button, named in capitals ("BUY.wav"): the windows ignore the letter case,
    // and a log tells his press from the sound of its rule ("buy.wav").
    void pressWithSound(SoundEffect effect);

    Player& player_;
};

}  // namespace engine
