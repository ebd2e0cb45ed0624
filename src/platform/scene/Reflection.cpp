/*
 * Converts content nodes into typed field values and values back into text, with a registry that
 * finds classes, fields and methods by name. The scalar parsers do the basic work: field loaders,
 * vectors, enum indexes and method arguments all go through them, and the loaders report a bad
 * value to the LoadContext at its node. References to objects and components are handed to
 * ResolveObject with a callback that stores what was found. A method binding joins these parts: it
 * looks up its class and method, parses the argument by the method's declared kind, then resolves
 * its target. Classes must be registered before content naming them is loaded.
 */
#include "platform/scene/Reflection.h"

#include <cmath>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/scene/ContentLibrary.h"

namespace sniper {

// --- classes -------------------------------------------------------------------------

const FieldInfo* ClassInfo::FindField(std::string_view n) const {
    // Searches this class's own list only and does not follow `base`; with equal names the first
    // wins.
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

// A class counts as being itself. Classes are compared by address, which works because the
// registry holds a single ClassInfo per name.
bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

ClassRegistry& ClassRegistry::Get() {
    // Built on first use, so it is ready even for registrations made while other static objects
    // are being initialised.
    static ClassRegistry registry;
    return registry;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_) out.push_back(info.get());
    // Sorted by name, so the result does not depend on how the registry stores or received its
    // classes.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

// Adding a name again returns the existing class, with its id and contents kept. The ClassInfo is
// allocated on its own, so pointers to it stay good while the registry grows.
ClassInfo& ClassRegistry::Add(std::string name) {
    auto& slot = classes_[name];
    if (!slot) {
        slot = std::make_unique<ClassInfo>();
        slot->name = std::move(name);
        // The lookup above has already inserted the slot, so the size includes this class: the
        // first gets id 0, the second 1.
        slot->id = classes_.size() - 1;
    }
    return *slot;
}

// --- scalars -------------------------------------------------------------------------

bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    // from_chars does not accept a leading '+', so it is dropped here.
    if (text.front() == '+') text.remove_prefix(1);
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used and the value must fit an int. Since from_chars writes before
    // this check, "12abc" returns false with 12 already in `out`: callers must not use `out` after
    // a failure.
    return ec == std::errc() && p == text.data() + text.size();
}

// A number is finite and a float can hold it: "1e39" (too big), "1e-50" (too close to 0
// to keep any digit), "nan" and "inf" are refused rather than read as inf or 0.
bool ParseFloat(std::string_view text, float& out) {
    // strtof would skip leading white space, so " 5" has to be refused here. Unlike ParseInt, this
    // writes `out` only on success.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    // The plain decimal forms content is written in, read without the C library's
    // locale-aware parser (instantiating a mission reads thousands); anything else (a
    // sign, hexadecimal, a value too small to be normal) takes the full path below, which
    // gives the same float for every text both accept.
    float quick = 0;
    if (auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), quick);
        ec == std::errc() && p == text.data() + text.size() && (std::isnormal(quick) || quick == 0.0f)) {
        out = quick;
        return true;
    }
    // strtof needs a terminated string, which a view does not promise.
    std::string s(text);
    char* end = nullptr;
    // strtof sets errno on a range error but does not reset it on success, so an older ERANGE
    // would make a good number fail.
    errno = 0;
    const float value = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "True" || text == "yes" || text == "1") return out = true, true;
    if (text == "false" || text == "False" || text == "no" || text == "0") return out = false, true;
    return false;
}

void FieldTraits<int>::Load(int& v, const ContentNode& n, LoadContext& ctx) {
    if (!n.IsScalar() || !ParseInt(n.scalar, v)) ctx.Error(n, "expected an integer");
}

void FieldTraits<float>::Load(float& v, const ContentNode& n, LoadContext& ctx) {
    if (!n.IsScalar() || !ParseFloat(n.scalar, v)) ctx.Error(n, "expected a number");
}

std::string FieldTraits<float>::Describe(const float& v) {
    char buf[32];
    // %g keeps six significant digits, so the text is for reading and not an exact copy: 1234567
    // gives "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void FieldTraits<bool>::Load(bool& v, const ContentNode& n, LoadContext& ctx) {
    if (!n.IsScalar() || !ParseBool(n.scalar, v)) ctx.Error(n, "expected true or false");
}

void FieldTraits<std::string>::Load(std::string& v, const ContentNode& n, LoadContext& ctx) {
    // A key with no value empties the string, while a sequence or map is an error and leaves the
    // old text.
    if (n.IsNull()) {
        v.clear();
        return;
    }
    if (!n.IsScalar()) {
        ctx.Error(n, "expected text");
        return;
    }
    v = n.scalar;
}

