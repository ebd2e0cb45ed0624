/*
 * Answers the game's questions about memory, opens addresses and passes on low-memory warnings.
 * Memory figures come from the simulated options when these are positive, else from the machine,
 * with the available figure cached until the frame ends. OpenURL runs an address through
 * AddressPolicy, then the trace, then the launcher, and stops at the first step that rules out
 * going on.
 */
#include "platform/os/OperatingSystem.h"

#include <algorithm>
#include <memory>
#include <sys/sysinfo.h>

#include "platform/os/AddressPolicy.h"
#include "platform/os/Meminfo.h"

namespace sniper {
namespace {

constexpr std::int64_t kBytesPerMb = 1024 * 1024;

// The file is only the fallback, for when sysinfo fails or reports no memory; a MemTotal of
// 2048000 kB then gives 2000 MB. sysinfo counts in units of mem_unit bytes, hence the 64-bit
// product.
int MachineMemoryMb(const std::filesystem::path& meminfo) {
    struct sysinfo info {};
    if (sysinfo(&info) == 0 && info.totalram > 0)
        return static_cast<int>(static_cast<std::int64_t>(info.totalram) * info.mem_unit / kBytesPerMb);
    std::optional<std::int64_t> totalKb = Meminfo::Read(meminfo).Kb("MemTotal");
    return totalKb ? static_cast<int>(*totalKb / 1024) : -1;
}

void Report(const std::string& message) {
    // Without a current engine the message is dropped.
    if (Engine::Current()) Log(message);
}

}  // namespace

OperatingSystem::OperatingSystem(OsOptions options)
    : options_(std::move(options)), meminfo_(std::make_unique<MeminfoSource>(options_.meminfoPath)) {}

OperatingSystem* OperatingSystem::Get() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<OperatingSystem>() : nullptr;
}

int OperatingSystem::SystemMemorySizeMb() const {
    if (options_.simulatedMemoryMb > 0) return options_.simulatedMemoryMb;
    return MachineMemoryMb(options_.meminfoPath);
}

std::int64_t OperatingSystem::AvailableMemoryKb() const {
    if (options_.simulatedFreeMemoryMb > 0) return static_cast<std::int64_t>(options_.simulatedFreeMemoryMb) * 1024;
    // A failed read is cached too, as -1, so it is not tried again until the frame ends or a
    // setter clears the cache.
    if (!frameAvailableKb_) frameAvailableKb_ = meminfo_->AvailableKb();
    return *frameAvailableKb_;
}

bool OperatingSystem::HasAvailableMemoryFigure() const {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return options_.simulatedFreeMemoryMb > 0 || std::filesystem::exists(options_.meminfoPath, ec);
}

int OperatingSystem::AvailableMemoryMb() const {
    std::int64_t kb = AvailableMemoryKb();
    // The sign is tested first because -1 / 1024 is 0, which would read as no memory left rather
    // than unknown.
    return kb < 0 ? -1 : static_cast<int>(kb / 1024);
}

bool OperatingSystem::OpenURL(const std::string& address) {
    if (!AddressPolicy::Allows(address)) {
        std::optional<std::string> scheme = AddressPolicy::Scheme(address);
        Report(scheme ? "OpenURL refused an address with the scheme \"" + *scheme + "\""
                      : std::string("OpenURL refused an address without a permitted scheme"));
        return false;
    }
    if (Engine* engine = Engine::Current()) engine->trace().Emit("open", {{"address", address}});
    // True means accepted, not opened; likewise a launch that fails below is logged and still
    // returns true.
    if (options_.headless) return true;
    std::vector<std::string> argv = options_.launcher;
    argv.push_back(address);
    std::string failure = launcher_.Launch(argv);
    if (!failure.empty()) Report("OpenURL could not start the launcher: " + failure);
    return true;
}

OperatingSystem::ListenerId OperatingSystem::AddLowMemoryListener(std::function<void()> listener) {
    ListenerId id = nextListener_++;
    lowMemoryListeners_.emplace_back(id, std::move(listener));
    return id;
}

void OperatingSystem::RemoveLowMemoryListener(ListenerId id) {
    std::erase_if(lowMemoryListeners_, [id](const auto& entry) { return entry.first == id; });
}

bool OperatingSystem::HasListener(ListenerId id) const {
    return std::any_of(lowMemoryListeners_.begin(), lowMemoryListeners_.end(),
                       [id](const auto& entry) { return entry.first == id; });
}

void OperatingSystem::SimulateLowMemory() {
    if (Engine* engine = Engine::Current()) engine->trace().Emit("lowmemory", {});
    // A copy, so listeners may add or remove listeners; one removed meanwhile is skipped.
    auto listeners = lowMemoryListeners_;
    // A listener added during this loop is not in the copy, so it first runs at the next warning.
    for (const auto& [id, listener] : listeners)
        if (listener && HasListener(id)) listener();
}

void InstallOperatingSystem(Engine& engine, OsOptions options) {
    engine.AddService(std::make_unique<OperatingSystem>(std::move(options)));
}

}  // namespace sniper
