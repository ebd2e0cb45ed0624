#pragma once
// Delivery of an animation event: the named method is called, with the event's argument,
// on every component of the object whose class declares it (like a message sent to the
// object). A name no component declares does nothing; it is logged once per event.

#include "platform/animation/AnimatorGraph.h"

namespace sniper {

class GameObject;

/// Calls `event.method` on `target`'s components; false when none of them has it.
bool SendAnimationEvent(GameObject& target, const AnimatorGraph::Event& event);

}  // namespace sniper
