#pragma once
// The settings panel reachable outside the menu: look sensitivity and the fire-control
// layout, as on the menu's settings, with a cover over the top bar while it is open.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace sniper {

class Sensivityslider : public Component {
public:
    Ref<Slider> sensitcitySlider;
    Ref<Toggle> PlaySideToggle_first;   ///< "controlSide" 0
    Ref<Toggle> PlaySideToggle_second;  ///< "controlSide" 1, the mirrored layout
    Ref<GameObject> topbarhider;        ///< covers the top bar while the panel is open

    void SensitivtySlider();
    void checkStateFirst();
    void checkStateSecond();

    void OnEnable() override;

    static void Reflect(ClassBuilder<Sensivityslider>& c) {
        c.Field("sensitcitySlider", &Sensivityslider::sensitcitySlider)
            .Field("PlaySideToggle_first", &Sensivityslider::PlaySideToggle_first)
            .Field("PlaySideToggle_second", &Sensivityslider::PlaySideToggle_second)
            .Field("topbarhider", &Sensivityslider::topbarhider)
            .Method("SensitivtySlider", &Sensivityslider::SensitivtySlider)
            .Method("checkStateFirst", &Sensivityslider::checkStateFirst)
            .Method("checkStateSecond", &Sensivityslider::checkStateSecond);
    }
};

}  // namespace sniper
