#include "actors/gun_shooting_enemy.h"

#include <algorithm>

#include "mission/GameStat.h"
#include "platform/object/GameObject.h"
#include "platform/object/Math.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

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

// Projectiles still flying finish their flight and are then removed.
void gun_shooting_enemy::OnDisable() {
    CancelInvoke();
    const double now = Time::time();
    for (const Flight& f : flying_)
        if (f.shot) Destroy(f.shot.get(), static_cast<float>(std::max(0.0, f.until - now)));
    flying_.clear();
}

Transform* gun_shooting_enemy::Rack() {
    if (!rack_) {
        rack_ = CreateGameObject(kRackName, transform());
        rack_->SetActive(false);
    }
    return rack_->transform();
}

// The projectiles are built on a switched-off rack on the rifleman, one a frame or so
// while the briefing is up, so nothing of them wakes (no body in the physics, no sound)
// until a shot sends one off.
void gun_shooting_enemy::WarmUp() {
    if (!bullet || !bullet_pos || static_cast<int>(ready_.size() + flying_.size()) >= kRackSize) return;
    if (GameObject* shot = Instantiate(bullet, Rack())) ready_.emplace_back(shot);
    Invoke("WarmUp", kWarmUpStep);
}

// A rifleman without a health component cannot be killed and so keeps firing.
bool gun_shooting_enemy::ActorAlive() const { return !health_ || health_->hp > 0; }

// The fight is over once the mission is lost (the halt that freezes everyone where he
// stands comes only seconds later), and a frozen actor (his animator stopped) holds his
// fire until he is let go again: either way no shot leaves his muzzle, forced or not.
bool gun_shooting_enemy::HoldsFire() const {
    if (GameStat::instance && GameStat::instance->flag_fail) return true;
    return anim_ && !anim_->IsEnabled();
}

void gun_shooting_enemy::shoot() {
    Recycle();
    if (HoldsFire()) return;
    if (anim_ && anim_->CurrentStateName() == kShootingState) FireOne();
    if (shoot_exception_bcoz_of_zarek) FireOne();
}

void gun_shooting_enemy::FireOne() {
    if (!ActorAlive()) return;
    if (bullet_val == 1 && bullet && bullet_pos) {
        const int yaw = Random::Range(bulet_y_min, bulet_y_max);
        const int pitch = Random::Range(-bulet_x_min, -bulet_x_max);
        if (GameObject* shot = Shot(math::Euler(static_cast<float>(pitch), static_cast<float>(yaw), 0.0f)))
            flying_.push_back({Ref<GameObject>(shot), Time::time() + kProjectileLife});
    }
    bullet_val = 1;
}

GameObject* gun_shooting_enemy::Shot(const Quaternion& rotation) {
    std::erase_if(ready_, [](const Ref<GameObject>& shot) { return !shot; });
    if (ready_.empty()) return Instantiate(bullet, bullet_pos->position(), rotation);
    GameObject* shot = ready_.front().get();  // the one longest on the rack
    ready_.erase(ready_.begin());
    shot->transform()->SetPosition(bullet_pos->position());
    shot->transform()->SetRotation(rotation);
    shot->transform()->SetParent(nullptr);  // off the rack: it wakes where it leaves the muzzle
    return shot;
}

void gun_shooting_enemy::Recycle() {
    const double now = Time::time();
    std::erase_if(flying_, [&](const Flight& f) {
        if (!f.shot) return true;  // it hit something and is gone
        if (f.until > now) return false;
        f.shot->transform()->SetParent(Rack());
        ready_.push_back(f.shot);
        return true;
    });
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
