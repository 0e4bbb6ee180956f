// The JFL card: the text of the card drawn.
#pragma once

#include <QWidget>

#include "card_host.h"
#include "game_ui.h"

class QLabel;
class QPushButton;

class JflCard final : public QWidget, public engine::JflCardView {
    Q_OBJECT
public:
    explicit JflCard(CardHost& host);
    void showJflCard(const std::string& text) override;
    bool computerThink() override;
    // Closes the card sooner; the pause that follows a drawing still runs to its end.
    void clickOk();

protected:
    // Closing from the title bar is an "OK".
    void closeEvent(QCloseEvent* event) override;

private:
    CardHost& host_;
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};
