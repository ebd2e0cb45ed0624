/*
 * Runs one zombie game: two one-second countdowns, the fence, the zombie pool, the giants,
 * headshot combos, the mortar and the free ammunition offer. Start collects references and
 * schedules timer_myFun and giant_gen_timer_fun, which reschedule themselves while GameRunning
 * holds. Update polls the shared state each frame and turns it into display, respawns and failure;
 * time and fence losses both go through Fail. ZombieModeManager and UIManager supply the widgets,
 * and stored settings carry the giant's turn, the record and the offer count from one game to the
 * next.
 */
#include "zombie/Level_zombie_work.h"
#include "core/Saturating.h"

#include "actors/Behaviour_AI.h"
#include "platform/engine/Engine.h"
#include "platform/animation/Animator.h"
#include "zombie/briefing_cam_zombie.h"
#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "mission/mission_briefing_script.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "weapon/FPSController.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/Gun.h"
#include "weapon/GunHanddle.h"
#include "zombie/DamageManager_zombies.h"
#include "zombie/ZombieLinks.h"
#include "zombie/ZombieModeManager.h"

SNIPER_COMPONENT(sniper::Level_zombie_work)

namespace sniper {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

/// The text on `go` or, failing that, on its first descendant that has one.
Text* TextOf(GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<Text>()) return t;
    return go->GetComponentInChildren<Text>(true);
}

void Write(GameObject* go, const std::string& value) {
    if (Text* t = TextOf(go)) t->SetText(value);
}

// A missing GameStat counts as not failed, so the game goes on without one.
bool ZombieFailed() { return GameStat::instance && GameStat::instance->flag_fail_zombie; }

// A missing EnemyCounter and a total of zero both read as not running, which ends each countdown
// at its next call.
bool CounterRunning() { return EnemyCounter::instance && EnemyCounter::instance->TotalEnemies() != 0; }

ZombieModeManager* Manager() { return ZombieModeManager::instance.get(); }

// Drops a fire press that is still held, so it does not carry on into the cut scene or the revived
// game.
void StopFireInput() {
    if (FPSInputControllerMobile* touch = FPSInputControllerMobile::instance.get()) touch->shoot_bool = false;
}

void SetFence(float value) {
    if (ZombieModeManager* m = Manager()) {
        if (m->health_bar_fence_slider) m->health_bar_fence_slider->SetValue(value);
        if (m->health_bar_fence_slider_onUI) m->health_bar_fence_slider_onUI->SetValue(value);
    }
}

// Warps an active agent as well as setting the transform, so that the agent's position on the mesh
// agrees with the object's. An inactive object only has its transform moved, so callers that want
// the warp must activate it first.
void MoveTo(GameObject& go, const GameObject& point) {
    if (auto* agent = go.GetComponent<NavMeshAgent>(); agent && agent->IsActiveAndEnabled())
        agent->Warp(point.transform()->position());
    go.transform()->SetPosition(point.transform()->position());
    go.transform()->SetRotation(point.transform()->rotation());
}
}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void Level_zombie_work::Awake() { instance = this; }

// Clears the shared pointer only if it still names this object; a newer level that has already
// registered in Awake keeps its place.
void Level_zombie_work::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void Level_zombie_work::Start() {
    // Has to come first: the player, the cut scene camera and the giant's timer used further down
    // may be filled in here.
    TakeReferences();

    // The remainder of the stored turn picks one of two giants: 4 gives index 0, 5 gives index 1.
    // It is only read here; GenerateGiant moves it on.
    Gaint_Zombie_number = Prefs().GetInt(keys::gaint_zombie_num) % 2;
    hiting = false;
    tym_of_headshot_combo = head_combo_value_difrence;
    // A count equal to the pool size means nobody is waiting to respawn. Update calls
    // generate_zombies only once the two differ.
    total_zombies_count = PoolSize();
    for (const Ref<DamageManager_zombies>& z : zombieslist)
        if (z) SendToFence(*z->gameObject());

    UIManager* hud = UIManager::instance.get();
    if (!Timer && hud && hud->timer) Timer = hud->timer->gameObject();
    Show(Timer, true);
    if (hud && hud->totalKills) hud->totalKills->gameObject()->SetActive(false);
    // One call starts the whole chain, since timer_myFun schedules its own next tick. A second
    // pending call would make the clock run twice as fast.
    Invoke("timer_myFun", 1.0f);
    giant_is_here_bool = false;
    Invoke("giant_gen_timer_fun", 1.0f);

    Show(zombie_timer, true);
    if (ZombieModeManager* m = Manager()) {
        Show(m->zombie_image, true);
        // The boss picture is child 1, so the image needs at least two children, and the giant's
        // index needs a sprite in the list.
        if (m->zombie_image && m->zombie_image->transform()->childCount() > 1 &&
            Gaint_Zombie_number < static_cast<int>(ZombieBoss_sprite.size()))
            if (auto* img = m->zombie_image->transform()->GetChild(1)->gameObject()->GetComponent<Image>())
                img->SetSprite(ZombieBoss_sprite[static_cast<std::size_t>(Gaint_Zombie_number)]);
    }
    if (cut_scene_cam && player) cut_scene_cam->transform()->SetPosition(player->transform()->position());

    // The stored value is a small state: 0 leaves the record pop-up off and is kept, 1 arms it for
    // this game, 2 means it was already shown. A 2 left by the last game therefore goes back to 1
    // here.
    if (Prefs().GetInt(keys::highscrore_popup) != 0) Prefs().SetInt(keys::highscrore_popup, 1);
    // Counts games started, without overflowing. Only the game that moves the count from 1 to 2
    // schedules the free ammunition offer.
    const int games = SaturatingAdd(Prefs().GetInt(keys::showammo_Panel), 1);
    Prefs().SetInt(keys::showammo_Panel, games);
    if (games == 2) Invoke("free_ammo_fun", 2.0f);
}

