// Campaign missions 1 to 16 played in the campaign scene: each is put in when its mission
// is selected, is won when every target dies and lost when an innocent does, keeps every
// target's head in clear view of the player's start within the look arc and rifle range,
// before and after the alarm, for as long as the mission is on, and its walkers walk. Mission 1 is also fired on: one
// bullet through both heads wins it, a bullet that leaves them standing loses it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "actors/LevelAIScript.h"
#include "actors/StopBoss.h"
#include "levels/campaign/CampaignMissions.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "mission/briefing/MissionSceneFixture.h"
#include "mission/mission_initial_work.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/Shape.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Text.h"
#include "weapon/FPSController.h"

namespace sniper::test {
namespace {

constexpr int kRifleDamage = 55;
constexpr float kYawArc = FPSController::kYawArc;  // each side of the start direction
constexpr float kPitchArc = 60.0f;
constexpr float kRifleRange = 300.0f;  // well inside the distance a rifle projectile flies in its life

class CampaignPlay : public MissionSceneTest {
protected:
    /// The campaign scene with mission `number` selected, played up to a second after start.
    void Play(int number) {
        PrepareMission(0, number - 1);
        StartScene();
        ASSERT_NE(mission(), nullptr);
        ASSERT_EQ(mission()->name(), TemplateName(number) + "(Clone)");
        Advance(1.0f);
        ASSERT_NE(UIManager::instance, nullptr);
        UIManager::instance->StartBtnBriefingPanel();
        Advance(1.0f);
    }

    /// Rifle hits on the head until the person falls; returns how many it took.
    static int Kill(GameObject* person) {
        auto* health = person->GetComponent<DamageManager>();
        GameObject* head = Head(person);
        if (!health || !head) {
            ADD_FAILURE() << person->name() << " has no " << (health ? "head bone" : "health") << " to shoot";
            return 0;
        }
        int hits = 0;
        while (health->hp > 0 && hits < 10) {
            health->ApplyDamage(kRifleDamage, head->transform());
            ++hits;
        }
        return hits;
    }

    std::size_t Results(const char* value) { return trace.Count("result", {{"value", value}}); }

    Vector3 Eye() { return Find("Player/Main Camera")->transform()->position(); }
    Quaternion StartFacing() {
        return mission()->transform()->GetChild(mission_briefing_script::kPlayerStartChild)->rotation();
    }

    /// Whether the straight segment from `a` to `b` passes through a piece of scenery
    /// (a box or a plane of the mission that is not part of a person); names it in `what`.
    bool SceneryBetween(const Vector3& a, const Vector3& b, std::string& what) {
        for (Shape* shape : mission()->GetComponentsInChildren<Shape>()) {
            if (shape->GetComponentInParent<DamageManager>()) continue;
            if (shape->type != ShapeType::Box && shape->type != ShapeType::Plane) continue;
            const Transform* t = shape->transform();
            const Quaternion inv = glm::inverse(t->rotation());
            const Vector3 o = inv * (a - t->position());
            const Vector3 d = inv * (b - a);
            Vector3 half = shape->size * 0.5f;
            if (shape->type == ShapeType::Plane) half.y = 0.001f;
            float t0 = 0.0f, t1 = 1.0f;
            bool through = true;
            for (int axis = 0; axis < 3 && through; ++axis) {
                if (std::abs(d[axis]) < 1e-6f) {
                    through = std::abs(o[axis]) <= half[axis];
                    continue;
                }
                float n = (-half[axis] - o[axis]) / d[axis];
                float f = (half[axis] - o[axis]) / d[axis];
                if (n > f) std::swap(n, f);
                t0 = std::max(t0, n);
                t1 = std::min(t1, f);
                through = t0 <= t1;
            }
            if (through) {
                what = shape->gameObject()->name();
                return true;
            }
        }
        return false;
    }

