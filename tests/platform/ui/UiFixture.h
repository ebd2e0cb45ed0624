#pragma once
// A clean engine with the UI service installed and a trace recorder, for every UI test.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/trace/Trace.h"
#include "platform/ui/UIService.h"

namespace sniper::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { InstallUI(engine); }

    /// Builds an object tree from YAML; fails the test on any content error.
    GameObject* Load(const std::string& yaml) {
        std::vector<ContentError> errors;
        GameObject* root = engine.content().LoadObjectFromText(yaml, nullptr, &errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        return root;
    }
    GameObject* Find(const std::string& path) { return GameObject::Find(path, true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }

    Engine engine;
    TraceRecorder trace{engine.trace()};
};

}  // namespace sniper::test
