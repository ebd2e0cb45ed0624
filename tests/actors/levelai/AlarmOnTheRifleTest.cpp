// The alarm driven by the real rifle of the weapon fixture mission: the gun finds the
// switched-off alarm when it arms, and the first shot (or a failure through the gun) wakes
// it exactly once.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/LevelAIScript.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/ContentLibrary.h"
#include "weapon/GunMecanim.h"
#include "weapon/WeaponFixture.h"

namespace sniper::test {
namespace {

class AlarmOnTheRifleTest : public WeaponTest {
protected:
    void SetUp() override {
        mode_selection_script::game_mode_number = mode_selection_script::kCampaign;
        Prefs().SetInt(keys::GameStates, 4);
        Prefs().SetInt(keys::level_num, 11);  // mission 12: everyone runs, "aware" banner
        TemplateAsset* asset = engine.content().FindTemplate("fixture_levelai_mission");
        ASSERT_TRUE(asset);
        alarmMission = Instantiate(TemplateRef(asset));
        chosen.gunType = GunType::Assault;  // no bolt: only the fire rate spaces the shots
        ASSERT_NE(LoadMission(), nullptr);
        AddCounter(3);
        alarm = Part("Referee")->GetComponent<LevelAIScript>();
        runner = Part("Actors/Runner")->GetComponent<Animator>();
        AimAt(Vector3{0, 200, 1});  // into the sky: the shot hits nothing
    }
    GameObject* Part(const std::string& path) { return alarmMission->transform()->Find(path)->gameObject(); }

    GameObject* alarmMission = nullptr;
    LevelAIScript* alarm = nullptr;
    Animator* runner = nullptr;
};

TEST_F(AlarmOnTheRifleTest, TheFirstShotWakesTheAlarmAndLaterShotsDoNotRepeatIt) {
    EXPECT_FALSE(LevelAIScript::AlarmRaised());
    EXPECT_EQ(gun()->aiScript.get(), alarm);

    gun()->Shoot();
    EXPECT_TRUE(LevelAIScript::AlarmRaised());
    Advance(0.1f);
    EXPECT_TRUE(runner->GetBool("Run"));
    Advance(0.5f);
    EXPECT_TRUE(Part("Warning")->activeSelf());

    runner->SetBool("Run", false);
    Part("Warning")->SetActive(false);
    for (int shot = 0; shot < 2; ++shot) {
        WaitForNextShot();
        AimAt(Vector3{0, 200, 1});
        gun()->Shoot();
    }
    Advance(0.6f);
    EXPECT_EQ(gun()->bullets_fired, 3);
    EXPECT_FALSE(runner->GetBool("Run"));
    EXPECT_FALSE(Part("Warning")->activeSelf());
}

TEST_F(AlarmOnTheRifleTest, AFailureThroughTheGunWakesTheAlarmToo) {
    gun()->failed_by_any_mean();
    Advance(0.6f);
    EXPECT_TRUE(runner->GetBool("Run"));
    EXPECT_TRUE(Part("Warning")->activeSelf());
}

}  // namespace
}  // namespace sniper::test
