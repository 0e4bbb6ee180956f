// The trading card's offer and answer steps and its amount box.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

#include "card_fixture.h"
#include "start_window_driver.h"
#include "windows/trading_card_window.h"

namespace windows {

using engine::Player;

// These helpers are public because the AwaitedAnswer lambdas receive a TradingCardWindowTest
// reference and call them from outside the class.
class TradingCardWindowTest : public CardFixture {
public:
    void clickAnswer(const char* name) { button(card(), name)->click(); }
    void closeCard() { card().close(); }
    void quit() { windows.quit(); }

protected:
    // Bob owns the Boulevard in every test, so any buyer can propose for it.
    void SetUp() override {
        CardFixture::SetUp();
        give(*bob, {kBoulevard});
    }

    TradingCardWindow& card() { return windows.tradingCard(); }
    QLineEdit* amount() { return control<QLineEdit>(card(), "amount"); }

    // With onlyUsable set, disabled buttons are left out. The computer buyer test shows this: two
    // buttons are shown and none is usable.
    QStringList buttons(bool onlyUsable) {
        return shownOf(card(), {"doneDeal", "wantIt", "wantMore", "forgetIt"}, onlyUsable);
    }

    // The card's labels come from these arguments: the street, then the owner's name.
    void propose(Player& buyer) { card().proposeTrade(kBoulevard, buyer, "The Boulevard", "Bob"); }
    // Ann offers amount to Bob: the answer step, for Bob.
    void offer(const QString& typed) {
        propose(*ann);
        amount()->setText(typed);
        card().clickWantIt();
    }
};

// Labels 1 to 3 are street, owner and buyer. Image1_1 is the offer step's face, and the amount
// label Label4 is hidden.
TEST_F(TradingCardWindowTest, OfferStepForAHumanBuyerOffersWantItAndForgetIt) {
    propose(*ann);
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(buttons(false), QStringList({"wantIt", "forgetIt"}));
    EXPECT_EQ(buttons(true), QStringList({"wantIt", "forgetIt"}));
    EXPECT_FALSE(shown(card(), "Label4"));
    EXPECT_TRUE(shown(card(), "Image1_1"));
    EXPECT_FALSE(shown(card(), "Image1_0"));
    EXPECT_EQ(
        QStringList({labelText(card(), "Label1"), labelText(card(), "Label2"), labelText(card(), "Label3")}),
        QStringList({"The Boulevard", "Bob", "Ann"}));
}

// The buttons are shown but all disabled, so a human cannot act for a computer buyer.
TEST_F(TradingCardWindowTest, OfferStepForAComputerBuyerHasEveryButtonDisabled) {
    propose(*cy);
    EXPECT_EQ(buttons(false), QStringList({"wantIt", "forgetIt"}));
    EXPECT_EQ(buttons(true), QStringList());
    for (const char* name : {"doneDeal", "wantIt", "wantMore", "forgetIt"})
        EXPECT_FALSE(button(card(), name)->isEnabled());
}

struct AnswerCase {
    bool buyerComputer;
    bool ownerComputer;
    QStringList usable;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) {
        *os << (c.buyerComputer ? "computer" : "human") << " buyer, "
            << (c.ownerComputer ? "computer" : "human") << " owner";
    }
};

class TradingCardWindowAnswerTest : public TradingCardWindowTest,
                                    public ::testing::WithParamInterface<AnswerCase> {};

// showOffer jumps straight to the answer step for 260. The enabled buttons depend on who is a
// computer: a human pair gets all three, a computer buyer loses wantMore, and a computer owner
// gets none.
TEST_P(TradingCardWindowAnswerTest, AnswerStepEnablesItsButtonsByWhoIsAComputer) {
    propose(GetParam().buyerComputer ? *cy : *ann);
    card().showOffer(kBoulevard, GetParam().ownerComputer ? *cy : *bob, 260);

    EXPECT_EQ(buttons(false), QStringList({"doneDeal", "wantMore", "forgetIt"}));
    EXPECT_EQ(buttons(true), GetParam().usable);
    EXPECT_TRUE(shown(card(), "Image1_0"));
    EXPECT_FALSE(shown(card(), "Image1_1"));
    EXPECT_EQ(labelText(card(), "Label4"), "260");
}

INSTANTIATE_TEST_SUITE_P(BuyerAndOwner, TradingCardWindowAnswerTest,
                         ::testing::Values(AnswerCase{false, false, {"doneDeal", "wantMore", "forgetIt"}},
                                           AnswerCase{true, false, {"doneDeal", "forgetIt"}},
                                           AnswerCase{false, true, {}}, AnswerCase{true, true, {}}));

