/*
 * Takes hits, turns an emptied `hp` into a death, and recycles the same object for its next life.
 * Damage reaches Dead either at once, through the overload with a suffix, or on the next Update.
 * Dead refills health, reports the score and schedules death_delay, which settles time, counts and
 * charge with the shared `Level_zombie_work` instance and parks the object. Giants then pass
 * through GiantDown, which restarts the giant countdown. Enabling the object again reapplies the
 * gait saved in Start.
 */
#include "zombie/DamageManager_zombies.h"

#include <string>

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/store/StoredSettings.h"
#include "weapon/ScoreManager.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieModeManager.h"

SNIPER_COMPONENT(sniper::DamageManager_zombies)

namespace sniper {

void DamageManager_zombies::OnEnable() { ReapplyGait(); }

void DamageManager_zombies::ReapplyGait() {
    Behaviour_AI* ai = GetComponent<Behaviour_AI>();
    if (!ai) return;
    // With both flags set, both calls are made and the runner gait is applied last.
    if (zombie_crawl) ai->zombie_crawl_fun();
    if (zombie_run) ai->zombie_runner_fun();
}

void DamageManager_zombies::Start() {
    flag = true;
    // Saved once as the reference speed that death_delay restores after each death.
    if (auto* agent = GetComponent<NavMeshAgent>()) my_speed = agent->speed;
    if (Behaviour_AI* ai = GetComponent<Behaviour_AI>()) {
        zombie_crawl = ai->zombie_crawl;
        zombie_run = ai->zombie_run;
    }
    if (thisismonster) giant_generate_timer = kGiantDelay;
}

void DamageManager_zombies::Update() {
    // Catches deaths left by the overload without a suffix; the other one calls Dead itself, which
    // has already refilled `hp` by the time this runs. An empty `deadbody` gives index 0.
    if (hp <= 0) Dead(deadbody.empty() ? 0 : Random::Range(0, static_cast<int>(deadbody.size())));
    if (thisismonster) ShowHealth(hp);
}

void DamageManager_zombies::ShowHealth(int value) {
    if (health_bar) health_bar->SetValue(static_cast<float>(value));
    if (ZombieBucher_Boss2 && health_bar_Boss2) health_bar_Boss2->SetValue(static_cast<float>(value));
}

void DamageManager_zombies::ApplyDamage(int damage, const Vector3&, float distance) {
    // Between a lethal hit and the Update that handles it, further hits are ignored: 30 health
    // less 50 leaves -20, and `distancedamage` keeps the killing hit's distance.
    if (hp <= 0) return;
    distancedamage = distance;
    hp -= damage;
}

void DamageManager_zombies::ApplyDamage(int damage, const Vector3& velocity, float distance, int suffix) {
    ApplyDamage(damage, velocity, distance);
    // Also fires when an earlier hit through the other overload had already emptied `hp` and
    // Update has not run yet.
    if (hp <= 0) Dead(suffix);
}

void DamageManager_zombies::Dead(int suffix) {
    // Refilled first, or Update would call Dead again on every frame of the one-second delay. The
    // object can therefore be hit and killed again during that second, which is why deaths are
    // counted.
    hp = kHealth;
    dead_flag = true;
    // Lowered after the first pass so that a second death within the delay does not start the
    // animation again; death_delay raises it for the next life.
    if (no_ragdoll) {
        if (Behaviour_AI* ai = GetComponent<Behaviour_AI>()) ai->death_fun_zombie();
        no_ragdoll = false;
        if (has_rigidbody)
            if (auto* rb = GetComponent<Rigidbody>()) rb->useGravity = true;
    }
    deaths_pending_ += 1;
    Invoke("death_delay", kDeathDelay);
    AfterDead(suffix);
}

void DamageManager_zombies::AfterDead(int suffix) {
    // With the default `Score` of 10, suffix 2 reports 50 points and any other suffix 10.
    if (ScoreManager* score = FindObjectOfType<ScoreManager>())
        score->AddScore(suffix == kHeadSuffix ? kHeadMultiplier * Score : Score, distancedamage);
}

// Settles all pending deaths in one go, counting one if it is called with none pending. Three
// deaths with `my_time` 5 add 15 s, take 3 off the remaining count, show three pop-ups of "5" and
// add 0.375 charge.
void DamageManager_zombies::death_delay() {
    // A zombie killed again within the second counts each death; parking it would drop the
    // later delays, so they are all settled by the first.
    const int deaths = deaths_pending_ > 0 ? deaths_pending_ : 1;
    deaths_pending_ = 0;
    CancelInvoke("death_delay");
    Level_zombie_work* game = Level_zombie_work::instance.get();
    if (game) game->time += deaths * my_time;

    gameObject()->SetActive(false);
    if (init_point) transform()->SetPosition(init_point->transform()->position());

    if (game) {
        game->total_zombies_count -= deaths;
        game->zombies_total_killed += deaths;
        for (int i = 0; i < deaths; ++i) game->timer_pop_fun(std::to_string(my_time));
    }
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->speed = my_speed;
    Level_zombie_work::hiting = false;
    if (game) game->_mortor_unlock_val += deaths * kCharge;

    if (thisismonster) GiantDown();
    no_ragdoll = true;
}

// Runs at the end of death_delay, when the giant is already inactive, so everything timed from
// here on has to run on the game object's side.
void DamageManager_zombies::GiantDown() {
    Level_zombie_work* game = Level_zombie_work::instance.get();
    if (game) {
        // The pop-up is hidden by the game: this giant is parked and runs nothing any more.
        if (game->popup_boss_kill) {
            game->popup_boss_kill->SetActive(true);
            game->hidingObj = game->popup_boss_kill;
            game->Invoke("HideObj", kPopupTime);
        }
        game->giant_is_here_bool = false;
        game->giant_generate_timer = giant_generate_timer;
        // The remainder alternates between two sprites: a stored 3 gives 1, the second one. The
        // child count and the sprite list's size are checked before either is indexed.
        const int next = Prefs().GetInt(keys::gaint_zombie_num) % 2;
        ZombieModeManager* m = ZombieModeManager::instance.get();
        if (m && m->zombie_image && m->zombie_image->transform()->childCount() > 1 &&
            next < static_cast<int>(game->ZombieBoss_sprite.size()))
            if (auto* img = m->zombie_image->transform()->GetChild(1)->gameObject()->GetComponent<Image>())
                img->SetSprite(game->ZombieBoss_sprite[static_cast<std::size_t>(next)]);
        game->giant_gen_timer_fun();
    }
    // Replaces the 100 that Dead put in, and sits outside the `game` check so that a giant regains
    // full health even without a game instance. The bars are set here because an inactive giant
    // gets no Update to do it.
    hp = kGiantHealth;
    ShowHealth(kGiantHealth);
}

void DamageManager_zombies::giant_gen_timer_fun() {
    if (Level_zombie_work* game = Level_zombie_work::instance.get()) game->giant_gen_timer_fun();
}

void DamageManager_zombies::InvokeObj() {
    if (Level_zombie_work* game = Level_zombie_work::instance.get()) game->HideObj();
}

void DamageManager_zombies::Reflect(ClassBuilder<DamageManager_zombies>& c) {
    using D = DamageManager_zombies;
    // Invoke and CancelInvoke refer to "death_delay" by string, so renaming the method means
    // changing those strings and this entry together.
    c.Field("deadbody", &D::deadbody)
        .Field("hitsound", &D::hitsound)
        .Field("hp", &D::hp)
        .Field("Score", &D::Score)
        .Field("distancedamage", &D::distancedamage)
        .Field("flag", &D::flag)
        .Field("dead_flag", &D::dead_flag)
        .Field("init_point", &D::init_point)
        .Field("my_death_points", &D::my_death_points)
        .Field("my_time", &D::my_time)
        .Field("my_speed", &D::my_speed)
        .Field("timer", &D::timer)
        .Field("zombie_crawl", &D::zombie_crawl)
        .Field("zombie_run", &D::zombie_run)
        .Field("thisismonster", &D::thisismonster)
        .Field("giant_generate_timer", &D::giant_generate_timer)
        .Field("ZombieBucher_Boss2", &D::ZombieBucher_Boss2)
        .Field("health_bar", &D::health_bar)
        .Field("health_bar_Boss2", &D::health_bar_Boss2)
        .Field("no_ragdoll", &D::no_ragdoll)
        .Field("has_indicaor", &D::has_indicaor)
        .Field("has_rigidbody", &D::has_rigidbody)
        .Method("Dead", &D::Dead)
        .Method("AfterDead", &D::AfterDead)
        .Method("death_delay", &D::death_delay)
        .Method("giant_gen_timer_fun", &D::giant_gen_timer_fun)
        .Method("InvokeObj", &D::InvokeObj);
}

}  // namespace sniper
