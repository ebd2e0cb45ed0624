// What a contact callback may do: disable, deactivate or destroy either side, spawn new
// colliders or query the world. None of it may crash, and what it takes away gets no
// further callbacks; the rest of the step's events still arrive.

#include "platform/physics/PhysicsFixture.h"

namespace sniper::test {
namespace {

class PhysicsCallbackSafetyTest : public PhysicsFixture {
protected:
    // Three bodies resting inside one trigger zone; each has a probe.
    void SetUp() override {
        zone = MakeBox("Zone", {0, 0, 0}, {10, 10, 10});
        zone->isTrigger = true;
        zoneProbe = zone->gameObject()->AddComponent<ContactProbe>();
        for (const char* name : {"A", "B", "C"}) {
            BoxCollider* box = MakeBox(name, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
            box->transform()->SetPosition({name[0] - 'B' + 0.0f, 0, 0});
            box->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
            box->gameObject()->AddComponent<ContactProbe>();
        }
    }
    ContactProbe* ProbeOf(const char* name) { return Find(name)->GetComponent<ContactProbe>(); }
    // The zone switches `name` off the first time it hears it enter; `done` tells when.
    void SwitchOffOnItsEntry(std::string name, bool& done) {
        zoneProbe->action = [name, &done](const std::string& kind, Collider* other) {
            if (done || kind != "enter" || other->gameObject()->name() != name) return;
            done = true;
            other->gameObject()->SetActive(false);
        };
    }

    BoxCollider* zone = nullptr;
    ContactProbe* zoneProbe = nullptr;
};

TEST_F(PhysicsCallbackSafetyTest, AllThreeEnterWhenNoCallbackInterferes) {
    Steps(1);
    EXPECT_EQ(Sorted(ContactProbe::log),
              (std::vector<std::string>{"A:enter:Zone", "B:enter:Zone", "C:enter:Zone", "Zone:enter:A",
                                        "Zone:enter:B", "Zone:enter:C"}));
}

TEST_F(PhysicsCallbackSafetyTest, TakingAnythingAwayInsideACallbackStopsOnlyItsOwnEvents) {
    struct Case {
        const char* name;
        std::function<void(Collider*)> act;  // run by the zone on its first enter, with the other collider
        bool pairsMayEnd = false;            // something stays live but stops pairing
    };
    const Case cases[] = {
        {"disable the other's collider", [](Collider* o) { o->SetEnabled(false); }},
        {"deactivate the other's object", [](Collider* o) { o->gameObject()->SetActive(false); }},
        {"destroy the other's object", [](Collider* o) { Destroy(o->gameObject()); }},
        {"destroy the other's body", [](Collider* o) { Destroy(o->attachedRigidbody()); }, true},
        {"deactivate the zone itself", [this](Collider*) { zone->gameObject()->SetActive(false); }},
        {"destroy the zone itself", [this](Collider*) { Destroy(zone->gameObject()); }},
        {"disable the zone's collider", [this](Collider*) { zone->SetEnabled(false); }},
        {"destroy every other body", [this](Collider*) {
             for (const char* n : {"A", "B", "C"}) Destroy(Find(n));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case.
        Engine fresh;
        InstallPhysics(fresh);
        ContactProbe::log.clear();
        SetUp();
        bool done = false;
        zoneProbe->action = [&](const std::string& kind, Collider* other) {
            if (done || kind != "enter") return;
            done = true;
            c.act(other);
        };
        for (int i = 0; i < 5; ++i) fresh.Frame(0.02f);
        EXPECT_TRUE(done);
        // Nothing is ever heard from or about what was switched off after that moment.
        for (int i = 0; i < 5; ++i) {
            ContactProbe::log.clear();
            fresh.Frame(0.02f);
            for (const std::string& e : ContactProbe::log) {
                const std::string self = e.substr(0, e.find(':'));
                const std::string other = e.substr(e.rfind(':') + 1);
                for (const std::string& side : {self, other}) {
                    GameObject* go = GameObject::Find(side, true);
                    ASSERT_NE(go, nullptr) << e;
                    EXPECT_TRUE(go->activeInHierarchy()) << e;
                }
                if (!c.pairsMayEnd) {
                    EXPECT_EQ(e.find("exit"), std::string::npos) << e;
                }
            }
        }
    }
}

TEST_F(PhysicsCallbackSafetyTest, TheOtherSideStillHearsAboutAPairWhenOneSideSurvives) {
    // The zone switches B off on entry: B and the zone get nothing more about each other,
    // while A and C go on staying.
    bool done = false;
    SwitchOffOnItsEntry("B", done);
    Steps(1);
    EXPECT_EQ(Logged("Zone:enter:B"), 1u);
    EXPECT_EQ(Logged("B:"), 0u);  // switched off before its own half of the pair
    EXPECT_EQ(Logged("A:enter:Zone"), 1u);
    EXPECT_EQ(Logged("C:enter:Zone"), 1u);
    ContactProbe::log.clear();
    Steps(2);
    EXPECT_EQ(Sorted(ContactProbe::log),
              (std::vector<std::string>{"A:stay:Zone", "A:stay:Zone", "C:stay:Zone", "C:stay:Zone", "Zone:stay:A",
                                        "Zone:stay:A", "Zone:stay:C", "Zone:stay:C"}));
    // Switched on again, it enters anew.
    ContactProbe::log.clear();
    Find("B")->SetActive(true);
    Steps(1);
    EXPECT_EQ(Logged("Zone:enter:B"), 1u);
    EXPECT_EQ(Logged("B:enter:Zone"), 1u);
}

TEST_F(PhysicsCallbackSafetyTest, ASideSwitchedOffInACallbackAndOnBeforeTheNextStepEntersAfresh) {
    // The zone switches B off on entry; B is back before the next step: the pair it had
    // ended with it, so B enters again and nobody hears an exit.
    bool done = false;
    SwitchOffOnItsEntry("B", done);
    Steps(1);
    ASSERT_TRUE(done);
    Find("B")->SetActive(true);
    ContactProbe::log.clear();
    Steps(1);
    EXPECT_EQ(Logged("Zone:enter:B"), 1u);
    EXPECT_EQ(Logged("B:enter:Zone"), 1u);
    EXPECT_EQ(Logged("Zone:exit:"), 0u);
    EXPECT_EQ(Logged("B:exit:"), 0u);
}

TEST_F(PhysicsCallbackSafetyTest, ACallbackMaySpawnCollidersAndQueryTheWorld) {
    std::vector<std::string> seen;
    zoneProbe->action = [&](const std::string& kind, Collider* other) {
        if (kind != "enter") return;
        // A blast: spawn a marker body in the zone, then look around.
        BoxCollider* marker = MakeBox("Marker" + other->gameObject()->name(), {0, 3, 0}, {0.2f, 0.2f, 0.2f});
        marker->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
        for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 4)) seen.push_back(c->gameObject()->name());
        Physics::RaycastAll({0, 20, 0}, {0, -1, 0});
    };
    Steps(1);
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(Logged("Zone:enter:"), 3u);
    Steps(1);
    EXPECT_EQ(Logged("Zone:enter:MarkerA"), 1u);  // the spawned bodies enter at the next step
}

TEST_F(PhysicsCallbackSafetyTest, ACollisionCallbackMayDestroyBothBodies) {
    Make<PlaneCollider>("Ground", {0, -20, 0});
    BoxCollider* crate = MakeBox("Crate", {0, -18, 0});
    crate->gameObject()->AddComponent<Rigidbody>();
    auto* probe = crate->gameObject()->AddComponent<ContactProbe>();
    int hits = 0;
    probe->action = [&](const std::string& kind, Collider* other) {
        ++hits;
        Destroy(other->gameObject());
        crate->gameObject()->SetActive(false);
        Destroy(crate->gameObject());
    };
    Steps(60);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Find("Crate"), nullptr);
    EXPECT_EQ(Find("Ground"), nullptr);
}

TEST_F(PhysicsCallbackSafetyTest, ShuttingTheEngineDownWithLiveBodiesAndPairsIsClean) {
    Steps(2);
    Engine* other = new Engine();
    InstallPhysics(*other);
    BoxCollider* box = MakeBox("Temp", {0, 0, 0});
    box->gameObject()->AddComponent<Rigidbody>();
    other->Frame(0.02f);
    delete other;
    Steps(2);
    EXPECT_GT(Logged("Zone:stay:A"), 0u);
}

}  // namespace
}  // namespace sniper::test
