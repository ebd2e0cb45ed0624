/*
 * Halts a target through its AI and then sets its pose, leaving a target that is not alive
 * untouched.
 */
#include "levels/TwoTargetsStop.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::TwoTargetsStop)

namespace sniper {

void TwoTargetsStop::Stop(const Ref<GameObject>& target, const std::string& pose) {
    if (!levelkit::Alive(target.get())) return;
    if (Behaviour_AI* ai = levelkit::Ai(target.get())) ai->halt_position_only();
    // The base `Pose` returns an empty string, which means no pose is set.
    if (!pose.empty()) levelkit::SetBool(target.get(), pose, true);
}

}  // namespace sniper
