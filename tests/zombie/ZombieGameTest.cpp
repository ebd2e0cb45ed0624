// The zombie game: the two clocks, the pool, giants, the fence, the combo, the mortar, the
// failures, the revive and the final score.
#include "actors/DamageManager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/animation/Animator.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "zombie/ZombieFixture.h"

namespace sniper::test {
namespace {

// The two clocks agree except on whole minutes, where the giant's shows its own words: 60, 120 and
// 0 give them, 65 and 90 do not. Seconds below ten get a leading zero, so 9 reads 0:09.
TEST(ZombieClocks, TheCountdownAndTheGiantCountdownWriteTheirOwnWay) {
    struct Case {
        int seconds;
        const char* countdown;
        const char* giant;
    };
    for (const Case c : {Case{65, "1:05", "1:05"}, Case{70, "1:10", "1:10"}, Case{60, "1:00", "peek A boo"},
                         Case{9, "0:09", "0:09"}, Case{90, "1:30", "1:30"}, Case{0, "0:00", "peek A boo"},
                         Case{120, "2:00", "peek A boo"}}) {
        // Names the seconds in a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Level_zombie_work::CountdownText(c.seconds), c.countdown);
        EXPECT_EQ(Level_zombie_work::GiantCountdownText(c.seconds), c.giant);
    }
}

using ZombieGame = ZombieFixture;

// Three ticks take the clock from 60 to 57 and the giant's countdown from 30 to 27. The odd 0.05 s
// makes sure the third tick has fallen whatever the rounding of the frames.
TEST_F(ZombieGame, TheCountdownTicksEverySecondAndStopsOnceTheGameHasFailed) {
    Advance(3.05f);
    EXPECT_EQ(game->time, 57);
    EXPECT_EQ(game->giant_generate_timer, 27);
    referee->flag_fail_zombie = true;
    Advance(3.0f);
    EXPECT_EQ(game->time, 57);  // the tick already due finds the game failed and ends the chain
    referee->flag_fail_zombie = false;
    Advance(3.0f);
    EXPECT_EQ(game->time, 57);  // nothing restarts it but a revive
}

TEST_F(ZombieGame, TimeOutIsDecidedByTheClockAtTheCheckOfThatFrame) {
    // A death's seconds land before the check: no time-out.
    game->time = 0;
    // death_delay is the part of a death that comes a second later; called directly, it adds the
    // zombie's 5 seconds to a clock at 0 before the frame's check looks at it.
    Zombie(0)->death_delay();
    Frames(1);
    EXPECT_FALSE(referee->flag_fail_zombie);
    EXPECT_EQ(game->time, 5);
    // At 0 when the check comes: the game is lost by time.
    game->time = 0;
    // One frame is enough, because the check runs every frame and does not wait for the next tick.
    Frames(1);
    EXPECT_TRUE(referee->flag_fail_zombie);
    EXPECT_EQ(game->failReason, FailReason::TimeOut);
    EXPECT_EQ(screen->fail_condition->text(), "Out of Time");
    EXPECT_FALSE(game->TimeFlag);
    // Losing by time also takes the whole pool off the field.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Zombie(i)->gameObject()->activeSelf());
}

// The first kill restores hp at once and leaves the zombie standing until its delay is over, so a
// second hit of 200 kills it again. Both delays then run out, and everything a death brings is
// counted twice.
TEST_F(ZombieGame, AZombieKilledTwiceBeforeItsDelayCountsTwiceAndAddsItsSecondsTwice) {
    DamageManager_zombies* z = Zombie(1);
    z->ApplyDamage(200, Vector3{0, 0, 0}, 10.0f, 0);
    EXPECT_EQ(z->hp, 100);  // back to full at once, parked a second later
    z->ApplyDamage(200, Vector3{0, 0, 0}, 10.0f, 0);
    // Read after both kills, since their seconds arrive only with the delays.
    const int before = game->time;
    Advance(1.05f);
    EXPECT_EQ(game->zombies_total_killed, 2);
    EXPECT_EQ(game->total_zombies_count, 3);
    // One tick is lost in the 1.05 s and two deaths bring 5 seconds each, so a clock at 60 would
    // end at 69.
    EXPECT_EQ(game->time, before - 1 + 10);
    // Each death adds an eighth of the mortar's charge, and two make 0.25.
    EXPECT_FLOAT_EQ(game->_mortor_unlock_val, 0.25f);
    EXPECT_FALSE(z->gameObject()->activeSelf());
    // This is the place of Home, the zombies' init_point.
    EXPECT_EQ(z->transform()->position(), (Vector3{0, 0, 200}));
    EXPECT_TRUE(Find("Screen/Pop1")->activeSelf());
    EXPECT_EQ(Find("Screen/Pop1")->GetComponent<Text>()->text(), "+5 sec");
}

// The first death runs with no_ragdoll cleared and shows no Die state. The end of its delay sets
// the flag again, so the second death, otherwise the same, does play it.
TEST_F(ZombieGame, ADeathPlaysTheDeathPoseOnlyWhenNoRagdollIsSetWhichEveryDeathSetsAgain) {
    DamageManager_zombies* z = Zombie(2);
    z->no_ragdoll = false;
    z->ApplyDamage(200, Vector3{0, 0, 0}, 10.0f, 0);
    Frames(1);
    EXPECT_FALSE(z->GetComponent<Animator>()->IsInState("Die"));
    Advance(1.05f);
    EXPECT_TRUE(z->no_ragdoll);
    // Brought back by hand, as the game itself would wait out the five seconds and then leave the
    // moment to chance.
    z->gameObject()->SetActive(true);
    Frames(1);
    z->ApplyDamage(200, Vector3{0, 0, 0}, 10.0f, 0);
    Frames(1);
    EXPECT_TRUE(z->GetComponent<Animator>()->IsInState("Die"));
}

// KillAndPark uses 1.05 s, and 3.8 more make 4.85, just short of the five. After that the return
// is random, so the second wait is long: even 60 frames without one have odds of 0.8 to the power
// 60, about one in 650,000.
TEST_F(ZombieGame, AParkedZombieComesBackOnlyOnceFiveSecondsHavePassedSinceItsFirstDeath) {
    DamageManager_zombies* z = Zombie(3);
    KillAndPark(*z);
    Advance(3.8f);  // 4.85 s since the death
    EXPECT_FALSE(z->gameObject()->activeSelf());
    Advance(4.0f);  // one chance in five a frame, for four seconds
    EXPECT_TRUE(z->gameObject()->activeSelf());
    EXPECT_GT(z->timer, 5.0f);
    // The parked zombie had left the count at 4, and its return brings it back to 5.
    EXPECT_EQ(game->total_zombies_count, 5);
    EXPECT_EQ(z->transform()->position().z, 80.0f);  // at a spawn point
}

// Goes through a giant's full round: the countdown reaches 0 and sends it out, stays at 0 while it
// lives, and starts again at its death. The stored giant number goes from 1 to 2 as the second one
// appears.
TEST_F(ZombieGame, OnlyTheFirstGiantOfAGamePlaysTheCutScene) {
    game->giant_generate_timer = 2;
    Advance(2.1f);
    // An assertion rather than an expectation, because the later steps mean nothing if no giant
    // has come.
    ASSERT_TRUE(game->giant_is_here_bool);
    EXPECT_TRUE(game->oneTimeBossCutScene);
    EXPECT_EQ(engine.store().GetInt(keys::gaint_zombie_num), 1);
    EXPECT_TRUE(Giant(0)->gameObject()->activeSelf());
    EXPECT_EQ(Giant(0)->transform()->position().z, 80.0f);
    Advance(8.0f);
    EXPECT_EQ(game->giant_generate_timer, 0);  // the countdown waits for the giant's death

    // The giant's death hands the countdown its 60 seconds and restarts it.
    Giant(0)->hp = 0;
    // The giant's death has a delay of a second as well, and 1.1 s lets it pass.
    Advance(1.1f);
    EXPECT_FALSE(game->giant_is_here_bool);
    EXPECT_EQ(Giant(0)->hp, 1500);
    EXPECT_TRUE(Find("Screen/GiantDown")->activeSelf());
    // The countdown gets 60 and ticks once at the moment it restarts, hence 59.
    EXPECT_EQ(game->giant_generate_timer, 59);
    Advance(2.0f);
    EXPECT_FALSE(Find("Screen/GiantDown")->activeSelf());

    // The next giant is the other one, with no cut scene.
    game->giant_generate_timer = 1;
    // At 1 the countdown needs a single tick, and 1.1 s holds at least one wherever the last tick
    // fell.
    Advance(1.1f);
    EXPECT_TRUE(Giant(1)->gameObject()->activeSelf());
    EXPECT_EQ(engine.store().GetInt(keys::gaint_zombie_num), 2);
}

// No fence volume is loaded here, so the test moves the hiting flag itself. While it is up the
// fence loses one point a second, 40 to 39 in the first second, and while it is down the value
// holds.
TEST_F(ZombieGame, AZombieAtTheFenceWearsItDownUntilItIsBreached) {
    Level_zombie_work::hiting = true;
    Advance(1.0f);
    EXPECT_TRUE(Find("Screen/Warning")->activeSelf());
    EXPECT_NEAR(screen->health_bar_fence_slider_onUI->value(), 39.0f, 0.05f);
    Level_zombie_work::hiting = false;
    Advance(1.0f);
    EXPECT_FALSE(Find("Screen/Warning")->activeSelf());
    EXPECT_NEAR(game->health_bar_descrease_timer, 39.0f, 0.05f);
    game->health_bar_descrease_timer = 0.5f;
    Level_zombie_work::hiting = true;
    // Half a point is left, and 0.6 s at one point a second uses it up.
    Advance(0.6f);
    EXPECT_TRUE(referee->flag_fail_zombie);
    EXPECT_EQ(game->failReason, FailReason::FenceDestroyed);
    EXPECT_EQ(screen->fail_condition->text(), "fence breached");
    EXPECT_TRUE(screen->revive_zombie_mode_bool);
    // The flag is static and would otherwise still be up when the next test starts.
    Level_zombie_work::hiting = false;
}

// The first head shot only opens the chain, so three shots count as two. When the chain runs out
// it pays 2 x 30 = 60 seconds, while the points are 50 for the chain as a whole.
TEST_F(ZombieGame, ChainedHeadShotsWinThirtySecondsEachAndFiftyPointsAtTheEnd) {
    game->HeadShot();
    game->HeadShot();
    game->HeadShot();
    Frames(1);
    EXPECT_TRUE(Find("Screen/Combo")->activeSelf());
    EXPECT_EQ(Find("Screen/Combo/Count")->GetComponent<Text>()->text(), "2");
    const int before = game->time;
    Advance(3.05f);
    EXPECT_FALSE(game->head_shot_bool_combo);
    EXPECT_EQ(game->zombies_headshot, 3);
    // Three ticks pass during the wait, so a clock at 60 would end at 60 - 3 + 60 = 117.
    EXPECT_EQ(game->time, before - 3 + 60);
    EXPECT_EQ(game->points_total, 50);
    EXPECT_EQ(Find("Screen/ComboAward")->GetComponent<Text>()->text(), "30 secs X2");
}

// The charge is set directly to eight times one death's share, which makes it full without killing
// eight zombies.
TEST_F(ZombieGame, EightDeathsChargeTheMortarAndGoingBackToTheRifleSpendsTheCharge) {
    game->_mortor_unlock_val = 8 * DamageManager_zombies::kCharge;
    Frames(1);
    EXPECT_TRUE(game->mortor_use_bool);
    EXPECT_TRUE(screen->mortor_btn_inchild->interactable);
    EXPECT_TRUE(Find("Screen/FireCircle")->activeSelf());
    EXPECT_EQ(engine.store().GetInt(keys::arrow_indicator_mortor), 1);
    // The charge is spent on the way back from the mortar, so the mortar has to be taken up first.
    game->change_weapon(Level_zombie_work::kMortarCode);
    game->change_weapon(0);
    EXPECT_FALSE(game->mortor_use_bool);
    EXPECT_EQ(game->_mortor_unlock_val, 0.0f);
    EXPECT_EQ(screen->change_weapon_btn->fillAmount(), 0.0f);
    EXPECT_FALSE(screen->mortor_btn_inchild->interactable);

    // With free ammunition the charge stays full.
    game->free_ammo_one_mission();
    EXPECT_EQ(game->bullets, Level_zombie_work::kFreeAmmo);
    game->change_weapon(0);
    // The charge had just been spent down to 0, so this 1 shows that free ammunition fills it as
    // well as keeping it.
    EXPECT_EQ(game->_mortor_unlock_val, 1.0f);
    EXPECT_TRUE(game->unlimited_ammo_bool);
}

// highscrore_popup decides whether a record may show. Unset, it holds back both the pop-up and the
// stored record even though 500 beats 10; at 1 the record shows and is stored; at 2 it has been
// shown.
TEST_F(ZombieGame, TheRecordPopsUpOnlyAfterAFinishedGame) {
    engine.store().SetInt(keys::hightest_zombies_score, 10);
    game->points_total = 500;
    Frames(2);
    EXPECT_FALSE(Find("Screen/Record")->activeSelf());
    EXPECT_EQ(engine.store().GetInt(keys::hightest_zombies_score), 10);

    engine.store().SetInt(keys::highscrore_popup, 1);  // a game has been finished before
    Frames(1);
    EXPECT_TRUE(Find("Screen/Record")->activeSelf());
    EXPECT_EQ(engine.store().GetInt(keys::highscrore_popup), 2);
    EXPECT_EQ(engine.store().GetInt(keys::hightest_zombies_score), 500);
}

// Two head shots leave a chain open that would pay 50 points when it ends. The game is lost and
// its final score taken before that moment.
TEST_F(ZombieGame, ALostGameScoresNothingMoreNorSetsARecordAfterItsFinalScore) {
    game->HeadShot();
    game->HeadShot();
    game->time = 0;
    Frames(1);
    ASSERT_TRUE(referee->flag_fail_zombie);
    screen->score_saver_fun();
    // Four seconds go well past the end of the chain, so an award still on its way would have
    // arrived.
    Advance(4.0f);
    EXPECT_EQ(game->points_total, 0);
    EXPECT_EQ(engine.store().GetInt(keys::hightest_zombies_score), 0);
}

// The first checks follow revive_back with no frame in between, so everything they look at has to
// be done inside that call.
TEST_F(ZombieGame, TheReviveBringsEveryoneBackWithTwoMinutesAndAFenceOfFifty) {
    game->time = 0;
    Frames(1);
    ASSERT_TRUE(referee->flag_fail_zombie);
    screen->revive_back();
    EXPECT_FALSE(referee->flag_fail_zombie);
    EXPECT_FALSE(referee->revive_zombie_mode_bool);
    EXPECT_TRUE(referee->CheckPauseFlag);
    EXPECT_TRUE(game->TimeFlag);
    // The clock is set to 120 and ticks at once; the giant's countdown goes from 60 to 59 in the
    // same way.
    EXPECT_EQ(game->time, 119);  // one tick at once
    EXPECT_EQ(game->health_bar_descrease_timer, 50.0f);
    EXPECT_EQ(screen->health_bar_fence_slider_onUI->value(), 50.0f);
    EXPECT_EQ(game->giant_generate_timer, 59);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Zombie(i)->gameObject()->activeSelf());
        // Zombie 0 stands at x -20 and zombie 3 at -20 + 30 = 10, so each has its own point and
        // none is left to chance.
        EXPECT_EQ(Zombie(i)->transform()->position().x, -20.0f + 10.0f * i);  // spawn point i
    }
    // Two more ticks, 119 to 117, show that the clock runs on after the revive.
    Advance(2.05f);
    EXPECT_EQ(game->time, 117);
    EXPECT_FALSE(referee->flag_fail_zombie);
}

