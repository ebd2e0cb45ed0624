#pragma once
// The referee of a mission scene: the one place where a mission is declared won
// (`CompleteFun`) or lost (`MainFail`), where the mode's progress moves on, and where the
// results panels come up with their banner, interstitial and analytics. It also owns the
// restart, the in-mission shop close and the skip-level reward.
//
// Timeline after a win:  0 s fire stopped, progress advanced; 1 s complete panel,
// analytics, panel sound; 1.2 s banner and interstitial; 7 s panel buttons, top bar, rate
// prompt. After a loss: 0 s actors halted, fail text and sound (the HUD shows the fail
// panel at 1 s); 4.5 s banner, interstitial, fail-panel buttons and offers.
//
// A failure blocks a later win, for good; a win blocks nothing.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameObject;

class GameStat : public Component {
public:
    static constexpr float kCompletePanelDelay = 1.0f;  ///< win → complete panel
    static constexpr float kShowAdsDelay = 0.2f;        ///< complete panel → interstitial
    static constexpr float kTopBarDelay = 6.0f;         ///< complete panel → its buttons
    static constexpr float kFailPanelWorkDelay = 4.5f;  ///< failure → fail-panel buttons
    static constexpr int kResultsSortingOrder = 101;    ///< the HUD above everything else

    static inline Ref<GameStat> instance;  ///< published when it wakes

    Ref<GameObject> GunView;              ///< the first-person gun view; hidden at the end
    bool flag_fail = false;               ///< the mission has been failed
    bool flag_fail_zombie = false;        ///< zombie mode's failure flag (zombie game)
    bool CheckPauseFlag = true;           ///< true until a completion
    Color color_for_ad_btn_true{1, 1, 1, 1};
    Color color_for_ad_btn_false{1, 1, 1, 1};
    bool revive_zombie_mode_bool = false;  ///< zombie revive state (zombie game)
    bool playingLevelFirstTime = false;    ///< this win advanced the mode's progress
    bool tutorial = false;                 ///< this scene plays the first-run tutorial
    bool isLevelWin = false;               ///< the mission has been won

    /// Publishes the instance, clears the win, time scale 1.
    void Awake() override;
    /// Listener volume 1, interstitial pre-load, top banner or tutorial flag.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Declares the mission won (nothing once the mission is lost, or once won).
    void CompleteFun();
    /// Declares the mission lost. Every call repeats the failure sequence; the try counts
    /// as one failure for analytics however often it is called.
    void MainFail();
    /// The zombie game has failed (its own failure, which leaves the revive open): the
    /// game is lost, and no counter reaching zero later turns it into a win.
    void ZombieGameLost();
    /// The mission has been lost: a failure we or the HUD recorded, or a zombie game that
    /// failed, even one revived since (a zombie game ends only when the player gives up).
    bool IsLost() const;
    /// Time scale 1 and the mission scene again.
    void RestartFun();
    /// Closes the in-mission shop; brings the banner back on a paused or failed mission.
    void ShopCloseInGame();
    /// The skip-level video was watched: progress as for a win (no reward), back to the
    /// menu's level selection.
    void skip_level_reward_return();

    // Steps of the two end sequences, run by DelayedCall or from the steps above.
    void LevelCompleteAfterWork();
    void ShowAds();
    void top_bar_on_complete();
    void AdFunComplete();
    void Check_LevelComplete_Analytics();
    void Forfail_Panel();
    void AdforFailedPanel();
    /// Shows the fail panel's buttons and the top bar (a button or animation hook).
    void top_bar_on_fail();

    /// The level-complete analytics event of mode `mode` for selected index `index`
    /// ("Level_Complete_5_campaign"); empty for zombie mode and unknown modes.
    static std::string LevelCompleteEventName(int mode, int index);

    static void Reflect(ClassBuilder<GameStat>& c) {
        c.Field("GunView", &GameStat::GunView)
            .Field("flag_fail", &GameStat::flag_fail)
            .Field("flag_fail_zombie", &GameStat::flag_fail_zombie)
            .Field("CheckPauseFlag", &GameStat::CheckPauseFlag)
            .Field("color_for_ad_btn_true", &GameStat::color_for_ad_btn_true)
            .Field("color_for_ad_btn_false", &GameStat::color_for_ad_btn_false)
            .Field("revive_zombie_mode_bool", &GameStat::revive_zombie_mode_bool)
            .Field("playingLevelFirstTime", &GameStat::playingLevelFirstTime)
            .Field("tutorial", &GameStat::tutorial)
            .Field("isLevelWin", &GameStat::isLevelWin)
            .Method("CompleteFun", &GameStat::CompleteFun)
            .Method("MainFail", &GameStat::MainFail)
            .Method("RestartFun", &GameStat::RestartFun)
            .Method("ShopCloseInGame", &GameStat::ShopCloseInGame)
            .Method("skip_level_reward_return", &GameStat::skip_level_reward_return)
            .Method("LevelCompleteAfterWork", &GameStat::LevelCompleteAfterWork)
            .Method("ShowAds", &GameStat::ShowAds)
            .Method("top_bar_on_complete", &GameStat::top_bar_on_complete)
            .Method("AdFunComplete", &GameStat::AdFunComplete)
            .Method("Check_LevelComplete_Analytics", &GameStat::Check_LevelComplete_Analytics)
            .Method("Forfail_Panel", &GameStat::Forfail_Panel)
            .Method("AdforFailedPanel", &GameStat::AdforFailedPanel)
            .Method("top_bar_on_fail", &GameStat::top_bar_on_fail);
    }

private:
    // The HUD's `moneyButton` usable only after the tutorial; the HUD's canvas on top.
    void RaiseHudForResults();
    // The "lost" result goes to the trace once; a loss is remembered for the whole scene.
    void RecordLoss();
    bool resultReported_ = false;  // the "lost" result went to the trace
    bool lost_ = false;            // a failure has been declared in this scene
    bool completed_ = false;       // CompleteFun has passed its checks once
};

}  // namespace sniper
