/*
 * Tests the components that lighten a scene on weaker phones, and those that collect scenery for
 * static batching. A test boots with a memory size that fixes the tier, loads a small YAML scene
 * and checks what the components changed. The order matters, since the tier must be known before
 * the scene loads. Some components act during loading and others in the first frame, which is why
 * some tests run no frame before checking.
 */
#include <gtest/gtest.h>

#include "core/DisableAnimatorOnLowDevice.h"
#include "core/SetCameraAngleForLowDevices.h"
#include "core/StaticBacthingDynamically.h"
#include "core/StaticBatcher.h"
#include "core/tier/TierFixture.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"

namespace sniper::test {
namespace {

// One size inside each tier, given the limits of 3000 and 4608 MB: 2048 is low, 4096 is mid and
// 6144 is high.
constexpr int kLowMb = 2048, kMidMb = 4096, kHighMb = 6144;

const char* kOptionalScenery = R"Y(
name: Street
children:
  - name: Fountain
  - name: Birds
  - name: Keeper
    components:
      - DisableObjectsForLowEndDevices: { disableObjects: [Street/Fountain, Street/Birds] }
)Y";

class LowEndComponentsTest : public TierFixture {};

TEST_F(LowEndComponentsTest, OptionalSceneryIsSwitchedOffBelowTheHighTier) {
    for (int memory : {kLowMb, kMidMb}) {
        BootWithFacade(memory);
        Load(kOptionalScenery);
        // Checked without running a frame, so the objects must already be off when loading ends.
        EXPECT_FALSE(Find("Street/Fountain")->activeSelf()) << memory;
        EXPECT_FALSE(Find("Street/Birds")->activeSelf()) << memory;
    }
    BootWithFacade(kHighMb);
    Load(kOptionalScenery);
    EXPECT_TRUE(Find("Street/Fountain")->activeSelf());
    EXPECT_TRUE(Find("Street/Birds")->activeSelf());
}

TEST_F(LowEndComponentsTest, WithoutTheFacadeTheTierIsUnknownAndOptionalSceneryStays) {
    // Boots without the facade. Although 2048 MB would be a low tier phone, no tier has been
    // worked out, and the scenery must stay on.
    Boot(kLowMb);
    Load(kOptionalScenery);
    EXPECT_TRUE(Find("Street/Fountain")->activeSelf());
}

TEST_F(LowEndComponentsTest, AnEmptyEntryInTheListIsSkipped) {
    BootWithFacade(kLowMb);
    Load(R"Y(
name: Street
children:
  - name: Fountain
  - name: Keeper
    components:
      - DisableObjectsForLowEndDevices: { disableObjects: [~, Street/Fountain] }
)Y");
    // The ~ in the list is a YAML null placed first, so this also proves that the entries after an
    // empty one are still handled.
    EXPECT_FALSE(Find("Street/Fountain")->activeSelf());
}

const char* kHighOnlyProp = R"Y(
name: Neon
components:
  - TurnOffOnLowEndDevice: {}
)Y";

TEST_F(LowEndComponentsTest, AHighTierOnlyObjectIsOffAfterTheFirstFrameOnAMidTierPhone) {
    BootWithFacade(kMidMb);
    Load(kHighOnlyProp);
    // Still on right after loading: this component acts in the first frame, unlike the scenery
    // list above.
    EXPECT_TRUE(Find("Neon")->activeSelf());
    Frames(1);
    EXPECT_FALSE(Find("Neon")->activeSelf());

    BootWithFacade(kHighMb);
    Load(kHighOnlyProp);
    Frames(1);
    EXPECT_TRUE(Find("Neon")->activeSelf());
}

const char* kAngledCamera = R"Y(
name: Rig
children:
  - name: Cam
    components:
      - Camera: { fieldOfView: 60 }
  - name: Angle
    components:
      - SetCameraAngleForLowDevices: { angleCamera: "Rig/Cam#Camera" }
)Y";

