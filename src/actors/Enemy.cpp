/*
 * Drives a gunman who patrols until an alert turns him into a pursuer. Start begins the patrol and
 * resolves the player once; walk-point triggers start the pauses. AlertEnemy faces the player,
 * fires one shot and sets FollowPlayer, which lets Update take over: it stands and plays the fire
 * animation at close range and otherwise runs after the player. Update creates no bullets itself,
 * so each shot comes from a call to FireBullet. EnemyHit hands the death to DieInPlace and hides
 * the marker sprite.
 */
#include "actors/Enemy.h"

#include "mission/mission_briefing_script.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/ui/SpriteRenderer.h"

SNIPER_COMPONENT(sniper::Enemy)

namespace sniper {

namespace {
constexpr float kAimedShare = 0.5f;     // draws below this are aimed shots
constexpr float kNearMissShare = 0.65f; // draws below this miss by +1, the rest by -2
constexpr float kNearMissOver = 1.0f;
constexpr float kNearMissUnder = -2.0f;

/// The player rig of the mission briefing; failing that the designer's reference; failing
/// that the object tagged "Player".
Transform* FindPlayer(Transform* designer) {
    // Falls back to a scene search, inactive objects included, when no instance is registered.
    const mission_briefing_script* briefing = mission_briefing_script::instance
                                                  ? mission_briefing_script::instance.get()
                                                  : FindObjectOfType<mission_briefing_script>(true);
    if (briefing && briefing->player) return briefing->player->transform();
    if (designer) return designer;
    GameObject* tagged = GameObject::FindWithTag("Player");
    return tagged ? tagged->transform() : nullptr;
}

/// The overhead marker of a simple gunman: the first sprite renderer on it or below it.
void HideFirstSprite(GameObject* root) {
    if (auto* sprite = root->GetComponentInChildren<SpriteRenderer>()) sprite->SetEnabled(false);
}
}  // namespace

// --- helpers -------------------------------------------------------------------------------

void Enemy::FacePlayerTagged() {
    if (GameObject* player = GameObject::FindWithTag("Player")) transform()->LookAt(player->transform());
}

// --- patrol ----------------------------------------------------------------------------------

void Enemy::Start() {
    StartPatrol();
    // Overwrites the designer's reference, which survives only when the briefing supplies no
    // player.
    Player = FindPlayer(Player.get());
}

void Enemy::OnTriggerEnter(Collider* other) {
    if (other && other->gameObject()->CompareTag("WalkPoint")) StartRoutine(StopAndMove());
}

// --- chase -----------------------------------------------------------------------------------

void Enemy::Update() {
    if (!FollowPlayer) return;
    SetAnimBool("Walk", false);
    SetAnimBool("Fire", true);
    // Without a player only the animation flags above change, since there is no distance to
    // measure.
    if (!Player) return;
    const float distance = math::Distance(transform()->position(), Player->position());
    if (distance < kStandAndFireRange) {
        // The speed is zeroed only until the Fire state is playing; after that this branch has
        // nothing left to change.
        if (!InState("Fire")) {
            if (naveagent) naveagent->speed = 0.0f;
            SetAnimBool("Fire", true);
        }
        return;
    }
    if (!InState("Run")) {
        // Takes back the Fire flag set earlier in this same call, for as long as the Run state is
        // not playing yet.
        SetAnimBool("Fire", false);
        if (naveagent) {
            naveagent->speed = kChaseSpeed;
            if (!naveagent->IsEnabled()) naveagent->SetEnabled(true);
        }
    }
    // Renewed every frame because the player may move.
    if (naveagent) naveagent->SetDestination(Player->position());
}

// --- commands ----------------------------------------------------------------------------------

void Enemy::AlertWithoutFiring() {
    if (naveagent) naveagent->SetEnabled(true);
    FacePlayerTagged();
}

void Enemy::AlertEnemy() {
    AlertWithoutFiring();
    FireBullet();
    FollowPlayer = true;
}

Vector3 Enemy::AimPoint(const Vector3& hit, float v) {
    // Draws of 0.3, 0.6 and 0.9 give the exact point, a shift of +1 on x and z, and a shift of -2
    // on both.
    if (v < kAimedShare) return hit;
    const float shift = v < kNearMissShare ? kNearMissOver : kNearMissUnder;
    return hit + Vector3{shift, 0.0f, shift};
}

void Enemy::FireBullet() {
    FacePlayerTagged();
    const float v = Random::value();
    GameObject* bullet = nullptr;
    // Created before he turns to the hit point, so the bullet starts from the fire point as it
    // stands while he faces the player; without a Hit object it keeps that rotation.
    if (Bullet && OwnFirePoint) bullet = Instantiate(Bullet, OwnFirePoint->position(), OwnFirePoint->rotation());
    if (GameObject* hit = GameObject::FindWithTag("Hit")) {
        transform()->LookAt(hit->transform());
        if (bullet) bullet->transform()->LookAt(AimPoint(hit->transform()->position(), v));
    }
    if (auto* audio = GetComponent<AudioSource>()) {
        audio->volume = kShotVolume;
        if (Shoot) audio->PlayOneShot(Shoot);
    }
}

void Enemy::EnemyHit() {
    DieInPlace();
    HideFirstSprite(gameObject());
}

void Enemy::Reflect(ClassBuilder<Enemy>& c) {
    c.Field("OwnFirePoint", &Enemy::OwnFirePoint)
        .Field("Bullet", &Enemy::Bullet)
        .Field("EnemyAnim", &Enemy::EnemyAnim)
        .Field("WalkingPoint", &Enemy::WalkingPoint)
        .Field("naveagent", &Enemy::naveagent)
        .Field("currentwalkpoint", &Enemy::currentwalkpoint)
        .Field("Player", &Enemy::Player)
        .Field("FollowPlayer", &Enemy::FollowPlayer)
        .Field("EnemyDie", &Enemy::EnemyDie)
        .Field("Shoot", &Enemy::Shoot)
        .Method("AlertEnemy", &Enemy::AlertEnemy)
        .Method("FireBullet", &Enemy::FireBullet)
        .Method("EnemyHit", &Enemy::EnemyHit)
        .Method("PlayerDied", &Enemy::PlayerDied);
}

}  // namespace sniper
