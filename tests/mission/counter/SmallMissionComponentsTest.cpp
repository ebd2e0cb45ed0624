// The complete panel's button swap, the target line and the base pointer.
#include "core/StoredKeys.h"
#include "mission/IndicateBase.h"
#include "mission/OnCopletecounter.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

using SmallMissionTest = GameFixture;

// Next starts inactive and Double active, so each expectation needs a real change. No frame runs
// after the call, so OncompletCounter has to swap the two before it returns.
TEST_F(SmallMissionTest, TheDoubleRewardOfferGivesWayToNext) {
    GameObject* panel = Load(R"(
name: Panel
components: [ {OnCopletecounter: {TwoX_reward_btn: Double, Next_btn: Next}} ]
children:
  - name: Double
  - name: Next
    active: false
)");
    panel->GetComponent<OnCopletecounter>()->OncompletCounter();
    EXPECT_FALSE(Find("Panel/Double")->activeSelf());
    EXPECT_TRUE(Find("Panel/Next")->activeSelf());
}

TEST_F(SmallMissionTest, TheTargetLineFollowsTheSelectedMissionAndKeepsItsTextBeyondTheList) {
    const char* yaml = R"(
name: Target
components: [ {Text: {text: "Kill them all"}}, {ShowingTargerText: {TargetText: ".", Texts: ["Kill the boss", "Save the hostage"]}} ]
)";
    engine.store().SetInt(keys::level_num, 1);
    GameObject* a = Load(yaml);
    Frames(1);
    EXPECT_EQ(a->GetComponent<Text>()->text(), "Save the hostage");
    // The index is zero-based: 1 picked "Save the hostage", the second entry. With two entries, 7
    // is out of range, and the component must then leave the Text's own "Kill them all" in place.
    engine.store().SetInt(keys::level_num, 7);
    GameObject* b = Load(yaml);
    Frames(1);
    EXPECT_EQ(b->GetComponent<Text>()->text(), "Kill them all");
}

TEST_F(SmallMissionTest, ThePointerFacesTheBaseAndGoesOnceInside) {
    Load(R"(
name: Base
tag: Base
position: [10, 0, 0]
components: [ {SphereCollider: {radius: 1}} ]
)");
    GameObject* pointer = Load(R"(
name: Pointer
components:
  - Rigidbody: { isKinematic: true, useGravity: false }
  - SphereCollider: { isTrigger: true, radius: 0.5 }
  - IndicateBase: {}
)");
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    Ref<GameObject> alive = pointer;
    Frames(2);
    EXPECT_TRUE(pointer->GetComponent<IndicateBase>()->lookAtBase);
    EXPECT_NEAR(pointer->transform()->forward().x, 1.0f, 1e-4f);
    // Moving onto the base's centre makes the 0.5 trigger overlap the base's collider of radius 1;
    // the 0.2 s after it gives physics time to report the contact.
    pointer->transform()->SetPosition({10, 0, 0});
    Advance(0.2f);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace sniper::test
