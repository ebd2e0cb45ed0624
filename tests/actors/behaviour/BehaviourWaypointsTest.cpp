// Walking the waypoint loop on a navigation mesh, going back, and running to cover.

#include <glm/geometric.hpp>
#include <vector>

#include "BehaviourFixture.h"

namespace sniper::test {
namespace {

float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

class YardFixture : public BehaviourFixture {
protected:
    void SetUp() override {
        yard = Spawn("fixture_actor_yard");
        ASSERT_TRUE(yard);
        guard = yard->transform()->Find("Guard")->gameObject()->GetComponent<Behaviour_AI>();
        ASSERT_TRUE(guard);
    }
    Vector3 Point(int i) const { return guard->points[i]->position(); }
    Vector3 GuardAt() const { return guard->transform()->position(); }

    static constexpr float kDt = 1.0f / 30;
    GameObject* yard = nullptr;
    Behaviour_AI* guard = nullptr;
};

TEST_F(YardFixture, AWalkerReachesEachWaypointInOrderAndLoops) {
    ASSERT_EQ(guard->points.size(), 3u);
    EXPECT_TRUE(guard->walk);
    std::vector<int> sentTo;
    std::vector<float> missedBy;  // how far the guard stood from the last point when sent on
    int last = guard->destPoint;
    for (float t = 0; t < 45 && sentTo.size() < 5; t += kDt) {
        Frames(1, kDt);
        if (guard->destPoint == last) continue;
        const int target = (guard->destPoint + 2) % 3;  // the point just given to the agent
        if (!sentTo.empty()) missedBy.push_back(Flat(GuardAt(), Point(sentTo.back())));
        sentTo.push_back(target);
        EXPECT_LT(Flat(Agent(guard)->destination(), Point(target)), 0.01f);
        last = guard->destPoint;
    }
    EXPECT_EQ(sentTo, (std::vector<int>{0, 1, 2, 0, 1}));
    for (float d : missedBy) EXPECT_LT(d, 0.6f);  // each point reached before the next is taken
    EXPECT_FLOAT_EQ(Agent(guard)->speed, 1.8f);
    EXPECT_EQ(Anim(guard)->CurrentStateName(), "Walk");
    EXPECT_NEAR(GuardAt().y, 0.9f, 0.15f);  // the body stands on the yard (the mesh lies up to 0.1 m above it)
}

// The briefing switches every agent off after the first frame has sent the guard on its
// way, and the mission start switches them on again: the guard still walks to its first
// point, not straight on to the second.
TEST_F(YardFixture, AWalkerWhoseAgentWasSwitchedOffResumesItsFirstWaypoint) {
    Frames(1, kDt);
    ASSERT_EQ(guard->destPoint, 1);  // the first frame gave the agent point 0
    Agent(guard)->SetEnabled(false);
    Frames(3, kDt);
    Agent(guard)->SetEnabled(true);
    Frames(1, kDt);
    EXPECT_TRUE(Agent(guard)->hasPath());
    EXPECT_EQ(guard->destPoint, 1);
    EXPECT_LT(Flat(Agent(guard)->destination(), Point(0)), 0.01f);
    float t = 0;
    for (; t < 20 && guard->destPoint == 1; t += kDt) Frames(1, kDt);
    EXPECT_LT(Flat(GuardAt(), Point(0)), 0.6f);  // arrived there before being sent on
}

TEST_F(YardFixture, ASingleWaypointIsTargetedAgainAndAgain) {
    guard->points.resize(1);
    guard->points[0] = yard->transform()->Find("Waypoints/WP1");
    for (float t = 0; t < 12; t += kDt) Frames(1, kDt);
    EXPECT_EQ(guard->destPoint, 0);
    EXPECT_LT(Flat(GuardAt(), Point(0)), 0.6f);
    EXPECT_LT(Flat(Agent(guard)->destination(), Point(0)), 0.01f);
    Frames(30, kDt);
    EXPECT_LT(Flat(GuardAt(), Point(0)), 0.6f);  // stays there, re-targeting it
}

TEST_F(YardFixture, TheReverseRouteVisitsThePointsBackwards) {
    guard->walk = false;  // no automatic step: drive the route by hand
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        const int at = guard->destPoint;
        guard->GotoPrevPoint();
        order.push_back(at);
        EXPECT_LT(Flat(Agent(guard)->destination(), Point(at)), 0.01f) << i;
    }
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 0}));
}

TEST_F(YardFixture, AnActorGoingBackKeepsItsOwnDestination) {
    Frames(2, kDt);
    guard->goback_fun();
    const Vector3 home = yard->transform()->Find("CoverPoint")->position();
    Agent(guard)->SetDestination(home);
    const int dest = guard->destPoint;
    for (float t = 0; t < 12; t += kDt) Frames(1, kDt);
    EXPECT_EQ(guard->destPoint, dest);
    EXPECT_LT(Flat(GuardAt(), home), 0.6f);
    EXPECT_FLOAT_EQ(Agent(guard)->speed, 3.0f);
    EXPECT_EQ(Anim(guard)->CurrentStateName(), "Run");
}

TEST_F(YardFixture, AnActorRunsToItsCoverPointAndTakesCoverThere) {
    Frames(2, kDt);
    guard->move_to_cover_point_fun();
    EXPECT_TRUE(guard->move_to_cover_point);
    EXPECT_TRUE(guard->run);
    EXPECT_FLOAT_EQ(Agent(guard)->speed, 3.0f);
    Frames(2, kDt);
    EXPECT_EQ(Anim(guard)->CurrentStateName(), "Run");

    const Vector3 cover = guard->cover_point_location->transform()->position();
    float t = 0;
    for (; t < 15 && guard->move_to_cover_point; t += kDt) Frames(1, kDt);
    EXPECT_FALSE(guard->move_to_cover_point);
    EXPECT_LT(Flat(GuardAt(), cover), 0.3f);
    EXPECT_FALSE(guard->run);  // no more waypoints: it stays behind its cover
    EXPECT_TRUE(Anim(guard)->GetBool("Cover"));
    Frames(3, kDt);
    EXPECT_EQ(Anim(guard)->CurrentStateName(), "Cover");
    for (float u = 0; u < 5; u += kDt) Frames(1, kDt);
    EXPECT_LT(Flat(GuardAt(), cover), 0.3f);
}

TEST_F(YardFixture, ACoverRunOrderedWhileTheAgentIsOffStartsWhenTheAgentIsOn) {
    Agent(guard)->SetEnabled(false);
    guard->move_to_cover_point_fun();
    EXPECT_TRUE(guard->move_to_cover_point);
    Frames(3, kDt);
    Agent(guard)->SetEnabled(true);  // the mission start switches it on
    for (float t = 0; t < 15 && guard->move_to_cover_point; t += kDt) Frames(1, kDt);
    EXPECT_LT(Flat(GuardAt(), guard->cover_point_location->transform()->position()), 0.3f);
}

}  // namespace
}  // namespace sniper::test