// A reference held by the briefing or the manager replaces the level's own, while an empty one
// leaves it alone. zombie_timer is the exception: the manager's is taken only when the level has
// none.
void Level_zombie_work::TakeReferences() {
    if (mission_briefing_script* briefing = mission_briefing_script::instance.get())
        if (briefing->player) player = briefing->player;
    ZombieModeManager* m = Manager();
    if (!m) return;
    if (m->zombie_boss_cut_scene) cut_scene_cam = m->zombie_boss_cut_scene;
    if (m->free_ammo_offer_panel) free_ammo_offer_panel = m->free_ammo_offer_panel;
    if (m->pop_up_ammo_gift) pop_up_ammo_gift = m->pop_up_ammo_gift;
    if (m->popup_boss_kill) popup_boss_kill = m->popup_boss_kill;
    if (m->popup_highscore) popup_highscore = m->popup_highscore;
    if (m->unlimited_offer_button) unlimited_offer_button = m->unlimited_offer_button;
    if (!zombie_timer && m->zombie_timer) zombie_timer = m->zombie_timer;
}

// --- the two clocks --------------------------------------------------------------------------

bool Level_zombie_work::GameRunning() const { return CounterRunning() && TimeFlag && !ZombieFailed(); }

// Takes one second off and books the next tick. With time at 1 it drops to 0, TimeOutCheck clears
// TimeFlag on a following Update, and the next tick returns without booking another. Once ended
// that way, the chain needs a new call to start again.
void Level_zombie_work::timer_myFun() {
    if (!GameRunning()) return;
    time -= 1;
    if (time <= 9 && timer_tick) timer_tick->Play();
    Invoke("timer_myFun", 1.0f);
}

// Counts down to the giant. From 2, the first call leaves 1 and books another, and the second
// reaches 0 and brings the giant out.
void Level_zombie_work::giant_gen_timer_fun() {
    if (!GameRunning() || giant_is_here_bool) return;
    giant_generate_timer -= 1;
    if (giant_generate_timer > 0) {
        Invoke("giant_gen_timer_fun", 1.0f);
        return;
    }
    // Set before the giant is made, and it blocks further ticks until Start or a revive clears it.
    giant_is_here_bool = true;
    GenerateGiant();
}

std::string Level_zombie_work::CountdownText(int secs) {
    // Seconds always in two digits: a whole minute reads 1:00, the end 0:00.
    const int m = secs / 60, s = secs % 60;
    // 65 seconds splits into 1 and 5 and reads 1:05; 75 reads 1:15.
    return std::to_string(m) + (s <= 9 ? ":0" : ":") + std::to_string(s);
}

std::string Level_zombie_work::GiantCountdownText(int secs) {
    const int m = secs / 60, s = secs % 60;
    // Tests only the seconds part, so 60 and 120 give the phrase just as 0 does, while 61 reads
    // 1:01.
    if (s == 0) return "peek A boo";
    return std::to_string(m) + (s <= 9 ? ":0" : ":") + std::to_string(s);
}

// --- giants ----------------------------------------------------------------------------------

