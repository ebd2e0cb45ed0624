#include "weapon/MoveBullet.h"

#include "actors/ComponentByName.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "weapon/GunLinks.h"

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
            mortor_explosion->transform()->SetPosition(transform()->position());
            mortor_explosion->SetActive(true);
            // when explosive_barrel exists: its explode called directly.
            byname::Call(byname::On(mortor_explosion.get(), "explosive_barrel"), "explode");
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
    iamhit = false;
    if (mortor_explosion) mortor_explosion->SetActive(false);
}

void MoveBullet::HideRedAim() {
    // when ZombieModeManager exists: its `aim_of_mortor_red_dub` read directly.
    Component* zombie = byname::Find("ZombieModeManager");
    if (GameObject* marker = byname::ObjectField(zombie, "aim_of_mortor_red_dub")) marker->SetActive(false);
}

}  // namespace sniper
