/*
 * Builds the scenery, then collects and combines it, all within Awake.
 */
#include "core/StaticBacthingDynamically.h"

#include "core/StaticBatcher.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::StaticBacthingDynamically)

namespace sniper {

void StaticBacthingDynamically::Awake() {
    if (!levelsParent) return;
    // Must come before the collection, or the new scenery would be left out of the pieces gathered
    // below.
    if (Environment) Instantiate(Environment, levelsParent.get());
    std::vector<GameObject*> pieces = StaticBatcher::CollectBatchable(levelsParent.get());
    objectsForStaticBatch.assign(pieces.begin(), pieces.end());
    StaticBatcher::Combine(pieces, rootObject.get());
}

}  // namespace sniper
