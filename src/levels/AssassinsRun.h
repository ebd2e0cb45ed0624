#pragma once
// Ten assassins in two colours who break into a run in three waves once few enough targets
// are left (the first threshold is an upper bound, so a count that jumps past it still
// counts), and all halt when none is left. `Level30Work` and `Level41Work` differ only in
// that first threshold.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AssassinsRun : public Component {
public:
    static constexpr float kArmDelay = 1.0f, kRunDelay = 1.0f, kSecondWave = 2.0f, kThirdWave = 5.0f;
    static constexpr float kStopDelay = 0.1f;

    Ref<GameObject> WhiteAssasin1, WhiteAssasin2, WhiteAssasin3, WhiteAssasin4, WhiteAssasin5;
    Ref<GameObject> BlackAssasin1, BlackAssasin2, BlackAssasin3, BlackAssasin4, BlackAssasin5;
    bool runFlag = false, stopFlag = false;  ///< the two thresholds, armed by SetFlag

    void Start() override;
    void Update() override;
    void SetFlag();
    void StartRun();
    void Next3tartRun();
    void Next3tartRun2();
    void StopRun();

    static void Reflect(ClassBuilder<AssassinsRun>& c);

protected:
    /// Targets left at or below which the first wave runs.
    virtual int RunThreshold() const { return 0; }
};

}  // namespace sniper
