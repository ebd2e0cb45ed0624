#pragma once
// A helicopter that flies from point to point and hovers at each one until its rider has
// been killed: the rider's health component sets `isCanMoveToNextPoint` at the death, and
// only then does the helicopter, once within 3 units of its point, take the next one
// (wrapping). It sets off a moment after the mission starts with its rotor sound, does not
// turn, plays its gun sound whenever it comes within 35 units of its point, and stops in
// the air once the mission is failed or won.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MovementPointsForHelicopter : public Component {
public:
    static constexpr float kGunSoundDistance = 35.0f;  ///< nearer to its point than this, the gun sounds, units

    std::vector<Ref<Transform>> movementPoints;   ///< the route, in flying order
    float speed = 0.0f;                           ///< units/s
    std::vector<float> distanceFromMovementPoint; ///< distance to each point, refreshed each frame, units
    int currentPoint = 0;                         ///< the point headed for
    bool isPlayer = false;                        ///< scene data: the player rides it
    float timetoStartVehicle = 0.0f;              ///< s from the first run to setting off
    bool isStart = false;                         ///< flying
    bool isCanMoveToNextPoint = false;            ///< set by the rider's death: leave the point once reached
    Ref<AudioSource> soundEffectForGun;           ///< the door gunner
    Ref<AudioSource> helicopterSoundEffect;       ///< the rotor, from setting off
    Quaternion rotation{1, 0, 0, 0};              ///< not used: the helicopter keeps its heading
    Vector3 direction{0, 0, 0};

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Sets off with the rotor sound.
    void StartVehicle();

    static void Reflect(ClassBuilder<MovementPointsForHelicopter>& c);

protected:
    /// Whether empty points are taken from the "point1".."point4" tags.
    virtual bool FillsPointsFromTags() const { return true; }
};

}  // namespace sniper
