/*
 * Tests the causes in a fixed order and reports the first that holds, falling back on the fail
 * panel's text. It only reads the roster, the fight and the animators, and keeps nothing between
 * calls.
 */
#include "app/auto/LossCause.h"

#include <algorithm>

#include "actors/DamageManager.h"
#include "levels/ReturnFireScript.h"
#include "mission/UIManager.h"
#include "mission/mission_initial_work.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"

namespace sniper::autoplay {

namespace {
/// The first dead person of the roster who is not one of its targets.
std::string DeadInnocent() {
    const mission_initial_work* roster = mission_initial_work::instance.get();
    if (!roster) return {};
    for (const Ref<GameObject>& person : roster->all_humans) {
        // The full roster holds targets too, so anyone also listed in `humans` is passed over, as
        // are empty references.
        if (!person || std::find(roster->humans.begin(), roster->humans.end(), person) != roster->humans.end()) continue;
        const auto* health = person->GetComponent<DamageManager>();
        // A person without a DamageManager is never reported. An empty name tells LossCause that
        // no innocent died.
        if (health && health->hp <= 0) return person->name();
    }
    return {};
}
}  // namespace

std::string LossCause(const UIManager& hud, int shots, const std::string& reason) {
    if (const std::string innocent = DeadInnocent(); !innocent.empty()) return "an innocent, " + innocent + ", was killed";
    // The health bar the player watches empties under the enemies' fire.
    if (const ReturnFireScript* fight = ReturnFireScript::current.get(); fight && fight->PlayerHealth <= 0.0f)
        return "the enemies' fire wore the player's health down to 0";
    // Reached only when neither a dead innocent nor lost health explains the loss, so a player
    // shot down before firing is still put down to the enemies' fire.
    if (shots == 0) return "no shot was fired before the mission's rule struck (" + reason + ")";
    return "the mission's own rule (" + reason + ")";
}

bool FiringAtPlayer(const GameObject& actor) {
    const auto* anim = actor.GetComponent<Animator>();
    // Any one of the three parameters is enough, and an actor without an animator counts as not
    // firing.
    return anim && (anim->GetBool("Shoot") || anim->GetBool("shoot") || anim->GetBool("Firing Rifle"));
}

}  // namespace sniper::autoplay
