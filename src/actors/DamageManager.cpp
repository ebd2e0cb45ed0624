#include "actors/DamageManager.h"
#include "core/Saturating.h"

#include <string>

#include "actors/Civilian.h"
#include "actors/ComponentByName.h"
#include "actors/Enemy.h"
#include "actors/FlyingEnemy.h"
#include "actors/GunLink.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "levels/LevelFailOnCubeTouch.h"
#include "mission/EnemyCounter.h"
#include "mission/SoundControllerGamePlay.h"
#include "mission/mission_initial_work.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::DamageManager)

namespace sniper {

namespace {
constexpr const char* kHeadBone = "mixamorig:Head";
constexpr int kZombieMode = 3;
constexpr const char* kGroundBloodTemplate = "blood_clot_onland";
// A mission with killable people in it reads their pool of blood ahead with it.
[[maybe_unused]] const bool kBloodReadAhead =
    (ContentLibrary::AddStartTemplate("DamageManager", kGroundBloodTemplate), true);
const Vector3 kGroundBloodOffset{-0.04f, 0.1f, 0.07f};

void AddToStored(const char* key, int amount) { Prefs().SetInt(key, SaturatingAdd(Prefs().GetInt(key, 0), amount)); }
}  // namespace

void DamageManager::Start() {
    aiScript = GetComponent<Behaviour_AI>();
    animator = GetComponent<Animator>();

    // The pool of blood under the body waits, hidden, for the death.
    if (TemplateAsset* asset = Engine::Get().content().FindTemplate(kGroundBloodTemplate)) {
        if (GameObject* clot = Instantiate(TemplateRef(asset), transform())) {
            clot->transform()->SetLocalPosition(kGroundBloodOffset);
            clot->SetActive(false);
            clot_on_land = clot;
        }
    }
    flag = true;
}

void DamageManager::ApplyDamage(int damage, Transform* hitPoint) {
    if (hp <= 0) return;  // the dead take no damage and score nothing

    const bool onHead = hitPoint && hitPoint->gameObject()->name() == kHeadBone;
    ++(onHead ? headHits : offHeadHits);
    if (hitPoint) {
        if (onHead) {
            AddToStored(keys::head_shot_score, 20);
            gunlink::HeadShot();
        } else {
            AddToStored(keys::body_shot_score, 10);
        }
        if (gunlink::CurrentGun()) gunlink::SetClot(hitPoint->position());
    }

    hp -= damage;
    if (hp <= 0) {
        Dead();
        return;
    }
    if (aiScript) aiScript->got_hit();
}

void DamageManager::Dead() {
    DisableColliders();
    ShowGroundBlood();

    if (animator) {
        animator->speed = 1.0f;  // the wait-for-bullet command may have frozen it
        animator->Play("DeathAnim" + std::to_string(Random::Range(1, 5)));
    }

    if (FlyingEnemy* flying = GetComponent<FlyingEnemy>()) {
        if (auto* body = GetComponent<Rigidbody>()) body->useGravity = true;
        flying->SetEnabled(false);  // the body drops
    }
    // A patrolling gunman stops patrolling and chasing where he falls.
    if (Enemy* gunman = GetComponent<Enemy>()) gunman->EnemyHit();
    // A dead actor no longer fails the mission by reaching its goal.
    if (auto* goalWatch = GetComponent<LevelFailOnCubeTouch>()) goalWatch->SetEnabled(false);

    if (EnemyCounter* counter = EnemyCounter::instance) {
        if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->playKillShot();
        if (isLevel39HeliMovement) {
            // The rider is down: the helicopter may leave its point.
            if (helicopterIns) helicopterIns->isCanMoveToNextPoint = true;
            if (helicopterLevel40Ins) helicopterLevel40Ins->isCanMoveToNextPoint = true;
        }
        // In zombie mode nobody with this health component is a target: the zombies carry
        // their own, and the counter there only says that the game is on (the countdown
        // and the giants run while it is above zero). A civilian shot loses that game; it
        // must neither stop the clock nor count down to a win.
        if (mode_selection_script::game_mode_number != kZombieMode) CountDown(*counter);
    }

    death_bool = true;

    if (no_ragdoll) {
        if (aiScript) aiScript->death_fun();
        no_ragdoll = false;
        if (auto* body = GetComponent<Rigidbody>()) {
            if (animator) animator->applyRootMotion = false;
            body->isKinematic = false;
            body->drag = 0.0f;
        }
        return;  // a body handed to physics scores nothing
    }

    if (isDeath) return;
    isDeath = true;
    if (aiScript) aiScript->death_fun();
    // A passer-by has no controller: his own walk ends in his fall and bleeding.
    if (Civilian* passerBy = GetComponent<Civilian>()) passerBy->EnemyHit();
    AddToStored(keys::total_score, 100);
}

void DamageManager::CountDown(EnemyCounter& counter) {
    const int before = counter.TotalEnemies();
    counter.SetTotalEnemies(before - 1);
    // Every surviving actor resumes moving once, when the last target falls; extra kills
    // after that (the count going below zero) do not repeat it.
    if (before > 0 && counter.TotalEnemies() <= 0)
        if (mission_initial_work::instance) mission_initial_work::instance->AfterHit();
}

void DamageManager::DisableColliders() {
    if (aiScript && aiScript->it_is_vehicle) return;
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>()) c->SetEnabled(false);
}

void DamageManager::ShowGroundBlood() {
    if (clot_on_land && isShowGroundBlood) clot_on_land->SetActive(true);
}

}  // namespace sniper
