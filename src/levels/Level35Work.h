#pragma once
// Hostages in a room. The gunmen's fire is shown (poses and drawn guns) but takes no health.
// With exactly two targets left the gunmen panic and `TargetGreen`, if alive, jumps from
// his chair and runs; with exactly one left everybody runs. When a gunman falls
// (`DoAnimation`, bound in the template) the survivors turn on the player and `TargetGreen`
// gets nervous and flees along his path. `DieHostages` (bound in the template) executes
// the hostages, but only while exactly four targets are left.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level35Work : public Component {
public:
    static constexpr float kArmDelay = 2.0f;
    static constexpr float kFireDelay = 1.5f;   ///< s from a fall to the survivors' fire
    static constexpr float kGreenRunDelay = 3.0f;
    static constexpr int kHostageTargets = 4;   ///< targets left for the execution to happen
    static constexpr int kHostageToReset = 6;   ///< child of "Characters" hidden and shown again

    Ref<GameObject> TargetGreen, TargetWhite, TargetOrange;
    Ref<GameObject> Chair1, Chair2;          ///< Green's chair, upright and knocked over
    Ref<GameObject> OrangeGun1, OrangeGun2;  ///< holstered and drawn
    Ref<GameObject> WhiteGun1, WhiteGun2;
    Ref<GameObject> GreenPath;               ///< Green's escape path, activated when he runs
    bool flag = false;   ///< the two-left threshold is armed
    bool flag1 = false;  ///< the one-left threshold is armed (set in the template)

    void Start() override;
    void Update() override;

    void SetFlag() { flag = true; }
    void DoAnimation();
    void StartFiring1();
    void StartFiring2();
    void StartFiring3();
    void StartFiring4();
    void StartGreenRun();
    void DieHostages();

    static void Reflect(ClassBuilder<Level35Work>& c);

private:
    void OrangeFires();
    void WhiteFires();
    void SwapChairsAndScareGreen();
    bool greenRan_ = false;
};

}  // namespace sniper
