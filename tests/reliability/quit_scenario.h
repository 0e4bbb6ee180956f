// A game of computer players that is ended from the "Exit" menu item at a chosen moment: during a token walk,
// a dice roll, a card's pause, a wait nested in a card's pause, or a long stretch of computer turns.
#pragma once

#include <string>

namespace windows {

// The moments that can be chosen.
inline const char* const kQuitMoments[] = {"walk", "dice", "card-pause", "nested-wait", "computer-stretch"};

// Runs the program with a game of computers and chooses "Exit" at moment; prints "quit-at <ns>" (steady
// clock) just before it. Returns the event loop's exit status.
int runQuitScenario(const std::string& moment, int argc, char* argv[]);

}  // namespace windows
