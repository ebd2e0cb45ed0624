#pragma once
// A siren that sounds from the start and plays on to the end of the mission.

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_32 : public Component {
public:
    Ref<AudioSource> police_siren_sound;

    void Start() override {
        if (police_siren_sound) police_siren_sound->Play();
    }

    static void Reflect(ClassBuilder<level_32>& c) { c.Field("police_siren_sound", &level_32::police_siren_sound); }
};

}  // namespace sniper