namespace {
// `out` must have room for maxCount floats. Items before a bad one are already written when this
// returns false, which is why the callers pass a local array and touch the field only on success.
// Entries past the end of a shorter list keep the caller's defaults.
bool LoadFloats(const ContentNode& n, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!n.IsSequence() || n.items.size() < minCount || n.items.size() > maxCount) return false;
    for (std::size_t i = 0; i < n.items.size(); ++i)
        if (!n.items[i].IsScalar() || !ParseFloat(n.items[i].scalar, out[i])) return false;
    return true;
}
std::string DescribeFloats(const float* v, int count) {
    std::string s = "[";
    for (int i = 0; i < count; ++i) s += (i ? ", " : "") + FieldTraits<float>::Describe(v[i]);
    return s + "]";
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldTraits<Vector2>::Load(Vector2& v, const ContentNode& n, LoadContext& ctx) {
    float f[2];
    if (!LoadFloats(n, f, 2, 2)) return ctx.Error(n, "expected [x, y]");
    v = {f[0], f[1]};
}
// Reads on from &v.x, so this relies on the components lying one after another in declaration
// order; the other vectors do the same.
std::string FieldTraits<Vector2>::Describe(const Vector2& v) { return DescribeFloats(&v.x, 2); }

void FieldTraits<Vector3>::Load(Vector3& v, const ContentNode& n, LoadContext& ctx) {
    float f[3];
    if (!LoadFloats(n, f, 3, 3)) return ctx.Error(n, "expected [x, y, z]");
    v = {f[0], f[1], f[2]};
}
std::string FieldTraits<Vector3>::Describe(const Vector3& v) { return DescribeFloats(&v.x, 3); }

void FieldTraits<Vector4>::Load(Vector4& v, const ContentNode& n, LoadContext& ctx) {
    // Only 7 or 9 characters count as a hex colour. Other text, such as "#fff", falls through to
    // the list form and is reported there as an error.
    if (n.IsScalar() && !n.scalar.empty() && n.scalar[0] == '#' && (n.scalar.size() == 7 || n.scalar.size() == 9)) {
        float c[4] = {0, 0, 0, 1};
        // Each step takes one pair of digits: 7 characters give three, leaving alpha at 1, and 9
        // give four. "#ff8000" becomes 255/255 = 1, 128/255 = about 0.502, 0 and alpha 1.
        for (std::size_t i = 0; i * 2 + 1 < n.scalar.size(); ++i) {
            int hi = HexDigit(n.scalar[1 + i * 2]), lo = HexDigit(n.scalar[2 + i * 2]);
            if (hi < 0 || lo < 0) return ctx.Error(n, "expected a colour \"#rrggbb\" or [r, g, b, a]");
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        v = {c[0], c[1], c[2], c[3]};
        return;
    }
    // A list of three numbers keeps this alpha of 1.
    float f[4] = {0, 0, 0, 1};
    if (!LoadFloats(n, f, 3, 4)) return ctx.Error(n, "expected [r, g, b] or [r, g, b, a] or \"#rrggbb\"");
    v = {f[0], f[1], f[2], f[3]};
}
std::string FieldTraits<Vector4>::Describe(const Vector4& v) { return DescribeFloats(&v.x, 4); }

void LoadEnumField(int& v, const ContentNode& n, LoadContext& ctx, const std::string_view* names,
                   std::size_t count) {
    if (!n.IsScalar()) return ctx.Error(n, "expected one of the enum's names");
    // Names are tried before numbers. A name's position in the table is its value, so the table
    // must follow the enum's order and the enum must count up from 0.
    for (std::size_t i = 0; i < count; ++i)
        if (names[i] == n.scalar) {
            v = static_cast<int>(i);
            return;
        }
    int i = 0;
    // A plain index is accepted too, within the table: with three names "2" is taken and "3" is an
    // error.
    if (ParseInt(n.scalar, i) && i >= 0 && static_cast<std::size_t>(i) < count) {
        v = i;
        return;
    }
    std::string list;
    for (std::size_t i2 = 0; i2 < count; ++i2) list += (i2 ? ", " : "") + std::string(names[i2]);
    ctx.Error(n, "unknown value \"" + n.scalar + "\" (expected one of: " + list + ")");
}

// --- references ----------------------------------------------------------------------

void LoadObjectRef(const ContentNode& n, LoadContext& ctx, std::function<void(GameObject*)> assign) {
    // An absent reference returns without calling `assign`, so the field keeps the value it had.
    if (n.IsNull() || (n.IsScalar() && (n.scalar.empty() || n.scalar == "none"))) return;
    if (!n.IsScalar()) return ctx.Error(n, "expected an object path");
    ctx.ResolveObject(n, n.scalar, std::move(assign));
}

// Accepts "path#Class", or a bare path when `expected` supplies the class. "Door#Lock" splits into
// the path "Door" and the class "Lock"; a class written out must be `expected` or derive from it,
// and then narrows the search to itself.
void LoadComponentRef(const ContentNode& n, LoadContext& ctx, const ClassInfo* expected,
                      std::function<void(Component*)> assign) {
    if (n.IsNull() || (n.IsScalar() && (n.scalar.empty() || n.scalar == "none"))) return;
    if (!n.IsScalar()) return ctx.Error(n, "expected \"path#Class\"");
    std::string path = n.scalar;
    const ClassInfo* cls = expected;
    if (auto hash = path.find('#'); hash != std::string::npos) {
        std::string className = path.substr(hash + 1);
        path = path.substr(0, hash);
        cls = ClassRegistry::Get().Find(className);
        if (!cls) return ctx.Error(n, "unknown class \"" + className + "\"");
        if (expected && !cls->IsA(*expected))
            return ctx.Error(n, "\"" + className + "\" is not a " + expected->name);
    }
    if (!cls) return ctx.Error(n, "a component reference needs its class: \"path#Class\"");
    const ClassInfo* want = cls;
    const ContentNode* at = &n;
    std::string shown = n.scalar;
    // The callback holds `ctx` by reference and the node by pointer, so both must still exist
    // whenever it is run. It takes the object's first component of the wanted class or of one
    // derived from it, so with several matches the component order decides.
    ctx.ResolveObject(n, path, [&ctx, want, at, shown, assign = std::move(assign)](GameObject* go) {
        for (const auto& c : go->components())
            if (c->Class() && c->Class()->IsA(*want)) return assign(c.get());
        ctx.Error(*at, "\"" + shown + "\": the object has no " + want->name);
    });
}

void FieldTraits<Ref<GameObject>>::Remap(Ref<GameObject>& v, const RemapTable& t) {
    // A reference whose object is not in the table keeps pointing where it did. The cast checks
    // nothing: the table must pair a GameObject with a GameObject.
    if (!v) return;
    if (auto it = t.find(v.get()); it != t.end()) v = Ref<GameObject>(static_cast<GameObject*>(it->second));
}

// Gives the same forms the reference loaders read: "none", a path, or "path#Class".
std::string DescribeObject(const Object* o) {
    if (!o) return "none";
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->Path();
    if (auto* c = dynamic_cast<const Component*>(o))
        return c->gameObject()->Path() + "#" + std::string(c->ClassName());
    return "?";
}

// --- templates -----------------------------------------------------------------------

const std::string& TemplateRef::name() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return asset_ ? asset_->name() : none;
}

void FieldTraits<TemplateRef>::Load(TemplateRef& v, const ContentNode& n, LoadContext& ctx) {
    // Reset first, so null, "" and "none" clear the field here, where object and component
    // references leave it alone.
    v = TemplateRef();
    if (n.IsNull() || (n.IsScalar() && (n.scalar.empty() || n.scalar == "none"))) return;
    if (!n.IsScalar()) return ctx.Error(n, "expected a template name");
    v = TemplateRef(ctx.FindTemplate(n, n.scalar), ctx.Lineage());
}

// --- method bindings -----------------------------------------------------------------

namespace detail {
// These four converters let a method receive an argument of another kind, and fall back to 0,
// false or empty text when nothing fits. A float loses its fraction, so 2.9 gives 2, but the text
// "2.9" is not an integer and gives 0.
int ArgAsInt(const CallArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        return ParseInt(*s, v) ? v : 0;
    }
    return 0;
}
float ArgAsFloat(const CallArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    if (auto* s = std::get_if<std::string>(&a)) {
        float v = 0;
        return ParseFloat(*s, v) ? v : 0.0f;
    }
    return 0.0f;
}
// Numbers are true when not zero, but text must be one of ParseBool's words: the integer 2 is
// true, the text "2" false.
bool ArgAsBool(const CallArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0.0f;
    if (auto* s = std::get_if<std::string>(&a)) {
        bool v = false;
        return ParseBool(*s, v) && v;
    }
    return false;
}
std::string ArgAsString(const CallArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a)) return FieldTraits<float>::Describe(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
    return {};
}
}  // namespace detail

