/*
 * Runs a Python HTTP server as a child process for a test and talks to it over loopback. The
 * constructor fills the scratch folder first, then spawns the server and blocks until it reports
 * its port through a pipe, since nobody knows the port before that. Control and Stats both go
 * through Exchange, which opens a new connection for each request. Stop ends and reaps the child,
 * and a second call does nothing, so the destructor can call it again.
 */
#include "support/DevPromoServer.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sniper::test {

std::filesystem::path DevPromoServer::SampleDir() { return std::filesystem::path(SNIPER_SOURCE_DIR) / "tools/xpromo/sample"; }

DevPromoServer::DevPromoServer(const std::string& creatives, const std::vector<std::string>& extraArgs) {
    for (const auto& entry : std::filesystem::directory_iterator(SampleDir()))
        if (entry.path().extension() == ".png") std::filesystem::copy_file(entry.path(), dir_ / entry.path().filename().string());
    std::ofstream(dir_ / "creatives.json") << creatives;

    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = (std::filesystem::path(SNIPER_SOURCE_DIR) / "tools/xpromo/devserver.py").string();
    const std::string root = dir_.Path().string();
    std::vector<std::string> args = {SNIPER_PYTHON, script, "--root", root, "--port", "0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // args must be complete before this loop: argv holds pointers into its strings, and a later
    // insertion could move them.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, SNIPER_PYTHON, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a child that exits without printing gives fgets an end
    // of file instead of an endless wait.
    close(out[1]);
    if (rc != 0) {
        // A non-positive pid keeps Stop from signalling or waiting for a process that was not
        // started.
        pid_ = -1;
        close(out[0]);
        return;
    }
    // Its first line is "port N" once it listens.
    FILE* in = fdopen(out[0], "r");
    char line[64] = {};
    if (in && std::fgets(line, sizeof line, in)) std::sscanf(line, "port %d", &port_);
    if (in) std::fclose(in);
}

DevPromoServer::~DevPromoServer() { Stop(); }

void DevPromoServer::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

std::string DevPromoServer::Exchange(const std::string& request) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return {};
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        char buf[4096];
        // Both callers ask for HTTP/1.0 with Connection: close, so the end of the stream marks the
        // end of the answer and no length is parsed.
        for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    const auto body = answer.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : answer.substr(body + 4);
}

bool DevPromoServer::Control(const std::string& json) {
    const std::string request = "POST /control HTTP/1.0\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(json.size()) + "\r\nConnection: close\r\n\r\n" + json;
    return Exchange(request).find("\"ok\"") != std::string::npos;
}

std::string DevPromoServer::Stats() { return Exchange("GET /stats HTTP/1.0\r\nConnection: close\r\n\r\n"); }

}  // namespace sniper::test
