/*
 * Finds a display for tests that open windows. EnsureDisplay keeps the one named in DISPLAY, or
 * else has StartXvfb launch a virtual one, which StopXvfb ends when the process exits. The outcome
 * is remembered, so a process tries this only once.
 */
#include "desktop/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace sniper::test {

namespace {

pid_t xvfb = 0;

void StopXvfb() {
    // A pid of 0 would make kill signal the test's own process group.
    if (xvfb <= 0) return;
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    xvfb = 0;
}

std::string FindXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (std::filesystem::exists(std::string(dir) + "/Xvfb")) return std::string(dir) + "/Xvfb";
    return {};
}

/// Starts Xvfb, which picks a free display and writes its number to our pipe.
bool StartXvfb(std::string& why) {
    const std::string program = FindXvfb();
    if (program.empty()) {
        why = "Xvfb is not installed (scripts/setup.sh installs it); no display to draw on";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe for Xvfb";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps only the write end, whose number it is given after -displayfd.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                          "tcp", nullptr};
    const int spawned = posix_spawn(&xvfb, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, a child that died early would not show as end of file, and the
    // read loop would sit out its timeout.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        why = "Xvfb did not start";
        return false;
    }
    std::string number;
    // Each byte may take up to 10 seconds. The loop ends on a timeout, end of file or a newline:
    // "99\n" gives DISPLAY ":99".
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        // The child may still be running without having answered, so it is stopped here; the exit
        // handler is registered only on success.
        StopXvfb();
        why = "Xvfb did not report its display";
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    std::atexit(StopXvfb);
    return true;
}

}  // namespace

bool EnsureDisplay(std::string& why) {
    static int state = 0;  // 0 not tried, 1 ready, -1 none
    static std::string reason;
    if (state == 0) {
        // The final 0 keeps a driver that is already set.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // tests make no sound
        const char* display = std::getenv("DISPLAY");
        // The condition groups before the "?", so a non-empty DISPLAY gives 1 without starting
        // Xvfb or testing that display.
        state = (display && *display) || StartXvfb(reason) ? 1 : -1;
    }
    why = reason;
    return state == 1;
}

}  // namespace sniper::test
