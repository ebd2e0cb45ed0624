// Zoom (field of view, look sensitivity, the scope's pop-in, banners), the head-shot badge
// and the blood at a wound.

#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "platform/engine/Engine.h"
#include "platform/object/World.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "weapon/FPSController.h"
#include "weapon/GunHanddle.h"
#include "weapon/GunMecanim.h"
#include "weapon/WeaponFixture.h"

namespace sniper::test {
namespace {

using RifleZoomTest = WeaponTest;

// Passing true makes the search include inactive objects, which the tests need to check that
// something is hidden. A wrong name gives null, and the callers use the result unchecked.
GameObject* Overlay(const char* name) {
    return GameObject::Find(std::string("fixture_mission(Clone)/Overlay/") + name, true);
}

// The slider holds the field of view with its sign turned, so -25 means 25 degrees. While zooming,
// the sensitivity is the field of view times 0.016 times MouseSensitive: 25 gives 0.40.
struct ZoomCase {
    float slider;
    bool zooming;
    float fieldOfView;
    float sensitivity;  // zoomed multiplier for MouseSensitive 1 (unchanged when not zooming)
};

TEST_F(RifleZoomTest, TheSliderSetsTheFieldOfViewAndSlowsTheLookInProportion) {
    ASSERT_NE(LoadMission(), nullptr);
    GunMecanim* g = gun();
    Slider* zoom = zoomSlider();
    ASSERT_FLOAT_EQ(zoom->maxValue, -10.0f);  // armed: the narrowest view is 10 degrees

    // The rows share one gun and must stay in this order: the fourth expects 0.624 because zooming
    // out leaves the multiplier of the third row in place.
    const ZoomCase cases[] = {
        {-10, true, 10, 0.16f},
        {-25, true, 25, 0.40f},
        {-39, true, 39, 0.624f},
        {-40, false, 40, 0.624f},  // at the minimum: not zooming, the plain view
        {-20, true, 20, 0.32f},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.slider);
        zoom->SetValue(c.slider);
        EXPECT_EQ(g->Zooming, c.zooming);
        EXPECT_FLOAT_EQ(g->NormalCamera->fieldOfView, c.fieldOfView);
        EXPECT_NEAR(g->MouseSensitiveZoom, c.sensitivity, 1e-5f);
        EXPECT_EQ(Overlay("Scope")->activeSelf(), c.zooming);
        EXPECT_EQ(Overlay("Dot")->activeSelf(), !c.zooming);
    }

    // The slider is moved after the change so that the multiplier is worked out with the new
    // value: 0.5 times 0.16 is 0.08.
    g->MouseSensitive = 0.5f;
    zoom->SetValue(-10);
    EXPECT_NEAR(g->MouseSensitiveZoom, 0.08f, 1e-5f);
}

TEST_F(RifleZoomTest, TheLookControllerTakesTheKickAndTheZoomedSensitivity) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(3);
    GunMecanim* g = gun();
    FPSController* look = g->FPSmotor.get();
    ASSERT_NE(look, nullptr);
    ASSERT_EQ(look->gameObject(), Find("fixture_mission(Clone)/Player/CameraRig"));

    AimAt(Vector3{0, 200, 1});
    g->Shoot();
    // The kick reaches the look controller within Shoot itself, before a frame has passed.
    EXPECT_FLOAT_EQ(look->stunY, g->KickPower);

    g->MouseSensitive = 0.5f;
    // The sensitivity is handed over frame by frame, so each change below needs a frame before it
    // shows in the controller.
    Frames(1);
    EXPECT_FLOAT_EQ(look->sensitivityXMult, 0.5f);
    zoomSlider()->SetValue(-10);
    Frames(1);
    EXPECT_NEAR(look->sensitivityXMult, 0.08f, 1e-5f);
    EXPECT_NEAR(look->sensitivityYMult, 0.08f, 1e-5f);
    zoomSlider()->SetValue(-40);
    Frames(1);
    // Zoomed out, the controller gets the plain MouseSensitive again, although MouseSensitiveZoom
    // still holds its last zoomed value.
    EXPECT_FLOAT_EQ(look->sensitivityYMult, 0.5f);

    // The holder passes the breath value straight through, so no frame is needed here.
    holder()->HoldBreath(3);
    EXPECT_FLOAT_EQ(look->breathHolderValtarget, 3.0f);
}

TEST_F(RifleZoomTest, AfterAZoomOutTheScopePopsInAFifthOfASecondAfterZoomingIn) {
    ASSERT_NE(LoadMission(), nullptr);
    Slider* zoom = zoomSlider();
    Transform* scope = Overlay("Scope")->transform();

    // The first zoom in and out sets ScopeFlag. The flag makes the next zoom in start with the
    // scope at scale zero.
    zoom->SetValue(-20);
    zoom->SetValue(-40);
    EXPECT_TRUE(gun()->ScopeFlag);
    zoom->SetValue(-20);
    EXPECT_EQ(scope->localScale(), (Vector3{0, 0, 0}));
    // The two steps lie on either side of the 0.2 s delay: at 0.15 s the scope is still hidden, at
    // 0.25 s it has its full scale of 1.1 and the flag is cleared.
    Advance(0.15f);
    EXPECT_EQ(scope->localScale(), (Vector3{0, 0, 0}));
    Advance(0.1f);
    EXPECT_EQ(scope->localScale(), (Vector3{1.1f, 1.1f, 1.1f}));
    EXPECT_FALSE(gun()->ScopeFlag);

    // Moving the slider while zoomed does not hide it again.
    zoom->SetValue(-15);
    EXPECT_EQ(scope->localScale(), (Vector3{1.1f, 1.1f, 1.1f}));
}

