/*
 * Turns a component's requests into calls on the engine's world, scheduler and routine runner.
 * Method names are looked up in the reflected class, and the MethodInfo found is what gets
 * scheduled, cancelled or invoked. New delayed calls and routines must first pass CanSchedule,
 * while cancelling and stopping skip that test.
 */
#include "platform/object/Component.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

Component::~Component() = default;

std::string_view Component::ClassName() const { return class_ ? std::string_view(class_->name) : "?"; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // With a current engine and an owning object, the world carries out the switch and enabled_ is
    // not written here; otherwise just the flag changes.
    if (Engine* e = Engine::Current(); e && gameObject_) {
        e->world().SetComponentEnabled(this, enabled);
    } else {
        enabled_ = enabled;
    }
}

namespace {
const MethodInfo* Resolve(const Component& c, std::string_view name) {
    const MethodInfo* m = c.Class() ? c.Class()->FindMethod(name) : nullptr;
    if (!m) Log("DelayedCall: " + std::string(c.ClassName()) + " has no method \"" + std::string(name) + "\"");
    return m;
}
}  // namespace

void Component::Invoke(std::string_view name, float delay) {
    // A repeat rate of zero stands for a single call.
    InvokeRepeating(name, delay, 0.0f);
}

bool Component::CanSchedule() const {
    // Live, or woken and about to be enabled: an Awake may schedule its first steps.
    return !destroyed_ && (live_ || (awoken_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy()));
}

void Component::InvokeRepeating(std::string_view name, float delay, float repeatRate) {
    if (!CanSchedule()) return;
    if (const MethodInfo* m = Resolve(*this, name)) {
        Engine& e = Engine::Get();
        // A negative delay counts as zero: at clock time 10, delays of 3 and -2 fall due at 13 and
        // 10.
        e.scheduler().Schedule(*this, *m, e.clock().time + std::max(0.0f, delay), repeatRate);
    }
}

void Component::CancelInvoke() { Engine::Get().scheduler().Cancel(*this); }

void Component::CancelInvoke(std::string_view name) {
    if (const MethodInfo* m = class_ ? class_->FindMethod(name) : nullptr) Engine::Get().scheduler().Cancel(*this, *m);
}

bool Component::IsInvoking() const { return !invokeSlots_.empty(); }

bool Component::IsInvoking(std::string_view name) const {
    const MethodInfo* m = class_ ? class_->FindMethod(name) : nullptr;
    return m && Engine::Get().scheduler().IsPending(*this, m);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!CanSchedule() || !routine) return 0;
    return Engine::Get().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Get().routines().Stop(id); }

void Component::StopAllRoutines() {
    // With no routines running, this returns without needing an engine.
    if (!routines_.empty()) Engine::Get().routines().StopAll(*this);
}

bool Component::CallMethod(std::string_view name) {
    const MethodInfo* m = class_ ? class_->FindMethod(name) : nullptr;
    if (!m) return false;
    m->invoke(*this, CallArg{});
    return true;
}

}  // namespace sniper
