// The mission HUD's panels: pause and resume with the listener rule, the skip offers, the
// failure display and fail panel, restart, home and next with the mode move, the double
// reward, coins, shop and the controls' forwarding.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "arsenal/GlobalManager.h"
#include "mission/CompleteMissionAnimatedScore.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/GunHanddle.h"

namespace sniper::test {
namespace {

// Base for the panel tests that start from a mission in play. The suites with parameters derive
// from it as well, so each case builds its own scene and no panel state passes from one case to
// the next.
class HudPanelsTest : public HudFixture {
protected:
    // A running campaign mission past its opening sequence.
    void Playing(int mode = 0, int selected = 3, int progress = 3) {
        // The opening needs its first second because the level-start cue and the actors' freeze
        // come at about 0.6 s. A briefing is then tapped away. A mission without one starts by
        // itself at about 4.2 s, which the 3.5 s wait passes at 4.5 s.
        Player(mode, selected, progress);
        Scene();
        Mission(3);
        Advance(1.0f);
        // The last campaign missions start by themselves, with no briefing to tap through.
        if (Shown("HUD/BriefingPanel"))
            ASSERT_TRUE(Tap("HUD/BriefingPanel/StartBtn"));
        else
            Advance(3.5f);
        // The controls come up half a second after play begins, so one second covers both ways of
        // starting.
        Advance(1.0f);
        ASSERT_TRUE(Shown("HUD/ControllerPanel"));
        // Drops the events of the opening, so that the counts in a test cover only what the test
        // itself causes. The mission scene's first load and the level-start cue would otherwise be
        // counted too.
        trace.Clear();
    }
    // Counts the loads of one scene since the trace was last cleared.
    std::size_t SceneLoads(const std::string& name) { return trace.Count("scene", {{"name", name}}); }
};

// --- pause and resume ------------------------------------------------------------------------

struct SoundCase {
    // The stored sound setting, which is separate from the listener's live volume.
    float sound;
    // The listener volume expected while the pause panel is open.
    float pausedVolume;
};
// GoogleTest calls this to describe a failing parameter in words instead of dumping its bytes.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << "sound " << c.sound; }

class HudPauseTest : public HudPanelsTest, public ::testing::WithParamInterface<SoundCase> {};

// The stored setting changes after the mission has started while the listener stays at 1. The
// paused volume therefore shows what the pause makes of the stored value alone.
TEST_P(HudPauseTest, PauseFreezesTheMissionAndMutesOnlyAFullSoundSetting) {
    Playing();
    Prefs().SetFloat(keys::sound, GetParam().sound);
    ASSERT_FLOAT_EQ(AudioListener::volume(), 1.0f);

    ASSERT_TRUE(Tap("HUD/ControllerPanel/PauseBtn"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), GetParam().pausedVolume);
    EXPECT_TRUE(Shown("HUD/PausePanel"));
    EXPECT_TRUE(Shown("HUD/TopBar"));
    EXPECT_FALSE(Shown("HUD/ControllerPanel"));
    // The camera is switched off but its object stays active, so the two checks together tell a
    // disabled camera from a deactivated rig.
    EXPECT_FALSE(CameraOn("/Player/Main Camera"));
    EXPECT_TRUE(Find("/Player/Main Camera")->activeInHierarchy());  // the rig runs on under the panel

    Advance(2.0f);  // nothing runs on game time while paused
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

    ASSERT_TRUE(Tap("HUD/PausePanel/Resume"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(Shown("HUD/PausePanel"));
    EXPECT_FALSE(Shown("HUD/TopBar"));
    EXPECT_TRUE(Shown("HUD/ControllerPanel"));
    EXPECT_TRUE(CameraOn("/Player/Main Camera"));
}

// Only the exact full setting mutes: 1.0 takes the listener from 1 to 0, while 0.7 and 0.0 leave
// it at 1.
INSTANTIATE_TEST_SUITE_P(SoundSettings, HudPauseTest,
                         ::testing::Values(SoundCase{1.0f, 0.0f}, SoundCase{0.7f, 1.0f}, SoundCase{0.0f, 1.0f}));

// Here the listener already stands at the stored 0.7. The pause must not mute it, and the resume
// must not lift it to 1, which a resume that simply restored full volume would do.
TEST_F(HudPanelsTest, AQuieterSoundSettingKeepsItsOwnVolumeThroughPauseAndResume) {
    Playing();
    Prefs().SetFloat(keys::sound, 0.7f);
    AudioListener::SetVolume(0.7f);  // as the settings apply it
    Hud().PauseGame();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
    Hud().resume_game();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
}

struct SkipPauseCase {
    int mode;
    // Level_num is the selected mission and level_complete the progress. An offer needs the two to
    // be equal, though equality alone is not enough.
    int levelNum, levelComplete;  // the campaign keys
    bool shown;
};
void PrintTo(const SkipPauseCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " level_num " << c.levelNum << " level_complete " << c.levelComplete;
}

class HudSkipPauseTest : public HudPanelsTest, public ::testing::WithParamInterface<SkipPauseCase> {};

// The campaign keys are written after Playing, because in mode 0 they are the same keys Playing
// has just filled with 2 and 2. In the other modes the mode's own keys keep those values, so a
// hidden offer can only come from the campaign keys or from the mode itself.
TEST_P(HudSkipPauseTest, ThePauseSkipOfferReadsTheCampaignKeysInEveryMode) {
    const SkipPauseCase c = GetParam();
    Playing(c.mode, 2, 2);  // the mode's own keys always offer a skip
    Prefs().SetInt(keys::level_num, c.levelNum);
    Prefs().SetInt(keys::level_complete, c.levelComplete);
    Hud().PauseGame();
    EXPECT_EQ(Shown("HUD/PausePanel/SkipPause"), c.shown);
}

// Mode 1 with campaign keys 6 and 9 hides the offer although its own keys are 2 and 2, which shows
// which pair is read. Mission 35 in mode 0 is refused in spite of equal keys, and so is mode 3
// with 4 and 4.
INSTANTIATE_TEST_SUITE_P(Modes, HudSkipPauseTest,
                         ::testing::Values(SkipPauseCase{0, 6, 6, true}, SkipPauseCase{0, 6, 9, false},
                                           SkipPauseCase{0, 35, 35, false}, SkipPauseCase{1, 6, 9, false},
                                           SkipPauseCase{1, 4, 4, true}, SkipPauseCase{2, 7, 7, true},
                                           SkipPauseCase{3, 4, 4, false}));

// --- restart, home ---------------------------------------------------------------------------

TEST_F(HudPanelsTest, RestartFromPauseShowsLoadingMutesAndReloadsTheMissionAtNormalSpeed) {
    Playing();
    Hud().PauseGame();
    // The pause may already have muted the listener. Raising it to 1 first makes the 0 checked
    // below the work of the restart.
    AudioListener::SetVolume(1.0f);
    ASSERT_TRUE(Tap("HUD/PausePanel/Restart"));
    EXPECT_TRUE(Shown("HUD/LoadingPanel"));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // The load takes effect in the following frames, without waiting on game time. The trace was
    // cleared in Playing, so this load is the only one counted.
    Frames(2);
    EXPECT_EQ(SceneLoads("MyLevels"), 1u);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown("HUD/LoadingPanel"));  // the new scene's own HUD
}

// A wait on game time could not end at the paused scale of 0, so the scale must be back at 1
// before the three seconds can pass. The checks at 2.9 s and 3.1 s enclose the moment of the load.
TEST_F(HudPanelsTest, HomeGoesToTheMenuThreeSecondsLaterEvenFromPause) {
    Playing();
    Hud().PauseGame();
    ASSERT_TRUE(Tap("HUD/PausePanel/Home"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("HUD/LoadingPanel"));
    Advance(2.9f);
    EXPECT_EQ(SceneLoads(UIManager::kMenuScene), 0u);
    Advance(0.2f);
    EXPECT_EQ(SceneLoads(UIManager::kMenuScene), 1u);
}

// --- next ------------------------------------------------------------------------------------

TEST_F(HudPanelsTest, TheTutorialsNextMarksItDoneAndOpensTheMenuAtOnce) {
    // No stored player is set up here, so the scene opens as the tutorial.
    Scene();
    Advance(1.0f);
    // This flag is static and keeps its value between scenes, so it is cleared to prove that the
    // button sets it.
    MainMenu::menuPanel = false;
    Hud().NextButton();
    EXPECT_EQ(Prefs().GetInt(keys::GameStates), 1);
    EXPECT_TRUE(MainMenu::menuPanel);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Complt_Next_clicked"}}), 1u);
    // One frame is enough here, unlike the second and a half that the other missions wait.
    Frames(1);
    EXPECT_EQ(SceneLoads(UIManager::kMenuScene), 1u);
}

struct NextCase {
    int mode, selected;
    // The game mode expected right after the button, before the menu loads.
    int modeAfter;
    int arcadeLock = 1;  ///< stored "mode_arcade_lock"
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << "mode " << c.mode << " mission " << c.selected; }

class HudNextTest : public HudPanelsTest, public ::testing::WithParamInterface<NextCase> {};

// The mode moves during the button call itself, while the scene follows later: no load at 1.4 s,
// one at 1.6 s. The selected mission also serves as the progress, so each case stands on its
// newest mission.
TEST_P(HudNextTest, NextWaitsASecondAndAHalfAndMovesOnAfterAModesLastMission) {
    const NextCase c = GetParam();
    Playing(c.mode, c.selected, c.selected);
    Prefs().SetInt(keys::mode_arcade_lock, c.arcadeLock);
    Hud().NextButton();
    EXPECT_TRUE(Shown("HUD/LoadingPanel"));
    EXPECT_EQ(mode_selection_script::game_mode_number, c.modeAfter);
    Advance(1.4f);
    EXPECT_EQ(SceneLoads(UIManager::kMenuScene), 0u);
    Advance(0.2f);
    EXPECT_EQ(SceneLoads(UIManager::kMenuScene), 1u);
    EXPECT_EQ(Prefs().GetInt(keys::GameStates), 5);
}

// Mission 33 stays in mode 0 and 34 moves on to mode 2. From mode 2, mission 6 leads to mode 1
// only when the stored arcade lock is 1; with 0 the mode stays at 2. Mission 13 of mode 1 leads
// nowhere else.
INSTANTIATE_TEST_SUITE_P(Modes, HudNextTest,
                         ::testing::Values(NextCase{0, 3, 0}, NextCase{0, 33, 0}, NextCase{0, 34, 2},
                                           NextCase{2, 5, 2}, NextCase{2, 6, 1}, NextCase{2, 6, 2, 0},
                                           NextCase{1, 13, 1}));

// --- failure ---------------------------------------------------------------------------------

TEST_F(HudPanelsTest, AFailureShowsItsReasonAndSoundThenThePanelThenItsButtons) {
    Playing();
    // The count is static, so it is given a known start: 2 becomes 3 after one failure.
    AnalyticScript::totalNumberOfFailed = 2;
    GameStat::instance->MainFail();

    // The checks before the first Advance cover what happens inside the MainFail call itself: the
    // flag, the reason, the sound, the count and the hidden controls. The panel is still closed at
    // this point.
    EXPECT_TRUE(Hud().isFailed);
    EXPECT_EQ(TextAt("HUD/FailPanel/FailReason")->text(), UIManager::kDefaultFailReason);
    EXPECT_EQ(trace.Count("sound", {{"source", "HUD/Sounds"}, {"clip", "level_failed"}}), 1u);
    EXPECT_EQ(AnalyticScript::totalNumberOfFailed, 3);
    EXPECT_FALSE(Shown("HUD/ControllerPanel"));
    EXPECT_FALSE(Shown("HUD/FailPanel"));

    // The panel opens about one second after the failure: still closed at 0.95 s, open at 1.05 s.
    // Its buttons stay hidden for longer.
    Advance(0.95f);
    EXPECT_FALSE(Shown("HUD/FailPanel"));
    Advance(0.1f);
    EXPECT_TRUE(Shown("HUD/FailPanel"));
    EXPECT_FALSE(CameraOn("/Player/Main Camera"));
    EXPECT_FALSE(Shown("HUD/FailPanel/Buttons"));

    Advance(3.5f);  // 4.55 s after the failure
    EXPECT_TRUE(Shown("HUD/FailPanel/Buttons"));
    EXPECT_TRUE(Shown("HUD/TopBar"));
    EXPECT_TRUE(AudioListener::pause());
    // A won mission can no longer be declared after this.
    GameStat::instance->CompleteFun();
    // The failure must win over a completion reported later, or one mission could end both ways.
    EXPECT_FALSE(GameStat::instance->isLevelWin);
}

// Sets the mission up by hand because Playing builds one without a reason of its own. The text is
// set within the failure call, so no time needs to pass before the check.
TEST_F(HudPanelsTest, TheMissionsOwnFailReasonReplacesTheDefault) {
    Player(0, 3, 3);
    Scene();
    Mission(2, "THE COURIER ESCAPED.");
    Advance(1.0f);
    GameStat::instance->MainFail();
    EXPECT_EQ(TextAt("HUD/FailPanel/FailReason")->text(), "THE COURIER ESCAPED.");
}

struct SkipFailCase {
    int mode, selected, progress;
    bool shown;
};
void PrintTo(const SkipFailCase& c, std::ostream* os) {
    *os << "mode " << c.mode << " mission " << c.selected << " progress " << c.progress;
}

class HudSkipFailTest : public HudPanelsTest, public ::testing::WithParamInterface<SkipFailCase> {};

// FailPanelWork is called directly, so no failure has to be played out. The buttons' parent can
// still be hidden at this point, which is why the button's own flag is read and not whether it is
// on screen.
TEST_P(HudSkipFailTest, TheFailPanelOffersASkipOnlyOnTheModesNewestMission) {
    const SkipFailCase c = GetParam();
    Playing(c.mode, c.selected, c.progress);
    Hud().FailPanelWork();
    EXPECT_EQ(Find("HUD/FailPanel/Buttons/SkipFail")->activeSelf(), c.shown);
}

// The offer needs the selected mission to equal the progress, so 6 of 9 and 5 of 7 are refused.
// Mission 35 in mode 0 and mission 14 in mode 1 are refused although the two are equal.
INSTANTIATE_TEST_SUITE_P(Modes, HudSkipFailTest,
                         ::testing::Values(SkipFailCase{0, 6, 6, true}, SkipFailCase{0, 6, 9, false},
                                           SkipFailCase{0, 35, 35, false}, SkipFailCase{1, 6, 6, true},
                                           SkipFailCase{1, 14, 14, false}, SkipFailCase{1, 5, 7, false}));

// In this mode the call can switch the button off but not on. With 4 and 4 stored, a hidden button
// stays hidden where the other modes would show it; with 7 and 7 a visible one is hidden.
TEST_F(HudPanelsTest, BraveHeartOnlyEverTakesTheSkipOfferAway) {
    Playing(2, 4, 4);
    Find("HUD/FailPanel/Buttons/SkipFail")->SetActive(false);
    Hud().FailPanelWork();
    EXPECT_FALSE(Find("HUD/FailPanel/Buttons/SkipFail")->activeSelf());  // left as it was

    Find("HUD/FailPanel/Buttons/SkipFail")->SetActive(true);
    Prefs().SetInt(keys::level_num_brave, 7);
    Prefs().SetInt(keys::level_complete_brave, 7);
    Hud().FailPanelWork();
    EXPECT_FALSE(Find("HUD/FailPanel/Buttons/SkipFail")->activeSelf());
}

// --- rewards, coins, shop --------------------------------------------------------------------

TEST_F(HudPanelsTest, TheDoubleRewardShowsTwiceTheTotalAndTheClaimBanksItOnce) {
    Playing();
    Prefs().SetInt(keys::body_shot_score, 30);
    Prefs().SetInt(keys::head_shot_score, 20);
    GameStat::instance->CompleteFun();
    // Gives the completion time to bring up the animated score, whose total the rest of the test
    // relies on.
    Advance(1.5f);
    ASSERT_TRUE(CompleteMissionAnimatedScore::instance);
    const int total = CompleteMissionAnimatedScore::instance->TotalReward;
    ASSERT_GT(total, 0);
    const int banked = Prefs().GetInt(keys::bc_coins);

    Hud().AddCoinsToReward_complete_panel();  // the video was watched
    EXPECT_TRUE(Shown("HUD/CompletePanel/RewardPanel"));
    EXPECT_FALSE(Shown("HUD/TopBar"));
    EXPECT_EQ(TextAt("HUD/CompletePanel/RewardPanel/TotalRewardTxt")->text(), std::to_string(total));
    EXPECT_EQ(TextAt("HUD/CompletePanel/RewardPanel/DoubleRewardTxt")->text(), std::to_string(2 * total));
    EXPECT_EQ(TextAt("HUD/CompletePanel/Rows/TotalRow/Value")->text(), std::to_string(2 * total));

    ASSERT_TRUE(Tap("HUD/CompletePanel/RewardPanel/ClaimBtn"));
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), banked + total);
    EXPECT_EQ(TextAt("HUD/TopBar/CoinsTxt")->text(), std::to_string(banked + total));
    EXPECT_FALSE(Shown("HUD/CompletePanel/RewardPanel"));
    EXPECT_TRUE(Shown("HUD/TopBar"));

    // The first claim used up the pending reward, so a repeated call must leave the balance
    // unchanged.
    Hud().RewardClaim();  // no second video: nothing more to claim
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), banked + total);
}

