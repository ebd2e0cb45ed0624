#pragma once
// The parachute drop: the helicopter flies in (its mover switched on at speed 25, its sound
// playing) and drops three parachutists; one who is shot loses his parachute and no longer
// counts for the fail cube he was heading for.

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level52Work : public Component {
public:
    static constexpr int kHeliSpeed = 25;

    Ref<GameObject> heli, enemy1, enemy2, enemy3, enemy1_parachute, enemy2_parachute, enemy3_parachute;
    Ref<AudioSource> heli_sound;

    void Start() override;
    void Update() override;

    static void Reflect(ClassBuilder<Level52Work>& c);
};

}  // namespace sniper
