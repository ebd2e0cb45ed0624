// The mission's alarm on a small mission (content/templates/fixtures/levelai): it wakes
// with the first shot, runs the mission's own reaction by name and shows the banner; the
// muzzle flashes for the guards' guns; the level scripts it pokes by class name.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelScriptStandIns.h"
#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "actors/LevelAIScript.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/GameStat.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "weapon/Gun.h"

namespace sniper::test {
namespace {

constexpr int kCampaign = mode_selection_script::kCampaign;
constexpr int kArcade = mode_selection_script::kArcade;
constexpr int kBrave = mode_selection_script::kBraveHeart;
constexpr int kZombie = mode_selection_script::kZombie;

// These three values repeat what the template's "Warning/Frame/Label" text holds before an alarm
// touches it, plus the red that some reactions paint. Rows that expect no change compare against
// them, so a change to the template's label has to be made here too.
const Color kRed{1, 0, 0, 1};
const Color kDefaultBannerColour{1, 1, 0, 1};
const char* kDefaultBanner = "Careful!";

// Every test follows one path: StartMission stores the mode and selection and spawns the template,
// Shoot enables the alarm component, and simulated time then lets the reaction and, later, the
// banner happen. The results are read back from Animator flags, active flags and the banner's
// text.
class LevelAIScriptTest : public GameFixture {
protected:
    // These are statics and stored settings that the alarm or the gun may have changed in an
    // earlier test, so they are set before each one. FireButtonOnFlag starts true so that a test
    // can see the alarm turn it off.
    LevelAIScriptTest() {
        mode_selection_script::game_mode_number = kCampaign;
        Gun::dummyVar = 0;
        LevelAIScript::FireButtonOnFlag = true;
        Prefs().SetInt(keys::GameStates, 4);  // the first-run tutorial is done
    }
    // Mode and dummyVar are process-wide, so they are put back for suites that run afterwards.
    // Gun::Var1 is not covered here; a test that changes it has to restore it itself.
    ~LevelAIScriptTest() override {
        mode_selection_script::game_mode_number = kCampaign;
        Gun::dummyVar = 0;
    }

    /// The fixture mission, started; stored selection `index` of mode `mode`.
    void StartMission(int mode, int index) {
        // Mode and selection go in before the spawn, so the mission's components find them from
        // their first frame.
        mode_selection_script::game_mode_number = mode;
        // Brave Heart has its own key, while every other mode shares level_num. An arcade mission
        // started with index 3 therefore stores the same selection as campaign mission 4, and only
        // the mode tells them apart.
        Prefs().SetInt(mode == kBrave ? keys::level_num_brave : keys::level_num, index);
        root = Spawn("fixture_levelai_mission");
        ASSERT_TRUE(root);
        Frames(1);
        alarm = root->transform()->Find("Referee")->gameObject()->GetComponent<LevelAIScript>();
        ASSERT_TRUE(alarm);
    }
    /// What the rifle does with every shot.
    void Shoot() { alarm->SetEnabled(true); }

    // The path is relative to the mission root and must exist, because the result of Find is used
    // unchecked. Switched-off objects are found as well, which the checks on the hidden banner and
    // fail triggers depend on.
    GameObject* Part(const std::string& path) { return root->transform()->Find(path)->gameObject(); }
    Animator* Anim(const std::string& actor) { return Part("Actors/" + actor)->GetComponent<Animator>(); }
    bool Running() { return Anim("Runner")->GetBool("Run"); }
    // Panic is the same "Nervous" flag for civilians and guards; only the actor differs. Reading
    // Scared and Guard separately lets a row tell a panic of one group from a panic of the other.
    bool Panicking() { return Anim("Scared")->GetBool("Nervous"); }
    bool GuardPanicking() { return Anim("Guard")->GetBool("Nervous"); }
    bool Shooting() { return Anim("Shooter")->GetBool("Shoot"); }
    GameObject* Banner() { return Part("Warning"); }
    Text* BannerText() { return Part("Warning/Frame/Label")->GetComponent<Text>(); }
    // This reads the flash object's own switch, not whether its parents are active too.
    bool Lit(const std::string& gun) { return Part(gun + "/Flash")->activeSelf(); }

