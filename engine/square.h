// One of the 40 squares of the board. Its kind, name and id come from the board table; the kinds with a
// landing effect of their own derive from it.
#pragma once

#include <string>

#include "board_table.h"
#include "player_limits.h"
#include "types.h"

namespace engine {

class Board;
class Player;
class Property;
class Street;

class Square {
public:
    Square(Board& board, SquareId id);
    virtual ~Square() = default;
    Square(const Square&) = delete;
    Square& operator=(const Square&) = delete;

    SquareId getId() const { return id_; }
    SquareKind kind() const { return kind_; }
    const std::string& getName() const { return name_; }
    Board& getBoard() const { return *board_; }
    bool isProperty() const { return isPropertyKind(kind_); }
    bool isTax() const { return isTaxKind(kind_); }
    // This square as a street, station or utility, or nullptr.
    Property* asProperty();
    const Property* asProperty() const;
    // This square as a street, or nullptr.
    Street* asStreet();
    const Street* asStreet() const;

    // Which players, by id, stood here at the last redraw.
    const Standing& getOccupants() const { return occupants_; }
    // Works out who stands here and redraws the square's occupants.
    void display();
    // What happens when a player lands here; by default only a redraw.
    virtual void land(Player& p);
    // The rent charged here (a street counts its hotels) or a tax square's amount; 0 elsewhere.
    virtual Money getRent() const { return 0; }
    // As at the start of a game: nobody has stood here yet.
    virtual void reset() { occupants_ = {}; }

private:
    Board* board_;
    SquareId id_;
    SquareKind kind_;
    std::string name_;
    Standing occupants_{};
};

}  // namespace engine
