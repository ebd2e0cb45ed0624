#pragma once
// A loading bar that fills itself: every frame its value rises by 1 until it is past 100
// (or stops at the slider's own maximum, when that is lower).

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Slider.h"

namespace sniper {

class SliderScript : public Component {
public:
    static constexpr float kFull = 100.0f;  ///< the bar keeps rising while at or below this value

    Ref<Slider> loadingBar;  ///< the bar being filled

    void Update() override;

    static void Reflect(ClassBuilder<SliderScript>& c) { c.Field("loadingBar", &SliderScript::loadingBar); }
};

}  // namespace sniper
