#include "app/MissionStart.h"

#include <array>

#include "ads/AdObjects.h"
#include "ads/_ads_manager.h"
#include "app/AnalyticsStartUp.h"
#include "app/GameHooks.h"
#include "arsenal/GlobalManager.h"
#include "core/GameProgress.h"
#include "core/GameStartTime.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/UIManager.h"
#include "mission/mission_briefing_script.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentNode.h"
#include "platform/scene/ParsedContentCache.h"
#include "platform/scene/SceneManager.h"

namespace sniper::app {

namespace {

/// Campaign missions: the mission scene's `totalCampaignLevels`.
constexpr int kCampaignMissions = 35;
constexpr int kBraveMissions = 7;

constexpr std::array<MissionMode, 4> kModes{{
    {"campaign", mode_selection_script::kCampaign, kCampaignMissions, "MyLevels"},
    {"arcade", mode_selection_script::kArcade, UIManager::kArcadeMissions, "MyLevels"},
    {"brave", mode_selection_script::kBraveHeart, kBraveMissions, "MyLevelsairport"},
    {"zombie", mode_selection_script::kZombie, 1, mode_selection_script::kZombieScene},
}};

void SetWhileZero(StoredSettings& store, keys::Key key, int value) {
    if (store.GetInt(key) == 0) store.SetInt(key, value);
}

/// What the splash writes on a launch, as if it had run to its end.
void WriteLaunchKeys(StoredSettings& store) {
    store.SetInt(keys::ad_lvlsec_val, 0);
    progress::WriteSoundDefaults();
    starttime::RecordFirstLaunch();
    progress::WriteFirstRunDefaults();
}

/// What choosing mission `index` of `mode` in the menu leaves in the store, for a player
/// who has finished the tutorial and unlocked the mission.
void WriteChoiceKeys(StoredSettings& store, const MissionMode& m, int index) {
    // A player past the tutorial has seen its complete panel too.
    SetWhileZero(store, keys::tutorial_level, 1);
    SetWhileZero(store, keys::level_tutorial_comp_check, 1);
    SetWhileZero(store, keys::GameStates, 1);
    if (keys::Key progressKey = keys::ProgressKey(m.mode); progressKey && store.GetInt(progressKey) < index)
        store.SetInt(progressKey, index);
    if (m.mode == mode_selection_script::kBraveHeart) SetWhileZero(store, keys::mode_brave_heart_lock, 1);
    if (m.mode == mode_selection_script::kArcade) SetWhileZero(store, keys::mode_arcade_lock, 1);
    if (m.mode != mode_selection_script::kZombie) store.SetInt(keys::SelectedKey(m.mode), index);
}

/// The objects the splash and the menu leave behind for every later scene: the ad facade
/// (which works out the device tier when it wakes), the gun carrier and the analytics
/// wrapper with its SDK up.
void CreateRunLongObjects() {
    adobjects::CreateRunLongAdObjects();
    GlobalManager::Instance();
    StartMobileAnalyticsAsAfterSplash();
}

/// The briefing's list of missions for a mode, as its scene sets it.
const char* BriefingListField(int mode) {
    switch (mode) {
        case mode_selection_script::kCampaign: return "Levels";
        case mode_selection_script::kArcade: return "Levels_arcade";
        case mode_selection_script::kBraveHeart: return "Levels_brave";
        default: return "Levels_zombie";
    }
}

/// The `mission_briefing_script` fields anywhere in a scene's content tree, or nullptr.
const ContentNode* FindBriefing(const ContentNode& node) {
    if (node.IsMap()) {
        for (const auto& [key, value] : node.entries) {
            if (key == "mission_briefing_script") return &value;
            if (const ContentNode* found = FindBriefing(value)) return found;
        }
    }
    for (const ContentNode& item : node.items)
        if (const ContentNode* found = FindBriefing(item)) return found;
    return nullptr;
}

/// The template the mode's scene lists at `index` for its briefing, or "" when it lists
/// none there (the briefing then takes the template named after the mission).
std::string ListedTemplate(const ContentLibrary& content, const MissionMode& m, int index) {
    std::vector<ContentError> errors;
    // The scene's tree as the process keeps it for the load that follows (not a copy).
    const auto scene = ParsedContentCache::Get(content.root() / "scenes" / (std::string(m.scene) + ".yaml"),
                                               m.scene, errors);
    const ContentNode* briefing = scene ? FindBriefing(*scene) : nullptr;
    const ContentNode* list = briefing ? briefing->Get(BriefingListField(m.mode)) : nullptr;
    if (!list || !list->IsSequence() || index >= static_cast<int>(list->items.size())) return {};
    const ContentNode& entry = list->items[static_cast<std::size_t>(index)];
    return entry.IsScalar() && entry.scalar != "none" ? entry.scalar : std::string();
}

}  // namespace

std::optional<MissionMode> FindMissionMode(const std::string& name) {
    for (const MissionMode& m : kModes)
        if (name == m.name) return m;
    return std::nullopt;
}

bool StartMission(Engine& engine, const std::string& modeName, int number, std::string& error) {
    const std::optional<MissionMode> mode = FindMissionMode(modeName);
    if (!mode) {
        error = "there is no play mode \"" + modeName + "\" (campaign, arcade, brave or zombie)";
        return false;
    }
    if (number < 1 || number > mode->missions) {
        const std::string range = mode->missions == 1 ? "only mission 1" : "missions 1 to " + std::to_string(mode->missions);
        error = std::string(mode->name) + " has " + range + ", not " + std::to_string(number);
        return false;
    }
    const int index = number - 1;
    // The briefing takes the template its scene lists for the mission, else the one named
    // after the mission; a mission the content lacks would leave the scene empty, which is
    // no start at all.
    std::string templateName = ListedTemplate(engine.content(), *mode, index);
    if (templateName.empty()) templateName = mission_briefing_script::LevelTemplateName(mode->mode, index);
    if (!engine.content().FindTemplate(templateName)) {
        error = std::string(mode->name) + " mission " + std::to_string(number) + " has no template \"" +
                templateName + "\" in the content";
        return false;
    }

    StoredSettings& store = engine.store();
    WriteLaunchKeys(store);
    WriteChoiceKeys(store, *mode, index);
    mode_selection_script::game_mode_number = mode->mode;
    CreateRunLongObjects();
    if (!engine.scenes().LoadNow(mode->scene)) {
        error = std::string("the scene \"") + mode->scene + "\" failed to load (content errors are in the trace)";
        return false;
    }
    // The choice reaches the file with the load, as the menu's frame would have taken it
    // there; a process's first write to its store (which opens the store's log) is then
    // not paid by the mission's first frame.
    if (store.PendingWrites() > 0) store.Commit();
    return true;
}

namespace {
[[maybe_unused]] const bool kInstalled = [] {
    Hooks().startMission = StartMission;
    return true;
}();
}  // namespace

}  // namespace sniper::app
