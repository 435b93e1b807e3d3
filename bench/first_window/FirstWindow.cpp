// Starts a program and prints the milliseconds from its start to the mapping of its first
// top-level window on the X display, then stops it. The program's own output is discarded.
//   first_window [--timeout SECONDS] -- PROGRAM [ARGS...]
// Exits 1 when the program ends, or the timeout passes, before any window is mapped.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

bool childEnded(pid_t child) { return waitpid(child, nullptr, WNOHANG) == child; }

pid_t startQuietly(char** command, int displayConnection) {
    pid_t child = fork();
    if (child != 0) return child;
    close(displayConnection);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp(command[0], command);
    _exit(127);
}

struct Outcome {
    std::optional<Clock::time_point> mapped;
    bool ended = false;
};

// The first map of a window the window manager would manage (pop-ups and tooltips are
// override-redirect); none when the program ends or time runs out first.
Outcome awaitFirstMap(Display* display, pid_t child, Clock::time_point deadline) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return {Clock::now(), false};
        }
        if (childEnded(child)) return {std::nullopt, true};
        poll(&connection, 1, 5);
    }
    return {};
}

void stop(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (childEnded(child)) return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = 10;
    int first = 1;
    if (first + 1 < argc && std::strcmp(argv[first], "--timeout") == 0) {
        timeout = std::atof(argv[first + 1]);
        first += 2;
    }
    if (first < argc && std::strcmp(argv[first], "--") == 0) ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: first_window [--timeout SECONDS] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_window: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    Clock::time_point start = Clock::now();
    pid_t child = startQuietly(argv + first, ConnectionNumber(display));
    if (child < 0) {
        std::perror("first_window: fork");
        return 2;
    }
    auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
    Outcome outcome = awaitFirstMap(display, child, deadline);
    if (!outcome.ended) stop(child);
    XCloseDisplay(display);
    if (!outcome.mapped) {
        std::fprintf(stderr, "first_window: %s mapped no window\n", argv[first]);
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(*outcome.mapped - start).count());
    return 0;
}