// The two balances differ, so a text wired to the wrong one would show. The coin texts follow
// bc_coins and the cash texts follow kc_coins.
TEST_F(HudPanelsTest, CoinTextsShowBothBalancesOnTheBarAndInTheShop) {
    Playing();
    Prefs().SetInt(keys::bc_coins, 1234);
    Prefs().SetInt(keys::kc_coins, 56);
    Hud().UpdateCoinsTxts();
    EXPECT_EQ(TextAt("HUD/TopBar/CoinsTxt")->text(), "1234");
    EXPECT_EQ(TextAt("HUD/ShopPanel/CoinsShopTxt")->text(), "1234");
    EXPECT_EQ(TextAt("HUD/TopBar/CashTxt")->text(), "56");
    EXPECT_EQ(TextAt("HUD/ShopPanel/CashShopTxt")->text(), "56");
}

TEST_F(HudPanelsTest, TheShopOpensOverTheTopBarAndItsCloseButtonShutsIt) {
    Playing();
    // The money button sits on the top bar, which is hidden during play and comes up with the
    // pause.
    Hud().PauseGame();
    ASSERT_TRUE(Tap("HUD/TopBar/MoneyButton"));
    EXPECT_TRUE(Shown("HUD/ShopPanel"));
    EXPECT_FALSE(Shown("HUD/TopBar"));
    ASSERT_TRUE(Tap("HUD/ShopPanel/CloseBtn"));
    EXPECT_FALSE(Shown("HUD/ShopPanel"));
}

