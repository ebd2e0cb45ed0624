// The health component: head and body bonuses, wounds, deaths and what a death reports.
#include <string>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "mission/mission_initial_work.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/StoredSettings.h"
#include "support/GameFixture.h"
#include "weapon/Gun.h"

namespace sniper::test {
namespace {

/// A counter with its referee and the mission-wide commands, and `count` targets to kill.
std::string MissionYaml(int count) {
    // The count goes in as _totalEnemies, so a test picks how far it stays from the last target:
    // with 5, two kills leave 3 and nothing that waits for zero is set off.
    return "name: Mission\n"
           "components:\n"
           "  - EnemyCounter: { _totalEnemies: " + std::to_string(count) + ", enemyCheck: true }\n"
           "  - GameStat: {}\n"
           "  - mission_initial_work: {}\n";
}

/// The same mission whose roster holds one more actor, Survivor, waiting for the bullet.
std::string MissionWithSurvivorYaml(int count) {
    // Survivor is listed by name in all_humans and is also a child of Mission, so a test can find
    // it through the mission's transform. Its wait_for_bullet starts true, which makes the moment
    // it is cleared visible.
    return "name: Mission\n"
           "components:\n"
           "  - EnemyCounter: { _totalEnemies: " + std::to_string(count) + ", enemyCheck: true }\n"
           "  - GameStat: {}\n"
           "  - mission_initial_work: { all_humans: [Survivor] }\n"
           "children:\n"
           "  - name: Survivor\n"
           "    components: [ {Behaviour_AI: {wait_for_bullet: true}}, {DamageManager: {}} ]\n";
}

/// A human target: body and head colliders tagged "floor" on their bones.
std::string ActorYaml(const std::string& name, const std::string& extra = "") {
    // The extra text is pasted inside the braces of the DamageManager entry, so it must be key and
    // value pairs such as "no_ragdoll: true"; empty text leaves the braces empty. The bone names
    // are quoted because they contain a colon. The head sphere spans heights 1.4 to 1.8 and the
    // hips sphere ends at 0.5, so the two hit zones never overlap.
    return "name: " + name + "\n"
           "components:\n"
           "  - Animator: {}\n"
           "  - Behaviour_AI: {}\n"
           "  - DamageManager: { " + extra + " }\n"
           "children:\n"
           "  - name: \"mixamorig:Hips\"\n"
           "    tag: floor\n"
           "    components: [ {SphereCollider: {radius: 0.5}} ]\n"
           "  - name: \"mixamorig:Head\"\n"
           "    tag: floor\n"
           "    position: [0, 1.6, 0]\n"
           "    components: [ {SphereCollider: {radius: 0.2}} ]\n";
}

class DamageManagerTest : public GameFixture {
protected:
    // Gives the health component of a freshly loaded actor, or null when the load returns no
    // object. A test that needs the GameObject itself before the first frame loads the YAML
    // directly instead.
    DamageManager* Actor(const std::string& name, const std::string& extra = "") {
        GameObject* go = Load(ActorYaml(name, extra));
        return go ? go->GetComponent<DamageManager>() : nullptr;
    }
    // The bones are direct children of the actor, so their plain names are enough for the lookup.
    // The transform found is what ApplyDamage takes to tell a head hit from a body hit.
    Transform* Head(DamageManager* d) { return d->transform()->Find("mixamorig:Head"); }
    Transform* Hips(DamageManager* d) { return d->transform()->Find("mixamorig:Hips"); }
    int Stored(const char* key) { return engine.store().GetInt(key); }
};

// Damage of 30 leaves 70 health and 500 leaves -400, so health is not clamped at zero. The bonus
// stays 20 for the head and 10 for the body in both cases.
TEST_F(DamageManagerTest, HeadAndBodyHitsScoreTheirOwnBonusWhateverTheDamage) {
    struct Case {
        const char* bone;
        int damage;
        int head, body;
    } cases[] = {
        {"mixamorig:Head", 30, 20, 0},
        {"mixamorig:Hips", 30, 0, 10},
        {"mixamorig:Head", 500, 20, 0},  // a killing head shot still counts as a head shot
        {"mixamorig:Hips", 500, 0, 10},
    };
    Load(MissionYaml(5));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bone) + " " + std::to_string(c.damage));
        // The four cases share one store, so the bonuses of the previous case have to be cleared
        // or they would add up.
        engine.store().SetInt(keys::head_shot_score, 0);
        engine.store().SetInt(keys::body_shot_score, 0);
        // Numbered names, Guard0 to Guard3, keep the actors apart, since the earlier ones stay
        // loaded while the later ones are shot.
        DamageManager* d = Actor("Guard" + std::to_string(n++));
        Frames(1);
        d->ApplyDamage(c.damage, d->transform()->Find(c.bone));
        EXPECT_EQ(Stored(keys::head_shot_score), c.head);
        EXPECT_EQ(Stored(keys::body_shot_score), c.body);
        EXPECT_EQ(d->hp, 100 - c.damage);
        EXPECT_EQ(d->death_bool, c.damage >= 100);
    }
}