void Level_zombie_work::GenerateGiant() {
    // Chooses the giant from the stored turn and a random entry point, brings it out and then
    // advances the turn. Gaint_Zombie_number keeps the index of the giant just released, because
    // cut_scene_show_giant needs it to aim the camera.
    Gaint_Zombie_number = Prefs().GetInt(keys::gaint_zombie_num) % 2;
    if (!intensiation_points.empty()) init_giant_val = Random::Range(0, static_cast<int>(intensiation_points.size()));
    if (Gaint_Zombie_number < static_cast<int>(giant_zombie.size())) {
        if (GameObject* giant = giant_zombie[static_cast<std::size_t>(Gaint_Zombie_number)].get()) {
            // Activated before the move, since MoveTo and SendToFence use the agent only when it
            // is active and enabled.
            giant->SetActive(true);
            if (init_giant_val < static_cast<int>(intensiation_points.size()))
                if (GameObject* at = intensiation_points[static_cast<std::size_t>(init_giant_val)].get())
                    MoveTo(*giant, *at);
            SendToFence(*giant);
        }
    }
    if (boss_zombie_sound) boss_zombie_sound->Play();
    // Advancing the stored turn makes the next giant the other one: 4 becomes 5, and 5 % 2 is 1.
    // The saturating add keeps the number from overflowing.
    Prefs().SetInt(keys::gaint_zombie_num, SaturatingAdd(Prefs().GetInt(keys::gaint_zombie_num), 1));
    if (!oneTimeBossCutScene) PlayCutScene();
}

// Plays for the first giant of a level only. The steps run as a chain of Invokes: a white panel
// for kCutSceneFlash, the giant's shot for kCutSceneLength, white again for one second, then
// cut_scene_end. The controls are hidden and the pool halted at the start, and both are undone
// only in that last step, so breaking the chain would leave the player without controls.
void Level_zombie_work::PlayCutScene() {
    oneTimeBossCutScene = true;
    UIManager* hud = UIManager::instance.get();
    if (hud && hud->zoomSlider) hud->zoomSlider->SetValue(hud->zoomSlider->minValue);
    StopFireInput();
    HaltPool(true);
    if (hud) {
        Show(hud->controllerPanel, false);
        if (hud->short_briefing_text_cut_scene) hud->short_briefing_text_cut_scene->SetText(kCutSceneShort);
        if (hud->long_briefing_text_cut_scene) hud->long_briefing_text_cut_scene->SetText(kCutSceneLong);
        Show(hud->white_cut_scene_panel, true);
    }
    Invoke("cut_scene_show_giant", kCutSceneFlash);
}

void Level_zombie_work::cut_scene_show_giant() {
    if (UIManager* hud = UIManager::instance.get()) {
        Show(hud->white_cut_scene_panel, false);
        Show(hud->briefingPanelCutScene, true);
    }
    if (cut_scene_cam) {
        cut_scene_cam->SetActive(true);
        GameObject* giant = Gaint_Zombie_number < static_cast<int>(giant_zombie.size())
                                ? giant_zombie[static_cast<std::size_t>(Gaint_Zombie_number)].get()
                                : nullptr;
        // The camera follows the giant's child 3, so the giant needs at least four children. With
        // fewer, the camera keeps the target it had.
        if (giant && giant->transform()->childCount() > 3)
            if (auto* follow = cut_scene_cam->GetComponent<briefing_cam_zombie>())
                follow->target = giant->transform()->GetChild(3);
    }
    Invoke("cut_scene_flash_out", kCutSceneLength);
}

void Level_zombie_work::cut_scene_flash_out() {
    if (UIManager* hud = UIManager::instance.get()) Show(hud->white_cut_scene_panel, true);
    // The turn was advanced when the giant appeared, so this now names the next giant. It must not
    // happen before cut_scene_show_giant has used the old index.
    Gaint_Zombie_number = Prefs().GetInt(keys::gaint_zombie_num) % 2;
    Invoke("cut_scene_end", 1.0f);
}

// Mirrors PlayCutScene: whatever is hidden or halted there has to be restored here.
void Level_zombie_work::cut_scene_end() {
    if (UIManager* hud = UIManager::instance.get()) {
        Show(hud->controllerPanel, true);
        Show(hud->briefingPanelCutScene, false);
        Show(hud->white_cut_scene_panel, false);
    }
    Show(cut_scene_cam, false);
    HaltPool(false);
}

// Reaches only pool zombies that are active at the moment of the call, and not the giants, which
// are kept in a separate list.
void Level_zombie_work::HaltPool(bool halt) {
    for (const Ref<DamageManager_zombies>& z : zombieslist) {
        if (!z || !z->gameObject()->activeInHierarchy()) continue;
        if (auto* ai = z->GetComponent<Behaviour_AI>()) halt ? ai->halt_in_zombie_level() : ai->unhalt_in_zombie_level();
    }
}

