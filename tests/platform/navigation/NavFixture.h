#pragma once
// A clean engine with the navigation service, the test
// content (the yard with its wall, the open yard, the annex template) and helpers to load,
// find and step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationService.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/trace/Trace.h"

namespace sniper::test {

inline EngineOptions NavContent() {
    EngineOptions options;
    options.contentDir = NAV_TEST_CONTENT_DIR;
    return options;
}

/// Ground-plane distance, m.
inline float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

/// Ground-plane distance from `p` to the rectangle `min`..`max` in (x, z), m; 0 inside.
inline float DistanceToRect(const Vector3& p, const Vector2& min, const Vector2& max) {
    const Vector2 flat(p.x, p.z);
    return glm::length(flat - glm::clamp(flat, min, max));
}

/// Within `margin` metres of the yard's wall (x -10..6, z -0.5..0.5). Walks keep about the
/// agents' clearance of 0.5 m from it; corners of the carved outline are cut by up to a
/// cell and a half, so tests allow 0.3 m.
inline bool InWall(const Vector3& p, float margin = 0.0f) {
    return DistanceToRect(p, {-10.0f, -0.5f}, {6.0f, 0.5f}) <= margin;
}

/// Length of a walk through `corners`, m.
inline float PathLength(const std::vector<Vector3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
    return length;
}

class NavFixture : public ::testing::Test {
protected:
    NavFixture() : engine(NavContent()) {
        InstallNavigation(engine);
        nav = engine.GetService<NavigationService>();
    }
    /// The navigation service built with `settings` instead of the defaults.
    explicit NavFixture(const NavBuildSettings& settings) : engine(NavContent()) {
        engine.AddService(std::make_unique<NavigationService>(settings));
        nav = engine.GetService<NavigationService>();
    }

    /// Loads `scene` now (at the end of one frame), as a scene change does.
    void LoadScene(const std::string& scene) {
        engine.scenes().LoadScene(scene);
        engine.Frame(kDt);
        ASSERT_EQ(engine.scenes().activeSceneName(), scene);
    }
    /// The yard, with its walker.
    NavMeshAgent* Yard() {
        LoadScene("Yard");
        return Agent("Walker");
    }
    GameObject* Instantiate(const std::string& templ, const Vector3& at) {
        TemplateAsset* asset = engine.content().FindTemplate(templ);
        EXPECT_TRUE(asset) << templ;
        return asset ? sniper::Instantiate(TemplateRef(asset), at, Quaternion(1, 0, 0, 0)) : nullptr;
    }
    /// Builds an object tree from YAML; fails the test on any content error.
    GameObject* Load(const std::string& yaml) {
        std::vector<ContentError> errors;
        GameObject* root = engine.content().LoadObjectFromText(yaml, nullptr, &errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        return root;
    }
    GameObject* Find(const std::string& path) { return GameObject::Find(path, true); }
    NavMeshAgent* Agent(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_TRUE(go) << path;
        return go ? go->GetComponent<NavMeshAgent>() : nullptr;
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    /// Steps frames until `done` or `seconds` have passed; true when `done`.
    template <class Fn> bool RunUntil(Fn&& done, float seconds, float dt = kDt) {
        for (float t = 0; t < seconds; t += dt) {
            engine.Frame(dt);
            if (done()) return true;
        }
        return false;
    }
    /// Steps until `agent` has arrived (a path with under 5 cm left, standing still).
    bool WalkToEnd(NavMeshAgent* agent, float seconds, float dt = kDt) {
        return RunUntil([&] { return agent->remainingDistance() < 0.05f && glm::length(agent->velocity()) < 0.01f; },
                        seconds, dt);
    }

    static constexpr float kDt = 1.0f / 60;
    Engine engine;
    TraceRecorder trace{engine.trace()};
    NavigationService* nav = nullptr;
};

}  // namespace sniper::test
