#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationEvents.h"
#include "platform/animation/AnimationService.h"
#include "platform/engine/Engine.h"

SNIPER_COMPONENT(sniper::Animator)

namespace sniper {

namespace {
// Passes of a looping state whose events fire in one step at most (a very short looping
// state under a long frame would otherwise fire without bound).
constexpr double kMaxPassesPerStep = 8;
}  // namespace

void Animator::Reflect(ClassBuilder<Animator>& c) {
    c.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Method("Play", &Animator::PlayByName)
        .Method("SetTrigger", &Animator::SetTriggerByName)
        .Method("ResetTrigger", &Animator::ResetTriggerByName);
}

Animator::~Animator() { DrivenList<Animator>::Leave(membership_); }

void Animator::OnEnable() {
    Engine* engine = Engine::Current();
    if (auto* service = engine ? engine->GetService<AnimationService>() : nullptr) service->Join(*this);
}

void Animator::OnDisable() { DrivenList<Animator>::Leave(membership_); }

// --- binding ----------------------------------------------------------------------------

void Animator::EnsureBound() const {
    const AnimatorGraph* graph = controller.graph();
    if (graph == bound_) return;
    bound_ = graph;
    params_.Bind(graph);
    state_ = graph ? graph->defaultState() : -1;
    time_ = stepFrom_ = 0;
    entryPending_ = true;
    ++entries_;
    ReportState();
}

void Animator::Enter(int state, double normalizedTime) {
    state_ = state;
    time_ = stepFrom_ = normalizedTime;
    entryPending_ = true;
    ++entries_;
    ReportState();
}

void Animator::ReportState() const {
    Engine* engine = Engine::Current();
    AnimationService* service = engine ? engine->GetService<AnimationService>() : nullptr;
    if (!service || !service->traceStates() || !gameObject()) return;
    engine->trace().Emit("anim", {{"path", gameObject()->Path()}, {"state", std::string(CurrentStateName())}});
}

// --- parameters -----------------------------------------------------------------------

void Animator::SetBool(std::string_view name, bool value) {
    EnsureBound();
    params_.Set(name, AnimatorParameterType::Bool, value ? 1 : 0);
}
bool Animator::GetBool(std::string_view name) const {
    EnsureBound();
    return params_.Get(name) != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    EnsureBound();
    params_.Set(name, AnimatorParameterType::Int, value);
}
int Animator::GetInteger(std::string_view name) const {
    EnsureBound();
    return static_cast<int>(params_.Get(name));
}
void Animator::SetFloat(std::string_view name, float value) {
    EnsureBound();
    params_.Set(name, AnimatorParameterType::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    EnsureBound();
    return static_cast<float>(params_.Get(name));
}
void Animator::SetTrigger(std::string_view name) {
    EnsureBound();
    params_.Set(name, AnimatorParameterType::Trigger, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    EnsureBound();
    params_.Set(name, AnimatorParameterType::Trigger, 0);
}

// --- states ---------------------------------------------------------------------------

void Animator::Play(std::string_view state, float normalizedTime) {
    EnsureBound();
    int index = bound_ ? bound_->FindState(state) : -1;
    if (index >= 0) Enter(index, std::max(0.0f, normalizedTime));
}

bool Animator::HasState(std::string_view state) const {
    const AnimatorGraph* graph = controller.graph();
    return graph && graph->FindState(state) >= 0;
}

bool Animator::IsInState(std::string_view state) const {
    EnsureBound();
    return state_ >= 0 && bound_->states()[state_].name == state;
}

std::string_view Animator::CurrentStateName() const {
    EnsureBound();
    return state_ >= 0 ? std::string_view(bound_->states()[state_].name) : std::string_view();
}

float Animator::CurrentNormalizedTime() const {
    EnsureBound();
    return static_cast<float>(time_);
}

// --- the step ---------------------------------------------------------------------------

void Animator::Step(float dt) {
    EnsureBound();
    if (state_ < 0 || dt <= 0) return;
    TryTransitions();
    const AnimatorGraph::State& s = bound_->states()[state_];
    const double rate = static_cast<double>(dt) * std::max(0.0f, speed) * s.speed / s.length;
    lastFromEntry_ = entryPending_;
    entryPending_ = false;
    stepFrom_ = time_;
    time_ += rate;
    if (s.events.empty()) {
        // Nothing can have moved the animator: only an exit time just passed may switch it.
        if (IsActiveAndEnabled() && bound_->HasExitTimeFrom(state_)) TryTransitions(/*exitTimesOnly=*/true);
        return;
    }
    // Events may destroy the animator, swap its graph or move it to another state; only
    // an untouched animator looks again for an exit time this step has just passed.
    const Ref<Animator> self(this);
    const std::uint32_t entry = entries_;
    const AnimatorGraph* graph = controller.graph();
    FireEvents();
    if (self && entries_ == entry && controller.graph() == graph && IsActiveAndEnabled()) TryTransitions(/*exitTimesOnly=*/true);
}

// A transition without an exit time depends only on the state and the parameter values:
// once tested and refused, it is not tested again until one of them changes. Those with
// an exit time are tested every step, in their order among the others.
bool Animator::TryTransitions(bool exitTimesOnly) {
    const bool unchanged = params_.version() == testedVersion_ && entries_ == testedEntry_;
    const bool timesOnly = exitTimesOnly || unchanged;
    if (timesOnly && !bound_->HasExitTimeFrom(state_)) return false;
    const AnimatorGraph::Transition* chosen = nullptr;
    auto eligible = [&](const AnimatorGraph::Transition& t) { return (!timesOnly || t.hasExitTime) && Passes(t); };
    for (const auto& t : bound_->AnyStateTransitions())
        if (!chosen && (t.to != state_ || t.canTransitionToSelf) && eligible(t)) chosen = &t;
    for (const auto& t : bound_->TransitionsFrom(state_))
        if (!chosen && eligible(t)) chosen = &t;
    if (chosen) {
        Take(*chosen);
    } else if (!timesOnly) {
        testedVersion_ = params_.version();
        testedEntry_ = entries_;
    }
    return chosen != nullptr;
}

void Animator::Take(const AnimatorGraph::Transition& t) {
    for (const auto& c : t.conditions)
        if (bound_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) params_.Clear(c.parameter);
    Enter(t.to, 0);
}

bool Animator::Passes(const AnimatorGraph::Transition& t) const {
    if (t.hasExitTime && !ExitTimeReached(t)) return false;
    for (const auto& c : t.conditions) {
        const double v = params_.At(c.parameter);
        bool ok = false;
        switch (c.test) {
        case AnimatorGraph::Test::IsSet: ok = v != 0; break;
        case AnimatorGraph::Test::IsNotSet: ok = v == 0; break;
        case AnimatorGraph::Test::Greater: ok = v > c.threshold; break;
        case AnimatorGraph::Test::Less: ok = v < c.threshold; break;
        case AnimatorGraph::Test::Equals: ok = v == c.threshold; break;
        case AnimatorGraph::Test::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::Crossed(double point) const {
    return (lastFromEntry_ ? stepFrom_ <= point : stepFrom_ < point) && point <= time_;
}

bool Animator::ExitTimeReached(const AnimatorGraph::Transition& t) const {
    const AnimatorGraph::State& s = bound_->states()[state_];
    // Once, when the state has played that far; on a looping state an exit time within
    // one pass comes round again every pass, and counts when the last step passed it.
    if (!s.loop || t.exitTime >= 1) return time_ >= t.exitTime;
    if (entryPending_) return false;
    double point = t.exitTime + std::max(0.0, std::ceil(stepFrom_ - t.exitTime));
    if (!Crossed(point)) point += 1;
    return Crossed(point);
}

void Animator::FireEvents() {
    const auto graph = controller.shared();  // an event may swap the controller
    const AnimatorGraph::State& s = bound_->states()[state_];
    if (s.events.empty() || !gameObject()) return;
    const Ref<Animator> self(this);          // or destroy the animator
    const std::uint32_t entry = entries_;
    double first = s.loop ? std::floor(stepFrom_) : 0;
    const double last = s.loop ? std::floor(time_) : 0;
    first = std::max(first, last - kMaxPassesPerStep);
    for (double pass = first; pass <= last; ++pass) {
        for (const auto& e : s.events) {
            if (!Crossed(pass + e.time)) continue;
            SendAnimationEvent(*gameObject(), e);
            if (!self || entries_ != entry || controller.graph() != graph.get() || !IsActiveAndEnabled()) return;
        }
    }
}

}  // namespace sniper
