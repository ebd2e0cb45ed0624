// The campaign mission templates 1 to 16 as content: each loads cleanly, carries the
// briefing of its campaign statement with the right target count, its roster lists exactly
// its targets and people, and every person is built the way the rifle and the behaviour
// controller expect one.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/Civilian.h"
#include "actors/DamageManager.h"
#include "levels/campaign/CampaignMissions.h"
#include "mission/LevelData.h"
#include "mission/mission_briefing_script.h"
#include "mission/mission_initial_work.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/ContentLibrary.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

constexpr int kRifleDamage = 55;  // the starter rifle's hit; a head hit does no more

class CampaignTemplateTest : public GameFixture, public ::testing::WithParamInterface<CampaignCase> {
protected:
    /// The mission template instantiated on its own; fails the test on any content error.
    GameObject* Mission() {
        const std::string name = TemplateName(GetParam().number);
        TemplateAsset* templ = engine.content().FindTemplate(name);
        EXPECT_NE(templ, nullptr) << name;
        if (!templ) return nullptr;
        std::vector<ContentError> errors;
        GameObject* mission = engine.content().InstantiateTemplate(*templ, nullptr, &errors);
        for (const ContentError& e : errors) ADD_FAILURE() << e.ToString();
        return errors.empty() ? mission : nullptr;
    }

    static std::set<const GameObject*> Set(const std::vector<Ref<GameObject>>& list) {
        std::set<const GameObject*> out;
        for (const Ref<GameObject>& go : list) {
            EXPECT_TRUE(go) << "an empty roster entry";
            out.insert(go.get());
        }
        EXPECT_EQ(out.size(), list.size()) << "a roster lists someone twice";
        return out;
    }
    static std::set<const GameObject*> Set(const std::vector<GameObject*>& list) { return {list.begin(), list.end()}; }

    /// The people the roster's commands drive: those with a behaviour controller. A
    /// passer-by walks on his own and is alarmed by his tag instead.
    static std::set<const GameObject*> Driven(const std::vector<GameObject*>& people) {
        std::set<const GameObject*> out;
        for (GameObject* p : people)
            if (p->GetComponent<Behaviour_AI>()) out.insert(p);
        return out;
    }
};

TEST_P(CampaignTemplateTest, LoadsWithTheBriefingPointsFirst) {
    GameObject* mission = Mission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->name(), TemplateName(GetParam().number) + "(Clone)");
    EXPECT_EQ(mission_briefing_script::LevelTemplateName(0, GetParam().number - 1), TemplateName(GetParam().number));

    // The briefing camera's start, its target and the player's start point, in that order.
    Transform* root = mission->transform();
    ASSERT_GE(root->childCount(), 3);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "CameraStartPoint");
    EXPECT_EQ(root->GetChild(1)->gameObject()->name(), "CameraTarget");
    EXPECT_EQ(root->GetChild(mission_briefing_script::kPlayerStartChild)->gameObject()->name(), "PlayerStartPoint");
    EXPECT_EQ(mission->GetComponents<LevelData>().size(), 1u);
    ASSERT_EQ(mission->GetComponents<mission_initial_work>().size(), 1u);

    // The briefing camera settles a few metres off its target, looking at it: the point
    // stands by one of the men to kill (or where a runner comes into view), so the briefing
    // ends on him, not on a bare street or a wall.
    const Vector3 aim = root->GetChild(1)->position();
    float nearest = 1e9f;
    for (const Ref<GameObject>& target : mission->GetComponent<mission_initial_work>()->humans)
        if (target) nearest = std::min(nearest, glm::length(target->transform()->position() - aim));
    EXPECT_LT(nearest, 6.0f) << "the briefing ends this far from the nearest target";
}

TEST_P(CampaignTemplateTest, CarriesItsBriefingAndTargetCount) {
    const CampaignCase& c = GetParam();
    GameObject* mission = Mission();
    ASSERT_NE(mission, nullptr);
    auto* data = mission->GetComponent<LevelData>();
    ASSERT_NE(data, nullptr);

    EXPECT_EQ(data->detailBriefing, c.statement);
    EXPECT_EQ(data->missionNum, "LEVEL " + std::to_string(c.number));
    EXPECT_EQ(data->enemyCount, c.targets);
    EXPECT_EQ(data->textTarget.rfind("Target: ", 0), 0u) << data->textTarget;
    EXPECT_FALSE(data->shortBriefing.empty());
    // A mission that can be lost otherwise than by an innocent's death says so on the fail
    // panel; the others keep the default reason.
    EXPECT_EQ(data->failReasonStatement.empty(), c.bulletLimit == 0 && !c.ownRule) << data->failReasonStatement;
}

