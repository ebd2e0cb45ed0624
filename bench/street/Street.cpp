/*
 * Builds a repeatable physics and navigation workload and hands it back already running.
 * MakeStreet sets up the engine and its services, lays the ground and blocks, builds the
 * navigation mesh, draws waypoints on it and only then adds the actors, since sampling points and
 * planning paths both need the mesh. Bare actors are assembled in code and steered by
 * StreetWalker, while the full ones are written as YAML text and loaded through the content
 * library. Both casts get the same waypoints for the same actor count, and StreetSniper aims at
 * whichever actors were put in its list.
 */
#include "street/Street.h"

#include <sstream>
#include <string>

#include "app/Services.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationService.h"
#include "platform/object/GameObject.h"
#include "platform/object/Shape.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/Reflection.h"
#include "platform/time/Time.h"

namespace sniper::bench {

constexpr int kCells = 20;
constexpr float kCell = 6.0f;
constexpr float kSpeed = 1.8f;
constexpr float kBlink = 0.15f;
constexpr float kBodyHeight = 0.9f;  // the capsule's centre above the ground
const Vector3 kSniper{0, 20, -80};

/// Flips its flag every 0.15 s of frame time.
class StreetBlinker : public Component {
public:
    float blink = kBlink;
    bool flash = false;
    void Update() override {
        blink -= Time::deltaTime();
        if (blink <= 0) {
            flash = !flash;
            // Restarting from the full interval drops any overshoot, so the flag flips at most
            // once a frame and each period ends on a frame boundary.
            blink = kBlink;
        }
    }
    static void Reflect(ClassBuilder<StreetBlinker>&) {}
};

/// The bare actor: walks the corners of a path to each of its waypoints in turn, moving
/// its kinematic body each physics step.
class StreetWalker : public Component {
public:
    std::vector<Vector3> waypoints;
    std::vector<Vector3> path;
    std::size_t corner = 0;
    // Starts at 1 because AddBareActors places the actor at waypoint 0 and plans the first path to
    // waypoint 1.
    std::size_t wp = 1;
    Rigidbody* body = nullptr;

