#include "screenshot_scenes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <array>
#include <vector>

#include "engine/board.h"
#include "engine/player.h"
#include "engine/property.h"
#include "engine/street.h"
#include "scripted_random.h"
#include "windows/about_window.h"
#include "windows/game_over_window.h"
#include "windows/game_windows.h"
#include "windows/jfl_card_window.h"
#include "windows/main_window.h"
#include "windows/property_card_window.h"
#include "windows/start_window.h"
#include "windows/tax_card_window.h"
#include "windows/trading_card_window.h"

namespace windows {

using engine::Board;
using engine::CardMode;
using engine::Count;
using engine::Money;
using engine::Player;
using engine::PlayerId;
using engine::Square;
using engine::SquareId;
using engine::TaxCardMode;
using engine::TurnButtons;

namespace {
struct Seat {
    QString name;  // empty: a computer player
    int badge;
};

// The longest names a player can type, the widest letters, another alphabet, a computer, short names.
const std::vector<Seat> kSixSeats{{"Maximilian-Alexander", 3},
                                  {"WWWWWWWWWWWWWWWWWWWW", 0},
                                  {"Ольга Константиновна", 5},
                                  {"", 7},
                                  {"Ann", 11},
                                  {"Bartholomew", 13}};

// One game on its own windows, ticking every millisecond, with scripted dice and turn order.
class Session {
public:
    Session() : windows(1, &random.source) {}

    StartWindow& start() { return windows.startWindow(); }
    MainWindow& main() { return windows.mainWindow(); }
    Board& board() { return windows.board(); }
    Player& at(int id) { return *board().getPlayer(static_cast<PlayerId>(id)); }
    Square& square(int squareId) { return *board().getSquare(static_cast<SquareId>(squareId)); }

    // Chooses the seat's type, name and badge, as a user does before "Add Player".
    void prepare(const Seat& seat) {
        const bool computer = seat.name.isEmpty();
        if (computer != start().isComputerChosen())
            computer ? start().clickComputerType() : start().clickHumanType();
        if (!computer) start().findChild<QLineEdit*>(QStringLiteral("NickName"))->setText(seat.name);
        start().clickBadge(seat.badge);
    }
    void seat(const std::vector<Seat>& seats) {
        start().show();
        for (const Seat& s : seats) {
            prepare(s);
            start().clickAddPlayer();
        }
    }
    // "Let's Start", with the turn order drawn to keep the order of registration.
    void letsStart() {
        const int n = board().getPlayerCount();
        for (int k = 0; k < n; ++k) random.generator.pushPick(k, n);
        start().clickLetsStart();
    }
    void own(int id, std::initializer_list<int> squares) {
        for (int squareId : squares) at(id).takeOwnership(*square(squareId).asProperty());
    }
    // Hotels and mortgages are laid on the squares and drawn, whoever has the turn: the balances are set
    // afterwards.
    void build(int squareId, int hotels) {
        for (int h = 0; h < hotels; ++h) square(squareId).asStreet()->addHotel();
        main().showHotel(static_cast<SquareId>(squareId));
    }
    void mortgage(int squareId) {
        square(squareId).asProperty()->mortgage();
        main().showMortgage(static_cast<SquareId>(squareId));
    }
    void setBalance(int id, Money target) {
        Player& p = at(id);
        if (target > p.getBalance()) p.credit(static_cast<Money>(target - p.getBalance()));
        if (target < p.getBalance()) p.debit(static_cast<Money>(p.getBalance() - target));
    }
    // Walks forward to squareId without the salary.
    void walkTo(int id, int squareId) {
        Player& p = at(id);
        p.move(static_cast<Count>((squareId - p.getPosition() + engine::kSquareCount) % engine::kSquareCount),
               true);
    }
    void view(int id, int squareId) {
        CardMode mode = CardMode::View;
        square(squareId).asProperty()->showCard(at(id), mode);
    }
    void land(int id, int squareId) {
        walkTo(id, squareId);
        square(squareId).land(at(id));
    }

