#pragma once
// The zombie game's analytics: the start of a zombie game, and how long a lost game
// lasted, why it was lost, the weapon tab and the mortar shells fired.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class zombie_analytics : public Component {
public:
    /// Published when it wakes, unless one is published already.
    static inline Ref<zombie_analytics> instance;

    std::string eventName;  ///< the last result event's name; kept when the clock is past 5 minutes

    void Awake() override;
    /// Sends "Level_zombie_start" with "value" = 1.
    void Start() override;
    void OnDestroy() override;

    /// A lost zombie game: "Level_zombie_2min" … "Level_zombie_5min" by the game's clock,
    /// with "value" = 1, "FailReason", "Weapon" (the stored weapon tab) and "MortarFired".
    void CallZombieAnalytics();

    /// The result event's name for the clock at `seconds`; `previous` above 5 minutes.
    static std::string EventNameFor(int seconds, const std::string& previous);

    static void Reflect(ClassBuilder<zombie_analytics>& c);
};

}  // namespace sniper
