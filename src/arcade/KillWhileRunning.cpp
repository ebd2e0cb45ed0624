#include "arcade/KillWhileRunning.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "platform/navigation/NavMeshAgent.h"

SNIPER_COMPONENT(sniper::KillWhileRunning)

namespace sniper {

void KillWhileRunning::Start() {
    if (!health) health = GetComponentInParent<DamageManager>();
    if (!ai) ai = GetComponentInParent<Behaviour_AI>();
}

bool KillWhileRunning::Running() const {
    if (!ai || !ai->run || ai->death) return false;
    const NavMeshAgent* agent = ai->agent.get();
    return !agent || agent->speed > 0.0f;
}

void KillWhileRunning::Update() {
    if (decided || !health) return;
    if (health->hp > 0) {
        // While the decisive bullet flies he is frozen: keep the gait he had when it was fired.
        if (!ai || !ai->wait_for_bullet) running = Running();
        return;
    }
    if (running) {
        decided = true;  // he fell running: the rule is kept
        return;
    }
    LoseMission();
}

}  // namespace sniper
