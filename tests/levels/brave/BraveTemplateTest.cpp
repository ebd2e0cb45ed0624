// The seven brave-heart mission templates as content: each loads cleanly with the briefing
// points first, carries its mode's statement word for word, and its roster agrees with its
// people: the targets it counts are marked and have a health, the agents and bystanders
// fail the mission when killed, and only the helicopter mission ends by its own script.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/DamageManager.h"
#include "levels/FailDueToInnocentKill.h"
#include "mission/LevelData.h"
#include "mission/mission_briefing_script.h"
#include "mission/mission_initial_work.h"
#include "platform/scene/ContentLibrary.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// Entry n - 1 belongs to template n. The comparison is exact, so wording, capitals and spacing
// here have to change together with the template's content.
const char* const kStatements[] = {
    "Protect agent trying to diffuse the bomb, Clear his path from guards.",
    "Make path of Commando clear from enemies.",
    "Kill enemies dropping with parachute before they open fire on president's Jet",
    "Clear Agent's path from enemies so that he can to Helicopter.",
    "A sniper is hiding on a roof top. Kill him before he kills you",
    "Enemy is looking for our agent. He will point pistol at our agent, kill the enemy",
    "A bomb planted car , remotely controlled is roaming near airplane, shoot bonnet before it collide with airplane",
};

class BraveTemplateTest : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    // Returns null when the template is missing or has any content error, so callers must assert
    // on the result before they use it. EXPECT and ADD_FAILURE are used because gtest's ASSERT
    // macros only compile in functions that return void.
    GameObject* Mission() {
        const std::string name = "Level_brave_" + std::to_string(GetParam());
        TemplateAsset* templ = engine.content().FindTemplate(name);
        EXPECT_NE(templ, nullptr) << name;
        if (!templ) return nullptr;
        std::vector<ContentError> errors;
        GameObject* mission = engine.content().InstantiateTemplate(*templ, nullptr, &errors);
        // Reports each error before giving up, so one run lists everything wrong with a template.
        for (const ContentError& e : errors) ADD_FAILURE() << e.ToString();
        return errors.empty() ? mission : nullptr;
    }
};

TEST_P(BraveTemplateTest, LoadsWithTheBriefingPointsFirstAndItsStatement) {
    const int n = GetParam();
    GameObject* mission = Mission();
    ASSERT_NE(mission, nullptr);
    // The template names count from 1 but the function takes an index from 0: for n = 1 it gets 0
    // and must answer "Level_brave_1".
    EXPECT_EQ(mission_briefing_script::LevelTemplateName(2, n - 1), "Level_brave_" + std::to_string(n));
    Transform* root = mission->transform();
    // Asserted first, because the children are then fetched by position.
    ASSERT_GE(root->childCount(), 3);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "CameraStartPoint");
    EXPECT_EQ(root->GetChild(1)->gameObject()->name(), "CameraTarget");
    // The briefing code finds the start point by this child index, so the order of the root's
    // first children is part of the content's contract.
    EXPECT_EQ(root->GetChild(mission_briefing_script::kPlayerStartChild)->gameObject()->name(), "PlayerStartPoint");

    auto* data = mission->GetComponent<LevelData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->detailBriefing, kStatements[n - 1]);
    EXPECT_EQ(data->missionNum, "LEVEL " + std::to_string(n));
    // rfind with position 0 can only match at the very start, so a result of 0 means the text
    // begins with "Target: ".
    EXPECT_EQ(data->textTarget.rfind("Target: ", 0), 0u) << data->textTarget;
    EXPECT_FALSE(data->failReasonStatement.empty()) << "every one of them can be lost by its own rule";
}

TEST_P(BraveTemplateTest, TheRosterAgreesWithItsPeople) {
    const int n = GetParam();
    GameObject* mission = Mission();
    ASSERT_NE(mission, nullptr);
    auto* roster = mission->GetComponent<mission_initial_work>();
    ASSERT_NE(roster, nullptr);
    // The count in LevelData is kept separately from the roster's list, so adding or removing a
    // target means changing both.
    EXPECT_EQ(mission->GetComponent<LevelData>()->enemyCount, static_cast<int>(roster->humans.size()));
    EXPECT_EQ(roster->special_ending_bool, n == 4) << "only the helicopter mission ends by its own script";

    std::set<const GameObject*> everyone;
    for (const Ref<GameObject>& h : roster->all_humans) everyone.insert(h.get());
    // Asserted because the loop below uses one index for both lists.
    ASSERT_EQ(roster->indicator.size(), roster->humans.size());
    for (std::size_t i = 0; i < roster->humans.size(); ++i) {
        GameObject* target = roster->humans[i].get();
        ASSERT_NE(target, nullptr);
        // Adds the person's name to any failure in this round of the loop, which would otherwise
        // show only a line in shared code.
        SCOPED_TRACE(target->name());
        EXPECT_NE(target->GetComponent<DamageManager>(), nullptr);
        EXPECT_TRUE(everyone.count(target));
        ASSERT_GT(target->transform()->childCount(), 0);
        // The indicator at i must be the first child of the target at i, so a mark listed in the
        // wrong order fails. It also has to start switched off.
        EXPECT_EQ(roster->indicator[i].get(), target->transform()->GetChild(0)->gameObject());
        EXPECT_FALSE(roster->indicator[i]->activeSelf());
    }
    for (const Ref<GameObject>& p : roster->pedestrians) {
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(p->name());
        EXPECT_NE(p->GetComponent<FailDueToInnocentKill>(), nullptr) << "killing one fails the mission";
        EXPECT_TRUE(everyone.count(p.get()));
    }
    // Somebody listed both as target and as bystander counts twice on the right but once in the
    // set: 3 targets and 2 bystanders with one in common give 4 against 5.
    EXPECT_EQ(everyone.size(), roster->humans.size() + roster->pedestrians.size());
}

// Range leaves out its end, so this runs 1 to 7, one for each entry of kStatements. An eighth
// template needs both extended.
INSTANTIATE_TEST_SUITE_P(Brave, BraveTemplateTest, ::testing::Range(1, 8),
                         [](const auto& info) { return "Level_brave_" + std::to_string(info.param); });

}  // namespace
}  // namespace sniper::test
