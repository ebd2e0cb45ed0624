/*
 * Plays a briefcase handover between two civilians. `Start` sets the shared flags and both walking
 * poses, a tagged entry turns the pair and begins the handshake, and `HandOver` ends it after a
 * delay, swapping the visible case and goal.
 */
#include "levels/level_5.h"

#include "levels/level_5_failed.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/schedule/Routine.h"

SNIPER_COMPONENT(sniper::level_5)

namespace sniper {

namespace {
void Set(Animator* anim, const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}
void Show(const std::vector<Ref<GameObject>>& list, std::size_t i, bool on) {
    // An index past the end or an empty slot is ignored, so short lists are accepted.
    if (i < list.size() && list[i]) list[i]->SetActive(on);
}
}  // namespace

void level_5::Start() {
    // These flags belong to the other class rather than to an instance, so both are set afresh at
    // each start.
    level_5_failed::check1 = true;
    level_5_failed::check = false;
    Set(At(0), "walk", true);
    Set(At(1), "walk", true);
}

void level_5::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Civilian")) return;
    if (civilians.size() > 0 && civilians[0]) civilians[0]->transform()->SetEulerAngles({0, 90, 0});
    if (civilians.size() > 1 && civilians[1]) civilians[1]->transform()->SetEulerAngles({0, -90, 0});
    for (std::size_t i = 0; i < 2; ++i) {
        Set(At(i), "waitshift", true);
        Set(At(i), "hand_shake", true);
    }
    StartRoutine(HandOver());
}

Routine level_5::HandOver() {
    co_await WaitForSeconds{kHandShake};
    // Only the first civilian leaves `waitshift`; the second keeps it set and just ends the
    // handshake.
    Set(At(0), "waitshift", false);
    Set(At(0), "hand_shake", false);
    Set(At(0), "shaking_hands_done", true);
    Set(At(1), "hand_shake", false);
    Show(brief_case, 0, false);
    Show(brief_case, 1, true);
    Show(goal, 1, true);
    Show(goal, 0, false);
}

}  // namespace sniper
