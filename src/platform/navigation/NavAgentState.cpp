#include "platform/navigation/NavAgentState.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshData.h"

namespace sniper {

namespace {
constexpr int kMaxCorners = 32;        // corners looked ahead; beyond them the rest is straight-line
constexpr float kArrived = 1e-3f;      // path left below which the agent has arrived, m

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }
Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

struct NavAgentState::Corners {
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int count = 0;
    bool hasPath = false;  ///< whether the agent had a path when these were found
    float length = 0.0f;   ///< the path length through them from where the agent stood
    Vector3 at(int i) const { return ToVector(&verts[i * 3]); }
    bool isEnd(int i) const { return (flags[i] & DT_STRAIGHTPATH_END) != 0; }
};

NavAgentState::NavAgentState() : corridor_(NavMeshData::kMaxPathPolys), corners_(std::make_unique<Corners>()) {}

NavAgentState::~NavAgentState() = default;

void NavAgentState::Prefetch() const {
    const char* c = reinterpret_cast<const char*>(corners_.get());
    for (std::size_t at = 0; at < sizeof(Corners); at += 64) __builtin_prefetch(c + at);
    corridor_.Prefetch();
}

Vector3 NavAgentState::position() const { return ToVector(corridor_.pos()); }

bool NavAgentState::Place(NavMeshData& mesh, const Vector3& at, const Vector3& extents) {
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!mesh.FindNearest(at, extents, ref, nearest)) return false;
    corridor_.Reset(ref, &nearest.x);
    cornersMesh_ = nullptr;
    placed = placedOnce = true;
    hasPath = false;
    remaining = 0.0f;
    return true;
}

bool NavAgentState::Plan(NavMeshData& mesh, const Vector3& extents) {
    std::vector<dtPolyRef> polys;
    Vector3 end;
    status = mesh.FindPath(corridor_.firstPoly(), position(), destination, extents, polys, end);
    if (status == NavPathStatus::Invalid) {
        ClearPath();
        return false;
    }
    corridor_.SetCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
    cornersMesh_ = nullptr;
    hasPath = true;
    remaining = FindCorners(mesh).length;
    return true;
}

void NavAgentState::ClearPath() {
    cornersMesh_ = nullptr;
    if (placed) {
        Vector3 here = position();
        corridor_.Reset(corridor_.firstPoly(), &here.x);
    }
    hasPath = false;
    status = NavPathStatus::Invalid;
    remaining = 0.0f;
}

void NavAgentState::Unplace() {
    ClearPath();
    placed = placedOnce = false;
    velocity = Vector3(0.0f);
}

const NavAgentState::Corners& NavAgentState::FindCorners(NavMeshData& mesh) {
    Corners& c = *corners_;
    c.hasPath = hasPath;
    c.count = hasPath ? corridor_.FindCorners(c.verts, c.flags, c.polys, kMaxCorners, mesh.query()) : 0;
    c.length = PathLength(c);
    cornersMesh_ = &mesh;
    return c;
}

float NavAgentState::PathLength(const Corners& c) const {
    float length = 0.0f;
    Vector3 from = position();
    for (int i = 0; i < c.count; ++i) {
        length += glm::length(c.at(i) - from);
        from = c.at(i);
    }
    if (c.count == kMaxCorners && !c.isEnd(c.count - 1)) length += glm::length(ToVector(corridor_.target()) - from);
    return length;
}

Vector3 NavAgentState::DesiredVelocity(const Corners& c, const NavMeshAgent& agent, float left) const {
    if (!hasPath || agent.isStopped || c.count == 0 || left <= kArrived) return Vector3(0.0f);
    Vector3 toward = math::SafeNormalize(Flat(c.at(0) - position()));
    if (toward == Vector3(0.0f) && c.count > 1) toward = math::SafeNormalize(Flat(c.at(1) - position()));
    float speed = std::max(0.0f, agent.speed);
    if (agent.autoBraking) speed = std::min(speed, std::sqrt(2.0f * std::max(0.0f, agent.acceleration) * left));
    return toward * speed;
}

void NavAgentState::MoveTo(NavMeshData& mesh, const Vector3& target) {
    cornersMesh_ = nullptr;
    corridor_.MovePosition(&target.x, mesh.query(), mesh.filter());
}

// Moves `distance` metres: freely along the velocity while the next corner is farther
// than that, otherwise corner by corner along the path, so that a fast agent neither
// cuts past a corner nor overshoots the end.
void NavAgentState::Travel(NavMeshData& mesh, const Corners& c, float distance, float dt) {
    Vector3 from = position();
    if (c.count == 0 || glm::length(Flat(c.at(0) - from)) > distance) {
        MoveTo(mesh, from + velocity * dt);
        return;
    }
    for (int i = 0; i < c.count; ++i) {
        float leg = glm::length(Flat(c.at(i) - from));
        if (distance < leg) {
            MoveTo(mesh, from + (c.at(i) - from) * (distance / leg));
            return;
        }
        MoveTo(mesh, c.at(i));
        distance -= leg;
        from = c.at(i);
        if (c.isEnd(i)) return;
    }
}

// The corners found at the end of the last step stand while nothing moved the agent
// since; moving along them does not change them until they are found again at the end.
void NavAgentState::Step(NavMeshData& mesh, const NavMeshAgent& agent, float dt) {
    const Corners& c = cornersMesh_ == &mesh && corners_->hasPath == hasPath ? *corners_ : FindCorners(mesh);
    const Vector3 start = position();
    const float left = c.length - std::max(0.0f, agent.stoppingDistance);
    Vector3 desired = DesiredVelocity(c, agent, left);
    velocity = math::MoveTowards(velocity, desired, std::max(0.0f, agent.acceleration) * dt);
    float distance = glm::length(velocity) * dt;
    if (distance > 0.0f) Travel(mesh, c, distance, dt);
    velocity = Flat(position() - start) / dt;
    remaining = FindCorners(mesh).length;
}

}  // namespace sniper
