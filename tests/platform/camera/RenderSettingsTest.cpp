/*
 * Tests the quality level and the render settings, both reached through static calls that rely on
 * the camera service. With the service, levels are clamped and reported, and a scene's settings
 * hold from its load to its unload; without it, changes are dropped and the defaults stay.
 */
#include <gtest/gtest.h>

#include "platform/camera/QualitySettings.h"
#include "platform/camera/RenderSettings.h"
#include "platform/camera/CameraFixture.h"

namespace sniper {
namespace {

using RenderSettingsTest = CameraFixture;

TEST_F(RenderSettingsTest, QualityLevelIsClampedAndEverySetIsReported) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(0);
    QualitySettings::SetQualityLevel(7);
    // 7 ends at the level named High and -1 at level 0. The last event therefore repeats the first
    // one's level.
    QualitySettings::SetQualityLevel(-1);
    auto events = trace.Find("quality");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]->FieldText("level"), "0");
    EXPECT_EQ(events[0]->FieldText("name"), "Low");
    EXPECT_EQ(events[1]->FieldText("name"), "High");
    EXPECT_EQ(events[2]->FieldText("level"), "0");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST_F(RenderSettingsTest, SceneSettingsApplyWhenTheyWakeAndGoWithTheScene) {
    std::vector<ContentError> errors = engine.content().LoadSceneFromText(R"(scene: Airport
objects:
  - name: Lighting
    components:
      - SceneRenderSettings: { fog: true, fogDensity: 0.03, customReflection: night_sky }
)");
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_FLOAT_EQ(RenderSettings::Current().fogDensity, 0.03f);
    EXPECT_EQ(RenderSettings::Current().customReflection, "night_sky");

    // Current() gives access to the live settings, so a change made through one call shows in the
    // next.
    RenderSettings::Current().customReflection.clear();
    EXPECT_EQ(RenderSettings::Current().customReflection, "");
    // The service is told of the unload directly, which puts fog back to off without a real scene
    // change.
    engine.GetService<CameraService>()->OnSceneUnloading("Airport");
    EXPECT_FALSE(RenderSettings::Current().fog);
}

TEST(RenderSettingsWithoutServiceTest, ChangesAreDroppedWithoutTheCameraService) {
    Engine engine;
    // This compiles and runs as usual, but the value is gone at the next Current().
    RenderSettings::Current().fog = true;
    QualitySettings::SetQualityLevel(0);
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace sniper
