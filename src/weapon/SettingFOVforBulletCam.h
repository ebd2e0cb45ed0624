#pragma once
// Sets up a bullet camera: a short far clipping plane (the bullet's view ends at 400
// units) and, half a second in, the bullet's own sound.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SettingFOVforBulletCam : public Component {
public:
    static constexpr float kFarClip = 400.0f;    ///< units
    static constexpr float kSoundDelay = 0.5f;   ///< seconds before the bullet's sound

    Ref<GameObject> Bullet;  ///< the bullet whose audio source is switched on

    void Start() override;
    /// Switches on the bullet's audio source.
    void MyFun2();

    static void Reflect(ClassBuilder<SettingFOVforBulletCam>& c) {
        c.Field("Bullet", &SettingFOVforBulletCam::Bullet).Method("MyFun2", &SettingFOVforBulletCam::MyFun2);
    }
};

}  // namespace sniper
