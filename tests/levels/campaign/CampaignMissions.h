#pragma once
// Campaign missions 1 to 16 as their briefings promise them: the statement each template
// carries, how many targets and innocents it stages, whether it allows only so many
// bullets, how many rifle hits a target takes, what the scene does when the alarm goes (the
// broadcast the level's alarm sends through the roster at the first shot) and whether the
// mission can be lost by a rule of its own besides an innocent's death.

#include <ostream>
#include <string>
#include <vector>

#include "actors/DamageManager.h"
#include "actors/FlyingEnemy.h"
#include "levels/FailDueToInnocentKill.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace sniper::test {

enum class Alarm { None, Panic, Run, ShootBack };

struct CampaignCase {
    int number;               ///< 1-based campaign mission
    const char* statement;    ///< the campaign briefing statement, word for word
    int targets;
    int innocents;
    int bulletLimit;          ///< 0: no limit
    int hitsPerTarget;        ///< rifle hits (55 damage each) a target takes
    Alarm alarm;
    bool ownRule = false;     ///< lost by a rule of its own (an escape, a time limit, return fire)
};

inline std::ostream& operator<<(std::ostream& os, const CampaignCase& c) { return os << "Level_" << c.number; }

inline const std::vector<CampaignCase>& CampaignCases() {
    static const std::vector<CampaignCase> cases = {
        {1, "Kill them with one bullet. they are discussing how to take over the city.", 2, 3, 1, 1, Alarm::None},
        {2, "He's monitoring the government agents. Kill him.", 1, 3, 0, 1, Alarm::Panic},
        {3, "Vultures have held a woman hostage to get at you. They are waiting for you to come. Save her.", 3, 2, 0,
         1, Alarm::None},
        {4, "The policemen are stuck, help them in taking down the vultures.", 3, 2, 0, 1, Alarm::Run},
        {5, "Make the way for prisoner van clear, before the vultures free the prisoners.", 3, 2, 0, 1,
         Alarm::ShootBack},
        {6, "They are the trained vultures equipped with modern technology who will spread chaos. Eliminate them.", 3,
         2, 0, 2, Alarm::None},
        {7, "The vultures are going to flee. Go get them.", 3, 2, 0, 1, Alarm::None},
        {8, "It's a chaotic world. They are going to destroy this building. Kill them.", 3, 3, 0, 1, Alarm::Run},
        {9, "They have taken over the city. Everyone is scared. Eliminate them all.", 4, 3, 0, 1, Alarm::None, true},
        {10, "They think the city is thier kingdom. Make them realize, it is not. Kill them.", 2, 2, 0, 1, Alarm::Run,
         true},
        {11, "A mafia associate is identified. Take a clean shot of enemy with parachute", 1, 2, 0, 1, Alarm::None,
         true},
        {12, "Steve, an undercover enemy agent is going out of the town. Eliminate him before he can get into the car",
         1, 2, 0, 1, Alarm::Run, true},
        {13, "Three robbers are escaping after robbing a store nearby. Shoot them.", 3, 2, 0, 1, Alarm::Run, true},
        {14, "An IT guy is assisting his gang in an on-going operation. Eliminate him before he succeeds.", 1, 1, 0, 1,
         Alarm::Run, true},
        {15, "An intelligence exchange is taking place at the street café. Kill the guy having beard to prevent an "
             "intelligence leak.",
         1, 3, 0, 1, Alarm::Run},
        {16, "Police has reached to prevent robbery before the female robber enters the shop. Kill the culprit", 1, 3,
         0, 1, Alarm::Run, true},
    };
    return cases;
}

inline std::string TemplateName(int number) { return "Level_" + std::to_string(number); }

/// Every person of a mission: the objects carrying a health component.
inline std::vector<GameObject*> People(const GameObject* mission) {
    std::vector<GameObject*> out;
    for (DamageManager* health : mission->GetComponentsInChildren<DamageManager>(true)) out.push_back(health->gameObject());
    return out;
}

inline bool IsInnocent(const GameObject* person) { return person->GetComponent<FailDueToInnocentKill>() != nullptr; }

inline std::vector<GameObject*> Targets(const GameObject* mission) {
    std::vector<GameObject*> out;
    for (GameObject* p : People(mission))
        if (!IsInnocent(p)) out.push_back(p);
    return out;
}

inline std::vector<GameObject*> Innocents(const GameObject* mission) {
    std::vector<GameObject*> out;
    for (GameObject* p : People(mission))
        if (IsInnocent(p)) out.push_back(p);
    return out;
}

inline GameObject* Bone(const GameObject* person, const char* name) {
    Transform* bone = person->transform()->Find(name);
    return bone ? bone->gameObject() : nullptr;
}

inline GameObject* Head(const GameObject* person) { return Bone(person, "mixamorig:Head"); }

/// A flyer (a parachutist) comes down on physics along its route: it walks on no navigation
/// mesh and has no agent.
inline bool Flies(const GameObject* person) { return person->GetComponent<FlyingEnemy>() != nullptr; }

}  // namespace sniper::test
