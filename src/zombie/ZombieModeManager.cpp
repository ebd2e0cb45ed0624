/*
 * Takes a lost zombie game through failure, revive and final payout, writing the results to the
 * HUD and the stored settings. Failure stops the game through GameStat, clears the zombies away
 * and puts up the revive panel; a revive reverses those flags, refills clock and fence and sets
 * the zombie game going again. The revive flag is kept both here and on GameStat, and the two
 * copies are changed together. Scoring reads its counts from the running Level_zombie_work, with
 * zeros when there is none. The other singletons are looked up on each call and skipped when
 * absent.
 */
#include "zombie/ZombieModeManager.h"
#include "core/Saturating.h"

#include <string>

#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/store/StoredSettings.h"
#include "weapon/Gun.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieLinks.h"

SNIPER_COMPONENT(sniper::ZombieModeManager)

namespace sniper {

namespace {
// Unset references are skipped, so a scene that leaves out a piece of the HUD still runs.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Write(const Ref<Text>& t, const std::string& value) {
    if (t) t->SetText(value);
}
void ShowGunView(bool on) {
    if (GameStat* referee = GameStat::instance.get()) Show(referee->GunView, on);
}
void ShowRevivePanel(bool on) {
    if (UIManager* hud = UIManager::instance.get()) Show(hud->revivePanel, on);
}
}  // namespace

void ZombieModeManager::Awake() {
    // A second manager replaces the first one: the scene's own is the one to keep talking to.
    if (instance && instance.get() != this) Destroy(instance.get());
    instance = this;
}

void ZombieModeManager::OnDestroy() {
    // When a newer manager has already taken over `instance`, the old one's destruction must leave
    // that pointer alone.
    if (instance.get() == this) instance = nullptr;
}

void ZombieModeManager::Start() {
    if (mortar) mortar->gameObject()->SetActive(false);
    // The flag is static and outlives a scene, so it is set afresh instead of keeping what an
    // earlier game left in it.
    Gun::Active = true;
}

void ZombieModeManager::FailFun_zombie() {
    GameStat* referee = GameStat::instance.get();
    // Stays clear for as long as the game is lost; revive_back sets it again.
    if (referee) referee->CheckPauseFlag = false;
    ShowRevivePanel(true);
    ShowGunView(false);
    if (referee) referee->ZombieGameLost();  // stops both countdowns and the fence
    Level_zombie_work* game = Level_zombie_work::instance.get();
    if (game) game->hide_zombies();
    revive_zombie_mode_bool = true;
    // GameStat's copy is the one the fence trigger checks before it plays the alarm. With it set,
    // the Stop below holds even if a zombie is still touching the fence.
    if (referee) referee->revive_zombie_mode_bool = true;
    if (game && game->alarm_sound) game->alarm_sound->Stop();
}

void ZombieModeManager::revive_back() {
    GameStat* referee = GameStat::instance.get();
    ShowGunView(true);
    if (referee) {
        referee->flag_fail_zombie = false;
        referee->CheckPauseFlag = true;
    }
    // Static, and possibly still set by the zombie that wore the fence down. A zombie in contact
    // after the revive sets it again through the trigger.
    Level_zombie_work::hiting = false;

    if (Level_zombie_work* game = Level_zombie_work::instance.get()) {
        game->time = Level_zombie_work::kReviveTime;
        game->TimeFlag = true;
        // Fence health counts seconds of contact, so 50 buys 50 s with a zombie at the fence. Both
        // bars are given the same number here so that they agree with it at once.
        game->health_bar_descrease_timer = Level_zombie_work::kReviveFence;
        if (health_bar_fence_slider) health_bar_fence_slider->SetValue(Level_zombie_work::kReviveFence);
        if (health_bar_fence_slider_onUI) health_bar_fence_slider_onUI->SetValue(Level_zombie_work::kReviveFence);
        game->generate_zombies_forrevive();
        game->CancelEnemyInvokes();
        game->timer_myFun();
    }

    revive_zombie_mode_bool = false;
    if (referee) referee->revive_zombie_mode_bool = false;
    // The panel goes 0.3 s after play has resumed. The method is named by a string, so a rename
    // has to be made here and in Reflect as well.
    Invoke("hideReviveForAWhile", kReviveHideDelay);
    adrequests::ShowSmallBannerTop();
    zombielinks::ReportRevive();
}

void ZombieModeManager::hideReviveForAWhile() { ShowRevivePanel(false); }