// --- controls --------------------------------------------------------------------------------

TEST(HudZoomReadout, TheMagnificationGrowsWithTheSliderAndTheGunsZoom) {
    EXPECT_EQ(UIManager::ZoomReadout(40, -40, -40, -10), "0.0x");
    EXPECT_EQ(UIManager::ZoomReadout(40, -10, -40, -10), "16.0x");
    EXPECT_EQ(UIManager::ZoomReadout(40, -25, -40, -10), "8.0x");
    EXPECT_EQ(UIManager::ZoomReadout(60, -20, -40, -10), "13.3x");
    EXPECT_EQ(UIManager::ZoomReadout(40, -20, -20, -20), "0.0x");  // an empty range
}

TEST_F(HudPanelsTest, MovingTheZoomSliderClicksTheScopeAndShowsTheMagnification) {
    Playing();
    GlobalManager::Instance()->mainGunFeatures.zoom = 60;  // the gun carried in from the menu
    auto* slider = Find("HUD/ControllerPanel/ZoomSlider")->GetComponent<Slider>();
    // Starts from the low end so that the next call is a real move of the slider, to the middle of
    // its range.
    slider->SetValue(-40.0f);
    slider->SetValue(-25.0f);
    EXPECT_GE(trace.Count("sound", {{"source", "HUD/Sounds/ScopeClickingSound"}}), 1u);
    EXPECT_EQ(TextAt("HUD/ControllerPanel/ZoomCounterText")->text(), "10.0x");  // (8 + 60 / 5) x half way
}

