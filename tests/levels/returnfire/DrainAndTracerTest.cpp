// The shared machinery of the missions whose enemies shoot back: the per-frame drain and
// its overlay, the ticked drain that keeps rescheduling, the flash cycle and the tracer
// angle draws.
#include <set>
#include <string>

#include "levels/Level54Work.h"
#include "levels/Level55Work.h"
#include "levels/Level9Work.h"
#include "actors/DamageManager.h"
#include "levels/FailDueToInnocentKill.h"
#include "FightFixture.h"
#include "platform/object/World.h"

namespace sniper::test {
namespace {

TEST(TracerDrawTest, WholeDegreesFromTheFirstBoundUpToButExcludingTheSecondWhicheverIsLarger) {
    Engine engine;
    struct Case {
        int first, second;
        int lo, hi;  // every draw within [lo, hi], both reached
    } cases[] = {
        {-15, 5, -15, 4},    // the ordinary order
        {-90, -95, -94, -90},// reversed: first included, second excluded
        {5, 6, 5, 5},        // one apart: always the first
        {6, 5, 6, 6},
        {148, 148, 148, 148},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(ReturnFireScript::DrawBetween(c.first, c.second));
        EXPECT_EQ(*seen.begin(), c.lo) << c.first << ", " << c.second;
        EXPECT_EQ(*seen.rbegin(), c.hi) << c.first << ", " << c.second;
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1)) << c.first << ", " << c.second;
    }
}

// One criminal with his gun and `components`, who opens fire when he is the last target.
std::string CriminalLevel(const std::string& components) {
    return R"Y(
name: Level
children:
  - name: Criminal
    tag: Criminal
    components: )Y" + components + R"Y(
    children:
      - name: Gun
        children:
          - name: Flash
            active: false
  - name: Script
    components:
      - Level9Work: { FailFlag: true, enemyGuns: [/Level/Criminal/Gun], bullet: enemy_tracer }
)Y";
}

const std::string kCriminal = CriminalLevel("[ {Animator: {}}, {DamageManager: {}} ]");

class ContinuousDrainTest : public FightFixture {
protected:
    void SetUp() override {
        Mission(2);
        ASSERT_TRUE(Load(kCriminal));
        script = Script<Level9Work>("Level/Script");
        Frames(1);
    }
    Level9Work* script = nullptr;
};

TEST_F(ContinuousDrainTest, FiveHundredFramesTakeTheHealthFromAHundredToNothingAndFailOnce) {
    EXPECT_TRUE(Find("HUD/Blood")->activeSelf());  // shown when the script first runs
    Frames(30);
    EXPECT_FALSE(script->firing);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 100.0f);
    SetTargets(1);
    Frames(100);
    EXPECT_TRUE(script->firing);
    EXPECT_NEAR(script->PlayerHealth, 80.0f, 1e-3f);
    EXPECT_NEAR(OverlayAlpha(), 0.5f, 1e-4f);
    EXPECT_EQ(Lost(), 0u);
    SetTargets(3);  // once firing has started the count no longer matters
    Frames(399);
    EXPECT_GT(script->PlayerHealth, 0.0f);
    EXPECT_EQ(Lost(), 0u);
    Frames(2);
    EXPECT_LE(script->PlayerHealth, 0.0f);
    EXPECT_EQ(Lost(), 1u);
    EXPECT_FALSE(script->FailFlag);
    EXPECT_FALSE(script->PlayerDeadFlag);
}

TEST_F(ContinuousDrainTest, TheDrainWaitsWhileThePlayersBulletFliesOrTheGunIsPutAway) {
    SetTargets(1);
    Frames(10);
    const float before = script->PlayerHealth;
    GameObject* bullet = Load("name: Shot\ntag: Bullet\n");
    Frames(20);
    EXPECT_FLOAT_EQ(script->PlayerHealth, before);
    Destroy(bullet);
    Gun::Active = false;
    Frames(20);
    EXPECT_FLOAT_EQ(script->PlayerHealth, before);
    Gun::Active = true;
    Frames(10);
    EXPECT_NEAR(script->PlayerHealth, before - 2.0f, 1e-3f);
}

