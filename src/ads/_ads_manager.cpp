#include "ads/_ads_manager.h"

#include "platform/camera/QualitySettings.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/trace/Trace.h"

SNIPER_COMPONENT(sniper::_ads_manager)

namespace sniper {

_ads_manager* _ads_manager::Instance() {
    if (_instance) return _instance.get();
    return FindObjectOfType<_ads_manager>();
}

void _ads_manager::Awake() {
    if (_instance && _instance.get() != this) {
        // One facade serves the whole run; a scene's own copy would request every ad twice.
        duplicate_ = true;
        Destroy(gameObject());
        return;
    }
    _instance = this;
    DontDestroyOnLoad(gameObject());
    isRecessionShown = false;
    rewardCounter = 0;
    failOnlyOnce = 0;

    const OperatingSystem* os = OperatingSystem::Get();
    deviceCalliber = DeviceCalliberForMemory(os ? os->SystemMemorySizeMb() : -1);
}

void _ads_manager::Start() {
    if (duplicate_) return;
    dontDisableTimeScale = false;
    QualitySettings::SetQualityLevel(QualityLevelFor(deviceCalliber));
}

void _ads_manager::OnDestroy() {
    StopAllRoutines();
    if (_instance.get() == this) _instance.reset();
}

bool _ads_manager::IsInternetConnection() {
    const OperatingSystem* os = OperatingSystem::Get();
    const NetworkReachability r = os ? os->InternetReachability() : NetworkReachability::NotReachable;
    isInternetAvailable = r == NetworkReachability::ViaCarrier || r == NetworkReachability::ViaLocalArea;
    return isInternetAvailable;
}

void _ads_manager::show_rewarded_video(int code) {
    // The request is what the player asked for, so it is reported even without a network.
    CurrentTrace().Emit("ad", {{"kind", "rewarded"}, {"action", "request"}, {"code", code}});
    if (!IsInternetConnection()) return;
    rewardCounter = code;
}

}  // namespace sniper
