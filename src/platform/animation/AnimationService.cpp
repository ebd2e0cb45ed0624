/*
 * Steps the animators and legacy animations held in two shared lists, which components enter
 * through Join and leave through their own membership. Installing the service also takes in
 * components that went live before it existed.
 */
#include "platform/animation/AnimationService.h"

#include <cstdlib>
#include <string_view>

#include "platform/animation/ControllerLibrary.h"

namespace sniper {

AnimationService::AnimationService()
    : animators_(std::make_shared<DrivenList<Animator>>()),
      animations_(std::make_shared<DrivenList<Animation>>()) {
    ControllerLibrary::RegisterChecker();
}

void AnimationService::OnAnimate(float dt) {
    if (dt <= 0) return;
    // Animators go first, so a live legacy animation started by an animator's event already
    // advances by `dt` in this frame.
    animators_->ForEach([dt](Animator& a) { a.Step(dt); });
    animations_->ForEach([dt](Animation& a) { a.Step(dt); });
}

void AnimationService::Join(Animator& animator) {
    DrivenList<Animator>::Join(animators_, &animator, animator.membership_);
}

void AnimationService::Join(Animation& animation) {
    DrivenList<Animation>::Join(animations_, &animation, animation.membership_);
}

void AnimationService::JoinLive(World& world) {
    world.ForEachObject([this](GameObject* go) {
        for (const auto& c : go->components()) {
            // Components skipped here join later through their own OnEnable.
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* animator = dynamic_cast<Animator*>(c.get())) Join(*animator);
            else if (auto* animation = dynamic_cast<Animation*>(c.get())) Join(*animation);
        }
    });
}

void InstallAnimation(Engine& engine) {
    auto& service = engine.AddService(std::make_unique<AnimationService>());
    const char* trace = std::getenv("SNIPER_TRACE_ANIM");
    // getenv gives null for an unset variable, and a string_view must not be built from null.
    service.SetTraceStates(trace && std::string_view(trace) == "1");
    // Needed because OnEnable joins nothing while the engine has no animation service.
    service.JoinLive(engine.world());
}

}  // namespace sniper
