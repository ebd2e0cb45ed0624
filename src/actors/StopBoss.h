#pragma once
// A trigger on a fleeing boss's escape route. The first actor body to reach any such
// trigger in a try of the mission is stopped there (and in campaign mission 47 that fails
// the mission); the second is stopped and raises his hands. Each trigger works once and
// is then switched off. The two flags are shared by every trigger of the mission; they
// belong to the try: when the first trigger of a fresh mission scene wakes (no trigger of
// the try before is left), both are cleared, so a restarted mission stops its boss again.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class StopBoss : public Component {
public:
    static inline bool check = false;   ///< the first stop has happened in this try
    static inline bool check2 = false;  ///< the second stop has happened in this try

    static constexpr int kFailingMissionIndex = 46;  ///< stored "level_num" where the first stop fails

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<StopBoss>&) {}

private:
    void StopActor(GameObject* body, bool handsUp);

    static inline std::vector<Ref<StopBoss>> woken_;  // triggers woken (gone ones read as null)
};

}  // namespace sniper
