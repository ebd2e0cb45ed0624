// The decisive bullet: launch in slow motion, the fast phase, the impact on the target and
// on bodies on the way, the time-out win, the skip, the per-mission reactions, the device
// tier and the five bullet templates.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/UITween.h"
#include "weapon/CameraShake.h"
#include "weapon/GunMecanim.h"
#include "weapon/MotionBlur.h"
#include "weapon/bullet_follow_action.h"
#include "weapon/bulletcam/BulletCamFixture.h"

namespace sniper::test {
namespace {

using BulletFollow = BulletCamTest;

// A missing target counts as not dead, so this can serve as a polling condition.
bool Dead(const DamageManager* d) { return d && d->death_bool; }

// The path is relative to the bullet itself, and a missing child gives null. The callers use the
// result unchecked, so the names must match the template.
GameObject* Child(const bullet_follow_action* b, const std::string& path) {
    Transform* t = b->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

TEST_F(BulletFollow, TheDecisiveShotFliesInSlowMotionKillsItsTargetAndTheMissionIsWon) {
    // With a counter of one, the first kill decides the mission, which makes this shot the
    // decisive one.
    LoadWithReferee(1);
    trace.Clear();
    FireAt("Side");
    ASSERT_EQ(Gun::Var1, 1);
    bullet_follow_action* b = bullet();
    ASSERT_NE(b, nullptr);
    // Taken before the launch frame, which detaches the model from the bullet, so that its missing
    // parent can be checked afterwards.
    GameObject* gunModel = b->GunToBeShownOnFire.get();
    Frames(1);  // the launch

    EXPECT_TRUE(bullet_follow_action::bulletSpawned);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(b->smoothSpeed, 5.0f);
    EXPECT_TRUE(skipButton()->activeSelf());
    ASSERT_NE(gunModel, nullptr);
    EXPECT_EQ(gunModel->transform()->parent(), nullptr);  // the gun model stays behind
    EXPECT_FALSE(Find("Music/Main")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(Find("BulletCam_Standard(Clone)/Sounds/Opening")->GetComponent<AudioSource>()->isPlaying());

    // 1.6 seconds of game time at 0.2: eight seconds of real time.
    Advance(7.8f);
    // 7.8 real seconds at 0.2 are 1.56 seconds of game time, just short of the change at 1.6. The
    // 0.4 added below makes it 1.64, just past it.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    EXPECT_TRUE(b->DeadFlag);
    Advance(0.4f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(b->smoothSpeed, 50.0f);

    ASSERT_TRUE(AdvanceUntil([&] { return Dead(target("Side")); }, 2.0f));
    // DeadFlag reads the opposite way to its name: it is true while the bullet flies and false
    // once it has stopped.
    EXPECT_FALSE(b->DeadFlag);  // stopped in its target
    EXPECT_TRUE(b->isAlreadyCompleted);
    EXPECT_FALSE(b->GetComponent<Animator>()->IsEnabled());
    EXPECT_FALSE(b->BulletToBeShown->activeSelf());
    EXPECT_FALSE(Child(b, "Whoosh/Tracer")->activeSelf());
    EXPECT_FALSE(Child(b, "Whoosh")->GetComponent<AudioSource>()->IsEnabled());
    EXPECT_TRUE(b->BulletCamera->GetComponent<CameraShake>()->IsEnabled());
    EXPECT_TRUE(b->last_person_endingSound->isPlaying());
    EXPECT_FALSE(b->bullet_sound_repeat_check);

    // The two waits after the impact add up to 4.1 seconds: the first check finds the camera still
    // on, the second comes just after its four seconds are over.
    Advance(1.1f);
    EXPECT_TRUE(refereeAudio()->IsEnabled());
    EXPECT_TRUE(b->BulletCamera->activeSelf());
    Advance(3.0f);
    EXPECT_FALSE(b->BulletCamera->activeSelf());  // the riding camera stays four seconds
    EXPECT_TRUE(referee()->isLevelWin);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 1u);
    // Exactly two values are reported: the slow motion at launch and the return to full speed. The
    // impact itself changes nothing here.
    EXPECT_EQ(TimeScales(), "0.2 1");
}

TEST_F(BulletFollow, ABodyOnTheWayIsHitAndTheBulletFliesOnToItsTarget) {
    // The counter is two because this single shot goes through two bodies, and both have to fall.
    LoadWithReferee(2);
    FireAt("Near");  // the ray pierces Near and Far: Far is the target
    bullet_follow_action* b = bullet();
    ASSERT_NE(b, nullptr);

    // The limit of 12 seconds leaves room for the slow phase, which alone lasts eight real
    // seconds.
    ASSERT_TRUE(AdvanceUntil([&] { return Dead(target("Near")); }, 12.0f));
    // Still true and with its model still shown: the first body neither stops the bullet nor uses
    // it up.
    EXPECT_TRUE(b->DeadFlag);
    EXPECT_FALSE(Dead(target("Far")));
    EXPECT_TRUE(b->BulletToBeShown->activeSelf());

    ASSERT_TRUE(AdvanceUntil([&] { return Dead(target("Far")); }, 4.0f));
    EXPECT_FALSE(b->DeadFlag);
    // hit_body ends up holding the transform of the target the bullet stopped in, not that of the
    // body it passed on the way.
    EXPECT_EQ(b->hit_body.get(), target("Far")->transform());
    EXPECT_FALSE(Dead(target("Side")));
}

TEST_F(BulletFollow, ABulletThatReachesNoBodyWinsTheMissionSixSecondsAfterLaunch) {
    LoadWithReferee(1);
    // The shot comes before the colliders are switched off: the ray still needs them to pick Side,
    // while the bullet must not meet them.
    FireAt("Side");
    ASSERT_NE(bullet(), nullptr);
    // The target is out of reach: the bullet passes where it stood.
    for (Collider* c : target("Side")->gameObject()->GetComponentsInChildren<Collider>()) c->SetEnabled(false);
    Frames(1);

    Advance(8.0f + 4.3f);  // 1.6 s slow, then 4.3 s of the remaining 4.4 at full speed
    EXPECT_NE(bullet(), nullptr);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 0u);

    // Game time goes from 5.9 to 6.2 seconds, across the six-second limit.
    Advance(0.3f);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 1u);
    EXPECT_TRUE(referee()->isLevelWin);
    // The time-out removes the bullet object, whereas after a hit it stays in the scene. The win
    // is given although the target is still alive.
    EXPECT_EQ(bullet(), nullptr);  // destroyed
    EXPECT_FALSE(bullet_follow_action::bulletSpawned);
    EXPECT_FALSE(Dead(target("Side")));
    EXPECT_GE(trace.Count("sound", {{"clip", "kill_shot_1"}}), 1u);
}

// A fail trigger (a fail cube touched, an escape reached) while the last target's bullet
// flies: the mission is lost, whether the bullet then kills the target or reaches nobody.
class BulletFollowLost : public BulletCamTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BulletFollowLost, AMissionLostWhileTheLastBulletFliesIsNotWonWhenItLands) {
    const bool reachesTarget = GetParam();
    LoadWithReferee(1);
    trace.Clear();
    FireAt("Side");
    ASSERT_NE(bullet(), nullptr);
    if (!reachesTarget)
        for (Collider* c : target("Side")->gameObject()->GetComponentsInChildren<Collider>()) c->SetEnabled(false);
    Frames(1);
    Advance(1.0f);  // in slow motion, the bullet still on its way
    referee()->MainFail();
    // Long enough for either ending: eight seconds of slow phase, the remaining 4.4 up to the
    // time-out, then four more for a late result to show.
    Advance(8.0f + 4.4f + 4.0f);  // past its landing (or its time-out) and the counter's delay
    // The target still dies if the bullet reaches it; only the mission's result is fixed by the
    // earlier fail. Exactly one result may be reported, and it is the loss.
    EXPECT_EQ(Dead(target("Side")), reachesTarget);
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 0u);
    EXPECT_EQ(trace.Count("result", {{"value", "lost"}}), 1u);
    EXPECT_FALSE(referee()->isLevelWin);
}

