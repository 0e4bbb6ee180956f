// Streets, metro stations and utilities: the property record and the three ownable kinds.
#pragma once

#include <vector>

#include "cell.h"

// What the ownable squares share: price, owner, mortgage flag and the square record.
class Property {
public:
    // Redraws who stands on the square.
    void display() { myCell.display(); }
    cell& getCell() { return myCell; }
    player* getOwners() const { return owner; }
    void setOwner(player* newOwner) { owner = newOwner; }
    bool isMortgaged2() const { return isMortgaged; }
    Money getPrice() const { return price; }
    // The base rent: 10% of the price, 0 while mortgaged.
    Money getRent() const;
    // Half the price, mortgaged or not.
    Money getMortgage() const;
    void Mortgage() { isMortgaged = true; }
    void Unmortgage() { isMortgaged = false; }
    // Only redraws the square.
    void doAction(player& p) { myCell.doAction(p); }
    // Unowned and unmortgaged, on a new record.
    void init(const cell& cCell, Money iPrice);

private:
    Money price = 0;
    player* owner = nullptr;
    bool isMortgaged = false;
    cell myCell;
};

// The landing rule and the property card, shared by the three ownable kinds.
class Ownable : public Square {
public:
    cell& getRecord() override { return prop.getCell(); }
    Property* getProp() override { return &prop; }
    void display() override { prop.display(); }
    // Landing: the buy card, the rent card, or the required action done at once.
    void doAction(player& p) override;
    // Opens the property card for the player; opt is the requested mode and may change in view mode.
    void showInfo(player& p, Integer& opt) override;
    // The charged rent: the base rent (a street counts its hotels).
    Money getRent() override { return prop.getRent(); }

protected:
    // The card's group code: 1..8 a street's district, 9 a station, 10 a utility.
    virtual Integer groupCode() const = 0;
    // The card's dollar values.
    virtual std::vector<Money> cardValues() const;
    // Whether another player's card may offer to buy (a street with hotels may not).
    virtual bool canBeOffered() const { return true; }

    Property prop;
};

class Street final : public Ownable {
public:
    Integer getDistId() const { return distId; }
    // With hotels, the rent with that many hotels (mortgaged or not); without, the base rent.
    Money getRent() override;
    // The rent with 1..4 hotels; 0 for any other count.
    Money getRentWithHotels(Integer numHotels) const;
    Money getHotelCost() const;
    Integer getHotelCount() const { return hotelCount; }
    void addHotel();
    void destroyHotel();
    void init(const cell& cCell, Money iPrice, Integer iId);

protected:
    Integer groupCode() const override;
    std::vector<Money> cardValues() const override;
    bool canBeOffered() const override { return hotelCount == 0; }

private:
    Integer hotelCount = 0;
    Integer distId = 0;
};

class Metro final : public Ownable {
public:
    void init(const cell& cCell, Money iPrice) { prop.init(cCell, iPrice); }

protected:
    Integer groupCode() const override { return 9; }
};

class Utility final : public Ownable {
public:
    void init(const cell& cCell, Money iPrice) { prop.init(cCell, iPrice); }

protected:
    Integer groupCode() const override { return 10; }
};