    /// Every living target's head, seen from the player's eye: inside the look arc and the
    /// rifle's range, with no scenery in front of it, nothing but targets before it on the
    /// shot's ray and no innocent anywhere on that ray (sensor volumes let the shot through).
    void ExpectHeadsInClearView(const std::string& when) {
        const Vector3 eye = Eye();
        const Quaternion facing = glm::inverse(StartFacing());
        for (GameObject* target : Targets(mission())) {
            if (target->GetComponent<DamageManager>()->hp <= 0 || !target->activeInHierarchy()) continue;
            SCOPED_TRACE(target->name() + " " + when);
            auto* head = Head(target)->GetComponent<Collider>();
            const Vector3 aim = head->worldCenter();
            const Vector3 toHead = aim - eye;
            const float distance = glm::length(toHead);
            const Vector3 local = facing * toHead;
            const float yaw = std::atan2(local.x, local.z) * math::kRad2Deg;
            const float pitch = std::atan2(local.y, std::hypot(local.x, local.z)) * math::kRad2Deg;
            EXPECT_LT(std::abs(yaw), kYawArc);
            EXPECT_LT(std::abs(pitch), kPitchArc);
            EXPECT_LT(distance, kRifleRange);

            std::string blocker;
            EXPECT_FALSE(SceneryBetween(eye, aim, blocker)) << "hidden behind " << blocker;

            std::vector<RaycastHit> hits = Physics::RaycastAll(eye, toHead / distance, 5000.0f, LayerMask::kAll);
            std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
            bool reached = false;
            for (const RaycastHit& h : hits) {
                Collider* c = h.collider.get();
                ASSERT_NE(c, nullptr);
                if (c->isTrigger) continue;  // a sensor volume stops no bullet
                if (c == head) reached = true;
                auto* owner = c->GetComponentInParent<DamageManager>();
                if (owner && IsInnocent(owner->gameObject()))
                    ADD_FAILURE() << "the shot would meet " << owner->gameObject()->name();
                else if (!reached && !owner)
                    ADD_FAILURE() << "the shot is stopped by " << c->gameObject()->name();
            }
            EXPECT_TRUE(reached);
        }
    }

    /// What the level's alarm does at the first shot of this mission, sent as it sends it.
    static void RaiseAlarm(Alarm alarm) {
        mission_initial_work* roster = mission_initial_work::instance.get();
        ASSERT_NE(roster, nullptr);
        switch (alarm) {
            case Alarm::None: break;
            case Alarm::Panic: roster->panic_fun(); break;
            case Alarm::Run: roster->run_fun(); break;
            case Alarm::ShootBack: roster->shoot_at_player_fun(); break;
        }
    }
};

class CampaignPlayTest : public CampaignPlay, public ::testing::WithParamInterface<CampaignCase> {};

TEST_P(CampaignPlayTest, TheSelectedMissionIsPutInWithThePlayerAtItsStart) {
    const CampaignCase& c = GetParam();
    Play(c.number);
    ASSERT_FALSE(HasFatalFailure());

    const Transform* start = mission()->transform()->GetChild(mission_briefing_script::kPlayerStartChild);
    EXPECT_NEAR(glm::length(Eye() - start->position()), 0.0f, 1e-3f);
    ASSERT_NE(EnemyCounter::instance, nullptr);
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), c.targets);
    // Everybody stands on walkable ground (a flyer is still in the air).
    for (GameObject* person : People(mission())) {
        if (Flies(person)) continue;
        auto* agent = person->GetComponent<NavMeshAgent>();
        EXPECT_TRUE(agent->IsActiveAndEnabled()) << person->name();
        EXPECT_TRUE(agent->isOnNavMesh()) << person->name();
    }
}

TEST_P(CampaignPlayTest, KillingEveryTargetWinsTheMission) {
    const CampaignCase& c = GetParam();
    Play(c.number);
    ASSERT_FALSE(HasFatalFailure());

    for (GameObject* target : Targets(mission())) {
        EXPECT_LE(Kill(target), c.hitsPerTarget) << target->name();
        EXPECT_TRUE(target->GetComponent<DamageManager>()->death_bool);
        Frames(2);
    }
    EXPECT_EQ(EnemyCounter::instance->TotalEnemies(), 0);
    Advance(3.5f);
    EXPECT_EQ(Results("won"), 1u);
    EXPECT_EQ(Results("lost"), 0u);
}

TEST_P(CampaignPlayTest, KillingAnInnocentLosesTheMission) {
    const CampaignCase& c = GetParam();
    Play(c.number);
    ASSERT_FALSE(HasFatalFailure());

    const std::vector<GameObject*> innocents = Innocents(mission());
    ASSERT_FALSE(innocents.empty());
    EXPECT_EQ(Kill(innocents.back()), 1);
    Advance(0.5f);
    EXPECT_EQ(Results("lost"), 1u);

    // Finishing the targets afterwards wins nothing.
    for (GameObject* target : Targets(mission())) Kill(target);
    Advance(4.0f);
    EXPECT_EQ(Results("won"), 0u);
}

