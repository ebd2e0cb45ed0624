// The touch controls on the real rifle: an assault gun held down fires at its own fire
// rate, a shot's kick reaches the view and fades, and zooming slows the swipe.
#include <memory>

#include "arsenal/GlobalManager.h"
#include "arsenal/GunProperties.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/ui/Slider.h"
#include "support/GameFixture.h"
#include "weapon/FPSController.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/GunMecanim.h"

namespace sniper::test {
namespace {

// The rig with the touch and look controllers, the main camera and the rifle below it.
const char* kRig = R"(
name: Player
children:
  - name: Rig
    position: [0, 1.5, 0]
    components:
      - GunHanddle: {}
      - FPSController: {}
      - FPSInputControllerMobile: {}
    children:
      - name: MainCamera
        tag: MainCamera
        components: [ {Camera: {fieldOfView: 40, farClipPlane: 5000}} ]
      - name: Gun
        components:
          - AudioSource: { playOnAwake: false }
          - Animator: { controller: Gun }
          - GunMecanim:
              Bullets: Rig/Gun
              slider: "ZoomSlider#Slider"
  - name: ZoomSlider
    components:
      - Slider: { minValue: -40, maxValue: -10, value: -40, onValueChanged: ["Rig/Gun#GunMecanim.ZoomWork"] }
)";

class RifleTest : public GameFixture {
protected:
    RifleTest() {
        Gun::Active = true;
        Gun::Var1 = Gun::dummyVar = 0;
    }

    void Arm(GunType type, float fireRate, float stability) {
        GunProperties chosen;
        chosen.gunName = "Touch Test Gun";
        chosen.gunType = type;
        GlobalManager* carrier = GlobalManager::Instance();
        carrier->mainGunProperties = GunPropertiesRef(std::make_shared<GunProperties>(chosen));
        carrier->mainGunFeatures.mag = 60;
        carrier->mainGunFeatures.fireRate = fireRate;
        carrier->mainGunFeatures.stability = stability;
        carrier->mainGunFeatures.damage = 10;
        Load(kRig);
        Advance(0.3f);  // arming and its delayed data
    }

    GunMecanim* gun() const { return At("Player/Rig/Gun")->GetComponent<GunMecanim>(); }
    FPSController* look() const { return At("Player/Rig")->GetComponent<FPSController>(); }
    FPSInputControllerMobile* touch() const { return At("Player/Rig")->GetComponent<FPSInputControllerMobile>(); }
    static GameObject* At(const char* path) { return GameObject::Find(path, true); }

    float SwipeTurn() {
        auto* t = touch();
        const float before = look()->rotationX;
        t->pointer_x = 10;
        t->touched(true);
        Advance(0.5f);
        t->touched(false);
        Advance(2.0f);
        return look()->rotationX - before;
    }
};

TEST_F(RifleTest, AnAssaultGunHeldDownFiresAtItsFireRate) {
    Arm(GunType::Assault, 0.25f, 2);
    ASSERT_TRUE(gun()->assult_gun);
    touch()->Shoot(true);
    Advance(1.0f);
    // Shots at 0, 0.26, 0.52, 0.78 s and so on: four or five in a second.
    EXPECT_GE(gun()->bullets_fired, 4);
    EXPECT_LE(gun()->bullets_fired, 5);
    EXPECT_EQ(touch()->bullet_counter, gun()->Clip);
    touch()->Shoot(false);
    const int fired = gun()->bullets_fired;
    Advance(1.0f);
    EXPECT_EQ(gun()->bullets_fired, fired);
}

TEST_F(RifleTest, ABoltActionShotKicksTheViewUpAndTheKickFades) {
    Arm(GunType::Sniper, 0.5f, 12);
    Advance(0.5f);  // the fire-rate gate counts from the start of the game clock
    touch()->Shoot(true);
    Frames(2);
    EXPECT_EQ(gun()->bullets_fired, 1);
    EXPECT_GT(look()->stunY, 10.0f);
    EXPECT_LE(look()->stunY, 12.0f);
    Advance(3.0f);
    EXPECT_NEAR(look()->stunY, 0.0f, 0.01f);
    EXPECT_EQ(gun()->bullets_fired, 1);  // the finger stayed: still one shot
}

TEST_F(RifleTest, ZoomingToTheNarrowestViewSlowsTheSwipeToSixteenPercent) {
    Arm(GunType::Sniper, 0.5f, 2);
    const float open = SwipeTurn();
    At("Player/ZoomSlider")->GetComponent<Slider>()->SetValue(-10);
    Frames(1);
    ASSERT_TRUE(gun()->Zooming);
    const float zoomed = SwipeTurn();
    EXPECT_GT(open, 5.0f);
    EXPECT_NEAR(zoomed / open, 0.16f, 0.005f);
}

}  // namespace
}  // namespace sniper::test
