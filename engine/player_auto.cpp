// The computer player: its turn in four steps, raising money when short, and offers that complete a district.
#include <array>
#include <string>

#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "random.h"
#include "street.h"

namespace {

constexpr Integer kSquares = 40;

void playEffect(player& p, const char* fileName) {
    p.getBoard().getUi().mainWindow().MediaPlayer1().play(fileName);
}

// Districts 1 and 8 have two streets, the others three.
int streetsInDistrict(int d) { return d == 0 || d == 7 ? 2 : 3; }

// The street whose district id is code, or nullptr.
Street* findStreet(Board& board, Integer code) {
    for (Integer i = 0; i < kSquares; ++i) {
        Street* street = board.getCell(i)->asStreet();
        if (street && street->getDistrictId() == code) return street;
    }
    return nullptr;
}

// The offer for a street: 52.5% to 54.5% of its price, by the draw m (5..9).
Money offerFor(int m, Money price) { return roundMoney(((m / 10.0) / 20.0 + 0.5) * price); }

// The card if he holds it, else the fee if he has it, else only the roll.
void leaveJailAndRoll(player& p) {
    Board& board = p.getBoard();
    if (p.IsInJail() && p.hasGoJFC()) {
        p.useGOJFC();
        board.rollDice();
        playEffect(p, "DICEROLL.wav");
    } else if (p.IsInJail() && p.getBalance() < 50) {
        playEffect(p, "DICEROLL.wav");
        board.rollDice();
    } else if (p.IsInJail()) {
        p.pay50GOJ();
        playEffect(p, "DICEROLL.wav");
        board.rollDice();
    } else {
        playEffect(p, "DICEROLL.wav");
        board.rollDice();
    }
}

// The balance is tested once; the scan then lifts each mortgage the money still covers.
void liftMortgagesAndLand(player& p) {
    if (p.getBalance() >= 500) {
        for (Integer i = 0; i < kSquares; ++i)
            if (p.canUnmort(i)) p.unmortgageProp(i);
    }
    p.getBoard().getCell(p.getPosition())->land(p);
}

// Buys, pays the rent or pays the tax where he stands, after the card's pause.
void settleSquare(player& p) {
    Board& board = p.getBoard();
    Square* here = board.getCell(p.getPosition());
    if (Property* prop = here->asProperty()) {
        board.getUi().propertyCard().computerThink();
        board.checkHalt();
        player* owner = prop->getOwner();
        if (!owner) {
            if (p.canBuy(p.getPosition())) {
                playEffect(p, "BUY.wav");
                p.buyProperty();
            }
        } else if (owner != &p) {
            playEffect(p, "PAY.wav");
            p.payRent();
        }
    } else if (here->isTax()) {
        board.getUi().taxCard().computerThink();
        board.checkHalt();
        playEffect(p, "PAY.wav");
        p.payRent();
    }
}

// One hotel per street per sweep, from square 39 down; only a sweep that built 3 or more earns another.
void buildInSweeps(player& p) {
    for (int sweep = 0; sweep < 4; ++sweep) {
        int built = 0;
        for (Integer i = kSquares - 1; i >= 0; --i) {
            if (!p.canBuild(i)) continue;
            playEffect(p, "BUILDING.wav");
            p.buildHotel(i);
            ++built;
        }
        if (built < 3) return;
    }
}

}  // namespace

void player::autoPlay(Integer opt) {
    switch (opt) {
    case 0: leaveJailAndRoll(*this); break;
    case 1: liftMortgagesAndLand(*this); break;
    case 2:
        settleSquare(*this);
        if (balance > 200) autoTrade();
        if (balance < 100) {
            if (balance < 0) autoMakeMoney(0);
            if (isBankrupt) return;
            autoMakeMoney(100);
            if (isBankrupt) return;
        }
        setDidAction(true);
        if (balance > 200) buildInSweeps(*this);
        break;
    default: break;
    }
}

void player::autoMakeMoney(Money amount) {
    // Utilities first, then stations, then streets; hotels go last, and bankruptcy when all else failed.
    for (int pass = 0; pass < 4; ++pass) {
        if (balance >= amount) return;
        for (Integer i = 0; i < kSquares; ++i) {
            Square* square = board->getCell(i);
            if (!square->asProperty()) continue;
            const SquareKind kind = square->kind();
            const bool street = kind == SquareKind::Street;
            const bool pledgeable = (pass == 0 && kind == SquareKind::Utility) ||
                                    (pass == 1 && kind == SquareKind::Metro) || (pass == 2 && street);
            if (pledgeable && canMort(i)) mortgageProp(i);
            if (pass == 3 && street) {
                while (canSellHotel(i) && balance < amount) sellHotel(i);
                if (canMort(i) && balance < 0) mortgageProp(i);
            }
            if (balance >= amount) return;
        }
    }
    if (balance >= amount) return;
    goBankrupt();
}

void player::autoTrade() {
    // For each district, the code of the one street the player lacks to complete it, or 0.
    std::array<Integer, 8> wanted{};
    for (int d = 0; d < 8; ++d) {
        const int places = streetsInDistrict(d);
        int ownedCount = 0;
        int lacking = 0;
        for (int k = 0; k < places; ++k) {
            if (owned[d][k])
                ++ownedCount;
            else
                lacking = k;
        }
        if (ownedCount == places - 1) wanted[d] = static_cast<Integer>((d + 1) * 10 + lacking + 1);
    }

    GameUi& ui = board->getUi();
    for (Integer code : wanted) {
        if (code == 0) continue;
        Street* street = findStreet(*board, code);
        if (!street) continue;
        player* owner = street->getOwner();
        if (!owner) continue;
        const int m = static_cast<int>(board->getRandom().draw() * 10000 + 1) % 10;
        if (m <= 4) continue;
        const Money offer = offerFor(m, street->getPrice());
        const bool ownerIsComputer = owner->isComputer2();

        CardMode mode = CardMode::View;
        street->showCard(*this, mode);
        ui.propertyCard().trade_Click();
        ui.tradingCard().setAmountText(std::to_string(offer));
        ui.tradingCard().computerThink();
        board->checkHalt();
        ui.tradingCard().wantIt_Click();
        board->checkHalt();  // a computer owner paused before answering
        if (ownerIsComputer) {
            ui.tradingCard().computerThink();
            board->checkHalt();
        }
    }
}
