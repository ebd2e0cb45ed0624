#pragma once
// Reflection: each component class declares once, in a static `Reflect`, its designer
// fields and its callable methods:
//
//     class GameStat : public Component {
//     public:
//         float delay = 1.0f;
//         Ref<GameObject> completePanel;
//         void CompleteFun();
//         static void Reflect(ClassBuilder<GameStat>& c) {
//             c.Field("delay", &GameStat::delay)
//              .Field("completePanel", &GameStat::completePanel)
//              .Method("CompleteFun", &GameStat::CompleteFun);
//         }
//     };
//     SNIPER_COMPONENT(GameStat)        // in GameStat.cpp
//
// The content loader, cloning, DelayedCall and Routine by name, UI bindings, animation
// events and the trace all read this one declaration. A class derived from another
// reflected class calls `c.Base<Parent>()` first to inherit its fields and methods.
//
// Field types are those with a `FieldTraits` specialisation: int, float, bool,
// std::string, Vector2/3/4 (and Color), enums declared with SNIPER_ENUM, Ref<GameObject>,
// Ref<SomeComponent>, TemplateRef, MethodBinding and std::vector of any of these.
// Services add their own asset types (clips, sprites, controllers) the same way.

#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/ContentNode.h"

namespace sniper {

struct ClassInfo;
class TemplateAsset;

/// Original object → its clone, for remapping references while cloning a tree.
using RemapTable = std::unordered_map<const Object*, Object*>;

/// What a content loader offers to field readers. References are resolved once the whole
/// file's objects exist; `assign` is then called with the object found.
/// The templates whose clones led to a reference, outermost first (empty for a scene's or
/// the code's own references): it bounds how deep templates may instantiate one another.
using TemplateLineage = std::shared_ptr<const std::vector<std::string>>;

class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Reports an error at `at` (the loader adds file, line and field name).
    virtual void Error(const ContentNode& at, std::string message) = 0;
    /// Resolves an object path ("Targets/Guard1" from the file's root, "/HUD/Panel" from
    /// the scene root, "." for the object itself) after all objects are created.
    virtual void ResolveObject(const ContentNode& at, std::string path,
                               std::function<void(GameObject*)> assign) = 0;
    /// A template by name, or nullptr (and an error) when there is none.
    virtual TemplateAsset* FindTemplate(const ContentNode& at, std::string_view name) = 0;
    /// The templates whose clones are being built (nullptr outside a template).
    virtual TemplateLineage Lineage() const { return nullptr; }
};

/// An argument passed with a call by name (button bindings, animation events, slider).
using CallArg = std::variant<std::monostate, int, float, bool, std::string>;

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const ContentNode&, LoadContext&)> load;
    std::function<void(const Component& from, Component& to)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
    std::function<std::string(const Component&)> describe;
};

enum class ArgKind : std::uint8_t { None, Int, Float, Bool, String };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    /// Calls the method; an argument of another kind is converted where it can be
    /// (int↔float, bool↔int), otherwise the argument's default is passed.
    std::function<void(Component&, const CallArg&)> invoke;
};

/// The contact callbacks a component class may define, as bits of
/// `ClassInfo::contactCallbacks`.
enum ContactCallback : std::uint8_t {
    kOnTriggerEnter = 1,
    kOnTriggerStay = 2,
    kOnTriggerExit = 4,
    kOnCollisionEnter = 8,
};

struct ClassInfo {
    std::string name;
    /// This class's place in the registry (0, 1, 2... as classes register): services that
    /// keep a fact per class look it up by this rather than by a hash of the class.
    /// `kNoId` for a class description made outside the registry.
    static constexpr std::size_t kNoId = static_cast<std::size_t>(-1);
    std::size_t id = kNoId;
    const ClassInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  ///< empty for abstract classes
    std::vector<FieldInfo> fields;                        ///< own and inherited, base first
    std::vector<MethodInfo> methods;                      ///< own and inherited
    bool hasFixedUpdate = false, hasUpdate = false, hasLateUpdate = false;
    /// The contact callbacks the class defines (`ContactCallback` bits): the physics
    /// world calls only those.
    std::uint8_t contactCallbacks = 0;
    std::function<bool(const Component*)> isInstance;     ///< dynamic type test

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    /// This class or one derived from it.
    bool IsA(const ClassInfo& other) const;
};

