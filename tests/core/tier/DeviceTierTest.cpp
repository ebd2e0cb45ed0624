/*
 * Checks how the ad facade sorts a phone into a tier by its memory, and how long the facade lives.
 * The tier is known as soon as the facade wakes, while the quality level follows on its first
 * frame, so tests run a frame before reading the quality. The facade is a single published
 * instance that carries its state across scene loads.
 */
#include <gtest/gtest.h>

#include "ads/_ads_manager.h"
#include "core/DeviceCalliber.h"
#include "core/tier/TierFixture.h"
#include "platform/camera/QualitySettings.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"

namespace sniper::test {
namespace {

struct TierCase {
    int memoryMb;
    DeviceCalliber tier;
    int qualityLevel;
};

class DeviceTierTest : public TierFixture, public ::testing::WithParamInterface<TierCase> {};

TEST_P(DeviceTierTest, TheFacadeSortsThePhoneByMemoryAndSetsTheQualityOfItsTier) {
    const TierCase& c = GetParam();
    BootWithFacade(c.memoryMb);
    // Read before a frame has run, because the tier must be ready for components that ask for it
    // while they load.
    EXPECT_EQ(_ads_manager::deviceCalliber, c.tier) << c.memoryMb << " MB";
    Frames(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.qualityLevel) << c.memoryMb << " MB";
}

// The limits are inclusive at the lower end: 2999 is low and 3000 is mid, 4607 is mid and 4608 is
// high.
INSTANTIATE_TEST_SUITE_P(MemorySizes, DeviceTierTest,
                         ::testing::Values(TierCase{1024, DeviceCalliber::lowDevice, 0},
                                           TierCase{2999, DeviceCalliber::lowDevice, 0},
                                           TierCase{3000, DeviceCalliber::midDevice, 1},
                                           TierCase{4096, DeviceCalliber::midDevice, 1},
                                           TierCase{4607, DeviceCalliber::midDevice, 1},
                                           TierCase{4608, DeviceCalliber::highDevice, 2},
                                           TierCase{12288, DeviceCalliber::highDevice, 2}));

TEST(DeviceCalliberForMemory, AnUnknownMemorySizeCountsAsALowTierPhone) {
    EXPECT_EQ(DeviceCalliberForMemory(-1), DeviceCalliber::lowDevice);
}

class FacadeLifetimeTest : public TierFixture {};

TEST_F(FacadeLifetimeTest, TheTierIsWorkedOutWhenTheFacadeWakesAndTheQualityOnlyWhenItFirstRuns) {
    Boot(2048);
    Frames(1);
    // Remembered so that the check after loading can show that waking alone does not change the
    // quality.
    const int before = QualitySettings::GetQualityLevel();
    Load("name: Ads\ncomponents:\n  - _ads_manager: {}\n");
    EXPECT_EQ(_ads_manager::deviceCalliber, DeviceCalliber::lowDevice);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), before);
    Frames(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(FacadeLifetimeTest, TheFacadeSurvivesSceneLoadsAndASceneCopyOfItRemovesItself) {
    Boot(4608);
    ASSERT_TRUE(engine->scenes().LoadNow("Boot"));
    Frames(1);
    _ads_manager* first = _ads_manager::_instance.get();
    ASSERT_NE(first, nullptr);
    // Marks this facade, so the value 3 after the next load proves that the same object survived
    // and was not rebuilt.
    first->rewardedCount = 3;

    ASSERT_TRUE(engine->scenes().LoadNow("Street"));
    // Gives the copy that comes with the Street scene time to remove itself before the instances
    // are counted.
    Frames(2);
    EXPECT_EQ(_ads_manager::_instance.get(), first);
    EXPECT_EQ(_ads_manager::Instance()->rewardedCount, 3);
    EXPECT_EQ(FindObjectsOfType<_ads_manager>(true).size(), 1u);
    EXPECT_EQ(Find("StreetRoot/Ads"), nullptr);
}

TEST_F(FacadeLifetimeTest, DestroyingTheFacadeUnpublishesIt) {
    BootWithFacade(4096);
    Frames(1);
    ASSERT_TRUE(_ads_manager::_instance);
    Destroy(Find("Ads"));
    Frames(1);
    EXPECT_FALSE(_ads_manager::_instance);
    EXPECT_EQ(_ads_manager::Instance(), nullptr);
}

}  // namespace
}  // namespace sniper::test
