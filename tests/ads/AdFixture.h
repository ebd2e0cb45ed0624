#pragma once
// The run-long ad object as the splash leaves it (the facade with the ad client and its
// loading background) on a reachable network with plenty of free memory, past the
// client's initialisation. Ads load in half a second and play for one.
#include <string>

#include "ads/AdsManager_Mediation.h"
#include "ads/BannerHolder.h"
#include "ads/_ads_manager.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/object/GameObject.h"
#include "platform/os/OperatingSystem.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "support/GameFixture.h"

namespace sniper::test {

inline constexpr const char* kAdObjectYaml = R"(name: AdsManager
components:
  - _ads_manager: {}
  - AdsManager_Mediation: {}
children:
  - name: loadingAdBG
    active: false
)";

class AdFixture : public GameFixture {
protected:
    AdFixture() {
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
        FreeMemory(2048);
        AdNetworkSettings s;
        s.load = 0.5;
        s.play = 1;
        AdNetwork::Get()->SetSettings(s);
        Load(kAdObjectYaml);
        Advance(1.2f);  // the client initialises the network a second after it starts
        client = AdsManager_Mediation::Instance();
        ads = _ads_manager::Instance();
    }
    ~AdFixture() override { BannerHolder::Instance.reset(); }

    void FreeMemory(int mb) { OperatingSystem::Get()->SetSimulatedFreeMemoryMb(mb); }
    StoredSettings& Prefs() { return engine.store(); }
    /// Where the banner of `kind` is on screen; empty when it is not.
    std::string OnScreen(BannerType kind) {
        if (!client->IsBannerOnScreen(kind)) return {};
        return ToString(client->BannerLastPosition(kind));
    }
    bool BackgroundUp() { return client->IsLoadingAdBGShowing(); }

    AdsManager_Mediation* client = nullptr;
    _ads_manager* ads = nullptr;
};

}  // namespace sniper::test
