#pragma once
// The player's rifle: its data, the shot, zoom, the projectile pool, the head-shot badge
// and the blood effect. `GunMecanim` (derived) is what sits on the gun object: it arms
// the gun from the chosen catalogue entry and runs the bolt and reload state machine.
//
// A shot is fired by ray from the centre of the screen. If it would kill the mission's
// last target (or the last two with one bullet) it is decisive: the gun hides and the
// bullet-follow camera carries the bullet. Otherwise a pooled projectile flies to the
// first thing the ray hit and deals the damage there.
//
// Class-wide values live across scene loads and are read by the level scripts:
// `Active` (the gun may fire), `Var1` (0 in play, 1 decisive shot in flight, 2 failed
// through the gun) and `dummyVar` (1 once the decisive shot was fired).

#include <string>
#include <vector>

#include "arsenal/GunProperties.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class DamageManager;
class FPSController;
class LevelAIScript;

class Gun : public Component {
public:
    // --- class-wide state ----------------------------------------------------------------
    static inline bool Active = true;               ///< the gun may fire; false while the bullet camera runs
    static inline int HeadshotCounter = 0;          ///< kill statistics of the damage components
    static inline int BodyShotCounter = 0;
    static inline int running_killing_counter = 0;
    static inline int dummyVar = 0;                 ///< 1 once a decisive shot was fired this mission
    static inline int Var1 = 0;                     ///< 0 none, 1 decisive shot in flight, 2 failed by the gun

    static constexpr float kRayLength = 5000.0f;        ///< reach of the shot's ray, units
    static constexpr float kMortarRayLength = 1500.0f;  ///< reach of the mortar's aim ray
    static constexpr float kNarrowestView = -10.0f;     ///< zoom slider maximum: 10 degrees
    static constexpr const char* kTargetTag = "floor";  ///< the only colliders a shot selects

    // --- designer data and state, in declaration order ---------------------------------
    Ref<GameObject> Bullets;                ///< must be set for a shot to fire (presence only)
    float LifeTimeBullet = 5.0f;            ///< kept with the gun's data
    TemplateRef Shell;                      ///< ejected cartridge case
    Ref<Transform> ShellSpawn;              ///< where the case appears
    Ref<Transform> MuzzlePoint;             ///< anchor of the muzzle flash
    TemplateRef MuzzleFX;                   ///< the flash in use (set at arming)
    TemplateRef sniperParticles;            ///< flash of bolt-action guns
    TemplateRef assaultParticles;           ///< flash of the other guns
    Ref<Camera> NormalCamera;               ///< the main camera; its field of view is the zoom
    float FireRate = 0.2f;                  ///< minimum game seconds between two shots
    float KickPower = 10.0f;                ///< vertical kick per shot, degrees
    int IndexZoom = 0;                      ///< zoom step; 0 whenever the gun is switched on or off
    Vector2 Offset{0, 0};                   ///< aim offset from the catalogue (nothing steers by it)
    float CooldownTime = 0.8f;              ///< seconds after a bolt-action shot before the bolt is worked
    float BoltTime = 0.35f;                 ///< normalised bolt time at which the case flies out
    SpriteRef CrosshairImg, CrosshairZoom;  ///< crosshair pictures (drawn by the HUD)
    AudioClipRef SoundGunFire;              ///< shot sound (catalogue)
    AudioClipRef SoundBoltEnd, SoundBoltStart, SoundReloadStart, SoundReloadEnd;
    float MouseSensitive = 1.0f;            ///< look sensitivity multiplier, not zoomed
    bool Zooming = false;                   ///< the zoom slider is above its minimum
    bool InfinityAmmo = true;               ///< reloads do not draw on AmmoPack
    int BulletNum = 1;                      ///< ray casts per shot
    int Spread = 0;
    int Clip = 30;                          ///< cartridges in the magazine (not the chambered one)
    int ClipSize = 30;                      ///< magazine capacity
    int AmmoIn = 1;                         ///< chambered cartridge, 0 or 1
    int AmmoPack = 90;                      ///< reserve drawn by reloads without InfinityAmmo
    int AmmoPackMax = 90;
    float MouseSensitiveZoom = 0.1f;        ///< look sensitivity multiplier, zoomed
    bool boltout = false;                   ///< the case of this bolt cycle is out
    float timefire = 0.0f;                  ///< game time of the last shot (fire-rate gate)
    int gunState = 0;                       ///< 0 ready, 1 cooldown, 2 bolt, 3 empty, 4 reload, 5 mortar reload
    Ref<AudioSource> audiosource;           ///< plays the gun's sounds (its own)
    float fovTemp = 40.0f;                  ///< field of view when not zoomed
    float cooldowntime = 0.0f;              ///< game time of the last shot (bolt cooldown)
    Quaternion rotationTemp{1, 0, 0, 0};    ///< local rest rotation, recorded at wake
    Vector3 positionTemp{0, 0, 0};          ///< local rest position, recorded at wake
    std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
    Ref<FPSController> FPSmotor;            ///< the look controller under the rig root (found at wake)
    Ref<Component> animation;               ///< legacy animation, used by the base ShootAnimation only
    float zoom_val = 0.0f;                  ///< last zoom slider value
    Ref<GameObject> MyScope;                ///< the scope overlay in use
    Ref<Slider> slider;                     ///< the HUD zoom slider
    TemplateRef bulletHole;
    Ref<GameObject> dot_img;                ///< centre dot shown while not zoomed
    bool sniper_gun = false, assult_gun = false;  ///< weapon class of the chosen gun
    Ref<Transform> gunContainer;            ///< receives the chosen gun's model
    std::vector<RaycastHit> hits;           ///< every hit of the last shot's ray (unsorted)
    RaycastHit hit;                         ///< the selected target hit of the last shot
    int bullets_fired = 0;                  ///< shots this mission (mortar: shells since the switch)
    Ref<GameObject> MyEnemy;                ///< the decisive target's hit collider object
    Ref<GameObject> BulletInstantiatePoint; ///< where the bullet camera's bullet appears
    int a = 0;                              ///< 1 once a decisive shot was fired
    int total_score = 0;
    std::string head_shot_person_name;
    Ref<GameObject> HeadshotImage;          ///< the head-shot badge (with an audio source)
    bool ScopeFlag = false;                 ///< the overlay still has to pop in on the next zoom-in
    float temp_val_slider = 0.0f;           ///< zoom kept while a bolt or reload forces the zoom out
    Ref<GameObject> Clot, ClotGround;       ///< blood spray and ground blood
    bool gun_move_up_instart_bool = false;  ///< the gun is rising into its rest pose
    bool this_is_mortor = false;            ///< this gun is the zombie-mode mortar
    bool all_mortor_shots_fired_Bool = false;
    Ref<GameObject> aim_of_mortor, aim_of_mortor_red, mortor_bomb_effective;
    int mortor_reload_counter = 0;          ///< shells before the mortar hands back to the rifle
    LayerMask zombie_ground_layer;          ///< layers the mortar's aim ray sees
    float gun_damage = 0.0f;                ///< damage per hit (truncated when applied)
    TemplateRef projectile;                 ///< pooled projectile (ProjectileMoveScript)
    Ref<Transform> projectilePos;           ///< launch anchor of the projectile
    GunPropertiesRef gunProperties;         ///< not read: arming reads the catalogue carrier
    std::vector<Ref<GameObject>> bulletsToPool;  ///< the projectile pool
    int amountToPoolBullets = 25;           ///< pool size (the magazine size from the wake on)
    Ref<GameObject> go;                     ///< marker at the decisive hit point
    Ref<LevelAIScript> aiScript;            ///< the level's alarm reaction, enabled by the first shot
    int hitCounter = 0;                     ///< distinct bodies pierced by the current ray
    bool isBannerShow = true;               ///< the small top banner is wanted

