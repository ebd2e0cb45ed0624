/*
 * Turns what front ends report between frames into the touch list game code reads, and passes UI
 * actions to components. SetTouch and EndTouch just record; BeginFrame runs the queued actions,
 * then compares pending_ with last frame's touches_ to work out phase and movement. A finger stays
 * in pending_ from frame to frame until it ends. The UI calls skip that path and reach their
 * handlers at once through Deliver.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace sniper {

void Input::SetTouch(const Touch& touch) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Touch& t) { return t.fingerId == touch.fingerId; });
    if (it != pending_.end())
        *it = touch;
    else
        pending_.push_back(touch);
}

void Input::EndTouch(int fingerId) { ending_.push_back(fingerId); }

void Input::BeginFrame() {
    std::vector<std::function<void()>> actions;
    // Swapped out first, so an action that queues another does not change the vector being walked;
    // the new one waits for the next frame.
    actions.swap(queued_);
    for (auto& a : actions) a();

    std::vector<Touch> next;
    // An ended touch does not count as prior, so a reused finger id starts again as Began.
    auto prior = [&](int id) -> const Touch* {
        for (const Touch& t : touches_)
            if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
        return nullptr;
    };
    for (const Touch& p : pending_) {
        Touch t = p;
        if (const Touch* before = prior(p.fingerId)) {
            // Going from (100, 50) to (110, 50) gives a delta of (10, 0) and Moved; a finger
            // without a new SetTouch gets (0, 0) and Stationary.
            t.deltaPosition = p.position - before->position;
            t.phase = t.deltaPosition == Vector2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
        } else {
            t.deltaPosition = {0, 0};
            t.phase = TouchPhase::Began;
        }
        next.push_back(t);
    }
    for (int id : ending_) {
        auto it = std::find_if(next.begin(), next.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (it != next.end()) {
            it->phase = TouchPhase::Ended;
        } else if (const Touch* before = prior(id)) {
            Touch t = *before;
            t.phase = TouchPhase::Ended;
            t.deltaPosition = {0, 0};
            next.push_back(t);
        }
        // Without this the lifted finger would come back as Began next frame.
        std::erase_if(pending_, [id](const Touch& t) { return t.fingerId == id; });
    }
    ending_.clear();
    touches_ = std::move(next);
}

namespace {
template <class Handler, class Fn> bool Deliver(GameObject* target, Fn&& fn) {
    if (!target || !target->activeInHierarchy()) return false;
    // Gathered before any handler runs, because a handler may change the target's components. The
    // enabled check comes just before each call, so a component switched off by an earlier handler
    // is passed over.
    std::vector<Ref<Component>> comps;
    for (const auto& c : target->components()) comps.emplace_back(c.get());
    bool any = false;
    for (auto& r : comps)
        if (auto* h = dynamic_cast<Handler*>(r.get()); h && r->IsActiveAndEnabled()) {
            fn(*h);
            any = true;
        }
    return any;
}
}  // namespace

bool Input::Tap(GameObject* target) {
    return Deliver<PointerHandler>(target, [](PointerHandler& h) {
        h.OnPointerDown();
        h.OnPointerUp();
        h.OnPointerClick();
    });
}

bool Input::Press(GameObject* target) {
    return Deliver<PointerHandler>(target, [](PointerHandler& h) { h.OnPointerDown(); });
}

// Sends the click too, whether or not a Press came before.
bool Input::Release(GameObject* target) {
    return Deliver<PointerHandler>(target, [](PointerHandler& h) {
        h.OnPointerUp();
        h.OnPointerClick();
    });
}

bool Input::SetValue(GameObject* target, float value) {
    return Deliver<ValueHandler>(target, [value](ValueHandler& h) { h.OnValueInput(value); });
}

Input& CurrentInput() { return Engine::Get().input(); }

}  // namespace sniper
