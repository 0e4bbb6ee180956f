// A card acts only in the turn it was opened for: when the turn passes, the card is put away, an offer dies
// with the turn it was made in, and a button of the old card pressed afterwards moves no money and no property.
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <ostream>

#include "card_fixture.h"

namespace windows {

// Checks that a card opened in Ann's turn stops acting once that turn passes. Each StaleCase
// carries an open step and a press step as functions of the fixture; the forward declaration lets
// those std::function members take a StaleCardsTest& before the class is defined. The test opens
// the card, makes Ann roll and end her turn, and snapshots holdings() as text. It then runs the
// press and requires the text to be unchanged. ComputersOfferTest reuses the same fixture to build
// a computer's offer to Ann from queued dice and a queued draw.
class StaleCardsTest;

namespace {
constexpr engine::SquareId kWellington = 6;  // 130, district 2

struct StaleCase {
    const char* what;
    // Opens the card during Ann's turn, as she would.
    std::function<QWidget&(StaleCardsTest&)> open;
    // Rolls for Ann and ends her turn: to Bob, or back to Ann after a double.
    bool annRollsADouble;
    // What a player then presses on the card left from that turn.
    std::function<void(StaleCardsTest&)> press;
    // Lets gtest print each parameter by its what text in test names and failure output.
    friend void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.what; }
};
}  // namespace

// The using-declarations make the fixture's helpers public, so the case lambdas, which get only a
// StaleCardsTest&, can call them.
class StaleCardsTest : public CardGameFixture, public ::testing::WithParamInterface<StaleCase> {
public:
    using CardFixture::ann;
    using CardFixture::bob;
    using CardFixture::give;
    using CardFixture::square;
    using CardFixture::street;
    using CardGameFixture::card;
    using CardGameFixture::main;
    using CardGameFixture::startAnOffer;
    using CardGameFixture::trading;

    // Gives Ann the squares, then clicks viewed to open its card; viewed is one of those squares,
    // so the card shows her own street.
    QWidget& ownStreetCard(std::initializer_list<engine::SquareId> squares, engine::SquareId viewed) {
        give(*ann, squares);
        main().clickSquare(viewed);
        return card();
    }
    // Bob owns Wellington, Ann proposes 300 and presses wantIt, so the returned trading window
    // waits for Bob's answer.
    QWidget& annsOfferToBob() {
        give(*bob, {kWellington});
        startAnOffer(kWellington, "300");
        button(trading(), "wantIt")->click();
        return trading();
    }
    void press(QWidget& window, const char* name) { button(window, name)->click(); }
    void type(const char* amount) { control<QLineEdit>(trading(), "amount")->setText(amount); }

    // Money, owners, mortgages and hotels: everything a stale button could move.
    std::string holdings() {
        // One entry per player with name and balance, then one per owned property with owner,
        // mortgage and hotel count. Comparing two such strings catches a change to any of them.
        // Unowned properties are left out, so a property losing its owner shows as a missing
        // entry.
        std::string seen;
        for (engine::PlayerId id = 0; id < board.getPlayerCount(); ++id)
            seen += board.getPlayer(id)->getName() + " " + std::to_string(board.getPlayer(id)->getBalance()) +
                    "; ";
        for (const engine::Property* property : board.getProperties()) {
            if (!property->getOwner()) continue;
            seen += std::to_string(property->getId()) + " " + property->getOwner()->getName();
            if (property->isMortgaged()) seen += " mortgaged";
            if (const engine::Street* street = property->asStreet(); street && street->getHotelCount() > 0)
                seen += " hotels " + std::to_string(street->getHotelCount());
            seen += "; ";
        }
        return seen;
    }
};

