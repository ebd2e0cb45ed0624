#pragma once
// The pooled bullet of an ordinary shot. The gun activates it at the muzzle, aimed at the
// ray's hit point; it flies straight on every physics step and, on entering a collider,
// hurts the actor it touched or sets off the barrel, car or helicopter it hit. One second
// after its first contact it goes back to the pool (deactivated).

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DamageManager_zombies;

class ProjectileMoveScript : public Component {
public:
    float speed = 0.0f;                  ///< flight speed, units per second (scene data)
    float accuracy = 0.0f;               ///< kept with the bullet's data; not used in flight
    float fireRate = 0.0f;               ///< kept with the bullet's data; not used in flight
    TemplateRef hitPrefab;               ///< hit effect (art); not used in flight
    std::vector<Ref<GameObject>> trails; ///< trail objects (art)
    Ref<Rigidbody> rb;                   ///< its own body, found when it first runs
    Ref<Transform> target;               ///< the last collider it touched

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider* other) override;

    /// Back to the pool.
    void SetBulletDeactive();

    static void Reflect(ClassBuilder<ProjectileMoveScript>& c) {
        c.Field("speed", &ProjectileMoveScript::speed)
            .Field("accuracy", &ProjectileMoveScript::accuracy)
            .Field("fireRate", &ProjectileMoveScript::fireRate)
            .Field("hitPrefab", &ProjectileMoveScript::hitPrefab)
            .Field("trails", &ProjectileMoveScript::trails)
            .Field("rb", &ProjectileMoveScript::rb)
            .Field("target", &ProjectileMoveScript::target)
            .Method("SetBulletDeactive", &ProjectileMoveScript::SetBulletDeactive);
    }

private:
    /// Runs the vehicle or barrel case for `other`; false when `other` is a plain body.
    bool HitProp(Collider* other, class DamageManager* damage);
    /// A rifle hit on a zombie: its damage, the distance and, for the head, the head-shot count.
    void HitZombie(DamageManager_zombies& zombie, Collider& part);
};

}  // namespace sniper
