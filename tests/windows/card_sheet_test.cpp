// Renders every card in each of its modes; with DUNVARA_CARDS_SHEET set, saves them as one picture sheet
// to look at.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "card_fixture.h"
#include "windows/jfl_card_window.h"
#include "windows/property_card_window.h"
#include "windows/tax_card_window.h"
#include "windows/trading_card_window.h"

namespace windows {

using engine::Player;
using engine::SquareId;

namespace {
// One rendered card with the caption drawn above it on the sheet.
struct Shot {
    QString title;
    QPixmap picture;
};

// Lays the shots out row by row, six to a row, in cells of 230 by 340 and rounding the row count
// up: the 27 shots this test takes give (27 + 5) / 6 = 5 rows, a sheet of 1380 by 1700.
QImage sheetOf(const std::vector<Shot>& shots) {
    constexpr int kColumns = 6;
    constexpr int kShotWidth = 230;
    constexpr int kShotHeight = 340;
    const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kShotWidth, rows * kShotHeight, QImage::Format_RGB32);
    // The grey shows between cells and in the empty cells at the end of the last row.
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const QPoint corner(static_cast<int>(i % kColumns) * kShotWidth,
                            static_cast<int>(i / kColumns) * kShotHeight);
        painter.drawText(QRect(corner + QPoint(4, 2), QSize(kShotWidth - 8, 20)), Qt::AlignLeft,
                         shots[i].title);
        // The picture starts 24 pixels down, under the 20-pixel caption band; a 199 by 298
        // property card then ends at 207 by 322, inside its cell.
        painter.drawPixmap(corner + QPoint(8, 24), shots[i].picture);
    }
    return sheet;
}
}  // namespace

class CardSheetTest : public CardFixture {
protected:
    void shoot(QWidget& card, const QString& title) {
        // Stops the test if a step did not open the card, instead of grabbing a hidden window.
        ASSERT_TRUE(card.isVisible()) << title.toStdString();
        shots.push_back({title, card.grab()});
        EXPECT_EQ(shots.back().picture.size(), card.size()) << title.toStdString();
        // Hiding after each shot means the next shot's visibility check only passes if that step
        // opened the card itself.
        card.hide();
    }

    std::vector<Shot> shots;
};

TEST_F(CardSheetTest, EveryCardRendersInEachOfItsModes) {
    PropertyCardWindow& property = windows.propertyCard();
    // Mode 0 on the first street of each district shows the eight district faces.
    for (SquareId squareId : {1, 6, 11, 16, 21, 26, 31, 37}) {
        view(*ann, squareId);
        shoot(property, QStringLiteral("view %1").arg(squareId));
    }
    for (SquareId squareId : {5, 12, 28}) {
        view(*ann, squareId);
        shoot(property, QStringLiteral("view %1").arg(squareId));
    }

    land(*ann, kSaintPaul);
    shoot(property, "buy");
    // Cy is the computer player, so the same square shows the buy card as it looks for the
    // computer.
    land(*cy, kSaintPaul);
    shoot(property, "buy, computer");

    give(*bob, {kBoulevard});
    land(*ann, kBoulevard);
    shoot(property, "pay rent");
    // 20 is less than the Boulevard's rent of 50, so landing there again gives the card for rent
    // that cannot be paid.
    setBalance(*ann, 20);
    square(kBoulevard).land(*ann);
    shoot(property, "rent missing");
    view(*ann, kBoulevard);
    shoot(property, "offer");
    setBalance(*ann, 1500);

    give(*ann, {kSaintAntoine, kSaintJacques, kOutremont, 15});
    // Ann now owns both streets of district 1, Saint-Antoine and Saint-Jacques, before the hotel
    // is built.
    ann->buildHotel(kSaintAntoine);
    view(*ann, kSaintAntoine);
    shoot(property, "owner, hotel");
    view(*ann, kSaintJacques);
    shoot(property, "owner, hotel, mortgage");
    view(*ann, kOutremont);
    shoot(property, "owner, mortgage");
    ann->mortgageProperty(15);
    view(*ann, 15);
    shoot(property, "owner, unmortgage");

    TradingCardWindow& trading = windows.tradingCard();
    trading.proposeTrade(kBoulevard, *ann, "The Boulevard", "Bob");
    control<QLineEdit>(trading, "amount")->setText("260");
    shoot(trading, "trade offer");
    // The trading card was hidden by the previous shot, so it is proposed again before clickWantIt
    // moves it on to the answer.
    trading.proposeTrade(kBoulevard, *ann, "The Boulevard", "Bob");
    trading.clickWantIt();
    shoot(trading, "trade answer");

    // A long player name checks that the offer and trading cards still lay out when the names are
    // wide.
    Player& longName = addPlayer("Maximilienne-Wolfgang", false);
    give(longName, {19});
    view(*ann, 19);
    shoot(property, "offer, long names");
    trading.proposeTrade(19, *ann, "De La Gauchetiere", longName.getName());
    shoot(trading, "trade offer, long names");

    JflCardWindow& jfl = windows.jflCard();
    jfl.showJflCard("Advance to Saint-Paul. If you pass GO, collect $200");
    shoot(jfl, "JFL");

    TaxCardWindow& tax = windows.taxCard();
    land(*ann, kIncomeTax);
    shoot(tax, "income tax");
    land(*ann, kLuxuryTax);
    shoot(tax, "luxury tax");

    const QByteArray path = qgetenv("DUNVARA_CARDS_SHEET");
    // With the variable unset or empty, the test ends here and writes no file; the path is decoded
    // in the local 8-bit encoding.
    if (path.isEmpty()) return;
    EXPECT_TRUE(sheetOf(shots).save(QString::fromLocal8Bit(path)));
}

}  // namespace windows