TEST_P(CampaignPlayTest, EveryTargetsHeadStaysInClearViewBeforeAndAfterTheAlarm) {
    const CampaignCase& c = GetParam();
    Play(c.number);
    ASSERT_FALSE(HasFatalFailure());

    for (int step = 0; step <= 40; ++step) {
        if (step == 8) RaiseAlarm(c.alarm);
        if (Results("lost") > 0) return;  // a target got away (or the time is up): nothing left to see
        ExpectHeadsInClearView("at " + std::to_string(step * 0.5f) + " s");
        if (HasFailure()) return;  // one moment is enough to see what is wrong
        Advance(0.5f, 1.0f / 30);
    }
}

TEST_P(CampaignPlayTest, TheWalkersWalkTheirRoutes) {
    Play(GetParam().number);
    ASSERT_FALSE(HasFatalFailure());

    struct Walk {
        GameObject* person;
        Vector3 from, last;
        float travelled = 0.0f;
    };
    std::vector<Walk> walkers;
    for (GameObject* person : People(mission())) {
        auto* ai = person->GetComponent<Behaviour_AI>();
        const Vector3 at = person->transform()->position();
        if (ai && (ai->walk || ai->walk_slow)) walkers.push_back({person, at, at});
    }
    for (int frame = 0; frame < 8 * 30; ++frame) {
        Frames(1, 1.0f / 30);
        for (Walk& w : walkers) {
            const Vector3 now = w.person->transform()->position();
            w.travelled += glm::length(now - w.last);
            w.last = now;
        }
    }
    for (const Walk& w : walkers) {
        // Eight seconds at a slow walk (0.5 m/s) at the least.
        EXPECT_GT(w.travelled, 3.0f) << w.person->name();
        EXPECT_NEAR(w.last.y, w.from.y, 0.3f) << w.person->name() << " left its floor";
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignPlayTest, ::testing::ValuesIn(CampaignCases()),
                         [](const auto& info) { return TemplateName(info.param.number); });

// --- the alarm's banner ------------------------------------------------------------------------

// The missions whose alarm writes no line of its own still show one on the banner: the
// scene's own.
TEST_F(CampaignPlay, TheAlarmBannerHasALineInTheMissionsWhoseAlarmSaysNothing) {
    for (int number : {1, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE("Level_" + std::to_string(number));
        Play(number);
        ASSERT_FALSE(HasFatalFailure());
        auto* alarm = FindObjectOfType<LevelAIScript>(true);
        ASSERT_NE(alarm, nullptr);
        alarm->SetEnabled(true);  // as the first shot does
        Advance(0.6f);
        EXPECT_TRUE(Find("HUD/WarningImg")->activeInHierarchy());
        EXPECT_FALSE(Find("HUD/WarningImg/Banner/Label")->GetComponent<Text>()->text().empty());
    }
}

// --- mission 10's escape ----------------------------------------------------------------------

// When the time is up the grey cap runs off along his escape route and the block at the
// alley's end stops him there; that stop is spent for the try, and a second try of the
// mission stops him again.
TEST_F(CampaignPlay, TheGreyCapEscapesAlongHisRouteUntilTheAlleyEndStopsHim) {
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE("try " + std::to_string(attempt));
        trace.Clear();
        Play(10);  // the scene loaded anew, as Restart does
        ASSERT_FALSE(HasFatalFailure());
        GameObject* runner = Find("Level_10(Clone)/Targets/Cap Target Grey Level 10");
        GameObject* route = Find("Level_10(Clone)/Paths Run/Path1");
        GameObject* block = Find("Level_10(Clone)/Paths Run/AlleyEnd");
        ASSERT_TRUE(runner && route && block);

        Advance(42.5f);  // 44.5 s into the mission: still pacing
        EXPECT_FALSE(route->activeSelf());
        EXPECT_EQ(Results("lost"), 0u);

        Advance(1.0f);  // the time is up
        EXPECT_EQ(Results("lost"), 1u);
        EXPECT_TRUE(route->activeSelf());
        const Vector3 from = runner->transform()->position();
        Advance(3.5f);
        const Vector3 end = block->transform()->position();
        const Vector3 at = runner->transform()->position();
        EXPECT_LT(glm::length(Vector3{at.x - end.x, 0, at.z - end.z}), 2.0f) << "he is at the alley's end";
        EXPECT_GT(glm::length(at - from), 6.0f);
        EXPECT_TRUE(StopBoss::check);
        EXPECT_FALSE(StopBoss::check2);
        EXPECT_FALSE(block->activeSelf());
        Advance(1.0f);
        EXPECT_LT(glm::length(runner->transform()->position() - at), 0.2f) << "and stays there";
    }
}

// --- mission 13's split briefing -------------------------------------------------------------

// The briefing camera is pushed half off screen, so it fills only the left half; the
// mission's second camera fills the right half with the getaway van, and goes off once
// play begins.
TEST_F(CampaignPlay, MissionThirteensSplitBriefingFillsTheRightHalfWithTheVan) {
    PrepareMission(0, 12);
    StartScene();
    Frames(1);
    GameObject* view = Find("Level_13(Clone)/VanView");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->activeInHierarchy());
    const Camera* first = Find("BriefingCamera")->GetComponent<Camera>();
    const Camera* second = view->GetComponent<Camera>();
    ASSERT_TRUE(first && second && second->IsActiveAndEnabled());
    EXPECT_LE(first->rect.x, 0.0f);
    EXPECT_NEAR(second->rect.x, first->rect.x + first->rect.width, 1e-6f) << "from where the briefing view ends";
    EXPECT_NEAR(second->rect.x + second->rect.width, 1.0f, 1e-6f) << "to the screen's right edge";
    EXPECT_GT(second->depth, first->depth);
    const Vector3 van = second->WorldToViewportPoint(Find("Level_13(Clone)/Scenery/Van")->transform()->position());
    EXPECT_GT(van.z, 0.0f);
    EXPECT_TRUE(van.x > 0.2f && van.x < 0.8f && van.y > 0.2f && van.y < 0.8f) << van.x << ", " << van.y;

    Advance(1.0f);
    UIManager::instance->StartBtnBriefingPanel();
    Frames(2);
    EXPECT_FALSE(view->activeInHierarchy());
}

