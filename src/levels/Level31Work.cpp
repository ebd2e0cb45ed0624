/*
 * Chains two timers to the loss, checking InPlay again at 120 s and 130 s.
 */
#include "levels/Level31Work.h"

#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level31Work)

namespace sniper {

void Level31Work::DoWork() {
    if (levelkit::InPlay()) Invoke("Failure", kFailAfter);
}

void Level31Work::Failure() {
    if (levelkit::InPlay()) levelkit::Fail();
}

}  // namespace sniper
