#pragma once
// An engine as the game runs it: the project's content, every platform service installed,
// an in-memory store and a trace recorder. Game component tests start from here.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/trace/Trace.h"

namespace sniper::test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// Builds an object tree from YAML into the active scene; fails the test on any
    /// content error.
    GameObject* Load(const std::string& yaml);
    /// Instantiates a template of the project's content by name into the active scene;
    /// fails the test when there is no such template or on any content error.
    GameObject* Spawn(const std::string& templateName);
    /// Loads a scene of content/scenes by name now, as a scene change would.
    void LoadScene(const std::string& name);
    GameObject* Find(const std::string& path) { return GameObject::Find(path, true); }
    /// Runs frames of `dt` real seconds until `seconds` have passed.
    void Advance(float seconds, float dt = 1.0f / 60);
    void Frames(int n, float dt = 1.0f / 60);

    Engine engine;
    TraceRecorder trace{engine.trace()};
};

}  // namespace sniper::test
