// One player of the game, human or computer: state, money, movement, jail, the property rules, trading and
// bankruptcy. The computer player's decisions are in ComputerPlayer.
#pragma once

#include <array>
#include <string>

#include "board_table.h"
#include "types.h"

namespace engine {

class Board;
class Property;
class Square;

class Player {
public:
    // Sets up a new player: the starting money, standing on GO, not in jail.
    void init(PlayerId id, const std::string& name, Board& board, bool computer, Index token);
    static constexpr Money kStartingMoney = 1500;

    // State.
    PlayerId getId() const { return id_; }
    void setId(PlayerId id) { id_ = id; }
    const std::string& getName() const { return name_; }
    // The token number 0..kTokenCount - 1, and the same as decimal text.
    Index getToken() const { return token_; }
    std::string getTokenName() const;
    bool isComputer() const { return computer_; }
    Board& getBoard() const { return *board_; }
    Money getBalance() const { return balance_; }
    SquareId getPosition() const { return position_; }
    // Whether he has done what the square he stands on requires this turn (bought or declined, paid). Each
    // move clears it; at the start of his turn it is set: the square he starts on asks nothing again.
    bool isActionDone() const { return actionDone_; }
    void setActionDone(bool done) { actionDone_ = done; }
    Count getDoubleCount() const { return doubleCount_; }
    void incDoubleCount() { ++doubleCount_; }
    void resetDoubleCount() { doubleCount_ = 0; }
    bool isBankrupt() const { return bankrupt_; }
    // Whether it is his turn; his own actions that move money are refused outside it.
    bool hasTurn() const;
    // False for a player of an earlier game that a window may still hold.
    bool belongsToCurrentGame() const;

    // Money and movement.
    void debit(Money amount);
    void credit(Money amount);
    // Walks steps squares forward; the salary for reaching or passing GO unless penalty.
    void move(Count steps, bool penalty);
    static constexpr Money kSalary = 200;

    // Jail.
    bool isInJail() const { return inJail_; }
    Count getJailCount() const { return jailCount_; }
    // A roll without a double in jail; the last of kJailRolls frees him.
    void incJailCount();
    static constexpr Count kJailRolls = 3;
    void resetJailCount() { jailCount_ = 0; }
    void goToJail();
    void getOutOfJail();
    static constexpr Money kJailFee = 50;
    bool canPayJailFee() const { return hasTurn() && balance_ >= kJailFee; }
    // Pays the fee and leaves jail; false, with nothing paid, when the balance is below the fee.
    bool payJailFee();
    bool hasJailCard() const { return jailCard_; }
    void setHasJailCard(bool held) { jailCard_ = held; }
    // Whether he may use the card now: it is his turn, he is in jail with the card and not below zero.
    bool canUseJailCard() const;
    // Gives the card back to the deck and leaves jail; false, with nothing done, when he may not.
    bool useJailCard();

    // Property rules.
    bool canBuy(SquareId squareId);
    // Buys the property he stands on.
    void buyProperty();
    // "Forget It!": declines to buy the unowned property on squareId, which marks his action done. Refused (false)
    // unless he stands there and its action is not done yet.
    bool declinePurchase(SquareId squareId);
    // Makes him the owner of property, redraws its owner and updates his district table.
    void takeOwnership(Property& property);
    // Takes property out of his district table only; the caller sets the new owner.
    void forgetOwnership(Property& property);
    // The rent charged on the square he stands on.
    Money getRentDue() const;
    // Pays the rent or the tax of the square he stands on.
    void payRent();
    // Amounts still missing for the rent or the tax where he stands, or 0.
    Money missingRent(SquareId squareId) const;
    Money missingTax(SquareId squareId) const;
    // Cash, plus each property's price (and its hotels), or half the price while mortgaged.
    Money getAssets() const;
    bool canBuild(SquareId squareId);
    bool canSellHotel(SquareId squareId);
    bool canMortgage(SquareId squareId);
    bool canUnmortgage(SquareId squareId);
    void buildHotel(SquareId squareId);
    void sellHotel(SquareId squareId);
    void mortgageProperty(SquareId squareId);
    void unmortgageProperty(SquareId squareId);
    // Whether he owns every street of district 1..kDistrictCount.
    bool ownsDistrict(int district);
    // The district table: whether he owns the street with that place code.
    bool isOwned(PlaceCode code) const { return owned_[districtOf(code) - 1][placeOf(code) - 1]; }

    // Trading and bankruptcy.
    // Puts his offer before the owner; refused outside his turn, like the sale itself.
    void offerTrade(SquareId squareId, Money amount);
    // Sells squareId to this player; refused, with a message, when either balance could not take amount in full.
    void doTrade(SquareId squareId, Money amount);
    // The other player who owns the property square he stands on, or nullptr for the bank.
    Player* getCreditor();
    // The main window's "Declare Bankruptcy": refused while a turn is in progress.
    void declareBankruptcy();
    // Bankruptcy itself, without the guard; the computer player calls it inside its turn.
    void goBankrupt();

private:
    // The tax payRent would charge on a tax square.
    Money taxDue(const Square& taxSquare) const;
    // Whether a sale of squareId to this player for amount may go ahead now: it is his turn (an owner's answer
    // is part of the buyer's turn), another player of this game owns it, he is not bankrupt and the amount
    // is not negative.
    bool tradeIsValid(SquareId squareId, Money amount);
    void setOwned(PlaceCode code, bool owned) { owned_[districtOf(code) - 1][placeOf(code) - 1] = owned; }

    std::string name_;
    PlayerId id_ = 0;
    Index token_ = 0;
    Money balance_ = 0;
    SquareId position_ = 0;
    bool inJail_ = false;
    Count jailCount_ = 0;
    bool jailCard_ = false;
    bool computer_ = false;
    bool bankrupt_ = false;
    Count doubleCount_ = 0;
    // The district table, a flag per place of each district; its rows and columns count from 0.
    std::array<std::array<bool, kDistrictPlaces>, kDistrictCount> owned_{};
    Board* board_ = nullptr;
    bool actionDone_ = false;
    unsigned gameGeneration_ = 0;
};

}  // namespace engine
