#pragma once
// A gunman's eyes and ears, placed on a child of an `Enemy`: a sight ray along its own
// forward axis that alerts the gunman while the player stands in it (the gunman fires on
// every frame of it), and a trigger volume that alerts him when the player's bullet
// passes through it.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DetectAndAlert : public Component {
public:
    int distance = 100;  ///< length of the sight ray, units

    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<DetectAndAlert>& c) { c.Field("distance", &DetectAndAlert::distance); }

private:
    void AlertEnemy();
};

}  // namespace sniper
