#pragma once
// Navigation: builds one navigation mesh from the walkable geometry of the loaded scenes
// (NavMeshSurface shapes, minus NavMeshObstacle boxes) and walks every enabled
// NavMeshAgent on it in frame step 5. The mesh is built when a scene loads and rebuilt,
// lazily, after a surface or obstacle is enabled or disabled (a template instantiated, an
// object switched): before the next agent step or query, so that every query and every
// step sees the geometry as it stands. Many switches between two queries cost one build.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavBuildSettings.h"
#include "platform/navigation/NavMesh.h"

namespace sniper {

class NavMeshAgent;
class NavMeshSurface;
class NavMeshObstacle;
class NavMeshData;

class NavigationService : public Subsystem {
public:
    explicit NavigationService(NavBuildSettings settings = {});
    ~NavigationService() override;

    /// The current engine's navigation service, or nullptr.
    static NavigationService* Current();
    const NavBuildSettings& settings() const { return settings_; }

    /// The walkable geometry changed: rebuild before the next agent step or query.
    void MarkDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    /// Rebuilds now if the mesh is out of date. Returns the mesh, or nullptr when there
    /// is no walkable geometry.
    NavMeshData* EnsureMesh();
    /// Rebuilds now, even if nothing changed, voxelising every tile afresh (tools and
    /// benchmarks); other builds take the tiles kept from an earlier build of the same
    /// geometry (see NavTileCache).
    void RebuildNow();
    /// The mesh as it stands (no rebuild), or nullptr.
    NavMeshData* mesh() const { return mesh_.get(); }
    bool hasMesh() const { return mesh_ != nullptr; }
    int polygonCount() const;

    /// See NavMesh::SamplePosition and NavMesh::CalculatePath.
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& out);
    NavPathStatus CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners);

    void OnAnimate(float dt) override;
    void OnSceneLoaded(const std::string& scene) override;

    // --- called by the components when they are enabled and disabled ------------------
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void Register(NavMeshSurface* surface);
    void Unregister(NavMeshSurface* surface);
    void Register(NavMeshObstacle* obstacle);
    void Unregister(NavMeshObstacle* obstacle);

private:
    void Rebuild(bool reuseTiles = true);

    NavBuildSettings settings_;
    std::unique_ptr<NavMeshData> mesh_;
    bool dirty_ = false;
    // Enabled components in the order they were enabled (agents step in this order).
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshObstacle*> obstacles_;
};

/// Adds the navigation service to `engine`. Tiles built are kept in `cacheDir` too when
/// given (and read from it), so that the next run on the same geometry builds none; tiles
/// shipped in `shippedDir` are taken as well (never written there).
void InstallNavigation(Engine& engine, const std::filesystem::path& cacheDir = {},
                       const std::filesystem::path& shippedDir = {});

}  // namespace sniper