/// All reflected classes by name.
class ClassRegistry {
public:
    static ClassRegistry& Get();
    const ClassInfo* Find(std::string_view name) const;
    std::vector<const ClassInfo*> All() const;
    ClassInfo& Add(std::string name);

private:
    // Looked up by any string form without making a std::string of it (a content file
    // names a class for every component it places).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view n) const { return std::hash<std::string_view>{}(n); }
    };
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>, NameHash, std::equal_to<>> classes_;
};

// --- scalar parsing used by field readers --------------------------------------------
bool ParseInt(std::string_view text, int& out);
/// Only a finite number a float can hold: overflow, underflow, "nan" and "inf" are refused.
bool ParseFloat(std::string_view text, float& out);
bool ParseBool(std::string_view text, bool& out);

// --- enums ------------------------------------------------------------------------------
/// Names of an enum's values 0..n-1, declared with SNIPER_ENUM(Type, "A", "B", ...).
template <class E> struct EnumNames;
#define SNIPER_ENUM(Type, ...)                                                        \
    template <> struct sniper::EnumNames<Type> {                                       \
        static constexpr std::array<std::string_view,                                  \
            std::initializer_list<std::string_view>{__VA_ARGS__}.size()> names{__VA_ARGS__}; \
    };

// --- templates and method bindings --------------------------------------------------
/// A reference to a template (a mission or prop tree in content/templates) by name.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(TemplateAsset* asset, TemplateLineage madeIn = nullptr)
        : asset_(asset), madeIn_(std::move(madeIn)) {}
    TemplateAsset* asset() const { return asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::string& name() const;
    /// The clones this reference was loaded into (nullptr: none).
    const TemplateLineage& madeIn() const { return madeIn_; }

private:
    TemplateAsset* asset_ = nullptr;  // owned by the content library, lives for the run
    TemplateLineage madeIn_;
};

/// A method of a component bound in content ("HUD#UIManager.PauseGame", optionally with
/// an argument "Panel#Shop.Open(3)"), called by buttons, sliders and animation events.
struct MethodBinding {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    CallArg arg;
    /// Calls the bound method with its own argument, or with `value` when given.
    void Invoke() const;
    void Invoke(const CallArg& value) const;
    bool IsValid() const { return target && method; }
};

// --- field traits -----------------------------------------------------------------------
template <class T, class = void> struct FieldTraits;  // specialised per type below

template <> struct FieldTraits<int> {
    static constexpr const char* kType = "int";
    static void Load(int& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const int& v) { return std::to_string(v); }
};
template <> struct FieldTraits<float> {
    static constexpr const char* kType = "float";
    static void Load(float& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const float& v);
};
template <> struct FieldTraits<bool> {
    static constexpr const char* kType = "bool";
    static void Load(bool& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const bool& v) { return v ? "true" : "false"; }
};
template <> struct FieldTraits<std::string> {
    static constexpr const char* kType = "string";
    static void Load(std::string& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const std::string& v) { return v; }
};
template <> struct FieldTraits<Vector2> {
    static constexpr const char* kType = "vector2";
    static void Load(Vector2& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const Vector2& v);
};
template <> struct FieldTraits<Vector3> {
    static constexpr const char* kType = "vector3";
    static void Load(Vector3& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const Vector3& v);
};
/// Vector4 doubles as Color: [r, g, b] or [r, g, b, a] (0 to 1), or "#rrggbb[aa]".
template <> struct FieldTraits<Vector4> {
    static constexpr const char* kType = "color";
    static void Load(Vector4& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const Vector4& v);
};

void LoadEnumField(int& v, const ContentNode& n, LoadContext& ctx, const std::string_view* names,
                   std::size_t count);
template <class E> struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kType = "enum";
    static void Load(E& v, const ContentNode& n, LoadContext& ctx) {
        int i = static_cast<int>(v);
        LoadEnumField(i, n, ctx, EnumNames<E>::names.data(), EnumNames<E>::names.size());
        v = static_cast<E>(i);
    }
    static std::string Describe(const E& v) {
        auto i = static_cast<std::size_t>(v);
        return i < EnumNames<E>::names.size() ? std::string(EnumNames<E>::names[i]) : std::to_string(i);
    }
};

