#pragma once
// A target who must be killed within `FailureTime` seconds. At a third of the time the HUD's
// warning banner shows (except in the missions whose story gives no warning); at the end,
// if the target still stands, the rifle is usable and no killing shot has been fired, the
// mission is lost. In the old man's mission the escape is then staged: the old man falls
// and the grey-capped target draws back his pistol and runs off along his escape path.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level2FailDueToLostTarget : public Component {
public:
    /// Stored campaign selections ("level_num") whose missions show no warning.
    static constexpr int kNoWarning[] = {9, 13, 16};
    static constexpr int kEscapeMission = 9;  ///< "level_num" of the mission whose escape is staged
    static constexpr const char* kOldMan = "Old man Level 10";
    static constexpr const char* kRunner = "Cap Target Grey Level 10";
    static constexpr const char* kRunPaths = "Paths Run";

    Ref<GameObject> Target;
    float FailureTime = 30.0f;
    Ref<GameObject> warningImg;  ///< the HUD's warning banner, taken when it first runs

    void Start() override;
    void MyFun();
    void MyFun2();

    static void Reflect(ClassBuilder<Level2FailDueToLostTarget>& c);

private:
    void StageEscape();
};

}  // namespace sniper
