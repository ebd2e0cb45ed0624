#pragma once
// An engine with every platform service, on a phone of a chosen memory size, reading the
// small content of this folder. The process-wide tier is put back to its start value so
// each test begins as a new run would.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/_ads_manager.h"
#include "app/Services.h"
#include "platform/engine/Engine.h"

namespace sniper::test {

class TierFixture : public ::testing::Test {
protected:
    void Boot(int memoryMb) {
        _ads_manager::deviceCalliber = DeviceCalliber::lowDevice;
        engine.reset();
        EngineOptions options;
        options.contentDir = TIER_CONTENT_DIR;
        engine = std::make_unique<Engine>(std::move(options));
        app::ServiceOptions services;
        services.memoryMb = memoryMb;
        services.offline = true;
        app::InstallPlatformServices(*engine, services);
    }
    /// Boots on a phone of `memoryMb` and wakes the ad facade, which sets the tier.
    void BootWithFacade(int memoryMb) {
        Boot(memoryMb);
        Load("name: Ads\ncomponents:\n  - _ads_manager: {}\n");
    }
    GameObject* Load(const std::string& yaml) {
        std::vector<ContentError> errors;
        GameObject* root = engine->content().LoadObjectFromText(yaml, nullptr, &errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        return root;
    }
    GameObject* Find(const std::string& path) { return GameObject::Find(path, true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60);
    }
    void TearDown() override {
        engine.reset();
        _ads_manager::deviceCalliber = DeviceCalliber::lowDevice;
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace sniper::test
