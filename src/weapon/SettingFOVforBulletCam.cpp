/*
 * Works once, in Start and in one call delayed by name; a missing camera, bullet or audio source
 * just skips its step.
 */
#include "weapon/SettingFOVforBulletCam.h"

#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::SettingFOVforBulletCam)

namespace sniper {

void SettingFOVforBulletCam::Start() {
    if (auto* cam = GetComponent<Camera>()) cam->farClipPlane = kFarClip;
    Invoke("MyFun2", kSoundDelay);
}

void SettingFOVforBulletCam::MyFun2() {
    if (!Bullet) return;
    if (auto* audio = Bullet->GetComponent<AudioSource>()) audio->SetEnabled(true);
}

}  // namespace sniper
