// The gun carrier: found or created once, survives scene loads, carries the chosen gun at
// its stored upgrade level.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/Services.h"
#include "arsenal/GlobalManager.h"
#include "arsenal/GunCatalogue.h"
#include "core/StoredKeys.h"
#include "platform/object/World.h"
#include "support/ScratchDir.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

using test::GameFixture;

class GlobalManagerTest : public GameFixture {
protected:
    std::size_t CarrierCount() { return FindObjectsOfType<GlobalManager>(true).size(); }
};

TEST_F(GlobalManagerTest, InstanceCreatesOneCarrierWhenNoneExistsAndReturnsItAfterwards) {
    // Despite its name, NullCheck is true when a carrier exists. It creates none itself, so it has
    // to be asked before Instance, which would.
    EXPECT_FALSE(GlobalManager::NullCheck());
    GlobalManager* gm = GlobalManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(GlobalManager::NullCheck());
    EXPECT_EQ(gm->gameObject()->name(), "GlobalManager");
    EXPECT_EQ(GlobalManager::Instance(), gm);
    // Two frames give a second carrier the chance to show up before the count is taken.
    Frames(2);
    EXPECT_EQ(GlobalManager::Instance(), gm);
    EXPECT_EQ(CarrierCount(), 1u);
}

TEST_F(GlobalManagerTest, InstanceFindsTheSceneCarrierBeforeCreatingOne) {
    // The inactive carrier is loaded first and holds gun 4, so a search that took the first one
    // regardless would be caught by the 2 expected below.
    Load("name: Managers\nactive: false\ncomponents: [ { GlobalManager: { mainGunProperties: 4 } } ]\n");
    Load("name: Carrier\ncomponents: [ { GlobalManager: { mainGunProperties: 2 } } ]\n");
    GlobalManager* gm = GlobalManager::Instance();
    EXPECT_EQ(gm->gameObject()->name(), "Carrier");
    EXPECT_EQ(gm->mainGunProperties->gunIndex, 2);
    // A carrier made by Instance bears this name, so finding none proves that the scene's own was
    // used.
    EXPECT_EQ(GameObject::Find("GlobalManager"), nullptr);
}

TEST_F(GlobalManagerTest, ABareCarrierCarriesTheEquippedGun) {
    // A mission started without the menu still arms with the gun the player equipped.
    Prefs().SetInt(keys::gun, 9);
    // The level is stored under a key of its own for gun 9. Level 4 selects gunFeatures[4], so the
    // list starts with level 0.
    Prefs().SetInt(keys::Composed(keys::upgrade_value, 9), 4);
    GlobalManager* gm = GlobalManager::Instance();
    ASSERT_TRUE(gm->mainGunProperties);
    EXPECT_EQ(gm->mainGunProperties->gunIndex, 9);
    EXPECT_EQ(gm->mainGunFeatures.damage, gm->mainGunProperties->gunFeatures[4].damage);
}

TEST_F(GlobalManagerTest, AnEquippedIndexOutsideTheCatalogueFallsBackToTheFirstGun) {
    // The stored number is used to pick a gun from the catalogue, so an index it does not have
    // must be caught before the lookup.
    Prefs().SetInt(keys::gun, 40);
    EXPECT_EQ(GlobalManager::Instance()->mainGunProperties->gunIndex, 0);
}

TEST_F(GlobalManagerTest, WakingAppliesTheDesignerDefaultAtItsUpgradeLevel) {
    // Stored before the load, because the carrier reads the level as it wakes and nothing here
    // equips the gun afterwards.
    Prefs().SetInt(keys::Composed(keys::upgrade_value, 7), 5);
    Load("name: Carrier\ncomponents: [ { GlobalManager: { mainGunProperties: 7 } } ]\n");
    GlobalManager* gm = GlobalManager::Instance();
    // Compared with the catalogue entry and not with a fixed number, so rebalancing the guns
    // leaves the test valid.
    EXPECT_EQ(gm->mainGunFeatures.damage, GunPropertiesRef::AtIndex(7)->gunFeatures[5].damage);
    EXPECT_EQ(gm->mainGunFeatures.zoom, GunPropertiesRef::AtIndex(7)->gunFeatures[5].zoom);
}

