#pragma once
// A score marker on a zombie: the first frame its zombie is down it notes whether the
// mission's kill score ("total_score") has reached the mission's goal.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DamageManager_zombies;

class DecreaseCounter_zombie : public Component {
public:
    static inline Ref<DecreaseCounter_zombie> instance;  ///< published when it first runs
    static inline bool score_complete_check = false;     ///< the goal was reached at a death

    bool flag = false;  ///< watching

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(ClassBuilder<DecreaseCounter_zombie>& c) { c.Field("flag", &DecreaseCounter_zombie::flag); }
};

}  // namespace sniper
