// What the game-over window needs of the rest of the program: the winner as the main window's player list
// shows him, and the new game or the end.
#pragma once

#include <QPixmap>
#include <QString>

#include "engine/types.h"

namespace engine {
class Player;
}  // namespace engine

namespace windows {

class GameOverHost {
public:
    virtual ~GameOverHost() = default;
    // The last player standing, or nullptr while the game goes on.
    virtual const engine::Player* winner() = 0;
    // The main window's player list, row = player id.
    virtual QString playerNameText(engine::PlayerId row) = 0;
    virtual QPixmap tokenPicture(engine::PlayerId row) = 0;
    // Puts away every card, as at the end of a game.
    virtual void putAwayCards() = 0;
    // Unloads the game's windows and shows a fresh start window.
    virtual void startNewGame() = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};

}  // namespace windows
