// Menu entries: the place in the list is the index of the stored keys.
#include <gtest/gtest.h>

#include "arsenal/BulletData.h"
#include "arsenal/GunData.h"
#include "core/StoredKeys.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

class GunDataTest : public test::GameFixture {
protected:
    // Eight entries; the last (index 7) carries a tier-2 gun, the first a tier-0 gun.
    void SetUp() override {
        std::string yaml = "name: GunList\nchildren:\n";
        for (int i = 0; i < 8; ++i) {
            // Entry 7 carries gun 11, so its place and its catalogue index differ. A key built
            // from the wrong one of the two would show up in the tests.
            int gun = i == 7 ? 11 : i;
            yaml += "  - name: Entry" + std::to_string(i) + "\n    children: [ { name: Glow } ]\n" +
                    "    components: [ { GunData: { gunProperties: " + std::to_string(gun) +
                    ", highLight: Entry" + std::to_string(i) + "/Glow } } ]\n";
        }
        Load(yaml);
    }
    // Finds an entry by its name, not by its place, so Entry(2) is still the same object after its
    // siblings have moved.
    GunData* Entry(int i) { return Find("GunList/Entry" + std::to_string(i))->GetComponent<GunData>(); }
};

TEST_F(GunDataTest, TheFirstReadOfATierTwoGunStartsItFullyUpgraded) {
    ASSERT_EQ(GunPropertiesRef::AtIndex(11)->gunTier, 2);
    const std::string key = keys::Composed(keys::upgrade_value, 7);
    EXPECT_FALSE(Prefs().HasKey(key));
    EXPECT_EQ(Entry(7)->gunIndex(), 7);
    // This read has a side effect: with no stored level it writes one, 6 for a tier-2 gun. The
    // HasKey check therefore has to come before it.
    EXPECT_EQ(Entry(7)->upgradeIndex(), 6);
    EXPECT_EQ(Prefs().GetInt(key), 6);
    Frames(1);
    EXPECT_EQ(trace.Count("pref", {{"key", key}, {"value", "6"}}), 1u);
}

TEST_F(GunDataTest, AStoredLevelIsReadAsItIsAndNotRewritten) {
    Prefs().SetInt(keys::Composed(keys::upgrade_value, 7), 2);
    // Runs a frame so that the test's own write reaches the trace, then clears it. The count of 0
    // below then speaks of the reads alone.
    Frames(1);
    trace.Clear();
    EXPECT_EQ(Entry(7)->upgradeIndex(), 2);
    EXPECT_EQ(Entry(0)->upgradeIndex(), 0);  // tier 0: created as 0
    Frames(1);
    EXPECT_EQ(trace.Count("pref", {{"key", keys::Composed(keys::upgrade_value, 7)}}), 0u);
}

TEST_F(GunDataTest, MovingAnEntryMovesTheKeysItUses) {
    GunData* entry = Entry(7);
    entry->transform()->SetSiblingIndex(2);
    EXPECT_EQ(entry->gunIndex(), 2);
    // Entry 7 was put in at place 2, which pushes the entry named Entry2 on to 3.
    EXPECT_EQ(Entry(2)->gunIndex(), 3);
    // The first read comes after the move, so the level is created under key 2 and key 7 is never
    // written.
    EXPECT_EQ(entry->upgradeIndex(), 6);
    EXPECT_EQ(Prefs().GetInt(keys::Composed(keys::upgrade_value, 2)), 6);
    EXPECT_FALSE(Prefs().HasKey(keys::Composed(keys::upgrade_value, 7)));
}

TEST_F(GunDataTest, HidingAnEntryHidesItsHighlight) {
    GameObject* glow = Find("GunList/Entry3/Glow");
    ASSERT_TRUE(glow->activeSelf());
    Entry(3)->gameObject()->SetActive(false);
    EXPECT_FALSE(glow->activeSelf());
    Entry(3)->gameObject()->SetActive(true);
    EXPECT_FALSE(glow->activeSelf());  // the list shows it again when the entry is chosen
}

TEST_F(GunDataTest, BulletEntriesTakeTheirIndexFromTheirPlaceAndHideTheirHighlight) {
    Load(R"(
name: BulletList
children:
  - name: A
    components: [ { BulletData: { bulletProperties: 0 } } ]
  - name: B
    children: [ { name: Glow } ]
    components: [ { BulletData: { bulletProperties: 3, highLight: B/Glow } } ]
)");
    // B carries bullet 3 but stands second in the list, so its index is 1.
    auto* b = Find("BulletList/B")->GetComponent<BulletData>();
    EXPECT_EQ(b->bulletIndex(), 1);
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(b->bulletIndex(), 0);
    // Switching off the component alone is enough to hide the highlight; the object itself stays
    // active.
    b->SetEnabled(false);
    EXPECT_FALSE(Find("BulletList/B/Glow")->activeSelf());
}

}  // namespace
}  // namespace sniper