// A civilian shot loses the game like any other failure: the revive brings the clock back,
// and it runs on, because the civilian's death did not count the game's counter down.
TEST_F(ZombieGame, ARevivedGameAfterACivilianShotHasItsClockRunning) {
    // The mode is a static value that outlives the test, so it is put back to 0 at the end.
    mode_selection_script::game_mode_number = 3;
    GameObject* crew = Load(R"(
name: Crew
tag: Civilian
components:
  - DamageManager: { hp: 50 }
  - FailDueToInnocentKilledZombie: {}
)");
    Frames(1);
    crew->GetComponent<DamageManager>()->ApplyDamage(100, nullptr);
    Frames(1);
    ASSERT_TRUE(referee->flag_fail_zombie);
    // The loss is traced exactly once, though the watcher goes on running.
    EXPECT_EQ(trace.Count("result", {{"value", "lost"}}), 1u);
    screen->revive_back();
    Advance(3.05f);
    // The revive leaves 119 and 59, and three ticks bring them to 116 and 56. A clock that had
    // stayed stopped would still show the first pair.
    EXPECT_EQ(game->time, 116);
    EXPECT_EQ(game->giant_generate_timer, 56);
    // The counter holds a single target. Had the civilian's death counted as one, it would have
    // reached zero and the game could have been won.
    EXPECT_EQ(trace.Count("result", {{"value", "won"}}), 0u);
    mode_selection_script::game_mode_number = 0;
}