    TestRandom random;
    GameWindows windows;
};

// A card shown, taken and put away again, so that the next one opens on a hidden card.
void takeCard(const TakeShot& take, const QString& name, QWidget& card) {
    take(name, card);
    card.hide();
}
}  // namespace

void shootStartWindow(const TakeShot& take) {
    Session session;
    session.start().show();
    take(QStringLiteral("start_empty"), session.start());
    session.seat({kSixSeats.begin(), kSixSeats.end() - 1});
    session.prepare(kSixSeats.back());
    take(QStringLiteral("start_five_players"), session.start());
}

void shootNameBox(const TakeShot& take) {
    Session session;
    session.start().show();
    QCoreApplication::processEvents();
    QLineEdit& box = *session.start().findChild<QLineEdit*>(QStringLiteral("NickName"));
    const QPointF middle = QRectF(box.rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, middle, box.mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&box, &click);
    }
    take(QStringLiteral("start_name_box_clicked"), session.start());
    for (const QChar letter : QStringLiteral("Bob")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&box, &key);
    }
    take(QStringLiteral("start_name_box_typed"), session.start());
}

void shootMainWindow(const TakeShot& take) {
    Session session;
    session.seat(kSixSeats);
    session.letsStart();
    take(QStringLiteral("main_start"), session.main());

    // Owners on every side, each district's hotels, mortgages on every side, and every station and
    // utility owned and stood on.
    for (int id = 0; id < 6; ++id) session.setBalance(id, 9000);
    session.own(0, {1, 3, 5, 12});
    session.own(1, {11, 13, 14, 15});
    session.own(2, {21, 23, 24, 25, 28});
    session.own(3, {31, 32, 34, 35});
    session.own(4, {6, 8, 9, 16, 26, 37, 39});
    session.own(5, {18, 19, 27, 29});
    session.build(1, 2);
    session.build(3, 4);
    session.build(11, 1);
    session.build(13, 2);
    session.build(14, 3);
    session.build(21, 4);
    for (int squareId : {31, 32, 34}) session.build(squareId, 1);
    for (int squareId : {6, 9, 16, 26, 37, 28}) session.mortgage(squareId);
    const std::array<int, 6> squares{12, 25, 35, 5, 28, 28};
    for (int id = 0; id < 6; ++id) session.walkTo(id, squares[id]);
    const std::array<Money, 6> balances{2340, -250, 15, 10950, 0, 1500};
    for (int id = 0; id < 6; ++id) session.setBalance(id, balances[id]);
    session.main().showTurnButtons(TurnButtons::EndTurn);
    session.main().showDice(3, 4);
    take(QStringLiteral("main_midgame"), session.main());

    // A property card shown again while it is open holds the main window back.
    session.view(0, 39);
    session.view(0, 39);
    take(QStringLiteral("main_disabled_by_card"), session.main());
    session.windows.propertyCard().clickOk();

    // His turn begins in jail, with the card that gets him out; then he owes more than he has.
    Player& first = session.at(0);
    first.goToJail();
    first.setHasJailCard(true);
    session.main().showTurnButtons(TurnButtons::Roll);
    session.main().showInJail();
    take(QStringLiteral("main_in_jail"), session.main());
    session.setBalance(0, -120);
    take(QStringLiteral("main_owes_money"), session.main());
}

// Names that no break between words fits on the message line: the turn message, and the longest message.
void shootMessageLine(const TakeShot& take) {
    const std::vector<std::pair<QString, QString>> names{{"WWWWWWWWWWWWWWWWWWWW", "widest"},
                                                         {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "cyrillic"}};
    for (const auto& [name, kind] : names) {
        Session session;
        session.seat({{"Ann", 11}, {name, 0}});
        session.letsStart();
        session.main().clickEndTurn();
        take(QStringLiteral("message_%1_name_turn").arg(kind), session.main());
        session.at(1).goToJail();
        session.main().showInJail();
        take(QStringLiteral("message_%1_name_jail").arg(kind), session.main());
    }
}

