#pragma once
// Small steps the level scripts share: the three ways a script tests an actor (present,
// alive, not dead), reaching an actor's controller, animator and agent, the mission-wide
// guards of the rifle, failing the mission, and turning an innocent into a target.
//
// Each step that addresses an actor does nothing when the actor is gone, so a script whose
// optional actor has been killed simply goes on with the rest.

#include <string_view>

#include "platform/object/Ref.h"

namespace sniper {

class Animator;
class AudioSource;
class Behaviour_AI;
class Collider;
class DamageManager;
class GameObject;
class NavMeshAgent;

namespace levelkit {

/// The reference still names a scene object that is not a corpse. A killed actor's body
/// stays in the scene here, so an actor whose health has run out reads as gone too.
bool Present(const Ref<GameObject>& actor);
/// The actor's health is above 0 (false when it has no health component or is gone).
bool Alive(const GameObject* actor);
/// The actor's controller has not died (true when it has none).
bool NotDead(const GameObject* actor);
/// Health 0 or less, for an actor that is there (false when gone or without health).
bool HealthOut(const GameObject* actor);

Behaviour_AI* Ai(const GameObject* actor);
/// The controller's animator, else one on the actor or below it.
Animator* Anim(const GameObject* actor);
NavMeshAgent* Agent(const GameObject* actor);
DamageManager* Health(const GameObject* actor);

void SetBool(const GameObject* actor, std::string_view parameter, bool value);
void SetTrigger(const GameObject* actor, std::string_view parameter);
/// Sets the actor's agent speed, when it has one.
void SetSpeed(const GameObject* actor, float speed);
void SetActive(const Ref<GameObject>& go, bool active);

/// The actor a collider belongs to: the nearest parent with a controller, else with a
/// health component, else the collider's own object.
GameObject* ActorOf(const Collider* collider);

/// The killing shot is not in flight and the gun has not failed the mission.
bool InPlay();
/// The count of targets still to kill (0 without a counter).
int TargetsLeft();
/// Mission lost, through the referee.
void Fail();
/// Stops every actor the way the fail cubes do, then fails the mission.
void HaltAndFail();

/// The innocent stops failing the mission when killed and counts as a target; `tag`
/// (when not empty) becomes its tag.
void InnocentToTarget(GameObject* actor, std::string_view tag);

void Play(const Ref<AudioSource>& source);
void Stop(const Ref<AudioSource>& source);

}  // namespace levelkit
}  // namespace sniper
