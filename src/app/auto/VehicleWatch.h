#pragma once
// The automatic player's eye on the mission's enemy vehicles: a getaway car that has to be
// stopped before anyone in it can be shot. While no target of the roster is in the scene,
// the player looks for a vehicle of the roster that is still driving and aims at its body
// (the part named "Real Car"), a little ahead of it; once the car stands still he waits for
// the people to get out, as a person watching would.
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

namespace sniper {
class Collider;
class GameObject;
}  // namespace sniper

namespace sniper::autoplay {

class VehicleWatch {
public:
    static constexpr const char* kBodyName = "Real Car";
    static constexpr float kDrivingSpeed = 0.3f;  ///< slower than this, units a second, it stands

    /// Follows the roster's vehicles for this frame (call once a frame, game seconds `dt`).
    void Watch(float dt);
    /// The body of a vehicle still driving, to stop with a shot; nullptr when none.
    Collider* Driving() const;
    /// Where to send the shot from `eye` at that body: its centre, led along its way.
    Vector3 AimPoint(const Collider& body, const Vector3& eye) const;
    void Reset();

private:
    Ref<GameObject> vehicle_;
    Ref<Collider> body_;
    Vector3 lastPos_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    bool seen_ = false;
};

}  // namespace sniper::autoplay
