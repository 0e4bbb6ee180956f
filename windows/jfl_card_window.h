// The JFL card: the text of the card drawn.
#pragma once

#include "card_window.h"
#include "engine/game_ui.h"

class QLabel;
class QPushButton;

namespace windows {

class JflCardWindow final : public CardWindow, public engine::JflCardView {
    Q_OBJECT
public:
    explicit JflCardWindow(CardHost& host);
    void showJflCard(const std::string& text) override;
    bool computerThink() override;
    // Closes the card sooner; the pause that follows a drawing still runs to its end.
    void clickOk();

private:
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace windows
