#pragma once
// The health of every killable actor in a mission: people, animals and vehicles a shot can
// kill. A hit is resolved on the collider it touched; only the head bone
// ("mixamorig:Head") counts differently from the rest of the body, for the shot bonus.
// A death disables the body's colliders, plays a death animation, lowers the target
// counter (not in zombie mode, where nobody it guards is a target) and, when the counter
// runs out, sets every surviving actor moving again.

#include <vector>

#include "actors/Behaviour_AI.h"
#include "actors/MovementonHelicopterLevel40.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class EnemyCounter;
class Transform;

class DamageManager : public Component {
public:
    std::vector<TemplateRef> deadbody;   ///< corpse templates (scene data, not read here)
    std::vector<AudioClipRef> hitsound;  ///< hit sounds (scene data, not read here)
    int hp = 100;                        ///< current health; 0 or less is dead. Level scripts read and write it
    int Score = 10;                      ///< points value (scene data, not read here)
    float distancedamage = 0.0f;         ///< not read here
    bool flag = false;                   ///< set once the component has started
    bool no_ragdoll = false;             ///< death hands the body to physics and awards no score
    bool has_indicaor = false;           ///< marker for the target indicators
    Ref<GameObject> clot_on_land;        ///< the ground-blood pool under the body, made at start
    bool finalHit = false;               ///< set by the gun: the bullet camera carries the killing shot
    Ref<Animator> animator;              ///< the actor's animator, found at start
    bool death_bool = false;             ///< true from the death on; never cleared
    bool isShowGroundBlood = true;       ///< show the ground-blood pool at death
    Ref<Behaviour_AI> aiScript;          ///< the actor's controller, found at start; may be absent
    bool isLevel39HeliMovement = false;  ///< a scripted helicopter route waits for this death
    // Reached by name: the scripted helicopter routes are level scripts not built yet.
    Ref<MovementPointsForHelicopter> helicopterIns;        ///< the helicopter this rider holds at its point
    Ref<MovementonHelicopterLevel40> helicopterLevel40Ins; ///< the same, for the other helicopter mover
    bool isDeath = false;                ///< the score of the ordinary death was awarded
    // Where the hits landed, for the mission rules that care (a head shot only): kept at run
    // time, counted only while the actor still lived.
    int headHits = 0;                    ///< rifle hits on the head bone
    int offHeadHits = 0;                 ///< every other hit: body shots and blasts

    void Start() override;

    /// The one entry point for damage. `hitPoint` is the transform of the collider the
    /// shot touched, or null for blast damage (no head/body bonus, no blood spray).
    /// A dead actor takes no more damage and scores nothing.
    void ApplyDamage(int damage, Transform* hitPoint = nullptr);
    /// The death sequence; run by ApplyDamage when health runs out.
    void Dead();
    /// Disables every collider on the active objects of the actor (vehicles keep theirs).
    void DisableColliders();
    /// Lowers the target counter by this death (and sets everyone moving at zero).
    void CountDown(EnemyCounter& counter);
    /// Shows the ground-blood pool when the actor has one and it is wanted.
    void ShowGroundBlood();

    /// Blast damage by name (barrels and vehicle explosions reach it this way too).
    void ApplyBlastDamage(int damage) { ApplyDamage(damage, nullptr); }

    static void Reflect(ClassBuilder<DamageManager>& c) {
        c.Field("deadbody", &DamageManager::deadbody)
            .Field("hitsound", &DamageManager::hitsound)
            .Field("hp", &DamageManager::hp)
            .Field("Score", &DamageManager::Score)
            .Field("distancedamage", &DamageManager::distancedamage)
            .Field("flag", &DamageManager::flag)
            .Field("no_ragdoll", &DamageManager::no_ragdoll)
            .Field("has_indicaor", &DamageManager::has_indicaor)
            .Field("clot_on_land", &DamageManager::clot_on_land)
            .Field("finalHit", &DamageManager::finalHit)
            .Field("animator", &DamageManager::animator)
            .Field("death_bool", &DamageManager::death_bool)
            .Field("isShowGroundBlood", &DamageManager::isShowGroundBlood)
            .Field("aiScript", &DamageManager::aiScript)
            .Field("isLevel39HeliMovement", &DamageManager::isLevel39HeliMovement)
            .Field("helicopterIns", &DamageManager::helicopterIns)
            .Field("helicopterLevel40Ins", &DamageManager::helicopterLevel40Ins)
            .Field("isDeath", &DamageManager::isDeath)
            .Method("Dead", &DamageManager::Dead)
            .Method("DisableColliders", &DamageManager::DisableColliders)
            .Method("ApplyBlastDamage", &DamageManager::ApplyBlastDamage);
    }
};

}  // namespace sniper
