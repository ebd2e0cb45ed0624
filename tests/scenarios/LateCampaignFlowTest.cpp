// Campaign missions 27 to 35 lost by their own rules, played through the runner as a player
// would: worn down by the rooftop guards or by a bandit whose partner was shot, the
// policeman shot while nobody helps, an inmate's guard killed, the helicopter leaving, the
// gunman reaching the van after a missed shot, the bag carried off (or its courier shot
// before he had it), a climber reaching the foot of the wall, the informers executed. And
// the end of the campaign: Next after its last mission opens the menu on brave heart, and a
// career walks the menu from the last campaign missions on to brave heart's first.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/mode_selection_script.h"
#include "scenarios/FlowRun.h"

namespace sniper::test {
namespace {

constexpr const char* kStart = "wait 1.5\ntap HUD/BriefingPanel/StartBtn\n";
constexpr const char* kFireBtn = "HUD/ControllerPanel/FireBtn";

/// One shot at `path` (an object of the mission) through the zoomed scope; the player then
/// leaves the controls alone.
std::string ShotAt(const std::string& path) {
    return std::string("wait 1.5\nslider HUD/ControllerPanel/ZoomSlider -10\nwait 1\naim ") + path + "\nwait 0.5\npress " +
           kFireBtn + "\nwait 0.1\nrelease " + kFireBtn + "\n";
}

struct LossCase {
    const char* name;
    int mission;
    std::string play;    ///< what the player does after the start
    const char* reason;  ///< the fail panel's reason
    double notBefore;    ///< game seconds: the loss comes no earlier
    double within;       ///< and the result within this many seconds of the play
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class LateCampaignLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(LateCampaignLossTest, TheMissionIsLostByItsOwnRule) {
    const LossCase& c = GetParam();
    FlowRun run;
    run.options.mission = "campaign:" + std::to_string(c.mission);
    const std::string script = std::string(kStart) + c.play + "until result within " + std::to_string(c.within) +
                               "\nwait 1.5\n";
    ASSERT_EQ(run.Play(script), app::kRunOk) << run.errors() << run.Dump();
    const auto lost = run.Events("result", {{"value", "lost"}});
    ASSERT_EQ(lost.size(), 1u) << run.Dump();
    EXPECT_TRUE(run.Events("result", {{"value", "won"}}).empty());
    EXPECT_GE((*lost.front())["time"].get<double>(), c.notBefore);
    EXPECT_NE(run.First("text", {{"path", "HUD/FailPanel/FailReason"}, {"value", c.reason}}), nullptr) << run.Dump();
}

const std::string k27 = "Level_27(Clone)/", k29 = "Level_29(Clone)/", k30 = "Level_30(Clone)/";
const std::string k32 = "Level_32(Clone)/", k33 = "Level_33(Clone)/";

INSTANTIATE_TEST_SUITE_P(
    Campaign, LateCampaignLossTest,
    ::testing::Values(
        // One guard down: the other two turn on the player and wear him down in about 8 s.
        LossCase{"RooftopGuardsWearThePlayerDown", 27, ShotAt(k27 + "Targets/Guard3/mixamorig:Head"),
                 "THE GUARDS SHOT YOU DOWN.", 10, 30},
        LossCase{"NobodyHelpsAndThePolicemanIsShot", 28, "", "THEY SHOT THE POLICEMAN.", 25, 40},
        // Black shot: his partner Blue fires back, 5 health a second.
        LossCase{"TheShotBanditsPartnerWearsThePlayerDown", 29, ShotAt(k29 + "Targets/Black/mixamorig:Head"),
                 "THE BANDITS SHOT YOU DOWN.", 24, 40},
        LossCase{"AGuardShotInTheYard", 30, ShotAt(k30 + "Innocents/Guard1/mixamorig:Head"), "YOU KILLED AN INNOCENT.",
                 0, 10},
        LossCase{"TheHelicopterLeavesAfterItsTime", 31, "", "THE HELICOPTER GOT AWAY WITH THE INTEL.", 129.5, 140},
        LossCase{"AMissedShotSendsTheGunmanToTheVan", 32, ShotAt(k32 + "Scenery/House"), "HE GOT AWAY.", 4, 30},
        LossCase{"TheCourierWalksOffWithTheBag", 33, "", "THE EXPLOSIVES ARE GONE.", 25, 60},
        LossCase{"AShotBeforeTheBagSendsTheCourierRunning", 33, ShotAt(k33 + "Scenery/Stall"), "THE EXPLOSIVES ARE GONE.",
                 5, 60},
        // Still an innocent: the loss is at once (the panel gives the mission's own reason).
        LossCase{"TheCourierShotBeforeHeHasTheBag", 33, ShotAt(k33 + "Targets/Courier/mixamorig:Head"),
                 "THE EXPLOSIVES ARE GONE.", 0, 10},
        LossCase{"AClimberReachesTheFootOfTheWall", 34, "", "ONE OF THEM GOT DOWN AND AWAY.", 12, 40},
        LossCase{"TheExecutionerReachesTheInformers", 35, "", "THEY KILLED OUR INFORMERS.", 10, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// After the campaign's last mission, Next moves the mode on to brave heart and the menu
// opens on the brave-heart missions.
TEST(LateCampaignFlowTest, NextAfterTheLastMissionOpensTheMenuOnBraveHeart) {
    FlowRun run;
    run.options.mission = "campaign:35";
    run.options.autoPlayer = true;
    ASSERT_EQ(run.Play("until result value=won within 120\nuntil scene name=Menu Scene within 30\nwait 3\n"),
              app::kRunOk)
        << run.errors() << run.Dump();
    EXPECT_EQ(mode_selection_script::game_mode_number, mode_selection_script::kBraveHeart);
    const int menu = run.IndexOf("scene", {{"name", "Menu Scene"}});
    // The level selection opens on the brave-heart list, its first mission selected.
    EXPECT_GE(run.IndexOf("active", {{"path", "Canvas/LevelSelection"}, {"value", "true"}}, menu), menu) << run.Dump();
    EXPECT_GE(run.IndexOf("pref", {{"key", "level_num_brave"}, {"value", "0"}}, menu), menu);
    EXPECT_EQ(run.IndexOf("pref", {{"key", "level_num"}}, menu), -1) << "the campaign's selection is left alone";
    EXPECT_GE(run.IndexOf("active", {{"path", "Canvas/LevelSelection/ModeFinishedPrompt"}, {"value", "true"}}, menu), menu)
        << "the finished campaign is announced";
    auto store = run.Store();
    EXPECT_EQ(store->GetInt("level_complete"), 34) << "the finished campaign's progress is kept at its last mission";
    EXPECT_EQ(store->GetInt("mode_brave_heart_lock"), 1);
}

// A career through the menu at the end of the campaign: mission 34 won, the menu walked to
// mission 35, won, and on to the first brave-heart mission.
TEST(LateCampaignFlowTest, ACareerPlaysTheLastCampaignMissionsAndGoesOnToBraveHeart) {
    FlowRun run;
    run.options.mission = "campaign:34";
    run.options.career = true;
    ASSERT_EQ(run.Play("until log message=auto: menu: play BRAVE HEART MISSION 1 within 300\n"), app::kRunOk)
        << run.errors() << run.Dump();
    const auto lines = run.AutoLines();
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto start34 = at("mission start: LEVEL 34 (Target: The three men climbing down), 3 targets");
    const auto play35 = at("menu: play CAMPAIGN MISSION 35");
    const auto start35 = at("mission start: LEVEL 35 (Target: The four gang members), 4 targets");
    const auto brave = at("menu: play BRAVE HEART MISSION 1");
    EXPECT_LT(start34, play35);
    EXPECT_LT(play35, start35);
    EXPECT_LT(start35, brave);
    EXPECT_LT(brave, static_cast<long>(lines.size())) << run.Dump();
    EXPECT_EQ(run.Events("result", {{"value", "won"}}).size(), 2u);
    EXPECT_TRUE(run.Events("result", {{"value", "lost"}}).empty());
}

}  // namespace
}  // namespace sniper::test
