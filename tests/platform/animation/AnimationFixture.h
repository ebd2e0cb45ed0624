#pragma once
// A clean engine with the animation service, content from the test data (or the game's
// content), and helpers to make animated objects and run frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/animation/AnimationService.h"
#include "platform/engine/Engine.h"

namespace sniper::test {

inline std::filesystem::path AnimationDataDir() { return std::filesystem::path(SNIPER_TEST_DATA_DIR) / "animation"; }

inline EngineOptions ContentAt(const std::filesystem::path& dir) {
    EngineOptions options;
    options.contentDir = dir;
    return options;
}

class AnimationFixture {
public:
    explicit AnimationFixture(const std::filesystem::path& content = AnimationDataDir()) : engine(ContentAt(content)) {
        InstallAnimation(engine);
        service = engine.GetService<AnimationService>();
    }

    /// A new object with an animator playing `controller`.
    Animator* Actor(std::string_view controller, const std::string& name = "Actor") {
        GameObject* go = CreateGameObject(name);
        auto* animator = go->AddComponent<Animator>();
        animator->controller = AnimatorController::Named(controller);
        EXPECT_TRUE(animator->controller) << "no graph " << controller;
        return animator;
    }

    void Advance(float seconds, float dt = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) engine.Frame(dt);
    }

    Engine engine;
    AnimationService* service = nullptr;
};

}  // namespace sniper::test