// Uses the argument loaded with the binding; the overload below passes the caller's value in its
// place. Both do nothing while the target or the method is missing.
void MethodBinding::Invoke() const {
    if (Component* c = target.get(); c && method) method->invoke(*c, arg);
}

void MethodBinding::Invoke(const CallArg& value) const {
    if (Component* c = target.get(); c && method) method->invoke(*c, value);
}

namespace {
// The method's declared kind decides how the text is read, and `ok` tells whether it fitted. Empty
// brackets suit a method without an argument or one taking a string, but fail for a number or a
// bool.
CallArg ParseArg(const std::string& text, ArgKind kind, bool& ok) {
    ok = true;
    switch (kind) {
        case ArgKind::None: ok = text.empty(); return {};
        case ArgKind::Int: { int v = 0; ok = ParseInt(text, v); return v; }
        case ArgKind::Float: { float v = 0; ok = ParseFloat(text, v); return v; }
        case ArgKind::Bool: { bool v = false; ok = ParseBool(text, v); return v; }
        case ArgKind::String: {
            std::string s = text;
            // One pair of matching quotes is removed, so 'go' gives go. The size test keeps a lone
            // quote from counting as both ends.
            if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
                s = s.substr(1, s.size() - 2);
            return s;
        }
    }
    return {};
}
}  // namespace

