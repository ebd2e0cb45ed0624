// Reaching other parts of the mission by class name: reading and setting reference fields
// of a component known only by its class, and the mortar's aim on the ground.

#include <gtest/gtest.h>

#include "actors/ComponentByName.h"

#include "platform/object/World.h"
#include "platform/ui/Slider.h"
#include "platform/physics/LayerMask.h"
#include "weapon/GunLinks.h"
#include "weapon/GunMecanim.h"
#include "weapon/WeaponFixture.h"

namespace sniper::test {
namespace {

using RifleLinksTest = WeaponTest;

// Each lookup by name is compared with the typed object the fixture knows, so a renamed field
// shows up here rather than as a silent null in the game.
TEST_F(RifleLinksTest, ReferenceFieldsAreReadAndSetThroughTheClassName) {
    ASSERT_NE(LoadMission(), nullptr);
    Component* g = gunlinks::FindByClass("Gun");
    ASSERT_EQ(g, gun());

    EXPECT_EQ(byname::ObjectField(g, "MyScope"), Find("fixture_mission(Clone)/Overlay/Scope"));
    EXPECT_EQ(byname::ComponentField(g, "slider"), zoomSlider());
    EXPECT_EQ(byname::ObjectField(g, "MyEnemy"), nullptr);  // unset
    // An unknown field name reads as null just like an unset one, so a caller cannot tell the two
    // apart by the result.
    EXPECT_EQ(byname::ObjectField(g, "NoSuchField"), nullptr);

    GameObject* marker = CreateGameObject("Marker");
    EXPECT_TRUE(gunlinks::SetObjectField(g, "MyEnemy", marker));
    EXPECT_EQ(gun()->MyEnemy.get(), marker);
    EXPECT_FALSE(gunlinks::SetObjectField(g, "Clip", marker)) << "not an object field";
    // A null component is refused with false, so the result of FindByClass can be passed on
    // unchecked.
    EXPECT_FALSE(gunlinks::SetObjectField(nullptr, "MyEnemy", marker));
}

TEST_F(RifleLinksTest, ClassesThatAreNotInTheSceneAreSkipped) {
    ASSERT_NE(LoadMission(), nullptr);
    gun()->SetActive(false);
    EXPECT_EQ(gunlinks::FindByClass("Gun"), nullptr);
    EXPECT_EQ(gunlinks::FindByClass("Gun", true), gun()) << "an inactive one on request";
    EXPECT_EQ(gunlinks::FindByClass("NoSuchClass", true), nullptr);
    // Starting from -1 shows that EnemiesLeft writes 0 even when it returns false.
    int left = -1;
    EXPECT_FALSE(gunlinks::EnemiesLeft(left));
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(gunlinks::BulletLimitReached(1000));
    gunlinks::MissionFail();  // no referee: nothing happens
}

TEST_F(RifleLinksTest, TheMortarsAimFollowsTheGroundUnderTheViewCentre) {
    ASSERT_NE(LoadMission(), nullptr);
    // The box is 0.2 high and centred on the origin, so its upper face lies at y = 0.1, the height
    // used by the AimAt points below.
    GameObject* ground = Load(R"Y(
name: Ground
layer: 4
position: [0, 0, 0]
components:
  - BoxCollider: { size: [200, 0.2, 200] }
)Y");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(Load(R"Y(
name: MortarAim
children:
  - name: Marker
    position: [0, 0.3, 0]
)Y"), nullptr);
    GunMecanim* g = gun();
    g->this_is_mortor = true;
    g->aim_of_mortor = Find("MortarAim/Marker");
    // The value is a bit mask, not a layer number: 1 << 4 selects the layer 4 given to the ground
    // above.
    g->zombie_ground_layer.value = 1 << 4;

    AimAt(Vector3{3, 0.1f, 15});
    Frames(1);
    Vector3 p = Find("MortarAim/Marker")->transform()->position();
    EXPECT_NEAR(p.x, 3.0f, 0.05f);
    EXPECT_NEAR(p.z, 15.0f, 0.3f);
    // Only x and z follow the ground; the marker keeps the local height of 0.3 it was loaded with.
    EXPECT_FLOAT_EQ(Find("MortarAim/Marker")->transform()->localPosition().y, 0.3f);

    // Ground on other layers is not seen.
    g->zombie_ground_layer.value = 1 << 5;
    // The view now points at x = -3, so a marker still at x = 3 proves that the ground was ignored
    // and the old aim kept.
    AimAt(Vector3{-3, 0.1f, 10});
    Frames(1);
    EXPECT_NEAR(Find("MortarAim/Marker")->transform()->position().x, 3.0f, 0.05f);
}

TEST_F(RifleLinksTest, TheMortarShellFallsFromTwentyUnitsAboveTheLockedAim) {
    ASSERT_NE(LoadMission(), nullptr);
    GameObject* red = Load("name: Red\nposition: [2, 0, 9]\n");
    // The shell starts inactive, so the check on activeSelf proves that the drop switched it on.
    GameObject* shell = Load("name: Shell\nactive: false\n");
    GunMecanim* g = gun();
    g->aim_of_mortor_red = red;
    g->mortor_bomb_effective = shell;
    g->mortor_bomb_fun();
    EXPECT_TRUE(shell->activeSelf());
    EXPECT_EQ(shell->transform()->position(), (Vector3{2, 20, 9}));
}

}  // namespace
}  // namespace sniper::test