TEST_F(HudPanelsTest, FireSwipeAndSkipButtonsAreHarmlessWithoutATouchControllerOrBulletCamera) {
    Playing();
    Hud().FireBtn(1);
    Hud().Swipe(1);
    Hud().HoldBreathBtn(0.2f);
    // Switched on by hand first, so that its disappearance below is the work of the call.
    Find("HUD/SkipBulletEffectBtn")->SetActive(true);
    Hud().skip_bullet_effect_fun();
    EXPECT_FALSE(Shown("HUD/SkipBulletEffectBtn"));
}

TEST_F(HudPanelsTest, FireAndSwipeReachTheTouchController) {
    Playing();
    // The player rig's own touch controller, or one for a rig without it.
    if (!FPSInputControllerMobile::instance) {
        Load("name: Rig\ncomponents: [ {FPSInputControllerMobile: {}} ]\n");
        // The new controller needs a frame to wake before the static instance is read.
        Frames(1);
    }
    FPSInputControllerMobile* touch = FPSInputControllerMobile::instance.get();
    ASSERT_NE(touch, nullptr);
    Hud().FireBtn(1);
    Hud().Swipe(1);
    EXPECT_TRUE(touch->shoot_bool);
    EXPECT_TRUE(touch->touched_bool);
    Hud().Swipe(0);
    EXPECT_FALSE(touch->touched_bool);
    // Pausing stops the fire input.
    Hud().FireBtn(1);
    Hud().PauseGame();
    // Fire was still held when the pause came, so the pause itself has to release it; otherwise
    // the gun could go on firing after the resume.
    EXPECT_FALSE(touch->shoot_bool);
}

}  // namespace
}  // namespace sniper::test