// For "Door#Lock.Open(3)" the '#' is at 4 and the dot at 9, giving the path "Door", the class
// "Lock" and the rest "Open(3)". The bracket is at 4 of those 7 characters, so the argument is the
// 7 - 4 - 2 = 1 character "3".
void FieldTraits<MethodBinding>::Load(MethodBinding& v, const ContentNode& n, LoadContext& ctx) {
    v = MethodBinding();
    if (n.IsNull()) return;
    if (!n.IsScalar()) return ctx.Error(n, "expected \"path#Class.Method\" or \"path#Class.Method(arg)\"");
    const std::string& s = n.scalar;
    auto hash = s.find('#');
    // Searched from the '#' on, so dots in the object's path do not end the class name.
    auto dot = hash == std::string::npos ? std::string::npos : s.find('.', hash);
    if (hash == std::string::npos || dot == std::string::npos)
        return ctx.Error(n, "expected \"path#Class.Method\" (got \"" + s + "\")");
    std::string path = s.substr(0, hash);
    std::string className = s.substr(hash + 1, dot - hash - 1);
    std::string rest = s.substr(dot + 1);
    std::string methodName = rest, argText;
    bool hasArg = false;
    if (auto open = rest.find('('); open != std::string::npos) {
        if (rest.back() != ')') return ctx.Error(n, "unclosed argument in \"" + s + "\"");
        methodName = rest.substr(0, open);
        argText = rest.substr(open + 1, rest.size() - open - 2);
        hasArg = true;
    }
    const ClassInfo* cls = ClassRegistry::Get().Find(className);
    if (!cls) return ctx.Error(n, "unknown class \"" + className + "\"");
    const MethodInfo* m = cls->FindMethod(methodName);
    if (!m) return ctx.Error(n, className + " has no method \"" + methodName + "\"");
    bool ok = true;
    // Without brackets the argument stays empty, even for a method that declares one.
    CallArg arg = hasArg ? ParseArg(argText, m->arg, ok) : CallArg{};
    if (!ok) return ctx.Error(n, "bad argument \"" + argText + "\" for " + className + "." + methodName);
    v.method = m;
    v.arg = std::move(arg);
    const ContentNode* at = &n;
    // `v` is captured by reference and filled in by the callback, so the binding must not move or
    // be destroyed before that has run. Until then it has its method and argument but no target,
    // and Invoke does nothing.
    ctx.ResolveObject(n, path, [&v, &ctx, cls, at, s](GameObject* go) {
        for (const auto& c : go->components())
            if (c->Class() && c->Class()->IsA(*cls)) {
                v.target = Ref<Component>(c.get());
                return;
            }
        ctx.Error(*at, "\"" + s + "\": the object has no " + cls->name);
    });
}

void FieldTraits<MethodBinding>::Remap(MethodBinding& v, const RemapTable& t) {
    // Only the target changes; the method belongs to the class, so it serves the replacement
    // component as well.
    if (!v.target) return;
    if (auto it = t.find(v.target.get()); it != t.end()) v.target = Ref<Component>(static_cast<Component*>(it->second));
}

std::string FieldTraits<MethodBinding>::Describe(const MethodBinding& v) {
    if (!v.method) return "none";
    // The argument is not shown, and a binding still without its target reads as "none.Open".
    return DescribeObject(v.target.get()) + "." + v.method->name;
}

}  // namespace sniper
