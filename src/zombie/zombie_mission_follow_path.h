#pragma once
// The zombie game's intro: a zombie shambles up to a first point, stops and roars, walks
// on and rushes the second point while the intro camera makes its scripted move; then the
// mission starts. Deactivating the intro cancels whatever step is still to come.

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class zombie_mission_follow_path : public Component {
public:
    static constexpr float kRushSpeed = 500.0f;  ///< the zombie's dash to the second point
    static constexpr float kWalkSpeed = 2.0f;

    Ref<GameObject> zombie;
    Ref<GameObject> camera_;                      ///< the intro camera, with an animator and a follow camera
    std::vector<Ref<GameObject>> zombie_move_points;  ///< at least two
    Ref<NavMeshAgent> zombie_agent;               ///< found when it first runs
    Ref<Animator> zombie_anim, camera_anim;       ///< found when it first runs

    void Start() override;

    static void Reflect(ClassBuilder<zombie_mission_follow_path>& c);

private:
    Routine Intro();
    void WalkTo(std::size_t point);
    void SetSpeed(float speed);
};

}  // namespace sniper