// The first score of 30 is under the record of 40, the second of 70 above it, so the two calls
// cover both labels.
TEST_F(ZombieGame, TheFinalScorePaysTenCoinsAPointAndKeepsTheRecord) {
    engine.store().SetInt(keys::bc_coins, 100);
    engine.store().SetInt(keys::hightest_zombies_score, 40);
    game->points_total = 30;
    screen->score_saver_fun();
    EXPECT_EQ(engine.store().GetInt(keys::total_Score_zombies), 30);
    // 100 coins were there and 30 points pay 300 more. The cash text shows only the 300 earned,
    // not the new total.
    EXPECT_EQ(engine.store().GetInt(keys::bc_coins), 400);
    EXPECT_EQ(engine.store().GetInt(keys::hightest_zombies_score), 40);
    // This marks a finished game, which a later game needs before its record may pop up.
    EXPECT_EQ(engine.store().GetInt(keys::highscrore_popup), 1);
    EXPECT_EQ(screen->zombie_high_Score_text_madyal->text(), "Previous Highscore");
    EXPECT_EQ(Find("Screen/Cash")->GetComponent<Text>()->text(), "300");

    game->points_total = 70;
    screen->score_saver_fun();
    EXPECT_EQ(engine.store().GetInt(keys::hightest_zombies_score), 70);
    EXPECT_EQ(screen->zombie_high_Score_text_madyal->text(), "New Highscore");
    EXPECT_EQ(Find("Screen/Best")->GetComponent<Text>()->text(), "70");
}

