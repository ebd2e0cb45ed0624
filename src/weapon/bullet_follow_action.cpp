/*
 * Flies a bullet towards a marker, first in slow motion and then fast, damaging the bodies it
 * passes and stopping in the selected target. Start slows time and queues the timed steps by name;
 * FixedUpdate moves the bullet and schedules the mission's reaction once it is near;
 * OnTriggerEnter decides whether a body ends the flight. DeadFlag is true while the bullet flies,
 * flag while the reaction is still to be scheduled, and isAlreadyCompleted tells the time-out that
 * a body was reached. Steps called by name must be registered in Reflect.
 */
#include "weapon/bullet_follow_action.h"
#include "core/Saturating.h"

#include <cmath>
#include <utility>

#include "actors/DamageManager.h"
#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "mission/GameStat.h"
#include "mission/SoundControllerGamePlay.h"
#include "mission/UIManager.h"
#include "mission/mission_initial_work.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/UITween.h"
#include "weapon/CameraShake.h"
#include "weapon/GunHanddle.h"
#include "weapon/MotionBlur.h"

SNIPER_COMPONENT(sniper::bullet_follow_action)

namespace sniper {

namespace {

void Show(const Ref<GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

void Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

void Stop(const Ref<AudioSource>& source) {
    if (source) source->Stop();
}

/// The mission roster, which sets every character moving.
mission_initial_work* Roster() { return mission_initial_work::instance.get(); }

// Null without a holder or without a gun in hand, so callers have to test the result.
Gun* CurrentGun() { return GunHanddle::instance ? GunHanddle::instance->CurrentGun.get() : nullptr; }

}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void bullet_follow_action::Awake() {
    // Both flags are set before Start and before the first physics step: DeadFlag lets the bullet
    // move and hit, flag leaves its one reaction open.
    instance = this;
    flag = true;
    DeadFlag = true;
}

void bullet_follow_action::OnEnable() { bulletSpawned = true; }

void bullet_follow_action::OnDisable() { bulletSpawned = false; }

void bullet_follow_action::OnDestroy() {
    // Another bullet may have taken the slot since; clearing it without this test would lose that
    // one.
    if (instance.get() == this) instance.reset();
}

void bullet_follow_action::Start() {
    rb = GetComponent<Rigidbody>();
    if (_ads_manager::deviceCalliber == DeviceCalliber::highDevice) {
        Show(muzzleFlash, true);
    } else {
        if (BulletCamera)
            if (auto* blur = BulletCamera->GetComponent<MotionBlur>()) blur->SetEnabled(false);
        Show(muzzleFlash, false);
        Show(smokee, false);
    }

    // Here muzzle is the point flown to, not the gun's end: the bullet turns to face it, and dis
    // later measures the distance left to it.
    if (muzzle) transform()->LookAt(muzzle->transform()->position());
    // Unparented with its place in the world kept, so the gun no longer follows whatever moves its
    // former parent.
    if (GunToBeShownOnFire) GunToBeShownOnFire->transform()->SetParent(nullptr, true);

    smoothSpeed = kSlowSpeed;
    // The scale is global and slows the whole game. GunParentNull or SkipBullet puts it back to 1,
    // so one of the two has to run.
    Engine::Get().SetTimeScale(kSlowTimeScale);

    // Game-time delays: the slow phase lasts 1.6 / 0.2 = 8 seconds of real time.
    Invoke("GunParentNull", kSlowPhase);
    Invoke("skip_bullet_effect_btn_false", kSkipButtonLife);
    Invoke("play_suspense_sound", kSuspenseDelay);
    Invoke("AfterFewSecDestroyBullet", kTimeOut);

    ShowSkipButton(true);
    Play(bullet_openingsound);
    if (SoundControllerGamePlay* music = SoundControllerGamePlay::instance.get()) {
        Stop(music->game_main_music);
        Stop(music->game_music_suspense);
    }
}

void bullet_follow_action::FixedUpdate() {
    // Once the target is hit the bullet stays where it is.
    if (!DeadFlag) return;
    Vector3 here = rb ? rb->position() : transform()->position();
    // Without a marker dis is not updated, and the test below schedules no reaction.
    if (muzzle) dis = glm::distance(here, muzzle->transform()->position());

    Vector3 next = here + transform()->forward() * (smoothSpeed * Time::fixedDeltaTime());
    // Moved as a body so that every volume on the way is set off, however fast it flies.
    if (rb) rb->MovePosition(next);
    else transform()->SetPosition(next);

    // flag makes this happen once, although the bullet stays in range for many steps; SkipBullet
    // uses up the same flag.
    if (muzzle && dis < kReactionRange && flag) {
        flag = false;
        ScheduleReaction();
    }
}

void bullet_follow_action::OnTriggerEnter(Collider* other) {
    if (!other || !DeadFlag) return;
    // The collider may belong to a part of a character, so the damage manager is looked for up
    // through its parents.
    DamageManager* body = other->GetComponentInParent<DamageManager>();
    if (!body) return;
    hit_body = body->transform();

    if (body == SelectedTarget()) {
        // From here FixedUpdate no longer moves the bullet, further trigger hits are ignored and
        // SkipBullet does nothing.
        DeadFlag = false;  // the bullet stops in its target
        // Two names that are easy to mix up: CameraOff switches on the referee's audio, while
        // OffCaemra hides the riding camera.
        Invoke("CameraOff", kRefereeSoundDelay);
        Invoke("OffCaemra", kCameraStay);
        // The animator goes off before the camera's rotation is reset, so that it cannot write
        // over the reset.
        StopAnimator();
        ResetCameraRotation();
        if (BulletCamera)
            if (auto* shake = BulletCamera->GetComponent<CameraShake>()) shake->SetEnabled(true);
        Show(BulletToBeShown, false);
        SilenceFlight();
        PlayEndingSounds();
        StopFlightSounds();
    }
    // Every body on the way takes the shot; only the target stops it.
    body->ApplyDamage(GunDamage(), other->transform());
    // Set by a bystander as well as by the target; from now on AfterFewSecDestroyBullet returns at
    // once.
    isAlreadyCompleted = true;
}

// --- skip ------------------------------------------------------------------------------------

void bullet_follow_action::SkipBullet() {
    // Once the bullet has stopped in its target there is nothing left to hurry; dropping
    // the pending steps then would leave the riding camera on for good.
    if (!DeadFlag) return;
    Engine::Get().SetTimeScale(1.0f);
    smoothSpeed = kSkipSpeed;
    // Has to come before ScheduleReaction, whose own Invoke would be dropped with the rest. It
    // also removes the pending GunParentNull, which would replace the skip speed with kFastSpeed.
    CancelInvoke();  // the time-out, the suspense start and the button's own hide too
    StopAnimator();
    // A skip may come while the bullet is still far away, so the reaction is scheduled now and not
    // left to the distance test.
    if (flag) {
        flag = false;
        ScheduleReaction();
    }
    ResetCameraRotation();
}

// --- timed steps -----------------------------------------------------------------------------

void bullet_follow_action::GunParentNull() {
    // Ends the slow phase. The gun itself was already unparented in Start.
    Engine::Get().SetTimeScale(1.0f);
    smoothSpeed = kFastSpeed;
}

void bullet_follow_action::skip_bullet_effect_btn_false() { ShowSkipButton(false); }

void bullet_follow_action::play_suspense_sound() { Play(suspense_sound); }

void bullet_follow_action::AfterFewSecDestroyBullet() {
    if (isAlreadyCompleted) return;
    // The bullet never reached a body: the shot was the mission's last, so it is won,
    // unless the mission was lost while it flew (the referee marks the win itself).
    if (GameStat* referee = GameStat::instance.get()) referee->CompleteFun();
    SilenceFlight();
    PlayEndingSounds();
    StopFlightSounds();
    // Runs OnDisable and OnDestroy, so bulletSpawned and instance are cleared with the bullet.
    Destroy(gameObject());
}

void bullet_follow_action::CameraOff() {
    // Touches no camera: it switches on the audio source that sits beside the referee.
    if (GameStat* referee = GameStat::instance.get())
        if (auto* audio = referee->GetComponent<AudioSource>()) audio->SetEnabled(true);
}

void bullet_follow_action::OffCaemra() { Show(BulletCamera, false); }

void bullet_follow_action::BikeFall() {
    // The bike is found by its object name, so renaming it in the scene ends this effect without
    // an error.
    GameObject* bike = GameObject::Find("SportBike");
    if (!bike) return;
    for (UITween* tween : bike->GetComponents<UITween>())
        if (tween->property == TweenProperty::Rotation) {
            // The first rotation tween is started and the search ends; further ones on the bike
            // stay as they are.
            tween->SetEnabled(true);
            return;
        }
}

// --- reactions -------------------------------------------------------------------------------

std::string bullet_follow_action::ReactionName() {
    // The campaign's index in every mode: the reactions belong to the campaign missions.
    return "DoThis" + std::to_string(SaturatingAdd(Prefs().GetInt(keys::level_num), 1));
}

void bullet_follow_action::ScheduleReaction() {
    std::string name = ReactionName();
    // A mission without a reaction has no method registered under its name, so it is passed over
    // here. The stored index counts from zero: 0 asks for DoThis1.
    if (Class() && Class()->FindMethod(name)) Invoke(name, kReactionDelay);
}

void bullet_follow_action::React(Reaction reaction) {
    // A missing roster skips the characters' movement; the bike's fall below does not depend on
    // it.
    switch (reaction) {
        case Reaction::Nothing: return;
        case Reaction::Run:
            if (mission_initial_work* roster = Roster()) roster->run_fun();
            return;
        case Reaction::RunThenBikeFall:
            if (mission_initial_work* roster = Roster()) roster->run_fun();
            // GunMecanim::Start sets Var1 to zero for guns other than the mortar, so something
            // must have set it to 1 since for the bike to fall.
            if (Gun::Var1 == 1) Invoke("BikeFall", kReactionDelay);
            return;
        case Reaction::PanicThenRun:
            if (mission_initial_work* roster = Roster()) {
                roster->panic_fun();
                roster->run_fun();
            }
            return;
    }
}

// --- helpers ---------------------------------------------------------------------------------

DamageManager* bullet_follow_action::SelectedTarget() const {
    // The collider recorded by the gun decides. If it has no damage manager above it the result is
    // null, with no second try through the marker, and no body then counts as the target.
    if (Gun* gun = CurrentGun(); gun && gun->hit.collider)
        return gun->hit.collider->GetComponentInParent<DamageManager>();
    // Without the gun's record the marker still sits on the target's hit collider.
    return muzzle ? muzzle->GetComponentInParent<DamageManager>() : nullptr;
}

int bullet_follow_action::GunDamage() const {
    Gun* gun = CurrentGun();
    // Fractions are cut off, not rounded: 49.9 becomes 49. Without a gun the hit carries 0 damage.
    return gun ? static_cast<int>(std::trunc(gun->gun_damage)) : 0;
}

void bullet_follow_action::SilenceFlight() {
    // Relies on the order of children: the first child holds the flight sound, and that child's
    // second child is hidden. Reordering the bullet's hierarchy would silence or hide the wrong
    // objects.
    Transform* whoosh = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!whoosh) return;
    if (whoosh->childCount() > 1) whoosh->GetChild(1)->gameObject()->SetActive(false);
    if (auto* audio = whoosh->gameObject()->GetComponent<AudioSource>()) audio->SetEnabled(false);
}

void bullet_follow_action::PlayEndingSounds() {
    // Both the target hit and the time-out come through here; the flag lets the ending sounds play
    // once per bullet.
    if (!bullet_sound_repeat_check) return;
    Play(last_person_endingSound);
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->playLevelComplete();
    bullet_sound_repeat_check = false;
}

void bullet_follow_action::StopFlightSounds() {
    Stop(suspense_sound);
    Stop(bullet_openingsound);
}

void bullet_follow_action::ShowSkipButton(bool show) {
    if (UIManager::instance) Show(UIManager::instance->skip_bullet_effect_btn, show);
}

void bullet_follow_action::StopAnimator() {
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(false);
}

void bullet_follow_action::ResetCameraRotation() {
    // The identity as local rotation lines the camera up with its parent again.
    if (BulletCamera) BulletCamera->transform()->SetLocalRotation(math::kIdentity);
}

// --- reflection ------------------------------------------------------------------------------

namespace {
template <int... N>
void DeclareReactions(ClassBuilder<bullet_follow_action>& c, std::integer_sequence<int, N...>) {
    auto declare = [&c](int mission, void (bullet_follow_action::*reaction)()) {
        // HasReaction filters the numbers, and a method left out here is what makes
        // ScheduleReaction's look-up fail for that mission.
        if (bullet_follow_action::HasReaction(mission)) c.Method("DoThis" + std::to_string(mission), reaction);
    };
    (declare(N + 1, &bullet_follow_action::DoThis<N + 1>), ...);
}
}  // namespace

void bullet_follow_action::Reflect(ClassBuilder<bullet_follow_action>& c) {
    using B = bullet_follow_action;
    c.Field("muzzle", &B::muzzle)
        .Field("smoothSpeed", &B::smoothSpeed)
        .Field("dis", &B::dis)
        .Field("flag", &B::flag)
        .Field("GunToBeShownOnFire", &B::GunToBeShownOnFire)
        .Field("BulletToBeShown", &B::BulletToBeShown)
        .Field("BulletCamera", &B::BulletCamera)
        .Field("DeadFlag", &B::DeadFlag)
        .Field("hit_body", &B::hit_body)
        .Field("muzzleFlash", &B::muzzleFlash)
        .Field("bullet_sound_repeat_check", &B::bullet_sound_repeat_check)
        .Field("target", &B::target)
        .Field("rb", &B::rb)
        .Field("smokee", &B::smokee)
        .Field("suspense_sound", &B::suspense_sound)
        .Field("last_person_endingSound", &B::last_person_endingSound)
        .Field("bullet_openingsound", &B::bullet_openingsound)
        .Field("isAlreadyCompleted", &B::isAlreadyCompleted)
        .Method("SkipBullet", &B::SkipBullet)
        .Method("GunParentNull", &B::GunParentNull)
        .Method("skip_bullet_effect_btn_false", &B::skip_bullet_effect_btn_false)
        .Method("play_suspense_sound", &B::play_suspense_sound)
        .Method("AfterFewSecDestroyBullet", &B::AfterFewSecDestroyBullet)
        .Method("CameraOff", &B::CameraOff)
        .Method("OffCaemra", &B::OffCaemra)
        .Method("BikeFall", &B::BikeFall);
    // The sequence runs from 0 to kReactionCount - 1 and is shifted by one, giving DoThis1 up to
    // DoThis followed by kReactionCount, the same numbering ReactionName builds.
    DeclareReactions(c, std::make_integer_sequence<int, kReactionCount>{});
    // Spare reactions of a few missions, kept with the class; nothing schedules them.
    for (int n : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 25, 26})
        c.Method("DoThis" + std::to_string(n) + "_2", &B::DoThisSpare);
}

}  // namespace sniper
