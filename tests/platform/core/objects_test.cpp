/*
 * Checks how objects are copied, found, moved between parents and carried across scene loads. The
 * first fixture builds small trees by hand in a ready engine, while the scene fixture writes
 * content files to a temporary folder and each of its tests starts its own engine on them. Scene
 * changes requested during play are only carried out by a later Frame call, so those tests look at
 * the state both before and after stepping.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestComponents.h"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

class ObjectsTest : public EngineTest {};

TEST_F(ObjectsTest, CloningRemapsInsideReferencesAndKeepsOutsideOnes) {
    GameObject* outside = CreateGameObject("Outside");
    GameObject* root = CreateGameObject("Rifle");
    GameObject* barrel = CreateGameObject("Barrel", root->transform());
    auto* probe = barrel->AddComponent<Probe>();
    auto* h = root->AddComponent<Holder>();
    h->count = 7;
    h->received = 99;  // runtime state, not a designer field
    h->target = Ref<GameObject>(barrel);
    h->probe = Ref<Probe>(probe);
    // One entry points outside the copied tree and one at its root, so the same list must come out
    // with the first kept and the second remapped.
    h->list = {Ref<GameObject>(outside), Ref<GameObject>(root)};

    GameObject* clone = Instantiate(root);
    ASSERT_NE(clone, nullptr);
    // Only the top of the copy gets the suffix; the child must keep its plain name so that path
    // lookups such as Find("Barrel") work in the clone.
    EXPECT_EQ(clone->name(), "Rifle(Clone)");
    auto* ch = clone->GetComponent<Holder>();
    GameObject* cloneBarrel = clone->transform()->Find("Barrel")->gameObject();
    EXPECT_EQ(ch->count, 7);
    // Copying carries designer fields only, so the 99 is left behind and the clone starts from the
    // default.
    EXPECT_EQ(ch->received, 0);
    EXPECT_EQ(ch->target.get(), cloneBarrel);
    EXPECT_EQ(ch->probe.get(), cloneBarrel->GetComponent<Probe>());
    EXPECT_EQ(ch->list[0].get(), outside);
    EXPECT_EQ(ch->list[1].get(), clone);
    EXPECT_EQ(cloneBarrel->name(), "Barrel");
}

TEST_F(ObjectsTest, ACloneOfAnInactiveObjectStaysInactive) {
    GameObject* root = CreateGameObject("Panel");
    // Switched off before the probe is added, so neither the original nor the clone ever wakes it.
    root->SetActive(false);
    root->AddComponent<Probe>();
    Journal().clear();
    GameObject* clone = Instantiate(root);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ObjectsTest, LookUpsFindByNamePathTagAndTypeWithInactiveOnRequest) {
    GameObject* hud = CreateGameObject("HUD");
    GameObject* panel = CreateGameObject("Panel", hud->transform());
    GameObject* text = CreateGameObject("Text", panel->transform());
    text->SetTag("Label");
    text->AddComponent<Probe>();
    // A path is followed from a root object, with or without a leading slash, while a bare name
    // matches at any depth.
    EXPECT_EQ(GameObject::Find("HUD/Panel/Text"), text);
    EXPECT_EQ(GameObject::Find("/HUD/Panel"), panel);
    EXPECT_EQ(GameObject::Find("Text"), text);
    EXPECT_EQ(GameObject::FindWithTag("Label"), text);
    EXPECT_EQ(hud->GetComponentInChildren<Probe>(), text->GetComponent<Probe>());
    // The upward search begins at the object itself, so it returns the text's own transform and
    // not the panel's.
    EXPECT_EQ(text->GetComponentInParent<Transform>(), text->transform());
    panel->SetActive(false);
    // The text's own flag is still on; being under an inactive panel is enough to hide it from
    // every lookup that does not ask for inactive objects.
    EXPECT_EQ(GameObject::Find("HUD/Panel/Text"), nullptr);
    EXPECT_EQ(GameObject::Find("HUD/Panel/Text", true), text);
    EXPECT_EQ(GameObject::FindWithTag("Label"), nullptr);
    EXPECT_EQ(hud->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(hud->GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Probe>().empty());
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 1u);
}

TEST_F(ObjectsTest, ReparentingMovesActivityAndKeepsTheWorldPose) {
    GameObject* off = CreateGameObject("Off");
    off->transform()->SetPosition({10, 0, 0});
    off->SetActive(false);
    GameObject* go = CreateGameObject("Go");
    go->transform()->SetPosition({1, 2, 3});
    go->AddComponent<Probe>()->label = "G";
    Journal().clear();
    // With no second argument the world pose is kept, so the local one is recomputed: world x
    // stays 1 under a parent at 10, giving local x 1 - 10 = -9.
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"G.OnDisable"}));
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(go->transform()->localPosition().x, -9.0f, 1e-5f);
}

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // The process id keeps test processes running side by side out of each other's files.
        dir = fs::temp_directory_path() / ("sniper-scenes-" + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        // The order of this list gives the build indexes: First is 0 and Second is 1.
        Write("scenes/build.yaml", "scenes: [First, Second]\n");
        Write("scenes/First.yaml", "scene: First\nobjects:\n  - name: Keeper\n  - name: Local\n");
        Write("scenes/Second.yaml", "scene: Second\nobjects:\n  - name: Other\n");
    }
    ~SceneTest() override { fs::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before an engine reads it. The folder must already exist.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    fs::path dir;
};

TEST_F(SceneTest, ASceneLoadKeepsOnlyTheSurvivingObjects) {
    EngineOptions opts;
    opts.contentDir = dir;
    Engine engine(std::move(opts));
    // Attached before any load so that the count at the end covers the whole test.
    TraceRecorder rec(engine.trace());
    ASSERT_TRUE(engine.scenes().LoadNow("First"));
    DontDestroyOnLoad(GameObject::Find("Keeper"));
    Ref<GameObject> local(GameObject::Find("Local"));
    engine.scenes().LoadScene(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "First");  // loads at the end of the frame
    engine.Frame(0.016f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
    EXPECT_EQ(engine.scenes().activeSceneBuildIndex(), 1);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    EXPECT_FALSE(local);
    // One request must give one load, not a second one on a later frame.
    EXPECT_EQ(rec.Count("scene", {{"name", "Second"}}), 1u);
}

TEST_F(SceneTest, AnAsynchronousLoadReportsProgressAndWaitsForActivation) {
    EngineOptions opts;
    opts.contentDir = dir;
    Engine engine(std::move(opts));
    ASSERT_TRUE(engine.scenes().LoadNow("First"));
    auto load = engine.scenes().LoadSceneAsync("Second");
    load->allowSceneActivation = false;
    // However many frames pass, a load that may not activate stops at 0.9 and the old scene stays
    // active.
    for (int i = 0; i < 10; ++i) engine.Frame(0.016f);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.scenes().activeSceneName(), "First");
    load->allowSceneActivation = true;
    engine.Frame(0.016f);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
    engine.scenes().ReloadActiveScene();
    engine.Frame(0.016f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Second");
}

}  // namespace
}  // namespace sniper::test
