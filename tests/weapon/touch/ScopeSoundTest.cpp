// The scope's sounds: a click on every zoom change, the heartbeat only while zoomed, a
// breath-in on the first zoom of a live mission and the breath-out on leaving the scope.
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "platform/audio/AudioSource.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/touch/TouchFixture.h"

namespace sniper::test {
namespace {

class ScopeSoundTest : public TouchTest {
protected:
    void SetUp() override {
        // The referee comes before the rig, so the mission state is already there during the rig's
        // first frames.
        Load("name: Referee\ncomponents: [ {GameStat: {}}, {EnemyCounter: {_totalEnemies: 2}} ]\n");
        MakeRig();
        EnemyCounter::instance->enemyCheck = true;
    }
    // Counts from the start of the test, so later expectations include the earlier sounds.
    std::size_t Played(const char* source) const {
        return trace.Count("sound", {{"source", std::string("Player/Rig/Sounds/") + source}});
    }
    float heartbeat() const { return At("Player/Rig/Sounds/Heartbeat")->GetComponent<AudioSource>()->volume; }
    void Zoom(bool on) {
        // The frame after the flag lets the controller notice the change; two changes without a
        // frame between them would go unseen.
        gun()->Zooming = on;
        Frames(1);
    }
};

TEST_F(ScopeSoundTest, TheHeartbeatLoopsFromTheStartAndIsHeardOnlyWhileZoomed) {
    auto* beat = Find("Player/Rig/Sounds/Heartbeat")->GetComponent<AudioSource>();
    EXPECT_TRUE(beat->isPlaying());
    EXPECT_TRUE(beat->loop);
    // The rig loads this source at volume 0.8, so the readings of 0 and 1 show that the controller
    // sets the volume itself.
    EXPECT_FLOAT_EQ(heartbeat(), 0.0f);
    Zoom(true);
    EXPECT_FLOAT_EQ(heartbeat(), 1.0f);
    Zoom(false);
    EXPECT_FLOAT_EQ(heartbeat(), 0.0f);
}

TEST_F(ScopeSoundTest, AZoomClicksBreathesInOnceAndBreathesOutOnLeaving) {
    Zoom(true);
    // A whole second in the scope must add no further sounds: they belong to the change, not to
    // the state.
    Advance(1.0f);
    EXPECT_EQ(Played("ScopeClick"), 1u);
    EXPECT_EQ(Played("BreathIn"), 1u);
    EXPECT_EQ(Played("BreathOut"), 0u);
    Zoom(false);
    Advance(1.0f);
    EXPECT_EQ(Played("ScopeClick"), 2u);
    EXPECT_EQ(Played("BreathIn"), 1u);
    EXPECT_EQ(Played("BreathOut"), 1u);
}

TEST_F(ScopeSoundTest, LeavingAZoomWithoutABreathInIsSilent) {
    EnemyCounter::instance->enemyCheck = false;  // the mission is not armed yet
    Zoom(true);
    Zoom(false);
    // Arming the mission after the scope was left must not bring a late breath.
    EnemyCounter::instance->enemyCheck = true;
    Frames(5);
    EXPECT_EQ(Played("ScopeClick"), 2u);
    EXPECT_EQ(Played("BreathIn"), 0u);
    EXPECT_EQ(Played("BreathOut"), 0u);
}

TEST_F(ScopeSoundTest, AFailureWhileZoomedBreathesOutOnceAndSilencesTheHeartbeat) {
    Zoom(true);
    GameStat::instance->flag_fail = true;
    // Zooming stays true here, so the failure alone has to end the breath, and only once.
    Advance(1.0f);
    EXPECT_EQ(Played("BreathIn"), 1u);
    EXPECT_EQ(Played("BreathOut"), 1u);
    EXPECT_FLOAT_EQ(heartbeat(), 0.0f);
}

TEST_F(ScopeSoundTest, WhileTheBulletCameraRunsTheHeartbeatIsOff) {
    Zoom(true);
    // The fixture's constructor sets this static back to true for the next test.
    Gun::Active = false;
    Frames(1);
    EXPECT_FLOAT_EQ(heartbeat(), 0.0f);
    EXPECT_EQ(Played("BreathOut"), 1u);
}

}  // namespace
}  // namespace sniper::test