void ZombieModeManager::score_saver_fun() {
    Level_zombie_work* game = Level_zombie_work::instance.get();
    const int points = game ? game->points_total : 0;
    // Strictly greater, so equalling the record does not count as beating it: with 120 stored, 120
    // points shows the old-record caption, while 121 is stored and shown as new.
    if (points > Prefs().GetInt(keys::hightest_zombies_score)) {
        Prefs().SetInt(keys::hightest_zombies_score, points);
        Write(zombie_high_Score_text_madyal, kNewRecord);
        if (zombie_high_Score_text_madyal) zombie_high_Score_text_madyal->SetColor(zombie_high_Score_text_madyal_color);
    } else {
        Write(zombie_high_Score_text_madyal, kOldRecord);
        if (zombie_high_Score_text_madyal) zombie_high_Score_text_madyal->SetColor(zombie_prev_Score_text_madyal);
    }
    // Read back after the branch above, so it shows this game's score if that was a record and the
    // standing record otherwise.
    Write(zombie_highest_score, std::to_string(Prefs().GetInt(keys::hightest_zombies_score)));

    // Overwrites the previous game's score instead of adding to it, so the cash below is for this
    // game alone: 250 points give 2500 coins.
    Prefs().SetInt(keys::total_Score_zombies, points);
    const int cash = kCoinsPerPoint * Prefs().GetInt(keys::total_Score_zombies);
    Write(total_kills_text, std::to_string(game ? game->zombies_total_killed : 0));
    Write(total_headshot_text, std::to_string(game ? game->zombies_headshot : 0));
    Write(total_cash_text, std::to_string(cash));
    Write(total_Score_text, std::to_string(points));

    // The saturating sum keeps a balance near the integer limit from wrapping round to a negative
    // one. Each call pays out again, so a game must be scored only once.
    Prefs().SetInt(keys::bc_coins, SaturatingAdd(Prefs().GetInt(keys::bc_coins), cash));
    if (UIManager* hud = UIManager::instance.get()) hud->UpdateCoinsTxts();
    // Stored on both paths, whether or not the record was beaten.
    Prefs().SetInt(keys::highscrore_popup, 1);
}

void ZombieModeManager::Reflect(ClassBuilder<ZombieModeManager>& c) {
    using Z = ZombieModeManager;
    // Scene data refers to fields by these strings, so a string has to stay as the scenes spell it
    // even when its member is renamed.
    c.Field("head_shot_combo_image", &Z::head_shot_combo_image)
        .Field("timers_pops", &Z::timers_pops)
        .Field("head_shot_combo_adtion_pop", &Z::head_shot_combo_adtion_pop)
        .Field("zombie_score_text", &Z::zombie_score_text)
        .Field("zombie_tooclose_warning", &Z::zombie_tooclose_warning)
        .Field("head_shot_img", &Z::head_shot_img)
        .Field("health_bar_fence_slider", &Z::health_bar_fence_slider)
        .Field("health_bar_fence_slider_onUI", &Z::health_bar_fence_slider_onUI)
        .Field("fail_condition", &Z::fail_condition)
        .Field("mortor_ammo_text", &Z::mortor_ammo_text)
        .Field("guns_contrl_panel", &Z::guns_contrl_panel)
        .Field("mortor_contrl_panel", &Z::mortor_contrl_panel)
        .Field("aim_of_mortor_dub", &Z::aim_of_mortor_dub)
        .Field("aim_of_mortor_red_dub", &Z::aim_of_mortor_red_dub)
        .Field("change_weapon_btn", &Z::change_weapon_btn)
        .Field("mortor_btn_inchild", &Z::mortor_btn_inchild)
        .Field("mortor_shoot_btn", &Z::mortor_shoot_btn)
        .Field("zombie_boss_cut_scene", &Z::zombie_boss_cut_scene)
        .Field("zombie_image", &Z::zombie_image)
        .Field("zombie_timer", &Z::zombie_timer)
        .Field("fire_circle", &Z::fire_circle)
        .Field("arrow_indicator_mortor", &Z::arrow_indicator_mortor)
        .Field("free_ammo_offer_panel", &Z::free_ammo_offer_panel)
        .Field("pop_up_ammo_gift", &Z::pop_up_ammo_gift)
        .Field("popup_boss_kill", &Z::popup_boss_kill)
        .Field("popup_highscore", &Z::popup_highscore)
        .Field("unlimited_offer_button", &Z::unlimited_offer_button)
        .Field("zombie_highest_score", &Z::zombie_highest_score)
        .Field("zombie_high_Score_text_madyal", &Z::zombie_high_Score_text_madyal)
        .Field("zombie_high_Score_text_madyal_color", &Z::zombie_high_Score_text_madyal_color)
        .Field("zombie_prev_Score_text_madyal", &Z::zombie_prev_Score_text_madyal)
        .Field("revive_zombie_mode_bool", &Z::revive_zombie_mode_bool)
        .Field("level_progress_bool", &Z::level_progress_bool)
        .Field("LevelFail_bool", &Z::LevelFail_bool)
        .Field("total_kills_text", &Z::total_kills_text)
        .Field("total_headshot_text", &Z::total_headshot_text)
        .Field("total_Score_text", &Z::total_Score_text)
        .Field("total_cash_text", &Z::total_cash_text)
        .Field("mortar", &Z::mortar)
        .Method("FailFun_zombie", &Z::FailFun_zombie)
        .Method("revive_back", &Z::revive_back)
        .Method("hideReviveForAWhile", &Z::hideReviveForAWhile)
        .Method("score_saver_fun", &Z::score_saver_fun);
}

}  // namespace sniper
