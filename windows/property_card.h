// The property card: buy, pay rent, hotels, mortgages and offers.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "game_ui.h"

class GameWindows;
class QLabel;
class QPushButton;

class CellInfoWindow final : public QWidget, public engine::PropertyCardView {
    Q_OBJECT
public:
    explicit CellInfoWindow(GameWindows& windows);

    void showPropertyCard(engine::Integer cellId, engine::PropertyGroup group,
                          std::span<const engine::Money> cellInfo, engine::CardMode mode,
                          engine::Player& currPlayer1, const std::string& sStreetName,
                          const std::string& sOwner) override;
    bool computerThink() override;
    void clickTrade() override;
    // Whether the card was last shown to p.
    bool belongsTo(const engine::Player& p) const { return cardPlayer == &p; }
    // Withdraws "Buy It!" and the rent button once the player's money or place no longer allows them.
    void withdrawStaleButtons();
    // Whether the card may keep the main window disabled: it is showing and will close, through a usable
    // button of a human's card or a computer's pause.
    bool holdsMainWindow() const;

    void buy_Click();
    void forget_Click();
    void payRent_Click();
    void buyHotel_Click();
    void sellHotel_Click();
    void Mortgage_Click(int Index);
    void Unmortgage_Click();
    void Ok_Click(int Index);

protected:
    // Closing from the title bar is an "Ok": the main window is usable again, nothing is marked done.
    void closeEvent(QCloseEvent* event) override;

private:
    void showFaceAndValues(engine::Integer iType, std::span<const engine::Money> cellInfo);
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

    GameWindows& windows_;
    engine::Player* cardPlayer = nullptr;
    engine::Integer cellId = 0;
    std::string streetName;
    std::string ownerName;
    // The card mode: 0 view, 1 buy, 2 pay rent, 3 the owner's card, 4 offer to buy.
    engine::Integer opt = 0;

    std::array<QLabel*, 12> Image1_{};
    std::array<QLabel*, 10> labels_{};
    QPushButton* buy_ = nullptr;
    QPushButton* forget_ = nullptr;
    QPushButton* payRent_ = nullptr;
    QPushButton* buyHotel_ = nullptr;
    QPushButton* sellHotel_ = nullptr;
    std::array<QPushButton*, 2> Mortgage_{};
    QPushButton* Unmortgage_ = nullptr;
    std::array<QPushButton*, 2> Ok_{};
    QPushButton* trade_ = nullptr;
};
