#pragma once
// A patrolling gunman. It walks a loop of patrol points, standing 3 seconds at each, until
// something alerts it (a detector that sees the player or hears a bullet, a bullet-whiz
// trigger): then it turns on the player, fires, and from then on chases the player at
// speed 4 while 120 units or more away and stands to fire when closer.
//
// Its shots are presentation only: a bullet flies at the "Hit" point near the player,
// aimed half the time and a near miss otherwise. Whether the player loses because of them
// is the level scripts' decision.
//
// `Enemy_2` is the same gunman whose alert does not fire.

#include <vector>

#include "actors/PatrolWalker.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"
#include "platform/schedule/Routine.h"

namespace sniper {

class Enemy : public PatrolWalker<Enemy> {
public:
    Ref<Transform> OwnFirePoint;              ///< muzzle the bullets start from
    TemplateRef Bullet;                       ///< bullet instantiated per shot
    Ref<Animator> EnemyAnim;                  ///< found when it first runs
    std::vector<Ref<Transform>> WalkingPoint; ///< patrol points, looped
    Ref<NavMeshAgent> naveagent;              ///< found when it first runs
    int currentwalkpoint = 0;                 ///< index of the patrol point it heads for
    Ref<Transform> Player;                    ///< the player rig, found when it first runs
    bool FollowPlayer = false;                ///< alerted: chases and fires
    AudioClipRef EnemyDie;                    ///< played at death
    AudioClipRef Shoot;                       ///< played per shot

    static constexpr float kStandAndFireRange = 120.0f;  ///< closer than this it stands, units
    static constexpr float kChaseSpeed = 4.0f;           ///< m/s
    static constexpr float kPauseAtPatrolPoint = 3.0f;   ///< s of game time
    static constexpr float kShotVolume = 0.5f;
    static constexpr float kDeathVolume = 1.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    /// Turns on the player and fires, then chases (`Enemy_2` does not fire).
    virtual void AlertEnemy();
    /// One shot toward the "Hit" point.
    void FireBullet();
    /// Death of this simple gunman: the pose freezes, the patrol and chase end.
    void EnemyHit();
    // PlayerDied (the player is down: the chase ends and a firing or running gunman
    // stands idle) is the walker's.

    /// Where a shot with draw `v` in [0, 1) is aimed, given the "Hit" point: the point
    /// itself below 0.5, else a near miss shifted on x and z by +1 (below 0.65) or -2.
    static Vector3 AimPoint(const Vector3& hit, float v);

    static void Reflect(ClassBuilder<Enemy>& c);

protected:
    void AlertWithoutFiring();

private:
    void FacePlayerTagged();
};

}  // namespace sniper
