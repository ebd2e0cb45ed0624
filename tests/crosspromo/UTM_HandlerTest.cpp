/*
 * Checks the handler apart from the server: which lists exist, how the interstitial is prepared,
 * shown and closed, when memory counts as low, and which pictures a warning frees. The service is
 * created first, then lists, stored pictures or simulated platform values are set, and the handler
 * is reached directly, through the ad facade or by a platform event.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/_ads_manager.h"
#include "crosspromo/PromoFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/os/OperatingSystem.h"
#include "platform/object/World.h"
#include "platform/ui/SpriteStore.h"
#include "support/ScratchDir.h"

namespace sniper::UTM {
namespace {

using UTM_HandlerTest = PromoFixture;

TEST_F(UTM_HandlerTest, ListsExistOnlyOnceTheirFirstCreativeArrived) {
    Service();
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::icon), nullptr);
    // Values outside the known types must give null, not an entry of some other list.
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
    // Sound stops at the request, while the picture only appears between 0.35 and 0.45 s later.
    // The time scale of 0 set in between shows that this wait does not follow game time.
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
    // The sound state from before the request has to be remembered: here it was already off, so
    // closing must leave it off. The closing comes from leaving the game and returning, with no
    // direct call.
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
    // The first request sets no flag because the promotion list is still missing; the second finds
    // a creative. The half second further down covers the preparation before the object turns
    // active.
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
    // Kilobytes are divided by 1024 and the fraction is dropped before the compare: 410624 / 1024
    // is exactly 401, while one kB less gives 400, which still counts as low. A text without
    // MemAvailable is low as well.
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

// Four bytes a pixel: side 4 takes 64 bytes and side 32 takes 4096, the 4KB that the release line
// reports. The cast makes the product a size_t, not an int.
std::shared_ptr<const SpritePixels> Pixels(int side) {
    auto p = std::make_shared<SpritePixels>();
    p->width = p->height = side;
    p->rgba.assign(static_cast<std::size_t>(side) * side * 4, 0xff);
    return p;
}

TEST_F(UTM_HandlerTest, ALowMemoryWarningReleasesOnlyPicturesNothingShowsOrLists) {
    Service();
    SpriteStore* store = SpriteStore::Current();
    ASSERT_NE(store, nullptr);
    // Listed: a loaded creative. Shown: a placement still drawing a creative that has left
    // the lists. Unused: held by nothing but the store (a dropped creative's picture).
    Fill(UTM_Handler::iconList, {Creative("Listed", {"MainMenu"})});
    UTM_Handler::iconList->front().sprite = store->Add("https://example.net/listed.png", "utm_1", Pixels(4));
    CrossPromitionAD* shown = Placement("Shown", "native", "MainMenu");
    // The native list is not loaded and no frames run before the warning, so nothing replaces this
    // sprite set by hand.
    shown->gameObject()->GetComponent<Image>()->sprite = store->Add("https://example.net/shown.png", "utm_2", Pixels(4));
    store->Add("https://example.net/unused.png", "utm_3", Pixels(32));

    OperatingSystem::Get()->SimulateLowMemory();

    EXPECT_EQ(trace.Count("lowmemory"), 1u);
    EXPECT_FALSE(store->Find("https://example.net/unused.png"));
    EXPECT_TRUE(store->Find("https://example.net/listed.png"));
    EXPECT_TRUE(store->Find("https://example.net/shown.png"));
    ASSERT_NE(shown->gameObject()->GetComponent<Image>()->sprite.pixels(), nullptr) << "it keeps drawing";
    ASSERT_FALSE(Logs().empty());
    EXPECT_NE(Logs().back().find("released 1 unused picture(s), 4KB; 2 kept"), std::string::npos) << Logs().back();

    OperatingSystem::Get()->SimulateLowMemory();  // nothing left to free
    EXPECT_NE(Logs().back().find("released 0 unused picture(s)"), std::string::npos) << Logs().back();
    EXPECT_EQ(store->size(), 2u);
}

TEST_F(UTM_HandlerTest, APictureStillHeldIsNotFetchedAgainAndAGoneHandlerHearsNoWarning) {
    UTM_Handler* handler = Service();
    OperatingSystem::Get()->SetSimulatedFreeMemoryMb(4000);
    OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
    SpriteStore* store = SpriteStore::Current();
    // This reference keeps the picture in the store under the same address as the record's file,
    // so the load can take it from there.
    const SpriteRef kept = store->Add("https://example.net/icon.png", "utm_7", Pixels(2));
    auto document = std::make_shared<UTM_Obj_Class>();
    Variables record;
    record.title = "Again";
    record.file = "https://example.net/icon.png";
    record.type = "icon";
    document->UTM_Data.push_back(record);
    // Called directly with the first record, which passes over the server request and the wait
    // after launch.
    handler->LoadAndAsignDataByRecursive(document, 0);
    Frames(2);
    ASSERT_NE(UTM_Handler::GetList(UTM_Type::icon), nullptr) << testing::PrintToString(Logs());
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::icon)->front().sprite.name(), "utm_7");
    EXPECT_EQ(trace.Count("analytics", {{"name", "UTM_TextureRequest_Send"}}), 0u) << "no picture request was sent";

    // The frame after Destroy lets it take effect. The log count is taken only then, so a new line
    // would mean the handler is still listening.
    Destroy(handler->gameObject());
    Frames(1);
    const std::size_t logs = Logs().size();
    OperatingSystem::Get()->SimulateLowMemory();
    EXPECT_EQ(Logs().size(), logs);
}

}  // namespace
}  // namespace sniper::UTM
