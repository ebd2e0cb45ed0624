#pragma once
// A clean engine with the physics service and an empty contact log, for every physics test.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ContactProbe.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace sniper::test {

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        InstallPhysics(engine);
        ContactProbe::log.clear();
    }
    ~PhysicsFixture() override { ContactProbe::log.clear(); }

    /// Builds an object tree from YAML; fails the test on any content error.
    GameObject* Load(const std::string& yaml) {
        std::vector<ContentError> errors;
        GameObject* root = engine.content().LoadObjectFromText(yaml, nullptr, &errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        return root;
    }
    std::vector<ContentError> LoadErrors(const std::string& yaml) {
        std::vector<ContentError> errors;
        engine.content().LoadObjectFromText(yaml, nullptr, &errors);
        return errors;
    }
    GameObject* Find(const std::string& path) { return GameObject::Find(path, true); }
    /// Frames of exactly one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.02f);
    }
    /// Log entries that start with `prefix` ("Box:enter").
    std::size_t Logged(const std::string& prefix) const {
        return std::count_if(ContactProbe::log.begin(), ContactProbe::log.end(),
                             [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }
    /// An object with one collider of kind T at a world position.
    template <class T> T* Make(const std::string& name, const Vector3& position, Transform* parent = nullptr) {
        GameObject* go = CreateGameObject(name, parent);
        go->transform()->SetPosition(position);
        return go->AddComponent<T>();
    }
    BoxCollider* MakeBox(const std::string& name, const Vector3& position, const Vector3& size = {1, 1, 1},
                         Transform* parent = nullptr) {
        auto* box = Make<BoxCollider>(name, position, parent);
        box->size = size;
        return box;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider ? h.collider->gameObject()->name() : "<gone>");
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject()->name());
        return out;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    Engine engine;
};

}  // namespace sniper::test