void LoadObjectRef(const ContentNode& n, LoadContext& ctx, std::function<void(GameObject*)> assign);
void LoadComponentRef(const ContentNode& n, LoadContext& ctx, const ClassInfo* expected,
                      std::function<void(Component*)> assign);
void RemapRef(std::shared_ptr<LifeBlock>& block, const RemapTable& table);
std::string DescribeObject(const Object* o);

template <> struct FieldTraits<Ref<GameObject>> {
    static constexpr const char* kType = "object";
    static void Load(Ref<GameObject>& v, const ContentNode& n, LoadContext& ctx) {
        v.reset();
        LoadObjectRef(n, ctx, [&v](GameObject* go) { v = Ref<GameObject>(go); });
    }
    static void Remap(Ref<GameObject>& v, const RemapTable& t);
    static std::string Describe(const Ref<GameObject>& v) { return DescribeObject(v.get()); }
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr const char* kType = "component";
    static void Load(Ref<T>& v, const ContentNode& n, LoadContext& ctx) {
        v.reset();
        const ClassInfo* expected = nullptr;
        if constexpr (!std::is_same_v<T, Component>) expected = &ClassOf<T>();
        LoadComponentRef(n, ctx, expected, [&v](Component* c) { v = Ref<T>(dynamic_cast<T*>(c)); });
    }
    static void Remap(Ref<T>& v, const RemapTable& t) {
        if (!v) return;
        if (auto it = t.find(v.get()); it != t.end()) v = Ref<T>(static_cast<T*>(it->second));
    }
    static std::string Describe(const Ref<T>& v) { return DescribeObject(v.get()); }
};

template <> struct FieldTraits<TemplateRef> {
    static constexpr const char* kType = "template";
    static void Load(TemplateRef& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const TemplateRef& v) { return v ? v.name() : "none"; }
};

template <> struct FieldTraits<MethodBinding> {
    static constexpr const char* kType = "method";
    static void Load(MethodBinding& v, const ContentNode& n, LoadContext& ctx);
    static void Remap(MethodBinding& v, const RemapTable& t);
    static std::string Describe(const MethodBinding& v);
};

template <class T> struct FieldTraits<std::vector<T>> {
    static constexpr const char* kType = "array";
    static void Load(std::vector<T>& v, const ContentNode& n, LoadContext& ctx) {
        v.clear();
        if (n.IsNull()) return;
        if (!n.IsSequence()) {
            ctx.Error(n, "expected a list");
            return;
        }
        // Elements are loaded in place; references assign later, so the vector must not
        // reallocate after this point.
        v.resize(n.items.size());
        for (std::size_t i = 0; i < n.items.size(); ++i) FieldTraits<T>::Load(v[i], n.items[i], ctx);
    }
    static void Remap(std::vector<T>& v, const RemapTable& t) {
        if constexpr (requires(T& x) { FieldTraits<T>::Remap(x, t); })
            for (auto& x : v) FieldTraits<T>::Remap(x, t);
    }
    static std::string Describe(const std::vector<T>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + FieldTraits<T>::Describe(v[i]);
        return s + "]";
    }
};

