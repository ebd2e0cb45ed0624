#pragma once
// Silences the complete panel's own audio sources when the results come up, so the
// panel's score sounds do not run over the result cue.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SoundManagerForCompletePanel : public Component {
public:
    static inline Ref<SoundManagerForCompletePanel> ins;  ///< published when it wakes

    std::vector<Ref<AudioSource>> audioSources;  ///< the complete panel's sources

    /// Stops every source of `audioSources` that is set.
    void DisableCompleteSounds();

    void Awake() override;

    static void Reflect(ClassBuilder<SoundManagerForCompletePanel>& c) {
        c.Field("audioSources", &SoundManagerForCompletePanel::audioSources)
            .Method("DisableCompleteSounds", &SoundManagerForCompletePanel::DisableCompleteSounds);
    }
};

}  // namespace sniper
