#pragma once
// A one-shot detector on a child of an `Enemy`: its sight ray alerts the gunman the first
// time a "Terrorist" stands in it and then the detector is removed; its trigger volume
// alerts him whenever the player's bullet passes through it, as `DetectAndAlert` does.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DetectAndAlert1 : public Component {
public:
    int distance = 100;  ///< length of the sight ray, units

    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<DetectAndAlert1>& c) { c.Field("distance", &DetectAndAlert1::distance); }

private:
    void AlertEnemy();
    bool spent_ = false;  // seen its terrorist; the removal takes effect at the frame's end
};

}  // namespace sniper
