#include "actors/LevelAIScript.h"
#include "core/Saturating.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "levels/Level22Work.h"
#include "levels/Level27Work.h"
#include "levels/Level28Work.h"
#include "levels/Level3Work.h"
#include "levels/level_16.h"
#include "levels/level_20.h"
#include "mission/GameStat.h"
#include "mission/mission_initial_work.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Text.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::LevelAIScript)

namespace sniper {

namespace {

// --- the reactions --------------------------------------------------------------------

/// One step of a mission's reaction, run in the order its row lists them.
enum class Step {
    None,
    Run,                  // every actor that can run runs
    Panic,                // every actor that can get scared panics
    PanicEnemies,         // the enemies that can get scared panic
    ShootAtPlayer,        // every actor that can shoot opens fire on the player
    Banner,               // the row's banner text (and colour)
    OpenFailCubes,        // the hidden fail triggers under "Fail Cubes" come on
    StopSiren16,          // the siren of the mission's level script
    StopSiren20,
    RunIfTargetOnGround,  // run, once the target has left the car
    RaiseAi27,            // the mission's script turns its shooters on
    Animate28,            // the mission's guards get nervous, then fire
    StopSiren28,
    JustRun33,            // the target gives up the bag and just runs
};

struct Reaction {
    int mission;                         ///< 1-based mission number
    std::array<Step, 3> steps;           ///< in order; Step::None ends the list
    const char* banner = nullptr;        ///< text of Step::Banner
    bool red = false;                    ///< the banner turns red
    bool sparedByFinalKill = false;      ///< nothing at all when the first shot was the final kill
};

constexpr const char* kSpotted = "You are Spotted";
constexpr const char* kSpottedCaps = "You Are Spotted";
constexpr const char* kAware = "Target is aware of your Presence";
constexpr const char* kGoingAway = "Target is going away";
constexpr const char* kTryShooting = "Try shooting the target";

using S = Step;
constexpr std::array<Step, 3> Steps(Step a = S::None, Step b = S::None, Step c = S::None) { return {a, b, c}; }

// Campaign missions 9, 31, 34 to 36 and 38 onwards have no reaction of their own.
constexpr Reaction kCampaign[] = {
    {1, Steps()},
    {2, Steps(S::Panic)},
    {3, Steps()},
    {4, Steps(S::Run)},
    {5, Steps(S::ShootAtPlayer, S::Banner), kSpotted, true, true},
    {6, Steps()},
    {7, Steps()},
    {8, Steps(S::Run)},
    {10, Steps(S::Run)},
    {11, Steps(S::Banner), kAware, true},
    {12, Steps(S::Run, S::Banner), kAware, true},
    {13, Steps(S::Run, S::OpenFailCubes)},
    {14, Steps(S::Run)},
    {15, Steps(S::Run)},
    {16, Steps(S::Run, S::StopSiren16)},
    {17, Steps(S::Banner, S::Run), kGoingAway, false},
    {18, Steps(S::PanicEnemies, S::Run, S::Banner), kAware, true},
    {19, Steps(S::Run, S::Banner), kTryShooting, true},
    {20, Steps(S::Run, S::StopSiren20)},
    {21, Steps(S::Run)},
    {22, Steps(S::RunIfTargetOnGround)},
    {23, Steps(S::Run)},
    {24, Steps(S::Run, S::Banner), kAware, true},
    {25, Steps(S::Run, S::Panic, S::Banner), kAware, true},
    {26, Steps(S::Run, S::Banner), kAware, true},
    {27, Steps(S::RaiseAi27, S::Banner), kAware, true},
    {28, Steps(S::Animate28, S::Banner, S::StopSiren28), kSpottedCaps, true},
    {29, Steps(S::Banner), kAware, true},
    {30, Steps(S::Banner), kAware, true},
    {32, Steps(S::Run)},
    {33, Steps(S::JustRun33, S::Run)},
    {37, Steps(S::Run)},
};

// The other brave-heart missions have no reaction of their own.
constexpr Reaction kBrave[] = {
    {1, Steps(S::Banner), kSpotted, true, true},
    {4, Steps(S::Banner), kSpotted, true, true},
};

template <std::size_t K>
constexpr const Reaction* Row(const Reaction (&table)[K], int mission) {
    for (const Reaction& r : table)
        if (r.mission == mission) return &r;
    return nullptr;
}

// --- what the reactions reach -----------------------------------------------------------

/// Mission 28's level script, under its cloned template.
Level28Work* Level28Script() {
    GameObject* holder = GameObject::Find(LevelAIScript::kLevel28Script);
    return holder ? holder->GetComponent<Level28Work>() : nullptr;
}

void Broadcast(void (mission_initial_work::*command)()) {
    if (mission_initial_work* roster = mission_initial_work::instance.get()) (roster->*command)();
}

/// The first child of the object named `name`, or nullptr.
GameObject* FirstChildOf(std::string_view name) {
    GameObject* go = GameObject::Find(name);
    Transform* t = go ? go->transform() : nullptr;
    return t && t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

constexpr std::array<const char*, 3> kEnemyGuns1 = {"Enemy Gun1", "Enemy Gun2", "Enemy Gun3"};

}  // namespace

// --- start-up ---------------------------------------------------------------------------

void LevelAIScript::Start() {
    instance = this;

    std::string prefix;
    switch (mode_selection_script::game_mode_number) {
        case mode_selection_script::kCampaign:
            a = SaturatingAdd(Prefs().GetInt(keys::level_num), 1);
            prefix = "Level";
            break;
        case mode_selection_script::kBraveHeart:
            a = SaturatingAdd(Prefs().GetInt(keys::level_num_brave), 1);
            prefix = "Level_brave";
            break;
        default:
            return;  // arcade and zombie missions raise no alarm
    }

    Player = GameObject::FindWithTag("PlayerCube");
    const std::string reaction = prefix + std::to_string(a);
    if (Class() && Class()->FindMethod(reaction)) Invoke(reaction, kReactionDelay);
    Invoke("Warn", kWarnDelay);
    FireButtonOnFlag = false;
}

void LevelAIScript::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

bool LevelAIScript::AlarmRaised() {
    if (GameStat* referee = GameStat::instance.get())
        if (auto* alarm = referee->GetComponent<LevelAIScript>()) return alarm->IsEnabled();
    return instance && instance->IsEnabled();
}

// --- the banner -------------------------------------------------------------------------

Text* LevelAIScript::BannerText() const {
    if (!WarningImage) return nullptr;
    Transform* frame = WarningImage->transform()->childCount() > 0 ? WarningImage->transform()->GetChild(0) : nullptr;
    Transform* label = frame && frame->childCount() > 1 ? frame->GetChild(1) : nullptr;
    return label ? label->gameObject()->GetComponent<Text>() : nullptr;
}

void LevelAIScript::SetBanner(const char* text, bool red) {
    Text* label = BannerText();
    if (!label || !text) return;
    label->SetText(text);
    if (red) label->SetColor(Color{1, 0, 0, 1});
}

void LevelAIScript::Warn() {
    // The campaign's second mission stages its own warning (the key is read in every mode).
    if (Prefs().GetInt(keys::level_num) == kSecondCampaignIndex) return;
    SetActive(WarningImage.get(), true);
    // A player still in the first-run tutorial gets encouragement instead of the reason.
    if (Prefs().GetInt(keys::GameStates) == 0)
        if (Text* label = BannerText()) label->SetText(kTutorialBanner);
}

// --- reactions --------------------------------------------------------------------------

void LevelAIScript::CampaignReaction(int mission) {
    const Reaction* row = Row(kCampaign, mission);
    if (!row || (row->sparedByFinalKill && Gun::dummyVar != 0)) return;
    for (Step step : row->steps) {
        switch (step) {
            case S::None: return;
            case S::Run: Broadcast(&mission_initial_work::run_fun); break;
            case S::Panic: Broadcast(&mission_initial_work::panic_fun); break;
            case S::PanicEnemies: Broadcast(&mission_initial_work::panic_fun_only_enemy); break;
            case S::ShootAtPlayer: Broadcast(&mission_initial_work::shoot_at_player_fun); break;
            case S::Banner: SetBanner(row->banner, row->red); break;
            case S::OpenFailCubes:
                if (GameObject* cubes = GameObject::Find("Fail Cubes")) {
                    Transform* t = cubes->transform();
                    for (int i = 0; i < 2 && i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(true);
                }
                break;
            case S::StopSiren16:
                if (level_16::instance) level_16::instance->stop_siren();
                break;
            case S::StopSiren20:
                if (level_20::instance) level_20::instance->stop_siren();
                break;
            case S::RunIfTargetOnGround:
                if (Level22Work::instance && Level22Work::instance->target_on_ground)
                    Broadcast(&mission_initial_work::run_fun);
                break;
            case S::RaiseAi27:
                if (Level27Work* script = Level27Work::instance.get()) script->ai_bool = true;
                break;
            case S::Animate28:
                if (Level28Work* script = Level28Script()) script->DoAnimation();
                break;
            case S::StopSiren28:
                if (Level28Work* script = Level28Script()) script->stop_siren();
                break;
            case S::JustRun33:
                if (Level3Work::instance) Level3Work::instance->just_run = true;
                break;
        }
    }
}

void LevelAIScript::BraveReaction(int mission) {
    const Reaction* row = Row(kBrave, mission);
    if (!row || (row->sparedByFinalKill && Gun::dummyVar != 0)) return;
    // The brave-heart reactions only ever set the banner.
    for (Step step : row->steps)
        if (step == S::Banner) SetBanner(row->banner, row->red);
}

// --- muzzle flashes ---------------------------------------------------------------------

void LevelAIScript::OnMuzzle() {
    if (!IsActiveAndEnabled()) return;  // the flash could not be put out again
    SetActive(FirstChildOf("Enemy Gun"), true);
    Invoke("OffMuzzle", kMuzzleFlash);
}

void LevelAIScript::OffMuzzle() { SetActive(FirstChildOf("Enemy Gun"), false); }

void LevelAIScript::OnMuzzle1() {
    if (!IsActiveAndEnabled()) return;
    for (const char* gun : kEnemyGuns1) SetActive(FirstChildOf(gun), true);
    Invoke("OffMuzzle1", kMuzzleFlash1);
}

void LevelAIScript::OffMuzzle1() {
    for (const char* gun : kEnemyGuns1) SetActive(FirstChildOf(gun), false);
    Invoke("OnMuzzle1", kMuzzlePause1);
}

void LevelAIScript::NewFun1() {
    GameObject* character = FirstChildOf("Characters");
    if (!character) return;
    if (auto* anim = character->GetComponent<Animator>()) anim->SetBool("Die", true);
    Transform* t = character->transform();
    if (t->childCount() > 3) t->GetChild(3)->gameObject()->SetActive(true);
}

// --- reflection -------------------------------------------------------------------------

namespace {
template <std::size_t... I>
void DeclareCampaign(ClassBuilder<LevelAIScript>& c, std::index_sequence<I...>) {
    (c.Method("Level" + std::to_string(kCampaign[I].mission), &LevelAIScript::Level<kCampaign[I].mission>), ...);
}
template <std::size_t... I>
void DeclareBrave(ClassBuilder<LevelAIScript>& c, std::index_sequence<I...>) {
    (c.Method("Level_brave" + std::to_string(kBrave[I].mission), &LevelAIScript::Level_brave<kBrave[I].mission>),
     ...);
}
}  // namespace

void LevelAIScript::Reflect(ClassBuilder<LevelAIScript>& c) {
    using L = LevelAIScript;
    c.Field("WarningImage", &L::WarningImage)
        .Field("Player", &L::Player)
        .Field("Dis1", &L::Dis1)
        .Field("Dis2", &L::Dis2)
        .Field("Dis3", &L::Dis3)
        .Field("a", &L::a)
        .Method("Warn", &L::Warn)
        .Method("OnMuzzle", &L::OnMuzzle)
        .Method("OffMuzzle", &L::OffMuzzle)
        .Method("OnMuzzle1", &L::OnMuzzle1)
        .Method("OffMuzzle1", &L::OffMuzzle1)
        .Method("NewFun1", &L::NewFun1);
    DeclareCampaign(c, std::make_index_sequence<std::size(kCampaign)>{});
    DeclareBrave(c, std::make_index_sequence<std::size(kBrave)>{});
}

}  // namespace sniper