// --- every frame -----------------------------------------------------------------------------

void Level_zombie_work::Update() {
    // The order matters: ComboWork runs before TimeOutCheck, so a combo that closes in the same
    // frame the clock reaches 0 can still add its seconds and keep the game alive. ShowClocks
    // comes after both and shows the resulting time.
    const float dt = Time::deltaTime();
    // Adds up how long each dead zombie has been down, which generate_zombies compares with
    // kRespawnDelay. Only slots 0 to 4 are counted here.
    for (int i = 0; i < PoolSize() && i < 5; ++i)
        if (DamageManager_zombies* z = zombieslist[static_cast<std::size_t>(i)].get(); z && z->dead_flag)
            z->timer += dt;
    ShowCharge();
    AlarmWork();
    FenceWork();
    if (ZombieModeManager* m = Manager(); m && m->zombie_score_text)
        m->zombie_score_text->SetText(std::to_string(points_total));
    // A lost game scores nothing more: a combo still running when it ends is dropped, and
    // no record is set after the final score was saved.
    if (!ZombieFailed()) ComboWork();
    if (total_zombies_count != PoolSize()) generate_zombies();
    TimeOutCheck();
    ShowClocks();
    if (!ZombieFailed()) RecordCheck();
}

// Shows the mortar's charge until it is full, then unlocks the button once. mortor_use_bool is the
// latch: it stops this work from repeating each frame until change_weapon clears it on the way
// back to the guns.
void Level_zombie_work::ShowCharge() {
    ZombieModeManager* m = Manager();
    if (mortor_use_bool || !m) return;
    if (m->change_weapon_btn) m->change_weapon_btn->SetFillAmount(_mortor_unlock_val);
    // Compares what the button reports after being set; without a button the raw charge value
    // decides.
    const float fill = m->change_weapon_btn ? m->change_weapon_btn->fillAmount() : _mortor_unlock_val;
    if (fill < 1.0f) return;
    if (m->mortor_btn_inchild) m->mortor_btn_inchild->SetInteractable(true);
    mortor_use_bool = true;
    Show(m->fire_circle, true);
    const int arrows = Prefs().GetInt(keys::arrow_indicator_mortor);
    // The stored count rises only while it is at or below kArrowShows, so it comes to rest at
    // kArrowShows + 1 and the hint arrow is no longer shown.
    if (arrows <= kArrowShows) {
        Prefs().SetInt(keys::arrow_indicator_mortor, SaturatingAdd(arrows, 1));
        Show(m->arrow_indicator_mortor, true);
    }
    if (mortor_btn_active_sound) mortor_btn_active_sound->Play();
}

// Makes the warning and the lights follow `hiting` every frame. The sound is only stopped here;
// starting it is left to other code.
void Level_zombie_work::AlarmWork() {
    ZombieModeManager* m = Manager();
    if (m) Show(m->zombie_tooclose_warning, hiting);
    if (!hiting && alarm_sound && alarm_sound->isPlaying()) alarm_sound->Stop();
    for (const Ref<GameObject>& light : alarm_lights) Show(light, hiting);
}

// The fence's health is a number of seconds, used up only while `hiting` is set. With 0.01 left
// and a frame of 0.02 it falls to -0.01 and the game is lost; the check for a negative value then
// keeps later frames from failing it again.
void Level_zombie_work::FenceWork() {
    if (!hiting || health_bar_descrease_timer < 0.0f || ZombieFailed()) return;
    health_bar_descrease_timer -= Time::deltaTime();
    SetFence(health_bar_descrease_timer);
    if (health_bar_descrease_timer <= 0.0f) Fail("fence breached", FailReason::FenceDestroyed);
}

// The text and the reason are set before FailFun_zombie runs, so both are in place by then. The
// failure is reported even when there is no manager.
void Level_zombie_work::Fail(const char* text, FailReason reason) {
    ZombieModeManager* m = Manager();
    if (m && m->fail_condition) m->fail_condition->SetText(text);
    failReason = reason;
    if (m) m->FailFun_zombie();
    zombielinks::ReportFailure();
}

// Each headshot restarts the combo window in full. The first opens a combo with a count of 1, and
// those that follow within the window add to it and play the sound.
void Level_zombie_work::HeadShot() {
    zombies_headshot += 1;
    tym_of_headshot_combo = head_combo_value_difrence;
    if (head_shot_bool_combo) {
        head_shot_counter_combo += 1;
        if (combo_sound) combo_sound->Play();
    } else {
        head_shot_bool_combo = true;
        head_shot_counter_combo = 1;
    }
}

