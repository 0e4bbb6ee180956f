// A board with two computer players (Ann, the current player, and Bob) and the means to lay out a position
// through the players' own operations before a step of the computer player runs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "board.h"
#include "player.h"
#include "property.h"
#include "recording_ui.h"
#include "scripted_random.h"

class ComputerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        board.init();
        ann = &addPlayer("Ann", true);
        bob = &addPlayer("Bob", true);
    }

    player& addPlayer(const std::string& name, bool computer) {
        auto created = std::make_unique<player>();
        player& p = *created;
        p.init(board.getNumPlayer(), name, board, computer, board.getNumPlayer());
        board.addPlayer(std::move(created));
        return p;
    }

    void setBalance(player& p, Money target) {
        if (target > p.getBalance())
            p.credit(static_cast<Money>(target - p.getBalance()));
        else
            p.debit(static_cast<Money>(p.getBalance() - target));
    }

    void give(player& p, std::initializer_list<Integer> cells) {
        for (Integer cell : cells) p.newlyOwn(*board.getCell(cell));
    }

    // Walks forward to cell without the salary.
    void placeAt(player& p, Integer cell) { p.move(static_cast<Integer>((cell - p.getPosition() + 40) % 40), true); }

    Property& prop(Integer cell) { return *board.getCell(cell)->getProp(); }
    Street& street(Integer cell) { return dynamic_cast<Street&>(*board.getCell(cell)); }

    void build(Integer cell, int hotels) {
        for (int i = 0; i < hotels; ++i) street(cell).addHotel();
    }

    // Queues the autoTrade draw that gives m = Int(Rnd * 10000 + 1) Mod 10.
    void pushOfferDraw(int m) { random.generator.pushDraw10000(10 + m); }

    // Forgets what the set-up showed, so that a test sees only the step it runs.
    void startWatching() { ui.clear(); }

    // Whether the log holds these lines in this order, other lines allowed between them.
    bool loggedInOrder(std::initializer_list<std::string> lines) const {
        auto next = lines.begin();
        for (const std::string& line : ui.log)
            if (next != lines.end() && line == *next) ++next;
        return next == lines.end();
    }

    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : ui.log) n += l == line;
        return n;
    }

    RecordingUi ui;
    TestRandom random;
    Board board{ui, random.source};
    player* ann = nullptr;
    player* bob = nullptr;
};
