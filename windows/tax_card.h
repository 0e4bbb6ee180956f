// The tax card: the tax due on Income Tax and Luxury Tax.
#pragma once

#include <QWidget>
#include <array>

#include "game_ui.h"

class GameWindows;
class QLabel;
class QPushButton;

class taxCellWindow final : public QWidget, public engine::TaxCardView {
    Q_OBJECT
public:
    explicit taxCellWindow(GameWindows& windows);
    // opt 1 is the paying mode; any other shows the card without its button.
    void showTaxCard(engine::Integer iId, engine::Player& payer, engine::Money amount,
                     engine::Integer opt) override;
    bool computerThink() override;
    void payRent_Click();
    // Whether the card was last shown to p.
    bool belongsTo(const engine::Player& p) const { return payer == &p; }
    // Withdraws "Pay Tax" once the payer's money or place no longer allows it.
    void withdrawStaleButton();

protected:
    // Closing from the title bar leaves the tax unpaid and the main window usable.
    void closeEvent(QCloseEvent* event) override;

private:
    // Whether the tax can be paid now; if not, "Pay Tax" is withdrawn (with the amount missing).
    bool taxPayableNow();
    void refuseTax(engine::Money missing);
    void putAway();

    GameWindows& windows_;
    engine::Integer cellId = 0;
    engine::Player* payer = nullptr;

    std::array<QLabel*, 2> Image1_{};
    QLabel* Label1_ = nullptr;
    QPushButton* payRent_ = nullptr;
};
