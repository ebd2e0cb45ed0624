/*
 * Carries a gun's shot from trigger to outcome, along with its zoom, head-shot badge and blood
 * effects. Shoot checks fire rate and chamber, spends ammunition, then either queues a mortar
 * shell or calls ResolveRay, which casts a ray from the camera. SelectTarget and IsDecisive judge
 * the hits: a mission-ending shot freezes its target and goes to MyFun for a follow-camera bullet,
 * while other shots that hit something send out a pooled projectile. The fields hit, hitCounter
 * and go carry the result between these steps. Awake records the rest pose and pool size that
 * LateUpdate and InitializePooledBullets rely on.
 */
#include "weapon/Gun.h"

#include <algorithm>
#include <cmath>

#include "actors/DamageManager.h"
#include "actors/LevelAIScript.h"
#include "arsenal/GlobalManager.h"
#include "core/StoredKeys.h"
#include "mission/UIManager.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/schedule/Scheduler.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "weapon/GunHanddle.h"
#include "weapon/FPSController.h"
#include "weapon/bullet_follow_action.h"
#include "weapon/GunLinks.h"

SNIPER_COMPONENT(sniper::Gun)

namespace sniper {

namespace {
constexpr float kShotVolume = 0.65f;
constexpr float kFlashLife = 3.0f;        // seconds a muzzle flash stays
constexpr float kShellLife = 5.0f;        // seconds an ejected case stays
constexpr float kShellPush = 2.0f;        // sideways push of a case
constexpr float kShellSpin = 10.0f;       // spin of a case
constexpr float kScopePopIn = 0.2f;       // the overlay appears this long after zooming in
constexpr float kScopeScale = 1.1f;
constexpr float kHeadshotBadgeTime = 1.5f;
constexpr float kBloodSprayTime = 3.0f;
constexpr float kMortarShellDelay = 0.7f;
constexpr float kMortarShellHeight = 20.0f;
constexpr float kProjectileDropZoomed = 0.5f;   // launch below the anchor, zoomed
constexpr float kProjectileDrop = 0.255f;       // and not zoomed
// LookAt uses this hint to settle the projectile's roll. Being diagonal, it is not parallel to a
// shot fired straight up or down.
const Vector3 kProjectileUpHint{1, 1, 1};

/// Euler angles of a rotation drawn uniformly over all rotations.
Vector3 RandomEuler() {
    // Three uniform numbers make a unit quaternion: u1 splits the length between two pairs, since
    // (1 - u1) + u1 = 1, and u2 and u3 turn each pair around its own circle. Drawing three Euler
    // angles independently would crowd the orientations near the poles.
    float u1 = Random::value(), u2 = Random::value(), u3 = Random::value();
    float s1 = std::sqrt(1 - u1), s2 = std::sqrt(u1);
    float t2 = 2 * math::kPi * u2, t3 = 2 * math::kPi * u3;
    Quaternion q(s2 * std::cos(t3), s1 * std::sin(t2), s1 * std::cos(t2), s2 * std::sin(t3));
    return math::ToEuler(glm::normalize(q));
}

// Two hits that both lack a parent yield nullptr twice, so SelectTarget treats them as one body.
Transform* ParentOf(const Ref<Transform>& t) { return t ? t->parent() : nullptr; }
}  // namespace

// --- lifecycle -----------------------------------------------------------------------------

void Gun::Awake() {
    // One flag serves all guns (the touch controller reads it as Gun::Active), so the last gun to
    // wake or to go through SetActive decides it.
    Active = true;
    rotationTemp = transform()->localRotation();
    // The rest position has to be stored before the gun is lowered, otherwise LateUpdate would
    // ease towards the lowered position.
    positionTemp = transform()->localPosition();
    // Lowered out of view; LateUpdate raises it into the rest pose once armed.
    transform()->SetLocalPosition(positionTemp - transform()->up());
    // The chamber holds one round at most; an empty chamber stays empty.
    AmmoIn = std::min(AmmoIn, 1);
    // The fraction is cut off, so a magazine figure of 5.9 gives a pool of 5.
    amountToPoolBullets = static_cast<int>(std::trunc(GlobalManager::Instance()->mainGunFeatures.mag));
    audiosource = GetComponent<AudioSource>();
    // The search starts at the top of the hierarchy, so the look controller may sit anywhere on
    // the rig and need not be above the gun.
    FPSmotor = transform()->root()->gameObject()->GetComponentInChildren<FPSController>(true);
}

void Gun::LateUpdate() {
    if (!gun_move_up_instart_bool) return;
    // Each frame covers a share of the remaining distance: with 0.02-second frames t is 0.08, so a
    // gap of 1 shrinks to 0.92, then to 0.8464. The cap at 1 keeps a frame longer than a quarter
    // of a second from overshooting the rest position.
    float t = std::min(1.0f, 4.0f * Time::deltaTime());
    Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition(p + (positionTemp - p) * t);
}

void Gun::OnEnable() { IndexZoom = 0; }

void Gun::OnDisable() {
    IndexZoom = 0;
    // Hiding the gun drops its pending calls: a badge or a spray waiting to fade would
    // stay on screen, so they go now.
    if (IsInvoking("head_shot_off")) head_shot_off();
    if (IsInvoking("clot_off")) clot_off();
}

// The name must be registered in Reflect, as head_shot_off and clot_off are; on the hidden path an
// unknown name finds no method and nothing is queued.
void Gun::InvokeOrHandOver(const char* name, float delay) {
    if (IsActiveAndEnabled()) {
        Invoke(name, delay);
        return;
    }
    // A hidden gun cannot schedule its own calls, and the holder may be hidden with the
    // player's camera; the badge and the spray must still go, so the call is queued on
    // the game clock for the gun directly (it is dropped if the gun is destroyed).
    if (const MethodInfo* method = Class() ? Class()->FindMethod(name) : nullptr) {
        Engine& engine = Engine::Get();
        // The scheduler is given a point in time, not a delay: at clock time 12.0 a delay of 1.5
        // makes the call due at 13.5.
        engine.scheduler().Schedule(*this, *method, engine.clock().time + delay, 0.0f);
    }
}

// --- virtual operations ------------------------------------------------------------------

void Gun::Reload() {
    // State 0 is ready to fire, 1 is a bolt gun waiting for its bolt, and 3 is a reload. Starting
    // from 0 alone means that a repeated call during a reload, or one with the bolt open, changes
    // nothing.
    if (gunState != 0) return;
    AmmoIn = 0;
    Clip = 0;
    gunState = 3;
}

void Gun::OffsetAdjust(float x, float y) { Offset += Vector2{x, y}; }

void Gun::ShootAnimation() {
    // An animation component of another type, or none at all, makes this a no-op; the shot itself
    // goes on.
    auto* legacy = dynamic_cast<Animation*>(animation.get());
    if (!legacy) return;
    legacy->Stop();
    legacy->Play(ShootPose);
}

void Gun::Shoot() {
    // The comparison is strict: after a shot at 10.0 with a FireRate of 0.2, a call at exactly
    // 10.2 is still ignored. Holding the trigger can therefore call this every physics step.
    if (!Active || !(Time::time() > static_cast<double>(timefire) + FireRate)) return;
    // Taken before the loop changes gunState. The empty-magazine step after the loop needs to know
    // whether this pull began ready, so that a pull with the bolt open leaves the state alone.
    const bool wasReady = gunState == 0;

    if (gunState == 0 && AmmoIn > 0) {
        if (FPSmotor) FPSmotor->stunY = KickPower;
        PlaySound(SoundGunFire, kShotVolume);

        // Kick and sound happen once per pull, but each pass below spends ammunition and counts as
        // a bullet: an assault gun with BulletNum 3 and Clip 10 ends the pull at 7.
        for (int i = 0; i < BulletNum; ++i) {
            // An unset Bullets skips the pass entirely, so no ammunition is spent and timefire
            // keeps its old value.
            if (!Bullets) continue;
            boltout = false;
            ShootAnimation();
            timefire = cooldowntime = static_cast<float>(Time::time());

            if (MuzzleFX && MuzzlePoint) {
                // The flash is a child of the muzzle point and so moves with the gun while it
                // lasts.
                GameObject* flash = Instantiate(MuzzleFX, MuzzlePoint->position(), MuzzlePoint->rotation(),
                                                MuzzlePoint.get());
                if (flash) Destroy(flash, kFlashLife);
            }

            if (sniper_gun) {
                // Bolt action: the chamber is empty until the bolt is worked.
                gunState = 1;
                AmmoIn -= 1;
            } else {
                EjectShell();
                // The magazine refills the chamber at once. With Clip 2 the first shot leaves 1
                // and the second leaves 0; the check after the loop is not limited to bolt guns,
                // so that second pull also sets gunState to 3.
                if (Clip <= 0) {
                    gunState = 3;
                } else {
                    AmmoIn = 1;
                    Clip -= 1;
                }
            }
            bullets_fired += 1;

            if (!this_is_mortor) {
                // Returning here skips the empty-magazine and bullet-limit steps, so a deciding
                // shot made with the last permitted bullet does not fail the mission.
                if (ResolveRay()) return;  // decisive: the bullet camera takes over
            } else {
                int shells = 0;
                // bullets_fired already includes this shot: with 5 shells the fifth shot passes as
                // 5 >= 5, and the sixth drops nothing.
                if (gunlinks::ZombieShells(shells) && shells >= bullets_fired) {
                    if (aim_of_mortor_red && aim_of_mortor) {
                        // The red marker keeps the aim point of the moment of firing.
                        // mortor_bomb_fun reads the marker after the delay, so moving the aim
                        // meanwhile does not move the impact.
                        aim_of_mortor_red->transform()->SetPosition(aim_of_mortor->transform()->position());
                        aim_of_mortor_red->SetActive(true);
                    }
                    Invoke("mortor_bomb_fun", kMortarShellDelay);
                }
            }
        }
        boltout = false;
    }

    // A bolt-action shot fired with the magazine already empty reloads at once.
    if (wasReady && Clip <= 0) gunState = 3;

    int left = 0;
    // Reaching the bullet limit is a failure only while enemies remain. This is tested on each
    // pull that passes the fire-rate check, even one that fired nothing.
    if (gunlinks::EnemiesLeft(left) && left > 0 && Active && gunlinks::BulletLimitReached(bullets_fired)) {
        // Var1 records the outcome: 2 for a failure, here and in failed_by_any_mean, and 1 for the
        // deciding shot in ResolveRay.
        Var1 = 2;
        gunlinks::MissionFail();
        if (aiScript) aiScript->SetEnabled(true);
    }
}

// --- the shot's ray --------------------------------------------------------------------------

int Gun::SelectTarget(const std::vector<RaycastHit>& hits, RaycastHit& selected) {
    // The selection moves on only to a farther hit under a different parent, so several colliders
    // of one body count once. Tagged hits at 10 and 12 under one parent and 30 under another, in
    // that order, select the one at 30 and return 2. The count depends on near hits coming first.
    // Without a tagged hit it returns 0 and leaves selected untouched.
    int count = 0;
    for (const RaycastHit& h : hits) {
        if (!h.collider || !h.collider->gameObject()->CompareTag(kTargetTag)) continue;
        if (count == 0) {
            selected = h;
            count = 1;
        } else if (selected.distance < h.distance && ParentOf(selected.transform) != ParentOf(h.transform)) {
            selected = h;
            ++count;
        }
    }
    return count;
}

bool Gun::IsDecisive(const DamageManager& target, float damage, int enemiesLeft, int bodies) {
    if (target.death_bool) return false;
    // Damage is truncated just as MyFun does when it applies it: 99.9 counts as 99 and does not
    // decide against 100 hp.
    if (static_cast<int>(std::trunc(damage)) < target.hp) return false;
    // With two enemies left, one shot can end the mission only if the ray passed through two
    // bodies.
    return enemiesLeft == 1 || (enemiesLeft == 2 && bodies >= 2);
}

bool Gun::ResolveRay() {
    gunlinks::CountShotForAnalytics();
    if (aiScript) aiScript->SetEnabled(true);  // the level reacts from the first shot on
    gunlinks::SuspenseMusic();

    Camera* cam = Camera::main();
    if (!cam) cam = NormalCamera.get();
    // Cleared up front so that, with no camera to cast from, the previous shot's hits are not used
    // again.
    hits.clear();
    if (cam)
        hits = Physics::RaycastAll(cam->transform()->position(), cam->transform()->forward(), kRayLength,
                                   LayerMask::kAll);

    // SelectTarget leaves this alone when nothing tagged was struck, and MyFun reads its collider,
    // so the last shot's hit must not linger.
    hit = RaycastHit{};
    hitCounter = SelectTarget(hits, hit);
    if (hitCounter >= 1) {
        Collider* col = hit.collider.get();
        // The collider may belong to a body part, so its parents are searched for the damage
        // manager as well.
        DamageManager* target = col ? col->GetComponentInParent<DamageManager>() : nullptr;
        int left = 0;
        if (target && gunlinks::EnemiesLeft(left) && IsDecisive(*target, gun_damage, left, hitCounter)) {
            target->finalHit = true;

            // As a child of the struck collider, the marker stays with the target. MyFun passes it
            // to the bullet through go, so it has to be set before that call.
            GameObject* marker = CreateGameObject("go", col->transform());
            marker->transform()->SetPosition(hit.point);
            go = marker;
            MyEnemy = col->gameObject();

            // The target freezes where it stands while the bullet flies.
            if (Animator* anim = target->animator ? target->animator.get() : target->GetComponent<Animator>())
                anim->speed = 0;
            if (auto* agent = target->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);

            // This also clears Active, so further Shoot calls return at their first check while
            // the bullet flies. MyFun still works on a hidden gun because it is called directly
            // and not scheduled.
            SetActive(false);
            MyFun();
            dummyVar = 1;
            Var1 = 1;
            if (UIManager* hud = UIManager::instance.get(); hud && hud->controllerPanel)
                hud->controllerPanel->SetActive(false);
            a = 1;
            return true;
        }
    }

    // The projectile flies to the first hit in the list whatever it is, a wall included. A ray
    // that struck nothing launches none.
    if (!hits.empty()) BulletTrajectoryInitialize(hits.front());
    // A deciding shot returns earlier and keeps its count, which KillEndsMission needs for its
    // two-enemy case; after other shots the count must not carry over to later kills.
    hitCounter = 0;
    return false;
}

void Gun::MyFun() {
    gunlinks::WaitForBullet();

    // Stays null if there is no holder, its list is empty or the copy fails; each of these ends in
    // the direct damage at the bottom.
    GameObject* bullet = nullptr;
    GunHanddle* holder = GunHanddle::instance.get();
    if (holder && !holder->bullets.empty()) {
        int index = Prefs().GetInt(keys::bullet);
        // A stored bullet the holder does not carry flies the first one.
        if (index < 0 || index >= static_cast<int>(holder->bullets.size())) index = 0;
        Vector3 at = BulletInstantiatePoint ? BulletInstantiatePoint->transform()->position() : transform()->position();
        bullet = Instantiate(holder->bullets[static_cast<std::size_t>(index)], at, math::kIdentity);
    }
    if (bullet) {
        // The search includes inactive children, and the marker made by ResolveRay becomes the
        // point the follow script works with.
        if (auto* follow = bullet->GetComponentInChildren<bullet_follow_action>(true)) follow->muzzle = go;
        if (GameObject* fps = gunlinks::BriefingFpsCamera()) fps->SetActive(false);
        return;
    }
    // No bullet camera to carry the shot: the target takes the bullet at once, so the
    // mission can still be won.
    if (hit.collider)
        if (auto* target = hit.collider->GetComponentInParent<DamageManager>())
            target->ApplyDamage(static_cast<int>(std::trunc(gun_damage)), hit.collider->transform());
}

// --- projectiles -----------------------------------------------------------------------------

void Gun::InitializePooledBullets() {
    if (!projectile) return;
    for (int i = 0; i < amountToPoolBullets; ++i) {
        GameObject* p = Instantiate(projectile);
        if (!p) return;
        p->SetName(projectile.name() + " " + std::to_string(i));
        // Inactive means free to GetPooledBullets, so a new projectile has to start switched off.
        p->SetActive(false);
        bulletsToPool.emplace_back(p);
    }
}

GameObject* Gun::GetPooledBullets() {
    for (const Ref<GameObject>& p : bulletsToPool)
        if (p && !p->activeSelf()) return p.get();
    // With the whole pool in use the caller shows no projectile for this shot; the pool does not
    // grow.
    return nullptr;
}

void Gun::BulletTrajectoryInitialize(const RaycastHit& target) {
    GameObject* p = GetPooledBullets();
    if (!p) return;
    p->SetActive(true);
    Vector3 at = projectilePos ? projectilePos->position() : transform()->position();
    // The start lies below the anchor: from a height of 1.6 it is 1.1 when zoomed and 1.345
    // otherwise.
    at.y -= Zooming ? kProjectileDropZoomed : kProjectileDrop;
    // The position must be set before LookAt, because the direction is worked out from where the
    // projectile stands. A reused projectile would otherwise aim from the end of its last flight.
    p->transform()->SetPosition(at);
    p->transform()->SetRotation(math::kIdentity);
    p->transform()->LookAt(target.point, kProjectileUpHint);
}

void Gun::EjectShell() {
    if (!Shell || !ShellSpawn) return;
    GameObject* shell = Instantiate(Shell, ShellSpawn->position(), ShellSpawn->rotation());
    if (!shell) return;
    // A case without a rigid body gets no push and rests at the spawn point until it is destroyed.
    if (auto* body = shell->GetComponent<Rigidbody>()) {
        body->AddForce(kShellPush * ShellSpawn->right());
        // The random angles serve as a torque vector, so cases tumble differently from one
        // another.
        body->AddTorque(kShellSpin * RandomEuler());
    }
    Destroy(shell, kShellLife);
}

// --- switching and zoom ------------------------------------------------------------------

void Gun::SetActive(bool active) {
    Active = active;
    gameObject()->SetActive(active);
    // Only the flags are reset here; the slider, the camera's field of view and the scope object
    // are changed in ZoomWork, SaveZoom and RestoreZoom.
    Zooming = false;
    IndexZoom = 0;
}

// Zoom values are negative fields of view, so the lowest is the unzoomed view: a fovTemp of 60
// gives -60 when there is no slider.
float Gun::ZoomMinimum() const { return slider ? slider->minValue : -fovTemp; }

void Gun::ShowGunView(bool show) {
    // The flag is passed on as it is, not inverted: HideGun receives true when the gun is to be
    // seen.
    if (FPSmotor) FPSmotor->HideGun(show);
}

void Gun::ZoomWork(float val) {
    zoom_val = val;
    // An exact comparison works because an unzoomed slider reports its own minimum; any other
    // value counts as zoomed.
    Zooming = val != ZoomMinimum();

    ShowGunView(!Zooming);
    if (MyScope) MyScope->SetActive(Zooming);
    if (dot_img) dot_img->SetActive(!Zooming);

    if (Zooming) {
        // ScopeFlag is set on leaving the zoom and cleared by Zoomin, so the overlay collapses and
        // pops in once per zoom and not on each later slider move.
        if (ScopeFlag && MyScope) {
            MyScope->transform()->SetLocalScale(Vector3{0, 0, 0});
            Invoke("Zoomin", kScopePopIn);
        }
        // isBannerShow remembers the banner's state, so dragging the slider does not repeat the
        // hide call for every new value.
        if (!gunlinks::InTutorial() && isBannerShow) {
            isBannerShow = false;
            gunlinks::HideBanners();
        }
        // Both factors are negative, so the result is positive and shrinks with the field of view:
        // with MouseSensitive 10, a val of -60 gives 9.6 and -20 gives 3.2.
        MouseSensitiveZoom = MouseSensitive * -0.16f / 10.0f * val;
        if (NormalCamera) NormalCamera->fieldOfView = -val;
    } else {
        if (NormalCamera) NormalCamera->fieldOfView = fovTemp;
        ScopeFlag = true;
        if (!gunlinks::InTutorial() && !isBannerShow) {
            gunlinks::ShowTopBanner();
            isBannerShow = true;
        }
    }
}

void Gun::Zoomin() {
    if (MyScope) MyScope->transform()->SetLocalScale(Vector3{kScopeScale, kScopeScale, kScopeScale});
    ScopeFlag = false;
}

void Gun::SaveZoom() {
    // An unzoomed slider is not saved, so a second call in a row cannot overwrite the stored zoom
    // with the minimum.
    if (!slider || !(slider->value() > slider->minValue)) return;
    ShowGunView(!Zooming);
    temp_val_slider = slider->value();
    slider->SetValue(slider->minValue);
}

void Gun::RestoreZoom() {
    if (!slider || !(temp_val_slider > slider->minValue)) return;
    ShowGunView(!Zooming);
    slider->SetValue(temp_val_slider);
    // Marks the stored zoom as used. With a minimum of -60 and a saved -20, the first call brings
    // back -20 and the next finds -60 and does nothing.
    temp_val_slider = slider->minValue;
}

// --- badge, blood, failure -----------------------------------------------------------------

bool Gun::KillEndsMission() const {
    // Starting at 0 makes the answer false when no enemy count is available.
    int left = 0;
    gunlinks::EnemiesLeft(left);
    return left == 1 || (left == 2 && hitCounter > 1);
}

void Gun::head_shot_responsive() { head_shot_on(); }

void Gun::head_shot_on() {
    if (HeadshotImage) {
        HeadshotImage->SetActive(true);
        // The badge appears either way, but its sound is left out when this kill ends the mission.
        if (!KillEndsMission())
            if (auto* sound = HeadshotImage->GetComponent<AudioSource>()) sound->Play();
    }
    InvokeOrHandOver("head_shot_off", kHeadshotBadgeTime);
}

void Gun::head_shot_off() {
    if (HeadshotImage) HeadshotImage->SetActive(false);
}

void Gun::Set_Clot(float x, float y, float z) {
    const Vector3 at{x, y, z};
    for (const Ref<GameObject>& blood : {Clot, ClotGround}) {
        if (!blood) continue;
        blood->transform()->SetPosition(at);
        blood->SetActive(true);
    }
    InvokeOrHandOver("clot_off", kBloodSprayTime);
}

// Set_Clot also shows ClotGround, which is not hidden here, so the blood on the ground outlasts
// the spray.
void Gun::clot_off() {
    if (Clot) Clot->SetActive(false);
}

void Gun::failed_by_any_mean() {
    Var1 = 2;
    gunlinks::MissionFail();
    if (aiScript) aiScript->SetEnabled(true);
}

// --- mortar ------------------------------------------------------------------------------------

void Gun::AimMortar() {
    if (!this_is_mortor || !aim_of_mortor) return;
    Camera* cam = Camera::main();
    if (!cam || !cam->IsActiveAndEnabled()) return;
    RaycastHit ground;
    // Only zombie_ground_layer is tested; when the ray misses it, the aim stays at its last place.
    if (!Physics::Raycast(cam->transform()->position(), cam->transform()->forward(), ground, kMortarRayLength,
                          zombie_ground_layer))
        return;
    Transform* aim = aim_of_mortor->transform();
    // The aim follows the ground point in x and z but keeps its own height. Moving it in world
    // space can change the local y under a tilted or scaled parent, so the saved local height is
    // put back last.
    float localHeight = aim->localPosition().y;
    Vector3 p = aim->position();
    aim->SetPosition(Vector3{ground.point.x, p.y, ground.point.z});
    Vector3 local = aim->localPosition();
    local.y = localHeight;
    aim->SetLocalPosition(local);
}

void Gun::mortor_bomb_fun() {
    if (!mortor_bomb_effective || !aim_of_mortor_red) return;
    // One shell object is reused for each shot, placed above the red marker: a marker at height
    // 0.5 puts it at 20.5. It must be moved before it is switched on, or it would appear at its
    // old place.
    mortor_bomb_effective->transform()->SetPosition(aim_of_mortor_red->transform()->position() +
                                                    Vector3{0, kMortarShellHeight, 0});
    mortor_bomb_effective->SetActive(true);
}

void Gun::PlaySound(const AudioClipRef& clipToPlay, float volume) {
    // A missing clip or audio source just means silence, so guns need not have every sound
    // assigned.
    if (clipToPlay && audiosource) audiosource->PlayOneShot(clipToPlay, volume);
}

// --- reflection ------------------------------------------------------------------------------

void Gun::Reflect(ClassBuilder<Gun>& c) {
    // The strings are lookup keys: InvokeOrHandOver finds its methods by them, so renaming a
    // delayed method means changing its entry here and the name at the call together.
    c.Field("Bullets", &Gun::Bullets)
        .Field("LifeTimeBullet", &Gun::LifeTimeBullet)
        .Field("Shell", &Gun::Shell)
        .Field("ShellSpawn", &Gun::ShellSpawn)
        .Field("MuzzlePoint", &Gun::MuzzlePoint)
        .Field("MuzzleFX", &Gun::MuzzleFX)
        .Field("sniperParticles", &Gun::sniperParticles)
        .Field("assaultParticles", &Gun::assaultParticles)
        .Field("NormalCamera", &Gun::NormalCamera)
        .Field("FireRate", &Gun::FireRate)
        .Field("KickPower", &Gun::KickPower)
        .Field("IndexZoom", &Gun::IndexZoom)
        .Field("Offset", &Gun::Offset)
        .Field("CooldownTime", &Gun::CooldownTime)
        .Field("BoltTime", &Gun::BoltTime)
        .Field("CrosshairImg", &Gun::CrosshairImg)
        .Field("CrosshairZoom", &Gun::CrosshairZoom)
        .Field("SoundGunFire", &Gun::SoundGunFire)
        .Field("SoundBoltEnd", &Gun::SoundBoltEnd)
        .Field("SoundBoltStart", &Gun::SoundBoltStart)
        .Field("SoundReloadStart", &Gun::SoundReloadStart)
        .Field("SoundReloadEnd", &Gun::SoundReloadEnd)
        .Field("MouseSensitive", &Gun::MouseSensitive)
        .Field("Zooming", &Gun::Zooming)
        .Field("InfinityAmmo", &Gun::InfinityAmmo)
        .Field("BulletNum", &Gun::BulletNum)
        .Field("Spread", &Gun::Spread)
        .Field("Clip", &Gun::Clip)
        .Field("ClipSize", &Gun::ClipSize)
        .Field("AmmoIn", &Gun::AmmoIn)
        .Field("AmmoPack", &Gun::AmmoPack)
        .Field("AmmoPackMax", &Gun::AmmoPackMax)
        .Field("MouseSensitiveZoom", &Gun::MouseSensitiveZoom)
        .Field("boltout", &Gun::boltout)
        .Field("timefire", &Gun::timefire)
        .Field("gunState", &Gun::gunState)
        .Field("audiosource", &Gun::audiosource)
        .Field("fovTemp", &Gun::fovTemp)
        .Field("cooldowntime", &Gun::cooldowntime)
        .Field("positionTemp", &Gun::positionTemp)
        .Field("IdlePose", &Gun::IdlePose)
        .Field("ShootPose", &Gun::ShootPose)
        .Field("ReloadPose", &Gun::ReloadPose)
        .Field("BoltPose", &Gun::BoltPose)
        .Field("FPSmotor", &Gun::FPSmotor)
        .Field("animation", &Gun::animation)
        .Field("zoom_val", &Gun::zoom_val)
        .Field("MyScope", &Gun::MyScope)
        .Field("slider", &Gun::slider)
        .Field("bulletHole", &Gun::bulletHole)
        .Field("dot_img", &Gun::dot_img)
        .Field("sniper_gun", &Gun::sniper_gun)
        .Field("assult_gun", &Gun::assult_gun)
        .Field("gunContainer", &Gun::gunContainer)
        .Field("bullets_fired", &Gun::bullets_fired)
        .Field("MyEnemy", &Gun::MyEnemy)
        .Field("BulletInstantiatePoint", &Gun::BulletInstantiatePoint)
        .Field("a", &Gun::a)
        .Field("total_score", &Gun::total_score)
        .Field("head_shot_person_name", &Gun::head_shot_person_name)
        .Field("HeadshotImage", &Gun::HeadshotImage)
        .Field("ScopeFlag", &Gun::ScopeFlag)
        .Field("temp_val_slider", &Gun::temp_val_slider)
        .Field("Clot", &Gun::Clot)
        .Field("ClotGround", &Gun::ClotGround)
        .Field("gun_move_up_instart_bool", &Gun::gun_move_up_instart_bool)
        .Field("this_is_mortor", &Gun::this_is_mortor)
        .Field("all_mortor_shots_fired_Bool", &Gun::all_mortor_shots_fired_Bool)
        .Field("aim_of_mortor", &Gun::aim_of_mortor)
        .Field("aim_of_mortor_red", &Gun::aim_of_mortor_red)
        .Field("mortor_bomb_effective", &Gun::mortor_bomb_effective)
        .Field("mortor_reload_counter", &Gun::mortor_reload_counter)
        .Field("zombie_ground_layer", &Gun::zombie_ground_layer)
        .Field("gun_damage", &Gun::gun_damage)
        .Field("projectile", &Gun::projectile)
        .Field("projectilePos", &Gun::projectilePos)
        .Field("gunProperties", &Gun::gunProperties)
        .Field("bulletsToPool", &Gun::bulletsToPool)
        .Field("amountToPoolBullets", &Gun::amountToPoolBullets)
        .Field("go", &Gun::go)
        .Field("aiScript", &Gun::aiScript)
        .Field("hitCounter", &Gun::hitCounter)
        .Field("isBannerShow", &Gun::isBannerShow)
        .Method("Reload", &Gun::Reload)
        .Method("Shoot", &Gun::Shoot)
        .Method("ShootAnimation", &Gun::ShootAnimation)
        .Method("SetActive", &Gun::SetActive)
        .Method("ZoomWork", &Gun::ZoomWork)
        .Method("Zoomin", &Gun::Zoomin)
        .Method("head_shot_responsive", &Gun::head_shot_responsive)
        .Method("head_shot_on", &Gun::head_shot_on)
        .Method("head_shot_off", &Gun::head_shot_off)
        .Method("clot_off", &Gun::clot_off)
        .Method("failed_by_any_mean", &Gun::failed_by_any_mean)
        .Method("InitializePooledBullets", &Gun::InitializePooledBullets)
        .Method("MyFun", &Gun::MyFun)
        .Method("mortor_bomb_fun", &Gun::mortor_bomb_fun);
}

}  // namespace sniper
