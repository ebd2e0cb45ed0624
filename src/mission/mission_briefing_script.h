#pragma once
// The start of a mission scene. The scene holds the fixed set (player rig, HUD, referee)
// but no mission: when it first runs, this instantiates the mission template of the
// current mode and the mode's selected index (or, on a first run, the scene's tutorial
// template), puts the player rig at the mission's start point and keeps the briefing up
// until the HUD's start button (`UIManager.StartBtnBriefingPanel`) begins play.
//
// A mission template's first three children are, in order: the briefing camera's start
// point, the briefing camera's target and the player's start point (position and
// orientation). The template also carries the mission's roster (`mission_initial_work`)
// and its data (`LevelData`).
//
// Templates by mode: the designer arrays `Levels`, `Levels_arcade`, `Levels_brave` and
// `Levels_zombie`, indexed by the mode's selected index. A mode whose array has no entry
// at that index takes the template named after the mode and the 1-based mission number
// (`LevelTemplateName`: "Level_7", "Level_arcade_3", "Level_brave_2", "Level_zombie_1");
// a mission the content does not have leaves the scene without one.
//
// The tutorial (stored "GameStates" 0) has no briefing to read: the panel is hidden and
// play starts by itself 2.5 seconds after the scene starts.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "weapon/GunHanddle.h"

namespace sniper {

class GameObject;

class mission_briefing_script : public Component {
public:
    static constexpr float kTutorialStartDelay = 2.5f;  ///< tutorial scene start → play
    /// Campaign and arcade missions whose briefing splits the screen (stored "level_num").
    static constexpr int kSplitScreenMissionA = 12, kSplitScreenMissionB = 41;
    static constexpr float kSplitScreenViewportX = -0.5f;  ///< the briefing view's left half off screen
    static constexpr int kCameraStartChild = 0;  ///< mission child: briefing camera start point
    static constexpr int kCameraTargetChild = 1; ///< mission child: briefing camera target
    static constexpr int kPlayerStartChild = 2;  ///< mission child: the player's start point
    static constexpr const char* kTutorialTemplate = "Level_tutorial";

    static inline Ref<mission_briefing_script> instance;  ///< published when it wakes

    Ref<GameObject> player;              ///< the player rig: put at the start point, shown at the start of play
    Ref<GameObject> GunViewCamera;       ///< the gun view camera, shown at the start of play
    Ref<GameObject> fps_camera;          ///< the player's camera (the gun and the look controller use it)
    Ref<GameObject> enemy_focus_camera;  ///< the briefing camera, hidden at the start of play
    bool briefing_bool = false;          ///< the briefing is showing
    std::vector<TemplateRef> Levels, Levels_arcade, Levels_brave, Levels_zombie;  ///< missions by mode
    TemplateRef tutorialLevel;           ///< the tutorial mission (the template named "Level_tutorial" when unset)
    Ref<GameObject> mylevel;             ///< the instantiated mission
    int val = 0;                         ///< index of the instantiated mission
    Ref<GunHanddle> gunhandle;           ///< designer reference to the gun holder, not used here

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Puts the player rig at the position and orientation of the mission's start point.
    void change();
    /// Campaign and arcade missions 12 and 41 brief on a split screen: the HUD's split
    /// image is shown and the briefing camera draws with its left half pushed off screen.
    void camera_single_double_fun();
    /// The tutorial's start of play (2.5 s after the scene starts).
    void AfterFewSec();

    /// The template name of mission `index` (0-based) of play mode `mode`; "" for an
    /// unknown mode or a negative index.
    static std::string LevelTemplateName(int mode, int index);
    /// The mission template of mode `mode` at `index`: the designer array's entry, else
    /// the template of that name; empty when there is none.
    TemplateRef LevelTemplate(int mode, int index) const;

    static void Reflect(ClassBuilder<mission_briefing_script>& c) {
        using M = mission_briefing_script;
        c.Field("player", &M::player)
            .Field("GunViewCamera", &M::GunViewCamera)
            .Field("fps_camera", &M::fps_camera)
            .Field("enemy_focus_camera", &M::enemy_focus_camera)
            .Field("briefing_bool", &M::briefing_bool)
            .Field("Levels", &M::Levels)
            .Field("Levels_arcade", &M::Levels_arcade)
            .Field("Levels_brave", &M::Levels_brave)
            .Field("Levels_zombie", &M::Levels_zombie)
            .Field("tutorialLevel", &M::tutorialLevel)
            .Field("mylevel", &M::mylevel)
            .Field("val", &M::val)
            .Field("gunhandle", &M::gunhandle)
            .Method("change", &M::change)
            .Method("camera_single_double_fun", &M::camera_single_double_fun)
            .Method("AfterFewSec", &M::AfterFewSec);
    }

private:
    /// Reads ahead what putting the mission in will need (see ContentLibrary::Prepare).
    void PrepareMission() const;
    /// Instantiates `templ` as the mission (nothing when it is empty).
    void PutMission(const TemplateRef& templ, int index);
};

}  // namespace sniper
