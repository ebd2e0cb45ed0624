#pragma once
// The rifle on the fixture mission (content/templates/fixtures/fixture_mission.yaml): the
// player rig with a bolt-action rifle and three human targets, Near and Far on the line of
// sight and Side off to the right. The chosen gun is a test entry set on the catalogue
// carrier before the mission loads.

#include <memory>
#include <string>

#include "arsenal/GunProperties.h"
#include "support/GameFixture.h"

namespace sniper {
class DamageManager;
class EnemyCounter;
class GunHanddle;
class GunMecanim;
class Slider;
}  // namespace sniper

namespace sniper::test {

class WeaponTest : public GameFixture {
protected:
    WeaponTest();
    ~WeaponTest() override;

    /// The gun the carrier hands to the mission (change before LoadMission).
    GunProperties chosen;
    GunProperties::GunFeatures features;

    /// Chooses the test gun, instantiates the fixture mission and plays `settle` seconds:
    /// the arming (the gun's delayed data and pool set-up after 0.1 s) and past the first
    /// fire-rate gate, which counts from game time 0.
    GameObject* LoadMission(float settle = 1.0f);
    /// A target counter with `targets` still to kill.
    EnemyCounter* AddCounter(int targets);

    GunMecanim* gun() const;
    GunHanddle* holder() const;
    Slider* zoomSlider() const;
    DamageManager* target(const std::string& name) const;
    GameObject* mainCamera() const;

    /// Turns the main camera toward a world point (the shot's ray starts there).
    void AimAt(const Vector3& point);
    /// Turns the main camera toward the body of a target (at camera height).
    void AimAtBody(const std::string& name);
    /// Waits until the fire-rate gate has opened again (and the bolt has been worked).
    void WaitForNextShot(float seconds = 0.6f) { Advance(seconds); }

    GameObject* mission = nullptr;
};

}  // namespace sniper::test