TEST_P(CampaignTemplateTest, TheRosterListsItsTargetsAndEveryone) {
    const CampaignCase& c = GetParam();
    GameObject* mission = Mission();
    ASSERT_NE(mission, nullptr);
    auto* roster = mission->GetComponent<mission_initial_work>();
    ASSERT_NE(roster, nullptr);

    const std::vector<GameObject*> targets = Targets(mission);
    const std::vector<GameObject*> innocents = Innocents(mission);
    EXPECT_EQ(static_cast<int>(targets.size()), c.targets);
    EXPECT_EQ(static_cast<int>(innocents.size()), c.innocents);

    EXPECT_EQ(Set(roster->humans), Set(targets));
    EXPECT_EQ(Set(roster->enemy), Set(targets));
    EXPECT_EQ(Set(roster->all_humans), Driven(People(mission)));
    EXPECT_EQ(Set(roster->pedestrians), Driven(innocents));
    EXPECT_EQ(mission->GetComponent<LevelData>()->enemyCount, static_cast<int>(roster->humans.size()));

    // Each target's overhead indicator is its first child, off until play starts.
    ASSERT_EQ(roster->indicator.size(), roster->humans.size());
    for (std::size_t i = 0; i < roster->humans.size(); ++i) {
        GameObject* human = roster->humans[i].get();
        ASSERT_NE(human, nullptr);
        ASSERT_GT(human->transform()->childCount(), 0);
        EXPECT_EQ(roster->indicator[i].get(), human->transform()->GetChild(0)->gameObject()) << human->name();
        EXPECT_FALSE(roster->indicator[i]->activeSelf()) << human->name();
    }

    EXPECT_EQ(roster->bullet_check, c.bulletLimit > 0);
    if (c.bulletLimit > 0) {
        EXPECT_EQ(roster->bullets_check_number, c.bulletLimit);
    }
}

TEST_P(CampaignTemplateTest, EveryPersonHasABodyHeadHealthAndBehaviour) {
    const CampaignCase& c = GetParam();
    GameObject* mission = Mission();
    ASSERT_NE(mission, nullptr);

    for (GameObject* person : People(mission)) {
        SCOPED_TRACE(person->name());
        // The hit colliders sit on the hips and head bones, tagged for the rifle.
        GameObject* hips = Bone(person, "mixamorig:Hips");
        GameObject* head = Head(person);
        ASSERT_NE(hips, nullptr);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(hips->tag(), "floor");
        EXPECT_EQ(head->tag(), "floor");
        EXPECT_NE(hips->GetComponent<CapsuleCollider>(), nullptr);
        EXPECT_NE(head->GetComponent<SphereCollider>(), nullptr);
        EXPECT_GT(head->transform()->position().y, hips->transform()->position().y);

        auto* health = person->GetComponent<DamageManager>();
        auto* ai = person->GetComponent<Behaviour_AI>();
        auto* passerBy = person->GetComponent<Civilian>();
        auto* anim = person->GetComponent<Animator>();
        ASSERT_NE(health, nullptr);
        ASSERT_NE(anim, nullptr);
        // Either the behaviour controller drives him or he is a passer-by walking his own beat.
        ASSERT_NE(ai == nullptr, passerBy == nullptr) << "needs exactly one of a behaviour controller or a passer-by's walk";
        EXPECT_EQ(person->GetComponent<NavMeshAgent>() != nullptr, !Flies(person));
        EXPECT_EQ(anim->controller.name(), "Human");
        EXPECT_EQ(health->animator.get(), anim);
        EXPECT_EQ(health->aiScript.get(), ai);
        if (ai) {
            EXPECT_EQ(ai->anim.get(), anim);
        } else {
            // The roster's alarm reaches a passer-by by his tag, and he needs somewhere to flee.
            EXPECT_EQ(person->tag(), "Civilian");
            EXPECT_TRUE(passerBy->Running);
            EXPECT_TRUE(IsInnocent(person)) << "a passer-by's death must lose the mission";
        }

        // Targets go down to the number of rifle hits the briefing allows for; innocents to one.
        const int hits = IsInnocent(person) ? 1 : c.hitsPerTarget;
        EXPECT_GT(health->hp, (hits - 1) * kRifleDamage);
        EXPECT_LE(health->hp, hits * kRifleDamage);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignTemplateTest, ::testing::ValuesIn(CampaignCases()),
                         [](const auto& info) { return TemplateName(info.param.number); });

}  // namespace
}  // namespace sniper::test
