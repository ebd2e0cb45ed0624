#include "levels/Level27Work.h"

#include "actors/Behaviour_AI.h"
#include "mission/mission_initial_work.h"
#include "platform/object/GameObject.h"
#include "weapon/Gun.h"
#include "weapon/bullet_follow_action.h"

SNIPER_COMPONENT(sniper::Level27Work)

namespace sniper {

void Level27Work::Start() {
    instance = this;
    flag = true;
    ShowOverlay();
}

void Level27Work::OnDestroy() {
    ReturnFireScript::OnDestroy();
    if (instance.get() == this) instance = nullptr;
}

void Level27Work::Update() {
    if (flag && (TargetsLeft() == 2 || ai_bool)) {
        flag = false;
        ai_bool = false;
        Invoke("starts_shooting", kOpenFireDelay);
        if (mission_initial_work::instance) mission_initial_work::instance->panic_fun();
    }
    // The gang wears the player down while he can still fire back: the rifle is usable and
    // no decisive bullet is in flight (the gun is put away while one flies, so a drain tied
    // to a flying bullet could never take a step).
    if (shooting && Gun::Active && !bullet_follow_action::bulletSpawned) DrainStep();
    if (PlayerHealth <= 0.0f && !DeadFlag) {
        DeadFlag = true;
        Fail();
    }
}

void Level27Work::starts_shooting() {
    shooting = true;
    for (GameObject* target : GameObject::FindGameObjectsWithTag("floor")) {
        if (!Present(target)) continue;
        if (Behaviour_AI* ai = Ai(target)) ai->idle_fun();
        FaceAndFire(target, "PlayerCube", "Shoot");
    }
}

void Level27Work::Reflect(ClassBuilder<Level27Work>& c) {
    using L = Level27Work;
    c.Base<ReturnFireScript>()
        .Field("flag", &L::flag)
        .Field("ai_bool", &L::ai_bool)
        .Field("shooting", &L::shooting)
        .Method("starts_shooting", &L::starts_shooting);
}

}  // namespace sniper
