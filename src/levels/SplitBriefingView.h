#pragma once
// The second view of a split-screen briefing: a camera of the mission that fills the half
// of the screen the briefing camera leaves (the briefing camera is pushed half off screen
// while the HUD's split-screen image is up). It draws only while that image is up; once
// play begins and the image goes, its object is switched off for the rest of the mission.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SplitBriefingView : public Component {
public:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

    /// The HUD shows the split-screen briefing.
    static bool SplitShown();

    static void Reflect(ClassBuilder<SplitBriefingView>&) {}

private:
    void Follow();
};

}  // namespace sniper