// --- the class builder ------------------------------------------------------------------
namespace detail {
template <class T> constexpr std::string_view RawTypeName() { return __PRETTY_FUNCTION__; }
/// "sniper::GameStat" → "GameStat".
template <class T> std::string TypeName() {
    std::string_view raw = RawTypeName<T>();
    auto start = raw.find("T = ") + 4;
    auto end = raw.find_first_of(";]", start);
    std::string_view full = raw.substr(start, end - start);
    auto colon = full.rfind("::");
    return std::string(colon == std::string_view::npos ? full : full.substr(colon + 2));
}
template <class T> ArgKind ArgKindOf() {
    if constexpr (std::is_same_v<T, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<T, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<T, bool>) return ArgKind::Bool;
    else return ArgKind::String;
}
int ArgAsInt(const CallArg& a);
float ArgAsFloat(const CallArg& a);
bool ArgAsBool(const CallArg& a);
std::string ArgAsString(const CallArg& a);
template <class A> A ArgAs(const CallArg& a) {
    if constexpr (std::is_same_v<A, int>) return ArgAsInt(a);
    else if constexpr (std::is_same_v<A, float>) return ArgAsFloat(a);
    else if constexpr (std::is_same_v<A, bool>) return ArgAsBool(a);
    else return ArgAsString(a);
}
}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    /// Inherits the fields and methods of reflected base class B.
    template <class B> ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const ClassInfo& b = ClassOf<B>();
        info_.base = &b;
        info_.fields.insert(info_.fields.begin(), b.fields.begin(), b.fields.end());
        info_.methods.insert(info_.methods.end(), b.methods.begin(), b.methods.end());
        return *this;
    }

    template <class M, class C>
    ClassBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        using Traits = FieldTraits<M>;
        FieldInfo f;
        f.name = name;
        f.typeName = Traits::kType;
        f.load = [member](Component& c, const ContentNode& n, LoadContext& ctx) {
            Traits::Load(static_cast<T&>(c).*member, n, ctx);
        };
        f.copy = [member](const Component& from, Component& to) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
        if constexpr (requires(M& m, const RemapTable& t) { Traits::Remap(m, t); }) {
            f.remap = [member](Component& c, const RemapTable& t) { Traits::Remap(static_cast<T&>(c).*member, t); };
        }
        f.describe = [member](const Component& c) { return Traits::Describe(static_cast<const T&>(c).*member); };
        Replace(info_.fields, std::move(f));
        return *this;
    }

    template <class C>
    ClassBuilder& Method(std::string name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m{name, ArgKind::None, [fn](Component& c, const CallArg&) { (static_cast<T&>(c).*fn)(); }};
        Replace(info_.methods, std::move(m));
        return *this;
    }
    template <class C, class A>
    ClassBuilder& Method(std::string name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::decay_t<A>;
        MethodInfo m{name, detail::ArgKindOf<Arg>(),
                     [fn](Component& c, const CallArg& a) { (static_cast<T&>(c).*fn)(detail::ArgAs<Arg>(a)); }};
        Replace(info_.methods, std::move(m));
        return *this;
    }

private:
    template <class V> static void Replace(std::vector<V>& list, V&& item) {
        for (auto& existing : list)
            if (existing.name == item.name) {
                existing = std::move(item);
                return;
            }
        list.push_back(std::move(item));
    }
    ClassInfo& info_;
};

namespace detail {
template <class T> void BuildClass(ClassInfo& info) {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    info.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    using C = Component;
    info.contactCallbacks = static_cast<std::uint8_t>(
        (std::is_same_v<decltype(&T::OnTriggerEnter), void (C::*)(Collider*)> ? 0 : kOnTriggerEnter) |
        (std::is_same_v<decltype(&T::OnTriggerStay), void (C::*)(Collider*)> ? 0 : kOnTriggerStay) |
        (std::is_same_v<decltype(&T::OnTriggerExit), void (C::*)(Collider*)> ? 0 : kOnTriggerExit) |
        (std::is_same_v<decltype(&T::OnCollisionEnter), void (C::*)(const Collision&)> ? 0 : kOnCollisionEnter));
    if constexpr (requires(ClassBuilder<T>& b) { T::Reflect(b); }) {
        ClassBuilder<T> builder(info);
        T::Reflect(builder);
    }
}
}  // namespace detail

/// The reflected class of T, built on first use (so bases are always ready before the
/// classes derived from them, whatever the order of static initialisation).
template <class T> const ClassInfo& ClassOf() {
    static const ClassInfo& info = [] () -> const ClassInfo& {
        ClassInfo& i = ClassRegistry::Get().Add(detail::TypeName<T>());
        detail::BuildClass<T>(i);
        return i;
    }();
    return info;
}

/// Registers a component class by name at start-up; put it in the class's .cpp file.
#define SNIPER_COMPONENT_CAT2(a, b) a##b
#define SNIPER_COMPONENT_CAT(a, b) SNIPER_COMPONENT_CAT2(a, b)
#define SNIPER_COMPONENT(Type)                                                      \
    namespace {                                                                     \
    [[maybe_unused]] const bool SNIPER_COMPONENT_CAT(sniper_registered_, __LINE__) = \
        (::sniper::ClassOf<Type>(), true);                                          \
    }

}  // namespace sniper