TEST_F(ZombieGame, TheSecondGameOffersFreeAmmunitionAndPausesTheGameForIt) {
    // The fixture's game was the first; this is the second.
    EXPECT_EQ(engine.store().GetInt(keys::showammo_Panel), 1);
    // This second level runs beside the fixture's and becomes the instance, so the call that
    // closes the offer goes through instance. The game pointer still means the first level.
    Load("name: Second\ncomponents: [ {Level_zombie_work: {free_ammo_offer_panel: Second/Offer}} ]\n"
         "children: [ {name: Offer, active: false} ]\n");
    Advance(2.1f);
    EXPECT_EQ(engine.store().GetInt(keys::showammo_Panel), 2);
    EXPECT_TRUE(Find("Second/Offer")->activeSelf());
    // The offer stops game time, and it stays stopped until the offer is closed.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Level_zombie_work::instance->free_ammo_fun_off();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Find("Second/Offer")->activeSelf());
}

// Only the old component goes; its object Screen is still found. The fixture's screen pointer must
// not be used after this.
TEST_F(ZombieGame, ASecondZombieScreenReplacesTheFirst) {
    GameObject* second = Load("name: Screen2\ncomponents: [ {ZombieModeManager: {}} ]\n");
    Frames(1);
    EXPECT_EQ(ZombieModeManager::instance.get(), second->GetComponent<ZombieModeManager>());
    EXPECT_EQ(Find("Screen")->GetComponent<ZombieModeManager>(), nullptr);
}

TEST_F(ZombieGame, TheOffersVideoButtonClosesTheOfferAndAsksForTheFreeAmmunitionVideo) {
    Load("name: Ads\ncomponents: [ {_ads_manager: {}} ]\n");
    Frames(1);
    // The fixture's level has no offer panel, so the pause and its end are all there is to see
    // here.
    game->free_ammo_fun();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    game->free_ammo_one_missionreward_fun();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The code is what tells this rewarded video from the others, so the request has to carry it.
    EXPECT_EQ(trace.Count("ad", {{"kind", "rewarded"}, {"action", "request"}, {"code", "5"}}), 1u);
    EXPECT_FALSE(game->unlimited_ammo_bool);  // until the video is watched and granted
}

}  // namespace
}  // namespace sniper::test
