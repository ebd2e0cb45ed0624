// The timers that switch off, detach or remove their object, and how each rearms.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace sniper {
namespace {

class TimersTest : public test::GameFixture {};

// One kind of switch-off timer with the time it is expected to run, which has to agree with any
// time set in the YAML.
struct SwitchOffCase {
    const char* component;  // YAML of the component
    float seconds;          // how long the object stays on
};

class SwitchOffTest : public TimersTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchOffTest, SwitchesItsObjectOffAfterEachActivation) {
    const SwitchOffCase c = GetParam();
    Load(std::string("name: Notice\ncomponents: [ ") + c.component + " ]\n");
    GameObject* notice = Find("Notice");
    // Looks 0.1 seconds before and after the deadline. For the two-second timer that is on at 1.9
    // and off at 2.1.
    Advance(c.seconds - 0.1f);
    EXPECT_TRUE(notice->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(notice->activeSelf());

    // Shown again, the timer starts afresh; an early switch-off drops the pending one.
    notice->SetActive(true);
    Advance(c.seconds * 0.5f);
    notice->SetActive(false);
    notice->SetActive(true);
    // 1.25 times the period has passed since the first showing but only 0.75 since the second. A
    // timer left from the first would have switched the object off by now.
    Advance(c.seconds * 0.75f);
    EXPECT_TRUE(notice->activeSelf());
    Advance(c.seconds * 0.5f);
    EXPECT_FALSE(notice->activeSelf());
}

// The first two kinds take their time from a field. Destroy_me is given none, so its 1.5 seconds
// is the component's default.
INSTANTIATE_TEST_SUITE_P(Kinds, SwitchOffTest,
                         ::testing::Values(SwitchOffCase{"{ self_off: { self_off_val: 2 } }", 2.0f},
                                           SwitchOffCase{"{ setfalseobject: { val: 0.5 } }", 0.5f},
                                           SwitchOffCase{"{ Destroy_me: {} }", 1.5f}));

TEST_F(TimersTest, DestroyObjectActsOnceFromItsFirstRun) {
    Load("name: Shell\ncomponents: [ { DestroyObject: { Time: 1 } } ]\n");
    Advance(0.5f);
    Find("Shell")->SetActive(false);
    Find("Shell")->SetActive(true);  // does not restart
    // 1.1 seconds since the load but only 0.6 since the object was switched on again, so the
    // object is gone only if the first timer kept running.
    Advance(0.6f);
    EXPECT_EQ(Find("Shell"), nullptr);
}

TEST_F(TimersTest, SettingParentNullDetachesOnceKeepingItsPlace) {
    Load(R"(
name: Gun
position: [5, 0, 0]
children:
  - name: Case
    position: [1, 0, 0]
    components: [ { SettingParentNull: { Time: 0.5 } } ]
)");
    Advance(0.6f);
    GameObject* shell = Find("Case");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->transform()->parent(), nullptr);
    // The local offset of 1 under a parent at 5 is 6 in the world, and detaching keeps that world
    // position.
    EXPECT_FLOAT_EQ(shell->transform()->position().x, 6.0f);
    shell->transform()->SetParent(Find("Gun")->transform());
    shell->SetActive(false);
    shell->SetActive(true);
    // Twice the timer's length after being attached and switched on again: the child stays
    // attached because the timer has already acted.
    Advance(1.0f);
    EXPECT_EQ(shell->transform()->parent(), Find("Gun")->transform());
}

TEST_F(TimersTest, SampleTagsTheTriggerOnceItAppears) {
    Load("name: Watcher\ncomponents: [ { sample: {} } ]\n");
    // The watcher runs for three frames with no Trigger in the scene, so it has to bear the
    // absence and go on looking.
    Frames(3);
    Load("name: Trigger\n");
    Frames(2);
    EXPECT_TRUE(Find("Trigger")->CompareTag("Player"));
}

}  // namespace
}  // namespace sniper
