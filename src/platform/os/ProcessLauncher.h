#pragma once
// Starts a program with a list of arguments, directly (never through a shell), in a
// process group of its own and with standard input from /dev/null, and does not wait for
// it. Finished children are collected without blocking on each later launch and each
// `Reap`, so none is left a zombie for long.

#include <string>
#include <sys/types.h>
#include <vector>

namespace sniper {

class ProcessLauncher {
public:
    ProcessLauncher() = default;
    ~ProcessLauncher();
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;

    /// argv[0] is searched in PATH. Returns "" when started, else why not.
    std::string Launch(const std::vector<std::string>& argv);
    /// Collects children that have finished; never blocks.
    void Reap();
    std::size_t runningCount() const { return children_.size(); }

private:
    std::vector<pid_t> children_;
};

}  // namespace sniper
