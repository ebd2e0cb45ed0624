/*
 * Checks how game code reaches the OperatingSystem service, which device details it reports and
 * how it delivers low-memory warnings. The first test installs it with chosen options and reads
 * them back through the static getter. The second registers listeners that write to one shared
 * vector, so the vector shows both who was called and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/os/OperatingSystem.h"

namespace sniper {
namespace {

TEST(OperatingSystem, GameCodeFindsItOnlyWhenInstalledAndItReportsTheConfiguredDevice) {
    Engine engine;
    EXPECT_EQ(OperatingSystem::Get(), nullptr);

    OsOptions options;
    options.reachability = NetworkReachability::NotReachable;
    options.identifier = "com.example.other";
    options.productName = "Other";
    options.platform = OsPlatform::IOS;
    InstallOperatingSystem(engine, options);

    OperatingSystem* os = OperatingSystem::Get();
    ASSERT_NE(os, nullptr);
    EXPECT_EQ(os->InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(os->identifier(), "com.example.other");
    EXPECT_EQ(os->productName(), "Other");
    EXPECT_EQ(os->platformName(), "iOS");
    EXPECT_EQ(OperatingSystem().platformName(), "Android");
}

TEST(OperatingSystem, ALowMemoryWarningReachesEveryListenerStillRegisteredInOrder) {
    Engine engine;
    TraceRecorder trace(engine.trace());
    auto& os = engine.AddService(std::make_unique<OperatingSystem>());
    std::vector<std::string> heard;
    // Declared before the first listener because that lambda captures it by reference; the real id
    // is filled in below, before the warning is raised.
    OperatingSystem::ListenerId third = 0;
    os.AddLowMemoryListener([&] {
        heard.push_back("first");
        os.RemoveLowMemoryListener(third);  // removed during the warning: not called
    });
    auto second = os.AddLowMemoryListener([&] { heard.push_back("second"); });
    third = os.AddLowMemoryListener([&] { heard.push_back("third"); });

    os.SimulateLowMemory();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(trace.Count("lowmemory"), 1u);

    // The first listener now removes an id that is already gone, which must do no harm.
    os.RemoveLowMemoryListener(second);
    heard.clear();
    os.SimulateLowMemory();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace sniper
