/*
 * Runs the shared side of a fight in which enemies shoot back. Derived scripts call DrainStep,
 * which lowers PlayerHealth and darkens the overlay; the HUD bar reads that health through
 * `current`, and a flash cycle normally ends once it is used up. Each cycle is a routine that
 * gathers the guns present, lights their flashes, sends tracers through the shared `bullet_val`
 * gate, waits and repeats. The static helpers test and steer actors and tolerate missing ones.
 */
#include "levels/ReturnFireScript.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "levels/FailDueToInnocentKill.h"
#include "mission/DecreaseCounter.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "mission/mission_briefing_script.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::ReturnFireScript)

namespace sniper {

namespace {
GameObject* Overlay() { return UIManager::instance ? UIManager::instance->bloodImg.get() : nullptr; }

/// The guns of a cycle that are still there: its references, then its names looked up now.
std::vector<GameObject*> PresentGuns(const std::vector<Ref<GameObject>>& guns, const std::vector<std::string>& names) {
    // The list is rebuilt for each flash, because a plain pointer kept across a wait could outlive
    // its gun.
    std::vector<GameObject*> out;
    // A gun is gone with its owner: a shot gunman's gun no longer flashes.
    for (const Ref<GameObject>& gun : guns)
        if (ReturnFireScript::Present(gun)) out.push_back(gun.get());
    for (const std::string& name : names)
        if (GameObject* gun = GameObject::Find(name); ReturnFireScript::Present(gun)) out.push_back(gun);
    return out;
}

// A gun without children gives nullptr, and the cycle then skips both its flash and its tracer.
GameObject* FlashOf(GameObject* gun) {
    return gun && gun->transform()->childCount() > 0 ? gun->transform()->GetChild(0)->gameObject() : nullptr;
}
}  // namespace

void ReturnFireScript::OnDestroy() {
    // Another script may have been enabled since and taken over `current`; only the present holder
    // clears it.
    if (current.get() == this) current = nullptr;
}

// The bounds may come in either order: (5, 2) gives 5, 4 or 3, never 2.
int ReturnFireScript::DrawBetween(int first, int second) { return Random::Range(first, second); }

bool ReturnFireScript::BulletInFlight() { return GameObject::FindWithTag("Bullet") != nullptr; }

Transform* ReturnFireScript::Tagged(const char* tag) {
    GameObject* go = GameObject::FindWithTag(tag);
    return go ? go->transform() : nullptr;
}

void ReturnFireScript::Face(GameObject* enemy, const Transform* target, bool level) {
    if (!enemy || !target) return;
    Vector3 at = target->position();
    // Taking the enemy's own height makes the line of sight horizontal, so the body turns without
    // tilting.
    if (level) at.y = enemy->transform()->position().y;
    enemy->transform()->LookAt(at);
}

// Facing is not level here, so the enemy may tilt. When nothing carries the tag the turn is
// skipped, but the shoot bool is still set.
void ReturnFireScript::FaceAndFire(GameObject* enemy, const char* tag, const char* shoot) {
    if (!Present(enemy)) return;
    Face(enemy, Tagged(tag));
    if (auto* anim = enemy->GetComponentInChildren<Animator>()) anim->SetBool(shoot, true);
}

void ReturnFireScript::ShowOverlay() {
    alphacolor.x = 1.0f;
    if (GameObject* overlay = Overlay()) overlay->SetActive(true);
    PaintOverlay();
}

// From full health and a clear overlay, 200 calls leave health 60 and alpha 1. Neither value is
// clamped, so the caller decides when to stop.
void ReturnFireScript::DrainStep() {
    PlayerHealth -= kDrainPerFrame;
    alphacolor.w += kOverlayPerFrame;
    PaintOverlay();
}

// Resets the stored alpha too, so a later drain darkens from 0 again; the health is not restored.
void ReturnFireScript::ClearOverlay() {
    alphacolor.w = 0.0f;
    PaintOverlay();
}

void ReturnFireScript::PaintOverlay() {
    if (GameObject* overlay = Overlay())
        if (auto* image = overlay->GetComponent<Image>()) image->SetColor(alphacolor);
}

void ReturnFireScript::StartFlashCycle(FlashCycle cycle, float delay) { StartRoutine(RunFlashCycle(std::move(cycle), delay)); }

// The cycle is taken by value so that it lives in the routine after the caller has returned. With
// delay 1 and interval 1 the flashes light at about 1, 2.15 and 3.3 s, since the lit time adds to
// the interval.
Routine ReturnFireScript::RunFlashCycle(FlashCycle cycle, float delay) {
    co_await WaitForSeconds(delay);
    for (;;) {
        if (cycle.goOn && !cycle.goOn()) co_return;
        // Remembers exactly which flashes were lit, since a gun may no longer count as present
        // when they go out; references are used because a flash can be destroyed meanwhile.
        std::vector<Ref<GameObject>> lit;
        for (GameObject* gun : PresentGuns(cycle.guns, cycle.gunNames)) {
            GameObject* flash = FlashOf(gun);
            if (!flash) continue;
            flash->SetActive(true);
            lit.emplace_back(flash);
            SpawnTracer(flash->transform(), cycle.aim);
        }
        co_await WaitForSeconds(kFlashTime);
        for (const Ref<GameObject>& flash : lit)
            if (flash) flash->SetActive(false);
        // Tested after the flashes are out, so an ending cycle leaves none of them lit. A cycle
        // started with no health left still flashes once.
        if (!cycle.whateverTheHealth && PlayerHealth <= 0.0f) co_return;
        co_await WaitForSeconds(cycle.interval);
    }
}

void ReturnFireScript::SpawnTracer(const Transform* muzzle, const TracerAim& aim) {
    if (!aim.enabled || bullet_val != 1 || !bullet || !muzzle) return;
    const int pitch = DrawBetween(aim.pitchFirst, aim.pitchSecond);
    const int yaw = DrawBetween(aim.yawFirst, aim.yawSecond);
    GameObject* tracer =
        Instantiate(bullet, muzzle->position(), math::Euler(static_cast<float>(pitch), static_cast<float>(yaw), 0.0f));
    if (tracer) Destroy(tracer, kTracerLife);
    // A rare draw gives 0 to 39, so 1 in 40 keeps the gate open. Any other value holds back the
    // tracers of every cycle of this script until `bullet_val` is 1 again; the flashes go on.
    bullet_val = aim.rareAfterFirst ? Random::Range(0, 40) : 1;
}

Behaviour_AI* ReturnFireScript::Ai(const GameObject* actor) {
    return actor ? actor->GetComponentInParent<Behaviour_AI>() : nullptr;
}

// Looks for the controller on the actor itself, unlike Ai, which also searches the parents.
Animator* ReturnFireScript::Anim(const GameObject* actor) {
    if (!actor) return nullptr;
    if (const Behaviour_AI* ai = actor->GetComponent<Behaviour_AI>(); ai && ai->anim) return ai->anim.get();
    return actor->GetComponentInChildren<Animator>(true);
}

void ReturnFireScript::SetBool(const GameObject* actor, const char* parameter, bool value) {
    if (Animator* anim = Anim(actor)) anim->SetBool(parameter, value);
}

void ReturnFireScript::SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Health is also sought on the parents, so a gun held by a gunman with hp 0 counts as gone. An
// object with no health on it or above it counts as present.
bool ReturnFireScript::Present(const GameObject* actor) {
    if (!actor) return false;
    const DamageManager* health = actor->GetComponent<DamageManager>();
    if (!health) health = actor->GetComponentInParent<DamageManager>();
    return !health || health->hp > 0;
}

bool ReturnFireScript::NotDead(const GameObject* actor) {
    const Behaviour_AI* ai = actor ? actor->GetComponent<Behaviour_AI>() : nullptr;
    return !ai || !ai->death;
}

// Searches downward, where Present searches upward, and gives false when no health is found.
bool ReturnFireScript::Alive(const GameObject* actor) {
    const DamageManager* health = actor ? actor->GetComponentInChildren<DamageManager>(true) : nullptr;
    return health && health->hp > 0;
}

bool ReturnFireScript::InPlay() { return Gun::Var1 == 0; }

int ReturnFireScript::TargetsLeft() { return EnemyCounter::instance ? EnemyCounter::instance->TotalEnemies() : 0; }

void ReturnFireScript::Fail() {
    if (GameStat::instance) GameStat::instance->MainFail();
}

// Unlike the levelkit step of this name, it also searches below the actor and leaves the tag
// alone.
void ReturnFireScript::InnocentToTarget(GameObject* actor) {
    if (!actor) return;
    if (auto* watch = actor->GetComponentInChildren<FailDueToInnocentKill>(true)) watch->SetEnabled(false);
    if (auto* marker = actor->GetComponentInChildren<DecreaseCounter>(true)) marker->SetEnabled(true);
}

GameObject* ReturnFireScript::BriefingPlayer() {
    return mission_briefing_script::instance ? mission_briefing_script::instance->player.get() : nullptr;
}

void ReturnFireScript::Reflect(ClassBuilder<ReturnFireScript>& c) {
    using R = ReturnFireScript;
    c.Field("PlayerHealth", &R::PlayerHealth)
        .Field("PlayerDeadFlag", &R::PlayerDeadFlag)
        .Field("FailFlag", &R::FailFlag)
        .Field("DeadFlag", &R::DeadFlag)
        .Field("alphacolor", &R::alphacolor)
        .Field("bullet", &R::bullet)
        .Field("bullet_val", &R::bullet_val);
}

}  // namespace sniper
