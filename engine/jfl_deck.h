// The 20 JFL cards and the deck they are drawn from.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "types.h"

class Board;
class JFLDeck;
class Player;

class JFLCard {
public:
    // Applies the card to the player; a moving card ends with the landing square's action.
    void doAction(Player& pPlayer);
    void display() {}
    std::string getDescription() const { return description; }
    Integer getType() const { return cardType; }
    void init(const std::string& sDescription, Integer iId, JFLDeck& jDeck1);

private:
    Integer cardType = 0;
    std::string description;
    JFLDeck* deck = nullptr;
};

class JFLDeck {
public:
    // Type 1, the card a player keeps until he uses it.
    static constexpr Integer kGetOutOfJail = 1;

    Board& getBoard() const { return *board; }
    void setInDeck(bool bInDeck) { inDeck = bInDeck; }
    bool getInDeck() const { return inDeck; }
    void shuffle();
    // The next card; passes over the get-out-of-jail card while a player holds it.
    JFLCard& getCard();
    // Puts the get-out-of-jail card back just before the draw position.
    void insertJail();
    void init(Board& bBoard1);

    // The card at place 0..19, in drawing order.
    JFLCard& cardAt(int place) { return *cards[place]; }
    Integer getDrawIndex() const { return drawIndex; }
    void setDrawIndex(Integer index) { drawIndex = index; }

private:
    Board* board = nullptr;
    std::array<std::unique_ptr<JFLCard>, 20> cards;
    bool inDeck = true;
    Integer drawIndex = 0;
};
