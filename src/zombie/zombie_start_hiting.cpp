/*
 * Turns a zombie's contact with the fence into an attack, started once on entry, and into an alarm
 * and a static flag, renewed for as long as the contact lasts.
 */
#include "zombie/zombie_start_hiting.h"

#include "actors/Behaviour_AI.h"
#include "mission/GameStat.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "zombie/Level_zombie_work.h"

SNIPER_COMPONENT(sniper::zombie_start_hiting)

namespace sniper {

namespace {
constexpr const char* kZombieTag = "zombie";
}

void zombie_start_hiting::Start() { instance = this; }

void zombie_start_hiting::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void zombie_start_hiting::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kZombieTag)) return;
    // The tag is checked on the collider's own object, but the AI may sit higher up in the
    // zombie's hierarchy.
    if (auto* ai = other->GetComponentInParent<Behaviour_AI>()) ai->zombie_hit_fun();
}

void zombie_start_hiting::OnTriggerStay(Collider* other) {
    if (!other || !other->gameObject()->CompareTag(kZombieTag)) return;
    Level_zombie_work* game = Level_zombie_work::instance.get();
    const bool reviving = GameStat::instance && GameStat::instance->revive_zombie_mode_bool;
    // This runs repeatedly during contact, so the isPlaying check keeps the sound from restarting
    // each time. It stays silent while a revive is on offer.
    if (game && game->alarm_sound && !game->alarm_sound->isPlaying() && !reviving) game->alarm_sound->Play();
    Level_zombie_work::hiting = true;
}

}  // namespace sniper
