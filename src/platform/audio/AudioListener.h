#pragma once
// The one global listener: a master volume and a pause flag over every source. The state
// lives in the current engine's audio service; without one, reads give 1 and false and
// writes do nothing. Changes are reported to the trace ("listener": volume, paused).
// The component itself has no fields: scenes may place it on their camera.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AudioListener : public Component {
public:
    /// Master volume, 0 to 1.
    static float volume();
    static void SetVolume(float volume);
    /// While true every source is frozen where it is.
    static bool pause();
    static void SetPause(bool paused);

    static void Reflect(ClassBuilder<AudioListener>&) {}
};

}  // namespace sniper