// 0 is a valid offer and reaches the owner like any other amount.
TEST_F(TradingCardWindowTest, OfferOfZeroReachesTheOwner) {
    offer("0");
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(labelText(card(), "Label4"), "0");
    EXPECT_EQ(buttons(true), QStringList({"doneDeal", "wantMore", "forgetIt"}));
}

// The sale moves 260: Ann goes from 1500 to 1240 and Bob from 1500 to 1760.
TEST_F(TradingCardWindowTest, DoneDealSellsTheStreetForTheOfferAndClosesTheCard) {
    offer("260");
    button(card(), "doneDeal")->click();
    EXPECT_EQ(square(kBoulevard).asProperty()->getOwner(), ann);
    EXPECT_EQ(ann->getBalance(), 1240);
    EXPECT_EQ(bob->getBalance(), 1760);
    EXPECT_FALSE(card().isVisible());
}

// Asking for more without changing the 260 ends the trade, and nothing changes hands.
TEST_F(TradingCardWindowTest, WantMoreWithTheSameAmountDropsTheTrade) {
    offer("260");
    button(card(), "wantMore")->click();
    EXPECT_FALSE(card().isVisible());
    EXPECT_EQ(square(kBoulevard).asProperty()->getOwner(), bob);
    EXPECT_EQ(ann->getBalance(), 1500);
}

// The raised 261 goes back for an answer. Accepting it leaves Ann with 1500 - 261 = 1239.
TEST_F(TradingCardWindowTest, WantMoreWithOneDollarMoreShowsTheNewAmountForAnswer) {
    offer("260");
    amount()->setText("261");
    button(card(), "wantMore")->click();
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(labelText(card(), "Label4"), "261");

    button(card(), "doneDeal")->click();
    EXPECT_EQ(ann->getBalance(), 1239);
}

struct RefusedAmountCase {
    const char* typed;
    bool more;  // "I Want More !" instead of "I Want It !"
    friend void PrintTo(const RefusedAmountCase& c, std::ostream* os) {
        *os << (*c.typed ? c.typed : "empty") << (c.more ? " with I Want More" : " with I Want It");
    }
};

class TradingCardWindowRefusedAmountTest : public TradingCardWindowTest,
                                           public ::testing::WithParamInterface<RefusedAmountCase> {};

// An empty box or an amount above 32767 is no amount: a message, and nothing is offered.
TEST_P(TradingCardWindowRefusedAmountTest, AmountOutsideTheMoneyRangeIsRefusedWithAMessage) {
    // For wantMore, a valid offer of 100 first brings the card to the answer step.
    if (GetParam().more)
        offer("100");
    else
        propose(*ann);
    // The shown buttons and amount are recorded, so the test can prove the refusal left the step
    // exactly as it was.
    const QStringList before = buttons(false);
    const QString asked = labelText(card(), "Label4");

    amount()->setText(GetParam().typed);
    button(card(), GetParam().more ? "wantMore" : "wantIt")->click();

    EXPECT_EQ(message(), "Please enter an amount from 0 to 32767");
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(buttons(false), before);
    EXPECT_EQ(labelText(card(), "Label4"), asked);
}

INSTANTIATE_TEST_SUITE_P(Amounts, TradingCardWindowRefusedAmountTest,
                         ::testing::Values(RefusedAmountCase{"", false}, RefusedAmountCase{"32768", false},
                                           RefusedAmountCase{"99999", false}, RefusedAmountCase{"", true},
                                           RefusedAmountCase{"40000", true}));

TEST_F(TradingCardWindowTest, LargestAmountIsOffered) {
    offer("32767");
    EXPECT_EQ(labelText(card(), "Label4"), "32767");
}

// Bob's 1500 cannot take 32767 more: the sale would destroy money.
TEST_F(TradingCardWindowTest, DoneDealOnASaleTheSellersBalanceCannotTakeIsRefusedWithAMessage) {
    // 1500 + 32767 exceeds the upper limit the message names, so the sale is refused, and the
    // owner and both balances stay as they were.
    offer("32767");
    button(card(), "doneDeal")->click();
    EXPECT_EQ(square(kBoulevard).asProperty()->getOwner(), bob);
    EXPECT_EQ(ann->getBalance(), 1500);
    EXPECT_EQ(bob->getBalance(), 1500);
    EXPECT_EQ(message(), "Sale refused: a balance cannot go below -32768 or above 32767");
}