TEST_F(DamageManagerTest, AWoundingHeadShotShowsTheBadgeAndFiresTheHitReaction) {
    // The badge starts inactive, so finding it active afterwards proves that the head shot
    // switched it on.
    GameObject* gunObject = Load(R"(
name: Gun
components: [ {Gun: {gun_damage: 30, HeadshotImage: Badge}} ]
children:
  - name: Badge
    active: false
    components: [ {AudioSource: {}} ]
)");
    std::string guard = ActorYaml("Guard");
    // The lengths 12 and 16 are those of the searched texts, and must change with them. If
    // ActorYaml stops writing either text exactly so, find returns npos and replace throws.
    guard.replace(guard.find("Animator: {}"), 12, "Animator: { controller: Human }");
    guard.replace(guard.find("Behaviour_AI: {}"), 16, "Behaviour_AI: { anim: \".\" }");
    auto* d = Load(guard)->GetComponent<DamageManager>();
    Frames(1);
    d->ApplyDamage(30, Head(d));
    EXPECT_TRUE(gunObject->transform()->Find("Badge")->gameObject()->activeSelf());
    // The hit reaction is an animator trigger, so frames must pass before the state machine can be
    // seen in Hit. With 70 health left the actor must stay enabled and alive.
    Frames(2);
    EXPECT_TRUE(d->GetComponent<Animator>()->IsInState("Hit"));
    EXPECT_FALSE(d->GetComponent<Behaviour_AI>()->death);
    EXPECT_TRUE(d->GetComponent<Behaviour_AI>()->IsEnabled());
    EXPECT_FALSE(d->death_bool);
}

// Leaving out the bone is what marks damage as a blast: no bonus is added, yet the kill still
// brings its 100 points and takes the counter from 2 to 1.
TEST_F(DamageManagerTest, ABlastWoundsOrKillsWithoutShotBonuses) {
    GameObject* mission = Load(MissionYaml(2));
    DamageManager* d = Actor("Guard");
    Frames(1);
    d->ApplyDamage(1000);
    EXPECT_TRUE(d->death_bool);
    EXPECT_EQ(Stored(keys::head_shot_score), 0);
    EXPECT_EQ(Stored(keys::body_shot_score), 0);
    EXPECT_EQ(Stored(keys::total_score), 100);
    EXPECT_EQ(mission->GetComponent<EnemyCounter>()->TotalEnemies(), 1);
}

// The first hit takes health from 100 to exactly 0, which already counts as death. Were the later
// hits let through, health would drop to -1100, the head bonus would become 20 and the counter
// would fall below 2.
TEST_F(DamageManagerTest, ASecondHitOnADeadActorChangesNothing) {
    GameObject* mission = Load(MissionYaml(3));
    DamageManager* d = Actor("Guard");
    Frames(1);
    d->ApplyDamage(100, Hips(d));
    ASSERT_TRUE(d->death_bool);
    const int hp = d->hp;
    d->ApplyDamage(100, Head(d));
    d->ApplyDamage(1000);
    EXPECT_EQ(d->hp, hp);
    EXPECT_EQ(Stored(keys::head_shot_score), 0);
    EXPECT_EQ(Stored(keys::body_shot_score), 10);
    EXPECT_EQ(Stored(keys::total_score), 100);
    EXPECT_EQ(mission->GetComponent<EnemyCounter>()->TotalEnemies(), 2);
}

