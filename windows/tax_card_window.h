// The tax card: the tax due on Income Tax and Luxury Tax.
#pragma once

#include <array>

#include "card_window.h"
#include "engine/game_ui.h"

class QLabel;
class QPushButton;

namespace windows {

class TaxCardWindow final : public CardWindow, public engine::TaxCardView {
    Q_OBJECT
public:
    explicit TaxCardWindow(CardHost& host);
    // The View mode shows the card without its button.
    void showTaxCard(engine::SquareId squareId, engine::Player& payer, engine::Money amount,
                     engine::TaxCardMode mode) override;
    bool computerThink() override;
    void clickPayTax();
    // Whether the card was last shown to p.
    bool belongsTo(const engine::Player& p) const { return payer_ == &p; }
    // Hides the card and forgets its payer: "Pay Tax" pays for nobody until it is shown again.
    void dismiss();
    // Withdraws "Pay Tax" once the payer's money or place no longer allows it.
    void withdrawStaleButton();

private:
    // Whether the tax can be paid now; if not, "Pay Tax" is withdrawn (with the amount missing).
    bool taxPayableNow();

    engine::SquareId squareId_ = 0;
    engine::Player* payer_ = nullptr;

    std::array<QLabel*, 2> faces_{};
    QLabel* amountDue_ = nullptr;
    QPushButton* payTax_ = nullptr;
};

}  // namespace windows
