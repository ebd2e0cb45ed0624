// Cost of the physics service on scenes of a mission's size.
//
// Budgets (one fixed step is 20 ms; the whole frame must fit a phone's 16 ms):
//   a shot's RaycastAll through a scene of 1000 colliders     under 50 us;
//   OverlapSphere (a blast) among 1000 colliders              under 50 us;
//   one fixed step with 200 dynamic bodies piled on a ground  under 2 ms;
//   one fixed step of a still scene of 1000 static colliders  under 0.3 ms.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace sniper {
namespace {

std::unique_ptr<Engine> MakeEngine() {
    auto engine = std::make_unique<Engine>();
    InstallPhysics(*engine);
    return engine;
}

BoxCollider* AddBox(const Vector3& at, const Vector3& size, Transform* parent = nullptr) {
    GameObject* go = CreateGameObject("Box", parent);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

// 1000 static colliders on a 10 x 10 x 10 grid, 3 units apart: walls, props, actors' parts.
void BuildGrid() {
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            for (int z = 0; z < 10; ++z) AddBox({x * 3.0f, y * 3.0f, z * 3.0f}, {1, 1, 1});
}

void BM_RaycastAllThroughGrid(benchmark::State& state) {
    auto engine = MakeEngine();
    BuildGrid();
    engine->Frame(0.02f);
    std::size_t hits = 0;
    for (auto _ : state) {
        // Down one row of the grid: 10 hits, 990 colliders left out.
        auto all = Physics::RaycastAll({9, 9, -10}, {0, 0, 1}, 5000, LayerMask::kAll);
        hits = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllThroughGrid);

void BM_RaycastAllPiercingEverything(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < 1000; ++i) AddBox({0, 0, i * 2.0f}, {1, 1, 0.5f});
    engine->Frame(0.02f);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto all = Physics::RaycastAll({0, 0, -10}, {0, 0, 1}, 5000, LayerMask::kAll);
        hits = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAllPiercingEverything);

void BM_RaycastNearestThroughGrid(benchmark::State& state) {
    auto engine = MakeEngine();
    BuildGrid();
    engine->Frame(0.02f);
    for (auto _ : state) {
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast({9, 9, -10}, {0, 0, 1}, hit, 5000));
    }
}
BENCHMARK(BM_RaycastNearestThroughGrid);

void BM_OverlapSphereInGrid(benchmark::State& state) {
    auto engine = MakeEngine();
    BuildGrid();
    engine->Frame(0.02f);
    std::size_t found = 0;
    for (auto _ : state) {
        auto all = Physics::OverlapSphere({13.5f, 13.5f, 13.5f}, 5);
        found = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapSphereInGrid);

// 200 crates dropped in a 10 x 20 block onto the ground; measured once they are all
// falling, colliding and settling.
void BM_Step200Bodies(benchmark::State& state) {
    auto engine = MakeEngine();
    GameObject* ground = CreateGameObject("Ground");
    ground->AddComponent<PlaneCollider>()->size = {100, 100};
    for (int i = 0; i < 200; ++i) {
        BoxCollider* box = AddBox({(i % 10) * 1.5f, 1 + (i / 10) * 1.2f, (i % 7) * 0.3f}, {1, 1, 1});
        box->gameObject()->AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 25; ++i) engine->Frame(0.02f);  // under way
    for (auto _ : state) engine->Frame(0.02f);          // one fixed step each
}
BENCHMARK(BM_Step200Bodies)->Unit(benchmark::kMicrosecond);

void BM_StepStillScene1000Static(benchmark::State& state) {
    auto engine = MakeEngine();
    BuildGrid();
    engine->Frame(0.02f);
    for (auto _ : state) engine->Frame(0.02f);
}
BENCHMARK(BM_StepStillScene1000Static)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sniper

namespace sniper {
namespace {

// --- against raw Bullet ------------------------------------------------------------------
// The same shot through 200 colliders (a 10 x 20 wall of crates, 5 in the ray's row), once
// through the service and once on a bare btCollisionWorld built by hand: the ratio of the
// two is the service's overhead (bookkeeping, masks, hit conversion).

constexpr int kWallColumns = 10, kWallRows = 20;

void BuildWall() {
    for (int x = 0; x < kWallColumns; ++x)
        for (int z = 0; z < kWallRows; ++z) AddBox({x * 3.0f, 0, z * 3.0f}, {1, 1, 1});
}

void BM_RaycastAll200_Service(benchmark::State& state) {
    auto engine = MakeEngine();
    BuildWall();
    engine->Frame(0.02f);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto all = Physics::RaycastAll({9, 0, -10}, {0, 0, 1}, 5000, LayerMask::kAll);
        hits = all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAll200_Service);

void BM_RaycastAll200_RawBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int x = 0; x < kWallColumns; ++x)
        for (int z = 0; z < kWallRows; ++z) {
            auto obj = std::make_unique<btCollisionObject>();
            obj->setCollisionShape(&shape);
            obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(x * 3.0f, 0, z * 3.0f)));
            world.addCollisionObject(obj.get());
            objects.push_back(std::move(obj));
        }
    world.updateAabbs();
    const btVector3 from(9, 0, -10), to(9, 0, -10 + 5000);
    std::size_t hits = 0;
    for (auto _ : state) {
        btCollisionWorld::AllHitsRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        hits = static_cast<std::size_t>(cb.m_collisionObjects.size());
        benchmark::DoNotOptimize(cb.m_hitPointWorld.size());
    }
    state.counters["hits"] = static_cast<double>(hits);
    for (auto& obj : objects) world.removeCollisionObject(obj.get());
}
BENCHMARK(BM_RaycastAll200_RawBullet);

}  // namespace
}  // namespace sniper
