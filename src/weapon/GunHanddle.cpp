/*
 * Publishes the gun holder, fits out the gun below it and passes the rig's requests on to
 * whichever gun is in hand. Start must find a gun before a request has effect; until then the
 * forwarding calls do nothing. The zombie-mode switch replaces CurrentGun, so later requests reach
 * the other gun without their callers knowing.
 */
#include "weapon/GunHanddle.h"

#include "arsenal/GlobalManager.h"
#include "core/StoredKeys.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/object/World.h"
#include "platform/store/StoredSettings.h"
#include "weapon/FPSController.h"
#include "weapon/GunLinks.h"

SNIPER_COMPONENT(sniper::GunHanddle)

namespace sniper {

void GunHanddle::Awake() { instance = this; }

void GunHanddle::OnDestroy() {
    // A holder that woke later may already have published itself, so only the current owner clears
    // the reference.
    if (instance.get() == this) instance = nullptr;
}

void GunHanddle::Start() {
    CurrentGun = GetComponentInChildren<Gun>();
    if (!CurrentGun) return;

    const GunProperties& chosen = *GlobalManager::Instance()->mainGunProperties;
    if (CurrentGun->gunContainer) Instantiate(TemplateRef(chosen.gunBody), CurrentGun->gunContainer.get());

    // The player's camera is the briefing's; a rig without a briefing uses the main camera.
    Camera* view = nullptr;
    if (GameObject* fps = gunlinks::BriefingFpsCamera()) view = fps->GetComponent<Camera>();
    // Also covers a briefing camera object that carries no Camera component.
    if (!view) view = Camera::main();
    CurrentGun->NormalCamera = view;
    CurrentGun->fovTemp = kDefaultView;
}

void GunHanddle::Shoot() {
    if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::Reload() {
    if (CurrentGun) CurrentGun->Reload();
}

void GunHanddle::OffsetAdjust(float x, float y) {
    if (CurrentGun) CurrentGun->OffsetAdjust(x, y);
}

void GunHanddle::HoldBreath(int v) {
    if (CurrentGun && CurrentGun->FPSmotor) CurrentGun->FPSmotor->Holdbreath(static_cast<float>(v));
}

// Toggles on change_w: any code but 28 leads to the mortar and sets 28; the next call restores the
// stored gun index, say 3.
void GunHanddle::switch_weapon_zombie() {
    Gun* outgoing = CurrentGun.get();
    if (!outgoing || outgoing->gunState != 0) return;

    const bool mortarInHand = change_w == kMortarCode;
    // The search includes inactive objects because the rifle was switched off when the mortar came
    // out.
    Gun* incoming = mortarInHand ? GetComponentInChildren<Gun>(true) : gunlinks::ZombieMortar();
    if (!incoming) return;  // nothing to switch to: the gun in hand stays

    // Gun::Active is shared by both guns, so the outgoing one goes off first; the reverse order
    // would leave firing disabled.
    outgoing->SetActive(false);
    if (mortarInHand) {
        change_w = Prefs().GetInt(keys::gun);
    } else {
        outgoing->bullets_fired = 0;
        change_w = kMortarCode;
    }
    CurrentGun = incoming;
    incoming->SetActive(true);
    gunlinks::ChangeWeapon(change_w);
    incoming->gun_move_up_instart_bool = true;
}

}  // namespace sniper