// Ann's turn begins in jail with 100; a hotel leaves her 46, less than the fee.
void shootJailFee(const TakeShot& take) {
    Session session;
    session.seat({{"Ann", 11}, {"Bob", 7}});
    session.letsStart();
    session.own(0, {1, 3});
    session.at(0).goToJail();
    session.setBalance(0, 100);
    session.main().showTurnButtons(TurnButtons::Roll);
    session.main().showInJail();
    session.at(0).buildHotel(1);
    take(QStringLiteral("main_jail_fee_unaffordable"), session.main());
}

void shootCards(const TakeShot& take) {
    Session session;
    session.seat({{"Maximilian-Alexander", 3}, {"Bob", 7}, {"", 11}});
    session.letsStart();
    PropertyCardWindow& card = session.windows.propertyCard();
    session.own(1, {28, 37});
    session.own(0, {1, 3, 5, 6, 31});
    session.at(0).mortgageProperty(6);

    // Maximilian-Alexander offers 250 for Bob's street, and Bob answers.
    session.view(0, 37);
    take(QStringLiteral("property_offer_street"), card);
    TradingCardWindow& trading = session.windows.tradingCard();
    card.clickTrade();
    trading.setAmountText("250");
    take(QStringLiteral("trading_offer"), trading);
    trading.clickWantIt();
    takeCard(take, QStringLiteral("trading_answer"), trading);

    session.view(0, 39);
    takeCard(take, QStringLiteral("property_view_street"), card);
    session.view(0, 12);
    takeCard(take, QStringLiteral("property_view_utility_12"), card);
    session.view(0, 19);
    takeCard(take, QStringLiteral("property_view_long_name"), card);
    session.land(0, 39);
    takeCard(take, QStringLiteral("property_buy"), card);
    session.land(0, 37);
    takeCard(take, QStringLiteral("property_rent"), card);
    session.view(0, 31);
    takeCard(take, QStringLiteral("property_owner_plain"), card);
    session.view(0, 1);
    takeCard(take, QStringLiteral("property_owner_hotels"), card);
    session.view(0, 6);
    takeCard(take, QStringLiteral("property_owner_mortgaged"), card);
    session.view(0, 5);
    takeCard(take, QStringLiteral("property_owner_station"), card);
    session.view(0, 28);
    takeCard(take, QStringLiteral("property_offer_utility_28"), card);
    session.view(1, 31);
    takeCard(take, QStringLiteral("property_offer_long_owner"), card);

    JflCardWindow& jfl = session.windows.jflCard();
    jfl.showJflCard("Get Out of Jail Free Card");
    takeCard(take, QStringLiteral("jfl_card"), jfl);
    TaxCardWindow& tax = session.windows.taxCard();
    tax.showTaxCard(4, session.at(0), 200, TaxCardMode::Pay);
    takeCard(take, QStringLiteral("tax_income"), tax);
    tax.showTaxCard(38, session.at(0), 75, TaxCardMode::Pay);
    takeCard(take, QStringLiteral("tax_luxury"), tax);
}

void shootGameOver(const TakeShot& take) {
    const std::vector<std::pair<QString, QString>> winners{
        {"Bob", "short"}, {"Maximilian-Alexander", "long"}, {"WWWWWWWWWWWWWWWWWWWW", "widest"}};
    for (const auto& [winner, kind] : winners) {
        Session session;
        session.seat({{"Ann", 2}, {winner, 11}});
        session.letsStart();
        // Ann has the first turn and goes bankrupt: the other player is the last one left.
        session.at(0).declareBankruptcy();
        take(QStringLiteral("game_over_%1_name").arg(kind), session.windows.gameOver());
    }
}

void shootAbout(const TakeShot& take) {
    Session session;
    take(QStringLiteral("about"), session.windows.aboutWindow());
}

}  // namespace windows
