#pragma once
// A game engine with the test actors of content/templates/fixtures/actors: a human actor
// (capsule body, head and hips, rifle with muzzle flash) and a yard with a walking guard.

#include <string>
#include <vector>

#include "actors/Behaviour_AI.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/ContentLibrary.h"
#include "support/GameFixture.h"

namespace sniper::test {

class BehaviourFixture : public GameFixture {
protected:
    /// A standing human actor, started (one frame run).
    Behaviour_AI* Human() {
        GameObject* go = Spawn("fixture_actor_human");
        Frames(1);
        return go ? go->GetComponent<Behaviour_AI>() : nullptr;
    }
    /// An actor built from an inline description; its Behaviour_AI.
    Behaviour_AI* Actor(const std::string& behaviourFields, bool withAgent = true, bool withAnimator = true) {
        std::string yaml = "name: Actor\ncomponents:\n";
        if (withAgent) yaml += "  - NavMeshAgent: { speed: 3.5 }\n";
        if (withAnimator) yaml += "  - Animator: { controller: Human }\n";
        yaml += "  - Behaviour_AI: { " + std::string(withAnimator ? "anim: ., " : "") + behaviourFields + " }\n";
        GameObject* go = Load(yaml);
        return go ? go->GetComponent<Behaviour_AI>() : nullptr;
    }
    static Animator* Anim(Behaviour_AI* ai) { return ai->gameObject()->GetComponent<Animator>(); }
    static NavMeshAgent* Agent(Behaviour_AI* ai) { return ai->gameObject()->GetComponent<NavMeshAgent>(); }
    static GameObject* Flash(Behaviour_AI* ai) {
        return ai->gun_mine ? ai->gun_mine->transform()->GetChild(0)->gameObject() : nullptr;
    }
};

}  // namespace sniper::test
