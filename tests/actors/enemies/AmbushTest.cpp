// The ambush of campaign mission 37: the gunmen break cover half a second in and open
// fire 7 seconds later; the dead and the unarmed hold their fire; other missions have none.

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "actors/SpecialLevelsEnemyAttack.h"
#include "core/StoredKeys.h"
#include "platform/store/StoredSettings.h"
#include "EnemiesFixture.h"

namespace sniper::test {
namespace {

// Places three gunmen and an ambush component in the scene, then moves time across the two moments
// at which the ambush acts. Arm sets the mode and mission before loading the component and fills
// its list of enemies afterwards. One test follows the ambush and changes an actor midway, the
// other repeats the setup for missions where nothing may happen.
class AmbushTest : public EnemiesFixture {
protected:
    // Appends to actors, so a second call in the same test needs the list cleared first. The
    // ASSERT inside leaves only this function, not the calling test.
    void Arm(int mode, int missionIndex) {
        mode_selection_script::game_mode_number = mode;
        Prefs().SetInt(keys::level_num, missionIndex);
        for (int i = 0; i < 3; ++i) {
            GameObject* go = Spawn("fixture_actor_human");
            ASSERT_TRUE(go);
            go->transform()->SetPosition(Vector3{3.0f * i, 0.9f, 0});
            actors.push_back(go->GetComponent<Behaviour_AI>());
        }
        actors[2]->can_shoot = false;  // an unarmed one
        GameObject* go = Load("name: Ambush\ncomponents:\n  - SpecialLevelsEnemyAttack: {}\n");
        ambush = go->GetComponent<SpecialLevelsEnemyAttack>();
        // The list is filled after Load returns, which works only as long as the component reads
        // it when the ambush fires and not while waking.
        for (Behaviour_AI* ai : actors) ambush->EnemiesForHideAndAttack.push_back(ai->gameObject());
        // The ambush has to skip this null entry both when the run starts and when the shooting
        // starts.
        ambush->EnemiesForHideAndAttack.push_back(nullptr);  // an actor gone before the ambush
    }
    static Animator* Anim(Behaviour_AI* ai) { return ai->gameObject()->GetComponent<Animator>(); }

    std::vector<Behaviour_AI*> actors;
    SpecialLevelsEnemyAttack* ambush = nullptr;
};

TEST_F(AmbushTest, TheGunmenBreakCoverHalfASecondInAndOpenFireSevenSecondsLater) {
    Arm(0, SpecialLevelsEnemyAttack::kAmbushMissionIndex);
    Advance(0.45f);
    EXPECT_FALSE(actors[0]->run);
    Advance(0.1f);
    // The unarmed actor runs as well; can_shoot matters only when the firing starts.
    for (Behaviour_AI* ai : actors) {
        EXPECT_TRUE(ai->run);
        EXPECT_TRUE(Anim(ai)->GetBool("walking_shooting"));
        EXPECT_TRUE(Anim(ai)->GetBool("Run"));
    }
    // Only the hit points change and no death command runs, so the run flag stays true and is
    // still expected below.
    actors[1]->GetComponent<DamageManager>()->hp = 0;  // shot while running

    // Time is now 0.55 + 6.9 = 7.45 seconds, just before the shooting at 0.5 + 7 = 7.5; the next
    // step passes it.
    Advance(6.9f);
    EXPECT_FALSE(Anim(actors[0])->GetBool("RunWithGun"));
    Advance(0.1f);
    Behaviour_AI* shooter = actors[0];
    EXPECT_FALSE(Anim(shooter)->GetBool("Run"));
    EXPECT_TRUE(Anim(shooter)->GetBool("RunWithGun"));
    // "shoot" and "Shoot" are two separate animator parameters, and both are expected.
    EXPECT_TRUE(Anim(shooter)->GetBool("shoot"));
    EXPECT_TRUE(Anim(shooter)->GetBool("Shoot")) << "the actor's second-weapon fire";
    EXPECT_FALSE(shooter->run);

    for (Behaviour_AI* holding : {actors[1], actors[2]}) {
        EXPECT_FALSE(Anim(holding)->GetBool("RunWithGun"));
        EXPECT_TRUE(holding->run);
    }
}

TEST_F(AmbushTest, NoAmbushInAnyOtherMission) {
    // The ambush belongs to mode 0 and index 36, which is mission 37 counted from zero. The cases
    // try the index on either side, then the right index in two other modes.
    struct Case { int mode, index; } cases[] = {{0, 35}, {0, 37}, {1, 36}, {2, 36}};
    for (const Case& c : cases) {
        // Unloading the scene destroys these actors, so the old pointers must go; otherwise
        // actors[0] would still refer to the previous round.
        actors.clear();
        CurrentWorld().UnloadActiveScene();
        Arm(c.mode, c.index);
        // Runs past 7.5 seconds, so both steps of an ambush would have happened.
        Advance(8.0f);
        EXPECT_FALSE(actors[0]->run) << "mode " << c.mode << ", index " << c.index;
        EXPECT_FALSE(Anim(actors[0])->GetBool("RunWithGun"));
        EXPECT_FALSE(ambush->IsInvoking());
    }
}

}  // namespace
}  // namespace sniper::test
