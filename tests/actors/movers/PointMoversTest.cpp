// Cars and helicopters on points: setting off, the loop, the tags that fill empty points,
// and the helicopter that hovers at each point until its rider is killed.
#include <string>

#include "actors/AiCarNew.h"
#include "actors/DamageManager.h"
#include "actors/MovementOnPoints.h"
#include "actors/MovementPointsForHelicopter.h"
#include "actors/MovementonHelicopterLevel40.h"
#include "mission/GameStat.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// Four points on a square of side 20 and a car at the first corner.
const char* kLoop = R"Y(
name: Street
components:
  - EnemyCounter: { _totalEnemies: 3, enemyCheck: true }
  - GameStat: {}
children:
  - name: P1
    position: [0, 0, 0]
  - name: P2
    tag: point2
    position: [20, 0, 0]
  - name: P3
    position: [20, 0, 20]
  - name: P4
    tag: point4
    position: [0, 0, 20]
)Y";

class PointMoversTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Load(kLoop)); }
    Vector3 At(const std::string& path) { return Find(path)->transform()->position(); }
};

TEST_F(PointMoversTest, ACarSetsOffLateDrivesItsLoopAndWrapsToTheFirstPoint) {
    GameObject* car = Load(R"Y(
name: Car
position: [0, 0, 0]
components:
  - MovementOnPoints: { movementPoints: [/Street/P1, /Street/P2, /Street/P3, /Street/P4], speed: 10, timetoStartVehicle: 1 }
)Y");
    auto* mover = car->GetComponent<MovementOnPoints>();
    Advance(0.9f);
    EXPECT_FALSE(mover->isStart);
    EXPECT_EQ(car->transform()->position(), Vector3(0, 0, 0));
    Advance(0.2f);
    EXPECT_TRUE(mover->isStart);
    // It starts within 3 units of P1, so it heads for P2 at once and reaches it in about 2 s.
    Advance(2.0f);
    EXPECT_EQ(mover->currentPoint, 2);
    EXPECT_EQ(mover->distanceFromMovementPoint.size(), 4u);
    Advance(6.0f);  // P3, P4 and back toward P1
    EXPECT_EQ(mover->currentPoint, 1);
    EXPECT_LT(car->transform()->position().z, 20.0f);
}

TEST_F(PointMoversTest, EmptyPointsAreTakenFromTheTagsOnlyAmongTheEntriesTheListHas) {
    GameObject* three = Load(R"Y(
name: Three
components:
  - MovementOnPoints: { movementPoints: [/Street/P1, none, /Street/P3] }
)Y");
    GameObject* five = Load(R"Y(
name: Five
components:
  - MovementOnPoints: { movementPoints: [/Street/P1, none, /Street/P3, none, none] }
)Y");
    Frames(1);
    const auto& a = three->GetComponent<MovementOnPoints>()->movementPoints;
    ASSERT_EQ(a.size(), 3u);  // point4 has no entry to fill
    EXPECT_EQ(a[1].get(), Find("Street/P2")->transform());
    const auto& b = five->GetComponent<MovementOnPoints>()->movementPoints;
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[3].get(), Find("Street/P4")->transform());
    EXPECT_FALSE(b[4]);  // beyond the four tagged points
}

// A helicopter that reached P2 and a rider whose death releases it.
class HelicopterTest : public PointMoversTest {
protected:
    void SetUp() override {
        PointMoversTest::SetUp();
        heli = Load(R"Y(
name: Heli
position: [19, 0, 0]
components:
  - MovementPointsForHelicopter: { movementPoints: [/Street/P2, /Street/P3, /Street/P4], speed: 10 }
children:
  - name: Rider
    components:
      - DamageManager: { isLevel39HeliMovement: true, helicopterIns: "/Heli#MovementPointsForHelicopter" }
)Y");
        mover = heli->GetComponent<MovementPointsForHelicopter>();
        rider = Find("Heli/Rider")->GetComponent<DamageManager>();
    }
    GameObject* heli = nullptr;
    MovementPointsForHelicopter* mover = nullptr;
    DamageManager* rider = nullptr;
};

TEST_F(HelicopterTest, ItHoversAtItsPointWhileTheRiderLivesAndAdvancesExactlyOnePointAtHisDeath) {
    Advance(30.0f);
    EXPECT_EQ(mover->currentPoint, 0);
    EXPECT_LT(glm::length(heli->transform()->position() - At("Street/P2")), 0.01f);
    rider->ApplyDamage(1000);
    Advance(30.0f);
    EXPECT_EQ(mover->currentPoint, 1);  // at P3 it waits again
    EXPECT_FALSE(mover->isCanMoveToNextPoint);
    EXPECT_LT(glm::length(heli->transform()->position() - At("Street/P3")), 0.01f);
}

TEST_F(HelicopterTest, ItStopsInTheAirOnceTheMissionIsWon) {
    rider->ApplyDamage(1000);
    Advance(0.5f);
    GameStat::instance->isLevelWin = true;
    const Vector3 held = heli->transform()->position();
    Advance(3.0f);
    EXPECT_EQ(heli->transform()->position(), held);
}

TEST_F(PointMoversTest, TheOtherHelicopterMoverLeavesEmptyPointsEmpty) {
    GameObject* heli = Load(R"Y(
name: Heli40
components:
  - MovementonHelicopterLevel40: { movementPoints: [/Street/P1, none] }
)Y");
    Frames(1);
    EXPECT_FALSE(heli->GetComponent<MovementonHelicopterLevel40>()->movementPoints[1]);
}

TEST_F(PointMoversTest, APathFollowerPassesPointsWithinReachAndRoundsItsSpeedHalfToEven) {
    GameObject* car = Load(R"Y(
name: Prop
components:
  - AiCarNew: { pathGroup: /Street, distFromPath: 5, currentSpeed: 2.5 }
)Y");
    auto* ai = car->GetComponent<AiCarNew>();
    Frames(1);
    EXPECT_EQ(ai->path.size(), 4u);       // the group itself is not a point
    EXPECT_EQ(ai->path_objs.size(), 5u);
    EXPECT_EQ(ai->currentPathObj, 1);     // P1 is under the car, passed at once
    EXPECT_EQ(ai->currentSpeed, 2.0f);
    Frames(5);
    EXPECT_EQ(ai->currentPathObj, 1);     // P2 is 20 units away and nothing pushes the car
}

}  // namespace
}  // namespace sniper::test
