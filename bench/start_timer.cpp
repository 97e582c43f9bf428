// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program and prints when its first top-level window was mapped and
// when it ended, in milliseconds from the start: "map <ms> exit <ms> status <n>".
// The window is seen as the X server maps it, whatever the program does.
// figurel_start_timer PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: figurel_start_timer PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("figurel_start_timer: no display\n", stderr);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const int childEnded = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (childEnded < 0)
        return 1;

    double mapped = -1;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (mapped < 0 && event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
                mapped = MillisecondsSince(start);
        }
        pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {childEnded, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0)
            continue;
        if (watched[1].revents != 0)
            break;
    }
    const double ended = MillisecondsSince(start);
    int status = 0;
    waitpid(child, &status, 0);
    std::printf("map %.3f exit %.3f status %d\n", mapped, ended, WIFEXITED(status) ? WEXITSTATUS(status) : 128);
    XCloseDisplay(display);
    return 0;
}
