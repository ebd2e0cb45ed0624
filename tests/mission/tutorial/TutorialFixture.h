#pragma once
// The first-run tutorial as a new player gets it: the mission scene with the store as the
// splash leaves it, played up to the start of play (2.5 seconds in), when the guided
// sequence begins.

#include <string>

#include "mission/TutorialLevel.h"
#include "mission/briefing/MissionSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"

namespace sniper::test {

class TutorialTest : public MissionSceneTest {
protected:
    static constexpr const char* kSlider = "HUD/ControllerPanel/ZoomSlider";
    static constexpr const char* kFireBtn = "HUD/ControllerPanel/FireBtn";
    static constexpr const char* kHead = "Level_tutorial(Clone)/Targets/Hacker/mixamorig:Head";

    /// Plays the scene up to the frame the guided sequence first runs in.
    void StartTutorial() {
        PrepareFirstLaunch();
        StartScene();
        while (!lesson()->IsEnabled() && Time::time() < 5.0) Frames(1);
        ASSERT_TRUE(lesson()->IsEnabled());
        Frames(1);
        playStart = Time::time();
    }

    TutorialLevel* lesson() { return Find("TutorialCanvas")->GetComponent<TutorialLevel>(); }
    Slider* slider() { return Find(kSlider)->GetComponent<Slider>(); }
    bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go && go->activeSelf();
    }
    bool FireStepShown() {
        return Shown(kFireBtn) && Shown("TutorialCanvas/Overlay/FireArrow") &&
               Shown("TutorialCanvas/Overlay/FireBtnOutline");
    }
    /// Turns the player's view onto an object as the runner's "aim" does.
    void AimAt(const std::string& path) {
        GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(engine.input().aimHandler) << "no look controller took the aim";
        engine.input().aimHandler(target);
    }
    /// Game-clock stamps of the analytics events named `name`, from the start of play.
    std::vector<double> Since(const std::string& name) {
        std::vector<double> out;
        for (const auto* e : trace.Find("analytics", {{"name", name}})) out.push_back(e->time - playStart);
        return out;
    }
    std::string Instruction() { return Find("TutorialCanvas/Overlay/Instruction")->GetComponent<Text>()->text(); }

    double playStart = 0;
};

}  // namespace sniper::test
