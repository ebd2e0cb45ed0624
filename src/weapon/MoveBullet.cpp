/*
 * Flies the mortar shell and deals with what it touches. Update moves it until a ground hit sets
 * iamhit; the same hit fires the explosion and schedules reset_shell, which clears the flag.
 * Touching something else leaves iamhit alone, so the shell flies on until the reset hides it.
 */
#include "weapon/MoveBullet.h"

#include "actors/explosive_barrel.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "weapon/GunLinks.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieModeManager.h"

SNIPER_COMPONENT(sniper::MoveBullet)

namespace sniper {

void MoveBullet::Update() {
    if (iamhit) return;
    Vector3 next = transform()->position() + transform()->forward() * (kSpeed * Time::deltaTime());
    // A shell with a body travels through the world, so it cannot fall through thin ground
    // between two physics steps.
    if (auto* body = GetComponent<Rigidbody>()) body->MovePosition(next);
    else transform()->SetPosition(next);
}

void MoveBullet::OnTriggerEnter(Collider* other) {
    if (!other) return;
    if (other->gameObject()->name() == kGround) {
        if (mortor_explosion) {
            // The blast is moved before it is switched on, so it appears where the shell landed
            // and not at its previous place.
            mortor_explosion->transform()->SetPosition(transform()->position());
            mortor_explosion->SetActive(true);
            if (auto* blast = mortor_explosion->GetComponent<explosive_barrel>()) blast->explode();
            // Counted inside the explosion branch: a shell without an explosion object adds
            // nothing.
            if (Level_zombie_work* game = Level_zombie_work::instance.get()) game->totalMortarRocketFired += 1;
        }
        hit_done = true;
        iamhit = true;
        HideRedAim();
        hit_done = false;
        Invoke("reset_shell", kResetDelay);
        return;
    }
    Invoke("reset_shell", kResetDelay);
    if (hit_done) {
        HideRedAim();
        hit_done = false;
    }
}

void MoveBullet::reset_shell() {
    gameObject()->SetActive(false);
    // Without this, Update would hold the shell still when it is switched on for the next shot.
    iamhit = false;
    if (mortor_explosion) mortor_explosion->SetActive(false);
}

void MoveBullet::HideRedAim() {
    if (ZombieModeManager* zombie = ZombieModeManager::instance.get(); zombie && zombie->aim_of_mortor_red_dub)
        zombie->aim_of_mortor_red_dub->SetActive(false);
}

}  // namespace sniper
