#pragma once
// A player rig for the touch controls: the rig carries the gun holder, the look
// controller and the touch controller, with the main camera, a gun and the scope sounds
// below it. The gun is a stand-in that counts the shots it is asked for, so the tests
// see exactly what the touch controller asks of the holder. Optionally a HUD with the
// control panel, the hold-breath button (its circle as first child) and the magazine
// read-out.
//
// Swipes are played as the runner plays them: finger 0 lands at the screen's centre and
// moves evenly by (dx, dy) pixels over the given seconds, one position per frame.

#include <string>

#include "platform/object/Math.h"
#include "support/GameFixture.h"
#include "weapon/Gun.h"

namespace sniper {
class FPSController;
class FPSInputControllerMobile;
class GunHanddle;
class Image;
class Text;
}  // namespace sniper

namespace sniper::test {

/// A gun that counts the shots asked of it and spends one cartridge per shot.
class CountingGun : public Gun {
public:
    int shots = 0;
    void Shoot() override {
        ++shots;
        Clip -= 1;
    }
    static void Reflect(ClassBuilder<CountingGun>& c) { c.Base<Gun>().Field("shots", &CountingGun::shots); }
};

struct RigOptions {
    float pitch = 0.0f;       ///< the rig's starting x Euler angle (positive looks down)
    bool hud = false;         ///< add the HUD with its controls
    bool assault = false;     ///< the gun fires while held
    bool mortar = false;      ///< the gun is the zombie-mode mortar
    int clip = 9;             ///< cartridges in the magazine
    int warmupFrames = 2;     ///< frames run once the rig is built
};

class TouchTest : public GameFixture {
protected:
    TouchTest();
    ~TouchTest() override;

    /// Builds the rig (and the HUD) and runs its first frames.
    void MakeRig(const RigOptions& options = {});

    /// Plays a swipe as the runner does; returns when the finger has lifted.
    void Swipe(float dx, float dy, float seconds);
    /// One frame with finger 0 held still (or down for the first time) at `position`.
    void HoldFinger(const Vector2& position);
    void LiftFinger();

    FPSController* look() const;
    FPSInputControllerMobile* touch() const;
    GunHanddle* holder() const;
    CountingGun* gun() const;
    GameObject* rig() const { return At("Player/Rig"); }
    /// Where the view points, as heading (degrees right of +z) and elevation (degrees up).
    float heading() const;
    float elevation() const;

    GameObject* controllerPanel() const { return At("HUD/ControllerPanel"); }
    GameObject* stealthButton() const { return At("HUD/ControllerPanel/Stealth"); }
    Image* circle() const;
    Text* bulletCounter() const;

    static GameObject* At(const std::string& path) { return GameObject::Find(path, true); }
    static constexpr float kDt = 1.0f / 60;
    Vector2 centre() const;
};

}  // namespace sniper::test
