// Rewarded videos through the runner: the complete panel's double reward on the rifle range.
#include <gtest/gtest.h>

#include "app/AutoPlayer.h"
#include "scenarios/FlowRun.h"
#include "scenarios/MissionFlow.h"

namespace sniper::test {
namespace {

/// Wins the range and, on the complete panel, asks for the double-reward video: the video
/// pre-loaded at start-up shows at the first press.
std::string WinThenAskForTheDoubleReward(const char* viewer) {
    std::string script = std::string("ad ") + viewer + "\n" + StartAfter(1);
    for (const char* target : {"Left", "Middle", "Right"})
        script += "aim " + Range(std::string("Targets/") + target + "/mixamorig:Head") + "\n" + Fire() + "wait 2.5\n";
    script += "until active path=HUD/CompletePanel/Buttons value=true within 40\n"
              "tap HUD/CompletePanel/Buttons/DoubleRewardBtn\n"
              "until ad kind=rewarded action=close within 10\n"
              "wait 0.5\n";
    return script;
}

TEST(AdFlowTest, AWatchedDoubleRewardPaysTwiceAndAClosedOneNothingMore) {
    int paid[2] = {0, 0};
    const char* viewers[2] = {"watch", "close"};
    for (int i = 0; i < 2; ++i) {
        FlowRun run;
        UseRange(run);
        run.options.ads = "load=1,play=2";
        std::string script = WinThenAskForTheDoubleReward(viewers[i]);
        script += "tap HUD/CompletePanel/RewardPanel/ClaimBtn\nwait 0.5\n";
        ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
        const int request = run.IndexOf("ad", {{"action", "request"}, {"code", "2"}});
        const int show = run.IndexOf("ad", {{"action", "show"}, {"code", "2"}}, request);
        ASSERT_GE(request, 0) << run.Dump();
        ASSERT_GT(show, request) << run.Dump();
        const int reward = run.IndexOf("ad", {{"action", "reward"}, {"code", "2"}}, show);
        if (i == 0) {
            EXPECT_GT(reward, show) << run.Dump();
            EXPECT_EQ(run.Events("ad", {{"action", "grant"}, {"code", "2"}}).size(), 1u);
        } else {
            EXPECT_EQ(reward, -1);
            EXPECT_TRUE(run.Events("ad", {{"action", "grant"}}).empty());
        }
        paid[i] = run.Store()->GetInt("bc_coins");
    }
    ASSERT_GT(paid[1], 0);
    EXPECT_EQ(paid[0], 2 * paid[1]) << "the watched video's claim pays the mission's reward once more";
}

TEST(AdFlowTest, OfflineNoAdLoadsOrShows) {
    FlowRun run;
    UseRange(run);
    run.options.offline = true;
    std::string script = WinThenAskForTheDoubleReward("watch");
    // Nothing ever loads, so the wait for the video's end times out.
    EXPECT_EQ(run.Play(script), app::kRunUntilTimeout) << run.Dump();
    EXPECT_FALSE(run.Events("ad", {{"action", "request"}, {"code", "2"}}).empty()) << "the press is still reported";
    EXPECT_TRUE(run.Events("ad", {{"action", "load"}}).empty());
    EXPECT_TRUE(run.Events("ad", {{"action", "show"}}).empty());
}

TEST(AdFlowTest, BadAdSettingsAreAClearError) {
    for (const char* bad : {"fill=2", "load=nan", "viewer=maybe", "speed=1"}) {
        FlowRun run;
        UseRange(run);
        run.options.ads = bad;
        EXPECT_EQ(run.Play(""), app::kRunBadInput) << bad;
        EXPECT_NE(run.errors().find("--ads"), std::string::npos) << run.errors();
    }
}


TEST(AdFlowTest, TheAutomaticPlayerWaitsOutTheInterstitialOfARestartBeforeReadingTheBriefing) {
    // Restart on the pause panel shows the interstitial pre-loaded at start-up; the mission
    // loads behind it. Nothing of the game can be touched until the ad has gone.
    FlowRun run;
    run.options.mission = "campaign:10";
    const std::string script = StartAfter(1) +
                               "wait 12\n"  // past the interstitial's load at start-up
                               "tap HUD/ControllerPanel/PauseBtn\n"
                               "wait 1\n"
                               "tap HUD/PausePanel/Restart\n"
                               "until ad kind=interstitial action=show within 5\n"
                               "auto on\n"
                               "until result within 90\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    const int shown = run.IndexOf("ad", {{"kind", "interstitial"}, {"action", "show"}});
    const int closed = run.IndexOf("ad", {{"kind", "interstitial"}, {"action", "close"}}, shown);
    ASSERT_GE(closed, 0) << run.Dump();
    const int start = run.IndexOf("click", {{"path", "HUD/BriefingPanel/StartBtn"}}, shown);
    ASSERT_GT(start, closed) << "the briefing's start was pressed under the ad\n" << run.Dump();
    EXPECT_GE(RealOf(run.trace()[start]) - RealOf(run.trace()[closed]), AutoPlayer::kReadSeconds - 0.05)
        << "the briefing is read once the ad has gone";
    EXPECT_GT(run.IndexOf("press", {{"path", kFireButton}}, shown), closed) << "no shot under the ad";
}

}  // namespace
}  // namespace sniper::test
