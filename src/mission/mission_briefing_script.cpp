/*
 * Resolves the chosen mission twice: Awake publishes the instance and has the template read ahead,
 * then Start resolves it again, instantiates it and moves the player rig to its start point. Both
 * passes look in the designer lists first and then go by name. The briefing flag raised in Start
 * is what mission_initial_work checks before it freezes time, and the tutorial clears that flag
 * through a delayed call.
 */
#include "mission/mission_briefing_script.h"

#include "ads/_ads_manager.h"
#include "arsenal/GunCatalogue.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/UIManager.h"
#include "platform/camera/Camera.h"
#include "platform/camera/RenderSettings.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::mission_briefing_script)

namespace sniper {

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool InTutorial() { return Prefs().GetInt(keys::GameStates) == 0; }

TemplateRef TemplateNamed(const std::string& name) {
    Engine* engine = Engine::Current();
    // An empty name is what LevelTemplateName gives for an unknown mode or a negative index, so
    // such a choice ends as an empty template without a lookup.
    if (!engine || name.empty()) return TemplateRef();
    return TemplateRef(engine->content().FindTemplate(name));
}

}  // namespace

void mission_briefing_script::Awake() {
    instance = this;
    PrepareMission();
}

// The mission's file and its people's animator graphs are read while the scene loads, so
// the first frame, which puts the mission in, only builds it; so is the gun catalogue, which
// the rifle reads when play starts (the first time in a run: the tutorial after the splash).
// Its errors, if any, are still reported where the rifle reads it.
void mission_briefing_script::PrepareMission() const {
    Engine* engine = Engine::Current();
    if (!engine) return;
    GunCatalogue::ForContent(engine->content().root());
    TemplateRef templ;
    // This choice must stay the same as the one in Start; if they differ, the template read ahead
    // is not the one instantiated.
    if (InTutorial()) {
        templ = tutorialLevel ? tutorialLevel : TemplateNamed(kTutorialTemplate);
    } else {
        const int mode = mode_selection_script::game_mode_number;
        const keys::Key selected = keys::SelectedKey(mode);
        // A mode without a stored selection key uses index 0.
        templ = LevelTemplate(mode, selected ? Prefs().GetInt(selected) : 0);
    }
    if (templ) engine->content().Prepare(*templ.asset());
}

void mission_briefing_script::OnDestroy() {
    // Another instance may have published itself since, and its reference must survive the end of
    // this one.
    if (instance.get() == this) instance.reset();
}

void mission_briefing_script::Start() {
    // Reflections are a high-tier luxury.
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice) RenderSettings::Current().customReflection.clear();

    UIManager* hud = UIManager::instance.get();
    const bool tutorial = InTutorial();
    if (tutorial && hud)
        for (const Ref<GameObject>& button : hud->disableButtonForTutorial) Show(button, false);

    camera_single_double_fun();
    // Raised before the mission is instantiated, so the mission's components find the briefing
    // already showing.
    briefing_bool = true;

    if (!tutorial) {
        const int mode = mode_selection_script::game_mode_number;
        const keys::Key selected = keys::SelectedKey(mode);
        const int index = selected ? Prefs().GetInt(selected) : 0;
        const TemplateRef templ = LevelTemplate(mode, index);
        // The scene stays up without a mission, but a run does not play on without one.
        if (!templ)
            ReportContentError("templates: no template \"" + LevelTemplateName(mode, index) +
                               "\" for the mission chosen (mode " + std::to_string(mode) + ", mission " +
                               std::to_string(index + 1) + ")");
        PutMission(templ, index);
    } else {
        PutMission(tutorialLevel ? tutorialLevel : TemplateNamed(kTutorialTemplate), 0);
        // The panel goes at once, but briefing_bool stays true until AfterFewSec runs.
        if (hud) Show(hud->briefingPanel, false);
        Invoke("AfterFewSec", kTutorialStartDelay);
    }
    // Comes after PutMission, because it reads the start point from mylevel.
    change();
}

void mission_briefing_script::PutMission(const TemplateRef& templ, int index) {
    if (!templ) return;  // a mission the content does not have: the scene plays without one
    // val and mylevel are set together; with an empty template neither is touched.
    val = index;
    mylevel = Instantiate(templ);
}

void mission_briefing_script::camera_single_double_fun() {
    const int mode = mode_selection_script::game_mode_number;
    if (mode != mode_selection_script::kCampaign && mode != mode_selection_script::kArcade) return;
    // Both modes go by the campaign's selection here.
    const int selected = Prefs().GetInt(keys::level_num);
    // The stored number is a 0-based index, so in the campaign 12 and 41 go with the names
    // Level_13 and Level_42.
    if (selected != kSplitScreenMissionA && selected != kSplitScreenMissionB) return;

    if (UIManager* hud = UIManager::instance.get()) Show(hud->split_screen_img_lvl13, true);
    if (enemy_focus_camera)
        if (auto* cam = enemy_focus_camera->GetComponentInChildren<Camera>(true))
            cam->rect = ViewportRect{kSplitScreenViewportX, 0.0f, 1.0f, 1.0f};
}

void mission_briefing_script::change() {
    if (!player || !mylevel) return;
    Transform* mission = mylevel->transform();
    // The start point is child 2, so at least three children are needed; with fewer, the player
    // stays where the scene put it.
    if (mission->childCount() <= kPlayerStartChild) return;
    const Transform* start = mission->GetChild(kPlayerStartChild);
    player->transform()->SetPositionAndRotation(start->position(), start->rotation());
}

void mission_briefing_script::AfterFewSec() {
    // With the flag off, a later SetTimeScale in mission_initial_work no longer stops time.
    briefing_bool = false;
    if (UIManager* hud = UIManager::instance.get()) {
        Show(hud->briefingPanel, false);
        hud->StartBtnBriefingPanel();
    }
}

std::string mission_briefing_script::LevelTemplateName(int mode, int index) {
    if (index < 0) return {};
    const std::string number = std::to_string(index + 1);
    switch (mode) {
        case mode_selection_script::kCampaign: return "Level_" + number;
        case mode_selection_script::kArcade: return "Level_arcade_" + number;
        case mode_selection_script::kBraveHeart: return "Level_brave_" + number;
        case mode_selection_script::kZombie: return "Level_zombie_" + number;
        default: return {};
    }
}

TemplateRef mission_briefing_script::LevelTemplate(int mode, int index) const {
    const std::vector<TemplateRef>* listed = nullptr;
    switch (mode) {
        case mode_selection_script::kCampaign: listed = &Levels; break;
        case mode_selection_script::kArcade: listed = &Levels_arcade; break;
        case mode_selection_script::kBraveHeart: listed = &Levels_brave; break;
        case mode_selection_script::kZombie: listed = &Levels_zombie; break;
        default: return TemplateRef();
    }
    // An entry counts only if it is in range and set. With three campaign entries, index 6 is past
    // the end and falls through to the name "Level_7"; an unset entry at index 1 falls through to
    // "Level_2".
    if (index >= 0 && index < static_cast<int>(listed->size()) && (*listed)[static_cast<std::size_t>(index)])
        return (*listed)[static_cast<std::size_t>(index)];
    return TemplateNamed(LevelTemplateName(mode, index));
}

}  // namespace sniper
