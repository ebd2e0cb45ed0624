#pragma once
// What the escort missions share: a friendly agent sneaking along a route while the player
// clears the enemies in his way, and the in-mission cut scene between two stretches of the
// route. The cut scene runs in three steps:
//   1. preparation: the overlay is cleared, the controls hidden, the panel's texts set, the
//      white flash shown and the cut-scene camera put at its starting point;
//   2. a second later: the flash goes a second after that; the player rig (and, where the
//      script says so, the aim point cube) is moved to the new firing position and the
//      view is centred there; the panel is shown and the camera flies after its target;
//   3. six seconds into it: panel and camera go, the controls come back, and the script's
//      next move follows.
// An enemy of the current stretch that spots the player fires back with the flash cycle
// and the continuous drain of the return-fire scripts; the mission is lost, once, when the
// health runs out while the gun is usable.

#include <string>

#include "levels/ReturnFireScript.h"

namespace sniper {

class EscortScript : public ReturnFireScript {
public:
    static constexpr float kCutSceneStart = 1.0f;  ///< s from the preparation to the cut scene
    static constexpr float kFlashTime = 1.0f;      ///< s the white flash stays in the cut scene
    static constexpr float kCutSceneLength = 6.0f; ///< s from the cut scene's start to its end

    Ref<GameObject> agent;
    Ref<GameObject> enemy1, enemy2, enemy3, enemy_bomb;
    Ref<GameObject> player, player_cube;
    Ref<GameObject> cut_scene_cam;
    Ref<GameObject> cut_scene_from_point, cut_scene_to_point, player_position_cut_scene;
    Ref<GameObject> head_protect_tag;
    bool Flag = true;    ///< the current stretch's enemies have not spotted the player
    bool Flag1 = true;   ///< the group-down reaction is still to come (set in the template)
    int bulet_y_min = 0, bulet_y_max = 0;  ///< tracer yaw bounds, degrees
    int bulet_x_min = 0, bulet_x_max = 0;  ///< tracer pitch bounds, negated, degrees

    static void Reflect(ClassBuilder<EscortScript>& c);

protected:
    /// How a script's cut scene differs.
    struct CutSceneStyle {
        bool cutScenePanel = false;   ///< the HUD's cut-scene panel, else its briefing panel
        bool setsTexts = false;
        std::string shortText, longText;
        bool movesCube = false;       ///< the aim point cube follows the rig
        float cameraFollowDelay = 0;  ///< s into the cut scene before the camera follows (0: at once)
    };

    /// Takes the player rig and the cut-scene camera from the briefing.
    void TakeRigAndCamera(bool rig);
    /// Hides and shows the head-shot guard again.
    void ResetHeadProtect();
    /// Step 1; steps 2 and 3 follow on their own, then `AfterCutScene`.
    void PrepareCutScene(CutSceneStyle style);
    /// The moment the cut scene proper begins (step 2).
    virtual void OnCutSceneBegins() {}
    /// Step 3's move: the agent goes on.
    virtual void AfterCutScene() {}
    /// `enemy` stops walking, faces the player and fires: a flash cycle after `delay`.
    void EnemyFires(const Ref<GameObject>& enemy, std::string gunName, const Ref<GameObject>& gun, float delay,
                    float interval, bool tracers);
    /// The failure once the health is out while the gun is usable.
    void CheckHealthOut();
    static void CallAi(const Ref<GameObject>& actor, void (Behaviour_AI::*command)());

private:
    Routine CutScene(CutSceneStyle style);
};

}  // namespace sniper