TEST_F(TradingCardWindowTest, ForgetItClosesTheCardWithoutATrade) {
    offer("300");
    button(card(), "forgetIt")->click();
    EXPECT_FALSE(card().isVisible());
    EXPECT_EQ(square(kBoulevard).asProperty()->getOwner(), bob);
}

// Closing the card leaves the owner unchanged, just as Forget It does.
TEST_F(TradingCardWindowTest, ClosingTheCardFromItsTitleBarActsLikeForgetIt) {
    offer("300");
    card().close();
    EXPECT_FALSE(card().isVisible());
    EXPECT_EQ(square(kBoulevard).asProperty()->getOwner(), bob);
}

// Only the digits of "1a-2 .3" go in. Backspace is discarded too, so "123" stays. Of "4567", only
// "45" fit under the five-digit limit.
TEST_F(TradingCardWindowTest, KeysOtherThanDigitsAreDiscardedBackspaceIncluded) {
    propose(*ann);
    QTest::keyClicks(amount(), "1a-2 .3");
    EXPECT_EQ(amount()->text(), "123");
    QTest::keyClick(amount(), Qt::Key_Backspace);
    EXPECT_EQ(amount()->text(), "123");
    QTest::keyClicks(amount(), "4567");
    EXPECT_EQ(amount()->text(), "12345");
}