    void FixedUpdate() override {
        const Vector3 at = transform()->position();
        // Reached when the last corner is passed, and also when the path is empty. The index
        // wraps, so waypoint 3 is followed by 0, and the step that plans the new path does not
        // move the body.
        if (corner >= path.size()) {
            wp = (wp + 1) % waypoints.size();
            NavMesh::CalculatePath(at, waypoints[wp], path);
            corner = 0;
            return;
        }
        Vector3 to = path[corner] + Vector3(0, kBodyHeight, 0) - at;
        // Only the horizontal distance counts, so the body keeps its height whatever the height of
        // the corner.
        to.y = 0;
        // A corner counts as reached within half a metre. This also keeps a zero vector away from
        // normalize below, and at 50 steps a second a move is 1.8 * 0.02 = 0.036 m, far too short
        // to jump over that circle.
        if (glm::length(to) < 0.5f) {
            ++corner;
            return;
        }
        body->MovePosition(at + glm::normalize(to) * kSpeed * Time::fixedDeltaTime());
    }
    void OnTriggerEnter(Collider*) override {}
    static void Reflect(ClassBuilder<StreetWalker>&) {}
};

/// One ray each physics step from the sniper's place at a random actor.
class StreetSniper : public Component {
public:
    // Not owned: the transforms belong to the actors, which must stay alive as long as they are
    // listed here.
    std::vector<Transform*> actors;
    int hits = 0;
    // A generator of its own with a fixed seed, so the sequence of picks does not depend on other
    // random draws in the game.
    RandomGenerator rng{7};
    void FixedUpdate() override {
        if (actors.empty()) return;
        // The upper bound passed is the list's size, so the index is valid only because the
        // integer Range leaves that bound out.
        const Vector3 aim = actors[static_cast<std::size_t>(rng.Range(0, static_cast<int>(actors.size())))]->position();
        RaycastHit hit;
        // With every layer in the mask, a block standing in the way counts as a hit just as the
        // actor does.
        if (Physics::Raycast(kSniper, glm::normalize(aim - kSniper), hit, 5000, LayerMask::kAll)) ++hits;
    }
    static void Reflect(ClassBuilder<StreetSniper>&) {}
};

namespace {

// True for cells 2, 6, 10, 14 and 18 on each axis, which gives 25 blocks and leaves the outermost
// cells open.
bool IsBlock(int x, int z) { return x % 4 == 2 && z % 4 == 2; }

void BuildStreet() {
    GameObject* ground = CreateGameObject("Street");
    auto* shape = ground->AddComponent<Shape>();
    shape->type = ShapeType::Plane;
    shape->size = {kCells * kCell, 0, kCells * kCell};
    ground->AddComponent<NavMeshSurface>();
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            if (!IsBlock(x, z)) continue;
            GameObject* block = CreateGameObject("Block", ground->transform());
            // Subtracting 57 centres the grid on the origin: cell 0 lies at -57 and cell 19 at 57.
            // The height of 5 is half the block's 10 m, so its base rests on the ground.
            block->transform()->SetPosition({x * kCell - 57.0f, 5, z * kCell - 57.0f});
            block->AddComponent<BoxCollider>()->size = {kCell, 10, kCell};
            block->AddComponent<NavMeshObstacle>()->size = {kCell, 10, kCell};
        }
}

/// Four waypoints on the mesh per actor, the nearest mesh points to random places.
std::vector<std::vector<Vector3>> DrawWaypoints(int actors) {
    // One generator serves all actors in order, so the first 40 actors of a larger street get the
    // same draws as a street of 40.
    RandomGenerator rng(7);
    std::vector<std::vector<Vector3>> all(static_cast<std::size_t>(actors));
    for (auto& points : all)
        for (int w = 0; w < 4; ++w) {
            const Vector3 p{rng.Range(-55.0f, 55.0f), 0, rng.Range(-55.0f, 55.0f)};
            // Starts as the drawn place, so there is a defined point to store even if sampling
            // writes nothing.
            Vector3 on = p;
            NavMesh::SamplePosition(p, 10.0f, on);
            points.push_back(on);
        }
    return all;
}

void AddBareActors(const std::vector<std::vector<Vector3>>& waypoints, StreetSniper& sniper) {
    for (const auto& points : waypoints) {
        GameObject* actor = CreateGameObject("Actor");
        actor->transform()->SetPosition(points[0] + Vector3(0, kBodyHeight, 0));
        auto* body = actor->AddComponent<Rigidbody>();
        // Kinematic and without gravity, the body moves only where StreetWalker sends it.
        body->isKinematic = true;
        body->useGravity = false;
        auto* capsule = actor->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        GameObject* sense = CreateGameObject("Sense", actor->transform());
        auto* sphere = sense->AddComponent<SphereCollider>();
        sphere->radius = 0.6f;
        sphere->isTrigger = true;
        actor->AddComponent<StreetBlinker>();
        auto* walker = actor->AddComponent<StreetWalker>();
        walker->waypoints = points;
        walker->body = body;
        // Planned here to match the walker's starting state of corner 0 and waypoint 1.
        NavMesh::CalculatePath(points[0], points[1], walker->path);
        sniper.actors.push_back(actor->transform());
    }
}

std::string Vec(const Vector3& v) {
    std::ostringstream s;
    s << '[' << v.x << ", " << v.y << ", " << v.z << ']';
    return s.str();
}

// The game's actor, as the mission templates write a walking guard, with the trigger
// sphere and the blink timer of the workload.
std::string ActorYaml(int i, const std::vector<Vector3>& points) {
    // The number ties the actor to its waypoints: actor 3 walks W3_0 to W3_3, names that LogicYaml
    // must write in the same form. Exactly four points are listed, as many as DrawWaypoints makes.
    const std::string n = std::to_string(i);
    std::ostringstream y;
    y << "    - name: Actor" << n << "\n"
      << "      tag: floor\n"
      << "      position: " << Vec(points[0] + Vector3(0, kBodyHeight, 0)) << "\n"
      << "      components:\n"
      << "        - CapsuleCollider: { radius: 0.4, height: 1.8 }\n"
      << "        - NavMeshAgent: { speed: 1.8, acceleration: 8, radius: 0.4, height: 1.8, baseOffset: 0.9 }\n"
      << "        - Animator: { controller: Human }\n"
      << "        - DamageManager: { hp: 100 }\n"
      << "        - StreetBlinker: {}\n"
      << "        - Behaviour_AI:\n"
      << "            points: [Waypoints/W" << n << "_0, Waypoints/W" << n << "_1, Waypoints/W" << n << "_2, Waypoints/W"
      << n << "_3]\n"
      << "            anim: Actors/Actor" << n << "\n"
      << "            walk: true\n"
      << "      children:\n"
      << "        - { name: \"mixamorig:Hips\", position: [0, 0.05, 0] }\n"
      << "        - name: \"mixamorig:Head\"\n"
      << "          tag: floor\n"
      << "          position: [0, 0.75, 0]\n"
      << "          components: [{ SphereCollider: { radius: 0.125 } }]\n"
      << "        - name: Sense\n"
      << "          components: [{ SphereCollider: { radius: 0.6, isTrigger: true } }]\n";
    return y.str();
}

std::string LogicYaml(const std::vector<std::vector<Vector3>>& waypoints) {
    std::ostringstream y;
    std::string roster;
    // Two actors give "Actors/Actor0, Actors/Actor1", used for both roster lists.
    for (std::size_t i = 0; i < waypoints.size(); ++i) roster += (i ? ", Actors/Actor" : "Actors/Actor") + std::to_string(i);
    y << "name: Mission\n"
      << "components:\n"
      << "  - mission_initial_work: { humans: [], all_humans: [" << roster << "], enemy: [" << roster << "] }\n"
      << "children:\n"
      << "  - name: Waypoints\n"
      << "    children:\n";
    for (std::size_t i = 0; i < waypoints.size(); ++i)
        for (std::size_t w = 0; w < waypoints[i].size(); ++w)
            y << "    - { name: W" << i << '_' << w << ", position: " << Vec(waypoints[i][w]) << " }\n";
    y << "  - name: Actors\n"
      << "    children:\n";
    // The indentation in ActorYaml is fixed to fit this place, as items under the children of
    // Actors.
    for (std::size_t i = 0; i < waypoints.size(); ++i) y << ActorYaml(static_cast<int>(i), waypoints[i]);
    return y.str();
}

}  // namespace

