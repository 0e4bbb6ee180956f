// The seven kinds of square that cannot be owned.
#pragma once

#include "cell.h"

// A square that holds its own record; by default landing only redraws it.
class RecordSquare : public Square {
public:
    cell& getRecord() override { return myCell; }
    void display() override { myCell.display(); }
    void doAction(player& p) override { myCell.doAction(p); }
    void init(const cell& cCell) { myCell = cCell; }

private:
    cell myCell;
};

// "GO": the salary is paid by the move, not by landing.
class Go final : public RecordSquare {};

// "Jail", just visiting.
class Jail final : public RecordSquare {};

// "Parc Olympique".
class OlympicPark final : public RecordSquare {};

// "Police": the siren, then the player goes to jail.
class goToJail final : public RecordSquare {
public:
    void doAction(player& p) override;
};

// The two tax squares differ only in their amount.
class TaxSquare : public RecordSquare {
public:
    // Opens the tax card in paying mode, then redraws the square.
    void doAction(player& p) override;
    // Opens the tax card for the player with the given mode.
    void showInfo(player& p, Integer opt);
    // The square's fixed amount: 200 or 75.
    Money getRent() override { return amount; }
    void init(const cell& cCell, Money fixedAmount);

private:
    Money amount = 0;
};

class IncomeTax final : public TaxSquare {};

class LuxuryTax final : public TaxSquare {};

// A card square: draws, shows and applies a JFL card.
class JFL final : public RecordSquare {
public:
    void doAction(player& p) override;
    cell& getCell() { return getRecord(); }
};
