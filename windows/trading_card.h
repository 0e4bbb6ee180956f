// The trading card: offers to buy a street and the owner's answer.
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "game_ui.h"

class GameWindows;
class QLabel;
class QLineEdit;
class QPushButton;

class TradingCardWindow final : public QWidget, public engine::TradingCardView {
    Q_OBJECT
public:
    explicit TradingCardWindow(GameWindows& windows);

    // The offer step, for the buyer.
    void proposeTrade(engine::Integer iId, engine::Player& buyer, const std::string& sStreetName,
                      const std::string& sOwner);
    // The answer step, for the owner.
    void showOffer(engine::Integer iId, engine::Player& owner, engine::Integer iAmount) override;
    void computerThink() override;
    // Text that is not at most five digits leaves the box empty.
    void setAmountText(const std::string& text) override;
    void clickWantIt() override;
    // Whether p makes the offer shown, or is the owner it is put to.
    bool belongsTo(const engine::Player& p) const;

    void doneDeal_Click();
    void forgetIt_Click();
    void amount_GotFocus();
    void wantMore_Click();

protected:
    // Only digits are typed into the amount box; Backspace is discarded like any other non-digit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The amount in the box, or nothing (with a message) when the box holds no amount from 0 to 32767.
    std::optional<engine::Money> readAmount();

    GameWindows& windows_;
    engine::Player* buyer = nullptr;
    engine::Player* seller = nullptr;
    engine::Integer cellId = 0;
    std::string streetName;
    std::string ownerName;
    engine::Integer offer = 0;

    std::array<QLabel*, 2> Image1_{};
    std::array<QLabel*, 4> labels_{};
    QLineEdit* amount_ = nullptr;
    QPushButton* doneDeal_ = nullptr;
    QPushButton* wantIt_ = nullptr;
    QPushButton* wantMore_ = nullptr;
    QPushButton* forgetIt_ = nullptr;
};
