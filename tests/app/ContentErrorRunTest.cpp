// A content error in any file a run needs ends the run with exit 1 and the file:line on
// standard error, whether it shows when the first scene loads or while the game plays.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Runner.h"
#include "platform/engine/Engine.h"
#include "support/ScratchDir.h"

namespace sniper::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The runner's test content with a "Start" scene whose objects are given.
fs::path ContentWithStart(const fs::path& dir, const std::string& objects) {
    const fs::path content = dir / "content";
    fs::copy(fs::path(SNIPER_TEST_DATA_DIR) / "runner/content", content, fs::copy_options::recursive);
    std::ofstream(content / "scenes/Start.yaml") << "scene: Start\nobjects:\n" << objects;
    return content;
}

void Write(const fs::path& file, const std::string& text) {
    // Makes the folders first, as opening a file in a missing one would fail. The unnamed stream
    // closes at the end of its statement, so the text is on disk before the run reads it.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Builds its template under itself when it wakes.
constexpr const char* kScenery =
    "  - name: Scenery\n"
    "    components:\n"
    "      - StaticBacthingDynamically: { Environment: %s, levelsParent: . }\n";

std::string Scenery(const std::string& templ) {
    std::string text = kScenery;
    // The placeholder must be in the text: if find gave npos, replace would throw.
    text.replace(text.find("%s"), 2, templ);
    return text;
}

// One kind of content error: the objects of the Start scene, the extra files with paths below the
// content directory, and a piece of text the error must contain.
struct ContentCase {
    const char* name;
    std::string startObjects;
    std::vector<std::pair<std::string, std::string>> files;  // relative path, text
    const char* says;
};

// GoogleTest finds this by argument type and shows the case name in its messages, not the bytes of
// the struct.
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class ContentErrorRun : public ::testing::TestWithParam<ContentCase> {};

INSTANTIATE_TEST_SUITE_P(
    Run, ContentErrorRun,
    ::testing::Values(
        ContentCase{"MissionTemplate", Scenery("Broken"),
                    {{"templates/Broken.yaml", "template: Broken\nobject:\n  name: Broken\n  layer: 99\n"}},
                    "templates/Broken.yaml:4: Scenery/Broken(Clone): layer must be an integer from 0 to 31"},
        ContentCase{"TemplateThatInstantiatesItself", Scenery("Loop"),
                    {{"templates/Loop.yaml", "template: Loop\nobject:\n  name: Loop\n  components:\n"
                                             "    - StaticBacthingDynamically: { Environment: Loop, levelsParent: . }\n"}},
                    "more than 16 deep (Loop -> Loop -> Loop"},
        ContentCase{"GunCatalogue", "  - name: Carrier\n    components:\n      - GlobalManager: {}\n",
                    {{"catalogue/guns.yaml", "guns:\n  - gunName: Only\n"}},
                    "catalogue/guns.yaml:"},
        ContentCase{"AnimatorGraph", "  - name: Rig\n    components:\n      - Animator: { controller: Broken }\n",
                    {{"controllers/Broken.yaml", "controller: Broken\nstates: 3\n"}},
                    "controllers/Broken.yaml:2"},
        ContentCase{"TooDeeplyNested", "  - name: Deep\n    position: " + std::string(600, '[') + std::string(600, ']') + "\n",
                    {},
                    "scenes/Start.yaml:4: nesting too deep"}),
    [](const auto& info) { return info.param.name; });

TEST_P(ContentErrorRun, EndsTheRunWithExit1AndTheFileAndLineOnStandardError) {
    test::ScratchDir dir;
    RunOptions options;
    options.contentDir = ContentWithStart(dir.Path(), GetParam().startObjects);
    // Written after the copy, so a case's file takes the place of one with the same path in the
    // test content.
    for (const auto& [file, text] : GetParam().files) Write(options.contentDir / file, text);
    options.dataDir = dir / "data";
    // One second in steps of 0.05 is about 20 frames, enough for an error that shows after the
    // scene has loaded to end the run.
    options.dt = 0.05;
    options.forSeconds = 1;
    std::ostringstream out, err;
    EXPECT_EQ(app::Run(options, out, err), kRunContentError) << err.str();
    EXPECT_THAT(err.str(), HasSubstr(GetParam().says));
}

// Here nothing is played: the content check alone must find the cycles, without building a single
// template.
TEST(ContentCheckCycles, ATemplateThatNamesItselfThroughAnotherIsReportedWithItsPath) {
    test::ScratchDir dir;
    const fs::path content = ContentWithStart(dir.Path(), "  - name: Empty\n");
    const char* ref = "    - StaticBacthingDynamically: { Environment: %s, levelsParent: . }\n";
    auto templ = [&](const std::string& name, const std::string& next) {
        std::string line = ref;
        line.replace(line.find("%s"), 2, next);
        Write(content / "templates" / (name + ".yaml"),
              "template: " + name + "\nobject:\n  name: " + name + "\n  components:\n" + line);
    };
    templ("Yard", "Fence");
    templ("Fence", "Yard");
    templ("Shed", "Shed");
    templ("Gate", "Fence");  // leads into the cycle without being part of it
    EngineOptions options;
    options.contentDir = content;
    Engine engine(std::move(options));
    // CheckAll may report other errors in the copied content as well, so the cycles are picked out
    // by their message.
    std::vector<std::string> cycles;
    for (const auto& e : engine.content().CheckAll())
        if (e.message.find("instantiates itself") != std::string::npos) cycles.push_back(e.ToString());
    // Yard and Fence form one cycle and are reported once, from Fence; Shed is the shortest cycle,
    // a template naming itself. Gate is missing from the list, and the order of the reports does
    // not matter.
    EXPECT_THAT(cycles, ::testing::UnorderedElementsAre(
                            "templates/Fence.yaml:5: Fence: template Fence instantiates itself: Fence -> Yard -> Fence",
                            "templates/Shed.yaml:5: Shed: template Shed instantiates itself: Shed -> Shed"));
}

}  // namespace
}  // namespace sniper::app