TEST_F(ContinuousDrainTest, TheHealthBarShowsOnlyOnceTheHealthFallsAndFollowsIt) {
    GameObject* hud = Load(R"Y(
name: HealthHud
components:
  - PlayerHealthBar: { bar: HealthHud/Bar, fill: "HealthHud/Bar#Image" }
children:
  - name: Bar
    active: false
    components: [ {Image: {fillMethod: horizontal}} ]
)Y");
    Frames(5);
    GameObject* bar = hud->transform()->Find("Bar")->gameObject();
    EXPECT_FALSE(bar->activeSelf());
    SetTargets(1);
    Frames(50);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_NEAR(bar->GetComponent<Image>()->fillAmount(), 0.9f, 0.003f);
}

TEST_F(ContinuousDrainTest, TheGunFlashesForAFifthOfASecondEverySecondWithATracerAtTheMuzzle) {
    SetTargets(1);
    Frames(1);
    GameObject* flash = Find("Level/Criminal/Gun/Flash");
    Advance(0.95f);
    EXPECT_FALSE(flash->activeSelf());
    Advance(0.1f);
    EXPECT_TRUE(flash->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(flash->activeSelf());
    std::size_t tracers = 0;
    for (GameObject* root : CurrentWorld().roots())
        if (root->name() == "enemy_tracer(Clone)") {
            ++tracers;
            EXPECT_LT(math::Angle(root->transform()->rotation(), math::Euler(-28, 148, 0)), 0.1f);
        }
    EXPECT_EQ(tracers, 1u);
    Advance(1.0f);
    EXPECT_TRUE(flash->activeSelf());
    // A shot criminal's gun flashes no more.
    Advance(0.2f);
    Find("Level/Criminal")->GetComponent<DamageManager>()->ApplyDamage(1000);
    Advance(3.0f);
    EXPECT_FALSE(flash->activeSelf());
}

// A marksman whose duel drains the player in ticks, and a hostage whose time ticks away.
// The square's last vulture with his rifle spraying tracers at the player, as on the
// campaign's city square.
const std::string kLastRifleman = CriminalLevel(
    "[ {Animator: {}}, {DamageManager: {}}, {gun_shooting_enemy: { bullet: rifleman_tracer, "
    "bullet_pos: /Level/Criminal/Gun, shoot_exception_bcoz_of_zarek: true }} ]");

class LastStandLossTest : public FightFixture {
protected:
    std::size_t RifleTracersFlying() {
        std::size_t n = 0;
        CurrentWorld().ForEachObject([&](GameObject* go) {
            if (go->name() == "rifleman_tracer(Clone)" && go->activeInHierarchy()) ++n;
        });
        return n;
    }
};

// The mission is lost when the player's health runs out; that ends the fight there and then:
// the rifleman's tracers in the air finish their flight and no new one leaves his muzzle
// (not only once the halt freezes him, seconds later, behind the fail panel).
TEST_F(LastStandLossTest, TheRiflemansFireStopsWithTheLoss) {
    Mission(2);
    ASSERT_TRUE(Load(kLastRifleman));
    SetTargets(1);
    for (int frames = 0; Lost() == 0 && frames < 700; ++frames) Frames(1);
    ASSERT_EQ(Lost(), 1u);
    EXPECT_GT(RifleTracersFlying(), 0u) << "he was firing up to the loss";
    Advance(2.1f);
    EXPECT_EQ(RifleTracersFlying(), 0u) << "those in the air have landed";
    Advance(3.0f);
    EXPECT_EQ(RifleTracersFlying(), 0u) << "and none followed";
}

class TickedDrainTest : public FightFixture {
protected:
    void SetUp() override { Mission(1); }
};

TEST_F(TickedDrainTest, TheTickedDrainKeepsReschedulingBelowZeroWithoutSubtracting) {
    ASSERT_TRUE(Load(R"Y(
name: Level
children:
  - name: Marksman
    components: [ {Animator: {}} ]
  - name: Script
    components: [ {Level54Work: {enemy1: /Level/Marksman}} ]
)Y"));
    auto* script = Script<Level54Work>("Level/Script");
    Frames(1);
    EXPECT_TRUE(script->player);
    Advance(0.55f);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 95.0f);
    Advance(9.5f);  // 20 ticks in all: 100 → 0, failing once
    EXPECT_FLOAT_EQ(script->PlayerHealth, 0.0f);
    EXPECT_EQ(Lost(), 1u);
    // Killing-shot replays and failures end the subtraction, not the chain.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(script->PlayerHealth, -5.0f);
    Advance(5.0f);
    EXPECT_FLOAT_EQ(script->PlayerHealth, -5.0f);
    EXPECT_TRUE(script->IsInvoking("DecreaseHealth"));
    EXPECT_TRUE(script->DeadFlag);
    EXPECT_EQ(Lost(), 1u);
}

TEST_F(TickedDrainTest, TheKillingShotInFlightHoldsTheCountdown) {
    ASSERT_TRUE(Load("name: Level\nchildren:\n  - name: Marksman\n  - name: Script\n    components: [ {Level54Work: {enemy1: /Level/Marksman}} ]\n"));
    auto* script = Script<Level54Work>("Level/Script");
    Advance(0.7f);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 95.0f);
    Gun::Var1 = 1;
    Advance(3.0f);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 95.0f);
    EXPECT_EQ(Lost(), 0u);
}

