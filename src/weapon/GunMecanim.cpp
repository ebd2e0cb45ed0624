/*
 * Arms a gun in two stages and then feeds it cartridges through a state machine stepped from
 * Update. Start binds the HUD, scope and effects, and a delayed call copies the chosen gun's
 * numbers into the fields that the steps and the HUD counter read. The steps hand over through
 * gunState: one sets an animator trigger, and a later one waits for that animation to get far
 * enough before the ammunition counts as loaded. The mortar shares this code but schedules no
 * catalogue set-up, so it keeps the magazine and damage values it already has.
 */
#include "weapon/GunMecanim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/LevelAIScript.h"
#include "arsenal/GlobalManager.h"
#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/World.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "weapon/GunHanddle.h"
#include "weapon/FPSController.h"
#include "weapon/GunLinks.h"

SNIPER_COMPONENT(sniper::GunMecanim)

namespace sniper {

namespace {
constexpr float kArmingDelay = 0.1f;

/// The level's alarm reaction, which stays switched off until the first shot: a live one
/// first, else one that is switched off or sits on an inactive object.
LevelAIScript* LevelAlarm() {
    LevelAIScript* fallback = nullptr;
    for (LevelAIScript* alarm : FindObjectsOfType<LevelAIScript>(true)) {
        if (alarm->IsActiveAndEnabled()) return alarm;
        if (!fallback) fallback = alarm;
    }
    return fallback;
}
}  // namespace

void GunMecanim::Start() {
    gun_move_up_instart_bool = true;
    UIManager* hud = UIManager::instance.get();
    hud_ = hud;
    if (hud) slider = hud->zoomSlider;

    const GunProperties& chosen = *GlobalManager::Instance()->mainGunProperties;
    const bool sniper = chosen.gunType == GunType::Sniper;
    MuzzleFX = sniper ? sniperParticles : assaultParticles;
    sniper_gun = sniper;
    assult_gun = !sniper;
    if (hud) MyScope = sniper ? hud->sniperScope : hud->assaultScope;
    // The mortar is neither kind of gun, so both flags are cleared after the catalogue entry has
    // set them.
    if (this_is_mortor) sniper_gun = assult_gun = false;
    if (MyScope) MyScope->SetActive(false);

    if (!animator) animator = GetComponent<Animator>();
    aiScript = LevelAlarm();
    if (slider) temp_val_slider = slider->minValue;

    // The mission's shot statistics start from zero. The mortar arms the first time zombie
    // mode hands it over, half way through the mission, so it leaves them alone.
    if (!this_is_mortor) {
        Prefs().SetInt(keys::total_score, 0);
        Prefs().SetInt(keys::head_shot_score, 0);
        Prefs().SetInt(keys::body_shot_score, 0);
        HeadshotCounter = BodyShotCounter = running_killing_counter = 0;
        Var1 = dummyVar = 0;
    }
    a = 0;

    // Invoke finds its method by the name registered in Reflect, so a rename has to be made in
    // both places.
    if (!this_is_mortor) Invoke("InitializingData", kArmingDelay);
    Invoke("InitializeBullets", kArmingDelay);
}

void GunMecanim::InitializingData() {
    GlobalManager* carrier = GlobalManager::Instance();
    const GunProperties::GunFeatures& f = carrier->mainGunFeatures;
    if (slider) slider->maxValue = kNarrowestView;
    // A catalogue magazine of 5 gives ClipSize 5 and Clip 4, while the HUD starts at 5 because the
    // chambered cartridge is counted too.
    ClipSize = static_cast<int>(std::trunc(f.mag));
    Clip = ClipSize - 1;  // one cartridge is chambered
    FireRate = f.fireRate;
    KickPower = f.stability;
    Offset = Vector2{f.offsetX, f.offsetY};
    gun_damage = f.damage;
    SoundGunFire = carrier->mainGunProperties->gunSound;
    ShowBulletCount(ClipSize);
}

void GunMecanim::InitializeBullets() {
    // The check is made when the delay has run out, not in Start: a gun that was put away in the
    // meantime fills no pool here.
    if (gameObject()->activeInHierarchy()) InitializePooledBullets();
}

void GunMecanim::OnDisable() {
    Gun::OnDisable();
    // Leaving the gun zooms out (the slider's change runs the zoom).
    if (slider && hud_) slider->SetValue(slider->minValue);
}

void GunMecanim::ShootAnimation() {
    if (animator) animator->SetTrigger(ShootPose);
}

void GunMecanim::Update() {
    // Runs ahead of the guard, so the mortar's aim is updated even while the gun may not fire.
    AimMortar();
    // The steps below use the animator without testing it, so this guard has to stay in front of
    // them.
    if (!Active || !animator) return;
    RunStateMachine();
    if (FPSmotor) FPSmotor->sensitivityXMult = FPSmotor->sensitivityYMult = Zooming ? MouseSensitiveZoom : MouseSensitive;
    // The sounds slow down with game time, but only so far: at a time scale of 0.2 the pitch is
    // held at 0.5.
    if (audiosource) audiosource->pitch = std::max(kMinimumPitch, Time::timeScale());
}

// --- the state machine -----------------------------------------------------------------------

void GunMecanim::RunStateMachine() {
    // One step runs per frame, so a state set here is acted on in the next frame.
    switch (gunState) {
        case 0: StepReady(); break;
        case 1:
            // The two names differ only in spelling: cooldowntime is the moment the wait began,
            // CooldownTime its length.
            if (Time::time() >= static_cast<double>(cooldowntime) + CooldownTime) gunState = 0;
            break;
        case 2: StepBolt(); break;
        case 3: StepEmpty(); break;
        case 4: StepReload(); break;
        case 5: StepMortarReload(); break;
        default: break;
    }
}

bool GunMecanim::InStatePast(const std::string& state, float t) const {
    // The state is tested first because the normalised time belongs to whichever state is playing,
    // and after a trigger that can still be the previous one.
    return animator->IsInState(state) && animator->CurrentNormalizedTime() > t;
}

void GunMecanim::StepReady() {
    if (AmmoIn > 0) return;
    if (Clip >= 1) {
        animator->SetTrigger(BoltPose);
        gunState = 2;
        if (Zooming) SaveZoom();
        PlaySound(SoundBoltStart);
        // The cartridge leaves the magazine as the bolt starts, but AmmoIn becomes 1 only when
        // StepBolt sees the animation through.
        Clip -= 1;
    } else {
        gunState = 3;
    }
}

void GunMecanim::StepBolt() {
    if (!animator->IsInState(BoltPose)) return;
    float t = animator->CurrentNormalizedTime();
    // boltout keeps later frames of the same bolt movement from throwing out another case.
    if (t > BoltTime && Shell && ShellSpawn && !boltout) {
        EjectShell();
        boltout = true;
    }
    if (t > kBoltDone) {
        gunState = 0;
        AmmoIn = 1;
        PlaySound(SoundBoltEnd);
        RestoreZoom();
    }
}

void GunMecanim::StepEmpty() {
    if (AmmoPack > 0 || InfinityAmmo) {
        animator->SetTrigger(ReloadPose);
        if (this_is_mortor) {
            gunState = 5;
        } else {
            gunState = 4;
            Zooming = false;
            PlaySound(SoundReloadStart);
            SaveZoom();
        }
    } else {
        // With nothing to load, StepReady sends the gun back here on its next turn, so an empty
        // gun alternates between the two states until ammunition arrives.
        gunState = 0;
    }
}

void GunMecanim::StepReload() {
    // The trigger is set again on each frame of the wait, which is why it has to be reset at the
    // end: one left standing could start another reload.
    animator->SetTrigger(ReloadPose);
    if (!InStatePast(ReloadPose, kReloadDone)) return;
    gunState = 0;
    if (!InfinityAmmo) {
        // The pack may hold less than a magazine: with ClipSize 5 and AmmoPack 3, Clip becomes 3
        // and the pack 0.
        int taken = std::min(ClipSize, AmmoPack);
        Clip = taken;
        AmmoPack -= taken;
    } else {
        if (assult_gun) RestoreZoom();
        Clip = ClipSize;
        ShowBulletCount(Clip);
    }
    if (Clip >= 1) {
        animator->ResetTrigger(ReloadPose);
        PlaySound(SoundReloadEnd);
    }
}

void GunMecanim::StepMortarReload() {
    animator->SetTrigger(ReloadPose);
    if (!InStatePast(ReloadPose, kMortarReloadDone)) return;
    gunState = 0;
    Clip = ClipSize;
    animator->ResetTrigger(ReloadPose);
    // The hand-over waits until the reload has played out, and the count is cleared before the
    // switch so that the mortar's next turn starts from zero.
    if (mortor_reload_counter == bullets_fired) {
        bullets_fired = 0;
        if (GunHanddle* holder = GunHanddle::instance.get()) holder->switch_weapon_zombie();
    }
}

void GunMecanim::ShowBulletCount(int count) {
    if (hud_ && hud_->bullet_counter_text) hud_->bullet_counter_text->SetText(std::to_string(count));
}

}  // namespace sniper