TEST_P(StaleCardsTest, TheCardIsPutAwayWhenTheTurnPassesAndItsButtonsMoveNothingAfterwards) {
    const StaleCase& c = GetParam();
    QWidget& opened = c.open(*this);
    ASSERT_TRUE(opened.isVisible());

    // Ann rolls to the jail, where nothing is asked, and ends her turn.
    if (c.annRollsADouble)
        roll(5, 5);
    else
        roll(4, 6);
    // Both rolls total 10 from the start square, landing on 10, the jail; 5 and 5 is a double, so
    // after endTurn the turn stays with Ann.
    ASSERT_EQ(ann->getPosition(), 10);
    button(main(), "endTurn")->click();
    ASSERT_EQ(board.getCurrentPlayer(), c.annRollsADouble ? ann : bob);

    // The card must already be hidden by the turn passing itself, before anything is pressed.
    EXPECT_FALSE(opened.isVisible());
    // Taken after the turn has passed, so the roll's own effects are not counted against the
    // press.
    const std::string before = holdings();
    c.press(*this);
    EXPECT_EQ(holdings(), before);
    // A stale press must not open the trading window again either.
    EXPECT_FALSE(trading().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cards, StaleCardsTest,
    ::testing::Values(StaleCase{"her own street's Mortgage",
                                [](StaleCardsTest& t) -> QWidget& {
                                    return t.ownStreetCard({kSaintPaul}, kSaintPaul);
                                },
                                false, [](StaleCardsTest& t) { t.press(t.card(), "Mortgage_0"); }},
                      StaleCase{"her own street's Unmortgage",
                                [](StaleCardsTest& t) -> QWidget& {
                                    t.give(*t.ann, {kSaintPaul});
                                    // Mortgaged directly through the engine before the card opens,
                                    // so the card offers Unmortgage.
                                    t.square(kSaintPaul).asProperty()->mortgage();
                                    t.main().clickSquare(kSaintPaul);
                                    return t.card();
                                },
                                false, [](StaleCardsTest& t) { t.press(t.card(), "Unmortgage"); }},
                      StaleCase{"her own district's Buy Hotel",
                                [](StaleCardsTest& t) -> QWidget& {
                                    return t.ownStreetCard({kSaintAntoine, kSaintJacques}, kSaintJacques);
                                },
                                false, [](StaleCardsTest& t) { t.press(t.card(), "buyHotel"); }},
                      StaleCase{"her own district's Sell Hotel",
                                [](StaleCardsTest& t) -> QWidget& {
                                    t.give(*t.ann, {kSaintAntoine, kSaintJacques});
                                    // The hotel is added directly, so Sell Hotel has something to
                                    // sell.
                                    t.street(kSaintJacques).addHotel();
                                    t.main().clickSquare(kSaintJacques);
                                    return t.card();
                                },
                                false, [](StaleCardsTest& t) { t.press(t.card(), "sellHotel"); }},
                      StaleCase{"Bob's street's Trade, then the offer and its answer",
                                [](StaleCardsTest& t) -> QWidget& {
                                    t.give(*t.bob, {kWellington});
                                    t.main().clickSquare(kWellington);
                                    return t.card();
                                },
                                false,
                                [](StaleCardsTest& t) {
                                    // Replays a whole trade from the old card: open the trade,
                                    // type 300, make the offer, then accept it.
                                    t.press(t.card(), "trade");
                                    t.type("300");
                                    t.press(t.trading(), "wantIt");
                                    t.press(t.trading(), "doneDeal");
                                }},
                      StaleCase{"her offer step's I Want It !, then the answer",
                                [](StaleCardsTest& t) -> QWidget& {
                                    t.give(*t.bob, {kWellington});
                                    t.startAnOffer(kWellington, "300");
                                    return t.trading();
                                },
                                false,
                                [](StaleCardsTest& t) {
                                    t.press(t.trading(), "wantIt");
                                    t.press(t.trading(), "doneDeal");
                                }},
                      StaleCase{"Bob's Done Deal Buddy ! to her offer",
                                [](StaleCardsTest& t) -> QWidget& { return t.annsOfferToBob(); }, false,
                                [](StaleCardsTest& t) { t.press(t.trading(), "doneDeal"); }},
                      StaleCase{"Bob's I Want More ! to her offer, then Done Deal Buddy !",
                                [](StaleCardsTest& t) -> QWidget& { return t.annsOfferToBob(); }, false,
                                [](StaleCardsTest& t) {
                                    // Bob raises the price before accepting, so both the raised
                                    // counter-offer and its acceptance go through the stale
                                    // window.
                                    t.type("400");
                                    t.press(t.trading(), "wantMore");
                                    t.press(t.trading(), "doneDeal");
                                }},
                      StaleCase{"Bob's Done Deal Buddy ! to her offer, after her double",
                                [](StaleCardsTest& t) -> QWidget& { return t.annsOfferToBob(); }, true,
                                [](StaleCardsTest& t) { t.press(t.trading(), "doneDeal"); }}));

// Cy's offer to a human owner stays open while Cy's turn waits for the answer, and dies with that turn. Ann
// and Bob roll to the jail and end their turns; Cy rolls there too and offers Ann 55 for Saint-Jacques.
class ComputersOfferTest : public StaleCardsTest {
public:
    // Cy owns Saint-Antoine and Ann Saint-Jacques. Ann rolls to 10 and ends her turn; Bob rolls to
    // 10, but his turn is left open. The queued roll and draw are taken by Cy's turn, which starts
    // only when endBobsTurnAndAnswer ends Bob's.
    void SetUp() override {
        StaleCardsTest::SetUp();
        give(*cy, {kSaintAntoine});
        give(*ann, {kSaintJacques});
        roll(4, 6);
        button(main(), "endTurn")->click();
        roll(4, 6);
        random.generator.pushRoll(4, 6);
        random.generator.pushDraw10000(19);
    }

    // Bob ends his turn; Ann answers Cy's offer with answer as soon as it shows, and what she saw is kept.
    void endBobsTurnAndAnswer(const char* answer) {
        // The click runs Cy's whole turn and returns only after it, so the answer has to come from
        // this zero-interval timer firing while Cy's turn waits.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Ticks do nothing until the offer shows with the answer button usable; once the
            // answer hides the window, later ticks do nothing again.
            if (!trading().isVisible() || !usable(trading(), answer)) return;
            offerSeen = labelText(trading(), "Label4");
            // Noted at the moment of answering, to show that the offer was answered while Cy's
            // turn was current.
            turnOfTheOffer = board.getCurrentPlayer();
            press(trading(), answer);
            // Read right after the press, still inside Cy's turn, so it shows whether Cy paid
            // before its turn ended.
            balanceAfterTheAnswer = cy->getBalance();
        });
        watch.start(0);
        button(main(), "endTurn")->click();
        // After Cy's turn, play comes back to Ann.
        ASSERT_EQ(board.getCurrentPlayer(), ann);
    }

    QString offerSeen;
    const engine::Player* turnOfTheOffer = nullptr;
    engine::Money balanceAfterTheAnswer = 0;
};

TEST_F(ComputersOfferTest, TakenWhileItsTurnWaitsTheComputerPaysInItsOwnTurn) {
    endBobsTurnAndAnswer("doneDeal");
    EXPECT_EQ(offerSeen, "55");
    EXPECT_EQ(turnOfTheOffer, cy);
    // 1445 for Cy and 1555 for Ann are each 55 away from 1500, the offer Ann saw.
    EXPECT_EQ(balanceAfterTheAnswer, 1445);
    EXPECT_EQ(square(kSaintJacques).asProperty()->getOwner(), cy);
    EXPECT_EQ(ann->getBalance(), 1555);
}

TEST_F(ComputersOfferTest, RefusedItIsGoneOnceTheTurnHasPassed) {
    endBobsTurnAndAnswer("forgetIt");
    EXPECT_EQ(offerSeen, "55");
    EXPECT_FALSE(trading().isVisible());
    const std::string before = holdings();
    // The refused offer's window, already hidden, must move nothing when pressed, and
    // Saint-Jacques stays with Ann.
    press(trading(), "doneDeal");
    EXPECT_EQ(holdings(), before);
    EXPECT_EQ(square(kSaintJacques).asProperty()->getOwner(), ann);
}

}  // namespace windows
