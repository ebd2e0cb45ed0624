#include <gtest/gtest.h>

#include <fstream>

#include "ads/_ads_manager.h"
#include "crosspromo/PromoFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/os/OperatingSystem.h"
#include "support/ScratchDir.h"

namespace sniper::UTM {
namespace {

using UTM_HandlerTest = PromoFixture;

TEST_F(UTM_HandlerTest, ListsExistOnlyOnceTheirFirstCreativeArrived) {
    Service();
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::icon), nullptr);
    EXPECT_EQ(UTM_Handler::GetList(static_cast<UTM_Type>(6)), nullptr);
    EXPECT_EQ(UTM_Handler::GetList(static_cast<UTM_Type>(-1)), nullptr);
    Fill(UTM_Handler::nativeList, {Creative("N", {})});
    ASSERT_NE(UTM_Handler::GetList(UTM_Type::native), nullptr);
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::native)->size(), 1u);
}

TEST_F(UTM_HandlerTest, TheInterstitialShowsBehindTheLoadingBackgroundAndGivesTheSoundBack) {
    UTM_Handler* handler = Service();
    GameObject* full = Find("Promo/interstitialUTM");
    handler->ShowInterstitialUTM();  // nothing loaded: nothing happens
    EXPECT_FALSE(AudioListener::pause());

    Fill(UTM_Handler::interstitialList, {Creative("i0", {}), Creative("i1", {})});
    ASSERT_TRUE(handler->IsInterstitualUTMLoaded());
    handler->ShowInterstitialUTM();
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_FALSE(full->activeSelf());
    engine.SetTimeScale(0);  // prepared on real time
    Advance(0.35f);
    EXPECT_FALSE(full->activeSelf());
    Advance(0.1f);
    EXPECT_TRUE(full->activeSelf());
    EXPECT_EQ(Logs().back(), "Interstitial Show");
    // It picked once while prepared and once when shown.
    EXPECT_EQ(CrossPromitionAD::interstitialIndex, 2);

    handler->CloseInterstitialUTM();
    EXPECT_FALSE(full->activeSelf());
    EXPECT_FALSE(AudioListener::pause());

    // Sound that was off before stays off; coming back to the game closes it too.
    AudioListener::SetPause(true);
    handler->ShowInterstitialUTM();
    Advance(0.5f);
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_FALSE(full->activeSelf());
    EXPECT_TRUE(AudioListener::pause());
}

TEST_F(UTM_HandlerTest, AnInterstitialRequestWithoutANetworkAdShowsThePromotionInstead) {
    Service();
    Load("name: Ads\ncomponents:\n  - _ads_manager: {}\n");
    OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
    _ads_manager* ads = _ads_manager::Instance();
    ASSERT_NE(ads, nullptr);
    ads->ShowInterstitial(1.0f);  // nothing loaded anywhere: nothing shows
    EXPECT_FALSE(ads->isInterstialUTMShowing);

    Fill(UTM_Handler::interstitialList, {Creative("i0", {})});
    ads->ShowInterstitial(1.0f);
    EXPECT_TRUE(ads->isInterstialUTMShowing);
    Advance(0.5f);
    EXPECT_TRUE(Find("Promo/interstitialUTM")->activeSelf());
    EXPECT_TRUE(AudioListener::pause());
}

TEST_F(UTM_HandlerTest, MemoryIsLowAtTheThresholdOrWhenItCannotBeRead) {
    UTM_Handler* handler = Service();
    test::ScratchDir dir;
    OperatingSystem* os = OperatingSystem::Get();
    const std::pair<const char*, bool> cases[] = {
        {"MemTotal: 4000000 kB\nMemAvailable:   410623 kB\n", true},   // 400.99 MB counts as 400
        {"MemTotal: 4000000 kB\nMemAvailable:   410624 kB\n", false},  // 401 MB
        {"MemTotal: 4000000 kB\n", true},
    };
    for (const auto& [text, low] : cases) {
        std::ofstream(dir / "meminfo") << text;
        os->SetMeminfoPath(dir / "meminfo");
        EXPECT_EQ(handler->IsMemoryLow(), low) << text;
    }
    os->SetMeminfoPath(dir / "absent");
    EXPECT_TRUE(handler->IsMemoryLow());
}

}  // namespace
}  // namespace sniper::UTM
