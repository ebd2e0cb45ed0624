/*
 * Tests the table of sound clips read from the content folder, and how its faults are reported.
 * The game's own table has to load without errors, a faulty one has to give each error at its line
 * while keeping the valid entries, and an object that names an unknown clip has to fail to load.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/audio/ClipTable.h"
#include "platform/audio/AudioFixture.h"

namespace sniper {
namespace {

TEST(ClipTableTest, GameClipTableIsCleanAndHasTheCommonCues) {
    std::vector<ContentError> errors;
    auto table = ClipTable::Read(SNIPER_CONTENT_DIR, errors);
    // Each error becomes a failure of its own and the loop goes on, so one run lists them all.
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    for (const char* name : {"shot", "bolt", "reload", "click", "win", "fail", "start", "zoom_in", "zoom_out"}) {
        AudioClipRef clip = table->Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip.length(), 0.0f) << name;
    }
}

TEST(ClipTableTest, ContentCheckReportsEachFaultOfTheClipTableAtItsLine) {
    EngineOptions options;
    options.contentDir = std::string(SNIPER_TEST_DATA_DIR) + "/audio/content";
    Engine engine(std::move(options));
    std::vector<std::pair<int, std::string>> found;
    for (const ContentError& e : engine.content().CheckAll()) {
        EXPECT_EQ(e.file, "clips.yaml") << e.ToString();
        found.emplace_back(e.line, e.name);
    }
    // Vectors compare in order, so the errors also have to come sorted by line.
    std::vector<std::pair<int, std::string>> expected{
        {4, "silent"}, {5, "backwards"}, {6, "loud"}, {7, "good"}, {8, "bare"}, {9, "lowtone"}};
    EXPECT_EQ(found, expected);

    auto table = ClipTable::ForContent(engine.content().root());
    EXPECT_EQ(table->Names(), std::vector<std::string>{"good"}) << "valid entries are kept";
    // "good" is both among the errors and in the table: its repetition is reported, but the first
    // entry stays usable.
    EXPECT_EQ(table->Find("good").length(), 0.5f) << "the first of two entries wins";
}

using ClipFieldTest = AudioFixture;

TEST_F(ClipFieldTest, UnknownClipInContentIsAnErrorAtItsLine) {
    std::vector<ContentError> errors;
    GameObject* root = engine.content().LoadObjectFromText(R"(name: Gun
components:
  - AudioSource:
      volume: 0.5
      clip: shoot
)", nullptr, &errors);
    EXPECT_FALSE(root);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 5);
    EXPECT_NE(errors[0].ToString().find("shoot"), std::string::npos) << errors[0].ToString();
}

}  // namespace
}  // namespace sniper