// One stored level and the level whose features the gun should then carry.
struct LevelCase {
    int stored;  // -1: key never written
    int expectedLevel;
};
class SetGunPropertiesTest : public GlobalManagerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SetGunPropertiesTest, TakesTheFeaturesOfTheStoredUpgradeLevel) {
    const LevelCase& c = GetParam();
    GunPropertiesRef gun = GunPropertiesRef::AtIndex(12);  // a tier-2 gun
    const std::string key = keys::Composed(keys::upgrade_value, 12);
    if (c.stored >= 0) Prefs().SetInt(key, c.stored);
    // Creating the carrier already arms it with the equipped gun, so SetGunProperties has to
    // replace a gun that is there, not just fill a gap.
    GlobalManager* gm = GlobalManager::Instance();
    gm->SetGunProperties(gun);
    EXPECT_EQ(gm->mainGunProperties, gun);
    // A reference into the catalogue's list for this gun, so `expectedLevel` must be an index that
    // exists there.
    const auto& want = gun->gunFeatures[c.expectedLevel];
    EXPECT_EQ(gm->mainGunFeatures.damage, want.damage);
    EXPECT_EQ(gm->mainGunFeatures.mag, want.mag);
    EXPECT_EQ(gm->mainGunFeatures.fireRate, want.fireRate);
    // Equipping reads the level and never creates it (the menu entry does that).
    EXPECT_EQ(Prefs().HasKey(key), c.stored >= 0);
}

// gtest finds this through the type's namespace when it prints a parameter, so it has to stay in
// the same namespace as LevelCase.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "stored " << c.stored << " -> level " << c.expectedLevel; }

INSTANTIATE_TEST_SUITE_P(Levels, SetGunPropertiesTest,
                         ::testing::Values(LevelCase{-1, 0},  // never upgraded: level 0, not the tier's start
                                           LevelCase{0, 0}, LevelCase{3, 3}, LevelCase{6, 6},
                                           LevelCase{9, 6},    // a level above the top reads as the top
                                           LevelCase{-3, 0})); // and one below as the first

TEST_F(GlobalManagerTest, AnEmptyGunGivesEmptyFeaturesWithoutFailing) {
    GlobalManager* gm = GlobalManager::Instance();
    gm->SetGunProperties(GunPropertiesRef());
    // An empty reference tests false, yet -> still works on it and yields default properties: gun
    // type Sniper, no body. Code that reads the gun through the carrier therefore needs no null
    // check first.
    EXPECT_FALSE(gm->mainGunProperties);
    EXPECT_EQ(gm->mainGunProperties->gunType, GunType::Sniper);
    EXPECT_EQ(gm->mainGunFeatures.damage, 0.0f);
    EXPECT_FALSE(static_cast<TemplateRef>(gm->mainGunProperties->gunBody));
}

TEST_F(GlobalManagerTest, PicturesOfGunsAndBulletsShareOneList) {
    GlobalManager* gm = GlobalManager::Instance();
    // Fills positions 0 to 39, each picture named after its position, so a returned name tells
    // where it was taken from.
    for (int i = 0; i < 40; ++i) gm->gunSprites.emplace_back("pic_" + std::to_string(i));
    EXPECT_EQ(gm->GunSprite(3).name(), "pic_3");
    // Gun index 3 is position 3, but bullet index 2 is position 37: the bullets sit near the end
    // of the shared list. An index outside its range gives an empty picture instead of failing.
    EXPECT_EQ(gm->BulletSprite(2).name(), "pic_37");
    EXPECT_FALSE(gm->BulletSprite(5));
    EXPECT_FALSE(gm->GunSprite(-1));
}

TEST_F(GlobalManagerTest, ACarrierPlacedUnderAnotherObjectLeavesItForTheRoot) {
    Load("name: Menu\nchildren:\n  - name: Carrier\n    components: [ { GlobalManager: {} } ]\n");
    GlobalManager* gm = GlobalManager::Instance();
    // A carrier left under the menu would be destroyed with it when the scene changes, so it has
    // to become a root object to survive.
    EXPECT_EQ(gm->transform()->parent(), nullptr);
    EXPECT_EQ(GameObject::Find("Menu")->transform()->childCount(), 0);
}

// --- across scenes -----------------------------------------------------------------------

