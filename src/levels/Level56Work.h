#pragma once
// The second hostage mission: as the first, with a faster countdown (10 every half
// second), a later stop of the hostage, a bystander `extra1` who kneels and prays when
// the gunman moves in, and the controls left in place at the end.

#include "levels/Level55Work.h"

namespace sniper {

class Level56Work : public Level55Work {
public:
    Ref<GameObject> extra1;  ///< the praying bystander

    static void Reflect(ClassBuilder<Level56Work>& c) { c.Base<Level55Work>().Field("extra1", &Level56Work::extra1); }

protected:
    float AgentStopDelay() const override { return 5.0f; }
    float TickPeriod() const override { return 0.5f; }
    void OnStart() override {}
    void OnAction() override;
    void OnEnemyStop() override {}
    void OnTimeOut() override;
};

}  // namespace sniper
