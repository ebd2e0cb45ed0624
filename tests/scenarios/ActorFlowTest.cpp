// The mission's actors as a player sees them, through `sniper run` scripts on the street
// patrol: a patroller that stands frozen while the briefing is read and then walks its
// waypoints into the line of fire, and the alarm the first shot raises (the runner runs,
// the scared one panics, the banner comes up).
#include <gtest/gtest.h>

#include "scenarios/MissionFlow.h"

namespace sniper::test {
namespace {

constexpr const char* kAware = "Target is aware of your Presence";

/// Whether an animator state of `path` at or after trace index `from` starts with `state`.
bool Entered(const FlowRun& run, const std::string& path, const std::string& state, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(run.trace().size()); ++i) {
        const auto& e = run.trace()[static_cast<std::size_t>(i)];
        if (e.value("event", "") == "anim" && FieldText(e, "path") == path && FieldText(e, "state").rfind(state, 0) == 0)
            return true;
    }
    return false;
}

TEST(ActorFlowTest, ThePatrollerWalksItsWaypointsIntoTheLineOfFireOnceThePlayerStarts) {
    // Every shot goes straight ahead, down the line the patroller's waypoints lie on. It
    // starts 6 m off that line and needs about four seconds of play to reach it.
    struct Case {
        const char* name;
        double briefing;  ///< seconds reading the briefing
        double play;      ///< seconds of play before the shot (after the controls come up)
        bool hit;
    } cases[] = {
        {"fired as play starts", 1, 0, false},
        {"fired after a long briefing", 8, 0, false},  // frozen while the briefing was read
        {"fired well into play", 1, 7, true},
        {"fired much later", 1, 20, true},  // still walking between its waypoints on the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimTrace anim;
        FlowRun run;
        UsePatrol(run);
        const std::string script = StartAfter(c.briefing) + "wait " + std::to_string(c.play) + "\n" + Fire() + "wait 1\n";
        ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();

        const int shot = run.IndexOf("sound", {{"source", kGun}, {"clip", kGunShot}});
        ASSERT_GE(shot, 0) << run.Dump();
        EXPECT_TRUE(Entered(run, Patrol("Actors/Patroller"), "Walk", 0)) << "it walks from the start";
        EXPECT_EQ(Entered(run, Patrol("Actors/Patroller"), "Hit", shot), c.hit) << run.Dump();
        EXPECT_EQ(run.Store()->GetInt("body_shot_score"), c.hit ? 10 : 0);
        EXPECT_EQ(run.Events("result").size(), 0u) << "a flinch is no kill";
    }
}

TEST(ActorFlowTest, TheFirstShotRaisesTheAlarmTheRunnerRunsAndTheScaredOnePanics) {
    AnimTrace anim;
    FlowRun run;
    UsePatrol(run);
    // A look around first: nothing reacts to the player before the first shot.
    ASSERT_EQ(run.Play(StartAfter(1) + "wait 3\n" + Fire() + "wait 3\n" + Fire() + "wait 1\n"), app::kRunOk)
        << run.errors() << run.Dump();

    const int shot = run.IndexOf("sound", {{"source", kGun}, {"clip", kGunShot}});
    ASSERT_GE(shot, 0) << run.Dump();
    const std::string runner = Patrol("Actors/Runner"), scared = Patrol("Actors/Scared");

    // Before the shot: standing idle, no banner.
    const auto notBefore = [&](int index) { return index == -1 || index > shot; };
    EXPECT_TRUE(notBefore(run.IndexOf("anim", {{"path", runner}, {"state", "Run"}})));
    EXPECT_TRUE(notBefore(run.IndexOf("anim", {{"path", scared}, {"state", "Panic"}})));
    EXPECT_TRUE(notBefore(run.IndexOf("active", {{"path", "HUD/WarningImg"}})));

    // At the shot: the runner runs, the scared one panics, the patroller keeps walking.
    const int runs = run.IndexOf("anim", {{"path", runner}, {"state", "Run"}}, shot);
    const int panics = run.IndexOf("anim", {{"path", scared}, {"state", "Panic"}}, shot);
    ASSERT_GT(runs, shot) << run.Dump();
    ASSERT_GT(panics, shot) << run.Dump();
    EXPECT_LT(TimeOf(run.trace()[runs]) - TimeOf(run.trace()[shot]), 0.1);
    EXPECT_LT(TimeOf(run.trace()[panics]) - TimeOf(run.trace()[shot]), 0.1);
    EXPECT_FALSE(Entered(run, Patrol("Actors/Patroller"), "Run", shot));
    EXPECT_FALSE(Entered(run, Patrol("Actors/Patroller"), "Panic", shot));
    EXPECT_FALSE(Entered(run, Patrol("Targets/Boss"), "Run", shot)) << "the boss can neither run nor panic";
    EXPECT_FALSE(Entered(run, Patrol("Targets/Boss"), "Panic", shot));

    // Half a second later the banner comes up with this mission's words.
    EXPECT_NE(run.IndexOf("text", {{"path", "HUD/WarningImg/Banner/Label"}, {"value", kAware}}, shot), -1);
    const int banner = run.IndexOf("active", {{"path", "HUD/WarningImg"}, {"value", "true"}}, shot);
    ASSERT_GT(banner, shot) << run.Dump();
    EXPECT_NEAR(TimeOf(run.trace()[banner]) - TimeOf(run.trace()[shot]), 0.5, 0.05);

    // The alarm goes off once: the second shot repeats none of it.
    EXPECT_EQ(run.Events("anim", {{"path", runner}, {"state", "Run"}}).size(), 1u);
    EXPECT_EQ(run.Events("anim", {{"path", scared}, {"state", "Panic"}}).size(), 1u);
    EXPECT_EQ(run.Events("text", {{"path", "HUD/WarningImg/Banner/Label"}, {"value", kAware}}).size(), 1u);
    EXPECT_EQ(run.Events("sound", {{"source", kGun}, {"clip", kGunShot}}).size(), 2u);
}

}  // namespace
}  // namespace sniper::test
