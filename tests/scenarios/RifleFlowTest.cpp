// The rifle as a player uses it, through `sniper run` scripts on the rifle range: zoom, a
// head shot, a body shot and the decisive shot that hands over to the bullet camera; the
// bolt after each shot, the reload after the magazine and the fire-rate gate.
#include <gtest/gtest.h>

#include "scenarios/MissionFlow.h"

namespace sniper::test {
namespace {

TEST(RifleFlowTest, AHeadShotABodyShotAndTheDecisiveShotClearTheRange) {
    AnimTrace anim;
    FlowRun run;
    UseRange(run);
    const std::string script = StartAfter(1) +
                               "slider " + kZoomSlider + " -10\nwait 0.5\n"
                               "aim " + Range("Targets/Left/mixamorig:Head") + "\n" + Fire() +
                               "wait 2.5\naim " + Range("Targets/Middle/mixamorig:Hips") + "\n" + Fire() +
                               "wait 2.5\naim " + Range("Targets/Right/mixamorig:Head") + "\n" + Fire() +
                               "until result within 20\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    // Zoomed all the way: the starter rifle's zoom of 20 reads 12.0x; the scope replaces the dot.
    const int zoom = run.IndexOf("text", {{"path", "HUD/ControllerPanel/ZoomCounterText"}, {"value", "12.0x"}});
    ASSERT_GE(zoom, 0) << run.Dump();
    EXPECT_GE(run.IndexOf("active", {{"path", "HUD/SniperScope"}, {"value", "true"}}, zoom), zoom);
    EXPECT_GE(run.IndexOf("active", {{"path", "HUD/Dot"}, {"value", "false"}}, zoom), zoom);

    const auto shots = run.Events("sound", {{"source", kGun}, {"clip", kGunShot}});
    ASSERT_EQ(shots.size(), 3u) << run.Dump();

    // Shot 1, at a head: 20 on the head-shot score, the badge, the kill, 2 left.
    const int shot1 = run.IndexOf("sound", {{"source", kGun}, {"clip", kGunShot}}, zoom);
    const int head = run.IndexOf("pref", {{"key", "head_shot_score"}, {"value", "20"}}, shot1);
    const int badge = run.IndexOf("active", {{"path", "HUD/HeadshotBadge"}, {"value", "true"}}, shot1);
    const int two = run.IndexOf("text", {{"path", "HUD/TargetCounter/KilledEnemies"}, {"value", "2"}}, shot1);
    const int shot2 = run.IndexOf("sound", {{"source", kGun}, {"clip", kGunShot}}, shot1 + 1);
    EXPECT_GT(head, shot1);
    EXPECT_GT(badge, shot1);
    EXPECT_GT(two, shot1);
    EXPECT_LT(two, shot2) << "the first kill lands before the second shot";
    EXPECT_EQ(run.Events("pref", {{"key", "body_shot_score"}, {"value", "10"}}).size(), 1u);

    // Shot 2, at a body: 10 on the body-shot score, the head-shot score unchanged, 1 left.
    const int body = run.IndexOf("pref", {{"key", "body_shot_score"}, {"value", "10"}}, shot2);
    const int one = run.IndexOf("text", {{"path", "HUD/TargetCounter/KilledEnemies"}, {"value", "1"}}, shot2);
    const int shot3 = run.IndexOf("sound", {{"source", kGun}, {"clip", kGunShot}}, shot2 + 1);
    EXPECT_GT(body, shot2);
    EXPECT_GT(one, shot2);
    EXPECT_LT(one, shot3);
    const int headAgain = run.IndexOf("pref", {{"key", "head_shot_score"}}, shot2);
    EXPECT_TRUE(headAgain == -1 || headAgain > shot3) << "the body shot adds nothing to the head-shot score";

    // Shot 3, at the last target: the decisive shot. The controls go, the bullet camera
    // slows the game to 0.2 until its bullet arrives, then the last target falls and the
    // mission is won.
    const int slow = run.IndexOf("timescale", {{"value", "0.2"}}, shot3);
    const int controlsGone = run.IndexOf("active", {{"path", "HUD/ControllerPanel"}, {"value", "false"}}, shot3);
    const int normal = run.IndexOf("timescale", {{"value", "1"}}, slow);
    const int none = run.IndexOf("text", {{"path", "HUD/TargetCounter/KilledEnemies"}, {"value", "0"}}, shot3);
    const int won = run.IndexOf("result", {{"value", "won"}}, shot3);
    ASSERT_GT(slow, shot3) << run.Dump();
    EXPECT_EQ(FrameOf(run.trace()[slow]), FrameOf(run.trace()[shot3])) << "handed over with the shot itself";
    EXPECT_GT(controlsGone, shot3);
    EXPECT_GT(normal, slow);
    EXPECT_GT(none, slow) << "the bullet, not a projectile, takes the last target";
    EXPECT_GT(won, none);
    const int fall = run.IndexOf("anim", {{"path", Range("Targets/Right")}}, slow);
    ASSERT_GE(fall, 0) << run.Dump();
    EXPECT_EQ(FieldText(run.trace()[fall], "state").rfind("DeathAnim", 0), 0u) << run.trace()[fall].dump();
    EXPECT_EQ(FrameOf(run.trace()[fall]), FrameOf(run.trace()[none]));
    EXPECT_NEAR(TimeOf(run.trace()[won]) - TimeOf(run.trace()[none]), 3.0, 0.05)
        << "the counter declares the win three seconds after it reaches zero";

    auto store = run.Store();
    EXPECT_EQ(store->GetInt("body_shot_score"), 10);
    EXPECT_EQ(store->GetInt("head_shot_score"), 40) << "two head shots, the decisive one included";
    EXPECT_EQ(store->GetInt("total_score"), 300) << "three kills";
}

TEST(RifleFlowTest, TheBoltActionRifleWorksItsBoltAfterEachShotAndReloadsAfterItsMagazine) {
    FlowRun run;
    UseRange(run);
    // Six presses at the backstop: the second comes 0.5 s after the first, inside the
    // starter rifle's fire rate of 1.6 s; the others 2.1 s apart.
    std::string script = StartAfter(1) + "aim " + Range("Range/Backstop") + "\n" + Fire() + "wait 0.4\n" + Fire();
    for (int i = 0; i < 4; ++i) script += "wait 2\n" + Fire();
    script += "wait 4\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

    const auto presses = run.Events("press", {{"path", kFireButton}});
    const auto shots = run.Events("sound", {{"source", kGun}, {"clip", kGunShot}});
    ASSERT_EQ(presses.size(), 6u);
    ASSERT_EQ(shots.size(), 5u) << "the press inside the fire rate takes no shot\n" << run.Dump();
    EXPECT_GE(TimeOf(*shots[1]), TimeOf(*presses[2])) << "the second shot is the third press's";

    // A magazine of 5: one chambered, four behind it. Shots 1 to 4 are each followed by the
    // bolt 0.8 s later and the chamber filled again (the bolt's end click); shot 5 empties
    // the magazine and the reload starts at once, with no bolt before it.
    const auto bolts = run.Events("sound", {{"source", kGun}, {"clip", "bolt"}});
    const auto reloads = run.Events("sound", {{"source", kGun}, {"clip", "reload"}});
    ASSERT_GE(bolts.size(), 4u) << run.Dump();
    ASSERT_EQ(reloads.size(), 1u) << run.Dump();
    for (int i = 0; i < 4; ++i) {
        const double after = TimeOf(*bolts[i]) - TimeOf(*shots[i]);
        EXPECT_GE(after, 0.8) << "bolt " << i + 1;
        EXPECT_LT(after, 0.9) << "bolt " << i + 1;
    }
    EXPECT_EQ(FrameOf(*reloads[0]), FrameOf(*shots[4])) << "the reload follows the fifth shot at once";
    EXPECT_GT(TimeOf(*bolts[3]), TimeOf(*shots[3]));
    EXPECT_LT(TimeOf(*bolts[3]), TimeOf(*shots[4]));
    if (bolts.size() > 4) {
        EXPECT_GT(TimeOf(*bolts[4]), TimeOf(*reloads[0])) << "the next bolt chambers from the new magazine";
    }

    // The magazine read-out after each shot, then full again after the reload.
    std::vector<std::string> counts;
    for (const auto* e : run.Events("text", {{"path", "HUD/ControllerPanel/BulletCounterText"}}))
        counts.push_back(FieldText(*e, "value"));
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0", "5"}));

    // No shot took anybody.
    EXPECT_EQ(run.Store()->GetInt("head_shot_score"), 0);
    EXPECT_EQ(run.Store()->GetInt("body_shot_score"), 0);
}

}  // namespace
}  // namespace sniper::test
