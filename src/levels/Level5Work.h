#pragma once
// The last stand of the final two: while exactly one or two targets are left, every other
// frame the gunmen (the objects tagged "floor") turn on the player and open fire again:
// their guns are put in their firing places ("Enemy Gun" + i to "Gun Pos" + i), a new
// flash cycle over "Enemy Gun1" to "Enemy Gun3" starts a second later, and the player's
// health drains by one step unless his own bullet is flying. Tracers are rare: after each
// one the gate is drawn again, open one time in 40. When the health is out the drain stops
// and the mission is lost, once (only while `FailFlag` is set).

#include "levels/ReturnFireScript.h"

namespace sniper {

class Level5Work : public ReturnFireScript {
public:
    static constexpr float kFirstFlash = 1.0f;  ///< s from a volley to its first flash
    static constexpr float kInterval = 1.0f;    ///< s between flashes

    bool Flag = true;  ///< this frame restarts the volley (alternates while the fight is on)

    void Start() override;
    void Update() override;

    /// The gunmen turn on the player; a new flash cycle starts a second later.
    void Volley();

    static void Reflect(ClassBuilder<Level5Work>& c);
};

}  // namespace sniper
