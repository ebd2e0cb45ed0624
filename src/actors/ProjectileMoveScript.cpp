#include "actors/ProjectileMoveScript.h"

#include "actors/ComponentByName.h"
#include "actors/DamageManager.h"
#include "actors/GunLink.h"
#include "actors/_explosion.h"
#include "actors/explosive_barrel.h"
#include "levels/Level17.h"
#include "platform/camera/Camera.h"
#include "mission/mission_initial_work.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "zombie/DamageManager_zombies.h"
#include "zombie/Level_zombie_work.h"

SNIPER_COMPONENT(sniper::ProjectileMoveScript)

namespace sniper {

namespace {
constexpr const char* kHeadBone = "mixamorig:Head";

/// A vehicle hit: tear it apart, then set off its fuel.
void BlowUpVehicle(GameObject* part) {
    if (auto* vehicle = part->GetComponentInParent<_explosion>()) vehicle->destroy_success();
    if (auto* tank = part->GetComponentInParent<explosive_barrel>()) tank->explode();
}

/// Distance from the player's eye to `point`, units.
float ShotDistance(const Vector3& point) {
    Camera* eye = Camera::main();
    return eye ? math::Distance(point, eye->transform()->position()) : 0.0f;
}
}  // namespace

void ProjectileMoveScript::Start() { rb = GetComponent<Rigidbody>(); }

void ProjectileMoveScript::FixedUpdate() {
    const Vector3 step = transform()->forward() * (speed * Time::fixedDeltaTime());
    if (rb) rb->MovePosition(rb->position() + step);
    else transform()->SetPosition(transform()->position() + step);
}

void ProjectileMoveScript::OnTriggerEnter(Collider* other) {
    if (!other) return;
    // Sensors (a fence's volume, a gunman's ears) are no flesh: the bullet flies on.
    if (other->isTrigger) {
        Invoke("SetBulletDeactive", 1.0f);
        return;
    }
    target = other->transform();
    auto* damage = other->GetComponentInParent<DamageManager>();

    if (auto* zombie = other->GetComponentInParent<DamageManager_zombies>()) {
        HitZombie(*zombie, *other);
    } else if (HitProp(other, damage)) {
        gameObject()->SetActive(false);  // spent on the prop
    } else if (damage && !damage->finalHit) {
        // An ordinary body hit. The bullet flies on, and may pierce further bodies, until
        // it is put back in the pool. A body already carried by the bullet camera is left
        // to that camera's bullet.
        damage->ApplyDamage(gunlink::GunDamage(), other->transform());
    }
    Invoke("SetBulletDeactive", 1.0f);
}

bool ProjectileMoveScript::HitProp(Collider* other, DamageManager* damage) {
    GameObject* go = other->gameObject();
    if (go->CompareTag("barrel")) {
        if (auto* barrel = go->GetComponentInParent<explosive_barrel>()) barrel->explode();
        return true;
    }
    if (go->name() == "Real Car") {
        if (auto* story = other->transform()->root()->gameObject()->GetComponent<Level17>()) story->SetEnabled(true);
        if (mission_initial_work::instance) mission_initial_work::instance->halt_car_fun();
        return true;
    }
    if (go->CompareTag("car_part")) {
        BlowUpVehicle(go);
        return true;
    }
    if (go->CompareTag("heli")) {
        // The helicopter takes the shot on its own health first, even while the bullet
        // camera carries a final hit.
        if (damage) damage->ApplyDamage(gunlink::GunDamage(), other->transform());
        BlowUpVehicle(go);
        return true;
    }
    return false;
}

void ProjectileMoveScript::HitZombie(DamageManager_zombies& zombie, Collider& part) {
    // A kill through the head is a head shot: five times the points, counted for the zombie
    // game and its combo. Other kills count as body shots.
    if (zombie.hp <= 0) return;
    const int damage = gunlink::GunDamage();
    const bool head = part.gameObject()->name() == kHeadBone;
    if (zombie.hp <= damage) {
        if (Level_zombie_work* game = Level_zombie_work::instance.get()) head ? game->HeadShot() : void(game->zombies_body_Shot += 1);
        if (head) gunlink::HeadShot();
    }
    const Vector3 velocity = transform()->forward() * speed;
    zombie.ApplyDamage(damage, velocity, ShotDistance(part.transform()->position()),
                       head ? DamageManager_zombies::kHeadSuffix : 0);
    gameObject()->SetActive(false);  // spent on the zombie
}

void ProjectileMoveScript::SetBulletDeactive() { gameObject()->SetActive(false); }

}  // namespace sniper
