// The shipped catalogue loads whole, and every fault in a catalogue file is reported with
// its file and line.
#include <filesystem>
#include <fstream>
#include <cctype>

#include <gtest/gtest.h>

#include "support/ScratchDir.h"
#include "arsenal/GunCatalogue.h"
#include "arsenal/GunData.h"
#include "arsenal/BulletData.h"
#include "platform/object/World.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

using test::GameFixture;

// Adds nothing to GameFixture, whose engine supplies the content library that most tests here work
// with. CatalogueFaultTest derives from it to run its table of cases on the same setup.
class GunCatalogueTest : public GameFixture {};

TEST_F(GunCatalogueTest, ShippedCatalogueLoadsWholeWithoutFaults) {
    std::vector<ContentError> errors;
    auto catalogue = GunCatalogue::Read(SNIPER_CONTENT_DIR, errors, &engine.content());
    // The faults are printed before the size checks, because a failed ASSERT ends the test and
    // would hide the reason why a count is wrong.
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();

    ASSERT_EQ(catalogue->guns().size(), 28u);
    ASSERT_EQ(catalogue->bullets().size(), 5u);
    for (int i = 0; i < 28; ++i) {
        GunPropertiesRef gun = catalogue->Gun(i);
        ASSERT_TRUE(gun) << "gun " << i;
        EXPECT_EQ(gun->gunIndex, i);
        // Seven rows stand for the levels 0 to 6. A gun with fewer feature rows is itself a fault,
        // as the "six levels" case below shows.
        EXPECT_EQ(gun->gunFeatures.size(), 7u) << gun->gunName;
        EXPECT_EQ(gun->upgradePrices.size(), 7u) << gun->gunName;
        EXPECT_TRUE(gun->gunSound) << gun->gunName;
        EXPECT_FALSE(gun->gunName.empty());
        // Looking a gun up by its own name must give back this same gun. That fails if two guns
        // share a name, since one would be found in place of the other.
        EXPECT_EQ(catalogue->FindGun(gun->gunName), gun);
    }
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(catalogue->Bullet(i)) << "bullet " << i;
        EXPECT_EQ(catalogue->Bullet(i)->bulletIndex, i);
    }
    // 28 and 5 are one past the last index and -1 lies before the first. Such an index gives an
    // empty reference that the caller can test.
    EXPECT_FALSE(catalogue->Gun(28));
    EXPECT_FALSE(catalogue->Gun(-1));
    EXPECT_FALSE(catalogue->Bullet(5));
}

// Ties the order of the catalogue to the stored keys. The numbers 0, 15 and 27 are saved as
// preferences, so inserting or moving a gun in the file would make a saved number mean another
// gun. Guns 0 and 15 must also cost nothing, as a first run already owns them.
TEST_F(GunCatalogueTest, FirstRunGunsHaveTheTypesTheirStoredKeysName) {
    auto catalogue = GunCatalogue::Current();
    EXPECT_EQ(catalogue->Gun(0)->gunType, GunType::Sniper);   // "Sniper" = 0, "gun0" owned
    EXPECT_EQ(catalogue->Gun(15)->gunType, GunType::Assault); // "Assault" = 15, "gun15" owned
    EXPECT_EQ(catalogue->Gun(27)->gunType, GunType::LMG);     // "LMG" = 27
    EXPECT_EQ(catalogue->Gun(0)->gunPrices.gunCoinsPrice, 0.0f);
    EXPECT_EQ(catalogue->Gun(15)->gunPrices.gunCoinsPrice, 0.0f);
    EXPECT_STREQ(GunTypeKey(GunType::LMG), "LMG");
}

TEST_F(GunCatalogueTest, EveryModelAndBulletCameraIsATemplateThatBuilds) {
    auto catalogue = GunCatalogue::Current();
    for (const auto& gun : catalogue->guns()) {
        // gunBody holds a template name, and the conversion to TemplateRef looks that name up. The
        // result is empty if there is no such template, so it is checked before anything is built
        // from it.
        TemplateRef body = gun->gunBody;
        ASSERT_TRUE(body) << gun->gunName << " names " << gun->gunBody.name();
        GameObject* model = Instantiate(body);
        ASSERT_NE(model, nullptr) << gun->gunName;
        EXPECT_EQ(model->name(), gun->gunBody.name() + "(Clone)");
    }
    for (const auto& bullet : catalogue->bullets()) {
        EXPECT_TRUE(bullet->bulletCamera) << bullet->bulletName << " names " << bullet->bulletCamera.name();
        EXPECT_NE(Instantiate(bullet->bulletCamera.Resolve()), nullptr) << bullet->bulletName;
    }
}

