// The decisive bullet and the last kill: everyone freezes while the bullet flies and
// moves again when the target counter runs out. And the roster's commands are reachable
// by their names, as the gun, the health code and the referee call them.
#include <string>

#include "mission/EnemyCounter.h"
#include "mission/commands/CommandsFixture.h"

namespace sniper::test {

namespace {

class LastKillTest : public CommandsFixture {
protected:
    /// Two targets and a bystander, with the target counter on the mission.
    mission_initial_work* Roster() {
        mission_initial_work* roster = Mission({{"Target1", ""}, {"Target2", ""}, {"Bystander", "walk: true"}},
                                               "all_humans: " + List({"Target1", "Target2", "Bystander"}));
        counter = roster->gameObject()->AddComponent<EnemyCounter>();
        counter->SetTotalEnemies(2);
        return roster;
    }
    bool Frozen(const std::string& name) {
        return AI(name)->wait_for_bullet && Anim(name)->speed == 0.0f && Agent(name)->speed == 0.0f;
    }
    EnemyCounter* counter = nullptr;
};

TEST_F(LastKillTest, EveryoneWaitsForTheBulletUntilTheLastTargetFalls) {
    mission_initial_work* roster = Roster();
    roster->wait_for_bullet_hit_fun();
    for (const char* n : {"Target1", "Target2", "Bystander"}) EXPECT_TRUE(Frozen(n)) << n;

    Kill("Target1");
    EXPECT_EQ(counter->TotalEnemies(), 1);
    EXPECT_TRUE(Frozen("Bystander"));
    EXPECT_TRUE(Frozen("Target2"));

    Kill("Target2");
    EXPECT_EQ(counter->TotalEnemies(), 0);
    EXPECT_FALSE(AI("Bystander")->wait_for_bullet);
    EXPECT_FLOAT_EQ(Anim("Bystander")->speed, 1.0f);
    EXPECT_FLOAT_EQ(Agent("Bystander")->speed, 1.0f);
    // The fallen play their deaths out where they lie.
    for (const char* n : {"Target1", "Target2"}) {
        EXPECT_FALSE(AI(n)->wait_for_bullet) << n;
        EXPECT_FLOAT_EQ(Anim(n)->speed, 1.0f) << n;
        EXPECT_FLOAT_EQ(Agent(n)->speed, 0.0f) << n;
    }
}

TEST_F(LastKillTest, AKillBeyondTheLastDoesNotWakeTheBystandersAgain) {
    mission_initial_work* roster = Roster();
    Kill("Target1");
    Kill("Target2");
    roster->wait_for_bullet_hit_fun();  // a later decisive shot freezes the survivors
    ASSERT_TRUE(Frozen("Bystander"));
    Kill("Bystander");                  // the counter goes below zero
    EXPECT_EQ(counter->TotalEnemies(), -1);
    EXPECT_TRUE(AI("Bystander")->wait_for_bullet);
}

TEST(MissionCommandNames, EveryOperationIsReachableByItsName) {
    const ClassInfo* cls = ClassRegistry::Get().Find("mission_initial_work");
    ASSERT_TRUE(cls);
    for (const char* op :
         {"SetTimeScale", "initial_behaviours", "initial_behaviours_redo", "indicator_work_fun",
          "turn_on_indicator_for_tutorialvl1", "headshot_indicator_show", "headshot_indicator_hide",
          "agent_indicator_show", "agent_indicator_hide", "run_fun", "panic_fun", "panic_fun_only_enemy",
          "shoot_at_player_fun", "shoot_at_player_fun_2", "goback_fun", "halt_car_fun", "halt_not_car_fun",
          "wait_for_bullet_hit_fun", "AfterHit", "passive_enemy_death_fun", "halt_everyone", "halt_everyone_zombie"})
        EXPECT_TRUE(cls->FindMethod(op)) << op;
    // Fields the gun, the counter and the HUD read by name.
    for (const char* field : {"bullet_check", "bullets_check_number", "special_ending_bool", "doubleCaaameraa",
                              "score_based_level_check", "score_required_val", "isTimeScaleZero"})
        EXPECT_TRUE(cls->FindField(field)) << field;
}

}  // namespace
}  // namespace sniper::test
