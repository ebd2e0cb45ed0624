// Only the components whose class defines a contact callback are called for it; which
// those are is worked out per step, and again after every callback that ran, so a
// listener that appears in the middle of a step's deliveries hears the rest of them.

#include "platform/physics/PhysicsFixture.h"

namespace sniper::test {

/// Hears only trigger entries, in the probes' shared log ("Name:enter-only:Other").
class EnterOnly : public Component {
public:
    void OnTriggerEnter(Collider* other) override {
        ContactProbe::log.push_back(gameObject()->name() + ":enter-only:" + other->gameObject()->name());
    }
    static void Reflect(ClassBuilder<EnterOnly>&) {}
};

/// Defines no callback of its own: it hears everything a probe hears.
class QuietProbe : public ContactProbe {
public:
    static void Reflect(ClassBuilder<QuietProbe>&) {}
};

namespace {

using PhysicsListenerTest = PhysicsFixture;

Rigidbody* KinematicBody(GameObject* go) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    return rb;
}

TEST_F(PhysicsListenerTest, EachComponentHearsWhatItsClassDefinesInComponentOrder) {
    BoxCollider* zone = MakeBox("Zone", {0, 0, 0}, {4, 4, 4});
    zone->isTrigger = true;
    GameObject* walker = CreateGameObject("Walker");
    KinematicBody(walker);
    walker->AddComponent<EnterOnly>();
    walker->AddComponent<QuietProbe>();
    // The walker's trigger sits on a child: the body's object hears it too.
    auto* sense = Make<SphereCollider>("Sense", {0, 0, 0}, walker->transform());
    sense->radius = 0.5f;
    sense->isTrigger = true;
    Steps(2);
    walker->transform()->SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(ContactProbe::log,
              (std::vector<std::string>{"Walker:enter-only:Zone", "Walker:enter:Zone", "Walker:stay:Zone",
                                        "Walker:exit:Zone"}));
}

TEST_F(PhysicsListenerTest, AListenerAddedByACallbackHearsTheRestOfTheStep) {
    // Pairs are delivered in registration order: (Zone1, Late), (Zone1, Early), (Late, Zone2).
    BoxCollider* zone1 = MakeBox("Zone1", {0, 0, 0}, {10, 10, 10});
    zone1->isTrigger = true;
    BoxCollider* late = MakeBox("Late", {-1, 0, 0}, {0.5f, 0.5f, 0.5f});
    KinematicBody(late->gameObject());
    BoxCollider* early = MakeBox("Early", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
    KinematicBody(early->gameObject());
    BoxCollider* zone2 = MakeBox("Zone2", {-1, 0, 0}, {2, 2, 2});
    zone2->isTrigger = true;
    // Early's entry gives Late, which nothing on it listened to so far, a probe.
    auto* probe = early->gameObject()->AddComponent<ContactProbe>();
    probe->action = [&](const std::string& kind, Collider*) {
        if (kind == "enter" && !late->gameObject()->GetComponent<ContactProbe>())
            late->gameObject()->AddComponent<ContactProbe>();
    };
    Steps(1);
    EXPECT_EQ(ContactProbe::log, (std::vector<std::string>{"Early:enter:Zone1", "Late:enter:Zone2"}));
}

}  // namespace
}  // namespace sniper::test

SNIPER_COMPONENT(sniper::test::EnterOnly)
SNIPER_COMPONENT(sniper::test::QuietProbe)
