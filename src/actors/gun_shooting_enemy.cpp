#include "actors/gun_shooting_enemy.h"

#include "platform/object/GameObject.h"
#include "platform/object/Math.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"

SNIPER_COMPONENT(sniper::gun_shooting_enemy)

namespace sniper {

void gun_shooting_enemy::Start() {
    instance = this;
    health_ = GetComponentInParent<DamageManager>();
    anim_ = GetComponentInParent<Animator>();
    if (!anim_) anim_ = GetComponentInChildren<Animator>();
    if (!ActorAlive()) return;
    InvokeRepeating("shoot", kFirstVolley, kVolleyPeriod);
    Invoke("WarmUp", kWarmUpDelay);
}

void gun_shooting_enemy::OnDisable() { CancelInvoke(); }

// The copy is built under a switched-off rack on the rifleman, so nothing of it wakes (no
// body in the physics, no sound) until the shot sends it off.
void gun_shooting_enemy::WarmUp() {
    if (ready_ || !bullet || !bullet_pos) return;
    GameObject* rack = CreateGameObject(kRackName, transform());
    rack->SetActive(false);
    ready_ = Instantiate(bullet, rack->transform());
}

// A rifleman without a health component cannot be killed and so keeps firing.
bool gun_shooting_enemy::ActorAlive() const { return !health_ || health_->hp > 0; }

void gun_shooting_enemy::shoot() {
    if (anim_ && anim_->CurrentStateName() == kShootingState) FireOne();
    if (shoot_exception_bcoz_of_zarek) FireOne();
}

void gun_shooting_enemy::FireOne() {
    if (!ActorAlive()) return;
    if (bullet_val == 1 && bullet && bullet_pos) {
        const int yaw = Random::Range(bulet_y_min, bulet_y_max);
        const int pitch = Random::Range(-bulet_x_min, -bulet_x_max);
        if (GameObject* shot = Shot(math::Euler(static_cast<float>(pitch), static_cast<float>(yaw), 0.0f)))
            Destroy(shot, kProjectileLife);
    }
    bullet_val = 1;
}

GameObject* gun_shooting_enemy::Shot(const Quaternion& rotation) {
    if (!ready_) return Instantiate(bullet, bullet_pos->position(), rotation);
    GameObject* shot = ready_.get();
    ready_.reset();
    shot->transform()->SetPosition(bullet_pos->position());
    shot->transform()->SetRotation(rotation);
    shot->transform()->SetParent(nullptr);  // off the rack: it wakes where it leaves the muzzle
    return shot;
}

void gun_shooting_enemy::Reflect(ClassBuilder<gun_shooting_enemy>& c) {
    c.Field("bullet", &gun_shooting_enemy::bullet)
        .Field("bullet_val", &gun_shooting_enemy::bullet_val)
        .Field("bullet_pos", &gun_shooting_enemy::bullet_pos)
        .Field("shoot_exception_bcoz_of_zarek", &gun_shooting_enemy::shoot_exception_bcoz_of_zarek)
        .Field("bulet_y_min", &gun_shooting_enemy::bulet_y_min)
        .Field("bulet_y_max", &gun_shooting_enemy::bulet_y_max)
        .Field("bulet_x_min", &gun_shooting_enemy::bulet_x_min)
        .Field("bulet_x_max", &gun_shooting_enemy::bulet_x_max)
        .Method("shoot", &gun_shooting_enemy::shoot)
        .Method("WarmUp", &gun_shooting_enemy::WarmUp);
}

}  // namespace sniper
