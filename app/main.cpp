// Dunvara: opens the start window and runs the event loop.
#include <QApplication>

#include "game_windows.h"
#include "start_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    GameWindows windows;
    windows.start().show();
    return QApplication::exec();
}
