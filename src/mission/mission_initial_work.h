#pragma once
// The mission's roster, carried by every mission template: its actors listed by role, and
// the commands broadcast to all of them at once. It freezes the actors behind the briefing
// and wakes them when play starts, and sends run, panic, shoot at the player, go back,
// halt and wait-for-the-bullet to whoever matches each command at that moment. The actor
// carries the command out through its own behaviour controller; this component only
// chooses who receives it.
//
// It also owns the mission's overhead target indicators, the head-shot hint markers and
// the markers over friendly agents, the freeze of time behind a briefing that is still
// being read, and a few per-mission rule values other components read (bullet limit,
// score goal, special ending).
//
// An actor is alive while its health component reports hit points above 0. Commands that
// test for life skip actors without a health component; every command skips empty list
// entries and entries without a behaviour controller.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Behaviour_AI;
class GameObject;
class Routine;

class mission_initial_work : public Component {
public:
    static constexpr float kTimeFreezeDelay = 3.2f;  ///< wake → freeze behind a briefing still up, s
    static constexpr float kWakeDelay = 0.5f;        ///< briefing end → actors move, s
    static constexpr float kFrozenAnimatorSpeed = 0.01f;  ///< almost still during the briefing
    static constexpr int kWheelMissionIndex = 16;    ///< the campaign mission with the wheel rotators

    static inline Ref<mission_initial_work> instance;  ///< published when it wakes

    // --- roster and markers (designer lists) --------------------------------------------
    std::vector<Ref<GameObject>> objects_of_levels;  ///< inactive during the briefing, on at play
    std::vector<Ref<GameObject>> humans;             ///< the targets; child 0 is the overhead indicator
    Ref<GameObject> tyrelvl17_1;                     ///< wheel rotator of the campaign mission index 16
    Ref<GameObject> tyrelvl17_2;                     ///< its second wheel rotator
    std::vector<Ref<GameObject>> indicator;          ///< child 0 of each of humans, filled at play
    std::vector<Ref<GameObject>> head_shot_indicators;  ///< head-shot hint markers
    std::vector<Ref<GameObject>> agent_indicators;      ///< markers over friendly agents
    int level_ON = 0;                                ///< selected index of the current mode (1 in zombie mode)
    std::vector<Ref<GameObject>> cars;               ///< scene list, not read here
    std::vector<Ref<GameObject>> pedestrians;        ///< scene list, not read here
    std::vector<Ref<GameObject>> pasive_enemy;       ///< enemies that die by script
    std::vector<Ref<GameObject>> enemy;              ///< hostile actors
    std::vector<Ref<GameObject>> all_humans;         ///< every actor of the mission
    std::vector<Ref<GameObject>> enemy_vehicle;      ///< hostile vehicles

    // --- rules other components read ----------------------------------------------------
    bool show_headshot_indicator_check = false;  ///< the mission uses head-shot markers
    bool show_agent_indicator_check = false;     ///< the mission uses agent markers
    bool bullet_check = false;                   ///< the gun fails the mission past a bullet limit
    int bullets_check_number = 0;                ///< that limit, in bullets fired
    bool score_based_level_check = false;        ///< the mission has a score goal
    int score_required_val = 0;                  ///< the goal, against "total_score"
    bool special_ending_bool = false;            ///< the mission ends by its own script, not the counter
    bool isTimeScaleZero = false;                ///< freeze time behind a briefing still being read
    Ref<GameObject> doubleCaaameraa;             ///< second camera, hidden when the briefing ends

    // Declared rule values that nothing reads; kept so the mission templates load as authored.
    bool headshot = false;
    int head_shot_range = 0;
    bool running_killing = false;
    int running_killing_number = 0;
    bool head_shot_char_specfic = false;
    bool show_bullet_lost_img = false;

    // --- lifecycle --------------------------------------------------------------------------
    /// Publishes the instance and schedules SetTimeScale.
    void Awake() override;
    void OnDestroy() override;

    /// Time scale 0 when the mission freezes behind its briefing and the briefing is still up.
    void SetTimeScale();

    // --- the briefing -----------------------------------------------------------------------
    /// Freeze for the briefing: mission objects off, targets almost still with their agents
    /// off, the wheels stopped, the markers hidden.
    void initial_behaviours();
    /// Play starts: half a second later the mission objects come on and the targets move.
    void initial_behaviours_redo();
    /// Target indicators at the start of play (none in a mode's first mission or the tutorial).
    void indicator_work_fun();
    /// Every target indicator on, whatever the mission (the tutorial's first zoom).
    void turn_on_indicator_for_tutorialvl1();
    void headshot_indicator_show();
    void headshot_indicator_hide();
    void agent_indicator_show();
    void agent_indicator_hide();

    // --- broadcasts ------------------------------------------------------------------------
    void run_fun();                  ///< all_humans that can run and live: run
    void panic_fun();                ///< all_humans that can get scared and live: panic
    void panic_fun_only_enemy();     ///< enemies that can get scared and live: panic
    void shoot_at_player_fun();      ///< all_humans that can shoot and live: shoot at the player
    void shoot_at_player_fun_2();    ///< the same with the second weapon swapped in
    void goback_fun();               ///< enemies that live and can go back: go back
    void halt_car_fun();             ///< enemy vehicles stop
    void halt_not_car_fun();         ///< enemy vehicles drive on
    void wait_for_bullet_hit_fun();  ///< the living and every vehicle freeze for the bullet
    void AfterHit();                 ///< every actor with a health component, dead or alive, moves
    void passive_enemy_death_fun();  ///< the living passive enemies die by script
    /// The living halt four seconds later; an actor without health stops its agent at once.
    void halt_everyone();
    /// halt_everyone for the zombie mode, whose actors carry the zombie health component.
    void halt_everyone_zombie();

    static void Reflect(ClassBuilder<mission_initial_work>& c);

private:
    Routine WakeActors();
    void SetWheelsTurning(bool on);
    void FillIndicators();
    void HaltAll(bool zombieHealth);
};

}  // namespace sniper
