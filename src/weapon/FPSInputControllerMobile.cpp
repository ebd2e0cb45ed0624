#include "weapon/FPSInputControllerMobile.h"

#include <algorithm>

#include "core/mode_selection_script.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "weapon/Gun.h"
#include "weapon/TouchLinks.h"

SNIPER_COMPONENT(sniper::FPSInputControllerMobile)

namespace sniper {

namespace {
constexpr int kCampaignMode = 0;
}  // namespace

// --- lifecycle -------------------------------------------------------------------------

void FPSInputControllerMobile::Awake() { instance = this; }

void FPSInputControllerMobile::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void FPSInputControllerMobile::Start() {
    Invoke("wait_done", kWaitSeconds);  // delayed calls start once the component is live
    if (!FPSmotor) FPSmotor = GetComponent<FPSController>();
    if (!FPSmotor) FPSmotor = GetComponentInChildren<FPSController>(true);
    if (!gunHanddle) gunHanddle = GetComponent<GunHanddle>();
    if (!gunHanddle) gunHanddle = GetComponentInChildren<GunHanddle>(true);
    mobileSensitivity = Prefs().GetFloat(keys::sensitiveSlider, keys::kSensitivityDefault);
    waitsForStart_ = mode_selection_script::game_mode_number == kCampaignMode &&
                     Prefs().GetInt(keys::level_num) >= kLateMissionIndex;

    // The heartbeat runs for the whole mission and is only turned up while zoomed.
    if (scope_heartbeat_sound) {
        scope_heartbeat_sound->loop = true;
        scope_heartbeat_sound->volume = 0.0f;
        scope_heartbeat_sound->Play();
    }

    // The HUD is part of the scene: its controls are looked up once, here.
    if (touchlinks::Hud()) {
        stealthButton_ = touchlinks::HudStealthButton();
        controllerPanel_ = touchlinks::HudControllerPanel();
        swipeArea_ = touchlinks::HudSwipeArea();
        bulletCounterText_ = touchlinks::HudBulletCounter();
    }
    if (GameObject* button = StealthButton()) {
        Transform* first = button->transform()->childCount() > 0 ? button->transform()->GetChild(0) : nullptr;
        if (first)
            if (auto* image = first->gameObject()->GetComponent<Image>()) holdbreath_circle = image;
    }
}

void FPSInputControllerMobile::OnDisable() {
    // Switching the controller off drops the pending end of the hold-breath cooldown;
    // end it now so the button does not stay locked.
    if (stealth_bool) hold_breath_normal();
}

// --- the swipe -------------------------------------------------------------------------

void FPSInputControllerMobile::Update() {
    const auto& touches = CurrentInput().touches();
    if (!touches.empty()) {
        pointer_x = touches.front().deltaPosition.x / kPointerDivisor;
        pointer_y = touches.front().deltaPosition.y / kPointerDivisor;
    }
    FollowSwipeFinger();
}

void FPSInputControllerMobile::FollowSwipeFinger() {
    const auto& touches = CurrentInput().touches();
    if (swipeFinger_ < 0) {
        for (const Touch& t : touches) {
            if (t.phase != TouchPhase::Began || !OnSwipeArea(t.position)) continue;
            swipeFinger_ = t.fingerId;
            touched_bool = true;
            return;
        }
        return;
    }
    auto it = std::find_if(touches.begin(), touches.end(), [this](const Touch& t) { return t.fingerId == swipeFinger_; });
    if (it == touches.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
        swipeFinger_ = -1;
        fingerLifted_ = true;
    }
}

bool FPSInputControllerMobile::OnSwipeArea(const Vector2& position) {
    // The swipe area is part of the HUD's in-mission controls: no swiping during the
    // briefing, the pause or the result panels. A rig without a HUD swipes anywhere.
    if (controllerPanel_ && !controllerPanel_->activeInHierarchy()) return false;
    if (!swipeArea_) return true;
    return swipeArea_->gameObject()->activeInHierarchy() && swipeArea_->screenRect().Contains(position);
}

// --- after every frame -----------------------------------------------------------------

void FPSInputControllerMobile::LateUpdate() {
    AfterFrame();
    // A lifted finger's last movement has been handed on; now the swipe ends.
    if (fingerLifted_) {
        fingerLifted_ = false;
        touched_bool = false;
    }
}

void FPSInputControllerMobile::AfterFrame() {
    if (waitsForStart_ && !isWait) return;

    if (stealth_bool && holdbreath_circle)
        holdbreath_circle->SetFillAmount(holdbreath_circle->fillAmount() - kCircleDrainPerSecond * Time::deltaTime());

    if (touched_bool && FPSmotor) FPSmotor->mouseDirection = Vector2{pointer_x, pointer_y} * mobileSensitivity;

    if (Gun* gun = currentGun()) ScopeSounds(*gun);
}

void FPSInputControllerMobile::ScopeSounds(const Gun& gun) {
    if (gun.Zooming != scope_on_off_sound_bool) {
        if (scope_on_off_sound) scope_on_off_sound->Play();
        scope_on_off_sound_bool = gun.Zooming;
    }

    const bool enemyCheck = EnemyCounter::instance && EnemyCounter::instance->enemyCheck;
    const bool failed = GameStat::instance && GameStat::instance->flag_fail;
    // The breath is held while looking through the scope in a live mission.
    const bool holding = gun.Zooming && Gun::Active && enemyCheck && !failed;

    if (gun.Zooming) {
        if (scope_heartbeat_sound) scope_heartbeat_sound->volume = 1.0f;
        // Only in a live mission: after a failure the breath-in would otherwise start again
        // every frame, right after each breath-out.
        if (holding && !breathin_sound_bool) {
            if (breathin_sound) breathin_sound->Play();
            breathin_sound_bool = true;
        }
    }
    if (holding) return;

    if (scope_heartbeat_sound) scope_heartbeat_sound->volume = 0.0f;
    if (breathin_sound_bool && enemyCheck) {
        if (breathout_sound) breathout_sound->Play();
        breathin_sound_bool = false;
    }
}

// --- fire ------------------------------------------------------------------------------

void FPSInputControllerMobile::FixedUpdate() {
    if (shoot_bool) Shoot();
}

Gun* FPSInputControllerMobile::currentGun() const { return gunHanddle ? gunHanddle->CurrentGun.get() : nullptr; }

void FPSInputControllerMobile::Shoot() {
    Gun* gun = currentGun();
    if (!gun || !gun->assult_gun) shoot_bool = false;
    if (gunHanddle) gunHanddle->Shoot();

    gun = currentGun();
    if (!gun || gun->this_is_mortor) return;
    bullet_counter = gun->Clip;
    if (Text* text = BulletCounterText()) text->SetText(std::to_string(bullet_counter));
}

// --- hold breath -----------------------------------------------------------------------

void FPSInputControllerMobile::Holdbreath(float value) {
    if (stealth_bool) return;  // the breath is already held; the cooldown runs its course
    if (fpscontroler) fpscontroler->Holdbreath(value);
    stealth_bool = true;
    touchlinks::SetInteractable(StealthButton(), false);
    Invoke("hold_breath_normal", kHoldBreathSeconds);
}

void FPSInputControllerMobile::hold_breath_normal() {
    CancelInvoke("hold_breath_normal");
    if (fpscontroler) fpscontroler->Holdbreath(1.0f);
    stealth_bool = false;
    if (holdbreath_circle) holdbreath_circle->SetFillAmount(1.0f);
    touchlinks::SetInteractable(StealthButton(), true);
}

// --- the HUD ---------------------------------------------------------------------------

GameObject* FPSInputControllerMobile::StealthButton() { return stealthButton_.get(); }

Text* FPSInputControllerMobile::BulletCounterText() { return bulletCounterText_.get(); }

}  // namespace sniper