// The generator names the two runs by where the bullet ends up, so a failure report can be read
// without decoding the parameter.
INSTANTIATE_TEST_SUITE_P(Landing, BulletFollowLost, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OnTheTarget" : "OnNobody"; });

TEST_F(BulletFollow, SkippingRestoresFullSpeedAtOnceAndDropsTheTimeOut) {
    LoadWithReferee(1);
    FireAt("Side");
    bullet_follow_action* b = bullet();
    ASSERT_NE(b, nullptr);
    Advance(1.0f);  // a fifth of a game second into the slow phase
    ASSERT_TRUE(skipButton()->activeSelf());
    // Turned by hand so that the reset to no rotation, checked below, is visible; an untouched
    // camera could pass without any reset.
    b->BulletCamera->transform()->SetLocalEulerAngles({0, 30, 0});

    // No frame runs between this call and the checks, so everything down to the camera's rotation
    // has to happen inside the call itself.
    UIManager::instance->skip_bullet_effect_fun();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(b->smoothSpeed, 200.0f);
    EXPECT_FALSE(skipButton()->activeSelf());
    // The time-out is a delayed call, and skipping cancels it. Left pending, it would destroy the
    // bullet and report a win by itself.
    EXPECT_FALSE(b->IsInvoking("AfterFewSecDestroyBullet"));
    EXPECT_FALSE(b->IsInvoking("GunParentNull"));
    EXPECT_TRUE(b->IsInvoking("DoThis1"));  // the reaction still comes
    EXPECT_FALSE(b->flag);
    EXPECT_FALSE(b->GetComponent<Animator>()->IsEnabled());
    EXPECT_EQ(b->BulletCamera->transform()->localRotation(), math::kIdentity);

    // About 24 units left at 200 units per second.
    ASSERT_TRUE(AdvanceUntil([&] { return Dead(target("Side")); }, 0.25f));
    // Seven seconds at full speed exceed the six-second limit, so a time-out that was still
    // pending would have removed the bullet by now.
    Advance(7.0f);
    EXPECT_NE(bullet(), nullptr);  // no time-out after a skip
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(BulletFollow, ASkipAfterTheImpactLeavesTheRidingCameraToHide) {
    LoadWithReferee(1);
    FireAt("Side");
    bullet_follow_action* b = bullet();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(AdvanceUntil([&] { return Dead(target("Side")); }, 12.0f));
    ASSERT_TRUE(skipButton()->activeSelf());  // the button outlives the impact

    // The camera's hiding and the referee's sound are already pending at this point. The skip must
    // not cancel them, or the riding camera would stay on.
    b->SkipBullet();
    Advance(4.2f);
    EXPECT_FALSE(b->BulletCamera->activeSelf());
    EXPECT_TRUE(refereeAudio()->IsEnabled());
}

TEST_F(BulletFollow, TheMissionsReactionReachesTheRosterHalfASecondAfterTheBulletArrives) {
    // The stored index counts from zero, so 2 stands for the third mission.
    Prefs().SetInt(keys::level_num, 2);  // campaign mission 3: "DoThis3", everyone runs
    LoadWithReferee(1);
    FireAt("Side");
    ASSERT_NE(bullet(), nullptr);

    // flag turns false on arrival, and that is the moment the reaction is queued. The next checks
    // see it pending with nothing sent yet; 0.6 seconds later it has run.
    ASSERT_TRUE(AdvanceUntil([&] { return !bullet()->flag; }, 12.0f));
    EXPECT_TRUE(bullet()->IsInvoking("DoThis3"));
    EXPECT_EQ(RosterCommands(), "");
    Advance(0.6f);
    EXPECT_EQ(RosterCommands(), "r");
}

// declared tells whether the bullet has a method of that name, which is what CallMethod returns. A
// declared method may still send nothing to the roster, as DoThis2 shows.
struct ReactionCase {
    const char* method;
    bool declared;
    const char* commands;  // "r" run, "p" panic, in order
};

TEST_F(BulletFollow, EachMissionsReactionSendsItsCommands) {
    const std::vector<ReactionCase> cases = {
        {"DoThis1", true, "r"},   {"DoThis3", true, "r"},  {"DoThis32", true, "r"},
        {"DoThis2", true, ""},    {"DoThis35", true, ""},  {"DoThis25", true, "pr"},
        {"DoThis20", true, "r"},  {"DoThis9", false, ""},  {"DoThis28", false, ""},   {"DoThis11_2", true, ""},
        {"DoThis27_2", false, ""}, {"DoThis36", false, ""},
    };
    LoadRoster();
    GameObject* go = Load("name: Bullet\ncomponents:\n  - bullet_follow_action: {}\n");
    auto* b = go->GetComponent<bullet_follow_action>();
    Frames(1);
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.method);
        // The commands are read back from the runner's state, which would otherwise carry over
        // from one case to the next.
        CalmRoster();
        EXPECT_EQ(b->CallMethod(c.method), c.declared);
        EXPECT_EQ(RosterCommands(), c.commands);
    }
}

