// Dunvara: opens the start window and runs the event loop.
#include <QApplication>

#include "windows/game_windows.h"
#include "windows/start_window.h"

int main(int, char*[]) {
    // The game takes no command line: Qt sees the program's name only.
    char name[] = "dunvara";
    char* arguments[] = {name, nullptr};
    int argumentCount = 1;
    QApplication app(argumentCount, arguments);
    windows::GameWindows windows;
    windows.startWindow().show();
    return QApplication::exec();
}
