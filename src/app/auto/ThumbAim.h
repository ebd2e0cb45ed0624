#pragma once
// How the automatic player's thumb moves the view: toward the point it wants at a steady
// pace (no snapping across the scene), and how long it has been resting on that point, so
// that a shot comes only after a person's reaction time.

#include "platform/object/Math.h"

namespace sniper::autoplay {

class ThumbAim {
public:
    static constexpr float kTurnSpeed = 60.0f;     ///< degrees of view a second
    static constexpr float kOnPoint = 0.5f;        ///< degrees off the point that count as on it
    static constexpr float kReactionSeconds = 0.3f;

    /// The point to turn the view to this frame: `wanted` itself once within this frame's
    /// step, else a point along the way, `kTurnSpeed * dt` degrees from `forward`.
    Vector3 Step(const Vector3& eye, const Vector3& forward, const Vector3& wanted, float dt);

    /// Whether the view has rested on its point for the reaction time (game seconds `now`).
    bool Reacted(double now) const { return onSince_ >= 0 && now - onSince_ >= kReactionSeconds; }
    /// Called each frame with whether the view is on the point; starts or stops the clock.
    void Track(bool onPoint, double now);
    /// Forgets the point (after a shot, a new target).
    void Reset() { onSince_ = -1; }

private:
    double onSince_ = -1;
};

}  // namespace sniper::autoplay
