#pragma once
// What every mission in which the enemies shoot back shares: the player's health of this
// mission, the red blood overlay on the HUD, the enemies' muzzle flashes with their tracer
// bullets, and turning a shooter toward the player.
//
// - A continuous drain step takes 0.2 health and darkens the overlay by 0.005 alpha; it is
//   applied once per frame by the scripts while their fight is on (so 500 frames take the
//   health from 100 to 0, whatever the frame rate).
// - A flash cycle lights the first child of each gun still there, spawns a tracer at it,
//   puts the flashes out 0.15 s later and, while the health lasts (and the cycle's own
//   condition holds), starts over after its interval. Each start runs a cycle of its own.
// - A tracer is spawned only while `bullet_val` is 1; its pitch and yaw are whole degrees
//   drawn between two bounds, the first included and the second excluded, whichever is
//   the larger.
//
// The derived scripts decide when to drain, whom to fire and how the mission ends.

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Animator;
class Behaviour_AI;
class Transform;

class ReturnFireScript : public Component {
public:
    static constexpr float kDrainPerFrame = 0.2f;    ///< health taken by one continuous drain step
    static constexpr float kOverlayPerFrame = 0.005f;///< overlay alpha added by the same step
    static constexpr float kFlashTime = 0.15f;       ///< s a muzzle flash stays lit
    static constexpr float kFullHealth = 100.0f;
    static constexpr float kTracerLife = 2.0f;       ///< s a tracer flies before it is removed

    /// The mission's return-fire script, for the HUD's health bar and the automatic
    /// player: the last one switched on.
    static inline Ref<ReturnFireScript> current;

    float PlayerHealth = kFullHealth;  ///< the player's health in this mission
    bool PlayerDeadFlag = true;        ///< the drain may go on (scripts clear it at health-out)
    bool FailFlag = false;             ///< the health-out failure is still to come (where a script uses it)
    bool DeadFlag = false;             ///< once-flag of the health-out ending (sense per script)
    Color alphacolor{1, 0, 0, 0};      ///< the overlay's colour; r is set to 1 when it first runs
    TemplateRef bullet;                ///< the tracer spawned at a muzzle
    int bullet_val = 1;                ///< tracers are spawned only while this is 1

    /// Whole degrees between `first` (included) and `second` (excluded), whichever is the
    /// larger; `first` when they are equal or one apart.
    static int DrawBetween(int first, int second);
    /// The player's bullet is flying (an object tagged "Bullet" exists).
    static bool BulletInFlight();
    /// The object tagged `tag`'s transform, or nullptr.
    static Transform* Tagged(const char* tag);
    /// Turns `enemy` to look at `target`; with `level`, only about its own vertical axis.
    static void Face(GameObject* enemy, const Transform* target, bool level = false);
    /// Turns `enemy` toward the point tagged `tag` and sets its animator bool `shoot`.
    static void FaceAndFire(GameObject* enemy, const char* tag, const char* shoot);

    void OnEnable() override { current = this; }
    void OnDestroy() override;

    // --- steps the scripts share -----------------------------------------------------
    /// The actor's controller, on it or a parent.
    static Behaviour_AI* Ai(const GameObject* actor);
    /// The actor's animator, on it or below it.
    static Animator* Anim(const GameObject* actor);
    static void SetBool(const GameObject* actor, const char* parameter, bool value);
    static void SetActive(const Ref<GameObject>& go, bool active);
    /// The actor is still in the fight: there, and not killed (a shot actor's health is
    /// out; his body stays in the scene but no longer counts).
    static bool Present(const GameObject* actor);
    static bool Present(const Ref<GameObject>& actor) { return Present(actor.get()); }
    /// The actor's controller has not died (true without one).
    static bool NotDead(const GameObject* actor);
    /// The actor's health is above 0.
    static bool Alive(const GameObject* actor);
    /// The killing shot is not in flight and the gun has not failed the mission.
    static bool InPlay();
    /// Targets still to kill (0 without a counter).
    static int TargetsLeft();
    /// Mission lost, through the referee.
    static void Fail();
    /// An innocent stops failing the mission when killed and counts as a target.
    static void InnocentToTarget(GameObject* actor);
    /// The player rig of the briefing, or nullptr.
    static GameObject* BriefingPlayer();

    static void Reflect(ClassBuilder<ReturnFireScript>& c);

protected:
    /// The tracer angles of a flash cycle, each pair drawn first-included, second-excluded.
    struct TracerAim {
        int yawFirst = 0, yawSecond = 0;
        int pitchFirst = 0, pitchSecond = 0;
        bool rareAfterFirst = false;  ///< after each tracer `bullet_val` is drawn from 0..39
        bool enabled = true;          ///< false: flashes only
    };
    /// One flash cycle: the guns (by reference or by object name), its interval and aim,
    /// and what else must hold for it to go on besides the health (absent: nothing else).
    struct FlashCycle {
        std::vector<Ref<GameObject>> guns;
        std::vector<std::string> gunNames;
        float interval = 1.0f;
        TracerAim aim;
        bool whateverTheHealth = false;       ///< goes on after the health is out
        std::function<bool()> goOn;           ///< tested before each flash
    };

    /// The overlay: shown, its red set to 1 and its alpha to `alphacolor`'s.
    void ShowOverlay();
    /// One continuous drain step.
    void DrainStep();
    /// Puts the overlay back to clear (alpha 0) in `alphacolor`'s colour.
    void ClearOverlay();
    /// Starts a flash cycle `delay` seconds from now.
    void StartFlashCycle(FlashCycle cycle, float delay);
    /// Spawns one tracer at `muzzle` when the gate is open.
    void SpawnTracer(const Transform* muzzle, const TracerAim& aim);

private:
    Routine RunFlashCycle(FlashCycle cycle, float delay);
    void PaintOverlay();
};

}  // namespace sniper
