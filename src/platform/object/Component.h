#pragma once
// A component: one piece of behaviour on a game object.
//
// Lifecycle, driven by the world:
//   Awake      once, when the component first exists on an object active in the hierarchy;
//   OnEnable   every time it becomes enabled and active in the hierarchy;
//   Start      once, before its first Update (at the next start point of the frame);
//   FixedUpdate, Update, LateUpdate   every fixed step / frame while enabled and started;
//   OnDisable  when it stops being enabled and active (its DelayedCalls and Routines end);
//   OnDestroy  once, when it is destroyed (after OnDisable if it was enabled).
// A class that does not define Update (or FixedUpdate, LateUpdate) costs nothing per frame.

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"

namespace sniper {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ClassInfo;
struct MethodInfo;
class Routine;
class World;

/// Identifies a started routine; 0 means none.
using RoutineId = std::uint32_t;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // --- lifecycle, overridden by game classes -------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}

    // --- where it lives ------------------------------------------------------------
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    /// The reflected class of this component (never null once added to an object).
    const ClassInfo* Class() const { return class_; }
    std::string_view ClassName() const;

    /// The component's own switch; it runs only when enabled and its object is active.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy (OnEnable has run).
    bool IsActiveAndEnabled() const { return live_; }

    // Defined in GameObject.h, which every user of these includes.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // --- DelayedCall: the component's own methods by exact name, in scaled seconds ------
    /// Calls method `name` after `delay` seconds of game time. A name that the class does
    /// not declare does nothing (and is logged once).
    void Invoke(std::string_view name, float delay);
    /// Calls `name` after `delay`, then every `repeatRate` seconds until cancelled.
    void InvokeRepeating(std::string_view name, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // --- Routines -------------------------------------------------------------------
    /// Starts a routine owned by this component; it runs at once up to its first wait.
    /// Does nothing (and returns 0) when the component is not active and enabled (an
    /// Awake counts as enabled when OnEnable is about to follow).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Calls a method of this component by name with no argument; false when it has none.
    bool CallMethod(std::string_view name);

    /// Whether trigger and collision contacts still reach this component while it is
    /// switched off (its object active): for watchers whose switched-off state is itself
    /// part of what a contact decides.
    virtual bool HearsContactsWhenDisabled() const { return false; }

private:
    friend class World;
    /// Live, or woken and about to be enabled (an Awake may schedule its first steps).
    bool CanSchedule() const;
    friend class GameObject;
    friend class Scheduler;
    friend class RoutineRunner;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, which an object keeps for life
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;          // OnEnable has run and OnDisable not yet
    bool startQueued_ = false;
    bool destroyed_ = false;     // OnDestroy has run
    int listSlot_[3] = {-1, -1, -1};  // positions in the world's fixed/update/late lists
    std::vector<std::uint32_t> invokeSlots_;   // pending DelayedCalls (scheduler slots)
    std::vector<RoutineId> routines_;          // running routines
};

}  // namespace sniper
