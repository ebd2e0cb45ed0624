/*
 * Pins down when a component's callbacks run: on creation, over frames, when switched off and on,
 * and on destruction. Probes write "label.Callback" entries into a shared journal, each test steps
 * the engine with Frames, and the journal is compared whole, so an extra, missing or misplaced
 * call fails. Tests clear the journal after their setup so that only the calls of interest remain.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"

namespace sniper::test {
namespace {

using Events = std::vector<std::string>;

class LifecycleTest : public EngineTest {};

// On an active object the label arrives too late for Awake and OnEnable, which are journalled
// under the default "?". Add the probe to an inactive object if those two entries must carry the
// label.
Probe* AddProbe(GameObject* go, const std::string& label) {
    auto* p = go->AddComponent<Probe>();
    p->label = label;
    return p;
}

TEST_F(LifecycleTest, StartRunsBeforeTheFirstUpdateAndAfterAwakeAndOnEnable) {
    GameObject* go = CreateGameObject("A");
    Journal().clear();
    AddProbe(go, "A");  // Awake/OnEnable run inside AddComponent, before the label is set
    Journal().clear();
    Frames(2);
    EXPECT_EQ(Journal(), (Events{"A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

class Spawner : public Component {
public:
    bool spawned = false;
    void Update() override {
        // Spawns once only; otherwise each later frame would add another child and more entries to
        // the journal.
        if (spawned) return;
        spawned = true;
        auto* p = CreateGameObject("Child")->AddComponent<Probe>();
        p->label = "B";
        Journal().push_back("spawned");
    }
};

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartOnTheNextFrame) {
    CreateGameObject("S")->AddComponent<Spawner>();
    Frames(1);
    // The child wakes inside AddComponent, hence its entries come before "spawned", but it gets no
    // Start or Update in the frame that made it.
    EXPECT_EQ(Journal(), (Events{"?.Awake", "?.OnEnable", "spawned"}));
    Journal().clear();
    Frames(1);
    EXPECT_EQ(Journal(), (Events{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ALoadedTreeWakesEveryComponentBeforeEnablingAny) {
    std::vector<ContentError> errors;
    // Here the labels are read from the text and are already in place when Awake runs, unlike with
    // AddProbe.
    engine.content().LoadObjectFromText(R"(
name: Root
components: [ {Probe: {label: root}} ]
children:
  - name: Kid
    components: [ {Probe: {label: kid}} ]
)", nullptr, &errors);
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    EXPECT_EQ(Journal(), (Events{"root.Awake", "kid.Awake", "root.OnEnable", "kid.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutWakingAgain) {
    GameObject* parent = CreateGameObject("P");
    GameObject* child = CreateGameObject("C", parent->transform());
    AddProbe(child, "C");
    Frames(1);
    Journal().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frames(1);  // no Update while inactive
    parent->SetActive(true);
    Frames(1);
    // Start is absent after OnEnable because it already ran in the first frame; it runs once per
    // component, not once per activation.
    EXPECT_EQ(Journal(), (Events{"C.OnDisable", "C.OnEnable", "C.Update", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Probe* p = AddProbe(CreateGameObject("A"), "A");
    p->SetEnabled(false);
    Frames(2);
    // Clearing hides no early Start: had one run while disabled, it would be missing from the list
    // expected below.
    Journal().clear();
    p->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Journal(), (Events{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenFirstActivated) {
    GameObject* go = CreateGameObject("A");
    go->SetActive(false);
    AddProbe(go, "A");
    EXPECT_TRUE(Journal().empty());
    go->SetActive(true);
    EXPECT_EQ(Journal(), (Events{"A.Awake", "A.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadAbsent) {
    GameObject* go = CreateGameObject("A");
    GameObject* kid = CreateGameObject("K", go->transform());
    AddProbe(go, "A");
    AddProbe(kid, "K");
    // The handles are what may be tested after the frame that destroys; the raw pointers go and
    // kid dangle from then on.
    Ref<GameObject> ref(go), kidRef(kid);
    Ref<Probe> probeRef(kid->GetComponent<Probe>());
    Frames(1);
    Journal().clear();
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(go->IsDestroyPending());
    // A pending object is already hidden from Find, although it still gets its Update and
    // LateUpdate this frame.
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(probeRef);
    // Parent comes before child in every phase, and the whole tree is disabled before the first
    // OnDestroy runs.
    EXPECT_EQ(Journal(), (Events{"A.Update", "K.Update", "A.LateUpdate", "K.LateUpdate", "A.OnDisable",
                                 "K.OnDisable", "A.OnDestroy", "K.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyWithADelayWaitsForGameTime) {
    Ref<GameObject> ref(CreateGameObject("A"));
    Destroy(ref.get(), 1.0f);
    Frames(30);
    EXPECT_TRUE(ref);
    // At 60 frames a second this makes 61 frames, about 1.017 s; the frame beyond 60 leaves room
    // for rounding in the summed time.
    Frames(31);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = CreateGameObject("A");
    Probe* p = AddProbe(go, "A");
    Ref<Probe> ref(p);
    Destroy(p);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("A"), go);
}

}  // namespace
}  // namespace sniper::test

SNIPER_COMPONENT(sniper::test::Spawner)
