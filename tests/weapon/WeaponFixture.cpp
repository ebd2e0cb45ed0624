/*
 * Puts a chosen test rifle into a freshly loaded mission and gives tests access to its parts. The
 * constructor resets the static gun state and fills `chosen` and `features`; LoadMission copies
 * both to the catalogue carrier, instantiates the mission and lets time pass until the gun can
 * fire. The lookups then find gun, holder, slider, targets and camera by their path in the
 * mission, afresh on each call, and the aiming helpers build on them.
 */
#include "weapon/WeaponFixture.h"

#include "actors/DamageManager.h"
#include "arsenal/GlobalManager.h"
#include "analytics/AnalyticScript.h"
#include "mission/EnemyCounter.h"
#include "platform/object/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/ui/Slider.h"
#include "weapon/GunHanddle.h"
#include "weapon/GunMecanim.h"

namespace sniper::test {

WeaponTest::WeaponTest() {
    // The class-wide gun state outlives missions; every test starts from a fresh process.
    Gun::Active = true;
    Gun::Var1 = Gun::dummyVar = 0;
    Gun::HeadshotCounter = Gun::BodyShotCounter = Gun::running_killing_counter = 0;
    AnalyticScript::ResetAll();

    // These values stay in the test's own members until LoadMission, so a test can still change
    // them first.
    chosen.gunIndex = 0;
    chosen.gunName = "Test Rifle";
    chosen.gunType = GunType::Sniper;
    chosen.gunSound = AudioClipRef::Named("shot");
    chosen.gunBody = NamedTemplate("Gun_Warden");
    features.mag = 5;
    features.fireRate = 0.5f;
    features.stability = 8;
    features.offsetX = 0.25f;
    features.offsetY = -0.5f;
    features.damage = 100;
    features.zoom = 30;
}

WeaponTest::~WeaponTest() = default;

GameObject* WeaponTest::LoadMission(float settle) {
    GlobalManager* carrier = GlobalManager::Instance();
    // The mission gets its own copy of the properties; editing `chosen` afterwards does not reach
    // the armed gun.
    carrier->mainGunProperties = GunPropertiesRef(std::make_shared<GunProperties>(chosen));
    carrier->mainGunFeatures = features;
    TemplateAsset* asset = engine.content().FindTemplate("fixture_mission");
    // A fatal assertion cannot be used in a method that returns a value, so the failure is
    // recorded and null is returned.
    EXPECT_NE(asset, nullptr) << "no fixture_mission template";
    if (!asset) return nullptr;
    mission = Instantiate(TemplateRef(asset));
    Advance(settle);
    return mission;
}

// The counter is an object of its own outside the mission, so destroying the mission does not
// remove it.
EnemyCounter* WeaponTest::AddCounter(int targets) {
    GameObject* go = CreateGameObject("Counter");
    auto* counter = go->AddComponent<EnemyCounter>();
    counter->_totalEnemies = targets;
    return counter;
}

// Inactive objects are included, so a gun that was switched off is still found. Without a loaded
// mission the result is null.
GunMecanim* WeaponTest::gun() const {
    GameObject* go = GameObject::Find("fixture_mission(Clone)/Player/CameraRig/MainCamera/GunHolder/Gun", true);
    return go ? go->GetComponent<GunMecanim>() : nullptr;
}

GunHanddle* WeaponTest::holder() const {
    GameObject* go = GameObject::Find("fixture_mission(Clone)/Player/CameraRig", true);
    return go ? go->GetComponent<GunHanddle>() : nullptr;
}

Slider* WeaponTest::zoomSlider() const {
    GameObject* go = GameObject::Find("fixture_mission(Clone)/Overlay/ZoomSlider", true);
    return go ? go->GetComponent<Slider>() : nullptr;
}

DamageManager* WeaponTest::target(const std::string& name) const {
    GameObject* go = GameObject::Find("fixture_mission(Clone)/Targets/" + name, true);
    return go ? go->GetComponent<DamageManager>() : nullptr;
}

GameObject* WeaponTest::mainCamera() const {
    return GameObject::Find("fixture_mission(Clone)/Player/CameraRig/MainCamera", true);
}

// Needs a loaded mission, since the camera is used without a null check.
void WeaponTest::AimAt(const Vector3& point) { mainCamera()->transform()->LookAt(point); }

void WeaponTest::AimAtBody(const std::string& name) {
    Vector3 p = target(name)->transform()->position();
    // The target's height is replaced by the camera's, which keeps the line of fire level whatever
    // the origin of the target's body is.
    p.y = mainCamera()->transform()->position().y;
    AimAt(p);
}

}  // namespace sniper::test
