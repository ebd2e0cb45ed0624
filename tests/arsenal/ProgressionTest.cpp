// The progression the catalogue gives a player: hits to kill an actor of 100 health, for
// every gun at every upgrade level. A hit deals the gun's damage truncated to an integer,
// the same on the head as on the body.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "arsenal/GunCatalogue.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

constexpr int kActorHp = 100;

// Truncates first, then divides rounding up: 50.9 becomes 50 and gives 149 / 50 = 2 hits, while
// 49.9 becomes 49 and gives 148 / 49 = 3. Damage below 1 returns 0, meaning the actor is never
// killed, which also avoids dividing by zero.
int HitsToKill(float damage) {
    int perHit = static_cast<int>(damage);
    return perHit <= 0 ? 0 : (kActorHp + perHit - 1) / perHit;
}

class ProgressionTest : public test::GameFixture {
protected:
    std::shared_ptr<const GunCatalogue> catalogue = GunCatalogue::Current();
};

// Prints the table for reading and checks just one thing, that no gun at any level returns the 0
// of a harmless hit.
TEST_F(ProgressionTest, TableOfHitsToKillByGunAndLevel) {
    std::ostringstream table;
    table << "gun                    tier  body/head hits at levels 0..6 (start level marked *)\n";
    for (const auto& gun : catalogue->guns()) {
        ASSERT_TRUE(gun);
        table << std::setw(2) << gun->gunIndex << " " << std::left << std::setw(8) << GunTypeKey(gun->gunType)
              << std::setw(12) << gun->gunName << std::right << "  " << gun->gunTier << "   ";
        for (int level = 0; level < GunProperties::kLevels; ++level) {
            int hits = HitsToKill(gun->gunFeatures[level].damage);
            EXPECT_GE(hits, 1);
            // A gun starts at level tier * 3, so tiers 0, 1 and 2 are marked at levels 0, 3 and 6.
            table << (level == gun->gunTier * 3 ? "*" : " ") << hits << "/" << hits;
        }
        table << "\n";
    }
    std::cout << table.str();
}

// Two hits means a truncated damage of 50 to 99, one hit means 100 or more. Levels 0 to 2 must
// therefore stay below 100, and level 3 must reach it.
TEST_F(ProgressionTest, StarterRiflesKillInTwoHitsUntilTheirThirdUpgradeThenInOne) {
    for (const auto& gun : catalogue->guns()) {
        if (gun->gunType != GunType::Sniper || gun->gunTier != 0) continue;
        for (int level = 0; level < GunProperties::kLevels; ++level)
            EXPECT_EQ(HitsToKill(gun->gunFeatures[level].damage), level < 3 ? 2 : 1)
                << gun->gunName << " level " << level;
    }
}

// Levels below the starting one are not checked: a tier 1 rifle is tested from level 3, a tier 2
// rifle at level 6 alone.
TEST_F(ProgressionTest, HigherTierRiflesOneShotFromTheLevelTheyStartAt) {
    for (const auto& gun : catalogue->guns()) {
        if (gun->gunType != GunType::Sniper || gun->gunTier <= 0) continue;
        for (int level = gun->gunTier * 3; level < GunProperties::kLevels; ++level) {
            EXPECT_EQ(HitsToKill(gun->gunFeatures[level].damage), 1) << gun->gunName << " level " << level;
        }
    }
}

TEST_F(ProgressionTest, AutomaticGunsNeedFewerHitsAsTheyClimbAndTopGunsOneShotAtTheTop) {
    for (const auto& gun : catalogue->guns()) {
        if (gun->gunType == GunType::Sniper) continue;
        // Four hits at most needs a truncated damage of at least 25, since 24 gives 123 / 24 = 5.
        // At level 6 the limit is 100 for tier 2 and 50 for the lower tiers.
        EXPECT_LE(HitsToKill(gun->gunFeatures[0].damage), 4) << gun->gunName;
        EXPECT_LE(HitsToKill(gun->gunFeatures[6].damage), gun->gunTier == 2 ? 1 : 2) << gun->gunName;
    }
}

// Damage and coin price must rise strictly at each step, while the other values may stay equal.
// Fire rate and stability improve downwards, hence the reversed comparisons.
TEST_F(ProgressionTest, EveryUpgradeIsAnImprovementAndNothingGetsWorse) {
    for (const auto& gun : catalogue->guns()) {
        const auto& f = gun->gunFeatures;
        for (int level = 1; level < GunProperties::kLevels; ++level) {
            const auto &was = f[level - 1], &now = f[level];
            SCOPED_TRACE(gun->gunName + " level " + std::to_string(level));
            EXPECT_GT(now.damage, was.damage);
            EXPECT_GE(now.zoom, was.zoom);
            EXPECT_GE(now.mag, was.mag);
            EXPECT_LE(now.fireRate, was.fireRate);
            EXPECT_LE(now.stability, was.stability);
            EXPECT_GT(gun->upgradePrices[level].upgradeCoinsPrice, gun->upgradePrices[level - 1].upgradeCoinsPrice);
        }
        // The upgrade screens show stability as 100 - 100 * s / 15: keep it within 0..100.
        for (const auto& level : f) {
            EXPECT_GE(level.stability, 0.0f);
            EXPECT_LE(level.stability, 15.0f);
            // The magazine is checked after truncation, because 0.9 would pass a test for being
            // positive and still give no whole round.
            EXPECT_GE(static_cast<int>(level.mag), 1);
            EXPECT_GT(level.fireRate, 0.0f);
        }
    }
}

TEST_F(ProgressionTest, BetterTiersCostMoreWithinEachClass) {
    for (const auto& a : catalogue->guns()) {
        for (const auto& b : catalogue->guns()) {
            // Skipping equal or higher tiers drops a gun paired with itself and leaves each
            // remaining pair compared once, cheaper tier first.
            if (a->gunType != b->gunType || a->gunTier >= b->gunTier) continue;
            EXPECT_LT(a->gunPrices.gunCoinsPrice, b->gunPrices.gunCoinsPrice)
                << a->gunName << " (tier " << a->gunTier << ") vs " << b->gunName << " (tier " << b->gunTier << ")";
        }
    }
}

}  // namespace
}  // namespace sniper
