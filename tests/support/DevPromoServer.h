#pragma once
// The development cross-promotion server (tools/xpromo/devserver.py) started for a test
// on a free loopback port, serving a folder the test fills, and stopped (by its own
// process id) when the object goes.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

#include "support/ScratchDir.h"

namespace sniper::test {

class DevPromoServer {
public:
    /// `creatives`: the text of creatives.json; the sample pictures are copied beside it.
    explicit DevPromoServer(const std::string& creatives, const std::vector<std::string>& extraArgs = {});
    ~DevPromoServer();
    DevPromoServer(const DevPromoServer&) = delete;
    DevPromoServer& operator=(const DevPromoServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// Posts a /control request (JSON); true when it was accepted.
    bool Control(const std::string& json);
    /// The /stats answer as JSON text.
    std::string Stats();
    /// Stops it now (as a server gone down).
    void Stop();
    /// A folder the server reads (creatives.json and pictures).
    const std::filesystem::path& root() const { return dir_.Path(); }

    /// The sample pictures' folder in the source tree.
    static std::filesystem::path SampleDir();

private:
    std::string Exchange(const std::string& request);

    ScratchDir dir_{"sniper-promo"};
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace sniper::test
