#pragma once
// What a walker on a patrol loop does the same way, whether a gunman (`Enemy`) or a
// strolling civilian (`Civilian`): the walk from patrol point to patrol point with a stand
// at each, the animator bools, the stand-down when the player is down and the death in
// place. `Self` carries the designer fields EnemyAnim, WalkingPoint, naveagent,
// currentwalkpoint, FollowPlayer and EnemyDie and the times kPauseAtPatrolPoint and
// kDeathVolume; this base adds no field of its own, so each class keeps its field list.

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/schedule/Routine.h"

namespace sniper {

template <class Self> class PatrolWalker : public Component {
public:
    /// The player is down: the chase ends and a firing or running walker stands idle.
    void PlayerDied() {
        self().FollowPlayer = false;
        if (InState("Fire") || InState("Run")) {
            SetAnimBool("Fire", false);
            SetAnimBool("Run", false);
            SetAnimBool("Idle", true);
        }
    }

protected:
    /// When it first runs: its own agent and the animator on it or below it, and off to
    /// the current patrol point.
    void StartPatrol() {
        self().naveagent = GetComponent<NavMeshAgent>();
        HeadForPatrolPoint();
        if (Animator* anim = GetComponentInChildren<Animator>()) self().EnemyAnim = anim;
    }

    void SetAnimBool(const char* name, bool value) {
        if (self().EnemyAnim) self().EnemyAnim->SetBool(name, value);
    }

    bool InState(const char* state) const {
        const Self& s = static_cast<const Self&>(*this);
        return s.EnemyAnim && s.EnemyAnim->CurrentStateName() == state;
    }

    /// Sends the agent to the current patrol point (the first one when the index is off).
    void HeadForPatrolPoint() {
        Self& s = self();
        if (s.WalkingPoint.empty() || !s.naveagent) return;
        const int count = static_cast<int>(s.WalkingPoint.size());
        if (s.currentwalkpoint < 0 || s.currentwalkpoint >= count) s.currentwalkpoint = 0;
        if (Transform* point = s.WalkingPoint[s.currentwalkpoint].get()) s.naveagent->SetDestination(point->position());
    }

    // At a patrol point the walker stands idle for a while, then walks on to the next point.
    // One that follows the player no longer patrols.
    Routine StopAndMove() {
        Self& s = self();
        if (s.FollowPlayer || s.WalkingPoint.empty()) co_return;
        s.currentwalkpoint = (s.currentwalkpoint + 1) % static_cast<int>(s.WalkingPoint.size());
        SetAnimBool("Idle", true);
        if (s.naveagent) s.naveagent->SetEnabled(false);
        co_await WaitForSeconds{Self::kPauseAtPatrolPoint};
        SetAnimBool("Idle", false);
        if (s.naveagent) s.naveagent->SetEnabled(true);
        HeadForPatrolPoint();
    }

    /// The death in place: the walk and any flight end, the pose freezes, the death cry
    /// sounds and the agent stops.
    void DieInPlace() {
        Self& s = self();
        StopAllRoutines();
        s.FollowPlayer = false;
        if (s.EnemyAnim) s.EnemyAnim->SetEnabled(false);
        if (auto* audio = GetComponent<AudioSource>()) {
            audio->volume = Self::kDeathVolume;
            if (s.EnemyDie) audio->PlayOneShot(s.EnemyDie);
        }
        if (s.naveagent) s.naveagent->SetEnabled(false);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace sniper
