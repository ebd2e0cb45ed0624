// The small scene components: start points by mission, riding a vehicle, look-at and
// follow cameras, the camera drifting off a corpse, the stop spot, the police lights.
#include <string>

#include "actors/AfterDeadSetCameraOnEnemy.h"
#include "actors/Behaviour_AI.h"
#include "actors/PoliceCarLightsSwitch.h"
#include "actors/stop_at_point.h"
#include "core/StoredKeys.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/store/StoredSettings.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// A and B differ in x, so the rig's x alone tells where it was put: 1 for A, 2 for B, and 0 if it
// never left the origin.
const char* kPlaces = R"Y(
name: Places
children:
  - name: A
    position: [1, 0, 0]
    rotation: [0, 90, 0]
  - name: B
    position: [2, 0, 0]
    rotation: [0, 180, 0]
)Y";

class SceneHelpersTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Load(kPlaces)); }
};

TEST_F(SceneHelpersTest, StartPointsFollowTheStoredMissionAndAnUnknownOneLeavesThePlayerInPlace) {
    // The two components count differently. SetPositionOfPlayer uses level_num as a zero-based
    // index, while Player takes "Level" as starting from 1, so a stored 1 means B for the first
    // and A for the second.
    struct Case {
        const char* key;
        int stored;
        float x;
    } cases[] = {
        {keys::level_num, 1, 2},   // SetPositionOfPlayer: index 1 is B
        {keys::level_num, 2, 0},   // no third entry: stays
        {keys::Level, 1, 1},       // Player: "Level" 1 is entry 0, A
        {keys::Level, 0, 0},       // before the first entry: stays
    };
    for (const Case& c : cases) {
        // Both keys are first set to a value that selects no entry, so only the key of the current
        // case can move the rig and nothing is left over from the case before.
        Prefs().SetInt(keys::level_num, -5);
        Prefs().SetInt(keys::Level, -5);
        Prefs().SetInt(c.key, c.stored);
        // The conversion to std::string compares the characters; comparing two const char pointers
        // would compare addresses.
        const bool byIndex = std::string(c.key) == keys::level_num;
        GameObject* rig = Load(byIndex ? "name: Rig\ncomponents: [ {SetPositionOfPlayer: {LevelPositions: [/Places/A, /Places/B], player: .}} ]\n"
                                       : "name: Rig\ncomponents: [ {Player: {PlayerStartingPoint: [/Places/A, /Places/B]}} ]\n");
        Frames(1);
        EXPECT_FLOAT_EQ(rig->transform()->position().x, c.x) << c.key << " " << c.stored;
        // The rig is removed and a frame passes, so each case starts with a single rig.
        Destroy(rig);
        Frames(1);
    }
}

TEST_F(SceneHelpersTest, ThePlayerRigBoardsTheVehicleAfterTheSetTime) {
    GameObject* rig = Load("name: Rig\ntag: Player\n");
    // The "." makes the truck itself the parent, and the rig is not named at all: its Player tag
    // identifies it. The checks at 1.4 s and 1.6 s bracket the set 1.5 s.
    Load("name: Truck\ncomponents: [ {MakePlayerChildOfSpecificObject: {parentObject: ., timeForChildMaking: 1.5}} ]\n");
    Advance(1.4f);
    EXPECT_EQ(rig->transform()->parent(), nullptr);
    Advance(0.2f);
    EXPECT_EQ(rig->transform()->parent(), Find("Truck")->transform());
}