// Call it only while the "Sniper" object made by MakeStreet exists, as the lookup's result is used
// directly. The count includes rays cast during the warm-up.
int Street::RayHits() const {
    auto* sniper = GameObject::Find("Sniper")->GetComponent<StreetSniper>();
    return sniper ? sniper->hits : 0;
}

Street MakeStreet(int actors, Cast cast) {
    Street street;
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    options.seed = 7;
    street.engine = std::make_unique<Engine>(std::move(options));
    street.actors = actors;
    app::ServiceOptions services;
    services.headless = true;
    services.offline = true;
    services.memoryMb = 4096;
    app::InstallPlatformServices(*street.engine, services);
    BuildStreet();
    // Must come after the blocks are placed and before DrawWaypoints, which samples this mesh.
    NavigationService::Current()->EnsureMesh();
    const auto waypoints = DrawWaypoints(actors);
    auto* sniper = CreateGameObject("Sniper")->AddComponent<StreetSniper>();
    if (cast == Cast::Bare) {
        AddBareActors(waypoints, *sniper);
    } else {
        std::vector<ContentError> errors;
        street.engine->content().LoadObjectFromText(LogicYaml(waypoints), nullptr, &errors);
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        // Looks actors up by full path from the root object Mission, unlike the YAML, whose
        // references start below it. Each actor must have loaded for its transform to be taken.
        for (std::size_t i = 0; i < waypoints.size(); ++i)
            sniper->actors.push_back(GameObject::Find("Mission/Actors/Actor" + std::to_string(i))->transform());
    }
    for (int f = 0; f < 60; ++f) street.engine->Frame(1.0f / 60);  // everyone under way
    return street;
}

}  // namespace sniper::bench

// The actor text names StreetBlinker as a component, so the loader has to know the type by that
// name.
SNIPER_COMPONENT(sniper::bench::StreetBlinker)
SNIPER_COMPONENT(sniper::bench::StreetWalker)
SNIPER_COMPONENT(sniper::bench::StreetSniper)