// Runs the window down while a combo is open and pays out when it closes. Until then the image
// shows the current chain on each frame.
void Level_zombie_work::ComboWork() {
    if (!head_shot_bool_combo) return;
    ZombieModeManager* m = Manager();
    // The opening headshot is not counted as chained: three headshots in a row give 2.
    const int chained = head_shot_counter_combo - 1;
    if (m) {
        Show(m->head_shot_combo_image, true);
        Write(m->head_shot_combo_image.get(), std::to_string(chained));
    }
    tym_of_headshot_combo -= Time::deltaTime();
    if (tym_of_headshot_combo > 0.0f) return;
    head_shot_bool_combo = false;
    tym_of_headshot_combo = head_combo_value_difrence;
    if (m) {
        Show(m->head_shot_combo_image, false);
        Show(m->head_shot_combo_adtion_pop, true);
        Write(m->head_shot_combo_adtion_pop.get(), "30 secs X" + std::to_string(chained));
        Write(m->head_shot_combo_image.get(), "0");
    }
    // Pays by the chain, so three headshots add twice kComboSeconds and a single one adds no time.
    time += kComboSeconds * chained;
    head_shot_counter_combo = 0;
    points_total += kComboPoints;
}

// TimeFlag makes this fire once, and clearing it also makes GameRunning false, which stops both
// countdowns.
void Level_zombie_work::TimeOutCheck() {
    if (time > 0 || !TimeFlag) return;
    TimeFlag = false;
    Fail("Out of Time", FailReason::TimeOut);
}

void Level_zombie_work::ShowClocks() {
    minutes = time / 60;
    seconds = time % 60;
    if (Timer && Timer->transform()->childCount() > 0)
        if (auto* t = Timer->transform()->GetChild(0)->gameObject()->GetComponent<Text>())
            t->SetText(CountdownText(time));
    minutes_boss = giant_generate_timer / 60;
    seconds_boss = giant_generate_timer % 60;
    Write(zombie_timer.get(), GiantCountdownText(giant_generate_timer));
}

// Works only in state 1 and moves to 2 at the first score above the stored record, so the pop-up
// appears at most once a game. An equal score is not a record.
void Level_zombie_work::RecordCheck() {
    if (Prefs().GetInt(keys::highscrore_popup) != 1) return;
    if (points_total <= Prefs().GetInt(keys::hightest_zombies_score)) return;
    Prefs().SetInt(keys::highscrore_popup, 2);
    Prefs().SetInt(keys::hightest_zombies_score, points_total);
    Show(popup_highscore, true);
    Invoke("hide_highscore_popup", kPopupTime);
}

void Level_zombie_work::hide_highscore_popup() { Show(popup_highscore, false); }

// --- the pool --------------------------------------------------------------------------------

void Level_zombie_work::SendToFence(GameObject& zombie) {
    // Without a destination point, or with an agent that is not active, the zombie is left as it
    // is.
    if (!zombie_destination_point) return;
    if (auto* agent = zombie.GetComponent<NavMeshAgent>(); agent && agent->IsActiveAndEnabled())
        agent->SetDestination(zombie_destination_point->transform()->position());
}

// Puts fallen zombies back into play at random entry points. It is called on every frame while the
// count is short, so a zombie passed over now gets another chance in the next frame.
void Level_zombie_work::generate_zombies() {
    const int n = PoolSize();
    for (int i = 0; i < n; ++i) {
        // A new number is drawn for each slot, so with 5 zombies each has a 1 in 5 chance per
        // call; one call may revive none or several.
        if (Random::Range(0, n) != i) continue;
        if (intensiation_points.empty()) return;
        GameObject* at = intensiation_points[static_cast<std::size_t>(
                                                 Random::Range(0, static_cast<int>(intensiation_points.size())))]
                             .get();
        DamageManager_zombies* z = zombieslist[static_cast<std::size_t>(i)].get();
        // Only a hidden zombie whose dead time has passed kRespawnDelay may return; one that is
        // still visible is never moved.
        if (!z || z->gameObject()->activeSelf() || z->timer <= kRespawnDelay) continue;
        zom_to_instnsiate = z->gameObject();
        // Active first, so that the warp and the new destination reach a working agent.
        z->gameObject()->SetActive(true);
        z->ReapplyGait();
        if (at) MoveTo(*z->gameObject(), *at);
        SendToFence(*z->gameObject());
        total_zombies_count += 1;
    }
}

