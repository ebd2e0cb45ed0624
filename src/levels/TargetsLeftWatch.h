#pragma once
// The armed threshold several level scripts share: `SetFlag`, a moment after the script
// first runs, arms it; from then on each frame compares the number of targets left with
// the script's threshold and, on the first match, disarms and runs the reaction once.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class TargetsLeftWatch : public Component {
public:
    bool flag = false;  ///< armed

    void Start() override;
    void Update() override;
    void SetFlag() { flag = true; }

    static void Reflect(ClassBuilder<TargetsLeftWatch>& c) {
        c.Field("flag", &TargetsLeftWatch::flag).Method("SetFlag", &TargetsLeftWatch::SetFlag);
    }

protected:
    /// Seconds from the first run to arming.
    virtual float ArmDelay() const { return 2.0f; }
    /// Whether `left` targets is the count the script waits for.
    virtual bool Matches(int left) const { return false; }
    virtual void React() {}
};

}  // namespace sniper
