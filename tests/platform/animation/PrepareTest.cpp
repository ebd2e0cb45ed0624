// A template read ahead (at a scene load the player does not see): its file and the graphs
// its animators name are read then, so putting it in later reads nothing; and a template
// that cannot be read still reports its error when it is put in, as it would unprepared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ParsedContentCache.h"
#include "support/ScratchDir.h"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

class PrepareTest : public ::testing::Test {
protected:
    PrepareTest() {
        ControllerLibrary::RegisterChecker();
        fs::copy(AnimationDataDir() / "controllers", scratch / "controllers");
        fs::create_directories(scratch / "templates");
        std::ofstream(scratch / "templates" / "Guy.yaml")
            << "template: Guy\nobject:\n  name: Guy\n  children:\n    - name: Body\n      components:\n"
               "        - Animator: { controller: Walker }\n";
        std::ofstream(scratch / "templates" / "Broken.yaml") << "template: Broken\nobject: [unclosed\n";
    }

    ScratchDir scratch{"sniper-prepare"};
};

TEST_F(PrepareTest, APreparedTemplateIsPutInWithoutReadingAFile) {
    AnimationFixture f(scratch.Path());
    TemplateAsset* guy = f.engine.content().FindTemplate("Guy");
    ASSERT_NE(guy, nullptr);
    const std::size_t before = ParsedContentCache::ParseCount();
    f.engine.content().Prepare(*guy);
    EXPECT_EQ(ParsedContentCache::ParseCount(), before + 2) << "the template and its animator's graph";

    std::vector<ContentError> errors;
    GameObject* clone = f.engine.content().InstantiateTemplate(*guy, nullptr, &errors);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ParsedContentCache::ParseCount(), before + 2) << "nothing read while putting it in";
    GameObject* body = clone->transform()->Find("Body")->gameObject();
    ASSERT_TRUE(body->GetComponent<Animator>()->controller);
}

TEST_F(PrepareTest, ATemplateThatCannotBeReadStillReportsWhenPutIn) {
    AnimationFixture f(scratch.Path());
    TemplateAsset* broken = f.engine.content().FindTemplate("Broken");
    ASSERT_NE(broken, nullptr);
    f.engine.content().Prepare(*broken);
    EXPECT_TRUE(f.engine.contentErrors().empty()) << "nothing reported ahead";
    std::vector<ContentError> errors;
    EXPECT_EQ(f.engine.content().InstantiateTemplate(*broken, nullptr, &errors), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().file, "templates/Broken.yaml");
}

}  // namespace
}  // namespace sniper::test