TEST_F(TradingCardWindowTest, PastedOrDroppedTextWithANonDigitNeverReachesTheBox) {
    propose(*ann);
    // Each text holds at least one character that is not a digit, so it is refused as a whole, by
    // paste and by drop alike.
    for (const char* text : {"3x", "-4", "5 ", "\xef\xbc\x96"}) {
        amount()->setText("12");
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        amount()->paste();
        EXPECT_EQ(amount()->text(), "12") << text;

        QMimeData dropped;
        dropped.setText(QString::fromUtf8(text));
        QDropEvent drop(QPointF(60, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        // Straight to the box: outside a real drag the application does not route drop events.
        static_cast<QObject*>(amount())->event(&drop);
        EXPECT_EQ(amount()->text(), "12") << text;
    }
}

// end(false) puts the cursor at the end, so the paste appends: "12" plus "34" gives "1234".
// Pasting "34" again would make seven digits, and it is refused whole rather than cut short.
TEST_F(TradingCardWindowTest, PastedOrDroppedDigitsGoInUpToFiveOfThem) {
    propose(*ann);
    amount()->setText("12");
    amount()->end(false);
    QApplication::clipboard()->setText("34");
    amount()->paste();
    EXPECT_EQ(amount()->text(), "1234");

    QMimeData dropped;
    dropped.setText("5");
    QDropEvent drop(QPointF(60, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(amount())->event(&drop);
    EXPECT_EQ(amount()->text(), "12345");

    amount()->paste();
    EXPECT_EQ(amount()->text(), "12345");
}

// Text from the engine that has a non-digit or more than five digits empties the box instead of
// being shown.
TEST_F(TradingCardWindowTest, AmountWrittenByTheEngineMustBeDigits) {
    card().setAmountText("52");
    EXPECT_EQ(amount()->text(), "52");
    card().setAmountText("5x");
    EXPECT_EQ(amount()->text(), "");
    card().setAmountText("123456");
    EXPECT_EQ(amount()->text(), "");
}

// Both selectAmount and a focus-in event select the whole text. processEvents lets any work queued
// by the focus event run before the check.
TEST_F(TradingCardWindowTest, AmountBoxSelectsItsWholeTextWhenItTakesTheFocus) {
    propose(*ann);
    amount()->setText("260");
    amount()->deselect();
    card().selectAmount();
    EXPECT_EQ(amount()->selectedText(), "260");

    amount()->deselect();
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(amount(), &focus);
    QApplication::processEvents();
    EXPECT_EQ(amount()->selectedText(), "260");
}

// The owner answers over the offer that is still in the box.
TEST_F(TradingCardWindowTest, NeitherStepClearsTheAmountBox) {
    // The text is set before proposing. Neither step writes over it, so the owner answers over the
    // amount still in the box.
    amount()->setText("77");
    propose(*ann);
    EXPECT_EQ(amount()->text(), "77");
    card().showOffer(kBoulevard, *bob, 77);
    EXPECT_EQ(amount()->text(), "77");
}

// The walk follows the focus chain once around from the card and keeps only the widgets that
// accept tab focus.
TEST_F(TradingCardWindowTest, TabOrderStartsAtTheAmountBox) {
    QStringList order;
    for (QWidget* w = card().nextInFocusChain(); w != &card(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    EXPECT_EQ(order, QStringList({"amount", "wantIt", "forgetIt", "wantMore", "doneDeal"}));
}

// Unlike the tax card, this computerThink hides the card but leaves the main window disabled.
TEST_F(TradingCardWindowTest, ComputerThinkHidesTheCardAndLeavesTheMainWindowAlone) {
    windows.mainWindow().setWindowEnabled(false);
    propose(*cy);
    card().computerThink();
    EXPECT_FALSE(card().isVisible());
    EXPECT_FALSE(mainEnabled());
}

// A human's offer to a computer owner: the owner decides after the card's pause.
TEST_F(TradingCardWindowTest, OfferAboveHalfThePriceToAComputerOwnerIsAccepted) {
    // Cy owns square 5. Ann's offer of 151 is accepted after the pause, leaving her 1500 - 151 =
    // 1349.
    give(*cy, {5});
    card().proposeTrade(5, *ann, "Outremont", "Cy");
    amount()->setText("151");
    card().clickWantIt();
    EXPECT_FALSE(card().isVisible());
    EXPECT_EQ(square(5).asProperty()->getOwner(), ann);
    EXPECT_EQ(ann->getBalance(), 1349);
}

// Cy, a computer, offers 150 for Bob's street; during the card's pause a human types into the amount box.
class TradingCardWindowComputerPauseTest : public TradingCardWindowTest,
                                           public ::testing::WithParamInterface<const char*> {};

TEST_P(TradingCardWindowComputerPauseTest, TextTypedDuringAComputersPauseLeavesItsOfferItsOwn) {
    // Cy gets the first turn, and the engine writes its offer of 150. The zero timer fires while
    // computerThink pauses. The timer is tied to the box, so it does not run if the box is gone.
    giveFirstTurn(board, random.generator, *cy);
    propose(*cy);
    card().setAmountText("150");
    QTimer::singleShot(0, amount(), [this] {
        QTest::keyClick(amount(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(amount(), GetParam());
        QApplication::clipboard()->setText(GetParam());
        QTest::keyClick(amount(), Qt::Key_V, Qt::ControlModifier);
    });
    card().computerThink();
    // However the typing went, the computer's click must offer 150 and keep the card open for Bob.
    card().clickWantIt();
    EXPECT_TRUE(card().isVisible()) << "the computer's offer was cancelled";
    EXPECT_EQ(labelText(card(), "Label4"), "150");
}

// An amount the owner would be asked instead, and one that is refused.
INSTANTIATE_TEST_SUITE_P(Typed, TradingCardWindowComputerPauseTest, ::testing::Values("30000", "99999"));

// Cy's turn waits on its offer to Bob until Bob answers, closes the card, or the program ends.
struct AwaitedAnswer {
    const char* what;
    std::function<void(TradingCardWindowTest&)> answer;
    bool sold;
    friend void PrintTo(const AwaitedAnswer& c, std::ostream* os) { *os << c.what; }
};

class ComputersWaitTest : public TradingCardWindowTest,
                          public ::testing::WithParamInterface<AwaitedAnswer> {};

// awaitAnswer waits inside its own loop. The 5 ms timer fires during that wait and delivers one of
// the four endings. The Exit case quits, so the event loops are given back afterwards.
TEST_P(ComputersWaitTest, EndsWithTheAnswer) {
    giveFirstTurn(board, random.generator, *cy);
    propose(*cy);
    card().setAmountText("300");
    card().clickWantIt();
    ASSERT_TRUE(card().isVisible());
    QTimer::singleShot(5, [this] { GetParam().answer(*this); });
    card().awaitAnswer();
    EXPECT_FALSE(card().isVisible());
    EXPECT_EQ(square(kBoulevard).asProperty()->getOwner(), GetParam().sold ? cy : bob);
    if (windows.isQuitting()) restartEventLoops();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ComputersWaitTest,
    ::testing::Values(
        AwaitedAnswer{"Done Deal Buddy !", [](TradingCardWindowTest& t) { t.clickAnswer("doneDeal"); }, true},
        AwaitedAnswer{"Forget It !", [](TradingCardWindowTest& t) { t.clickAnswer("forgetIt"); }, false},
        AwaitedAnswer{"closed from its title bar", [](TradingCardWindowTest& t) { t.closeCard(); }, false},
        AwaitedAnswer{"Exit", [](TradingCardWindowTest& t) { t.quit(); }, false}));

}  // namespace windows
