// The four card windows as loaded: caption, size, where they open over the main window, and every control at
// its place.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <ostream>
#include <vector>

#include "card_fixture.h"
#include "windows/card_controls.h"
#include "windows/jfl_card_window.h"
#include "windows/property_card_window.h"
#include "windows/tax_card_window.h"
#include "windows/trading_card_window.h"

namespace windows {

using engine::Player;

namespace {
// A control's object name and the rectangle its geometry() must equal, which is relative to the
// control's parent.
struct Place {
    const char* name;
    QRect rect;
};

// The expected caption, size, opening place and control rectangles of one card window; window
// fetches that card from the GameWindows under test.
struct CardCase {
    const char* caption;
    std::function<QWidget&(GameWindows&)> window;
    QSize size;
    // Where the card's frame opens, from the top-left corner of the main window's frame.
    QPoint designPlace;
    std::vector<Place> controls;
    // Lets gtest print a case by its caption in failure messages instead of as raw bytes.
    friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.caption; }
};

// One case per card window. Several buttons share one rectangle, such as buy, Mortgage_0,
// Unmortgage and trade at (24, 248, 73, 33); only their places are checked here, not which of them
// shows.
const CardCase kCardCases[] = {
    {"Property Card",
     [](GameWindows& w) -> QWidget& { return w.propertyCard(); },
     {199, 298},
     {112, 164},
     {{"Image1_0", {0, 0, 201, 299}},    {"Image1_11", {0, 0, 201, 299}},   {"Label1", {24, 24, 153, 17}},
      {"Label2", {24, 43, 153, 17}},     {"Label3", {24, 64, 153, 17}},     {"Label4", {72, 96, 113, 17}},
      {"Label5", {112, 112, 73, 17}},    {"Label6", {112, 130, 73, 17}},    {"Label7", {112, 148, 73, 17}},
      {"Label8", {112, 164, 73, 17}},    {"Label9", {128, 200, 57, 17}},    {"Label10", {120, 216, 65, 17}},
      {"buy", {24, 248, 73, 33}},        {"forget", {104, 248, 73, 33}},    {"payRent", {32, 248, 137, 33}},
      {"buyHotel", {8, 248, 57, 17}},    {"sellHotel", {8, 264, 57, 17}},   {"Mortgage_0", {24, 248, 73, 33}},
      {"Mortgage_1", {64, 248, 73, 33}}, {"Unmortgage", {24, 248, 73, 33}}, {"Ok_0", {104, 248, 73, 33}},
      {"Ok_1", {136, 248, 57, 33}},      {"trade", {24, 248, 73, 33}}}},
    {"Trading Card",
     [](GameWindows& w) -> QWidget& { return w.tradingCard(); },
     {202, 306},
     {127, 165},
     {{"Image1_0", {0, 0, 202, 306}},
      {"Image1_1", {0, 0, 202, 306}},
      {"Label1", {80, 104, 105, 17}},
      {"Label2", {80, 120, 105, 17}},
      {"Label3", {80, 136, 105, 17}},
      {"Label4", {104, 152, 81, 17}},
      {"amount", {112, 208, 73, 25}},
      {"doneDeal", {16, 176, 169, 17}},
      {"wantIt", {16, 240, 169, 17}},
      {"wantMore", {16, 240, 169, 17}},
      {"forgetIt", {16, 264, 169, 17}}}},
    {"JFL Card",
     [](GameWindows& w) -> QWidget& { return w.jflCard(); },
     {211, 286},
     {113, 178},
     {{"Image1", {-5, -2, 223, 295}}, {"Label2", {24, 120, 161, 105}}, {"Ok", {80, 232, 57, 33}}}},
    {"Tax Card",
     [](GameWindows& w) -> QWidget& { return w.taxCard(); },
     {205, 289},
     {113, 178},
     {{"Image1_0", {-8, 0, 223, 295}},
      {"Image1_1", {-8, 0, 223, 295}},
      {"Label1", {24, 120, 153, 65}},
      {"payRent", {24, 232, 153, 33}}}},
};
}  // namespace

class CardWindowsTest : public CardFixture, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardWindowsTest, CardIsAFixedNeverModalWindowWithEveryControlAtItsPlace) {
    QWidget& card = GetParam().window(windows);
    EXPECT_TRUE(card.isWindow());
    EXPECT_EQ(card.windowTitle(), GetParam().caption);
    EXPECT_EQ(card.size(), GetParam().size);
    // Equal minimum and maximum sizes keep the user from resizing the card.
    EXPECT_EQ(card.minimumSize(), card.maximumSize());
    EXPECT_EQ(card.windowModality(), Qt::NonModal);
    // A loaded card starts hidden, and it is shown only after the main window has been moved, so
    // that its opening place can be measured.
    EXPECT_FALSE(card.isVisible());
    windows.mainWindow().show();
    windows.mainWindow().move(30, 20);
    card.show();
    // With the main frame at (30, 20), the property card's frame must open at (142, 184), that is
    // 30 + 112 and 20 + 164.
    EXPECT_EQ(card.frameGeometry().topLeft(), QPoint(30, 20) + GetParam().designPlace);
    // Each failure names its control, since the rectangle alone does not show which one differs.
    for (const Place& place : GetParam().controls)
        EXPECT_EQ(control(card, place.name)->geometry(), place.rect) << place.name;
}