const char* kHostage = R"Y(
name: Level
children:
  - name: Gunman
    components: [ {Behaviour_AI: {}}, {DamageManager: {}}, {FailDueToInnocentKill: {}} ]
  - name: Hostage
    position: [3, 0, 4]
    components: [ {Behaviour_AI: {}}, {DamageManager: {}}, {FailDueToInnocentKill: {}} ]
  - name: Pistol
  - name: Script
    components: [ {Level55Work: {enemy: /Level/Gunman, agent: /Level/Hostage, enemy_gun: /Level/Pistol, Flag1: FLAG}} ]
)Y";

class HostageTimerTest : public TickedDrainTest {
protected:
    /// Plays the hostage mission with the template's second countdown on or off and checks
    /// that the hostage dies, failing the mission, `diesAt` seconds in and not before.
    void ExpectHostageKilledAt(const char* secondCountdown, float diesAt) {
        std::string yaml = kHostage;
        yaml.replace(yaml.find("FLAG"), 4, secondCountdown);
        ASSERT_TRUE(Load(yaml));
        auto* hostage = Find("Level/Hostage")->GetComponent<DamageManager>();
        Frames(1);
        EXPECT_FALSE(Find("Level/Pistol")->activeSelf());
        Advance(2.1f);
        EXPECT_TRUE(Find("Level/Pistol")->activeSelf());
        // The gunman is a target now: killing him no longer fails the mission.
        EXPECT_FALSE(Find("Level/Gunman")->GetComponent<FailDueToInnocentKill>()->IsEnabled());
        Advance(diesAt - 2.1f - 0.15f);
        EXPECT_GT(hostage->hp, 0);
        EXPECT_EQ(Lost(), 0u);
        Advance(0.3f);
        EXPECT_LE(hostage->hp, 0);
        EXPECT_EQ(Lost(), 1u);  // through the hostage's own fail watch
        EXPECT_FALSE(Find("HUD/Controls")->activeSelf());
    }
};

// Ten ticks of 10: from 2.9 s, one a second.
TEST_F(HostageTimerTest, TheHostagesTimeRunsOutAfterTenTicks) { ExpectHostageKilledAt("false", 11.9f); }

// The second countdown ticks from 0.5 s beside the first: the tenth tick comes at 5.9 s.
TEST_F(HostageTimerTest, WithTheSecondCountdownTheTimeRunsOutTwiceAsFast) { ExpectHostageKilledAt("true", 5.9f); }

}  // namespace
}  // namespace sniper::test
