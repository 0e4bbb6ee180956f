// The JFL card: the text of the card drawn.
#pragma once

#include <QWidget>
#include "game_ui.h"

class GameWindows;

class JFLCardWindow final : public QWidget, public JflCardView {
    Q_OBJECT
public:
    explicit JFLCardWindow(GameWindows& windows);
    void showJFLCard(const std::string& sDesc) override;
    bool computerThink() override;

private:
    GameWindows& windows_;
};
