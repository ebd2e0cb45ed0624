// Starting straight in a mission: the menu choice it writes reaches the store with the
// scene load, so the mission's first frame has no start-up writes of its own to commit.

#include <string>

#include <gtest/gtest.h>

#include "app/GameHooks.h"
#include "app/Services.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"
#include "support/ScratchDir.h"

namespace sniper::app {
namespace {

TEST(MissionStartTest, TheChoiceIsCommittedWithTheLoadBeforeTheFirstFrame) {
    test::ScratchDir data{"sniper-mission-start"};
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    Engine engine(std::move(options));
    ServiceOptions services;
    services.dataDir = data.Path();
    services.headless = true;
    services.offline = true;
    InstallPlatformServices(engine, services);

    std::string error;
    ASSERT_TRUE(Hooks().startMission(engine, "campaign", 3, error)) << error;
    EXPECT_EQ(engine.store().PendingWrites(), 0u) << "everything the start wrote is committed";
    EXPECT_EQ(engine.store().GetInt("level_num"), 2) << "mission 3 chosen";
    EXPECT_EQ(engine.scenes().activeSceneName(), "MyLevels");
}

}  // namespace
}  // namespace sniper::app
