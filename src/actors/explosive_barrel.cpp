/*
 * Sets off a blast: explode lets a barrel go off once, breaks it if it has a MetalBarrel, and
 * hands over to HurtEverythingAround, which walks the colliders in the sphere. Damage is dealt per
 * collider, so an actor with several of them is hit several times.
 */
#include "actors/explosive_barrel.h"

#include "actors/DamageManager.h"
#include "actors/MetalBarrel.h"
#include "mission/SoundControllerGamePlay.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "zombie/DamageManager_zombies.h"
#include "zombie/Level_zombie_work.h"

SNIPER_COMPONENT(sniper::explosive_barrel)

namespace sniper {

void explosive_barrel::explode() {
    if (destroyed) return;
    // Set before any damage goes out, so for a barrel a call back into explode during the blast
    // returns at once.
    destroyed = true;
    if (this_is_mortor_rocket) {
        destroyed = false;  // the shell lands again and again
    } else if (MetalBarrel* barrel = GetComponent<MetalBarrel>()) {
        barrel->Crushing();
    }
    HurtEverythingAround();
    if (has_indicator && transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

void explosive_barrel::HurtEverythingAround() {
    for (Collider* col : Physics::OverlapSphere(transform()->position(), radius)) {
        if (!col) continue;
        // Ordinary health is searched for up the parents, so a limb's collider counts; zombie
        // health must sit on the collider's own object.
        if (DamageManager* health = col->GetComponentInParent<DamageManager>()) {
            // One blow per collider: the first kills, the rest find a dead actor.
            health->ApplyDamage(kPeopleDamage, nullptr);
            if (SoundControllerGamePlay* sound = SoundControllerGamePlay::instance.get()) sound->PlayExplosionSound();
        }
        if (auto* zombie = col->gameObject()->GetComponent<DamageManager_zombies>()) {
            // A giant with 3 colliders in the sphere loses 1500 and brings 150 points.
            zombie->hp -= kZombieDamage;
            if (Level_zombie_work* game = Level_zombie_work::instance.get())
                game->points_total += zombie->thisismonster ? kGiantPoints : kZombiePoints;
        }
    }
}

void explosive_barrel::Reflect(ClassBuilder<explosive_barrel>& c) {
    using E = explosive_barrel;
    c.Field("radius", &E::radius)
        .Field("power", &E::power)
        .Field("this_is_mortor_rocket", &E::this_is_mortor_rocket)
        .Field("has_indicator", &E::has_indicator)
        .Field("destroyed", &E::destroyed)
        .Method("explode", &E::explode);
}

}  // namespace sniper
