// A card built alone, against a fake host that logs what the card asks of the rest of the program.
#include <gtest/gtest.h>
#include <QPushButton>
#include <string>
#include <vector>

#include "windows/card_host.h"
#include "windows/jfl_card_window.h"

namespace windows {

namespace {
// Turns each host request into one line of text so the test can check both what the card asked for
// and in what order; cardGround gives no ground, so the card has no main window to be placed
// against.
class LoggingCardHost final : public CardHost {
public:
    void settleCards() override { log.push_back("settleCards"); }
    void pause(engine::Count ticks) override { log.push_back("pause " + std::to_string(ticks)); }
    void setMainWindowEnabled(bool enabled) override {
        log.push_back(enabled ? "enableMainWindow" : "disableMainWindow");
    }
    void showMainMessage(const std::string& text) override { log.push_back("message " + text); }
    void refreshOweMoneyState() override { log.push_back("refreshOweMoneyState"); }
    void playEffect(engine::SoundEffect effect) override {
        log.push_back(std::string("play ") + engine::soundFile(effect));
    }
    std::optional<CardGround> cardGround() override { return std::nullopt; }

    std::vector<std::string> log;
};
}  // namespace

TEST(CardHost, AJflCardNeedsNoOtherWindowToShowPauseAndCloseItself) {
    LoggingCardHost host;
    JflCardWindow card(host);

    card.showJflCard("Go to jail!");
    EXPECT_TRUE(card.computerThink());
    card.show();
    card.findChild<QPushButton*>(QStringLiteral("Ok"))->click();

    EXPECT_FALSE(card.isVisible());
    // The log holds every host call in order, from showJflCard, computerThink and the Ok click;
    // enableMainWindow is expected twice, so dropping or merging either call fails this test.
    EXPECT_EQ(host.log, (std::vector<std::string>{"message Go to jail!", "pause 20", "enableMainWindow",
                                                  "enableMainWindow", "settleCards"}));
}

}  // namespace windows
