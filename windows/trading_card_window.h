// The trading card: offers to buy a property and the owner's answer.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "card_host.h"
#include "engine/game_ui.h"
#include "placed_card.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace windows {

class TradingCardWindow final : public PlacedCard, public engine::TradingCardView {
    Q_OBJECT
public:
    explicit TradingCardWindow(CardHost& host);

    // The offer step, for the buyer.
    void proposeTrade(engine::SquareId squareId, engine::Player& buyer, const std::string& propertyName,
                      const std::string& ownerName);
    // The answer step, for the owner.
    void showOffer(engine::SquareId squareId, engine::Player& owner, engine::Money amount) override;
    void computerThink() override;
    void awaitAnswer() override;
    // Text that is not at most five digits leaves the box empty.
    void setAmountText(const std::string& text) override;
    void clickWantIt() override;
    // Hides the card and drops the offer: its buttons act for nobody until a new offer step.
    void dismiss();
    // Who makes the offer shown: the owner's answer completes his purchase.
    const engine::Player* buyer() const { return buyer_; }

    void clickDoneDeal();
    void clickForgetIt();
    void selectAmount();
    void clickWantMore();

protected:
    // Only digits are typed into the amount box; Backspace is discarded like any other non-digit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the answer step is before a human owner: shown, with his answers to give.
    bool awaitsAnswer() const;
    // The amount in the box, or nothing (with a message) when the box holds no amount from 0 to 32767.
    std::optional<engine::Money> readAmount();

    engine::Player* buyer_ = nullptr;
    engine::Player* seller_ = nullptr;
    engine::SquareId squareId_ = 0;
    std::string propertyName_;
    std::string ownerName_;
    engine::Money offer_ = 0;

    std::array<QLabel*, 2> faces_{};
    QLabel* propertyLabel_ = nullptr;
    QLabel* ownerLabel_ = nullptr;
    QLabel* buyerLabel_ = nullptr;
    QLabel* offerLabel_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QPushButton* doneDeal_ = nullptr;
    QPushButton* wantIt_ = nullptr;
    QPushButton* wantMore_ = nullptr;
    QPushButton* forgetIt_ = nullptr;
};

}  // namespace windows
