// The campaign's scenery is solid to the rifle: in every one of the 35 missions each box of
// the scenery (buildings, walls, cars, kiosks) carries a collider of its own size, and a
// ray meets it at its top face (once it is out), so a shot at someone behind a wall stops at
// the wall.
#include <string>

#include <gtest/gtest.h>

#include "platform/object/Shape.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/ContentLibrary.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

constexpr int kCampaignMissions = 35;

std::string CampaignTemplate(int number) {
    return number == 28 ? "Level_28_new" : "Level_" + std::to_string(number);  // 28 keeps its own name
}

class SceneryCollidersTest : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    /// Every box of `root`'s tree, with its collider and a ray down onto its top.
    void CheckBoxes(Transform* root) {
        for (int i = 0; i < root->childCount(); ++i) {
            Transform* t = root->GetChild(i);
            CheckBoxes(t);
            const Shape* shape = t->gameObject()->GetComponent<Shape>();
            if (!shape || shape->type != ShapeType::Box) continue;
            SCOPED_TRACE(t->gameObject()->name());
            const BoxCollider* box = t->gameObject()->GetComponent<BoxCollider>();
            ASSERT_TRUE(box) << "a box of the scenery without a collider";
            EXPECT_FALSE(box->isTrigger);
            EXPECT_LT(glm::length(box->size - shape->size), 1e-4f) << "the collider is the size of the shape";
            ++boxes_;
            if (!t->gameObject()->activeInHierarchy()) continue;  // a prop the story puts out later
            const Vector3 top = t->TransformPoint({0, shape->size.y / 2, 0});
            const Vector3 down = -t->up();
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(top - down * 0.05f, down, hit, 1.0f, LayerMask::kDefaultRaycastLayers, false));
            EXPECT_EQ(hit.transform.get(), t) << "the ray meets " << (hit.transform ? hit.transform->gameObject()->name() : "nothing");
            EXPECT_NEAR(glm::length(hit.point - top), 0.0f, 0.01f);
        }
    }
    int boxes_ = 0;
};

TEST_P(SceneryCollidersTest, EveryBoxOfTheSceneryStopsARay) {
    const std::string name = CampaignTemplate(GetParam());
    TemplateAsset* templ = engine.content().FindTemplate(name);
    ASSERT_NE(templ, nullptr) << name;
    std::vector<ContentError> errors;
    GameObject* mission = engine.content().InstantiateTemplate(*templ, nullptr, &errors);
    ASSERT_TRUE(mission && errors.empty()) << name;
    Frames(1);
    GameObject* scenery = Find(name + "(Clone)/Scenery");
    ASSERT_TRUE(scenery) << name;
    CheckBoxes(scenery->transform());
    EXPECT_GT(boxes_, 0) << "a mission with buildings to hide behind";
}

INSTANTIATE_TEST_SUITE_P(Campaign, SceneryCollidersTest, ::testing::Range(1, kCampaignMissions + 1),
                         [](const auto& info) { return CampaignTemplate(info.param); });

}  // namespace
}  // namespace sniper::test
