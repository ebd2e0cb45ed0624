#pragma once
// The automatic player (`sniper run --auto`, the script's "auto on|off", the headless
// `sniper play`): plays missions the way a person would, through the HUD's buttons and
// slider and the look controls only, and says what happens as "auto: ..." log lines.
//
// In a mission scene, each frame it looks at what the HUD shows and does the one thing a
// player would do next:
//  - the briefing panel is up: read it for a moment (the opening step freezes the actors
//    behind it first), then press its start button;
//  - the controls are up: zoom in with the zoom slider (first, as the tutorial asks), turn
//    the view at a thumb's pace onto the living target of the mission's roster that is in
//    the scene and nearest the crosshair (one firing at the player first): its head while it stands, a little ahead of its
//    hips while it walks or runs (with two left, a line through both when there is one:
//    one bullet takes both), and press and release the fire button once the view's centre
//    has rested on that target for a reaction time and the scope has been up for a moment
//    (the gun drops the scope while it works the bolt or reloads, and is not ready the
//    instant the controls show). It never fires while anyone else is first on the line.
//    Where the briefing asks it (app/auto/ArcadeRules.h), a target that only a head shot
//    may touch is aimed at the head even on the move and shot only with the view's centre
//    on it, and a target that must fall running is not shot before he runs;
//    while no target is in the scene yet, a getaway car of the roster that is still
//    driving is shot in its body to stop it (app/auto/VehicleWatch.h);
//  - the complete panel's Next shows: press it; the fail panel's Restart shows: press it
//    (a few times per mission at most).
// A man of the roster who is still an innocent is left alone until the story makes him a
// target (the courier once he has picked up the bag), as the briefing tells a person.
// It reads the scene as a player sees it (what is shown, where the targets stand, whether
// they still move) and never calls game code to win.
//
// While a full-screen ad covers the game it touches nothing, as a person could not; a
// briefing behind the ad is read once the ad has gone.
//
// Lines it says: the scene entered, the mission started, each press of fire (a rifle that
// is not ready yet takes the press without a shot), each hit and kill,
// the result and, for a loss, why it came; the coins banked, Next and Restart.
#include <string>
#include <vector>

#include "app/auto/MenuWalk.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "app/auto/ThumbAim.h"
#include "app/auto/VehicleWatch.h"

namespace sniper {

class Camera;
class Collider;
class DamageManager;
class GameObject;
class UIManager;
struct RaycastHit;

class AutoPlayer : public Component {
public:
    static constexpr float kFireHoldSeconds = 0.1f;   ///< fire button held, real seconds
    static constexpr float kShotInterval = 0.5f;      ///< game seconds at least between presses
    static constexpr float kSteadySeconds = 0.3f;     ///< game seconds looking through the scope before a shot
    static constexpr float kRezoomAfter = 2.0f;       ///< game seconds zoomed out before zooming again
    static constexpr float kReadSeconds = 1.0f;       ///< real seconds reading the briefing before start
    static constexpr int kRestartsPerMission = 2;     ///< failed tries before it gives up
    static constexpr const char* kObjectName = "AutoPlayer";

    static inline Ref<AutoPlayer> instance;  ///< the one player of the run

    /// Switches the automatic player on or off; the first "on" creates it on an object
    /// that survives scene loads.
    static void Switch(bool on);
    /// Switches it on for a career, in which it also walks the menu to the next mission
    /// (app/auto/MenuWalk.h); off ends the career too.
    static void Career(bool on);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void Reflect(ClassBuilder<AutoPlayer>& c) {}

private:
    struct Watched {
        Ref<DamageManager> health;
        std::string name;
        int hp = 0;
        bool alive = true;
        Vector3 lastPos{0, 0, 0};
        Vector3 velocity{0, 0, 0};  ///< smoothed, units a second
        bool seen = false;          ///< lastPos holds a position
    };

    void EnterScene(const std::string& scene);
    /// Forgets the mission played so far (a new scene, or the same one loaded again).
    void ResetMission();
    void WatchTargets();
    /// The complete or fail panel is up (and handled); false while the mission runs.
    bool HandleResult(UIManager& hud);
    void Play(UIManager& hud);
    bool Zoom(UIManager& hud);
    /// The living target in the scene nearest the crosshair, or nullptr.
    const Watched* CurrentTarget() const;
    /// Where on `w` to aim from `eye`: the head while it stands, ahead of its hips while it moves.
    Vector3 AimPoint(const Watched& w, const Vector3& eye) const;
    /// Nothing solid stands between the eye and where the shot at `w` would go.
    bool InSight(const Watched& w, const Vector3& eye) const;
    /// A point on the second living target whose line of fire crosses the first one too;
    /// false when the two do not line up from here (or fewer or more are left).
    bool LineThroughTwo(Vector3& point) const;
    /// The marker the look controls are turned to when aiming at a point.
    GameObject* AimMarker(const Vector3& point);
    /// Turns the view a thumb's step toward `wanted`; true once it has rested there for the
    /// reaction time.
    bool TurnTo(Camera& cam, const Vector3& wanted);
    void Fire(UIManager& hud, DamageManager& target);
    /// A shot into a driving car's body, to stop it (app/auto/VehicleWatch.h).
    void FireAtVehicle(UIManager& hud, const Collider& body);
    bool ReadyToFire(UIManager& hud);
    /// What the centre of the view rests on first.
    bool CentreHit(RaycastHit& hit) const;
    void PressFire(UIManager& hud, const std::string& line);
    void ReleaseFire();
    /// Whether the view has been through the scope for `kSteadySeconds`.
    bool Steady(UIManager& hud);

    std::string scene_;
    Ref<UIManager> hud_;  // the mission HUD last seen: a restart brings a new one
    // the mission in this scene
    bool started_ = false, zoomed_ = false, wonSaid_ = false, lostSaid_ = false, nextPressed_ = false;
    bool restartPressed_ = false, briefingPressed_ = false, blockedSaid_ = false;
    double zoomedOutSince_ = -1;
    double scopeSince_ = -1;
    double nextShotAt_ = 0;
    double releaseAt_ = 0;
    double briefingSince_ = -1;  // real time the briefing was first seen
    autoplay::ThumbAim thumb_;
    autoplay::VehicleWatch vehicles_;
    Ref<GameObject> heldFire_;
    Ref<GameObject> marker_;
    int shots_ = 0;
    int coinsAtStart_ = 0;
    std::vector<Watched> watched_;
    // across reloads of the same mission
    int restarts_ = 0;
    // a career: the menu is walked between missions
    bool career_ = false;
    MenuWalk menuWalk_;
};

}  // namespace sniper
