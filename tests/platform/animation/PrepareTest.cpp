// A template read ahead (at a scene load the player does not see): its file and the graphs
// its animators name are read then, so putting it in later reads nothing; and a template
// that cannot be read still reports its error when it is put in, as it would unprepared. The
// templates it names, and those its components' classes put in when they start, are read
// ahead with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ParsedContentCache.h"
#include "support/ScratchDir.h"

namespace sniper::test {

/// A prop that puts in another template later (as a body puts in its blood).
struct PropSpawner : Component {
    TemplateRef prop;
    static void Reflect(ClassBuilder<PropSpawner>& c) { c.Field("prop", &PropSpawner::prop); }
};

}  // namespace sniper::test

SNIPER_COMPONENT(sniper::test::PropSpawner)

namespace {
// Every prop spawner also puts a hat in when it starts.
[[maybe_unused]] const bool kHatAtStart = (sniper::ContentLibrary::AddStartTemplate("PropSpawner", "Hat"), true);
}  // namespace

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
        // A mission naming a prop that names a prop that names the first back.
        std::ofstream(scratch / "templates" / "Yard.yaml")
            << "template: Yard\nobject:\n  name: Yard\n  components:\n    - PropSpawner: { prop: Crate }\n";
        std::ofstream(scratch / "templates" / "Crate.yaml")
            << "template: Crate\nobject:\n  name: Crate\n  components:\n    - PropSpawner: { prop: Guy }\n"
               "  children:\n    - { name: Lid, components: [ PropSpawner: { prop: Yard } ] }\n";
        std::ofstream(scratch / "templates" / "Hat.yaml") << "template: Hat\nobject: { name: Hat }\n";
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

TEST_F(PrepareTest, TheTemplatesAPreparedTemplateNamesArePutInWithoutReadingEither) {
    AnimationFixture f(scratch.Path());
    ContentLibrary& content = f.engine.content();
    const std::size_t before = ParsedContentCache::ParseCount();
    content.Prepare(*content.FindTemplate("Yard"));
    EXPECT_EQ(ParsedContentCache::ParseCount(), before + 5) << "yard, crate, guy, the guy's graph and the hat, each once";

    for (const char* name : {"Yard", "Crate", "Guy", "Hat"}) {
        std::vector<ContentError> errors;
        EXPECT_NE(content.InstantiateTemplate(*content.FindTemplate(name), nullptr, &errors), nullptr) << name;
        EXPECT_TRUE(errors.empty()) << name;
    }
    EXPECT_EQ(ParsedContentCache::ParseCount(), before + 5) << "nothing read while putting them in";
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
