/*
 * Looks up an event's method by name in the class of each component, gathers the matches and then
 * calls them in component order. With no match it logs the event and returns false.
 */
#include "platform/animation/AnimationEvents.h"

#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

namespace sniper {

namespace {

void ReportMissingReceiver(const GameObject& target, const AnimatorGraph::Event& event) {
    static std::mutex mutex;
    static std::unordered_set<const AnimatorGraph::Event*> reported;
    {
        std::lock_guard lock(mutex);
        // Events are told apart by address, so one that was reported for one object stays silent
        // for another. The lock covers the set alone and is released before logging.
        if (!reported.insert(&event).second) return;
    }
    Log("animation event \"" + event.method + "\" on " + target.Path() + ": no component has that method");
}

}  // namespace

bool SendAnimationEvent(GameObject& target, const AnimatorGraph::Event& event) {
    // Receivers are gathered first: a method may add or destroy components.
    std::vector<std::pair<Ref<Component>, const MethodInfo*>> receivers;
    for (const auto& c : target.components()) {
        const ClassInfo* cls = c->Class();
        if (const MethodInfo* m = cls ? cls->FindMethod(event.method) : nullptr)
            receivers.emplace_back(Ref<Component>(c.get()), m);
    }
    if (receivers.empty()) {
        ReportMissingReceiver(target, event);
        return false;
    }
    // Each Ref is read again just before its call, because an earlier method may have destroyed
    // that component.
    for (const auto& [component, method] : receivers)
        if (Component* c = component.get()) method->invoke(*c, event.ArgFor(method->arg));
    return true;
}

}  // namespace sniper
