#pragma once
// Reaching components by their reflected class name, for classes the game does not have
// yet (explosives, zombie mode, the ad client, the analytics wrapper, level scripts) and
// for designer fields a built class does not carry yet. The call stays in place, does
// nothing while the class is missing and works as soon as it is registered. A class that
// exists is called through its own header and well-known instance instead; each call
// left here names, at the call, the class it waits for.
//
// None of these is meant for per-frame paths: they run on hits, deaths and panel steps.

#include <functional>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/Reflection.h"

namespace sniper::byname {

/// The reflected class of that name, or nullptr while no such class is registered.
inline const ClassInfo* ClassNamed(std::string_view cls) { return ClassRegistry::Get().Find(cls); }

/// Whether `c` is of class `cls` or of a class derived from it.
inline bool Is(const Component* c, std::string_view cls) {
    const ClassInfo* info = ClassNamed(cls);
    return c && info && c->Class() && c->Class()->IsA(*info);
}

/// The first component of class `cls` on `go` itself.
inline Component* On(const GameObject* go, std::string_view cls) {
    return go ? go->GetComponent(cls) : nullptr;
}

/// The first component of class `cls` on `go` or, failing that, on each parent in turn.
inline Component* InParents(const GameObject* go, std::string_view cls) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Component* c = t->gameObject()->GetComponent(cls)) return c;
    return nullptr;
}

/// The first enabled component of class `cls` on an active object of the loaded scenes.
inline Component* Find(std::string_view cls) {
    if (!ClassNamed(cls)) return nullptr;
    for (Component* c : FindObjectsOfType<Component>())
        if (c->IsEnabled() && Is(c, cls)) return c;
    return nullptr;
}

/// The first component of class `cls` in the loaded scenes: an enabled one on an active
/// object first, failing that one switched off or on an inactive object.
inline Component* FindAny(std::string_view cls) {
    if (!ClassNamed(cls)) return nullptr;
    Component* fallback = nullptr;
    for (Component* c : FindObjectsOfType<Component>(true)) {
        if (!Is(c, cls)) continue;
        if (c->IsActiveAndEnabled()) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

/// Calls method `method` of `c` with `arg`; false when `c` is absent or has no such method.
inline bool Call(Component* c, std::string_view method, const CallArg& arg = {}) {
    if (!c || !c->Class()) return false;
    const MethodInfo* m = c->Class()->FindMethod(method);
    if (!m) return false;
    m->invoke(*c, arg);
    return true;
}

/// The value of designer field `field` of `c` as text ("" when there is none).
inline std::string FieldText(const Component* c, std::string_view field) {
    if (!c || !c->Class()) return {};
    const FieldInfo* f = c->Class()->FindField(field);
    return f && f->describe ? f->describe(*c) : std::string{};
}

inline bool BoolField(const Component* c, std::string_view field) { return FieldText(c, field) == "true"; }

inline float FloatField(const Component* c, std::string_view field, float fallback = 0.0f) {
    float v = fallback;
    std::string text = FieldText(c, field);
    return !text.empty() && ParseFloat(text, v) ? v : fallback;
}

/// The object a reference field of `c` points at (for a component reference, the object
/// that carries it); nullptr when the field is unset or `c` is absent.
inline GameObject* ObjectField(const Component* c, std::string_view field) {
    const std::string text = FieldText(c, field);
    if (text.empty() || text == "none") return nullptr;
    return GameObject::Find(text.substr(0, text.find('#')), true);
}

/// The component a component-reference field of `c` points at ("Root/Child#Class").
inline Component* ComponentField(const Component* c, std::string_view field) {
    const std::string text = FieldText(c, field);
    const auto hash = text.find('#');
    if (hash == std::string::npos) return nullptr;
    GameObject* go = GameObject::Find(text.substr(0, hash), true);
    return go ? go->GetComponent(std::string_view(text).substr(hash + 1)) : nullptr;
}

/// Finds the object a reference field's text names, for `SetField`.
using ObjectResolver = std::function<GameObject*(const std::string& path)>;

namespace detail {
/// Reads a scalar into a field; a reference is resolved by `resolve`, or refused without one.
class ScalarContext final : public LoadContext {
public:
    explicit ScalarContext(ObjectResolver resolve) : resolve_(std::move(resolve)) {}
    bool failed = false;
    void Error(const ContentNode&, std::string) override { failed = true; }
    void ResolveObject(const ContentNode&, std::string path, std::function<void(GameObject*)> assign) override {
        if (resolve_) assign(resolve_(path));
        else failed = true;
    }
    TemplateAsset* FindTemplate(const ContentNode&, std::string_view) override { return nullptr; }

private:
    ObjectResolver resolve_;
};
}  // namespace detail

/// Writes a designer field of `c` from text: a scalar (int, float, bool, string, enum) or,
/// given `resolve`, an object reference; false when `c` is absent, has no such field or
/// the text does not fit it.
inline bool SetField(Component* c, std::string_view field, std::string text, ObjectResolver resolve = {}) {
    if (!c || !c->Class()) return false;
    const FieldInfo* f = c->Class()->FindField(field);
    if (!f || !f->load) return false;
    ContentNode node;
    node.kind = ContentNode::Kind::Scalar;
    node.scalar = std::move(text);
    detail::ScalarContext ctx(std::move(resolve));
    f->load(*c, node, ctx);
    return !ctx.failed;
}

inline bool SetBool(Component* c, std::string_view field, bool value) {
    return SetField(c, field, value ? "true" : "false");
}

}  // namespace sniper::byname
