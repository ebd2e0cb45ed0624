#include "levels/ActorDownCall.h"

#include "actors/DamageManager.h"

SNIPER_COMPONENT(sniper::ActorDownCall)

namespace sniper {

void ActorDownCall::Update() {
    down_.resize(who.size(), false);
    for (std::size_t i = 0; i < who.size(); ++i) {
        if (down_[i]) continue;
        // A body removed from the scene is down as well as one whose health ran out.
        const DamageManager* health = who[i] ? who[i]->GetComponent<DamageManager>() : nullptr;
        if (who[i] && (!health || health->hp > 0)) continue;
        down_[i] = true;
        for (MethodBinding& call : onDown) call.Invoke();
    }
}

}  // namespace sniper
