#pragma once
// A civilian who strolls between patrol points, standing 3 seconds at each. Hit by an
// enemy's pistol shot he loses health and, once per alarm, flees: a second's start, then a
// run at speed 4 to his flee point, where he calms down (he can be alarmed again) and
// resumes his stroll. At 0 health he falls, bleeds and disappears 6 seconds later.
// His death touches neither the target counter nor the mission result: a level script
// decides what an innocent's death means.

#include <vector>

#include "actors/PatrolWalker.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"
#include "platform/schedule/Routine.h"

namespace sniper {

class Civilian : public PatrolWalker<Civilian> {
public:
    Ref<Animator> EnemyAnim;                  ///< found when it first runs
    std::vector<Ref<Transform>> WalkingPoint; ///< patrol points, looped
    Ref<NavMeshAgent> naveagent;              ///< found when it first runs
    int currentwalkpoint = 0;                 ///< index of the patrol point he heads for
    bool FollowPlayer = false;                ///< set: the stroll stays stopped
    AudioClipRef EnemyDie;                    ///< played at death
    AudioClipRef Shoot;                       ///< scene data; nothing here plays it
    float Health = 0.0f;                      ///< health points; 0 or less is dead
    Ref<GameObject> Blood;                    ///< shown at death
    bool flag = true;                         ///< he can still be alarmed
    Ref<Transform> Running;                   ///< where he flees to

    static constexpr float kPauseAtPatrolPoint = 3.0f;  ///< s of game time
    static constexpr float kFleeStart = 1.0f;           ///< s between the alarm and the run
    static constexpr float kFleeSpeed = 4.0f;           ///< m/s
    static constexpr float kCalmSpeed = 2.0f;           ///< m/s once he reached the flee point
    static constexpr float kCorpseTime = 6.0f;          ///< s from the death to his disappearance
    static constexpr float kDeathVolume = 1.0f;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    /// A pistol hit: loses `damage` health and dies at 0 or below. A corpse takes no more.
    void DamageTake(float damage);
    /// The death: the pose freezes, he bleeds, and his object goes 6 seconds later.
    void EnemyHit();
    /// The alarm: he flees to `Running`, once until he gets there.
    void AlertEnemy();
    // PlayerDied (the player is down: a running civilian stands idle) is the walker's.

    static void Reflect(ClassBuilder<Civilian>& c);

private:
    Routine Flee();
    Routine Disappear();

    bool dead_ = false;
};

}  // namespace sniper