// One way a mission can start, and whether its zoom is expected to touch the banners.
struct BannerCase {
    const char* name;
    int tutorialLevel;  // stored "tutorial_level" when the mission starts
    int gameStates;     // stored "GameStates"
    bool withReferee;   // the mission scene has its referee
    bool bannersMove;   // zooming hides the banners and zooming out wants the top one back
};

// The first-run tutorial is the one mission whose zoom leaves the banners alone; a replay of
// the tutorial mission after completing it (Next not yet pressed) is an ordinary mission.
TEST_F(RifleZoomTest, OnlyTheFirstRunTutorialZoomLeavesTheBannersAlone) {
    // In these five rows the outcome follows tutorial_level: 1 lets the banners move and 0 leaves
    // them alone. GameStates and the referee vary to show that they do not change that.
    const BannerCase cases[] = {
        {"normal play", 1, 3, true, true},
        {"tutorial completed, Next not pressed", 1, 0, true, true},
        {"first-run tutorial", 0, 0, true, false},
        {"no referee, nothing completed yet", 0, 3, false, false},
        {"no referee, a mission completed", 1, 0, false, true},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored values and the referee come before the mission, because the gun reads its
        // situation as the mission starts.
        Prefs().SetInt(keys::tutorial_level, c.tutorialLevel);
        Prefs().SetInt(keys::GameStates, c.gameStates);
        GameObject* referee = c.withReferee ? Load("name: Referee\ncomponents:\n  - GameStat: {}\n") : nullptr;
        ASSERT_NE(LoadMission(), nullptr);
        GunMecanim* g = gun();
        zoomSlider()->SetValue(-20);
        // The flag is true before the zoom, so it turns false where zooming hides the banners and
        // stays true where it leaves them alone.
        EXPECT_EQ(g->isBannerShow, !c.bannersMove);
        // Cleared by hand so that zooming out is judged by itself: in the tutorial row a flag left
        // at true would look like a request to show the banner.
        g->isBannerShow = false;
        zoomSlider()->SetValue(-40);
        EXPECT_EQ(g->isBannerShow, c.bannersMove);
        // The mission and referee are taken away and given a frame to go, so the next case's
        // lookups by path do not find the previous mission.
        Destroy(mission);
        if (referee) Destroy(referee);
        Frames(1);
    }
}

TEST_F(RifleZoomTest, SwitchingTheGunOffOrOnEndsTheZoomFlag) {
    ASSERT_NE(LoadMission(), nullptr);
    GunMecanim* g = gun();
    zoomSlider()->SetValue(-20);
    // A value other than zero is put in by hand so that the reset by SetActive can be seen.
    g->IndexZoom = 2;
    g->SetActive(false);
    EXPECT_FALSE(Gun::Active);
    EXPECT_FALSE(g->Zooming);
    EXPECT_EQ(g->IndexZoom, 0);
    g->SetActive(true);
    EXPECT_TRUE(Gun::Active);
    EXPECT_TRUE(g->gameObject()->activeSelf());
}

// --- head-shot badge and blood ----------------------------------------------------------------

TEST_F(RifleZoomTest, AHeadShotShowsTheBadgeWithItsSoundForASecondAndAHalf) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(3);
    gun()->head_shot_responsive();
    EXPECT_TRUE(Overlay("HeadshotBadge")->activeSelf());
    // The sound is traced in the frame after the call, while the badge shows at once.
    Frames(1);
    EXPECT_EQ(trace.Count("sound", {{"clip", "zoom_in"}}), 1u);
    // With the frame above this is about 1.42 s, just short of the badge's 1.5 s; the next step
    // goes to about 1.62 s.
    Advance(1.4f);
    EXPECT_TRUE(Overlay("HeadshotBadge")->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(Overlay("HeadshotBadge")->activeSelf());
}

TEST_F(RifleZoomTest, TheHeadShotThatEndsTheMissionIsSilent) {
    ASSERT_NE(LoadMission(), nullptr);
    // One target left makes this kill the last, which silences the sound but still shows the
    // badge. The frame below gives a sound the chance to be traced.
    AddCounter(1);
    gun()->head_shot_responsive();
    EXPECT_TRUE(Overlay("HeadshotBadge")->activeSelf());
    Frames(1);
    EXPECT_EQ(trace.Count("sound", {{"clip", "zoom_in"}}), 0u);
}