// --- mission 1 under fire ---------------------------------------------------------------------

class Level1FireTest : public CampaignPlay {
protected:
    static constexpr const char* kSlider = "HUD/ControllerPanel/ZoomSlider";
    static constexpr const char* kFireBtn = "HUD/ControllerPanel/FireBtn";

    void ZoomIn() {
        ASSERT_TRUE(Input::SetValue(Find(kSlider), -15.0f));
        Advance(0.3f);
    }
    void AimAt(GameObject* target) {
        ASSERT_TRUE(engine.input().aimHandler) << "no look controller took the aim";
        engine.input().aimHandler(target);
        Frames(2);
    }
    void Fire() {
        ASSERT_TRUE(Input::Press(Find(kFireBtn)));
        Frames(3);
        Input::Release(Find(kFireBtn));
    }
    GameObject* Person(const char* name) { return Find(std::string("Level_1(Clone)/Targets/") + name); }
};

TEST_F(Level1FireTest, OneBulletThroughBothHeadsWins) {
    Play(1);
    ASSERT_FALSE(HasFatalFailure());
    ZoomIn();
    AimAt(Head(Person("Boss")));
    Fire();
    Advance(12.0f);

    EXPECT_TRUE(Person("Boss")->GetComponent<DamageManager>()->death_bool);
    EXPECT_TRUE(Person("Lieutenant")->GetComponent<DamageManager>()->death_bool);
    EXPECT_EQ(Results("won"), 1u);
    EXPECT_EQ(Results("lost"), 0u);
}

TEST_F(Level1FireTest, ABulletThatLeavesThemStandingLoses) {
    Play(1);
    ASSERT_FALSE(HasFatalFailure());
    ZoomIn();
    Fire();  // straight ahead, past both of them
    Advance(2.0f);

    EXPECT_FALSE(Person("Boss")->GetComponent<DamageManager>()->death_bool);
    EXPECT_EQ(Results("lost"), 1u);
    Advance(5.0f);
    EXPECT_EQ(Results("won"), 0u);
}

}  // namespace
}  // namespace sniper::test
