// The tax card: the tax due on Income Tax and Luxury Tax.
#pragma once

#include <QWidget>
#include <array>

#include "card_host.h"
#include "game_ui.h"

class QLabel;
class QPushButton;

class TaxCard final : public QWidget, public engine::TaxCardView {
    Q_OBJECT
public:
    explicit TaxCard(CardHost& host);
    // mode 1 is the paying mode; any other shows the card without its button.
    void showTaxCard(engine::Integer cellId, engine::Player& payer, engine::Money amount,
                     engine::Integer mode) override;
    bool computerThink() override;
    void clickPayTax();
    // Whether the card was last shown to p.
    bool belongsTo(const engine::Player& p) const { return payer_ == &p; }
    // Withdraws "Pay Tax" once the payer_'s money or place no longer allows it.
    void withdrawStaleButton();

protected:
    // Closing from the title bar leaves the tax unpaid and the main window usable.
    void closeEvent(QCloseEvent* event) override;

private:
    // Whether the tax can be paid now; if not, "Pay Tax" is withdrawn (with the amount missing).
    bool taxPayableNow();
    void refuseTax(engine::Money missing);
    void putAway();

    CardHost& host_;
    engine::Integer cellId_ = 0;
    engine::Player* payer_ = nullptr;

    std::array<QLabel*, 2> faces_{};
    QLabel* amountDue_ = nullptr;
    QPushButton* payTax_ = nullptr;
};
