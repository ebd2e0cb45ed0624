/*
 * Pins how an advert's link becomes the address to open. UTM_StoreLink::Tag joins four parts with
 * underscores, and Address places that tag in the referrer on Android or in the path on iOS. An
 * empty result means that nothing is opened. The expected addresses are written out in full, so a
 * change in their format shows up here.
 */
#include <gtest/gtest.h>

#include "crosspromo/UTM_StoreLink.h"

namespace sniper::UTM {
namespace {

// This is also the result expected of Tag for "Sky Patrol", and the addresses below repeat it in
// full, so a change here must be made there too.
constexpr const char* kTag = "Vantaro_icon_MainMenu_SkyPatrol";

TEST(UTM_StoreLinkTest, AndroidAddressesCarryTheReferrerOnce) {
    // Bare package names are put in lower case and lose their spaces. In a full address a referrer
    // already present is replaced, so Old_tag does not survive beside the new one.
    struct Case {
        const char* link;
        const char* opens;
    } cases[] = {
        {"com.example.skypatrol", "https://play.google.com/store/apps/details?id=com.example.skypatrol&referrer=utm_source=Vantaro_icon_MainMenu_SkyPatrol"},
        {"COM.Example.SkyPatrol", "https://play.google.com/store/apps/details?id=com.example.skypatrol&referrer=utm_source=Vantaro_icon_MainMenu_SkyPatrol"},
        {"Com.example.sky patrol", "https://play.google.com/store/apps/details?id=com.example.skypatrol&referrer=utm_source=Vantaro_icon_MainMenu_SkyPatrol"},
        {"https://play.google.com/store/apps/details?id=com.x&referrer=utm_source=Old_tag",
         "https://play.google.com/store/apps/details?id=com.x&referrer=utm_source=Vantaro_icon_MainMenu_SkyPatrol"},
        {"https://example.net/game page", "https://example.net/gamepage&referrer=utm_source=Vantaro_icon_MainMenu_SkyPatrol"},
    };
    for (const auto& c : cases) {
        const auto address = UTM_StoreLink::Address(OsPlatform::Android, c.link, kTag);
        // Ends the test before an empty result is dereferenced on the next line.
        ASSERT_TRUE(address) << c.link;
        EXPECT_EQ(*address, c.opens) << c.link;
    }
}

TEST(UTM_StoreLinkTest, LinksThatAreNoStoreAddressOpenNothing) {
    // Refused are schemes other than http and https, package names with foreign characters or an
    // empty last part, addresses without a host, and a line break, which is not dropped as a space
    // would be. The bare number is good only on iOS.
    const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=com.x", "intent://x",
                             "mailto:a@b.c", "com.x;rm -rf", "com.x/../y", "com.", "http://", "https:///path",
                             "ftp://example.net", "http://exa\nmple.net", "", "1234567"};
    for (const char* link : refused) EXPECT_FALSE(UTM_StoreLink::Address(OsPlatform::Android, link, kTag)) << link;
}

TEST(UTM_StoreLinkTest, IosOpensTheAppStorePageOfANumericIdAndOtherPlatformsNothing) {
    // The optional is compared as a whole, so an empty one fails the check without being
    // dereferenced.
    EXPECT_EQ(UTM_StoreLink::Address(OsPlatform::IOS, "1234567", kTag),
              "https://apps.apple.com/us/app/Vantaro_icon_MainMenu_SkyPatrol/id1234567");
    EXPECT_FALSE(UTM_StoreLink::Address(OsPlatform::IOS, "com.example.skypatrol", kTag));
    EXPECT_FALSE(UTM_StoreLink::Address(OsPlatform::Linux, "com.example.skypatrol", kTag));
}

TEST(UTM_StoreLinkTest, TheTagLosesItsSpacesAndEscapesWhatAnAddressCannotCarry) {
    EXPECT_EQ(UTM_StoreLink::Tag("Vantaro", "icon", "MainMenu", "Sky Patrol"), kTag);
    // A raw "&" would begin a new query parameter and a raw "#" the fragment, and either would cut
    // the tag short.
    EXPECT_EQ(UTM_StoreLink::Tag("Vantaro", "smartBanner", "PausePanel", "A&B#1"), "Vantaro_smartBanner_PausePanel_A%26B%231");
}

}  // namespace
}  // namespace sniper::UTM
