/*
 * Gathers triangles from the registered surfaces and boxes from the obstacles, has them built into
 * one mesh, and runs queries and agent steps on it. Registering or unregistering geometry just
 * raises `dirty_`; `EnsureMesh` turns that into a build, and queries, the frame step and scene
 * loading pass through it. After a build the agents are handed the new mesh, since their polygon
 * references belong to the old one.
 */
#include "platform/navigation/NavigationService.h"

#include <algorithm>

#include "platform/navigation/NavBuildInput.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavTileCache.h"
#include "platform/navigation/ShapeTriangles.h"
#include "platform/object/Shape.h"
#include "platform/object/Transform.h"

namespace sniper {

namespace {

// Keeps the order of the remaining items, which for agents is the order they step in; an item not
// in the list changes nothing.
template <class T> void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void AddShape(const Shape& shape, NavBuildInput& input) {
    AppendShapeTriangles(shape, shape.transform()->localToWorldMatrix(), input);
}

void AddSurface(const NavMeshSurface& surface, NavBuildInput& input) {
    if (!surface.includeChildren) {
        if (const Shape* shape = surface.GetComponent<Shape>()) AddShape(*shape, input);
        return;
    }
    for (const Shape* shape : surface.gameObject()->GetComponentsInChildren<Shape>()) AddShape(*shape, input);
}

}  // namespace

NavigationService::NavigationService(NavBuildSettings settings) : settings_(settings) {}

// Surfaces and obstacles may outlive the service: clearing their link keeps a later OnDisable from
// calling into a destroyed object.
NavigationService::~NavigationService() {
    for (NavMeshAgent* a : agents_) a->Detach();
    for (NavMeshSurface* s : surfaces_) s->service_ = nullptr;
    for (NavMeshObstacle* o : obstacles_) o->service_ = nullptr;
}

NavigationService* NavigationService::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<NavigationService>() : nullptr;
}

// --- the mesh ----------------------------------------------------------------------------

NavMeshData* NavigationService::EnsureMesh() {
    if (dirty_) Rebuild();
    return mesh_.get();
}

void NavigationService::RebuildNow() { Rebuild(/*reuseTiles=*/false); }

void NavigationService::Rebuild(bool reuseTiles) {
    // Cleared whatever the outcome, so an empty or failed build is not repeated on every query but
    // waits for the next change.
    dirty_ = false;
    NavBuildInput input;
    for (const NavMeshSurface* s : surfaces_) AddSurface(*s, input);
    for (const NavMeshObstacle* o : obstacles_)
        input.AddObstacleBox(o->transform()->localToWorldMatrix(), o->center, o->size, settings_.agentMaxClimb);
    std::string error;
    mesh_ = NavMeshBuilder(settings_, reuseTiles).Build(input, error);
    if (!error.empty()) Log("navigation mesh not built: " + error);
    // Also called with null when nothing was built, because the assignment above has already freed
    // the old mesh.
    for (NavMeshAgent* a : agents_) a->OnMeshRebuilt(mesh_.get());
}

int NavigationService::polygonCount() const { return mesh_ ? mesh_->polygonCount() : 0; }

// --- queries -----------------------------------------------------------------------------

bool NavigationService::SamplePosition(const Vector3& point, float maxDistance, Vector3& out) {
    NavMeshData* mesh = EnsureMesh();
    // Written as a negation so that a NaN distance is refused too.
    if (!mesh || !(maxDistance >= 0.0f)) return false;
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!mesh->FindNearest(point, Vector3(maxDistance), ref, nearest)) return false;
    // The search covers a cube whose corners lie farther off than `maxDistance`: with 2, a point
    // offset by (1.5, 1.5, 0) is inside the cube but about 2.12 away, and is refused.
    if (glm::length(nearest - point) > maxDistance) return false;
    out = nearest;
    return true;
}

NavPathStatus NavigationService::CalculatePath(const Vector3& from, const Vector3& to,
                                               std::vector<Vector3>& corners) {
    corners.clear();
    NavMeshData* mesh = EnsureMesh();
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!mesh || !mesh->FindNearest(from, settings_.queryExtents, startRef, start)) return NavPathStatus::Invalid;
    std::vector<dtPolyRef> polys;
    Vector3 end;
    NavPathStatus status = mesh->FindPath(startRef, start, to, settings_.queryExtents, polys, end);
    if (status != NavPathStatus::Invalid) mesh->StraightPath(start, end, polys, corners);
    return status;
}

// --- the frame ---------------------------------------------------------------------------

void NavigationService::OnAnimate(float dt) {
    // Comes before the time check, so a pending rebuild is done even while time stands still.
    NavMeshData* mesh = EnsureMesh();
    if (!mesh || !(dt > 0.0f)) return;  // time scale 0: nothing walks
    // Each agent's walk reads a few blocks spread over memory: ask for the next agents'
    // ahead so that their loads overlap this one's work.
    constexpr std::size_t kAhead = 2;
    // At i = 0, agent 2 gets `Prefetch`, agent 1 gets `PrefetchWalk` and agent 0 advances, so from
    // agent 2 on each is prepared in two stages before its turn.
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        if (i + kAhead < agents_.size()) agents_[i + kAhead]->Prefetch();
        if (i + 1 < agents_.size()) agents_[i + 1]->PrefetchWalk();
        agents_[i]->Advance(*mesh, dt);
    }
}

void NavigationService::OnSceneLoaded(const std::string&) { EnsureMesh(); }

// --- registration ------------------------------------------------------------------------

void NavigationService::Register(NavMeshAgent* agent) {
    // Agents add no geometry, so the mesh is not marked dirty.
    agent->service_ = this;
    agents_.push_back(agent);
}

void NavigationService::Unregister(NavMeshAgent* agent) {
    Remove(agents_, agent);
    agent->service_ = nullptr;
}

void NavigationService::Register(NavMeshSurface* surface) {
    surface->service_ = this;
    surfaces_.push_back(surface);
    MarkDirty();
}

void NavigationService::Unregister(NavMeshSurface* surface) {
    Remove(surfaces_, surface);
    surface->service_ = nullptr;
    MarkDirty();
}

void NavigationService::Register(NavMeshObstacle* obstacle) {
    obstacle->service_ = this;
    obstacles_.push_back(obstacle);
    MarkDirty();
}

void NavigationService::Unregister(NavMeshObstacle* obstacle) {
    Remove(obstacles_, obstacle);
    obstacle->service_ = nullptr;
    MarkDirty();
}

// The directories are set first so that the service's first build already finds their tiles. The
// cache is shared by the whole process, so a later call redirects it for every service.
void InstallNavigation(Engine& engine, const std::filesystem::path& cacheDir, const std::filesystem::path& shippedDir) {
    NavTileCache::UseDirectory(cacheDir);
    NavTileCache::UseShipped(shippedDir);
    engine.AddService(std::make_unique<NavigationService>());
}

}  // namespace sniper