// A content directory of two scenes beside the project's catalogue, clips and templates.
class CarrierScenesTest : public ::testing::Test {
protected:
    static std::filesystem::path MakeContent(const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        fs::create_directories(dir / "scenes");
        const fs::path real = SNIPER_CONTENT_DIR;
        // Links the real content instead of copying it, and skips an entry that is not there.
        for (const char* entry : {"clips.yaml", "catalogue", "templates", "controllers"})
            if (fs::exists(real / entry)) fs::create_directory_symlink(real / entry, dir / entry);
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before the engine reads it.
        std::ofstream(dir / "scenes" / "build.yaml") << "scenes: [Menu, Mission]\n";
        // The menu brings a carrier with gun 1, nested under UI, while the mission below has none.
        // A carrier found in the mission must therefore have crossed over or been created there.
        std::ofstream(dir / "scenes" / "Menu.yaml")
            << "scene: Menu\nobjects:\n  - name: UI\n    children:\n      - name: Carrier\n"
               "        components: [ { GlobalManager: { mainGunProperties: 1 } } ]\n";
        std::ofstream(dir / "scenes" / "Mission.yaml") << "scene: Mission\nobjects:\n  - name: Rig\n";
        return dir;
    }
    // Static because it runs while the fixture's members are still being built. It writes the
    // content first, so the engine starts with its files in place.
    static EngineOptions Options(const std::filesystem::path& dir) {
        EngineOptions o;
        o.contentDir = MakeContent(dir);
        return o;
    }
    CarrierScenesTest() {
        app::ServiceOptions services;
        services.offline = true;
        // The body runs after the engine member is built and before a test loads a scene, so the
        // services are there when the first objects wake.
        app::InstallPlatformServices(engine, services);
    }
    void Load(const std::string& scene) {
        engine.scenes().LoadScene(scene);
        // The frame lets the change of scene take effect, so callers can look into the new scene
        // as soon as this returns.
        engine.Frame(1.0f / 60);
    }
    // Has to stay above `engine`, whose initialiser writes into this directory. Destruction goes
    // the other way round, so the engine is gone before its files are.
    test::ScratchDir scratch{"sniper-carrier"};
    Engine engine{Options(scratch.Path())};
};

TEST_F(CarrierScenesTest, TheChosenGunCrossesIntoTheMissionAndBackWithOneCarrier) {
    Load("Menu");
    GlobalManager* gm = GlobalManager::Instance();
    EXPECT_EQ(gm->mainGunProperties->gunIndex, 1);  // the designer default
    // Differs from the menu's default of 1, so the index checked later tells the player's choice
    // from a carrier that was freshly loaded.
    gm->SetGunProperties(GunPropertiesRef::AtIndex(16));

    Load("Mission");
    EXPECT_EQ(engine.scenes().activeSceneName(), "Mission");
    EXPECT_EQ(GameObject::Find("UI"), nullptr);  // the menu went, its carrier stayed
    ASSERT_TRUE(GlobalManager::NullCheck());
    // The same object, not a new one with equal values: the choice lives in its fields and is not
    // read back from the prefs.
    EXPECT_EQ(GlobalManager::Instance(), gm);
    EXPECT_EQ(gm->mainGunProperties->gunIndex, 16);

    // Back in the menu, whose scene brings a carrier of its own: the one holding the
    // player's choice stays, the newcomer goes.
    Load("Menu");
    // One more frame than Load runs, giving the removal of the newcomer time to finish before the
    // carriers are counted.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(GlobalManager::Instance(), gm);
    EXPECT_EQ(gm->mainGunProperties->gunIndex, 16);
    EXPECT_EQ(FindObjectsOfType<GlobalManager>(true).size(), 1u);
}

TEST_F(CarrierScenesTest, ACarrierCreatedInAMissionSurvivesTheNextLoad) {
    Load("Mission");
    GlobalManager* gm = GlobalManager::Instance();
    // Loading the same scene again still clears its objects, so the carrier has to outlive a
    // reload as well as a change of scene.
    Load("Mission");
    EXPECT_EQ(GlobalManager::Instance(), gm);
    // No scene file here has an object of this name, so finding it confirms that the carrier made
    // by Instance is still in the world.
    EXPECT_NE(GameObject::Find("GlobalManager"), nullptr);
}

}  // namespace
}  // namespace sniper