namespace sniper::test {
namespace {

using HudControlsTest = HudFixture;

// Both mission scenes: the reload control reaches the gun holder, and a stored left-handed
// layout ("controlSide" 1) moves the fire button and the zoom to the left edge once the
// controls come up.
TEST_F(HudControlsTest, TheReloadControlAndTheLeftHandedLayout) {
    // Each pass stores the side before it loads the scene, so both scenes are built afresh for
    // both layouts.
    for (const char* scene : {"MyLevels", "MyLevelsairport"}) {
        for (int side : {0, 1}) {
            SCOPED_TRACE(std::string(scene) + " controlSide " + std::to_string(side));
            Player(0, 3, 3);
            Prefs().SetInt(keys::controlSide, side);
            Scene(scene);
            Advance(1.0f);
            Hud().StartBtnBriefingPanel();
            Advance(1.0f);
            ASSERT_TRUE(Shown("HUD/ControllerPanel"));
            auto* reload = Find("HUD/ControllerPanel/ReloadBtn")->GetComponent<Button>();
            ASSERT_NE(reload, nullptr);
            // The handler is wired in the scene data and not in code. Its method name and the type
            // of its target are therefore checked, along with its being the only one.
            ASSERT_EQ(reload->onClick.size(), 1u);
            EXPECT_EQ(reload->onClick[0].method->name, "Reload");
            EXPECT_NE(dynamic_cast<GunHanddle*>(reload->onClick[0].target.get()), nullptr);
            const auto* fire = Find("HUD/ControllerPanel/FireBtn")->GetComponent<RectLayout>();
            const auto* zoom = Find("HUD/ControllerPanel/ZoomSlider")->GetComponent<RectLayout>();
            // Anchors run from 0 at the parent's left edge to 1 at its right edge.
            EXPECT_FLOAT_EQ(fire->anchorMin.x, side == 1 ? 0.0f : 1.0f);
            EXPECT_FLOAT_EQ(zoom->anchorMin.x, side == 1 ? 0.0f : 1.0f);
        }
    }
}

}  // namespace
}  // namespace sniper::test
