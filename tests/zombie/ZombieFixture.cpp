/*
 * Builds the zombie game as three YAML trees, Referee, Screen and Game, and keeps a pointer to the
 * main component of each for the tests. The components find one another by scene path, so a name
 * in a tree and the paths that mention it have to change together. Setting up ends with one frame,
 * so a test starts on a game that is already running. Pool zombies and giants are reached through
 * the level's own lists, so tests and game act on the same objects.
 */
#include "zombie/ZombieFixture.h"

namespace sniper::test {

namespace {

// GunView is an empty child, there so that the path given to GameStat leads to an object.
constexpr const char* kReferee = R"(
name: Referee
components:
  - GameStat: { GunView: Referee/GunView }
  - EnemyCounter: {}
children:
  - name: GunView
)";

// A plain path refers to an object, and a path with # to the named component on it. The pop-ups
// start inactive, so a test that finds one active knows the game has shown it. The fence slider
// runs to 50 and starts at 40, the same value as the level's health_bar_descrease_timer.
constexpr const char* kScreen = R"(
name: Screen
components:
  - ZombieModeManager:
      timers_pops: [Screen/Pop1, Screen/Pop2]
      zombie_score_text: "Screen/Score#Text"
      zombie_tooclose_warning: Screen/Warning
      head_shot_combo_image: Screen/Combo
      head_shot_combo_adtion_pop: Screen/ComboAward
      health_bar_fence_slider_onUI: "Screen/Fence#Slider"
      fail_condition: "Screen/FailCondition#Text"
      change_weapon_btn: "Screen/Charge#Image"
      mortor_btn_inchild: "Screen/Charge#Button"
      fire_circle: Screen/FireCircle
      popup_highscore: Screen/Record
      popup_boss_kill: Screen/GiantDown
      zombie_timer: Screen/GiantTimer
      zombie_high_Score_text_madyal: "Screen/RecordLabel#Text"
      zombie_highest_score: "Screen/Best#Text"
      total_Score_text: "Screen/Total#Text"
      total_cash_text: "Screen/Cash#Text"
children:
  - { name: Pop1, active: false, components: [ {Text: {}} ] }
  - { name: Pop2, active: false, components: [ {Text: {}} ] }
  - { name: Score, components: [ {Text: {}} ] }
  - { name: Warning, active: false }
  - name: Combo
    active: false
    children: [ { name: Count, components: [ {Text: {}} ] } ]
  - { name: ComboAward, active: false, components: [ {Text: {}} ] }
  - { name: Fence, components: [ {Slider: {minValue: 0, maxValue: 50, value: 40}} ] }
  - { name: FailCondition, components: [ {Text: {}} ] }
  - { name: Charge, components: [ {Image: {fillAmount: 0}}, {Button: {interactable: false}} ] }
  - { name: FireCircle, active: false }
  - { name: Record, active: false }
  - { name: GiantDown, active: false }
  - { name: GiantTimer, components: [ {Text: {}} ] }
  - { name: RecordLabel, components: [ {Text: {}} ] }
  - { name: Best, components: [ {Text: {}} ] }
  - { name: Total, components: [ {Text: {}} ] }
  - { name: Cash, components: [ {Text: {}} ] }
)";

// The leading spaces are part of the YAML: six put the zombie in the children list of Pool or
// Giants, and eight put its keys inside it. The anim path depends on the giant flag too, so a
// giant has to be added under Giants and a pool zombie under Pool.
std::string ZombieYaml(const std::string& name, bool giant) {
    std::string y = "      - name: " + name + "\n        tag: zombie\n" + (giant ? "        active: false\n" : "") +
                    "        components:\n"
                    "          - Animator: { controller: Zombie }\n"
                    "          - Behaviour_AI: { anim: \"" + std::string(giant ? "Game/Giants/" : "Game/Pool/") + name + "#Animator\" }\n"
                    "          - SphereCollider: { radius: 0.4 }\n"
                    "          - DamageManager_zombies: { init_point: Game/Home, my_time: 5, no_ragdoll: true";
    // This closes the brace that the text above leaves open. A pool zombie names no hp and keeps
    // the default of 100.
    y += giant ? ", hp: 1500, thisismonster: true }\n" : " }\n";
    return y;
}