// Resets the field for a revived player: the whole pool comes back at once with its speed, gait
// and animator restored, and the giant's countdown starts afresh. The main clock is not restarted
// here.
void Level_zombie_work::generate_zombies_forrevive() {
    for (std::size_t i = 0; i < zombieslist.size(); ++i) {
        DamageManager_zombies* z = zombieslist[i].get();
        if (!z) continue;
        GameObject* go = z->gameObject();
        go->SetActive(true);
        if (auto* agent = go->GetComponent<NavMeshAgent>()) agent->speed = z->my_speed;
        z->ReapplyGait();
        // Slot i goes to entry point i, which spreads the pool out. Zombies beyond the last point
        // stay where they are.
        if (i < intensiation_points.size() && intensiation_points[i]) MoveTo(*go, *intensiation_points[i]);
        SendToFence(*go);
        if (auto* anim = go->GetComponent<Animator>()) anim->SetEnabled(true);
    }
    // The full pool is up again, so Update has no reason to call generate_zombies until the count
    // changes.
    total_zombies_count = PoolSize();

    StopFireInput();
    giant_generate_timer = kGiantDelayAfterRevive;
    giant_is_here_bool = false;
    for (const Ref<GameObject>& giant : giant_zombie) {
        if (!giant) continue;
        // Health is refilled before hiding, so a giant that was hurt or killed comes back whole at
        // its next appearance.
        if (auto* health = giant->GetComponent<DamageManager_zombies>()) health->hp = DamageManager_zombies::kGiantHealth;
        giant->SetActive(false);
    }
    if (!intensiation_points.empty()) init_giant_val = Random::Range(0, static_cast<int>(intensiation_points.size()));
    if (Gaint_Zombie_number < static_cast<int>(giant_zombie.size()) &&
        init_giant_val < static_cast<int>(intensiation_points.size()))
        if (GameObject* giant = giant_zombie[static_cast<std::size_t>(Gaint_Zombie_number)].get())
            if (GameObject* at = intensiation_points[static_cast<std::size_t>(init_giant_val)].get())
                MoveTo(*giant, *at);
    Prefs().SetInt(keys::gaint_zombie_num, SaturatingAdd(Prefs().GetInt(keys::gaint_zombie_num), 1));
    Gaint_Zombie_number = Prefs().GetInt(keys::gaint_zombie_num) % 2;
    // Cancelling a pending tick first keeps two chains from counting at once. The direct call
    // takes off the first second immediately, but it does nothing while the game still counts as
    // failed, so the fail flag must be cleared before a revive gets here.
    CancelInvoke("giant_gen_timer_fun");
    giant_gen_timer_fun();
}

void Level_zombie_work::hide_zombies() {
    for (const Ref<DamageManager_zombies>& z : zombieslist)
        if (z) z->gameObject()->SetActive(false);
    for (const Ref<GameObject>& giant : giant_zombie) Show(giant, false);
}

// Stops the main clock only; the giant's countdown is not cancelled.
void Level_zombie_work::CancelEnemyInvokes() { CancelInvoke("timer_myFun"); }

// --- pop-ups ---------------------------------------------------------------------------------

void Level_zombie_work::timer_pop_fun(std::string secs) {
    // Uses the first pop-up that is not already showing, so awards close together appear side by
    // side. If all are up, this one is dropped. "5" is shown as "+5 sec".
    ZombieModeManager* m = Manager();
    if (!m) return;
    for (const Ref<GameObject>& pop : m->timers_pops) {
        if (!pop || pop->activeSelf()) continue;
        pop->SetActive(true);
        Write(pop.get(), "+" + secs + " sec");
        return;
    }
}

void Level_zombie_work::HideObj() {
    if (hidingObj) hidingObj->SetActive(false);
    // Forgotten after hiding, so a second call has no effect until a new object is assigned.
    hidingObj = nullptr;
}

// --- the mortar ------------------------------------------------------------------------------

void Level_zombie_work::SetChargeFill(float fill) {
    // Keeps the stored charge and the button in step at once. ShowCharge stops updating the button
    // after the unlock, so a change made then would not be seen without this.
    _mortor_unlock_val = fill;
    if (ZombieModeManager* m = Manager(); m && m->change_weapon_btn) m->change_weapon_btn->SetFillAmount(fill);
}