TEST_F(RifleZoomTest, BloodAppearsAtTheWoundAndOnlyTheSprayFades) {
    ASSERT_NE(LoadMission(), nullptr);
    // The three numbers are a world position, and both the spray and the pool on the ground are
    // moved to it.
    gun()->Set_Clot(1, 2, 3);
    for (const char* name : {"Blood", "GroundBlood"}) {
        EXPECT_TRUE(Overlay(name)->activeSelf()) << name;
        EXPECT_EQ(Overlay(name)->transform()->position(), (Vector3{1, 2, 3})) << name;
    }
    Advance(3.1f);
    EXPECT_FALSE(Overlay("Blood")->activeSelf());
    EXPECT_TRUE(Overlay("GroundBlood")->activeSelf());
}


TEST_F(RifleZoomTest, BadgeAndSprayStillFadeWhenTheDecisiveShotHidesTheGun) {
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(2);
    gun()->head_shot_responsive();  // a kill just before the decisive shot
    gun()->Set_Clot(0, 1, 10);
    // Switching the gun off ends its pending fades. The badge and the spray are hidden with it,
    // since nothing would be left to hide them later.
    gun()->SetActive(false);
    Find("fixture_mission(Clone)/Player")->SetActive(false);  // the player's camera goes too
    EXPECT_FALSE(Overlay("HeadshotBadge")->activeSelf()) << "its fade was pending: it goes with the gun";
    EXPECT_FALSE(Overlay("Blood")->activeSelf());

    // The bullet camera's head shot while the gun is hidden.
    gun()->head_shot_responsive();
    gun()->Set_Clot(0, 1, 20);
    EXPECT_TRUE(Overlay("HeadshotBadge")->activeSelf());
    EXPECT_TRUE(Overlay("Blood")->activeSelf());
    Advance(1.6f);
    EXPECT_FALSE(Overlay("HeadshotBadge")->activeSelf());
    EXPECT_TRUE(Overlay("Blood")->activeSelf());
    Advance(1.5f);
    EXPECT_FALSE(Overlay("Blood")->activeSelf());
    EXPECT_TRUE(Overlay("GroundBlood")->activeSelf());
}


TEST_F(RifleZoomTest, ArmedUnderTheMissionHudTheGunTakesItsSliderScopeAndCounter) {
    // The HUD is loaded before the mission so that arming finds it and takes its controls in place
    // of those on the mission's overlay.
    Load(R"Y(
name: HUD
components:
  - UIManager:
      zoomSlider: "HUD/Zoom#Slider"
      sniperScope: HUD/SniperScope
      assaultScope: HUD/AssaultScope
      bullet_counter_text: "HUD/Bullets#Text"
      controllerPanel: HUD/Controls
children:
  - name: Zoom
    components: [ { Slider: { minValue: -40, maxValue: -20, value: -40 } } ]
  - { name: SniperScope }
  - { name: AssaultScope }
  - name: Bullets
    components: [ { Text: {} } ]
  - { name: Controls }
)Y");
    ASSERT_NE(LoadMission(), nullptr);
    GunMecanim* g = gun();
    auto* hudZoom = Find("HUD/Zoom")->GetComponent<Slider>();
    EXPECT_EQ(g->slider.get(), hudZoom);
    // The HUD's slider was loaded with a maximum of -20; arming widens its range to what this
    // rifle can zoom.
    EXPECT_FLOAT_EQ(hudZoom->maxValue, -10.0f);
    EXPECT_EQ(g->MyScope.get(), Find("HUD/SniperScope"));
    EXPECT_FALSE(Find("HUD/SniperScope")->activeSelf());
    // The counter shows the chambered cartridge too: four in Clip and one in the chamber.
    EXPECT_EQ(Find("HUD/Bullets")->GetComponent<Text>()->text(), "5");
    EXPECT_FLOAT_EQ(g->temp_val_slider, -40.0f);

    // The HUD's slider zooms the gun.
    hudZoom->SetValue(-10);
    EXPECT_FLOAT_EQ(g->NormalCamera->fieldOfView, 10.0f);
    EXPECT_TRUE(Find("HUD/SniperScope")->activeSelf());

    // The decisive shot hides the controls; leaving the gun zooms out.
    AddCounter(1);
    // A single remaining target makes the next shot decisive. The controls are switched on first
    // so that their being hidden must come from that shot.
    Find("HUD/Controls")->SetActive(true);
    // Side stands off the line of sight of the other two, so the shot meets no other target on its
    // way.
    AimAtBody("Side");
    g->Shoot();
    EXPECT_EQ(Gun::Var1, 1);
    EXPECT_FALSE(Find("HUD/Controls")->activeSelf());
    // The slider still stood at -10 from above; the decisive shot puts it back to its minimum and
    // the camera to the plain 40 degrees.
    EXPECT_FLOAT_EQ(hudZoom->value(), -40.0f);
    EXPECT_FLOAT_EQ(g->NormalCamera->fieldOfView, 40.0f);
}

}  // namespace
}  // namespace sniper::test
