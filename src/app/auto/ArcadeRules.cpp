/*
 * Each answer is a fresh search for a marker component on the target or its children, and nothing
 * is remembered between calls.
 */
#include "app/auto/ArcadeRules.h"

#include "arcade/HeadShotOnlyTarget.h"
#include "arcade/KillWhileRunning.h"
#include "platform/object/GameObject.h"

namespace sniper::autoplay {

bool HeadOnly(const GameObject& target) { return target.GetComponentInChildren<HeadShotOnlyTarget>() != nullptr; }

bool OnlyOnTheRun(const GameObject& target) { return target.GetComponentInChildren<KillWhileRunning>() != nullptr; }

}  // namespace sniper::autoplay
