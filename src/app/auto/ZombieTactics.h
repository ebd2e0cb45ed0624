#pragma once
// How the automatic player defends the fence in zombie mode. It plays as a person would,
// through the HUD's buttons and the look controls only:
//  - it closes the free-ammunition offer (no video);
//  - with the rifle, it turns at a thumb's pace onto the nearest zombie to the fence (a giant
//    counts as nearest when it is on the field), aims at the head, and presses fire once the
//    view's centre has been on that zombie for a reaction time, the head preferred: a body
//    shot is taken only when the head stays out of the centre for a while. It never fires
//    when a civilian is on the line;
//  - once the mortar is charged and zombies bunch up (or a giant comes), it takes the mortar,
//    lays its aim in the middle of the group, away from the civilians, and fires its shells;
//  - when the game is lost it gives up (no revive video), so the final score is saved,
//    says the score and the coins, and after a look at them plays again.
// It is a part of the automatic player (AutoPlayer), which hands it each frame of a zombie
// game.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DamageManager_zombies;
class GameObject;
class Level_zombie_work;
class UIManager;
class ZombieModeManager;

class ZombieTactics : public Component {
public:
    static constexpr float kTurnRate = 90.0f;          ///< thumb's pace, degrees per second
    static constexpr float kReaction = 0.3f;           ///< on target this long before a press, s
    static constexpr float kShotInterval = 0.5f;       ///< between two presses at least, s
    static constexpr float kHeadPatience = 1.5f;       ///< then a body shot will do, s
    static constexpr float kFireHold = 0.1f;           ///< fire held, real s
    static constexpr float kGroupRadius = 6.0f;        ///< zombies this close make a group, units
    static constexpr int kGroupSize = 3;               ///< zombies in a group worth a mortar shell
    static constexpr float kCivilianMargin = 10.0f;    ///< no shell this close to a civilian, units
    static constexpr float kScoreReadTime = 5.0f;      ///< the final score is read this long, s
    static constexpr float kMortarRetry = 1.0f;        ///< a lost tap on the mortar is tried again, s

    /// Plays one frame of a zombie game; false when the scene holds none.
    bool Play(UIManager& hud);

    static void Reflect(ClassBuilder<ZombieTactics>&) {}

private:
    bool HandlePanels(UIManager& hud, ZombieModeManager& screen, Level_zombie_work& game);
    void Rifle(UIManager& hud, Level_zombie_work& game);
    void Mortar(ZombieModeManager& screen, Level_zombie_work& game);
    bool WantMortar(Level_zombie_work& game) const;
    DamageManager_zombies* Nearest(Level_zombie_work& game) const;
    /// The middle of the biggest group far enough from every civilian; false when none.
    bool GroupPoint(Level_zombie_work& game, Vector3& point, int& size) const;
    /// Turns the view toward `point` at a thumb's pace; true once it points there.
    bool TurnToward(const Vector3& point);
    bool CivilianOnLine(const Vector3& from, const Vector3& to) const;
    bool ZoomIn(UIManager& hud);
    void Press(GameObject* button);
    void Release();
    void Tap(GameObject* button);
    void Reset();

    Ref<Level_zombie_work> game_;
    bool replayed_ = false, offerClosed_ = false, gaveUp_ = false, endSaid_ = false, giantSaid_ = false, startSaid_ = false;
    Ref<DamageManager_zombies> target_;
    double endAt_ = 0, mortarAskedAt_ = 0, onTargetSince_ = -1, targetSince_ = 0, nextShotAt_ = 0, releaseAt_ = 0, lastTurn_ = -1;
    Ref<GameObject> held_;
    Ref<GameObject> marker_;
    int kills_ = 0, shots_ = 0, shells_ = 0;
};

}  // namespace sniper
