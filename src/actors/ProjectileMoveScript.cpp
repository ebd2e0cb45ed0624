#include "actors/ProjectileMoveScript.h"

#include "actors/ComponentByName.h"
#include "actors/DamageManager.h"
#include "actors/GunLink.h"
#include "mission/mission_initial_work.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::ProjectileMoveScript)

namespace sniper {

namespace {
// The explosives (barrels and the car's breakup) are reached by class name until the
// explosive_barrel and _explosion classes exist.

/// `cls` on `go` or its parents, unless it has already gone off (`destroyed`).
Component* Intact(GameObject* go, std::string_view cls) {
    Component* c = byname::InParents(go, cls);
    return c && !byname::BoolField(c, "destroyed") ? c : nullptr;
}

/// A vehicle hit: tear it apart, then set off its fuel.
void BlowUpVehicle(GameObject* part) {
    // when _explosion and explosive_barrel exist: call them through their headers
    byname::Call(Intact(part, "_explosion"), "destroy_success");
    byname::Call(Intact(part, "explosive_barrel"), "explode");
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
    target = other->transform();
    auto* damage = other->GetComponentInParent<DamageManager>();

    if (HitProp(other, damage)) {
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
        // when explosive_barrel exists: explode it through its header
        byname::Call(byname::InParents(go, "explosive_barrel"), "explode");
        return true;
    }
    if (go->name() == "Real Car") {
        // when Level17 exists: reach its story script through its header
        if (Component* story = byname::On(other->transform()->root()->gameObject(), "Level17"))
            story->SetEnabled(true);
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

void ProjectileMoveScript::SetBulletDeactive() { gameObject()->SetActive(false); }

}  // namespace sniper
