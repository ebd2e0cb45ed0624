#pragma once
// The building that blows up: when the player's rig comes into the volume, the warning sound
// plays and, eleven seconds later, three explosions go off, fires start and the standing
// building is swapped for its ruin; a second camera then shows the scene for four seconds.

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Routine;

class level_10 : public Component {
public:
    static constexpr float kBlastDelay = 11.0f, kCameraTime = 4.0f;

    Ref<GameObject> Explosion_1, Explosion_2, Explosion_3, fire1, fire2, cam, building_1, building_2;
    Ref<AudioSource> auds;
    bool started = false;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_10>& c);

private:
    Routine Blast();
    Routine ShowCamera();
};

}  // namespace sniper
