#pragma once
// A component that records the contact callbacks reaching its object, in one log shared
// by every probe ("Box:enter:Zone"), and runs an optional test action on each.

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Reflection.h"

namespace sniper::test {

class ContactProbe : public Component {
public:
    static inline std::vector<std::string> log;
    /// Also log "Name:update" from Update, to see where callbacks fall in the frame.
    bool logUpdates = false;
    /// A designer mask, for the content test.
    LayerMask mask;
    /// Runs after logging, with the kind ("enter", "stay", "exit", "collision") and the other collider.
    std::function<void(const std::string&, Collider*)> action;
    /// Every collision this probe received (pointers valid only during the callback).
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider* other) override { Record("enter", other); }
    void OnTriggerStay(Collider* other) override { Record("stay", other); }
    void OnTriggerExit(Collider* other) override { Record("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Record("collision", c.collider);
    }
    void Update() override {
        if (logUpdates) log.push_back(gameObject()->name() + ":update");
    }

    static void Reflect(ClassBuilder<ContactProbe>& c) {
        c.Field("logUpdates", &ContactProbe::logUpdates).Field("mask", &ContactProbe::mask);
    }

private:
    void Record(const std::string& kind, Collider* other);
};

}  // namespace sniper::test