TEST_F(BulletFollow, MissionTwentysReactionTipsTheSportBikeOverWhenTheDecisiveShotFlies) {
    for (int var1 : {1, 0}) {
        SCOPED_TRACE(var1);
        // Set by hand because no shot is fired here. 1 marks the decisive shot and 0 is the
        // counter-check, in which the same call must leave the bike alone.
        Gun::Var1 = var1;
        GameObject* bike = Load(R"(
name: SportBike
components:
  - UITween: { enabled: false, property: rotation, to: [0, 0, 80], duration: 1 }
)");
        GameObject* go = Load("name: Bullet\ncomponents:\n  - bullet_follow_action: {}\n");
        go->GetComponent<bullet_follow_action>()->CallMethod("DoThis20");
        Advance(1.0f);  // the bullet's launch slows time: about 0.2 s of game time
        EXPECT_FALSE(bike->GetComponent<UITween>()->IsEnabled());
        // Four real seconds at 0.2 are 0.8 seconds of game time, past the half second after which
        // the bike tips.
        Advance(3.0f);  // past 0.5 s of game time
        EXPECT_EQ(bike->GetComponent<UITween>()->IsEnabled(), var1 == 1);
        Destroy(go);
        Destroy(bike);
        // Bike and bullet must both be gone before the next case loads objects of the same names.
        Frames(1);
    }
}

