// The property card: buy, pay rent, hotels, mortgages and offers.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "card_window.h"
#include "engine/game_ui.h"
#include "engine/sound_effects.h"

class QLabel;
class QPushButton;

namespace windows {

class PropertyCardWindow final : public CardWindow, public engine::PropertyCardView {
    Q_OBJECT
public:
    // Label1..Label10.
    static constexpr int kLabelCount = 10;

    explicit PropertyCardWindow(PropertyCardHost& host);

    void showPropertyCard(engine::SquareId squareId, engine::PropertyGroup group,
                          std::span<const engine::Money> values, engine::CardMode mode,
                          engine::Player& player, const std::string& name, const std::string& owner) override;
    bool computerThink() override;
    void clickTrade() override;
    // Whether the card was last shown to p.
    bool belongsTo(const engine::Player& p) const { return player_ == &p; }
    // Hides the card and forgets its player: its buttons act for nobody until it is shown again.
    void dismiss();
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

private:
    void createButtons();
    // The buttons of the card's mode, before the owner's layouts that depend on the face.
    void showButtons();
    void showFaceAndValues(engine::PropertyGroup group, std::span<const engine::Money> values);
    void showRentButton();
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
    // An owner's button: the action on the card's square, then the card put away and the sound, if any.
    void actOnSquare(void (engine::Player::*action)(engine::SquareId),
                     std::optional<engine::SoundEffect> sound);

    // Where a trade is handed over.
    PropertyCardHost& trades_;
    engine::Player* player_ = nullptr;
    engine::SquareId squareId_ = 0;
    std::string propertyName_;
    std::string ownerName_;
    engine::CardMode mode_ = engine::CardMode::View;

    std::array<QLabel*, 12> faces_{};
    std::array<QLabel*, kLabelCount> labels_{};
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

}  // namespace windows
