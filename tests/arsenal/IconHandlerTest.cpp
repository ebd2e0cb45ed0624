// The feature hints by campaign progress, and the display guns' attachments.
#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// Builds one hint as a YAML list item whose indent must match the "children:" list it is joined
// to. Both markers start inactive, so a marker found on was switched on by the component.
std::string Icon(const std::string& name) {
    return "  - name: " + name + "\n    children: [ { name: Face }, { name: M1, active: false }, { name: M2, active: false } ]\n";
}

class IconHandlerTest : public test::GameFixture {
protected:
    // P1 to P4 stand at x = 1 to 4, so an icon's x tells which position it was given: an icon at x
    // = 2 was moved to P2.
    void SetUp() override {
        Load("name: Hints\ncomponents:\n  - IconHandler: { ZoomIcon: Hints/Zoom, MagazineIcon: Hints/Mag, "
             "RangeIcon: Hints/Range, DamageIcon: Hints/Damage, Pos1: Hints/P1, Pos2: Hints/P2, Pos3: Hints/P3, "
             "Pos4: Hints/P4 }\nchildren:\n" + Icon("Zoom") + Icon("Mag") + Icon("Range") + Icon("Damage") +
             "  - { name: P1, position: [1, 0, 0] }\n  - { name: P2, position: [2, 0, 0] }\n"
             "  - { name: P3, position: [3, 0, 0] }\n  - { name: P4, position: [4, 0, 0] }\n");
    }
    bool On(const std::string& path) { return Find("Hints/" + path)->activeSelf(); }
    float X(const std::string& icon) { return Find("Hints/" + icon)->transform()->position().x; }
    // Both values are stored before the frame runs, because the hints are checked only after the
    // component has had a frame to react to them.
    void Progress(int gun, int level) {
        Prefs().SetInt(keys::gun, gun);
        Prefs().SetInt(keys::level_complete, level);
        Frames(1);
    }
};

// The stages share one scene and build on each other. M1 of Damage, lit in the first stage, must
// still be lit in the second, so reordering the stages changes what is tested.
TEST_F(IconHandlerTest, TheFirstGunsHintsFollowTheCampaignAndMarkersStayOnceShown) {
    Progress(0, 0);  // damage at 1, range at 2, both first markers
    EXPECT_TRUE(On("Damage"));
    EXPECT_TRUE(On("Damage/M1"));
    EXPECT_FLOAT_EQ(X("Damage"), 1);
    EXPECT_TRUE(On("Range"));
    EXPECT_FLOAT_EQ(X("Range"), 2);
    EXPECT_FALSE(On("Zoom"));
    EXPECT_FALSE(On("Mag"));

    Progress(0, 5);  // damage and zoom with their second markers; the first stays on
    EXPECT_TRUE(On("Damage/M2"));
    EXPECT_TRUE(On("Damage/M1"));
    EXPECT_TRUE(On("Zoom/M2"));
    EXPECT_FLOAT_EQ(X("Zoom"), 2);
    EXPECT_FALSE(On("Range"));

    Progress(0, 8);  // "GunAmmo1" reads 0: damage shows its second marker
    EXPECT_TRUE(On("Damage/M2"));
    EXPECT_FLOAT_EQ(X("Mag"), 3);

    // Mag keeps the x = 3 it got at level 8 and stays visible, so a level without an entry leaves
    // the last layout standing.
    Progress(0, 17);  // past the table: nothing moves
    EXPECT_FLOAT_EQ(X("Mag"), 3);
    EXPECT_TRUE(On("Mag"));
}

TEST_F(IconHandlerTest, TheSecondGunShowsAllFourAndOtherGunsChangeNothing) {
    Progress(1, 9);
    // The first element is spelled std::pair so that the list's element type can be deduced; the
    // plain braces after it rely on that.
    for (const auto& [icon, x] : {std::pair{"Zoom", 1.0f}, {"Mag", 2.0f}, {"Range", 3.0f}, {"Damage", 4.0f}}) {
        EXPECT_TRUE(On(icon)) << icon;
        EXPECT_TRUE(On(std::string(icon) + "/M1")) << icon;
        EXPECT_FLOAT_EQ(X(icon), x) << icon;
    }
    // Zoom is hidden by hand first. A handler that laid out hints for gun 7 could show it again,
    // while one that ignores the gun leaves it hidden.
    Find("Hints/Zoom")->SetActive(false);
    Progress(7, 0);
    EXPECT_FALSE(On("Zoom"));
}

// The first object of each slot starts off and the others on, the reverse of what an unset slot
// should show, so a component that did nothing would fail.
TEST_F(IconHandlerTest, TheDisplayGunsShowTheFirstAttachmentOfEachSlot) {
    Load(R"(
name: Dresser
components:
  - Gun_modyfying: { gun_1_Scope: [Dresser/S0, Dresser/S1, Dresser/S2, Dresser/S3], gun_1_Muzzle: [Dresser/U0, Dresser/U1],
                     gun_2_Magazine: [Dresser/G0, Dresser/G1] }
children: [ { name: S0, active: false }, { name: S1 }, { name: S2 }, { name: S3 }, { name: U0, active: false }, { name: U1 },
            { name: G0, active: false }, { name: G1 } ]
)");
    // Only the muzzle has a stored choice: 1 selects U1 over U0. Scope and magazine have none and
    // fall back to index 0, giving S0 and G0.
    Prefs().SetInt(keys::gun_1_muzzle, 1);
    Frames(1);
    auto on = [&](const char* n) { return Find(std::string("Dresser/") + n)->activeSelf(); };
    EXPECT_TRUE(on("S0"));
    EXPECT_FALSE(on("S1"));
    EXPECT_FALSE(on("S3"));
    EXPECT_FALSE(on("U0"));
    EXPECT_TRUE(on("U1"));
    EXPECT_TRUE(on("G0"));
    EXPECT_FALSE(on("G1"));
}

}  // namespace
}  // namespace sniper
