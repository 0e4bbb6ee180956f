// What the start window needs of the rest of the program: the Board that players register on, sound, a
// message box, and the game to open.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace engine {
class Board;
class SoundPlayer;
}  // namespace engine

namespace windows {

class StartWindowHost {
public:
    virtual ~StartWindowHost() = default;
    // The game's one Board.
    virtual engine::Board& board() = 0;
    // A new sound channel named after its owner ("StartWindow.effects").
    virtual std::unique_ptr<engine::SoundPlayer> newSoundChannel(const QString& name) = 0;
    // A modal message box with one OK button; returns once it is closed.
    virtual void showMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon,
                                QWidget* parent) = 0;
    // Shows the main window on the Board's players and starts the game; a game of computer players is
    // played to its end inside this call.
    virtual void openGame() = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};

}  // namespace windows
