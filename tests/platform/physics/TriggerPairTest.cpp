// A trigger sphere against a body of one capsule has a narrowphase of its own; it must
// enter and exit on exactly the steps Bullet's own compound path gives, right at the
// edges: drifting apart through the distance where Bullet lets the point go, sliding
// past the capsule's cap, circling it at a touch, closing in to the entering distance.

#include <cmath>
#include <functional>

#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/TriggerPairAlgorithm.h"

namespace sniper::test {
namespace {

struct Drift {
    const char* name;
    int steps;
    std::function<Vector3(int)> at;  // the sphere's body at step i; the capsule stands at the origin
    std::size_t enters, exits;
};

// Steps the drift once and returns its log, each entry with the step it came in.
std::vector<std::string> Play(const Drift& d, bool direct) {
    TriggerPairAlgorithm::enabled = direct;
    Engine engine;
    InstallPhysics(engine);
    ContactProbe::log.clear();
    GameObject* post = CreateGameObject("Post");
    post->AddComponent<Rigidbody>()->isKinematic = true;
    auto* capsule = post->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    post->AddComponent<ContactProbe>();
    GameObject* walker = CreateGameObject("Walker");
    walker->transform()->SetPosition(d.at(0));
    walker->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* sense = CreateGameObject("Sense", walker->transform());
    auto* sphere = sense->AddComponent<SphereCollider>();
    sphere->radius = 0.6f;
    sphere->isTrigger = true;
    sense->AddComponent<ContactProbe>();

    std::vector<std::string> log;
    for (int i = 0; i < d.steps; ++i) {
        walker->transform()->SetPosition(d.at(i));
        ContactProbe::log.clear();
        engine.Frame(0.02f);
        for (const std::string& e : ContactProbe::log)
            if (e.find(":stay:") == std::string::npos) log.push_back(std::to_string(i) + " " + e);
    }
    TriggerPairAlgorithm::enabled = true;
    ContactProbe::log.clear();
    return log;
}

std::size_t Count(const std::vector<std::string>& log, const std::string& what) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
}

TEST(TriggerPairTest, ASphereAgainstACapsuleEntersAndExitsOnBulletsOwnSteps) {
    // Along an axis the boxes part as the surfaces do; on a diagonal the boxes still meet
    // well past the touch, so the contact's own distance decides.
    const float diagonal = std::sqrt(0.5f);
    const Drift drifts[] = {
        {"drifting apart on a diagonal", 200,
         [=](int i) { return Vector3(1, 0, 1) * ((0.95f + 0.0005f * i) * diagonal); }, 1, 1},
        {"drifting apart sideways", 120, [](int i) { return Vector3(0.95f + 0.0007f * i, 0, 0); }, 1, 1},
        {"sliding up past the cap", 400, [](int i) { return Vector3(0.9f, 0.003f * i, 0); }, 1, 1},
        {"circling at a touch, then away", 250,
         [](int i) {
             const float r = 0.99f + 0.0002f * i;
             return Vector3(r * std::cos(0.02f * i), 0.2f, r * std::sin(0.02f * i));
         },
         2, 2},  // going round by about Bullet's threshold a step, the point lapses once on the way out
        {"closing in on a diagonal", 120,
         [=](int i) { return Vector3(1, 0, -1) * ((1.05f - 0.0005f * i) * diagonal) + Vector3(0, -0.3f, 0); }, 1, 0},
    };
    for (const Drift& d : drifts) {
        SCOPED_TRACE(d.name);
        const std::vector<std::string> bullet = Play(d, false);
        const std::vector<std::string> direct = Play(d, true);
        EXPECT_EQ(direct, bullet);
        // Both sides hear each change.
        EXPECT_EQ(Count(bullet, ":enter:"), 2 * d.enters);
        EXPECT_EQ(Count(bullet, ":exit:"), 2 * d.exits);
    }
}

}  // namespace
}  // namespace sniper::test