TEST_F(BulletFollow, TheReactionFollowsTheStoredCampaignIndexInEveryMode) {
    Prefs().SetInt(keys::level_num, 2);
    // A decoy: arcade mode is on, so a name built from this index would differ from the expected
    // one.
    Prefs().SetInt(keys::level_num_arcade, 7);
    mode_selection_script::game_mode_number = 1;
    EXPECT_EQ(bullet_follow_action::ReactionName(), "DoThis3");
    // The mode is a static value that outlives the test body, so it is put back by hand.
    mode_selection_script::game_mode_number = 0;
}

struct TierCase {
    DeviceCalliber tier;
    bool flash, smoke, blur;
};

TEST_F(BulletFollow, OnlyAHighTierDeviceShowsTheFlashSmokeAndMotionBlur) {
    const std::vector<TierCase> cases = {
        {DeviceCalliber::highDevice, true, true, true},
        {DeviceCalliber::midDevice, false, false, false},
        {DeviceCalliber::lowDevice, false, false, false},
    };
    TemplateAsset* asset = engine.content().FindTemplate("BulletCam_Golden");
    ASSERT_NE(asset, nullptr);
    for (const TierCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        // Set before the bullet is made, so that the new bullet finds the tier in place when it
        // sets itself up.
        _ads_manager::deviceCalliber = c.tier;
        GameObject* go = Instantiate(TemplateRef(asset));
        Frames(1);
        auto* b = go->GetComponent<bullet_follow_action>();
        EXPECT_EQ(b->muzzleFlash->activeSelf(), c.flash);
        EXPECT_EQ(b->smokee->activeSelf(), c.smoke);
        EXPECT_EQ(b->BulletCamera->GetComponent<MotionBlur>()->IsEnabled(), c.blur);
        Destroy(go);
        Frames(1);
    }
}

TEST_F(BulletFollow, EveryBulletOfTheCatalogueFliesWithItsRidingCamera) {
    for (const char* name : {"BulletCam_Standard", "BulletCam_HollowPoint", "BulletCam_ArmorPiercing",
                             "BulletCam_ExplosiveTip", "BulletCam_Golden"}) {
        SCOPED_TRACE(name);
        TemplateAsset* asset = engine.content().FindTemplate(name);
        ASSERT_NE(asset, nullptr);
        // No frame runs before the checks, so they see the template's own wiring.
        GameObject* go = Instantiate(TemplateRef(asset));
        auto* b = go->GetComponent<bullet_follow_action>();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(go->CompareTag("Bullet"));
        EXPECT_NE(go->GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(go->GetComponent<Collider>(), nullptr);
        // As a trigger the bullet can pass through a body and fly on.
        EXPECT_TRUE(go->GetComponent<Collider>()->isTrigger);
        ASSERT_NE(go->GetComponent<Animator>(), nullptr);
        EXPECT_TRUE(go->GetComponent<Animator>()->HasState("Swing"));
        ASSERT_TRUE(b->BulletCamera);
        EXPECT_NE(b->BulletCamera->GetComponent<MotionBlur>(), nullptr);
        EXPECT_NE(b->BulletCamera->GetComponent<CameraShake>(), nullptr);
        EXPECT_TRUE(b->BulletToBeShown && b->GunToBeShownOnFire && b->muzzleFlash && b->smokee);
        EXPECT_TRUE(b->suspense_sound && b->last_person_endingSound && b->bullet_openingsound);
        // The whoosh is found by position, so it has to stay the first child in every template.
        Transform* whoosh = go->transform()->GetChild(0);
        EXPECT_NE(whoosh->gameObject()->GetComponent<AudioSource>(), nullptr);
        EXPECT_GE(whoosh->childCount(), 2);
        Destroy(go);
        Frames(1);
    }
}

}  // namespace
}  // namespace sniper::test
