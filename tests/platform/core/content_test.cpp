/*
 * Tests the path from YAML text to live objects, and the stores that spare a file from being
 * parsed again. The first tests load objects and check fields, references and the line of each
 * error. The cache tests then write real files and follow a tree through memory, a kept directory,
 * a shipped folder and a pack, changing or damaging the files to see when a new parse is needed.
 * The cache's settings and parse count are shared by the whole process, so tests that point it at
 * a folder reset it before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include <unistd.h>

#include "TestComponents.h"
#include "platform/scene/FilePack.h"
#include "platform/scene/ParsedContentCache.h"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

class ContentTest : public EngineTest {
protected:
    // Empties the error list first, so after a call it describes that load alone.
    GameObject* Load(const std::string& yaml) {
        errors.clear();
        return engine.content().LoadObjectFromText(yaml, nullptr, &errors);
    }
    std::vector<ContentError> errors;
};

TEST_F(ContentTest, FieldsOfEveryKindLoadAndReferencesResolve) {
    // References are written as paths from the root. "#Probe" picks a component of the object, and
    // "#Holder.Receive(42)" binds a method together with its argument.
    GameObject* root = Load(R"(
name: Mission
position: [1, 2, 3]
rotation: [0, 90, 0]
components:
  - Holder:
      count: 3
      speed: 2.5
      flag: true
      text: "Eliminate the target"
      offset: [0, 1.5, -2]
      tint: "#ff000080"
      target: Targets/Guard1
      probe: Targets/Guard1#Probe
      list: [Targets/Guard1, ., Targets]
      onDone: Targets/Guard1#Holder.Receive(42)
      numbers: [1, 2, 3]
children:
  - name: Targets
    children:
      - name: Guard1
        tag: floor
        layer: 8
        active: false
        components: [ {Probe: {label: g1}}, {Holder: {}} ]
)");
    // The assertion has to come before the lookups below, which would follow null pointers after a
    // failed load.
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    auto* h = root->GetComponent<Holder>();
    GameObject* guard = root->transform()->Find("Targets/Guard1")->gameObject();
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->text, "Eliminate the target");
    EXPECT_FLOAT_EQ(h->offset.z, -2.0f);
    // The last two hex digits of the colour are its alpha: 80 is 128 of 255.
    EXPECT_NEAR(h->tint.a, 128.0f / 255, 1e-6);
    EXPECT_EQ(h->target.get(), guard);
    EXPECT_EQ(h->probe.get(), guard->GetComponent<Probe>());
    ASSERT_EQ(h->list.size(), 3u);
    // The path "." stands for the object that holds the component, here the root.
    EXPECT_EQ(h->list[1].get(), root);
    EXPECT_EQ(h->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(guard->tag(), "floor");
    EXPECT_EQ(guard->layer(), 8);
    EXPECT_FALSE(guard->activeSelf());
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_NEAR(root->transform()->forward().x, 1.0f, 1e-5f);
    // Without an argument the binding passes the 42 from the content; an argument given to Invoke
    // takes its place, as the 7 below shows.
    h->onDone.Invoke();
    EXPECT_EQ(guard->GetComponent<Holder>()->received, 42);
    h->onDone.Invoke(7);
    EXPECT_EQ(guard->GetComponent<Holder>()->received, 7);
}

// A faulty text with the line its first error should name and a piece of the message to look for;
// "what" labels the case when no error comes.
struct BadCase {
    const char* what;
    const char* yaml;
    int line;
    const char* inMessage;
};

class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ContentErrorTest, AnErrorStopsTheLoadAndNamesItsLine) {
    const BadCase& c = GetParam();
    GameObject* go = Load(c.yaml);
    EXPECT_EQ(go, nullptr);
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(errors.front().line, c.line) << errors.front().ToString();
    EXPECT_NE(errors.front().ToString().find(c.inMessage), std::string::npos) << errors.front().ToString();
    // A failed load leaves nothing behind: the object it began to build is no longer in the world.
    EXPECT_EQ(CurrentWorld().objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorTest,
    ::testing::Values(
        BadCase{"unknown class", "name: A\ncomponents:\n  - Nope: {}\n", 3, "unknown component class \"Nope\""},
        BadCase{"unknown field", "name: A\ncomponents:\n  - Holder:\n      cuont: 1\n", 4, "A#Holder.cuont"},
        BadCase{"wrong type", "name: A\ncomponents:\n  - Holder: {count: many}\n", 3, "expected an integer"},
        BadCase{"unresolved reference", "name: A\ncomponents:\n  - Holder:\n      target: Nowhere/X\n", 4,
                "no object at \"Nowhere/X\""},
        BadCase{"missing method", "name: A\ncomponents:\n  - Holder:\n      onDone: .#Holder.Nope\n", 4,
                "has no method \"Nope\""},
        BadCase{"component missing", "name: A\ncomponents:\n  - Holder:\n      probe: .\n", 4, "has no Probe"},
        BadCase{"unknown enum", "name: A\ncomponents:\n  - Shape: {type: cube}\n", 3, "unknown value \"cube\""},
        BadCase{"syntax", "name: A\ncomponents: [\n", 3, ""}));

TEST(ContentCheckTest, CheckingReportsEveryErrorOfEveryFile) {
    // The process id in the folder's name keeps test runs going on at the same time apart.
    fs::path dir = fs::temp_directory_path() / ("sniper-check-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates/campaign");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before the engine reads it.
    std::ofstream(dir / "scenes/build.yaml") << "scenes: [Good, Missing]\n";
    std::ofstream(dir / "scenes/Good.yaml") << "scene: Good\nobjects:\n  - name: A\n    components: [{Holder: {count: x}}]\n";
    std::ofstream(dir / "templates/campaign/Level_1.yaml")
        << "template: Level_1\nobject:\n  name: L\n  components:\n    - Holder: {target: Nope}\n    - Bogus: {}\n";
    {
        // The block ends this engine before the second one starts on the changed folder.
        EngineOptions opts;
        opts.contentDir = dir;
        Engine engine(std::move(opts));
        auto errors = engine.content().CheckAll();
        std::string all;
        for (const auto& e : errors) all += e.ToString() + "\n";
        // The four are the listed scene without a file, the count that is no number, the target
        // that doesn't resolve and the unknown class. The last two share a file, so checking goes
        // on after an error where a load would stop.
        EXPECT_EQ(errors.size(), 4u) << all;
        EXPECT_NE(all.find("scenes/Good.yaml:4"), std::string::npos) << all;
        EXPECT_NE(all.find("templates/campaign/Level_1.yaml:5"), std::string::npos) << all;
        EXPECT_NE(all.find("templates/campaign/Level_1.yaml:6"), std::string::npos) << all;
        EXPECT_NE(all.find("Missing"), std::string::npos) << all;
        // Checking must not leave objects in the world.
        EXPECT_EQ(engine.world().objectCount(), 0u);
        // templates instantiate by name with "(Clone)"
        std::ofstream(dir / "templates/campaign/Level_1.yaml") << "template: Level_1\nobject:\n  name: L\n";
    }
    EngineOptions opts;
    opts.contentDir = dir;
    Engine engine(std::move(opts));
    GameObject* go = Instantiate(TemplateRef(engine.content().FindTemplate("Level_1")));
    ASSERT_NE(go, nullptr);
    // The clone takes the template's name, Level_1, and not the name L of the object inside.
    EXPECT_EQ(go->name(), "Level_1(Clone)");
    fs::remove_all(dir);
}

// Every engine of a process takes a file's tree from one parse while its bytes stay the
// same; an edit is seen at the next load, and a file that fails to parse is reported
// again each time.
TEST(ParsedContentCacheTest, AFileIsParsedOncePerProcessUntilItsBytesChange) {
    const fs::path dir = fs::temp_directory_path() / ("sniper-parsed-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "Level.yaml";
    std::ofstream(file) << "template: Level\nobject:\n  name: L\n";
    std::vector<ContentError> errors;
    auto first = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(first);
    // Comparing the pointers shows that the very same tree is handed out, not an equal one.
    EXPECT_EQ(ParsedContentCache::Get(file, "Level.yaml", errors), first);

    // The new text is exactly as long as the old one, so the file's size alone can't give the edit
    // away.
    std::ofstream(file) << "template: Level\nobject:\n  name: M\n";
    auto edited = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(edited);
    EXPECT_NE(edited, first);
    EXPECT_EQ(edited->Get("object")->Get("name")->scalar, "M");
    EXPECT_TRUE(errors.empty());

    std::ofstream(file) << "template: [unclosed\n";
    // The second round shows that a failure isn't remembered as a silent miss: the same error
    // comes again.
    for (int i = 0; i < 2; ++i) {
        errors.clear();
        EXPECT_FALSE(ParsedContentCache::Get(file, "Level.yaml", errors));
        ASSERT_EQ(errors.size(), 1u) << "reported at every load";
        EXPECT_EQ(errors[0].file, "Level.yaml");
    }
    fs::remove(file);
    errors.clear();
    EXPECT_FALSE(ParsedContentCache::Get(file, "Level.yaml", errors));
    EXPECT_EQ(errors.size(), 1u) << "a file gone is not served from memory";
    fs::remove_all(dir);
}

// A directory keeps the trees for the next process: it reads them instead of parsing, and
// a damaged file or one parsed from other bytes is parsed again.
TEST(ParsedContentCacheTest, ADirectoryKeepsTreesForTheNextProcessAndIgnoresDamagedFiles) {
    const fs::path dir = fs::temp_directory_path() / ("sniper-kept-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, which could pass for a
    // kept tree.
    fs::remove_all(dir);
    const fs::path file = dir / "Level.yaml", kept = dir / "cache";
    fs::create_directories(dir);
    // A list of maps with a list inside gives the comparison below both kinds of nesting to walk.
    std::ofstream(file) << "template: Level\nobject:\n  name: L\n  children: [{name: A, position: [1, 2, 3]}]\n";
    ParsedContentCache::UseDirectory(kept);
    std::vector<ContentError> errors;
    auto parsed = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(parsed);
    ASSERT_FALSE(fs::is_empty(kept));

    // Compares two trees node by node, line numbers included. The lambda receives itself as self
    // because it can't call itself by name, and it checks the sizes first so that the loops never
    // index past the end of b.
    auto same = [](const ContentNode& a, const ContentNode& b, auto& self) -> bool {
        if (a.kind != b.kind || a.line != b.line || a.scalar != b.scalar || a.items.size() != b.items.size() ||
            a.entries.size() != b.entries.size())
            return false;
        for (std::size_t i = 0; i < a.items.size(); ++i)
            if (!self(a.items[i], b.items[i], self)) return false;
        for (std::size_t i = 0; i < a.entries.size(); ++i)
            if (a.entries[i].first != b.entries[i].first || !self(a.entries[i].second, b.entries[i].second, self))
                return false;
        return true;
    };
    ParsedContentCache::Clear();  // a new process, which reads the kept trees as it starts
    ParsedContentCache::UseDirectory({});
    ParsedContentCache::UseDirectory(kept);
    // The tree is already there before Get is called, so it was read when the directory was set.
    EXPECT_EQ(ParsedContentCache::Size(), 1u);
    auto read = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(read);
    // A different pointer proves that this is not the tree from before, and the comparison that it
    // still says the same.
    EXPECT_NE(read, parsed);
    EXPECT_TRUE(same(*read, *parsed, same));

    // Damage every kept file: cut short, or a byte of the tree changed.
    for (const auto& entry : fs::directory_iterator(kept)) fs::resize_file(entry.path(), fs::file_size(entry.path()) - 3);
    // Without this the intact tree in memory would answer and the damaged file would not be tried.
    ParsedContentCache::Clear();
    auto again = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(again);
    EXPECT_TRUE(same(*again, *parsed, same));

    // The kept file now belongs to other bytes of the same length, so only the content can tell
    // them apart.
    std::ofstream(file) << "template: Level\nobject:\n  name: M\n";
    ParsedContentCache::Clear();
    auto edited = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Get("object")->Get("name")->scalar, "M") << "a kept tree of other bytes is not taken";
    EXPECT_TRUE(errors.empty());
    // The directory setting outlives the test, so it is taken back before the folder is deleted;
    // later tests would otherwise still point at it.
    ParsedContentCache::UseDirectory({});
    ParsedContentCache::Clear();
    fs::remove_all(dir);
}

// Trees shipped beside the content are found by a file's bytes wherever the content is
// installed, only read, and never taken for other bytes.
TEST(ParsedContentCacheTest, ShippedTreesAreTakenByTheFilesBytesWhereverTheContentLives) {
    const fs::path dir = fs::temp_directory_path() / ("sniper-shipped-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Two paths with the same bytes: the tree is shipped from one and asked for through the other,
    // so a match by path would fail.
    const fs::path built = dir / "built" / "Level.yaml", installed = dir / "installed" / "Level.yaml",
                   shipped = dir / "shipped";
    fs::create_directories(built.parent_path());
    fs::create_directories(installed.parent_path());
    const char* text = "template: Level\nobject:\n  name: L\n";
    std::ofstream(built) << text;
    std::ofstream(installed) << text;
    std::vector<ContentError> errors;
    ASSERT_TRUE(ParsedContentCache::Ship(built, "Level.yaml", shipped, errors));
    ASSERT_TRUE(errors.empty());

    // Drops whatever Ship left in memory, so that the tree below has to come from the shipped
    // folder.
    ParsedContentCache::Clear();
    ParsedContentCache::UseShipped(shipped);
    // The count runs on through the whole process, so the test compares it with this starting
    // value and not with zero.
    const std::size_t parses = ParsedContentCache::ParseCount();
    auto tree = ParsedContentCache::Get(installed, "Level.yaml", errors);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Get("object")->Get("name")->scalar, "L");
    EXPECT_EQ(ParsedContentCache::ParseCount(), parses) << "taken as shipped, not parsed";

    std::ofstream(installed) << "template: Level\nobject:\n  name: M\n";
    auto edited = ParsedContentCache::Get(installed, "Level.yaml", errors);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Get("object")->Get("name")->scalar, "M") << "a shipped tree of other bytes is not taken";
    // The edit costs exactly one parse.
    EXPECT_EQ(ParsedContentCache::ParseCount(), parses + 1);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(shipped)) ++files;
    // Still the one tree from Ship: the parse of the edited file added nothing to the folder.
    EXPECT_EQ(files, 1u) << "nothing written beside the content";
    EXPECT_TRUE(errors.empty());
    ParsedContentCache::UseShipped({});
    ParsedContentCache::Clear();
    fs::remove_all(dir);
}

// A tree of a few hundred kilobytes (the animator graphs, the menu) is read from its mapped
// file the same as a small one: whole, to its last line, and never when cut short.
TEST(ParsedContentCacheTest, ALargeShippedTreeIsReadWholeAndRefusedWhenCutShort) {
    const fs::path dir = fs::temp_directory_path() / ("sniper-shipped-large-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path file = dir / "Level.yaml", shipped = dir / "shipped";
    fs::create_directories(dir);
    constexpr int kChildren = 3000;
    {
        // The block closes the stream, which writes out its buffer before Ship reads the file.
        std::ofstream out(file);
        out << "template: Level\nobject:\n  name: L\n  children:\n";
        for (int i = 0; i < kChildren; ++i) out << "    - {name: A" << i << ", position: [" << i << ", 2, 3]}\n";
    }
    std::vector<ContentError> errors;
    ASSERT_TRUE(ParsedContentCache::Ship(file, "Level.yaml", shipped, errors));
    // Ship has just filled this folder with its one tree, so the first entry is the one wanted.
    const fs::path kept = fs::directory_iterator(shipped)->path();
    // Guards the test itself: should trees become smaller, it would no longer cover a large one
    // and has to fail here.
    ASSERT_GT(fs::file_size(kept), 256u * 1024) << "large enough to be mapped";

    ParsedContentCache::Clear();
    ParsedContentCache::UseShipped(shipped);
    const std::size_t parses = ParsedContentCache::ParseCount();
    auto tree = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(tree);
    EXPECT_EQ(ParsedContentCache::ParseCount(), parses) << "taken as shipped";
    const ContentNode& children = *tree->Get("object")->Get("children");
    ASSERT_EQ(children.items.size(), static_cast<std::size_t>(kChildren));
    const ContentNode& last = children.items.back();
    EXPECT_EQ(last.Get("name")->scalar, "A" + std::to_string(kChildren - 1));
    EXPECT_EQ(last.Get("position")->items[0].scalar, std::to_string(kChildren - 1));
    EXPECT_EQ(last.line, kChildren + 4);

    // Three bytes off the end are enough to refuse the whole tree, though nearly all of it is
    // intact.
    fs::resize_file(kept, fs::file_size(kept) - 3);
    ParsedContentCache::Clear();
    auto again = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(again);
    // The full number of children shows that the tree was built anew from the YAML and not from
    // what was left of the file.
    EXPECT_EQ(again->Get("object")->Get("children")->items.size(), static_cast<std::size_t>(kChildren));
    EXPECT_EQ(ParsedContentCache::ParseCount(), parses + 1) << "a cut-short tree is parsed again";
    EXPECT_TRUE(errors.empty());
    ParsedContentCache::UseShipped({});
    ParsedContentCache::Clear();
    fs::remove_all(dir);
}

// A pack holds each file of a folder under its name, and nothing at all once damaged.
TEST(FilePackTest, APackHoldsEveryFileOfItsFolderAndNothingWhenDamaged) {
    const fs::path dir = fs::temp_directory_path() / ("sniper-pack-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "files");
    const std::string big(100 * 1024, 'x');  // the pack is mapped, not read
    std::ofstream(dir / "files" / "a.tree") << "first";
    // Opening the stream creates the file even though nothing is written, which gives the pack an
    // entry without bytes.
    std::ofstream(dir / "files" / "empty.tree");
    std::ofstream(dir / "files" / "b.tile") << big;
    // The pack lies in the folder it packs, so the second Write finds the first pack there and has
    // to skip it; otherwise there would be four entries.
    const fs::path pack = dir / "files" / "all.pack";
    ASSERT_TRUE(FilePack::Write(dir / "files", pack));
    ASSERT_TRUE(FilePack::Write(dir / "files", pack)) << "packing again leaves the pack itself out";
    {
        // The block ends this reader, and with it the mapping, before the file is shortened below.
        // Touching mapped pages past the end of a shortened file can kill the process.
        const FilePack read(pack);
        EXPECT_EQ(read.size(), 3u);
        EXPECT_EQ(read.Find("a.tree"), std::optional<std::string_view>("first"));
        EXPECT_EQ(read.Find("empty.tree"), std::optional<std::string_view>(""));
        EXPECT_EQ(read.Find("b.tile"), std::optional<std::string_view>(big));
        EXPECT_FALSE(read.Find("all.pack"));
        EXPECT_FALSE(read.Find("c.tree"));
    }
    // One missing byte empties the whole pack, including the entries that are still complete.
    fs::resize_file(pack, fs::file_size(pack) - 1);
    EXPECT_EQ(FilePack(pack).size(), 0u) << "cut short";
    // Opening the stream truncates the old pack, so the file holds these eight characters and
    // nothing else.
    std::ofstream(pack) << "pack0002";
    EXPECT_EQ(FilePack(pack).size(), 0u) << "another format";
    // A pack that doesn't exist reads as an empty one, so callers need no check of their own
    // before opening it.
    EXPECT_EQ(FilePack(dir / "none.pack").size(), 0u);
    fs::remove_all(dir);
}

// Shipped trees packed in one file are taken from it, still only for the bytes they were
// parsed from.
TEST(ParsedContentCacheTest, PackedShippedTreesAreTakenWithoutTheirFiles) {
    const fs::path dir = fs::temp_directory_path() / ("sniper-packed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path file = dir / "Level.yaml", shipped = dir / "shipped";
    fs::create_directories(dir);
    std::ofstream(file) << "template: Level\nobject:\n  name: L\n";
    std::vector<ContentError> errors;
    ASSERT_TRUE(ParsedContentCache::Ship(file, "Level.yaml", shipped, errors));
    ASSERT_TRUE(ParsedContentCache::PackShipped(shipped));
    // With the loose trees deleted, the pack is the one place in the folder that can still supply
    // the tree.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().extension() == ".tree") fs::remove(entry.path());

    ParsedContentCache::Clear();
    ParsedContentCache::UseShipped(shipped);
    const std::size_t parses = ParsedContentCache::ParseCount();
    auto tree = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Get("object")->Get("name")->scalar, "L");
    EXPECT_EQ(ParsedContentCache::ParseCount(), parses) << "taken from the pack";

    // The pack stays as it was while the source changes, so its entry no longer fits and one parse
    // is due.
    std::ofstream(file) << "template: Level\nobject:\n  name: M\n";
    auto edited = ParsedContentCache::Get(file, "Level.yaml", errors);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Get("object")->Get("name")->scalar, "M");
    EXPECT_EQ(ParsedContentCache::ParseCount(), parses + 1);
    EXPECT_TRUE(errors.empty());
    // Stops using the shipped folder before it is deleted, as the setting would carry over into
    // later tests.
    ParsedContentCache::UseShipped({});
    ParsedContentCache::Clear();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sniper::test
