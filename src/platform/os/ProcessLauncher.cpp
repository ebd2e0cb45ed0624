/*
 * Spawns programs without waiting for them and remembers their process ids until they are
 * collected. Launch first reaps finished children, then builds the argument array and spawns with
 * the attributes SpawnSetup prepares. A child still running when the launcher is destroyed is left
 * running.
 */
#include "platform/os/ProcessLauncher.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace sniper {
namespace {

/// The child starts with default signal handling and nothing blocked, in its own group.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawnattr_init(&attr);
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setpgroup(&attr, 0);
        // Each attribute set above takes effect only if its flag is named here.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
    }
};

}  // namespace

ProcessLauncher::~ProcessLauncher() { Reap(); }

std::string ProcessLauncher::Launch(const std::vector<std::string>& argv) {
    Reap();
    if (argv.empty() || argv[0].empty()) return "no program to start";
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow argv's strings, which outlive the spawn call; the cast only satisfies
    // its char* signature.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    SpawnSetup setup;
    pid_t pid = 0;
    int error = posix_spawnp(&pid, args[0], &setup.actions, &setup.attr, args.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) return std::strerror(error);
    children_.push_back(pid);
    return "";
}

void ProcessLauncher::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 while the child runs, which keeps its id; ECHILD means there is no such
        // child left to collect, so the id goes too.
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace sniper