    // --- lifecycle ---------------------------------------------------------------------
    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- virtual operations --------------------------------------------------------------
    /// Only when ready: empties chamber and magazine so the state machine reloads.
    virtual void Reload();
    virtual void OffsetAdjust(float x, float y);
    /// Plays the shot pose (the legacy animation here; the animator in GunMecanim).
    virtual void ShootAnimation();
    /// Fires if the gun is active, the fire rate allows it and a cartridge is chambered.
    virtual void Shoot();

    // --- operations ----------------------------------------------------------------------
    /// Switches the gun on or off (object shown or hidden, firing allowed or not).
    void SetActive(bool active);
    /// Zooms to a zoom slider value (a negative field of view).
    void ZoomWork(float val);
    void Zoomin();
    void head_shot_responsive();
    void head_shot_on();
    void head_shot_off();
    /// Blood at a point on the body (the ground blood stays).
    void Set_Clot(float x, float y, float z);
    void clot_off();
    /// Fails the mission through the gun.
    void failed_by_any_mean();
    void InitializePooledBullets();
    /// The first pool member that is not active, or nullptr.
    GameObject* GetPooledBullets();
    /// Launches a pooled projectile at `target`'s point.
    void BulletTrajectoryInitialize(const RaycastHit& target);
    /// Hands the decisive shot to the bullet-follow camera.
    void MyFun();
    void mortor_bomb_fun();

    /// Target selection over hits in the order given: only "floor" colliders count; the
    /// first is taken, a later one replaces it only when the held one is nearer and the
    /// two hit transforms have different parents. Returns how many bodies the chain held
    /// (0: none) and leaves the selection in `selected`.
    static int SelectTarget(const std::vector<RaycastHit>& hits, RaycastHit& selected);
    /// Whether killing `target` with `damage` ends the mission, with `enemiesLeft` targets
    /// left and `bodies` pierced by the ray: the last one, or the last two at once.
    static bool IsDecisive(const DamageManager& target, float damage, int enemiesLeft, int bodies);

    static void Reflect(ClassBuilder<Gun>& c);

protected:
    /// The zoom slider's minimum (the widest view), or -fovTemp without a slider.
    float ZoomMinimum() const;
    /// Forces the zoom out while the bolt or a reload runs, remembering the zoom.
    void SaveZoom();
    /// Zooms back in to the remembered zoom.
    void RestoreZoom();
    /// Throws a case from ShellSpawn (when both exist).
    void EjectShell();
    /// Plays a clip once on the gun's audio source.
    void PlaySound(const AudioClipRef& clipToPlay, float volume = 1.0f);
    /// Mortar: keeps the aim marker on the ground under the view centre.
    void AimMortar();
    /// Tells the look controller whether to draw the gun-view camera.
    void ShowGunView(bool show);
    /// Casts the shot's ray and resolves it; true when the shot was decisive (ends it).
    bool ResolveRay();
    /// This kill ends the mission (used to keep the head-shot sound out of the finale).
    bool KillEndsMission() const;
    /// Schedules one of the gun's own hides, also while the gun is hidden (the decisive
    /// bullet is flying), when a DelayedCall of its own would be refused.
    void InvokeOrHandOver(const char* name, float delay);
};

}  // namespace sniper
