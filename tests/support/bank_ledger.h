// Follows a game through the calls the engine makes to the windows and keeps account of what the bank pays
// and charges: salaries, JFL cards, taxes, the jail fee, purchases, hotels and mortgages. Every other
// movement of money is between players, so the sum of the balances must move by the bank's account alone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {
class Board;
class Player;
class Property;
class Street;
}  // namespace engine

class BankLedger {
public:
    // Starts from the board as it is: the players' balances and the properties' state.
    explicit BankLedger(engine::Board& board);

    // Takes in one recorded call, with the game's state as that call found it.
    void follow(const std::string& line);

    // What is wrong with the money at a moment between two actions (as a turn rolls its dice): the sum of the balances against the
    // bank's account, and any balance that jumped by more than one payment can move. Empty when sound.
    std::vector<std::string> faults();

    // Some balance reached a bound of the money range, where saturation rightly breaks the account.
    bool saturated() const { return atBound; }

private:
    struct PropertyState {
        engine::Player* owner = nullptr;
        bool mortgaged = false;
        engine::Count hotels = 0;
    };
    // A property square and its state when the ledger last accounted for it.
    struct Tracked {
        engine::SquareId squareId = 0;
        engine::Property* prop = nullptr;
        engine::Street* street = nullptr;
        PropertyState seen;
        PropertyState now() const;
    };
    enum class Line { Debit, NegBalance, Players, Other };

    void settleMoneyMove();
    void settleOwner(engine::SquareId squareId);
    void takeCard(const std::string& text);
    long long incomeTax(engine::Player& p);
    long long balanceSum() const;

    engine::Board& board;
    std::vector<Tracked> properties;
    std::vector<engine::Money> lastBalance;
    long long account = 0;
    long long largestPayment = 0;
    std::array<Line, 3> recent{Line::Other, Line::Other, Line::Other};
    bool penaltyWalk = false;
    int salaryDueTo = -1;
    bool atBound = false;
    std::vector<std::string> pending;
};
