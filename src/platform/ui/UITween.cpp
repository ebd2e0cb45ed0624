/*
 * Drives a normalised position between two poses and writes the eased result to the Transform.
 * Forward, reverse and restarted plays go through Start, which hands the tween to the UI service;
 * Step then advances it until EndLeg turns, rewinds or finishes it.
 */
#include "platform/ui/UITween.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/UIBindings.h"
#include "platform/ui/UIService.h"

SNIPER_COMPONENT(sniper::UITween)

namespace sniper {
namespace {

float Eased(TweenEase ease, float t) {
    if (ease == TweenEase::Linear) return t;
    return 0.5f - 0.5f * std::cos(math::kPi * t);
}

}  // namespace

void UITween::OnEnable() {
    if (playOnEnable) Restart();
}

void UITween::PlayForward() {
    if (t_ < 1.0f) Start(+1, false);
}

void UITween::PlayReverse() {
    if (t_ > 0.0f) Start(-1, true);
}

void UITween::Restart() {
    t_ = 0.0f;
    Start(+1, false);
}

void UITween::Start(int legDir, bool reverse) {
    UIService* service = Engine::Get().GetService<UIService>();
    if (!service || !IsActiveAndEnabled()) return;
    legDir_ = legDir;
    reversePlay_ = reverse;
    legsDone_ = 0;
    Apply();
    service->Play(this);
}

void UITween::Apply() const {
    const Vector3 v = from + (to - from) * Eased(ease, t_);
    Transform* t = transform();
    switch (property) {
        case TweenProperty::Position: t->SetLocalPosition(v); break;
        case TweenProperty::Rotation: t->SetLocalEulerAngles(v); break;
        case TweenProperty::Scale: t->SetLocalScale(v); break;
    }
}

void UITween::Step(float gameDt, float realDt) {
    if (!legDir_) return;
    const float dt = realTime ? realDt : gameDt;
    // With a duration of 0.5, a dt of 0.1 moves t_ by 0.2. A zero or negative duration jumps to
    // the leg's end instead of dividing.
    t_ = duration > 0 ? t_ + legDir_ * dt / duration : (legDir_ > 0 ? 1.0f : 0.0f);
    const bool legEnded = legDir_ > 0 ? t_ >= 1.0f : t_ <= 0.0f;
    if (legEnded) t_ = legDir_ > 0 ? 1.0f : 0.0f;
    Apply();
    if (legEnded) EndLeg();
}

void UITween::EndLeg() {
    ++legsDone_;
    // A negative loops never ends a forward play; 0 still plays one leg, since the count is raised
    // first.
    if (reversePlay_ || (loops >= 0 && legsDone_ >= loops)) {
        Finish();
        return;
    }
    if (yoyo) legDir_ = -legDir_;
    else t_ = 0.0f;
}

void UITween::Finish() {
    // Cleared before the callbacks, so a play they start is not stopped here.
    legDir_ = 0;
    if (reversePlay_) {
        InvokeBindings(onRewind);
        return;
    }
    InvokeBindings(onComplete);
    // Iterates a copy, so a listener may add another.
    auto listeners = completeListeners_;
    for (auto& l : listeners) l();
}

}  // namespace sniper
