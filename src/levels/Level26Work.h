#pragma once
// Rick and his company: once Rick has stopped at the meeting point (the stop box), his buyer
// is armed ("Criminal") and, ten seconds of conversation later, both walk on, unless only
// one of them is left by then. When exactly one target is left, everyone runs a second
// later, if the rifle is still usable.

#include "levels/TargetsLeftWatch.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace sniper {

class StopManForLevel26;

class Level26Work : public TargetsLeftWatch {
public:
    static constexpr float kConversation = 10.0f, kRunDelay = 1.0f;

    Ref<StopManForLevel26> stoping_box;
    Ref<GameObject> RealTarget1, RealTarget2;
    bool FlagForAfterStopWork = false;

    void Start() override;
    void Update() override;
    void DoNextWork();
    void StartWalkingAfterConversation();
    void MakeRun();

    static void Reflect(ClassBuilder<Level26Work>& c);

protected:
    bool Matches(int left) const override { return left == 1; }
    void React() override { Invoke("MakeRun", kRunDelay); }
};

}  // namespace sniper
