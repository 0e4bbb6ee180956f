// Dunvara: opens the start window and runs the event loop.
#include <QApplication>

#include "game_windows.h"
#include "start_window.h"

int main(int, char*[]) {
    // The game takes no command line: Qt sees the program's name only.
    char name[] = "dunvara";
    char* arguments[] = {name, nullptr};
    int argumentCount = 1;
    QApplication app(argumentCount, arguments);
    GameWindows windows;
    windows.startWindow().show();
    return QApplication::exec();
}
