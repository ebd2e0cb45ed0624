#pragma once
// The zombie game on the zombie level template: the countdown that more kills keep
// running, the fence that zombies batter, the pool of zombies sent back in from the spawn
// points, the giant every minute or so (the first one of a game shown in a short cut
// scene), the head-shot combo, the mortar's charge and the weapon switch, free ammunition
// and the score. The failure, the revive and the final score are the zombie manager's
// (ZombieModeManager) on the HUD.

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/Text.h"
#include "zombie/FailReason.h"

namespace sniper {

class DamageManager_zombies;

class Level_zombie_work : public Component {
public:
    static constexpr int kMortarCode = 28;           ///< weapon code of the mortar
    static constexpr int kFreeAmmo = 9999;           ///< clip and shells with free ammunition
    static constexpr float kRespawnDelay = 5.0f;     ///< a parked zombie waits this long after its first death, s
    static constexpr int kComboSeconds = 30;         ///< seconds won per chained head shot
    static constexpr int kComboPoints = 50;          ///< points at the end of a combo
    static constexpr int kReviveTime = 120;          ///< countdown after a revive, s
    static constexpr float kReviveFence = 50.0f;     ///< fence after a revive, s of contact
    static constexpr int kGiantDelayAfterRevive = 60;
    static constexpr int kArrowShows = 3;            ///< the mortar arrow shows while the count is at most this
    static constexpr float kCutSceneFlash = 1.0f;    ///< flash → the giant on camera, s
    static constexpr float kCutSceneLength = 5.0f;   ///< the giant on camera, s
    static constexpr float kPopupTime = 2.0f;        ///< pop-ups, s
    inline static const char* kCutSceneShort = "HERE COMES THE BOY";
    inline static const char* kCutSceneLong = "OHH. YOU ARE GOING DOWN";

    static inline Ref<Level_zombie_work> instance;  ///< published when it wakes
    static inline bool hiting = false;              ///< some zombie is at the fence

    Ref<GameObject> player;                       ///< the player rig (from the briefing)
    float AgentHealth = 100.0f;                   ///< designer value, not read
    bool Flag1 = false, DeadFlag = false;         ///< designer values, not read
    TemplateRef projectile;                       ///< designer value, not read
    float mission_timer = 0.0f;                   ///< designer value, not read
    int deaths = 0, total_zombies = 0;            ///< designer values, not read
    std::vector<Ref<DamageManager_zombies>> zombieslist;  ///< the pool (at least five)
    std::vector<Ref<GameObject>> intensiation_points;     ///< spawn points
    Ref<GameObject> zombie_destination_point;             ///< the fence, where every zombie walks
    int points_total = 0;                         ///< the game's score
    int total_head_shots = 0, total_kills = 0;    ///< designer values, not read
    int init_giant_val = 0;                       ///< spawn point of the last giant
    Ref<GameObject> Timer;                        ///< the HUD countdown; its first child holds the text
    Ref<GameObject> zombie_timer;                 ///< the giant countdown text
    int time = 60;                                ///< countdown, s
    int minutes = 0, seconds = 0;
    Ref<Text> timeText;                           ///< designer value, not read
    bool TimeFlag = false;                        ///< the countdown runs only while set
    bool mortor_use_bool = false;                 ///< the mortar is charged and offered
    int total_zombies_count = 0;                  ///< zombies alive or walking
    int zombies_total_killed = 0;
    int zombies_headshot = 0, zombies_body_Shot = 0;
    Ref<GameObject> zom_to_instnsiate;            ///< scratch: the zombie being sent back in
    float head_combo_value_difrence = 3.0f;       ///< combo window, s
    float tym_of_headshot_combo = 0.0f;           ///< time left in the combo window, s
    bool head_shot_bool_combo = false;            ///< a combo is running
    int head_shot_counter_combo = 0;              ///< one more than the chained head shots
    float health_bar_descrease_timer = 40.0f;     ///< fence health, s of contact left
    Ref<AudioSource> timer_tick, combo_sound, alarm_sound;
    std::vector<Ref<GameObject>> alarm_lights;    ///< on while a zombie is at the fence
    float _mortor_unlock_val = 0.0f;              ///< mortar charge, 0 to 1
    int bullets = 0;                              ///< mortar shells per charge
    std::vector<Ref<GameObject>> giant_zombie;    ///< the two giants
    int giant_generate_timer = 60;                ///< seconds to the next giant
    bool giant_is_here_bool = false;              ///< a giant is on the field
    int minutes_boss = 0, seconds_boss = 0;
    Ref<AudioSource> boss_zombie_sound, mortor_btn_active_sound;
    bool in_revive_state_bool = false;            ///< not read
    FailReason failReason = FailReason::TimeOut;
    Ref<GameObject> cut_scene_cam;                ///< the giant cut-scene camera (from the manager)
    Ref<GameObject> cut_scene_from_point, cut_scene_to_point;  ///< designer values, not read
    Ref<GameObject> free_ammo_offer_panel, pop_up_ammo_gift;    ///< (from the manager)
    bool unlimited_ammo_bool = false;             ///< free ammunition this game
    Ref<GameObject> popup_boss_kill, popup_highscore;           ///< (from the manager)
    Ref<GameObject> unlimited_offer_button;       ///< (from the manager)
    int Gaint_Zombie_number = 0;                  ///< the next giant, 0 or 1
    std::vector<SpriteRef> ZombieBoss_sprite;     ///< each giant's picture
    int totalMortarRocketFired = 0;
    bool oneTimeBossCutScene = false;             ///< the cut scene has played this game
    Ref<GameObject> hidingObj;                    ///< the pop-up the next HideObj hides

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- called from outside ------------------------------------------------------------------
    void timer_pop_fun(std::string secs);
    void giant_gen_timer_fun();
    void HideObj();
    void change_weapon(int gunIndex);
    void free_ammo_fun();
    void free_ammo_fun_off();
    void free_ammo_fun_after_off_twoSec();
    void free_ammo_one_missionreward_fun();
    /// Free ammunition for the rest of the game (the reward of the free-ammunition video).
    void free_ammo_one_mission();
    void hideAmmoPanel();
    void generate_zombies_forrevive();
    void CancelEnemyInvokes();
    void timer_myFun();
    void hide_zombies();
    /// A head hit on a living zombie: counts it and starts or extends the combo.
    void HeadShot();
    /// Whether the game is running (not failed, countdown on): the fence and the countdowns tick.
    bool GameRunning() const;

    // --- timed steps --------------------------------------------------------------------------
    void cut_scene_show_giant();
    void cut_scene_flash_out();
    void cut_scene_end();
    void hide_highscore_popup();
    void hide_ammo_gift();

    // --- text of the two clocks ---------------------------------------------------------------
    /// "1:05", "1:10", "1:00": minutes and two-digit seconds.
    static std::string CountdownText(int seconds);
    /// "0:09", "1:30" and "peek A boo" on a whole minute.
    static std::string GiantCountdownText(int seconds);

    static void Reflect(ClassBuilder<Level_zombie_work>& c);

private:
    void TakeReferences();
    void GenerateGiant();
    void PlayCutScene();
    void ShowCharge();
    void AlarmWork();
    void FenceWork();
    void ComboWork();
    void TimeOutCheck();
    void ShowClocks();
    void RecordCheck();
    void generate_zombies();
    void SendToFence(GameObject& zombie);
    void Fail(const char* text, FailReason reason);
    void HaltPool(bool halt);
    void SetChargeFill(float fill);
    int PoolSize() const { return static_cast<int>(zombieslist.size()); }
};

}  // namespace sniper
