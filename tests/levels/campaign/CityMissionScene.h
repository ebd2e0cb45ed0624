#pragma once
// The campaign scene with one of the city missions put in and started, for the tests of
// missions 17 to 35: what a test reaches in the mission (its parts, its people's health and
// animator flags, the results traced) and whether scenery stands between two points.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "levels/LevelKit.h"
#include "levels/campaign/CampaignMissions.h"
#include "mission/UIManager.h"
#include "mission/briefing/MissionSceneFixture.h"
#include "platform/object/Shape.h"

namespace sniper::test {

/// The piece of scenery (a box or plane of the mission that is not part of a person) that
/// the straight segment from `a` to `b` passes through, or nullptr.
inline const GameObject* SceneryBetween(const GameObject* mission, const Vector3& a, const Vector3& b) {
    for (Shape* shape : mission->GetComponentsInChildren<Shape>()) {
        if (shape->GetComponentInParent<DamageManager>() || !shape->visible) continue;
        if (shape->type != ShapeType::Box && shape->type != ShapeType::Plane) continue;
        const Transform* t = shape->transform();
        const Quaternion inv = glm::inverse(t->rotation());
        const Vector3 o = inv * (a - t->position());
        const Vector3 d = inv * (b - a);
        Vector3 half = shape->size * 0.5f * t->lossyScale();
        if (shape->type == ShapeType::Plane) half.y = 0.001f;
        float t0 = 0.0f, t1 = 1.0f;
        bool through = true;
        for (int axis = 0; axis < 3 && through; ++axis) {
            if (std::abs(d[axis]) < 1e-6f) {
                through = std::abs(o[axis]) <= half[axis];
                continue;
            }
            float n = (-half[axis] - o[axis]) / d[axis], f = (half[axis] - o[axis]) / d[axis];
            if (n > f) std::swap(n, f);
            t0 = std::max(t0, n);
            t1 = std::min(t1, f);
            through = t0 <= t1;
        }
        if (through) return shape->gameObject();
    }
    return nullptr;
}

class CityMissionScene : public MissionSceneTest {
protected:
    static constexpr int kRifleDamage = 55;

    /// The campaign scene with mission `number` (template `templateName`) selected, played up
    /// to a second after start.
    void Play(int number, const std::string& templateName) {
        name_ = templateName;
        PrepareMission(0, number - 1);
        StartScene();
        ASSERT_NE(mission(), nullptr);
        ASSERT_EQ(mission()->name(), templateName + "(Clone)");
        Advance(1.0f);
        ASSERT_NE(UIManager::instance, nullptr);
        UIManager::instance->StartBtnBriefingPanel();
        Advance(1.0f);
    }
    void Play(int number) { Play(number, TemplateName(number)); }

    GameObject* Part(const std::string& path) {
        GameObject* go = Find(name_ + "(Clone)/" + path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }

    static void Kill(GameObject* person) {
        person->GetComponent<DamageManager>()->ApplyDamage(kRifleDamage, Head(person)->transform());
    }
    static bool Bool(GameObject* person, const char* parameter) { return levelkit::Anim(person)->GetBool(parameter); }

    std::size_t Results(const char* value) { return trace.Count("result", {{"value", value}}); }

    /// Advances up to `seconds` until `done` holds; returns whether it did.
    template <class F>
    bool AdvanceUntil(float seconds, F done) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (done()) return true;
            Advance(0.1f);
        }
        return done();
    }

    std::string name_;
};

}  // namespace sniper::test
