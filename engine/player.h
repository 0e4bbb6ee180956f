// One player of the game, human or computer: state, money, movement, jail, the property rules,
// trading, bankruptcy and the computer player's decisions.
#pragma once

#include <array>
#include <string>

#include "types.h"

class Board;
class Square;

class player {
public:
    // State and accessors.
    void setId(Integer iId) { id = iId; }
    bool getDidAction() const { return didAction; }
    void setDidAction(bool didIt) { didAction = didIt; }
    void setName(const std::string& sName) { name = sName; }
    const std::string& getName() const { return name; }
    Integer getId() const { return id; }
    // The token number as decimal text, "0" to "13".
    std::string getTokenName() const;
    Money getBalance() const { return balance; }
    Integer getPosition() const { return position; }
    bool IsInJail() const { return inJail; }
    Integer getJailCount() const { return jailCount; }
    void incJailCount();
    void resetJailCount() { jailCount = 0; }
    void pay50GOJ();
    bool hasGoJFC() const { return goJFC; }
    void useGOJFC();
    void setHasGoJFC(bool bGoJFC) { goJFC = bGoJFC; }
    void goToJail();
    void getOutOfJail();
    bool isBankrupt2() const { return isBankrupt; }
    // The main window's "Declare Bankruptcy": refused while a turn is in progress.
    void declareBankruptcy();
    bool ownsSomething() const { return false; }
    // Walks numCells squares forward; the salary for reaching or passing GO unless penalty.
    void move(Integer numCells, bool penalty);
    void debit(Money amount);
    void credit(Money amount);

    // The computer player.
    void autoMakeMoney(Money amount);
    void autoPlay(Integer opt);
    void autoTrade();

    // Property rules.
    void buyProperty();
    void newlyOwn(Square& pProp);
    void noMoreOwn(Square& pProp);
    Money getRent();
    void payRent();
    void unmortgageProp(Integer cellId);
    void mortgageProp(Integer cellId);
    bool canSellHotel(Integer cellId);
    bool canBuild(Integer cellId);
    bool canUnmort(Integer cellId);
    bool canMort(Integer cellId);
    bool canBuy(Integer cellId);
    bool ownDist(Integer iDist);
    void buildHotel(Integer cellId);
    void sellHotel(Integer cellId);

    // Trading.
    void offerTrade(Integer cellId, Money amount);
    void doTrade(Integer cellId, Money amount);

    // Amounts still missing on the square where the player stands, or 0.
    Money canPayRent(Integer cellId);
    Money canPayTax(Integer cellId);
    // The creditor: the other player who owns the property square where this player stands.
    player* isInDebtTo();
    Integer getDoubleCount() const { return doubleCount; }
    void incDoubleCount() { ++doubleCount; }
    void resetDoubleCount() { doubleCount = 0; }
    bool isComputer2() const { return isComputer; }
    Money calcAssets();
    void init(Integer iId, const std::string& sName, Board& bBoard1, bool is_Computer, Integer token_Name);

    // The token number 0..13.
    Integer getToken() const { return token; }
    Board& getBoard() const { return *board; }
    // The district table: owned(d, k) for district d + 1, place k + 1.
    bool isOwned(int d, int k) const { return owned[d][k]; }

    // Bankruptcy itself, without the guard; the computer player calls it inside its turn.
    void goBankrupt();
    // False for a player of an earlier game that a window may still hold.
    bool belongsToCurrentGame() const;

private:
    // The tax payRent would charge on a tax square.
    Money taxDue(Square& taxSquare);
    // Whether a sale of cellId to this player for amount may go ahead now: another player of this game
    // owns it, neither is bankrupt, the game is on and the amount is not negative.
    bool tradeIsValid(Integer cellId, Money amount);
    friend class Board;

    std::string name;
    Integer id = 0;
    Integer token = 0;
    Money balance = 0;
    Integer position = 0;
    bool inJail = false;
    Integer jailCount = 0;
    bool goJFC = false;
    bool isComputer = false;
    bool isBankrupt = false;
    Integer doubleCount = 0;
    std::array<std::array<bool, 3>, 8> owned{};
    Board* board = nullptr;
    bool didAction = false;
    unsigned gameGeneration = 0;
};
