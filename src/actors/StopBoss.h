#pragma once
// A trigger on a fleeing boss's escape route. The first actor body to reach any such
// trigger in a run of the game is stopped there (and in campaign mission 47 that fails
// the mission); the second is stopped and raises his hands. Each trigger works once and
// is then switched off. The two flags are shared by every trigger and last for the whole
// run of the application: a restarted mission does not reset them.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class StopBoss : public Component {
public:
    static inline bool check = false;   ///< the first stop has happened in this run
    static inline bool check2 = false;  ///< the second stop has happened in this run

    static constexpr int kFailingMissionIndex = 46;  ///< stored "level_num" where the first stop fails

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<StopBoss>&) {}

private:
    void StopActor(GameObject* body, bool handsUp);
};

}  // namespace sniper
