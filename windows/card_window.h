// The frame of the property, tax and JFL cards, which hold the main window back while they show: putting
// one away or closing it from its title bar gives the main window back. The property and tax cards also
// share their pay button's steps.
#pragma once

#include <functional>
#include <string>

#include "card_host.h"
#include "engine/types.h"
#include "placed_card.h"

class QPushButton;

namespace windows {

class CardWindow : public PlacedCard {
public:
    explicit CardWindow(CardHost& host) : PlacedCard(host) {}

protected:
    // Gives the main window back, then hides the card.
    void putAway();
    // Marks p's required action done, then puts the card away.
    void closeCard(engine::Player& p);
    // Closing from the title bar gives the main window back and marks nothing done.
    void closeEvent(QCloseEvent* event) override;

    // Withdraws the pay button, writing refusal and the amount missing on the message line.
    void refusePayment(QPushButton& pay, const std::string& refusal, engine::Money missing);
    // Whether payer still stands on squareId and lacks nothing (missing is what he lacks); if not, the pay
    // button is withdrawn.
    bool isPayableNow(QPushButton& pay, const std::string& refusal, const engine::Player& payer,
                      engine::SquareId squareId, engine::Money missing);
    // The pay button: the card may be older than the payer's money or place, so what is not payable now is
    // neither paid nor marked done.
    void payAndClose(engine::Player* payer, const std::function<bool()>& payableNow);
};

}  // namespace windows
