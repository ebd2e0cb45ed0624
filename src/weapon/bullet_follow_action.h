#pragma once
// The decisive shot's bullet, with its own riding camera. The gun creates it at the muzzle
// with `muzzle` set to the marker at the hit point; from then on this component owns the
// finale of the mission:
//
//   launch     time scale 0.2, speed 5 units/s; the gun model stays behind, the HUD shows
//              the skip button, the gameplay music stops;
//   fast phase after 1.6 s of game time (8 s of real time): time scale 1, speed 50;
//   impact     on the gun's selected target the bullet stops, the camera shakes and stays
//              4 s, the ending sting and the level-complete sound play; every body the
//              bullet passes through on the way takes the gun's damage too;
//   time-out   a bullet that has dealt no damage 6 s after launch wins the mission itself;
//   skip       the HUD's button: time scale 1 at once, speed 200, pending steps dropped.
//
// When the bullet comes within 0.5 units of the marker (or at a skip) the other characters
// react, 0.5 s later, with the mission's own reaction "DoThis" + (stored "level_num" + 1);
// missions without one have no reaction.
//
// The template carries, besides the fields below: a kinematic rigid body, a trigger
// collider, an animator that swings the riding camera, and as its first child the flight
// whoosh (an audio source) whose second child is the tracer hidden on impact.

#include <string>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DamageManager;

class bullet_follow_action : public Component {
public:
    static constexpr float kSlowTimeScale = 0.2f;   ///< the slow-motion phase
    static constexpr float kSlowSpeed = 5.0f;       ///< units per game second while slow
    static constexpr float kFastSpeed = 50.0f;      ///< after the slow phase
    static constexpr float kSkipSpeed = 200.0f;     ///< after a skip
    static constexpr float kSlowPhase = 1.6f;       ///< game seconds of slow motion
    static constexpr float kSkipButtonLife = 2.8f;  ///< game seconds the skip button stays
    static constexpr float kSuspenseDelay = 2.0f;   ///< launch → suspense loop
    static constexpr float kTimeOut = 6.0f;         ///< launch → the bullet wins by itself
    static constexpr float kReactionRange = 0.5f;   ///< units from the marker that set off the reaction
    static constexpr float kReactionDelay = 0.5f;   ///< seconds from there to the reaction
    static constexpr float kRefereeSoundDelay = 1.0f;  ///< impact → the referee's audio back
    static constexpr float kCameraStay = 4.0f;      ///< impact → riding camera hidden
    static constexpr int kReactionCount = 35;       ///< reactions run up to "DoThis35"

    static inline Ref<bullet_follow_action> instance;  ///< published when it wakes
    static inline bool bulletSpawned = false;          ///< a bullet object is active

    // --- designer data and state, in declaration order ---------------------------------
    Ref<GameObject> muzzle;              ///< the marker at the decisive hit point (set by the gun)
    float smoothSpeed = 1.0f;            ///< flight speed, units per game second
    float dis = 0.0f;                    ///< distance to `muzzle`, refreshed every physics step
    bool flag = false;                   ///< the reaction has not been scheduled yet (set at wake)
    Ref<GameObject> GunToBeShownOnFire;  ///< gun model left behind at launch
    Ref<GameObject> BulletToBeShown;     ///< the visible bullet, hidden on impact
    Ref<GameObject> BulletCamera;        ///< the riding camera (motion blur, camera shake)
    bool DeadFlag = false;               ///< the bullet is still flying (set at wake)
    Ref<Transform> hit_body;             ///< the last damage component touched
    Ref<GameObject> muzzleFlash;         ///< shown on high-tier devices only
    bool bullet_sound_repeat_check = true;  ///< the ending sounds have not played yet
    Vector3 target{0, 0, 0};
    Ref<Rigidbody> rb;                   ///< moved every physics step (found at launch)
    Ref<GameObject> smokee;              ///< smoke, hidden on lower-tier devices
    Ref<AudioSource> suspense_sound;     ///< flight suspense loop
    Ref<AudioSource> last_person_endingSound;  ///< ending sting
    Ref<AudioSource> bullet_openingsound;      ///< launch sound
    bool isAlreadyCompleted = false;     ///< the bullet has dealt its damage

    // --- lifecycle ---------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    /// The launch.
    void Start() override;
    /// The flight.
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The impact on a body (a collider with a damage component among its parents).
    void OnTriggerEnter(Collider* other) override;

    // --- operations --------------------------------------------------------------------
    /// The HUD's skip button: the rest of the flight at full speed, in real time.
    void SkipBullet();

    // Timed steps, run by DelayedCall.
    void GunParentNull();                ///< end of the slow phase
    void skip_bullet_effect_btn_false(); ///< hides the skip button
    void play_suspense_sound();
    void AfterFewSecDestroyBullet();     ///< the time-out
    void CameraOff();                    ///< the referee's own audio comes back
    void OffCaemra();                    ///< hides the riding camera
    void BikeFall();                     ///< mission 20: the sports bike tips over

    /// The name of this mission's reaction: "DoThis" + (stored "level_num" + 1).
    static std::string ReactionName();

    /// What a mission's reaction does.
    enum class Reaction { Nothing, Run, RunThenBikeFall, PanicThenRun };
    static constexpr Reaction ReactionOf(int mission) {
        switch (mission) {
            case 1: case 3: case 4: case 6: case 7: case 10: case 15: case 16:
            case 18: case 23: case 24: case 32:
                return Reaction::Run;
            case 20: return Reaction::RunThenBikeFall;
            case 25: return Reaction::PanicThenRun;
            default: return Reaction::Nothing;
        }
    }
    /// Missions 9 and 27 to 31 have no reaction operation at all.
    static constexpr bool HasReaction(int mission) {
        return mission >= 1 && mission <= kReactionCount && mission != 9 && (mission < 27 || mission > 31);
    }
    /// "DoThis" + N; the "_2" forms are declared too and do nothing.
    template <int N> void DoThis() { React(ReactionOf(N)); }
    void DoThisSpare() {}

    static void Reflect(ClassBuilder<bullet_follow_action>& c);

private:
    void React(Reaction reaction);
    /// Schedules the mission's reaction once (a mission without one has none).
    void ScheduleReaction();
    /// The damage component of the gun's selected target, or nullptr.
    DamageManager* SelectedTarget() const;
    /// The gun's damage, truncated as every hit applies it.
    int GunDamage() const;
    /// The first child's audio source (the whoosh) off and its second child (the tracer) hidden.
    void SilenceFlight();
    /// The ending sting and the level-complete sound, once.
    void PlayEndingSounds();
    void StopFlightSounds();
    void ShowSkipButton(bool show);
    void StopAnimator();
    void ResetCameraRotation();
};

}  // namespace sniper