TEST_F(DamageManagerTest, DeathSwitchesOffEveryColliderOfTheBody) {
    Load(MissionYaml(3));
    DamageManager* d = Actor("Guard");
    Frames(1);
    d->ApplyDamage(100, Hips(d));
    for (Collider* c : d->gameObject()->GetComponentsInChildren<Collider>()) EXPECT_FALSE(c->IsEnabled());
}

TEST_F(DamageManagerTest, AVehicleKeepsItsCollidersWhenItDies) {
    DamageManager* d = Actor("Truck");
    // The flag is set before the first frame, so the actor is already a vehicle when its
    // components begin to run.
    d->GetComponent<Behaviour_AI>()->it_is_vehicle = true;
    Frames(1);
    d->ApplyDamage(100);
    EXPECT_TRUE(d->death_bool);
    const auto colliders = d->gameObject()->GetComponentsInChildren<Collider>();
    // The hips and the head make two; without this check the loop below would pass on an empty
    // list.
    ASSERT_EQ(colliders.size(), 2u);
    for (Collider* c : colliders) EXPECT_TRUE(c->IsEnabled());
}

TEST_F(DamageManagerTest, ABodyHandedToPhysicsScoresNoKill) {
    Load(MissionYaml(3));
    GameObject* go = Load(ActorYaml("Guard", "no_ragdoll: true") + "  \n");
    // The body is added before the first frame and starts kinematic with a drag of 3, so that both
    // changes made at death can be seen. The death clears no_ragdoll as well, and the 100 points
    // of an ordinary kill are not given.
    auto* body = go->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->drag = 3.0f;
    auto* d = go->GetComponent<DamageManager>();
    Frames(1);
    d->ApplyDamage(100);
    EXPECT_TRUE(d->death_bool);
    EXPECT_FALSE(d->no_ragdoll);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FLOAT_EQ(body->drag, 0.0f);
    EXPECT_EQ(Stored(keys::total_score), 0);
}

// With one target on the counter and two guards, the first death brings it to 0 and the second to
// -1. The release of the waiting humans belongs to reaching zero, not to being at or below it;
// otherwise the second death would repeat it.
TEST_F(DamageManagerTest, TheLastTargetSetsEveryoneMovingOnceEvenWhenTwoFallTogether) {
    GameObject* mission = Load(MissionWithSurvivorYaml(1));
    auto* survivor = mission->transform()->Find("Survivor")->gameObject()->GetComponent<Behaviour_AI>();
    DamageManager* a = Actor("GuardA");
    DamageManager* b = Actor("GuardB");
    Frames(1);
    ASSERT_TRUE(survivor->wait_for_bullet);
    a->ApplyDamage(1000);  // one blast, two bodies
    EXPECT_FALSE(survivor->wait_for_bullet);  // the last target down: everyone moves
    survivor->wait_for_bullet = true;         // a marker: a second AfterHit would clear it
    b->ApplyDamage(1000);
    EXPECT_EQ(mission->GetComponent<EnemyCounter>()->TotalEnemies(), -1);
    EXPECT_TRUE(survivor->wait_for_bullet);
}

// No mission is loaded here, so the 100 points for a kill cannot depend on a counter being
// present.
TEST_F(DamageManagerTest, WithoutACounterDeathsAreNotCounted) {
    DamageManager* d = Actor("Guard");
    Frames(1);
    d->ApplyDamage(100);
    EXPECT_TRUE(d->death_bool);
    EXPECT_EQ(Stored(keys::total_score), 100);
}

}  // namespace
}  // namespace sniper::test
