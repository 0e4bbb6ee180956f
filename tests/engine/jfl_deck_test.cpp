/*
 * Tests the twenty-card deck: building it in table order with its texts, shuffling it from
 * scripted random picks, drawing in a cycle over the places, and handing out and taking back the
 * get-out-of-jail card. The fixture takes the deck from its game's board, so every call goes to
 * the board's own deck. order() reads the card type at each place, so one comparison checks the
 * whole arrangement. Most tests call drawTheJailCard first, which leaves that card held and still
 * sitting at place 1. Its draw place and in-deck flag then decide what the later draws and
 * returnJailCard do.
 */
#include <gtest/gtest.h>

#include "engine_game.h"

using engine::Index;
using engine::JflDeck;

namespace {

using Order = std::vector<int>;

class DeckTest : public ::testing::Test {
protected:
    TestGame game;
    // game is declared before deck, so it is built first and the reference binds to a board that
    // already exists.
    JflDeck& deck = game.board.getJflDeck();

    // Types at places 0 to 19, so a wrong card anywhere fails the whole comparison.
    Order order() {
        Order types;
        for (int place = 0; place < 20; ++place) types.push_back(deck.cardAt(place).getType());
        return types;
    }
    // The unshuffled arrangement, where the type at each place equals the place.
    static Order tableOrder() {
        Order types;
        for (int type = 0; type < 20; ++type) types.push_back(type);
        return types;
    }
    // Draws the get-out-of-jail card (type 1, at place 1 in table order) for a player to keep.
    void drawTheJailCard() {
        deck.setDrawPlace(1);
        // A fatal assertion in a helper returns only from the helper, so the calling test keeps
        // running after a failure here.
        ASSERT_EQ(deck.drawCard().getType(), 1);
    }
};

TEST_F(DeckTest, InitBuildsTheTwentyCardsWithTheirTextsAndStartsTheDrawAtTheFirstPlace) {
    const char* texts[20] = {"Go to jail",
                             "Get Out of Jail Free Card",
                             "Pass Go, collect 200$",
                             "Collect $250 from bank",
                             "Collect $200 from bank",
                             "Collect $150 from bank",
                             "Collect $100 from bank",
                             "Collect $50 from bank",
                             "Pay $250 to bank",
                             "Pay $200 to bank",
                             "Pay $150 to bank",
                             "Pay $100 to bank",
                             "Pay $50 to bank",
                             "Advance to Green street",
                             "Advance to St-Laurent street",
                             "Move forward 7 cells",
                             "Move forward 11 cells",
                             "Move forward 5 cells",
                             "Move back 3 cells",
                             "Do Nothing"};
    // Streaming the place makes a failure name the card that is wrong.
    for (int place = 0; place < 20; ++place) EXPECT_EQ(deck.cardAt(place).getText(), texts[place]) << place;
    EXPECT_EQ(order(), tableOrder());
    EXPECT_EQ(deck.getDrawPlace(), 0);
    EXPECT_TRUE(deck.isJailCardInDeck());
    // Comparing addresses checks that the deck refers to this very board and not to some other
    // board.
    EXPECT_EQ(&deck.getBoard(), &game.board);
}

// Each pass draws a place and probes forward, past the last place to the first, for one still free; the
// first pass writes the free mark itself.
TEST_F(DeckTest, ShuffleProbesForwardFromTheDrawnPlaceToTheFirstFreeOne) {
    struct Case {
        int pick;
        Order expected;
    };
    const Case cases[] = {
        {0, {19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {19, {18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    };
    for (const Case& c : cases) {
        // Queues twenty picks, one for each pass, before init shuffles the deck again.
        for (int i = 0; i < 20; ++i) game.random.generator.pushPick(c.pick, 20);
        deck.init(game.board);
        EXPECT_EQ(order(), c.expected) << "every draw picks " << c.pick;
    }
}

TEST_F(DeckTest, TheDrawCyclesThroughThePlacesAndHandsTheJailCardOutOfTheDeck) {
    // Starting at 19 checks the wrap: after the last place the draw goes on at place 0.
    deck.setDrawPlace(19);
    EXPECT_EQ(deck.drawCard().getType(), 19);
    EXPECT_EQ(deck.drawCard().getType(), 0);
    EXPECT_TRUE(deck.isJailCardInDeck());
    EXPECT_EQ(deck.drawCard().getType(), 1);
    EXPECT_FALSE(deck.isJailCardInDeck());
    // Place 2 is the one after the jail card's place, so the draw place always moves past the card
    // just drawn.
    EXPECT_EQ(deck.getDrawPlace(), 2);
}

TEST_F(DeckTest, TheDrawPassesOverTheHeldCardAtTheLastPlaceToTheFirst) {
    drawTheJailCard();
    // Move the held card to place 19 by giving it back with the draw at 0, then hold it again.
    deck.setDrawPlace(0);
    // With the draw at 0, the card goes back at place 19, as the DrawAtTheStartPutsItLast case
    // also shows.
    deck.returnJailCard();
    // Marks the card held again without moving it, so place 19 now holds a card that the draw must
    // skip.
    deck.setJailCardInDeck(false);
    ASSERT_EQ(deck.cardAt(19).getType(), 1);
    deck.setDrawPlace(19);
    EXPECT_EQ(deck.drawCard().getType(), 0);
    EXPECT_EQ(deck.getDrawPlace(), 1);
}

TEST_F(DeckTest, AHeldCardAtTheDrawPlaceIsSkippedAndAnywhereElseChangesNothing) {
    drawTheJailCard();
    deck.setDrawPlace(1);
    // The held card still sits at place 1, so a draw from 1 skips it and takes place 2, leaving
    // the draw place at 3.
    EXPECT_EQ(deck.drawCard().getType(), 2);
    EXPECT_EQ(deck.getDrawPlace(), 3);
    EXPECT_EQ(deck.drawCard().getType(), 3);
    EXPECT_EQ(deck.getDrawPlace(), 4);
}

struct InsertCase {
    const char* what;
    // Where the draw stands when the card comes back (it was drawn from place 1).
    Index drawPlace;
    Order expected;
    // The card drawn right after the card is back.
    int next;
    // Prints the case on failure; the name is left out because it is already the test's name.
    friend void PrintTo(const InsertCase& c, std::ostream* os) {
        *os << "{draw place " << c.drawPlace << ", order " << ::testing::PrintToString(c.expected)
            << ", next " << c.next << "}";
    }
};

// Mixes the parameter into DeckTest so the cases keep the fixture's game, deck and helpers.
class InsertJailTest : public DeckTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertJailTest, TheCardGoesBackJustBeforeTheDrawAndTheGapItLeftCloses) {
    const InsertCase& c = GetParam();
    drawTheJailCard();
    deck.setDrawPlace(c.drawPlace);
    deck.returnJailCard();
    EXPECT_EQ(order(), c.expected);
    EXPECT_TRUE(deck.isJailCardInDeck());
    // Putting the card back shifts cards but never moves the draw place.
    EXPECT_EQ(deck.getDrawPlace(), c.drawPlace);
    EXPECT_EQ(deck.drawCard().getType(), c.next);
}

// Draw at 5 traced: cards 2 to 4 move down to places 1 to 3, card 1 takes place 4, and the next
// draw from place 5 still gives card 5.
INSTANTIATE_TEST_SUITE_P(
    Deck, InsertJailTest,
    ::testing::Values(InsertCase{"DrawAtTheStartPutsItLast",
                                 0,
                                 {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 1},
                                 0},
                      InsertCase{"DrawAtOnePutsItFirstAndTheCardDrawnLastIsDrawnAgain",
                                 1,
                                 {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                 0},
                      InsertCase{"RightAfterItWasDrawnNothingMoves",
                                 2,
                                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                 2},
                      InsertCase{"FurtherOnTheNextCardStaysTheSame",
                                 5,
                                 {0, 2, 3, 4, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                 5}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DeckTest, ACardGivenBackBehindTheDrawComesUpOnlyAfterTheOtherNineteen) {
    drawTheJailCard();
    deck.setDrawPlace(5);
    deck.returnJailCard();
    // The card sits at place 4, so the 19 draws are places 5 to 19 and then 0 to 3, and the
    // twentieth draw reaches it.
    for (int draw = 0; draw < 19; ++draw) EXPECT_NE(deck.drawCard().getType(), 1) << draw;
    EXPECT_EQ(deck.drawCard().getType(), 1);
}

}  // namespace
