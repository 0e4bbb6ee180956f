// What the main window needs of the rest of the program: sound, the pace of its waits, the cards to put
// away, the About window and the end of the program.
#pragma once

#include <QString>
#include <memory>

namespace engine {
class Player;
class SoundPlayer;
}  // namespace engine

namespace windows {

class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    // A new sound channel named after its owner ("MainWindow.effects").
    virtual std::unique_ptr<engine::SoundPlayer> newSoundChannel(const QString& name) = 0;
    // The length of one tick of the waits, in milliseconds.
    virtual int tickMs() const = 0;
    // True once the program is ending: waits return at once.
    virtual bool isQuitting() const = 0;
    // Ends the program at once.
    virtual void quit() = 0;
    // Shows the About window and raises it.
    virtual void showAboutWindow() = 0;
    // A click or key press was held back from the main window: the card that holds it comes to the front
    // and takes the focus, as a modal dialog does when its owner is clicked.
    virtual void bringHoldingCardForward() = 0;
};

}  // namespace windows
