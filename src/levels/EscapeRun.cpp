/*
 * Gives a living runner this object's children as his new route and sends him off. Every check
 * comes before the first write, so a refused start leaves his old points and gait untouched.
 */
#include "levels/EscapeRun.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::EscapeRun)

namespace sniper {

void EscapeRun::OnEnable() {
    if (!runner) return;
    if (auto* health = runner->GetComponent<DamageManager>(); health && (health->death_bool || health->hp <= 0)) return;
    auto* ai = runner->GetComponent<Behaviour_AI>();
    if (!ai || ai->death) return;

    std::vector<Ref<Transform>> route;
    Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) route.emplace_back(self->GetChild(i));
    if (route.empty()) return;

    ai->points = std::move(route);
    // The old index belonged to the old list and could lie past the new one's end.
    ai->destPoint = 0;
    ai->walk = ai->walk_slow = false;
    ai->run_fun();
    ai->GotoNextPoint();  // off at once, whatever he was walking to
}

}  // namespace sniper
