#pragma once
// The animation service: in frame step 5 it advances, by the scaled frame time, every
// live animator (see Animator.h) and legacy animation (see Animation.h), firing animation
// events. Components join it when they become live (enabled on an active object) and
// leave when they stop. Time scale 0 freezes all of them.
//
// State changes are reported to the trace ("anim", with the object's path and the new
// state) only while `SetTraceStates(true)`: there are thousands in a mission.

#include <memory>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/DrivenList.h"
#include "platform/engine/Engine.h"

namespace sniper {

class AnimationService : public Subsystem {
public:
    AnimationService();

    void OnAnimate(float dt) override;

    /// Reports each animator state change to the trace (debugging; off by default).
    void SetTraceStates(bool on) { traceStates_ = on; }
    bool traceStates() const { return traceStates_; }

    void Join(Animator& animator);
    void Join(Animation& animation);
    /// Joins the live animators and animations already in `world` (a service added late).
    void JoinLive(World& world);

    std::size_t animatorCount() const { return animators_->size(); }

private:
    std::shared_ptr<DrivenList<Animator>> animators_;
    std::shared_ptr<DrivenList<Animation>> animations_;
    bool traceStates_ = false;
};

/// Adds the animation service to `engine`, joining what is already live there. The state
/// trace starts on when the environment variable SNIPER_TRACE_ANIM is "1".
void InstallAnimation(Engine& engine);

}  // namespace sniper