    GameObject* root = nullptr;
    LevelAIScript* alarm = nullptr;
};

// --- start-up -----------------------------------------------------------------------------

TEST_F(LevelAIScriptTest, NothingHappensBeforeTheFirstShot) {
    StartMission(kCampaign, 3);  // mission 4 runs
    // One second is longer than the 0.6 s in which the other tests see both reaction and banner,
    // so a mission that woke by itself would show here.
    Advance(1.0f);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Banner()->activeSelf());
    EXPECT_FALSE(LevelAIScript::AlarmRaised());
    // The static instance stays empty until the alarm is first enabled; spawning the mission does
    // not fill it.
    EXPECT_FALSE(LevelAIScript::instance);
}

TEST_F(LevelAIScriptTest, TheFirstShotRunsTheReactionAndLaterTheBannerOnce) {
    StartMission(kCampaign, 3);
    Shoot();
    // Two frames are enough for the reaction but not for the banner, which has its own delay. Half
    // a second later the banner must be up.
    Frames(2);
    EXPECT_TRUE(LevelAIScript::AlarmRaised());
    EXPECT_EQ(LevelAIScript::instance.get(), alarm);
    // The stored selection counts from 0 and the mission number from 1, so index 3 gives 4.
    EXPECT_EQ(alarm->a, 4);
    EXPECT_EQ(alarm->Player.get(), Part("PlayerPoint"));
    EXPECT_FALSE(LevelAIScript::FireButtonOnFlag);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(Banner()->activeSelf());
    Advance(0.5f);
    EXPECT_TRUE(Banner()->activeSelf());

    // Later shots switch on what is already on: the start-up does not run again.
    Anim("Runner")->SetBool("Run", false);
    // Both visible effects are undone by hand, so a second run of the start-up would switch them
    // on again and be noticed. The three shots cover 0.9 s, longer than the banner needs to
    // appear.
    Banner()->SetActive(false);
    for (int shot = 0; shot < 3; ++shot) {
        Shoot();
        Advance(0.3f);
    }
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Banner()->activeSelf());
}

TEST_F(LevelAIScriptTest, AGunFailureRaisesTheAlarmLikeAShot) {
    StartMission(kCampaign, 11);  // mission 12: run, "aware" in red
    Gun::Var1 = 2;                // what the gun sets as it fails the mission
    Shoot();
    Advance(0.6f);
    // The fixture does not reset this static, so the value must not leak into the next test.
    Gun::Var1 = 0;
    EXPECT_TRUE(Running());
    EXPECT_EQ(BannerText()->text(), "Target is aware of your Presence");
}

// --- the per-mission rows ---------------------------------------------------------------