TEST_F(GunCatalogueTest, ContentCheckReportsNoCatalogueFault) {
    // The check may also report on other content, so the test keeps to three path prefixes.
    // Calling rfind with position 0 can match only at the very start, which makes it a starts-with
    // test.
    for (const auto& e : engine.content().CheckAll())
        if (e.file.rfind("catalogue/", 0) == 0 || e.file.rfind("templates/guns/", 0) == 0 ||
            e.file.rfind("templates/bullets/", 0) == 0)
            ADD_FAILURE() << e.ToString();
}

TEST_F(GunCatalogueTest, MenuEntriesNameTheirGunByIndexOrName) {
    // A number is read as the catalogue index and a text as the name. The checks below expect
    // "Striker" to be gun 15 and "Golden Round" to be bullet 4, so renaming either in the
    // catalogue breaks this test.
    GameObject* list = Load(R"(
name: GunList
children:
  - name: A
    components: [ { GunData: { gunProperties: 3 } } ]
  - name: B
    components: [ { GunData: { gunProperties: "Striker" } } ]
  - name: C
    components: [ { BulletData: { bulletProperties: "Golden Round" } } ]
)");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Find("GunList/A")->GetComponent<GunData>()->gunProperties, GunPropertiesRef::AtIndex(3));
    EXPECT_EQ(Find("GunList/B")->GetComponent<GunData>()->gunProperties->gunIndex, 15);
    EXPECT_EQ(Find("GunList/C")->GetComponent<BulletData>()->bulletProperties->bulletIndex, 4);
}

TEST_F(GunCatalogueTest, AnUnknownGunInContentIsAnErrorAtItsLine) {
    std::vector<ContentError> errors;
    engine.content().LoadObjectFromText("name: Entry\ncomponents:\n  - GunData:\n      gunProperties: Blunderbuss\n",
                                        nullptr, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 4);
    EXPECT_NE(errors[0].message.find("unknown gun \"Blunderbuss\""), std::string::npos) << errors[0].ToString();
}

// --- faults in the files ---------------------------------------------------------------

// One valid gun; each case replaces one of its lines.
const char* kOneGun = R"(guns:
  - gunIndex: 0
    gunTier: 0
    gunName: "Test Rifle"
    gunDescription: "For tests."
    tags: "Test"
    gunType: Sniper
    gunSound: shot
    gunBody: Gun_Ranger
    gunImg: gun_0
    gunPrices: { gunCoinsPrice: 0, gunCashPrice: 0, gunCouponPrice: 0 }
    upgradePrices:
      - { upgradeCoinsPrice: 0, upgradeCashPrice: 0, upgradeCouponPrice: 0 }
      - { upgradeCoinsPrice: 1, upgradeCashPrice: 0, upgradeCouponPrice: 0 }
      - { upgradeCoinsPrice: 2, upgradeCashPrice: 0, upgradeCouponPrice: 0 }
      - { upgradeCoinsPrice: 3, upgradeCashPrice: 0, upgradeCouponPrice: 0 }
      - { upgradeCoinsPrice: 4, upgradeCashPrice: 0, upgradeCouponPrice: 0 }
      - { upgradeCoinsPrice: 5, upgradeCashPrice: 0, upgradeCouponPrice: 0 }
      - { upgradeCoinsPrice: 6, upgradeCashPrice: 0, upgradeCouponPrice: 0 }
    gunFeatures:
      - { zoom: 20, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 55 }
      - { zoom: 21, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 60 }
      - { zoom: 22, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 65 }
      - { zoom: 23, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 70 }
      - { zoom: 24, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 75 }
      - { zoom: 25, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 80 }
      - { zoom: 26, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 85 }
)";

std::string ReplaceLine(std::string text, int line, const std::string& with) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
    std::size_t end = text.find('\n', start);
    return text.replace(start, end - start, with);
}

// One row of the fault table. reportedLine is kept apart from line because a fault is not always
// noted where the text was changed: a missing field is reported at the first line of its gun, 2,
// and a missing level at the first feature row, 21.
struct FaultCase {
    const char* what;
    int line;             // the line replaced (0: none)
    const char* with;
    int reportedLine;     // where the fault must be reported
    const char* message;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }

