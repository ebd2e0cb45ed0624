// Colliders, bodies and layer masks as designers write them in scenes and templates.

#include "platform/physics/PhysicsFixture.h"

namespace sniper::test {
namespace {

// Feeds small YAML object trees to the content loader and checks the typed component fields, the
// layer masks and the errors that come out. Load turns each content error into a test failure and
// returns the root, while LoadErrors hands the errors back, so input meant to fail goes through
// the latter. Find looks objects up by a path that starts at the root's name, so it needs a Load
// before it. One test goes on to cast a ray at what was loaded, and the last checks the layer
// helpers with no YAML at all.
class PhysicsContentTest : public PhysicsFixture {};

TEST_F(PhysicsContentTest, EveryColliderKindAndTheBodyLoadTheirFields) {
    GameObject* root = Load(R"Y(
name: Actor
layer: 8
components:
  - Rigidbody: { mass: 70, drag: 0.5, angularDrag: 2, useGravity: false, isKinematic: true,
                 constraints: [FreezeRotation, FreezePositionY] }
  - CapsuleCollider: { radius: 0.3, height: 1.8, direction: 2, center: [0, 0.9, 0] }
  - ContactProbe: { mask: [Default, Water, 8] }
children:
  - name: mixamorig:Head
    components: [ { SphereCollider: { radius: 0.15, isTrigger: true } } ]
  - name: Crate
    components: [ { BoxCollider: { size: [1, 2, 3], center: [0, 1, 0] } } ]
  - name: Ground
    components: [ { PlaneCollider: { size: [40, 30], depth: 2 } } ]
)Y");
    // Load only records a failure on a content error and still returns, so this stops the test
    // before a null root is dereferenced.
    ASSERT_NE(root, nullptr);
    auto* rb = root->GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->mass, 70);
    EXPECT_FLOAT_EQ(rb->drag, 0.5f);
    EXPECT_FLOAT_EQ(rb->angularDrag, 2);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);

    auto* capsule = root->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->radius, 0.3f);
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);
    EXPECT_EQ(capsule->direction, 2);
    EXPECT_EQ(capsule->center, Vector3(0, 0.9f, 0));
    // The YAML leaves isTrigger out, so this checks the default.
    EXPECT_FALSE(capsule->isTrigger);
    // Inside a list, names and numbers are both layer indices: Default is 0, Water is 4 and 8 is
    // itself, giving 1 + 16 + 256 = 273.
    EXPECT_EQ(root->GetComponent<ContactProbe>()->mask.value, (1 << 0) | (1 << 4) | (1 << 8));

    auto* head = Find("Actor/mixamorig:Head")->GetComponent<SphereCollider>();
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->radius, 0.15f);
    EXPECT_TRUE(head->isTrigger);
    auto* box = Find("Actor/Crate")->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vector3(1, 2, 3));
    EXPECT_EQ(box->center, Vector3(0, 1, 0));
    auto* plane = Find("Actor/Ground")->GetComponent<PlaneCollider>();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->size, Vector2(40, 30));
    EXPECT_FLOAT_EQ(plane->depth, 2);
    // Found as colliders by their base class, as game code asks for them.
    EXPECT_EQ(root->GetComponentsInChildren<Collider>().size(), 4u);
}

TEST_F(PhysicsContentTest, MasksAndConstraintsAlsoReadAsNumbersAndSingleNames) {
    GameObject* root = Load(R"Y(
name: A
components:
  - Rigidbody: { constraints: 112 }
  - ContactProbe: { mask: 256 }
children:
  - name: B
    components: [ { Rigidbody: { constraints: FreezeAll } }, { ContactProbe: { mask: ["Ignore Raycast", UI] } } ]
)Y");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Rigidbody>()->constraints, RigidbodyConstraints::FreezeRotation);
    // A bare number is the whole mask, not a layer index as in a list: 256 is already 1 << 8, so
    // it selects layer 8 alone.
    EXPECT_EQ(root->GetComponent<ContactProbe>()->mask.value, 256);
    EXPECT_EQ(Find("A/B")->GetComponent<Rigidbody>()->constraints, RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(Find("A/B")->GetComponent<ContactProbe>()->mask.value, (1 << 2) | (1 << 5));
}

TEST_F(PhysicsContentTest, BadValuesStopTheLoadNamingTheField) {
    struct Case {
        const char* yaml;
        const char* field;
    };
    const Case cases[] = {
        {"name: A\ncomponents: [ { ContactProbe: { mask: [Default, Lava] } } ]\n", "mask"},
        {"name: A\ncomponents: [ { ContactProbe: { mask: every } } ]\n", "mask"},
        {"name: A\ncomponents: [ { Rigidbody: { constraints: [FreezeSideways] } } ]\n", "constraints"},
        {"name: A\ncomponents: [ { BoxCollider: { size: big } } ]\n", "size"},
        {"name: A\ncomponents: [ { SphereCollider: { radius: 1, bounciness: 2 } } ]\n", "bounciness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaml);
        auto errors = LoadErrors(c.yaml);
        // Calling front() on an empty vector is undefined, so a case that loads without errors has
        // to end the test here.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().ToString().find(c.field), std::string::npos) << errors.front().ToString();
    }
}

TEST_F(PhysicsContentTest, ALoadedColliderTakesPartAtOnce) {
    Load(R"Y(
name: Wall
position: [0, 0, 10]
components: [ { BoxCollider: { size: [4, 4, 1] } } ]
)Y");
    RaycastHit hit;
    // No step runs between the load and this query. The box is centred at z 10 and 1 deep, so its
    // near face is at 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3);
}

TEST_F(PhysicsContentTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    // An unknown name adds no bit. NameToLayer gives -1 for it, which is no valid shift count, so
    // the result is just 1 + 32 = 33.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Lava"}), (1 << 0) | (1 << 5));
    EXPECT_TRUE(LayerMask{1 << 8}.Contains(8));
    EXPECT_FALSE(LayerMask{1 << 8}.Contains(32));
}

}  // namespace
}  // namespace sniper::test