TEST_F(SceneHelpersTest, LookAndFollowComponentsKeepTheirTargetInView) {
    Load("name: player\nposition: [0, 0, 10]\n");
    // The guard gets no target in its settings and must find the object named "player" itself.
    // From the origin that object lies straight along +z, hence the expected forward direction.
    GameObject* guard = Load("name: Guard\ncomponents: [ {look1: {}} ]\n");
    GameObject* cam = Load("name: Cam\ncomponents: [ {MyCameraFollow: {target: /Places/B, offset: [0, 5, -5]}} ]\n");
    Advance(0.1f);
    EXPECT_LT(glm::length(guard->transform()->forward() - math::kForward), 1e-3f);
    // The camera belongs at target plus offset: (2, 0, 0) + (0, 5, -5) = (2, 5, -5). Looking from
    // there back to B gives the direction (0, -5, 5), normalized.
    EXPECT_LT(glm::length(cam->transform()->position() - Vector3(2, 5, -5)), 1e-3f);
    EXPECT_LT(glm::length(cam->transform()->forward() - glm::normalize(Vector3(0, -5, 5))), 1e-3f);
}

TEST_F(SceneHelpersTest, TheCorpseCameraDriftsBackAndComesToRest) {
    GameObject* cam = Load("name: Cam\ncomponents: [ {AfterDeadSetCameraOnEnemy: {}} ]\n");
    auto* drift = cam->GetComponent<AfterDeadSetCameraOnEnemy>();
    Frames(1);
    // The drift begins only with this call; afterwards the method schedules itself again by name
    // until the end is reached.
    drift->StartAnimation();
    Advance(0.35f);  // four steps
    EXPECT_NEAR(drift->DummyZ, -3.0f, 1e-4f);
    EXPECT_LT(cam->transform()->position().z, -5.0f);
    Advance(10.0f);
    const Vector3 rest = cam->transform()->position();
    EXPECT_LT(drift->DummyX, -3.0f);
    // No further step is pending, and the unchanged position one second later confirms that the
    // camera has really stopped.
    EXPECT_FALSE(drift->IsInvoking("StartAnimation"));
    Advance(1.0f);
    EXPECT_EQ(cam->transform()->position(), rest);
}

TEST_F(SceneHelpersTest, AWalkerStopsAtTheMarkedSpotOnly) {
    GameObject* walker = Load("name: Walker\ncomponents: [ {NavMeshAgent: {}}, {Behaviour_AI: {walk: true}}, {stop_at_point: {}} ]\n");
    GameObject* other = Load("name: lamp\ncomponents: [ {BoxCollider: {isTrigger: true}} ]\n");
    GameObject* spot = Load("name: stop_here\ncomponents: [ {BoxCollider: {isTrigger: true}} ]\n");
    Frames(1);
    auto* stop = walker->GetComponent<stop_at_point>();
    // The trigger handler is called directly, so no physics contact is needed. The two colliders
    // are alike and only their objects' names differ, so the name decides whether the walker
    // stops.
    stop->OnTriggerEnter(other->GetComponent<Collider>());
    EXPECT_TRUE(walker->GetComponent<NavMeshAgent>()->IsEnabled());
    stop->OnTriggerEnter(spot->GetComponent<Collider>());
    // Stopping takes two changes: the agent is disabled so it no longer steers, and the behaviour
    // is switched to idle.
    EXPECT_FALSE(walker->GetComponent<NavMeshAgent>()->IsEnabled());
    EXPECT_TRUE(walker->GetComponent<Behaviour_AI>()->idle);
}

TEST_F(SceneHelpersTest, PoliceLightsSwapTexturesEveryFifthOfASecond) {
    GameObject* car = Load("name: Car\ncomponents: [ {Shape: {}}, {PoliceCarLightsSwitch: {lightOff: off, lightOn: on}} ]\n");
    auto* lights = car->GetComponent<PoliceCarLightsSwitch>();
    Frames(1);
    // The component was given no renderer in its settings; it picks up the Shape on its own
    // object.
    EXPECT_EQ(lights->rend.get(), car->GetComponent<Shape>());
    // The checks fall just after 0.2 s and 0.4 s, so each sees the texture of the latest swap:
    // "off" first, then "on".
    Advance(0.21f);
    EXPECT_EQ(lights->mainTexture.name(), "off");
    Advance(0.2f);
    EXPECT_EQ(lights->mainTexture.name(), "on");
}

}  // namespace
}  // namespace sniper::test
