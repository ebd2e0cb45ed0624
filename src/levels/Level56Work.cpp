/*
 * Fills in two hooks of the base script, which keeps the timers and the health watch: OnAction
 * runs last in the gunman's move, OnTimeOut when the health is out.
 */
#include "levels/Level56Work.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Level56Work)

namespace sniper {

void Level56Work::OnAction() {
    if (!Present(extra1)) return;
    if (Behaviour_AI* ai = Ai(extra1.get())) ai->idle_fun();
    SetBool(extra1.get(), "Praying", true);
}

void Level56Work::OnTimeOut() {
    if (DamageManager* health = agent ? agent->GetComponentInChildren<DamageManager>(true) : nullptr) health->hp = 0;
}

}  // namespace sniper