// The text stops right after the children key of Pool, so the loop's zombies have to be added
// first and Giants only after them. The spawn points share z 80 and lie 10 apart in x, from -20 to
// 20, while Home is at z 200. A zombie's z therefore tells whether it has been parked or sent out.
std::string GameYaml() {
    std::string y = R"(
name: Game
components:
  - Level_zombie_work:
      zombieslist: ["Game/Pool/Z0#DamageManager_zombies", "Game/Pool/Z1#DamageManager_zombies", "Game/Pool/Z2#DamageManager_zombies", "Game/Pool/Z3#DamageManager_zombies", "Game/Pool/Z4#DamageManager_zombies"]
      intensiation_points: [Game/S0, Game/S1, Game/S2, Game/S3, Game/S4]
      zombie_destination_point: Game/Fence
      giant_zombie: [Game/Giants/G0, Game/Giants/G1]
      time: 60
      TimeFlag: true
      giant_generate_timer: 30
      bullets: 3
      head_combo_value_difrence: 3
      health_bar_descrease_timer: 40
children:
  - { name: Home, position: [0, 0, 200] }
  - { name: Fence, position: [0, 0, 10] }
  - { name: S0, position: [-20, 0, 80] }
  - { name: S1, position: [-10, 0, 80] }
  - { name: S2, position: [0, 0, 80] }
  - { name: S3, position: [10, 0, 80] }
  - { name: S4, position: [20, 0, 80] }
  - name: Pool
    children:
)";
    // Five zombies, Z0 to Z4, match the five paths in zombieslist.
    for (int i = 0; i < 5; ++i) y += ZombieYaml("Z" + std::to_string(i), false);
    y += "  - name: Giants\n    children:\n";
    for (int i = 0; i < 2; ++i) {
        std::string g = ZombieYaml("G" + std::to_string(i), true);
        // Added at the depth of the giant's other keys, this gives it four empty children in a
        // fixed order.
        g += "        children:\n          - name: Hips\n          - name: Head\n          - name: Bar\n          - name: CamTarget\n";
        y += g;
    }
    return y;
}

}  // namespace

// The counter gets its one target before the first frame runs, so no test starts with a count of
// zero.
void ZombieFixture::SetUp() {
    referee = Load(kReferee)->GetComponent<GameStat>();
    referee->GetComponent<EnemyCounter>()->SetTotalEnemies(1);
    screen = Load(kScreen)->GetComponent<ZombieModeManager>();
    game = Load(GameYaml())->GetComponent<Level_zombie_work>();
    Frames(1);
}

// The index is not checked: a negative one turns into a huge unsigned number and reads outside the
// list.
DamageManager_zombies* ZombieFixture::Zombie(int i) {
    return game->zombieslist[static_cast<std::size_t>(i)].get();
}

// giant_zombie holds objects rather than components, hence the lookup. It works on a giant that is
// still inactive.
DamageManager_zombies* ZombieFixture::Giant(int i) {
    return game->giant_zombie[static_cast<std::size_t>(i)]->GetComponent<DamageManager_zombies>();
}

// Damage of 1000 is far above a pool zombie's 100 hp but below a giant's 1500, so this is for the
// pool. The extra 0.05 s carries the run past the one-second delay. The game clock runs on
// meanwhile and also gains the zombie's 5 seconds.
void ZombieFixture::KillAndPark(DamageManager_zombies& z) {
    z.ApplyDamage(1000, Vector3{0, 0, 0}, 50.0f, 0);
    Advance(1.05f);
}

}  // namespace sniper::test