struct Row {
    // The name becomes the suffix of the generated test, so it must be unique and use only
    // letters, digits and underscores.
    const char* name;
    int mode;
    int index;  // the stored selection: mission number - 1
    // These are the expected flags of four different actors, in order: Runner, Scared, Guard and
    // Shooter.
    bool run, panic, panicEnemies, shoot;
    bool bannerShown;
    const char* text;  // nullptr: the banner keeps its own text
    // False means the template's own colour is kept, even when the text changes, as in mission 17.
    bool red;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class LevelAIScriptRows : public LevelAIScriptTest, public ::testing::WithParamInterface<Row> {};

// One shot and 0.6 s cover the reaction and the banner delay together. All four actors are checked
// in every row, so a reaction that also stirs the wrong group fails. Text and colour are compared
// even when the banner stays hidden, because an inactive label still keeps its values.
TEST_P(LevelAIScriptRows, TheMissionsOwnReactionAndTheBanner) {
    const Row& row = GetParam();
    StartMission(row.mode, row.index);
    Shoot();
    Advance(0.6f);
    EXPECT_EQ(Running(), row.run);
    EXPECT_EQ(Panicking(), row.panic);
    EXPECT_EQ(GuardPanicking(), row.panicEnemies);
    EXPECT_EQ(Shooting(), row.shoot);
    EXPECT_EQ(Banner()->activeSelf(), row.bannerShown);
    EXPECT_EQ(BannerText()->text(), row.text ? row.text : kDefaultBanner);
    EXPECT_EQ(BannerText()->color, row.red ? kRed : kDefaultBannerColour);
}

const char* kAware = "Target is aware of your Presence";

// Each row gives the name, mode, stored index, the flags run, panic, guard panic and shoot, then
// banner shown, text and red. Campaign18, for example, stores 17 and expects Runner to run, Guard
// to be nervous, Scared and Shooter to stay calm, and a visible red "aware" banner. A row without
// any reaction still expects the banner in its default look, since showing it is separate from the
// reaction.
INSTANTIATE_TEST_SUITE_P(
    Missions, LevelAIScriptRows,
    ::testing::Values(
        Row{"Campaign1_Nothing", kCampaign, 0, false, false, false, false, true, nullptr, false},
        // The second mission panics but never shows the banner.
        Row{"Campaign2_PanicNoBanner", kCampaign, 1, false, true, false, false, false, nullptr, false},
        Row{"Campaign4_Run", kCampaign, 3, true, false, false, false, true, nullptr, false},
        Row{"Campaign5_ShootSpotted", kCampaign, 4, false, false, false, true, true, "You are Spotted", true},
        Row{"Campaign9_NoReaction", kCampaign, 8, false, false, false, false, true, nullptr, false},
        Row{"Campaign11_AwareOnly", kCampaign, 10, false, false, false, false, true, kAware, true},
        Row{"Campaign17_GoingAwayKeepsColour", kCampaign, 16, true, false, false, false, true,
            "Target is going away", false},
        Row{"Campaign18_EnemiesPanicAndRun", kCampaign, 17, true, false, true, false, true, kAware, true},
        Row{"Campaign19_TryShooting", kCampaign, 18, true, false, false, false, true, "Try shooting the target", true},
        Row{"Campaign25_RunAndPanic", kCampaign, 24, true, true, false, false, true, kAware, true},
        Row{"Campaign30_Aware", kCampaign, 29, false, false, false, false, true, kAware, true},
        Row{"Campaign37_Run", kCampaign, 36, true, false, false, false, true, nullptr, false},
        Row{"Campaign38_NoReaction", kCampaign, 37, false, false, false, false, true, nullptr, false},
        Row{"Brave1_Spotted", kBrave, 0, false, false, false, false, true, "You are Spotted", true},
        Row{"Brave2_NoReaction", kBrave, 1, false, false, false, false, true, nullptr, false},
        Row{"Brave4_Spotted", kBrave, 3, false, false, false, false, true, "You are Spotted", true},
        // No alarm at all in arcade or zombie missions: not even the banner.
        Row{"Arcade4_NoAlarm", kArcade, 3, false, false, false, false, false, nullptr, false},
        Row{"Zombie_NoAlarm", kZombie, 0, false, false, false, false, false, nullptr, false}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// --- the final kill and the banner ------------------------------------------------------------

TEST_F(LevelAIScriptTest, AFirstShotThatWinsSparesMissionFiveButStillShowsTheBanner) {
    StartMission(kCampaign, 4);
    // With dummyVar at 1 before the shot, mission 5 neither shoots nor writes its text. Compare
    // the Campaign5 row, where the same index with dummyVar at 0 gives shooting and a red "You are
    // Spotted".
    Gun::dummyVar = 1;
    Shoot();
    Advance(0.6f);
    EXPECT_FALSE(Shooting());
    EXPECT_EQ(BannerText()->text(), kDefaultBanner);
    EXPECT_TRUE(Banner()->activeSelf());
}

TEST_F(LevelAIScriptTest, AFirstShotThatWinsSparesTheBraveHeartBanners) {
    StartMission(kBrave, 3);
    // Index 3 is the Brave4 row, which normally writes "You are Spotted". Here the text stays at
    // its default while the banner still opens, so only the reaction is skipped.
    Gun::dummyVar = 1;
    Shoot();
    Advance(0.6f);
    EXPECT_EQ(BannerText()->text(), kDefaultBanner);
    EXPECT_TRUE(Banner()->activeSelf());
}

TEST_F(LevelAIScriptTest, BeforeTheTutorialIsDoneEveryBannerEncourages) {
    // This replaces the 4 stored by the fixture's constructor and has to come before the mission
    // starts.
    Prefs().SetInt(keys::GameStates, 0);
    StartMission(kCampaign, 11);
    Shoot();
    // The text is written twice. At 0.3 s it is still the one from the mission's reaction; by 0.6
    // s, when the banner is visible, the tutorial text has replaced it.
    Advance(0.3f);
    EXPECT_EQ(BannerText()->text(), kAware);
    Advance(0.3f);
    EXPECT_TRUE(Banner()->activeSelf());
    EXPECT_EQ(BannerText()->text(), LevelAIScript::kTutorialBanner);
}

TEST_F(LevelAIScriptTest, TheCampaignsSecondMissionKeyHidesTheBannerInBraveHeartToo) {
    // StartMission writes only level_num_brave in this mode, so the campaign key keeps the 1 set
    // here. That is the index of campaign mission 2, the one that never shows its banner, and it
    // counts even though another mode is played.
    Prefs().SetInt(keys::level_num, 1);
    StartMission(kBrave, 0);
    Shoot();
    Advance(0.6f);
    EXPECT_EQ(BannerText()->text(), "You are Spotted");
    EXPECT_FALSE(Banner()->activeSelf());
}

TEST_F(LevelAIScriptTest, WarnWithoutABannerDoesNothing) {
    StartMission(kCampaign, 11);
    // The reference is cleared after the start and before the shot. Mission 12 would otherwise
    // write "aware"; now Runner still runs, so a missing banner does not cut the reaction short,
    // and the label is left alone.
    alarm->WarningImage.reset();
    Shoot();
    Advance(0.6f);
    EXPECT_TRUE(Running());
    EXPECT_EQ(BannerText()->text(), kDefaultBanner);
}

// --- reactions by name --------------------------------------------------------------------

TEST_F(LevelAIScriptTest, ReactionsAreReachedByTheirNamesOnly) {
    StartMission(kArcade, 0);  // running, with no reaction of its own
    Shoot();
    Frames(1);
    // Reactions are looked up by name in the class's reflected methods. A mission whose name is
    // not registered simply has none, which is why Level9, Level38 and Level_brave2 match the
    // NoReaction rows.
    const ClassInfo* cls = alarm->Class();
    for (const char* name : {"Level1", "Level12", "Level33", "Level37", "Level_brave1", "Level_brave4"})
        EXPECT_TRUE(cls->FindMethod(name)) << name;
    for (const char* name : {"Level9", "Level31", "Level34", "Level36", "Level38", "Level_brave2"})
        EXPECT_FALSE(cls->FindMethod(name)) << name;

    // The delayed call is pending at 0.1 s and has run by 0.3 s. CallMethod, by contrast, acts at
    // once and returns whether it found the name.
    alarm->Invoke("Level12", 0.2f);
    Advance(0.1f);
    EXPECT_FALSE(Running());
    Advance(0.2f);
    EXPECT_TRUE(Running());
    EXPECT_EQ(BannerText()->text(), kAware);
    EXPECT_TRUE(alarm->CallMethod("Level2"));
    EXPECT_TRUE(Panicking());
}

TEST_F(LevelAIScriptTest, DeadActorsDoNotReact) {
    StartMission(kCampaign, 3);
    // The health is emptied before the shot, because the reaction checks it when it runs. The same
    // mission with a living Runner is the Campaign4 row.
    Part("Actors/Runner")->GetComponent<DamageManager>()->hp = 0;
    Shoot();
    Advance(0.1f);
    EXPECT_FALSE(Running());
}

TEST_F(LevelAIScriptTest, MissionThirteenSwitchesOnTheFirstTwoHiddenFailTriggers) {
    StartMission(kCampaign, 12);
    Shoot();
    Advance(0.1f);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Part("Fail Cubes/Cube1")->activeSelf());
    EXPECT_TRUE(Part("Fail Cubes/Cube2")->activeSelf());
    // The third trigger guards against a reaction that switches on the whole group.
    EXPECT_FALSE(Part("Fail Cubes/Cube3")->activeSelf());
}

// --- the level scripts the reactions poke -----------------------------------------------------

TEST_F(LevelAIScriptTest, MissionsSixteenAndTwentyStopTheirSirens) {
    for (int index : {15, 19}) {
        StartMission(kCampaign, index);
        // Both probes are present in both rounds, so each round also shows that the other
        // mission's siren is left alone. They derive from the real scripts, so the alarm's lookup
        // must accept a subclass and its call must reach the method registered by the probe.
        auto* l16 = Part("Roster")->AddComponent<Level16Probe>();
        auto* l20 = Part("Roster")->AddComponent<Level20Probe>();
        Shoot();
        Advance(0.1f);
        EXPECT_TRUE(Running());
        EXPECT_EQ(l16->sirenStops, index == 15 ? 1 : 0);
        EXPECT_EQ(l20->sirenStops, index == 19 ? 1 : 0);
        // The old mission has to be gone before the next one is spawned, or its actors and scripts
        // would still be in the world. The second round also shows that a raised alarm does not
        // carry over: the new mission reacts to its own first shot.
        Destroy(root);
        Frames(1);
    }
}

TEST_F(LevelAIScriptTest, MissionTwentyTwoRunsOnlyOnceTheTargetIsOnTheGround) {
    for (bool onGround : {false, true}) {
        StartMission(kCampaign, 21);
        // The flag is set before the shot because the reaction reads it as it runs: false leaves
        // Runner standing, true makes him run.
        Part("Roster")->AddComponent<Level22Work>()->target_on_ground = onGround;
        Shoot();
        Advance(0.1f);
        EXPECT_EQ(Running(), onGround);
        Destroy(root);
        Frames(1);
    }
}

TEST_F(LevelAIScriptTest, MissionTwentyTwoWithoutItsScriptDoesNotRun) {
    StartMission(kCampaign, 21);
    Shoot();
    // The wait is the full 0.6 s, so a late reaction would be caught as well.
    Advance(0.6f);
    EXPECT_FALSE(Running());
}

TEST_F(LevelAIScriptTest, MissionTwentySevenTurnsItsShootersOn) {
    StartMission(kCampaign, 26);
    auto* script = Part("Roster")->AddComponent<Level27Work>();
    Shoot();
    Advance(0.1f);
    // The script took the alarm's flag: its shooters open fire a second later.
    EXPECT_FALSE(script->flag);
    // Only 0.1 s has passed, so the call is still waiting and can be observed.
    EXPECT_TRUE(script->IsInvoking("starts_shooting"));
    EXPECT_EQ(BannerText()->text(), kAware);
}

TEST_F(LevelAIScriptTest, MissionTwentyEightFindsItsScriptUnderTheClonedTemplate) {
    StartMission(kCampaign, 27);
    // This level is a separate root object beside the fixture mission, and its name and the
    // child's name must match exactly what the reaction searches for.
    GameObject* level = Load("name: Level_28_new(Clone)\nchildren:\n  - name: script_obj\n");
    auto* script = level->transform()->Find("script_obj")->gameObject()->AddComponent<Level28Probe>();
    // A script of the same class elsewhere is not the mission's.
    auto* stray = Part("Roster")->AddComponent<Level28Probe>();
    Shoot();
    Advance(0.1f);
    EXPECT_EQ(script->animations, 1);
    EXPECT_EQ(script->sirenStops, 1);
    // The count of 0 proves that the script is found by its place in the scene and not merely by
    // its class.
    EXPECT_EQ(stray->animations, 0);
    // This mission's text has a capital "A", unlike the "You are Spotted" of mission 5 and Brave
    // Heart, and the comparison is exact.
    EXPECT_EQ(BannerText()->text(), "You Are Spotted");
    EXPECT_EQ(BannerText()->color, kRed);
}

TEST_F(LevelAIScriptTest, MissionTwentyEightWithoutItsScriptStillWarns) {
    StartMission(kCampaign, 27);
    Shoot();
    Advance(0.6f);
    EXPECT_EQ(BannerText()->text(), "You Are Spotted");
    EXPECT_TRUE(Banner()->activeSelf());
}

TEST_F(LevelAIScriptTest, MissionThirtyThreeMakesTheTargetJustRun) {
    StartMission(kCampaign, 32);
    // Mission 33 works through the Level3Work class, so the number in the class name is not the
    // mission number.
    auto* script = Part("Roster")->AddComponent<Level3Work>();
    Shoot();
    Advance(0.1f);
    EXPECT_TRUE(script->just_run);
    EXPECT_TRUE(Running());
}

// --- muzzle flashes ---------------------------------------------------------------------------

TEST_F(LevelAIScriptTest, OnMuzzleFlashesTheEnemyGunForAQuarterSecond) {
    // An arcade mission has no reaction or banner to interfere, yet the shot still enables the
    // alarm, without which no flash is lit.
    StartMission(kArcade, 0);
    Shoot();
    Frames(1);
    EXPECT_TRUE(alarm->CallMethod("OnMuzzle"));
    EXPECT_TRUE(Lit("Enemy Gun"));
    EXPECT_FALSE(Lit("Enemy Gun1"));
    // The flash is still on at 0.2 s and off at 0.3 s, which brackets the quarter second.
    Advance(0.2f);
    EXPECT_TRUE(Lit("Enemy Gun"));
    Advance(0.1f);
    EXPECT_FALSE(Lit("Enemy Gun"));
}

TEST_F(LevelAIScriptTest, OnMuzzle1FlashesEveryGunThatExistsUntilCancelled) {
    StartMission(kArcade, 0);  // there is no "Enemy Gun3"
    Shoot();
    Frames(1);
    alarm->OnMuzzle1();
    // A step of 0.01 s keeps the rounding to whole frames small beside the 0.15 s flash.
    const float dt = 0.01f;
    EXPECT_TRUE(Lit("Enemy Gun1") && Lit("Enemy Gun2"));
    Advance(0.16f, dt);  // 0.15 s flash
    EXPECT_FALSE(Lit("Enemy Gun1") || Lit("Enemy Gun2"));
    // The clock now stands at 1.14 s, just before the next flash is due at 0.15 + 1 = 1.15 s. The
    // following 0.04 s brings it to 1.18 s, inside that flash.
    Advance(0.98f, dt);  // 1 s dark
    EXPECT_FALSE(Lit("Enemy Gun1"));
    Advance(0.04f, dt);
    EXPECT_TRUE(Lit("Enemy Gun1") && Lit("Enemy Gun2"));
    EXPECT_FALSE(Lit("Enemy Gun"));

    // The second flash ends at about 1.3 s, so at 1.38 s the cancel falls in the dark part of the
    // cycle.
    Advance(0.2f, dt);
    alarm->CancelInvoke();
    Advance(3.0f);
    EXPECT_FALSE(Lit("Enemy Gun1") || Lit("Enemy Gun2"));
}

TEST_F(LevelAIScriptTest, NoFlashIsLitWhileTheAlarmIsOff) {
    StartMission(kCampaign, 3);
    // No shot was fired, so the component is still disabled; direct calls reach the methods but
    // light nothing.
    alarm->OnMuzzle();
    alarm->OnMuzzle1();
    EXPECT_FALSE(Lit("Enemy Gun") || Lit("Enemy Gun1") || Lit("Enemy Gun2"));
}

TEST_F(LevelAIScriptTest, NewFun1KillsTheFirstCharacterAndShowsItsFourthPart) {
    // No shot here either: unlike the muzzle flashes, this method works while the alarm is off.
    StartMission(kCampaign, 3);
    EXPECT_TRUE(alarm->CallMethod("NewFun1"));
    EXPECT_TRUE(Part("Characters/Boss")->GetComponent<Animator>()->GetBool("Die"));
    EXPECT_TRUE(Part("Characters/Boss/Briefcase")->activeSelf());
}

TEST_F(LevelAIScriptTest, MuzzleOperationsWithoutTheirObjectsDoNothing) {
    StartMission(kArcade, 0);
    Shoot();
    Frames(1);
    for (const char* name : {"Enemy Gun", "Enemy Gun1", "Enemy Gun2", "Characters"}) Destroy(Part(name));
    // One frame lets the destruction take effect before the calls look for the objects.
    Frames(1);
    alarm->OnMuzzle();
    alarm->OnMuzzle1();
    alarm->NewFun1();
    // Two seconds cover more than one full flash cycle of 1.15 s, so delayed steps also run
    // without their objects. Getting to the end without a crash is the result.
    Advance(2.0f);
    SUCCEED();
}

}  // namespace
}  // namespace sniper::test
