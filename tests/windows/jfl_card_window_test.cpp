// The JFL card: its text, its pause and its "OK".
#include "windows/jfl_card_window.h"
#include "card_fixture.h"

namespace windows {

// Each test reaches the card through the fixture's windows, so the card it shows and the main
// window it checks belong to the same set of windows.
class JflCardWindowTest : public CardFixture {
protected:
    JflCardWindow& card() { return windows.jflCard(); }
};

TEST_F(JflCardWindowTest, CardShowsItsTextAlsoOnTheMessageLineAndClosesAfterItsPause) {
    // The main window is disabled first, so the later check that it is enabled shows that the
    // card's closing turned it back on.
    windows.mainWindow().setWindowEnabled(false);
    card().showJflCard("Bank error in your favour. Collect $200");
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(labelText(card(), "Label2"), "Bank error in your favour. Collect $200");
    EXPECT_EQ(message(), "Bank error in your favour. Collect $200");

    // This is the card's pause. computerThink must return true, and after it the card is hidden
    // and the main window is usable again.
    EXPECT_TRUE(card().computerThink());

    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainEnabled());
}

TEST_F(JflCardWindowTest, OkHidesTheCardAtOnce) {
    card().showJflCard("Go to jail!");
    button(card(), "Ok")->click();
    EXPECT_FALSE(card().isVisible());
}

TEST_F(JflCardWindowTest, ClosingTheCardFromItsTitleBarActsLikeOk) {
    windows.mainWindow().setWindowEnabled(false);
    card().showJflCard("Go to jail!");
    // close() takes the title-bar path. It must hide the card and re-enable the main window just
    // as Ok does.
    card().close();
    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainEnabled());
}

TEST_F(JflCardWindowTest, CardTextIsShownAsPlainText) {
    // Markup in the text must reach the label as literal tags, because the label's format is plain
    // text.
    card().showJflCard("<b>Advance</b> to GO");
    EXPECT_EQ(labelText(card(), "Label2"), "<b>Advance</b> to GO");
    EXPECT_EQ(control<QLabel>(card(), "Label2")->textFormat(), Qt::PlainText);
}

}  // namespace windows