// Names typed by users must never turn into markup on any card.
TEST_P(CardWindowsTest, EveryTextLabelShowsPlainText) {
    QWidget& card = GetParam().window(windows);
    // findChildren searches at any depth, so labels nested below the card are checked too.
    for (const QLabel* label : card.findChildren<QLabel*>()) {
        // Labels that hold a picture carry no text, so only the text labels are held to PlainText.
        if (!label->pixmap().isNull()) continue;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

// No strip or corner of the window's own background shows beside a face.
TEST_P(CardWindowsTest, EveryFaceFillsItsWholeWindow) {
    QWidget& card = GetParam().window(windows);
    // Counts the picture labels, so that a card with none fails at the end instead of passing with
    // nothing checked.
    int faces = 0;
    for (const QLabel* face : card.findChildren<QLabel*>()) {
        if (face->pixmap().isNull()) continue;
        ++faces;
        SCOPED_TRACE(face->objectName().toStdString());
        // The window's area in the face's own coordinates. For example, the tax card's face at
        // (-8, 0) turns its 205 by 289 window into x 8 to 212 and y 0 to 288.
        const QRect shown = card.rect().translated(-face->pos());
        // ASSERT ends this test when the picture is smaller than that area, before pixel() would
        // read outside it.
        ASSERT_TRUE(QRect(QPoint(0, 0), face->pixmap().size()).contains(shown));
        const QImage picture = face->pixmap().toImage();
        int seeThrough = 0;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                seeThrough += qAlpha(picture.pixel(x, y)) < 255;
        EXPECT_EQ(seeThrough, 0);
    }
    EXPECT_GT(faces, 0);
}

// Creates one instance of each parameterized test above for every entry of kCardCases.
INSTANTIATE_TEST_SUITE_P(Cards, CardWindowsTest, ::testing::ValuesIn(kCardCases));

using CardCaptionsTest = CardFixture;

// Captions must match exactly, case and spacing included: the JFL card says OK while the property
// card says Ok, and the trading captions put a space before the exclamation mark.
TEST_F(CardCaptionsTest, ButtonsCarryTheGamesOwnCaptions) {
    QWidget& card = windows.propertyCard();
    const std::vector<std::pair<const char*, const char*>> captions{{"buy", "Buy It!"},
                                                                    {"forget", "Forget It!"},
                                                                    {"payRent", "Pay Rent"},
                                                                    {"buyHotel", "Buy Hotel"},
                                                                    {"sellHotel", "Sell Hotel"},
                                                                    {"Mortgage_0", "Mortgage"},
                                                                    {"Mortgage_1", "Mortgage"},
                                                                    {"Unmortgage", "Unmortgage"},
                                                                    {"Ok_0", "Ok"},
                                                                    {"Ok_1", "Ok"},
                                                                    {"trade", "Trade"}};
    for (const auto& [name, caption] : captions) EXPECT_EQ(button(card, name)->text(), caption) << name;
    QWidget& trading = windows.tradingCard();
    const std::vector<std::pair<const char*, const char*>> tradingCaptions{{"doneDeal", "Done Deal Buddy !"},
                                                                           {"wantIt", "I Want It !"},
                                                                           {"wantMore", "I Want More !"},
                                                                           {"forgetIt", "Forget It !"}};
    for (const auto& [name, caption] : tradingCaptions)
        EXPECT_EQ(button(trading, name)->text(), caption) << name;
    EXPECT_EQ(button(windows.jflCard(), "Ok")->text(), "OK");
    EXPECT_EQ(button(windows.taxCard(), "payRent")->text(), "Pay Tax");
    // The offered amount accepts at most five typed characters.
    EXPECT_EQ(control<QLineEdit>(trading, "amount")->maxLength(), 5);
}

using CardTextTest = CardFixture;

// A long name is drawn smaller to fit its label, and cut short only when even that is too wide.
TEST_F(CardTextTest, LongNamesStayInsideTheirLabels) {
    Player& longName = addPlayer("Maximilienne-Wolfgang", false);
    give(longName, {19});
    view(*ann, 19);
    QLabel* owner = control<QLabel>(windows.propertyCard(), "Label3");
    EXPECT_EQ(owner->text(), "Maximilienne-Wolfgang");
    // The text's drawn width in the label's current font must not exceed the label's width.
    EXPECT_LE(owner->fontMetrics().horizontalAdvance(owner->text()), owner->width());

    windows.propertyCard().clickTrade();
    QLabel* tradedOwner = control<QLabel>(windows.tradingCard(), "Label2");
    // Only the start of the name is required here, because the trading card's owner label is 105
    // wide against 153 on the property card and may cut the name short.
    EXPECT_TRUE(tradedOwner->text().startsWith("Maximilienne"));
    EXPECT_LE(tradedOwner->fontMetrics().horizontalAdvance(tradedOwner->text()), tradedOwner->width());

    // Viewing another square redraws Label3, which must be back at the card's normal pixel size,
    // so the smaller font used for the long name does not carry over.
    view(*ann, 39);
    EXPECT_EQ(owner->font().pixelSize(), kCardTextPixelSize);
}

}  // namespace windows
