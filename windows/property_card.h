// The property card: buy, pay rent, hotels, mortgages and offers.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "card_host.h"
#include "game_ui.h"

class QLabel;
class QPushButton;

class PropertyCard final : public QWidget, public engine::PropertyCardView {
    Q_OBJECT
public:
    explicit PropertyCard(PropertyCardHost& host);

    void showPropertyCard(engine::Integer cellId, engine::PropertyGroup group,
                          std::span<const engine::Money> values, engine::CardMode mode,
                          engine::Player& player, const std::string& name, const std::string& owner) override;
    bool computerThink() override;
    void clickTrade() override;
    // Whether the card was last shown to p.
    bool belongsTo(const engine::Player& p) const { return player_ == &p; }
    // Withdraws "Buy It!" and the rent button once the player's money or place no longer allows them.
    void withdrawStaleButtons();
    // Whether the card may keep the main window disabled: it is showing and will close, through a usable
    // button of a human's card or a computer's pause.
    bool holdsMainWindow() const;

    void clickBuy();
    void clickForget();
    void clickPayRent();
    void clickBuyHotel();
    void clickSellHotel();
    void clickMortgage();
    void clickUnmortgage();
    void clickOk();

protected:
    // Closing from the title bar is an "Ok": the main window is usable again, nothing is marked done.
    void closeEvent(QCloseEvent* event) override;

private:
    void showFaceAndValues(engine::PropertyGroup group, std::span<const engine::Money> values);
    void showRentButton();
    void refuseRent(engine::Money missing);
    void showStreetOwnerLayout();
    void showPlainOwnerLayout();
    // The layout's mortgage button, or "Unmortgage", for a human owner whose rule allows it.
    void offerMortgageButtons(QPushButton& mortgage);
    bool isHumanCard() const;
    // Whether "Buy It!" may buy now: the money or the player's place may have changed since the card opened.
    bool mayBuyNow() const;
    // Whether the rent can be paid now; if not, the rent button is withdrawn (with the amount missing).
    bool rentPayableNow();
    std::array<QPushButton*, 11> allButtons() const;
    bool hasUsableButton() const;
    QLabel* label(int number) const { return labels_[number - 1]; }
    // Marks the player's required action done, then closes.
    void closeCard();
    // Enables the main window, then hides the card.
    void putAway();

    PropertyCardHost& host_;
    engine::Player* player_ = nullptr;
    engine::Integer cellId_ = 0;
    std::string streetName_;
    std::string ownerName_;
    engine::CardMode mode_ = engine::CardMode::View;

    std::array<QLabel*, 12> faces_{};
    std::array<QLabel*, 10> labels_{};
    QPushButton* buy_ = nullptr;
    QPushButton* forget_ = nullptr;
    QPushButton* payRent_ = nullptr;
    QPushButton* buyHotel_ = nullptr;
    QPushButton* sellHotel_ = nullptr;
    std::array<QPushButton*, 2> mortgage_{};
    QPushButton* unmortgage_ = nullptr;
    std::array<QPushButton*, 2> ok_{};
    QPushButton* trade_ = nullptr;
};
