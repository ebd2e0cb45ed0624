/*
 * Publishes itself through `ins` on waking, then stops the listed sources on request, passing over
 * unset entries.
 */
#include "mission/SoundManagerForCompletePanel.h"

SNIPER_COMPONENT(sniper::SoundManagerForCompletePanel)

namespace sniper {

void SoundManagerForCompletePanel::Awake() { ins = Ref<SoundManagerForCompletePanel>(this); }

void SoundManagerForCompletePanel::DisableCompleteSounds() {
    for (const auto& source : audioSources)
        if (source) source->Stop();
}

}  // namespace sniper