TEST_F(LowEndComponentsTest, TheCameraLooksNarrowerBelowTheHighTierEachTimeItIsShown) {
    BootWithFacade(kHighMb);
    Load(kAngledCamera);
    auto* cam = Find("Rig/Cam")->GetComponent<Camera>();
    // The YAML starts at 60, so both 40 here and 30 on the mid tier can only come from the
    // component.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 40.0f);

    BootWithFacade(kMidMb);
    Load(kAngledCamera);
    // Fetched again because the new boot and load create a new camera.
    cam = Find("Rig/Cam")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 30.0f);
    // Overwrites the angle so that the return to 30 shows the component applies it whenever it is
    // switched on, not just once.
    cam->fieldOfView = 55.0f;
    Find("Rig/Angle")->SetActive(false);
    Find("Rig/Angle")->SetActive(true);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 30.0f);
}

const char* kAnimatedSign = R"Y(
name: Sign
components:
  - Animator: {}
  - DisableAnimatorOnLowDevice: {}
)Y";

TEST_F(LowEndComponentsTest, ASwitchedOffAnimatorIsSwitchedOnOnlyOnAHighTierPhone) {
    for (int memory : {kLowMb, kMidMb, kHighMb}) {
        BootWithFacade(memory);
        GameObject* sign = Load(kAnimatedSign);
        // Switched off before the first frame, so an enabled animator afterwards must be the
        // component's doing. On the lower tiers it stays off and the component's animator
        // reference stays empty.
        sign->GetComponent<Animator>()->SetEnabled(false);
        Frames(1);
        EXPECT_EQ(sign->GetComponent<Animator>()->IsEnabled(), memory == kHighMb) << memory;
        EXPECT_EQ(static_cast<bool>(sign->GetComponent<DisableAnimatorOnLowDevice>()->animator), memory == kHighMb);
    }
}

TEST_F(LowEndComponentsTest, BuiltSceneryIsCollectedForStaticBatchingOnEveryTier) {
    for (int memory : {kLowMb, kHighMb}) {
        BootWithFacade(memory);
        GameObject* level = Load(R"Y(
name: Level
children:
  - name: BatchRoot
  - name: Levels
    children:
      - name: Wall
        components:
          - Shape: { type: box }
      - name: Marker
  - name: Builder
    components:
      - StaticBacthingDynamically:
          Environment: TierEnvironment
          levelsParent: "Level/Levels#Transform"
          rootObject: Level/BatchRoot
)Y");
        ASSERT_NE(Find("Level/Levels/TierEnvironment(Clone)"), nullptr) << memory;
        auto* builder = level->transform()->Find("Builder")->gameObject()->GetComponent<StaticBacthingDynamically>();
        std::vector<std::string> names;
        // An empty entry becomes "?", so it shows up as a mismatch in the comparison instead of
        // being dereferenced.
        for (const auto& piece : builder->objectsForStaticBatch) names.push_back(piece ? piece->name() : "?");
        // Wall comes from the level itself, while House and Lamp come from the environment copied
        // under Levels. Marker has no shape and is left out.
        EXPECT_EQ(names, (std::vector<std::string>{"Wall", "House", "Lamp"})) << memory;
    }
}

TEST_F(LowEndComponentsTest, StaticCombiningTakesOnlyLivePiecesAndNeedsARoot) {
    BootWithFacade(kMidMb);
    GameObject* group = Load(R"Y(
name: Yard
components:
  - StaticBatcher: {}
children:
  - name: Crate
    components:
      - Shape: { type: box }
  - name: Hidden
    active: false
    components:
      - Shape: { type: box }
  - name: Ghost
    components:
      - Shape: { type: box, visible: false }
)Y");
    Frames(1);
    std::vector<GameObject*> pieces = StaticBatcher::CollectBatchable(group->transform());
    // Hidden is inactive and Ghost has an invisible shape, so Crate alone remains.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->name(), "Crate");
    EXPECT_EQ(StaticBatcher::Combine(pieces, group), 1);
    // Without a root nothing is combined and the count is 0, even though the list holds a usable
    // piece.
    EXPECT_EQ(StaticBatcher::Combine(pieces, nullptr), 0);
}

}  // namespace
}  // namespace sniper::test