// kMortarCode switches to the mortar's panels and aim; any other index goes back to the guns and
// uses up the charge.
void Level_zombie_work::change_weapon(int gunIndex) {
    ZombieModeManager* m = Manager();
    if (gunIndex == kMortarCode) {
        // The current gun gets the mortar's ammunition count, the same number that is written to
        // the ammo text below.
        if (GunHanddle* holder = GunHanddle::instance.get(); holder && holder->CurrentGun)
            holder->CurrentGun->mortor_reload_counter = bullets;
        if (m) {
            Show(m->aim_of_mortor_dub, true);
            Show(m->guns_contrl_panel, false);
            Show(m->mortor_contrl_panel, true);
            if (m->mortor_ammo_text) m->mortor_ammo_text->SetText(std::to_string(bullets));
            Show(m->arrow_indicator_mortor, false);
        }
        if (FPSController* look = FPSController::instance.get()) look->HideGun(false);
        return;
    }
    if (m) {
        Show(m->guns_contrl_panel, true);
        Show(m->mortor_contrl_panel, false);
        Show(m->aim_of_mortor_dub, false);
        Show(m->fire_circle, false);
    }
    if (FPSController* look = FPSController::instance.get()) look->HideGun(true);
    // Reopens the latch in ShowCharge, which can then unlock the button again once the charge is
    // full.
    mortor_use_bool = false;
    // With unlimited ammunition the charge is not emptied. After free_ammo_one_mission it stays at
    // 1, so ShowCharge unlocks the mortar again on its next pass.
    if (!unlimited_ammo_bool) {
        SetChargeFill(0.0f);
        if (m && m->mortor_btn_inchild) m->mortor_btn_inchild->SetInteractable(false);
    }
}

// --- free ammunition -------------------------------------------------------------------------

void Level_zombie_work::free_ammo_fun() {
    // Freezes game time while the offer is open. Every way of closing it has to go through
    // free_ammo_fun_off, which sets the scale back to 1.
    Time::SetTimeScale(0.0f);
    Show(free_ammo_offer_panel, true);
}

void Level_zombie_work::free_ammo_fun_off() {
    Time::SetTimeScale(1.0f);
    Show(free_ammo_offer_panel, false);
    adrequests::HideLargeBanner();
}

void Level_zombie_work::free_ammo_fun_after_off_twoSec() { free_ammo_fun_off(); }

// The offer is closed and time set running before the video is requested; this method itself gives
// no ammunition.
void Level_zombie_work::free_ammo_one_missionreward_fun() {
    free_ammo_fun_off();
    zombielinks::AskForRewardedVideo(zombielinks::kFreeAmmoReward);
}

// Grants the free ammunition: the current gun's clip and the mortar's count are both set to
// kFreeAmmo, and the mortar is fully charged. unlimited_ammo_bool then keeps change_weapon from
// emptying that charge.
void Level_zombie_work::free_ammo_one_mission() {
    if (GunHanddle* holder = GunHanddle::instance.get(); holder && holder->CurrentGun)
        holder->CurrentGun->Clip = kFreeAmmo;
    SetChargeFill(1.0f);
    bullets = kFreeAmmo;
    unlimited_ammo_bool = true;
    free_ammo_fun_off();
    Show(pop_up_ammo_gift, true);
    Invoke("hide_ammo_gift", kPopupTime);
    Show(unlimited_offer_button, false);
    // Closes the offer a second time shortly afterwards, which also sets the time scale to 1
    // again.
    Invoke("hideAmmoPanel", 0.3f);
    adrequests::ShowSmallBannerTop();
}

void Level_zombie_work::hide_ammo_gift() { Show(pop_up_ammo_gift, false); }

void Level_zombie_work::hideAmmoPanel() { free_ammo_fun_off(); }

// --- reflection ------------------------------------------------------------------------------