// The fixture already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface. TestWithParam would bring in that base a second time.
class CatalogueFaultTest : public GunCatalogueTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CatalogueFaultTest, IsReportedWithFileAndLine) {
    const FaultCase& c = GetParam();
    std::string text = c.line ? ReplaceLine(kOneGun, c.line, c.with) : std::string(kOneGun);
    std::vector<ContentError> errors;
    auto node = ContentLibrary::ParseText(text, GunCatalogue::kGunsFile, errors);
    // The replaced lines still make readable YAML. The faults lie in what the fields hold, so they
    // are found by FromNodes and not by the parser.
    ASSERT_NE(node, nullptr);
    // The bullet node is null on purpose. The file check in the loop then also holds that an
    // absent bullet list adds no fault under the bullet file's name.
    auto catalogue = GunCatalogue::FromNodes(node.get(), GunCatalogue::kGunsFile, nullptr, GunCatalogue::kBulletsFile,
                                             SNIPER_CONTENT_DIR, errors, &engine.content());
    std::string all;
    bool found = false;
    for (const auto& e : errors) {
        all += e.ToString() + "\n";
        if (c.line && e.message.find("expected 28") != std::string::npos) continue;  // one gun instead of 28
        EXPECT_EQ(e.file, "catalogue/guns.yaml");
        // Other faults may stand beside the expected one. Replacing gunImg by gunColour, for
        // example, leaves out a field as well as adding an unknown one, so one match is enough.
        if (e.line == c.reportedLine && e.message.find(c.message) != std::string::npos) found = true;
    }
    EXPECT_TRUE(found) << c.what << ": expected line " << c.reportedLine << " \"" << c.message << "\" in\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CatalogueFaultTest,
    ::testing::Values(
        FaultCase{"unknown gun type", 7, "    gunType: Shotgun", 7, "gunType: expected Sniper, Assault or LMG"},
        FaultCase{"index out of place", 2, "  - gunIndex: 4", 2, "does not match its place 0"},
        FaultCase{"tier beyond the levels", 3, "    gunTier: 3", 3, "gunTier: must be 0, 1 or 2"},
        FaultCase{"unknown clip", 8, "    gunSound: kaboom", 8, "unknown clip \"kaboom\""},
        FaultCase{"missing model template", 9, "    gunBody: Gun_Nowhere", 9, "no template \"Gun_Nowhere\""},
        FaultCase{"unknown field", 10, "    gunColour: red", 10, "unknown gun field \"gunColour\""},
        FaultCase{"missing field", 6, "    # no tags", 2, "gun field \"tags\" is missing"},
        FaultCase{"text for a number", 21,
                  "      - { zoom: 20, mag: 5, fireRate: fast, stability: 8, offsetX: 0, offsetY: 0, damage: 55 }", 21,
                  "fireRate: expected a number"},
        FaultCase{"missing damage", 22, "      - { zoom: 21, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0 }",
                  22, "feature field \"damage\" is missing"},
        FaultCase{"no damage at all", 23,
                  "      - { zoom: 22, mag: 5, fireRate: 1.5, stability: 8, offsetX: 0, offsetY: 0, damage: 0 }", 23,
                  "damage: must be at least 1"},
        FaultCase{"six levels", 27, "", 21, "has 6 levels, expected 7"},
        FaultCase{"unknown price", 11, "    gunPrices: { gunCoinsPrice: 0, gunCashPrice: 0, gunGemPrice: 0 }", 11,
                  "unknown price field \"gunGemPrice\""},
        FaultCase{"one gun instead of 28", 0, "", 2, "has 1 entries, expected 28"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores here, so "unknown clip" becomes
        // "unknown_clip". The names must also differ from each other, so two cases may not differ
        // in punctuation alone. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name;
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(GunCatalogueTest, AMissingTemplateIsReportedButTheGunIsKept) {
    std::vector<ContentError> errors;
    auto node = ContentLibrary::ParseText(ReplaceLine(kOneGun, 9, "    gunBody: Gun_Later"), GunCatalogue::kGunsFile,
                                          errors);
    auto catalogue = GunCatalogue::FromNodes(node.get(), GunCatalogue::kGunsFile, nullptr, GunCatalogue::kBulletsFile,
                                             SNIPER_CONTENT_DIR, errors, &engine.content());
    ASSERT_TRUE(catalogue->Gun(0));
    EXPECT_EQ(catalogue->Gun(0)->gunBody.name(), "Gun_Later");
    // The name survives although it leads nowhere, so the gun can still be listed and only its
    // model is absent. A wrong gunType is treated differently: the next test expects an empty
    // place for that gun.
    EXPECT_FALSE(static_cast<TemplateRef>(catalogue->Gun(0)->gunBody));
    EXPECT_EQ(Instantiate(catalogue->Gun(0)->gunBody), nullptr);  // nothing placed, nothing fails
}

TEST_F(GunCatalogueTest, AFaultyGunKeepsItsPlaceSoLaterIndicesHold) {
    std::string two = std::string(kOneGun) + ReplaceLine(ReplaceLine(std::string(kOneGun).substr(6), 1, "  - gunIndex: 1"),
                                                         3, "    gunName: \"Second\"");
    two = ReplaceLine(two, 7, "    gunType: Crossbow");  // the first gun is faulty
    std::vector<ContentError> errors;
    auto node = ContentLibrary::ParseText(two, GunCatalogue::kGunsFile, errors);
    auto catalogue = GunCatalogue::FromNodes(node.get(), GunCatalogue::kGunsFile, nullptr, GunCatalogue::kBulletsFile,
                                             SNIPER_CONTENT_DIR, errors, nullptr);
    // The size counts the empty place of the faulty gun. If that gun were dropped, "Second" would
    // move to index 0 and no longer match its own gunIndex.
    ASSERT_EQ(catalogue->guns().size(), 2u);
    EXPECT_FALSE(catalogue->Gun(0));
    ASSERT_TRUE(catalogue->Gun(1));
    EXPECT_EQ(catalogue->Gun(1)->gunName, "Second");
}

TEST_F(GunCatalogueTest, BulletFaultsAreReportedInTheBulletFile) {
    std::vector<ContentError> errors;
    auto node = ContentLibrary::ParseText(R"(bullets:
  - bulletIndex: 0
    bulletName: "Plain"
    bulletDescription: ""
    bulletPrices: { bulletCoinsPrice: 0, bulletCashPrice: 0, bulletCouponPice: 0 }
    bulletCamera: BulletCam_Standard
  - bulletIndex: 1
    bulletName: "Plain"
    bulletDescription: ""
    bulletPrices: { bulletCoinsPrice: 5, bulletCashPrice: 0, bulletCouponPice: 0 }
    bulletCamera: BulletCam_Missing
  - bulletIndex: 2
    bulletName: "Cheap"
    bulletDescription: ""
    bulletPrices: { bulletCoinsPrice: -5, bulletCashPrice: 0, bulletCouponPice: 0 }
    bulletCamera: BulletCam_Standard
)",
                                          GunCatalogue::kBulletsFile, errors);
    // The returned catalogue is not kept, since the test is about the error list alone.
    GunCatalogue::FromNodes(nullptr, GunCatalogue::kGunsFile, node.get(), GunCatalogue::kBulletsFile,
                            SNIPER_CONTENT_DIR, errors, &engine.content());
    // File, line and message must match in the same error. Three separate searches could be met by
    // three different faults.
    auto has = [&](int line, const std::string& text) {
        for (const auto& e : errors)
            if (e.file == "catalogue/bullets.yaml" && e.line == line && e.message.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has(15, "bulletCoinsPrice: must be at least 0"));
    EXPECT_TRUE(has(11, "no template \"BulletCam_Missing\""));
    EXPECT_TRUE(has(7, "name \"Plain\" is already used by bullet 0"));
    EXPECT_TRUE(has(2, "has 3 entries, expected 5"));
}

TEST_F(GunCatalogueTest, ContentCheckReadsTheCatalogueFiles) {
    // A scratch content directory whose guns file is broken YAML.
    test::ScratchDir scratch("sniper-catalogue");
    const std::filesystem::path& dir = scratch.Path();
    std::filesystem::create_directories(dir / "catalogue");
    std::filesystem::create_directories(dir / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // written out before the library reads them.
    std::ofstream(dir / "scenes" / "build.yaml") << "scenes: []\n";
    std::ofstream(dir / "catalogue" / "guns.yaml") << "guns:\n  - gunIndex: 0\n    gunName: [unclosed\n";
    ContentLibrary library(dir);
    bool reported = false;
    // The bracket left open stops the YAML parser itself. The test asks only for a line above 0,
    // as the exact line depends on where the parser notices the end.
    for (const auto& e : library.CheckAll())
        if (e.file == "catalogue/guns.yaml" && e.line > 0) reported = true;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace sniper
