// The square record every square holds, and the common interface of the 40 square objects.
#pragma once

#include <array>
#include <string>

#include "board_table.h"
#include "types.h"

class Board;
class player;
class Property;
class Street;

// A square's record: its id (board position), name, game and who stood on it at the last redraw.
class cell {
public:
    Integer getId() const { return id; }
    std::string getName() const { return name; }
    // Nothing in the game asks it; always false.
    bool IsOn(Integer playerid) const;
    // Recomputes who stands here and redraws the square's occupants (MainWindow.showCell).
    void display();
    void showInfo() {}
    // A redraw; the player is not used.
    void doAction(player& p);

    Board& getBoard() const { return *board; }
    void updatePlayersOn();
    void init(Integer iId, std::string sName, Board& bBoard);
    const std::array<bool, 7>& getPlayersOn() const { return playersOn; }

private:
    std::string name;
    Integer id = 0;
    std::array<bool, 7> playersOn{};
    Board* board = nullptr;
};

// What Board.getCell returns: any of the 40 squares. Operations the game calls "by name" on whatever
// square it holds are virtual here, so each kind answers with its own.
class Square {
public:
    virtual ~Square() = default;
    Square() = default;
    Square(const Square&) = delete;
    Square& operator=(const Square&) = delete;

    // The square's record (for a property square, the record inside its Property).
    virtual cell& getRecord() = 0;
    // The landing effect.
    virtual void doAction(player& p) = 0;
    // Redraws the square's occupants.
    virtual void display() = 0;
    // Opens the property card (property squares); opt is the requested card mode, which may change.
    virtual void showInfo(player& p, Integer& opt);
    // A property's charged rent (hotels counted) or a tax square's amount; 0 elsewhere.
    virtual Money getRent() { return 0; }
    // The property record of a street, station or utility; nullptr for the other squares.
    virtual Property* getProp() { return nullptr; }

    Integer getId() { return getRecord().getId(); }
    SquareKind kind() { return kBoardSquares[getId()].kind; }
    bool isTax() { return isTaxKind(kind()); }
    // This square as a street, or nullptr.
    Street* asStreet();
    std::string getName() { return getRecord().getName(); }
};