void Level_zombie_work::Reflect(ClassBuilder<Level_zombie_work>& c) {
    using L = Level_zombie_work;
    // The name strings must stay in step with the code: each method this class passes to Invoke by
    // name is registered at the end of this list, so renaming one means changing both places.
    c.Field("player", &L::player)
        .Field("AgentHealth", &L::AgentHealth)
        .Field("Flag1", &L::Flag1)
        .Field("DeadFlag", &L::DeadFlag)
        .Field("projectile", &L::projectile)
        .Field("mission_timer", &L::mission_timer)
        .Field("deaths", &L::deaths)
        .Field("total_zombies", &L::total_zombies)
        .Field("zombieslist", &L::zombieslist)
        .Field("intensiation_points", &L::intensiation_points)
        .Field("zombie_destination_point", &L::zombie_destination_point)
        .Field("points_total", &L::points_total)
        .Field("total_head_shots", &L::total_head_shots)
        .Field("total_kills", &L::total_kills)
        .Field("init_giant_val", &L::init_giant_val)
        .Field("Timer", &L::Timer)
        .Field("zombie_timer", &L::zombie_timer)
        .Field("time", &L::time)
        .Field("minutes", &L::minutes)
        .Field("seconds", &L::seconds)
        .Field("timeText", &L::timeText)
        .Field("TimeFlag", &L::TimeFlag)
        .Field("mortor_use_bool", &L::mortor_use_bool)
        .Field("total_zombies_count", &L::total_zombies_count)
        .Field("zombies_total_killed", &L::zombies_total_killed)
        .Field("zombies_headshot", &L::zombies_headshot)
        .Field("zombies_body_Shot", &L::zombies_body_Shot)
        .Field("zom_to_instnsiate", &L::zom_to_instnsiate)
        .Field("head_combo_value_difrence", &L::head_combo_value_difrence)
        .Field("tym_of_headshot_combo", &L::tym_of_headshot_combo)
        .Field("head_shot_bool_combo", &L::head_shot_bool_combo)
        .Field("head_shot_counter_combo", &L::head_shot_counter_combo)
        .Field("health_bar_descrease_timer", &L::health_bar_descrease_timer)
        .Field("timer_tick", &L::timer_tick)
        .Field("combo_sound", &L::combo_sound)
        .Field("alarm_sound", &L::alarm_sound)
        .Field("alarm_lights", &L::alarm_lights)
        .Field("_mortor_unlock_val", &L::_mortor_unlock_val)
        .Field("bullets", &L::bullets)
        .Field("giant_zombie", &L::giant_zombie)
        .Field("giant_generate_timer", &L::giant_generate_timer)
        .Field("giant_is_here_bool", &L::giant_is_here_bool)
        .Field("minutes_boss", &L::minutes_boss)
        .Field("seconds_boss", &L::seconds_boss)
        .Field("boss_zombie_sound", &L::boss_zombie_sound)
        .Field("mortor_btn_active_sound", &L::mortor_btn_active_sound)
        .Field("in_revive_state_bool", &L::in_revive_state_bool)
        .Field("failReason", &L::failReason)
        .Field("cut_scene_cam", &L::cut_scene_cam)
        .Field("cut_scene_from_point", &L::cut_scene_from_point)
        .Field("cut_scene_to_point", &L::cut_scene_to_point)
        .Field("free_ammo_offer_panel", &L::free_ammo_offer_panel)
        .Field("pop_up_ammo_gift", &L::pop_up_ammo_gift)
        .Field("unlimited_ammo_bool", &L::unlimited_ammo_bool)
        .Field("popup_boss_kill", &L::popup_boss_kill)
        .Field("popup_highscore", &L::popup_highscore)
        .Field("unlimited_offer_button", &L::unlimited_offer_button)
        .Field("Gaint_Zombie_number", &L::Gaint_Zombie_number)
        .Field("ZombieBoss_sprite", &L::ZombieBoss_sprite)
        .Field("totalMortarRocketFired", &L::totalMortarRocketFired)
        .Field("oneTimeBossCutScene", &L::oneTimeBossCutScene)
        .Field("hidingObj", &L::hidingObj)
        .Method("timer_pop_fun", &L::timer_pop_fun)
        .Method("giant_gen_timer_fun", &L::giant_gen_timer_fun)
        .Method("HideObj", &L::HideObj)
        .Method("change_weapon", &L::change_weapon)
        .Method("free_ammo_fun", &L::free_ammo_fun)
        .Method("free_ammo_fun_off", &L::free_ammo_fun_off)
        .Method("free_ammo_fun_after_off_twoSec", &L::free_ammo_fun_after_off_twoSec)
        .Method("free_ammo_one_missionreward_fun", &L::free_ammo_one_missionreward_fun)
        .Method("free_ammo_one_mission", &L::free_ammo_one_mission)
        .Method("hideAmmoPanel", &L::hideAmmoPanel)
        .Method("generate_zombies_forrevive", &L::generate_zombies_forrevive)
        .Method("CancelEnemyInvokes", &L::CancelEnemyInvokes)
        .Method("timer_myFun", &L::timer_myFun)
        .Method("hide_zombies", &L::hide_zombies)
        .Method("cut_scene_show_giant", &L::cut_scene_show_giant)
        .Method("cut_scene_flash_out", &L::cut_scene_flash_out)
        .Method("cut_scene_end", &L::cut_scene_end)
        .Method("hide_highscore_popup", &L::hide_highscore_popup)
        .Method("hide_ammo_gift", &L::hide_ammo_gift);
}

}  // namespace sniper
