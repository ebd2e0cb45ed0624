#pragma once
// The operating-system service: the device's memory, its network reachability, the
// application's product name, package id and platform, opening an address in the
// browser, store or mail client, and low-memory warnings. Main thread only.
//
// Opening an address: only the schemes of AddressPolicy are accepted; a refused address is
// logged (its scheme only) and goes nowhere. An accepted one is reported to the trace
// ("open", address) and, unless headless, handed to the system launcher as one argument,
// started directly (no shell) and not waited for.
//
// Game code reaches it through `OperatingSystem::Get()`, nullptr when it is not installed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/os/MeminfoSource.h"
#include "platform/os/NetworkReachability.h"
#include "platform/os/OsOptions.h"
#include "platform/os/OsPlatform.h"
#include "platform/os/ProcessLauncher.h"

namespace sniper {

class OperatingSystem : public Subsystem {
public:
    using ListenerId = std::uint32_t;

    explicit OperatingSystem(OsOptions options = {});

    /// The current engine's service, or nullptr.
    static OperatingSystem* Get();

    /// Total memory, MB: the simulated size when one is set, else the machine's; -1 if unknown.
    int SystemMemorySizeMb() const;
    /// Memory available now, kB: the simulated figure when one is set, else read from the
    /// meminfo file; -1 when it cannot be read. The file is read once a frame: the ad client
    /// asks several times before each request. The kernel's own file is read ahead by a
    /// helper thread (MeminfoSource), so the frame is given its latest reading.
    std::int64_t AvailableMemoryKb() const;
    /// Sets the simulated available memory, MB (> 0); 0 reads the meminfo file again.
    void SetSimulatedFreeMemoryMb(int mb) {
        options_.simulatedFreeMemoryMb = mb > 0 ? mb : 0;
        frameAvailableKb_.reset();
    }
    /// Whether the available-memory figure is simulated or its meminfo file exists.
    bool HasAvailableMemoryFigure() const;
    /// AvailableMemoryKb() / 1024 (fraction dropped); -1 when it cannot be read.
    int AvailableMemoryMb() const;
    const std::filesystem::path& meminfoPath() const { return options_.meminfoPath; }
    void SetMeminfoPath(std::filesystem::path path) {
        options_.meminfoPath = std::move(path);
        meminfo_ = std::make_unique<MeminfoSource>(options_.meminfoPath);
        frameAvailableKb_.reset();
    }

    NetworkReachability InternetReachability() const { return options_.reachability; }
    void SetInternetReachability(NetworkReachability reachability) { options_.reachability = reachability; }

    const std::string& productName() const { return options_.productName; }
    const std::string& identifier() const { return options_.identifier; }
    OsPlatform platform() const { return options_.platform; }
    /// "Android", "iOS" or "Linux".
    std::string platformName() const { return ToString(options_.platform); }

    /// True when the address was accepted (and reported); false when refused.
    bool OpenURL(const std::string& address);

    /// `listener` runs on every low-memory warning until removed.
    ListenerId AddLowMemoryListener(std::function<void()> listener);
    void RemoveLowMemoryListener(ListenerId id);
    /// Delivers a low-memory warning: reported to the trace ("lowmemory"), then every
    /// listener runs, in the order added.
    void SimulateLowMemory();

    void OnFrameEnd() override {
        launcher_.Reap();
        frameAvailableKb_.reset();
    }

private:
    bool HasListener(ListenerId id) const;

    OsOptions options_;
    std::unique_ptr<MeminfoSource> meminfo_;                ///< options_.meminfoPath, opened at start-up
    mutable std::optional<std::int64_t> frameAvailableKb_;  ///< this frame's meminfo figure
    ProcessLauncher launcher_;
    std::vector<std::pair<ListenerId, std::function<void()>>> lowMemoryListeners_;
    ListenerId nextListener_ = 1;
};

/// Adds the operating-system service to an engine.
void InstallOperatingSystem(Engine& engine, OsOptions options);

}  // namespace sniper
