// Starts a program and waits, event-driven, for its first frame on screen: the first Damage event on its
// first mapped top-level window. Prints the milliseconds from the fork to that event and the program's peak
// memory read right then, "<ms> <peak kB>", then kills the program.
// Usage: first_frame_clock <program> [arguments...]   (on the display that DISPLAY names)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

long peakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame_clock <program> [arguments...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame_clock: no display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame_clock: the display has no DAMAGE extension\n");
        return 2;
    }
    // Top-level windows are the root's children: their creation and mapping arrive here.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    // A program that never draws must not hang the benchmark.
    alarm(60);

    Window shown = None;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        // Watched from creation on, so that no drawing can come before the watch.
        if (event.type == CreateNotify)
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        if (event.type == MapNotify && shown == None) shown = event.xmap.window;
        if (event.type == damageEvent + XDamageNotify && shown != None &&
            reinterpret_cast<XDamageNotifyEvent&>(event).drawable == shown)
            break;
    }
    const auto drawn = std::chrono::steady_clock::now();
    const long peak = peakKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(drawn - start).count(), peak);
    XCloseDisplay(display);
    return 0;
}
