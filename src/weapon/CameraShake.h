#pragma once
// A camera-shake effect: every time it is enabled its object trembles around its resting
// local position for `duration` game seconds, the tremble fading out, and then it settles
// back and switches itself off. The bullet's riding camera shakes this way on impact.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class CameraShake : public Component {
public:
    float duration = 0.5f;    ///< game seconds of shaking
    float magnitude = 0.08f;  ///< largest offset at the start, units along each local axis

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// The resting local position the shake moves around.
    const Vector3& restPosition() const { return rest_; }

    static void Reflect(ClassBuilder<CameraShake>& c) {
        c.Field("duration", &CameraShake::duration).Field("magnitude", &CameraShake::magnitude);
    }

private:
    Vector3 rest_{0, 0, 0};
    float elapsed_ = 0.0f;
};

}  // namespace sniper
