#pragma once
// A mission roster over a handful of actors built in code. Each actor has a navigation
// agent, the human animator, a behaviour controller with a rifle and a spare weapon, and,
// when asked, a health component (the ordinary one or the zombie one). Actors are children
// of the "Mission" object, which carries the mission_initial_work.

#include <string>
#include <vector>

#include "actors/Behaviour_AI.h"
#include "actors/ComponentByName.h"
#include "actors/DamageManager.h"
#include "core/mode_selection_script.h"
#include "mission/mission_initial_work.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "support/GameFixture.h"

namespace sniper::test {

struct ActorKind {
    std::string name;
    std::string behaviour;                 ///< extra Behaviour_AI fields, "can_run: true"
    std::string health = "DamageManager";  ///< health class, or "" for none
    bool killed = false;                   ///< killed before the test's command
};

class CommandsFixture : public GameFixture {
protected:
    void SetUp() override { mode_selection_script::game_mode_number = 0; }
    void TearDown() override { mode_selection_script::game_mode_number = 0; }

    /// "[Mission/A, Mission/B]"
    static std::string List(const std::vector<std::string>& names) {
        std::string out = "[";
        for (const std::string& n : names) out += (out.size() > 1 ? ", " : "") + ("Mission/" + n);
        return out + "]";
    }
    static std::vector<std::string> Names(const std::vector<ActorKind>& kinds) {
        std::vector<std::string> out;
        for (const ActorKind& k : kinds) out.push_back(k.name);
        return out;
    }

    /// Builds the mission with `roster` (the mission_initial_work fields, without braces)
    /// and the actors, runs one frame so everything has started, then kills the actors
    /// marked `killed`.
    mission_initial_work* Mission(const std::vector<ActorKind>& actors, const std::string& roster,
                                  const std::string& moreChildren = "") {
        std::string yaml = "name: Mission\ncomponents:\n  - mission_initial_work: { " + roster + " }\n";
        if (!actors.empty() || !moreChildren.empty()) yaml += "children:\n";
        for (const ActorKind& a : actors) {
            const std::string self = "Mission/" + a.name;
            yaml += "  - name: " + a.name + "\n"
                    "    components:\n"
                    "      - NavMeshAgent: { speed: 3.5 }\n"
                    "      - Animator: { controller: Human }\n";
            if (!a.health.empty()) yaml += "      - " + a.health + ": {}\n";
            yaml += "      - Behaviour_AI: { anim: ., gun_mine: " + self + "/Gun, gun_mine_2: " + self + "/Gun2" +
                    (a.behaviour.empty() ? "" : ", " + a.behaviour) + " }\n"
                    "    children:\n"
                    "      - name: Marker\n"
                    "        active: false\n"
                    "      - name: Gun\n"
                    "        children: [ {name: Flash, active: false} ]\n"
                    "      - name: Gun2\n"
                    "        active: false\n";
        }
        yaml += moreChildren;
        GameObject* root = Load(yaml);
        Frames(1);
        for (const ActorKind& a : actors)
            if (a.killed) Kill(a.name);
        return root ? root->GetComponent<mission_initial_work>() : nullptr;
    }

    /// Removes the mission at once, so that a table's next case can build its own.
    void DestroyImmediateMission() { DestroyImmediate(Find("Mission")); }
    static void DestroyImmediate(GameObject* go) {
        if (go) CurrentWorld().DestroyImmediate(go);
    }

    GameObject* Actor(const std::string& name) { return Find("Mission/" + name); }
    Behaviour_AI* AI(const std::string& name) { return Actor(name)->GetComponent<Behaviour_AI>(); }
    Animator* Anim(const std::string& name) { return Actor(name)->GetComponent<Animator>(); }
    NavMeshAgent* Agent(const std::string& name) { return Actor(name)->GetComponent<NavMeshAgent>(); }

    /// A death as a shot or a blast deals it; a zombie's health simply runs out.
    void Kill(const std::string& name) {
        GameObject* go = Actor(name);
        if (auto* health = go->GetComponent<DamageManager>()) health->ApplyDamage(1000);
        if (Component* zombie = byname::On(go, "DamageManager_zombies")) byname::SetField(zombie, "hp", "0");
    }
};

}  // namespace sniper::test
