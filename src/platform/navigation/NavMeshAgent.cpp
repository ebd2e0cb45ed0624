#include "platform/navigation/NavMeshAgent.h"

#include <cmath>

#include "platform/navigation/NavAgentState.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavigationService.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::NavMeshAgent)

namespace sniper {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
constexpr float kMovedByHand = 1e-3f;  // a transform this far from where the agent left it was moved, m
constexpr float kTurnSpeed = 1e-3f;    // slower than this the agent keeps its heading, m/s
}  // namespace

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<NavAgentState>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Reflect(ClassBuilder<NavMeshAgent>& c) {
    c.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

// --- lifecycle -----------------------------------------------------------------------

void NavMeshAgent::OnEnable() {
    NavigationService* s = NavigationService::Current();
    if (!s) return;
    s->Register(this);
    // While the mesh is out of date (a scene or a template still coming in) the agent is
    // placed by the rebuild, on the new mesh, rather than stepping onto the old one now.
    NavMeshData* mesh = s->mesh();
    if (mesh && !s->dirty() && Place(*mesh, Feet())) PlanPending(*mesh);
}

void NavMeshAgent::OnDisable() {
    state_->pending = state_->pending || state_->hasPath;
    if (service_) service_->Unregister(this);
    Detach();
}

void NavMeshAgent::Detach() {
    service_ = nullptr;
    state_->Unplace();
}

// --- path ------------------------------------------------------------------------------

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!service_) return false;
    state_->destination = target;
    state_->pending = false;
    NavMeshData* mesh = service_->EnsureMesh();
    if (mesh && !state_->placed) Place(*mesh, Feet());
    if (mesh && state_->placed) return state_->Plan(*mesh, service_->settings().queryExtents);
    state_->ClearPath();
    return false;
}

const Vector3& NavMeshAgent::destination() const { return state_->destination; }

void NavMeshAgent::ResetPath() {
    state_->pending = false;
    state_->ClearPath();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!Finite(position)) return false;
    if (!service_) {
        transform()->SetPosition(position);
        return false;
    }
    NavMeshData* mesh = service_->EnsureMesh();
    if (!mesh || !Place(*mesh, position - Vector3(0, baseOffset, 0))) return false;
    state_->pending = false;
    state_->ClearPath();
    state_->velocity = Vector3(0.0f);
    return true;
}

// --- state -----------------------------------------------------------------------------

bool NavMeshAgent::pathPending() const { return state_->pending; }
bool NavMeshAgent::hasPath() const { return state_->hasPath; }
NavPathStatus NavMeshAgent::pathStatus() const { return state_->status; }
float NavMeshAgent::remainingDistance() const { return state_->hasPath ? state_->remaining : 0.0f; }
Vector3 NavMeshAgent::velocity() const { return state_->velocity; }
bool NavMeshAgent::isOnNavMesh() const { return state_->placed; }
Vector3 NavMeshAgent::nextPosition() const {
    return state_->placedOnce ? state_->position() + Vector3(0, baseOffset, 0) : transform()->position();
}

// --- the walk (driven by the service) ---------------------------------------------------

bool NavMeshAgent::Place(NavMeshData& mesh, const Vector3& at) {
    if (!state_->Place(mesh, at, service_->settings().queryExtents)) return false;
    PutTransform();
    return true;
}

void NavMeshAgent::PlanPending(NavMeshData& mesh) {
    if (!state_->pending) return;
    state_->pending = false;
    state_->Plan(mesh, service_->settings().queryExtents);
}

// A walking agent keeps its pace across the rebuild: a template arriving elsewhere must
// not make every walker stop and speed up again.
void NavMeshAgent::OnMeshRebuilt(NavMeshData* mesh) {
    const bool wanted = state_->hasPath;
    const Vector3 at = updatePosition || !state_->placedOnce ? Feet() : state_->position();
    const Vector3 pace = state_->velocity;
    state_->Unplace();
    if (!mesh || !Place(*mesh, at)) return;
    state_->velocity = pace;
    if (wanted) state_->Plan(*mesh, service_->settings().queryExtents);
    PlanPending(*mesh);
}

// Game code moved the object (a cut scene, a teleport): stand there and keep the path.
void NavMeshAgent::FollowTransform(NavMeshData& mesh) {
    if (!updatePosition) return;
    const Vector3 at = Feet();
    if (glm::length(at - state_->written) <= kMovedByHand) return;
    const bool wanted = state_->hasPath;
    if (!Place(mesh, at)) {
        state_->Unplace();
        state_->written = at;
        return;
    }
    if (wanted) state_->Plan(mesh, service_->settings().queryExtents);
}

void NavMeshAgent::Advance(NavMeshData& mesh, float dt) {
    if (!state_->placed && !Place(mesh, Feet())) return;
    PlanPending(mesh);
    FollowTransform(mesh);
    if (!state_->placed) return;
    state_->Step(mesh, *this, dt);
    ApplyPose(dt);
}

void NavMeshAgent::Prefetch() const {
    __builtin_prefetch(this);
    __builtin_prefetch(state_.get());
    __builtin_prefetch(transform());
}

void NavMeshAgent::PrefetchWalk() const { state_->Prefetch(); }

Vector3 NavMeshAgent::Feet() const { return transform()->position() - Vector3(0, baseOffset, 0); }

void NavMeshAgent::PutTransform() {
    const Vector3 p = state_->position();
    if (updatePosition) transform()->SetPosition(p + Vector3(0, baseOffset, 0));
    state_->written = p;
}

// The heading is read before the move: moving does not turn the object, and its world
// rotation is still kept from the last time it was worked out.
void NavMeshAgent::ApplyPose(float dt) {
    const bool turn = updateRotation && glm::length(state_->velocity) > kTurnSpeed;
    const Quaternion heading = turn ? transform()->rotation() : Quaternion();
    PutTransform();
    if (!turn) return;
    Quaternion facing = math::LookRotation(state_->velocity);
    transform()->SetRotation(math::RotateTowards(heading, facing, angularSpeed * dt));
}

}  // namespace sniper
