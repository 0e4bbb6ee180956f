#include "board.h"

#include <algorithm>

#include "game_ui.h"

namespace {

enum class Kind { Go, Street, Jfl, IncomeTax, Metro, Jail, Utility, OlympicPark, Police, LuxuryTax };

struct SquareLayout {
    const char* name;
    Kind kind;
    Money price;
    Integer distId;
};

constexpr std::array<SquareLayout, 40> kLayout{{
    {"GO", Kind::Go, 0, 0},
    {"Saint-Antoine", Kind::Street, 90, 11},
    {"JFL", Kind::Jfl, 0, 0},
    {"Saint-Jacques", Kind::Street, 100, 12},
    {"Income Tax", Kind::IncomeTax, 0, 0},
    {"Outremont", Kind::Metro, 300, 0},
    {"Wellington", Kind::Street, 130, 21},
    {"JFL", Kind::Jfl, 0, 0},
    {"Centre", Kind::Street, 140, 22},
    {"Bridge", Kind::Street, 150, 23},
    {"Jail", Kind::Jail, 0, 0},
    {"Notre-Dame", Kind::Street, 170, 31},
    {"Utility 1", Kind::Utility, 200, 0},
    {"Saint-Sulpice", Kind::Street, 180, 32},
    {"Saint-Paul", Kind::Street, 190, 33},
    {"Guy-Concordia", Kind::Metro, 300, 0},
    {"Saint-Laurent", Kind::Street, 210, 41},
    {"JFL", Kind::Jfl, 0, 0},
    {"Saint-Urbain", Kind::Street, 220, 42},
    {"De La Gauchetiere", Kind::Street, 230, 43},
    {"Parc Olympique", Kind::OlympicPark, 0, 0},
    {"Jarry", Kind::Street, 250, 51},
    {"JFL", Kind::Jfl, 0, 0},
    {"Jean Talon", Kind::Street, 260, 52},
    {"Saint-Zotique", Kind::Street, 270, 53},
    {"Vendome", Kind::Metro, 300, 0},
    {"Saint-Catherine", Kind::Street, 290, 61},
    {"Crescent", Kind::Street, 300, 62},
    {"HQ", Kind::Utility, 200, 0},
    {"Peel", Kind::Street, 310, 63},
    {"Police", Kind::Police, 0, 0},
    {"Mont-Royal", Kind::Street, 330, 71},
    {"Rachel", Kind::Street, 350, 72},
    {"JFL", Kind::Jfl, 0, 0},
    {"Saint-Joseph", Kind::Street, 350, 73},
    {"Bonaventure", Kind::Metro, 300, 0},
    {"JFL", Kind::Jfl, 0, 0},
    {"Green", Kind::Street, 400, 81},
    {"Luxury Tax", Kind::LuxuryTax, 0, 0},
    {"The Boulevard", Kind::Street, 500, 82},
}};

}  // namespace

Board::Board(GameUi& ui, RandomSource& random) : ui(&ui), random(&random), dice1(random), dice2(random) {
    std::size_t street = 0, jfl = 0, metro = 0, utility = 0;
    for (std::size_t pos = 0; pos < kLayout.size(); ++pos) {
        switch (kLayout[pos].kind) {
        case Kind::Go: squareAt[pos] = &go; break;
        case Kind::Street: squareAt[pos] = &streets[street++]; break;
        case Kind::Jfl: squareAt[pos] = &jfls[jfl++]; break;
        case Kind::IncomeTax: squareAt[pos] = &incomeTax; break;
        case Kind::Metro: squareAt[pos] = &metros[metro++]; break;
        case Kind::Jail: squareAt[pos] = &jail; break;
        case Kind::Utility: squareAt[pos] = &utilities[utility++]; break;
        case Kind::OlympicPark: squareAt[pos] = &olympicPark; break;
        case Kind::Police: squareAt[pos] = &goToJailCell; break;
        case Kind::LuxuryTax: squareAt[pos] = &luxuryTax; break;
        }
    }
}

void Board::deleteAllPlayer() { players.fill(nullptr); }

void Board::addPlayer(std::unique_ptr<player> playerInfo) {
    player* added = playerInfo.get();
    keptPlayers.push_back(std::move(playerInfo));
    if (numPlayer >= static_cast<Integer>(players.size())) return;
    players[numPlayer++] = added;
}

player* Board::getPlayer(Integer id) const {
    if (id < 0 || id >= static_cast<Integer>(players.size())) return nullptr;
    return players[id];
}

void Board::init() {
    currPlayer = 0;
    numPlayer = 0;
    // The slots are emptied too, so that no look-up hands out a player of the game before.
    players.fill(nullptr);
    ++generation;
    gameOver = false;
    turnInProgress = false;
    computerTurnScheduled = false;
    deferredJailChecks = 0;
    jDeck.init(*this);
    for (std::size_t pos = 0; pos < kLayout.size(); ++pos) {
        const SquareLayout& layout = kLayout[pos];
        cell record;
        record.init(static_cast<Integer>(pos), layout.name, *this);
        Square* square = squareAt[pos];
        switch (layout.kind) {
        case Kind::Street: static_cast<Street*>(square)->init(record, layout.price, layout.distId); break;
        case Kind::Metro: static_cast<Metro*>(square)->init(record, layout.price); break;
        case Kind::Utility: static_cast<Utility*>(square)->init(record, layout.price); break;
        case Kind::IncomeTax: incomeTax.init(record); break;
        case Kind::LuxuryTax: luxuryTax.init(record); break;
        default: static_cast<RecordSquare*>(square)->init(record); break;
        }
    }
}

int Board::countPlayersLeft() const {
    return static_cast<int>(std::count_if(players.begin(), players.begin() + numPlayer,
                                          [](const player* p) { return p && !p->isBankrupt2(); }));
}

Square* Board::getCell(Integer pos) {
    if (pos < 0 || pos >= static_cast<Integer>(squareAt.size())) return nullptr;
    return squareAt[pos];
}

void Board::finishGame() {
    gameOver = true;
    ui->mainWindow().setWindowVisible(false);
    ui->gameOver().showWindow();
}
