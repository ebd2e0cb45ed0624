/*
 * Turns the parsed tree of a controller file into an immutable graph, recording each mistake with
 * its line and a dotted place name. The sections are read in a fixed order, because default state
 * and transitions refer by index to the parameters and states read before them. A mistake in one
 * entry does not end the pass, so a single load can report several. The graph under construction
 * stays inside the reader and is handed out only if the pass added no error.
 */
#include "platform/animation/AnimatorGraphReader.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ParsedContentCache.h"

namespace sniper {

namespace {

constexpr std::string_view kAnyStateName = "Any State";
// Has to differ from kAnyState, which is -1 and also what FindState returns for an unknown name;
// otherwise a misspelt source would turn into a transition from Any State.
constexpr int kNoState = -2;  // a state reference that did not resolve

bool ParseParameterType(std::string_view text, AnimatorParameterType& out) {
    if (text == "bool") out = AnimatorParameterType::Bool;
    else if (text == "int") out = AnimatorParameterType::Int;
    else if (text == "float") out = AnimatorParameterType::Float;
    else if (text == "trigger") out = AnimatorParameterType::Trigger;
    else return false;
    return true;
}

// Decides which tests a parameter accepts: numeric ones need a comparison, bools and triggers are
// tested for being set.
bool IsNumeric(AnimatorParameterType t) {
    return t == AnimatorParameterType::Int || t == AnimatorParameterType::Float;
}

/// An event argument as written, read as the most specific value it can be.
CallArg InferArg(const std::string& text) {
    int i = 0;
    float f = 0;
    bool b = false;
    // The order matters: "3" becomes an int although it would also read as a float, "2.5" falls
    // through to float, and what none of the three accepts stays text.
    if (ParseInt(text, i)) return i;
    if (ParseFloat(text, f)) return f;
    if (ParseBool(text, b)) return b;
    return text;
}

struct Comparison {
    const char* key;
    AnimatorGraph::Test test;
};
// The condition keys that compare a number, each with the test it selects; ReadCondition searches
// this table by key.
constexpr Comparison kComparisons[] = {
    {"equals", AnimatorGraph::Test::Equals},
    {"notEqual", AnimatorGraph::Test::NotEqual},
    {"greater", AnimatorGraph::Test::Greater},
    {"less", AnimatorGraph::Test::Less},
};

}  // namespace

// Errors are appended to the caller's list, and null is returned if this read added one. With an
// empty `expectedName` the graph may carry any non-empty name.
std::shared_ptr<const AnimatorGraph> AnimatorGraphReader::Read(const ContentNode& root, const std::string& file,
                                                               const std::string& expectedName,
                                                               std::vector<ContentError>& errors) {
    AnimatorGraphReader reader(file, errors);
    // The list may already hold errors from earlier reads, so success is judged by growth: 3
    // before and 3 after still yields a graph.
    reader.errorsAtStart_ = errors.size();
    if (!root.IsMap()) {
        reader.Error(root, expectedName, "an animator graph is a map with controller, parameters, states, "
                                         "defaultState and transitions");
        return nullptr;
    }
    reader.ReadHeader(root, expectedName);
    reader.ReadParameters(root.Get("parameters"));
    reader.ReadStates(root.Get("states"));
    reader.ReadDefaultState(root);
    reader.ReadTransitions(root.Get("transitions"));
    if (errors.size() != reader.errorsAtStart_) return nullptr;
    return std::make_shared<const AnimatorGraph>(std::move(reader.graph_));
}

// The file name without its extension becomes the expected name, so Gun.yaml has to declare
// "controller: Gun". If parsing itself added errors, the tree is not read any further.
std::shared_ptr<const AnimatorGraph> AnimatorGraphReader::ReadFile(const std::filesystem::path& path,
                                                                   const std::string& file,
                                                                   std::vector<ContentError>& errors) {
    std::size_t before = errors.size();
    auto root = ParsedContentCache::Get(path, file, errors);
    if (!root || errors.size() != before) return nullptr;
    return Read(*root, file, path.stem().string(), errors);
}

// Text has no file name to match, so the name check is switched off by passing "" as the expected
// name.
std::shared_ptr<const AnimatorGraph> AnimatorGraphReader::ReadText(const std::string& text, const std::string& file,
                                                                   std::vector<ContentError>& errors) {
    std::size_t before = errors.size();
    auto root = ContentLibrary::ParseText(text, file, errors);
    if (!root || errors.size() != before) return nullptr;
    return Read(*root, file, "", errors);
}

// --- helpers ---------------------------------------------------------------------------

void AnimatorGraphReader::Place::Add(std::string_view piece) {
    // Once the fixed slots are full, `count_` stays at its limit and each later piece goes to
    // `spill_`, which is why Text can append the spill last and keep the order.
    if (count_ < kMaxPieces) pieces_[count_++] = piece;
    else spill_.append(piece);
}

std::string AnimatorGraphReader::Place::Text() const {
    std::string text;
    for (std::size_t i = 0; i < count_; ++i) text.append(pieces_[i]);
    return text + spill_;
}

// The place is joined into one string only here, so reads that succeed do not pay for that
// joining.
void AnimatorGraphReader::Error(const ContentNode& at, const Place& name, std::string message) {
    errors_.push_back(ContentError{file_, at.line, name.Text(), std::move(message)});
}

// Reports every key outside `keys`. Without this a misspelt optional key would go unnoticed and
// its default would apply, for example a state length of 1.
void AnimatorGraphReader::CheckKeys(const ContentNode& map, const Place& name,
                                    std::initializer_list<const char*> keys) {
    for (const auto& [key, value] : map.entries) {
        bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
        if (!known) Error(value, name, "unknown key \"" + key + "\"");
    }
}

bool AnimatorGraphReader::ReadFloat(const ContentNode* n, const Place& name, float& out) {
    // An absent key counts as success and leaves `out` alone, so the caller's default stands.
    if (!n) return true;
    // Infinities and NaN are refused even when they parse, because a NaN would slip through the
    // range checks made by callers: it is neither <= 0 nor > 1.
    if (n->IsScalar() && ParseFloat(n->scalar, out) && std::isfinite(out)) return true;
    Error(*n, name, "expected a number");
    return false;
}

bool AnimatorGraphReader::ReadBool(const ContentNode* n, const Place& name, bool& out) {
    if (!n) return true;
    if (n->IsScalar() && ParseBool(n->scalar, out)) return true;
    Error(*n, name, "expected true or false");
    return false;
}

// --- header and parameters ---------------------------------------------------------------

void AnimatorGraphReader::ReadHeader(const ContentNode& root, const std::string& expectedName) {
    CheckKeys(root, expectedName, {"controller", "parameters", "states", "defaultState", "transitions"});
    const ContentNode* name = root.Get("controller");
    if (!name || !name->IsScalar() || name->scalar.empty()) {
        Error(name ? *name : root, expectedName, "the graph needs a name: controller: <name>");
        // Reading goes on after this error, so later places still need a graph name to start with.
        graph_.name_ = expectedName;
        return;
    }
    graph_.name_ = name->scalar;
    if (!expectedName.empty() && name->scalar != expectedName)
        Error(*name, name->scalar, "the controller name must match its file name \"" + expectedName + "\"");
}

void AnimatorGraphReader::ReadParameters(const ContentNode* list) {
    if (!list || list->IsNull()) return;
    if (!list->IsMap()) {
        Error(*list, graph_.name_, "parameters: expected a map of name: type");
        return;
    }
    for (const auto& [key, value] : list->entries) ReadParameter(key, value);
}

void AnimatorGraphReader::ReadParameter(const std::string& key, const ContentNode& value) {
    const std::string name = graph_.name_ + ".parameters." + key;
    // Two spellings are accepted: the short "Ammo: int", and the map "Ammo: { type: int, default:
    // 5 }". Only the map form can give a default; without one the value starts at 0, or false.
    const ContentNode* typeNode = value.IsMap() ? value.Get("type") : &value;
    AnimatorGraph::Parameter p{key, AnimatorParameterType::Bool, 0};
    if (value.IsMap()) CheckKeys(value, name, {"type", "default"});
    if (!typeNode || !typeNode->IsScalar() || !ParseParameterType(typeNode->scalar, p.type)) {
        Error(typeNode ? *typeNode : value, name, "expected a type: bool, int, float or trigger");
        return;
    }
    if (const ContentNode* d = value.IsMap() ? value.Get("default") : nullptr) {
        bool ok = d->IsScalar();
        if (ok && IsNumeric(p.type)) {
            int i = 0;
            float f = 0;
            // The text is parsed by the declared type, then stored as a double whichever type it
            // was.
            ok = p.type == AnimatorParameterType::Int ? ParseInt(d->scalar, i) : ParseFloat(d->scalar, f);
            p.defaultValue = p.type == AnimatorParameterType::Int ? i : f;
        } else if (ok) {
            bool b = false;
            ok = ParseBool(d->scalar, b);
            p.defaultValue = b ? 1 : 0;
        }
        if (!ok) Error(*d, name, "the default does not fit the parameter's type");
    }
    // The first declaration keeps its index; a repeat is reported and dropped.
    if (graph_.parameterIndex_.count(key)) {
        Error(value, name, "parameter declared twice");
        return;
    }
    // The index is the list's size before the append, so the third parameter gets 2. The two lines
    // must stay together, since conditions use this number to index `parameters_`.
    graph_.parameterIndex_.emplace(key, static_cast<int>(graph_.parameters_.size()));
    graph_.parameters_.push_back(std::move(p));
}

// --- states ---------------------------------------------------------------------------------

void AnimatorGraphReader::ReadStates(const ContentNode* list) {
    if (!list || list->IsNull()) return;
    if (!list->IsSequence()) {
        Error(*list, graph_.name_, "states: expected a list");
        return;
    }
    for (const ContentNode& node : list->items) ReadState(node);
    // One slot per accepted state, made before any transition is read, because ReadTransition
    // indexes both lists by source state without growing them.
    graph_.fromState_.resize(graph_.states_.size());
    graph_.stateHasExitTime_.resize(graph_.states_.size());
}

// A state without a name is dropped at once, as nothing could refer to it. Bad values in a named
// state are reported, but the state is still added, so transitions that mention it do not raise a
// second, misleading error.
void AnimatorGraphReader::ReadState(const ContentNode& node) {
    const ContentNode* nameNode = node.IsMap() ? node.Get("name") : nullptr;
    if (!nameNode || !nameNode->IsScalar() || nameNode->scalar.empty()) {
        Error(node, graph_.name_ + ".states", "a state needs a name");
        return;
    }
    AnimatorGraph::State s;
    s.name = nameNode->scalar;
    const std::string name = graph_.name_ + ".states." + s.name;
    CheckKeys(node, name, {"name", "length", "loop", "speed", "events"});
    // When the key is absent, ReadFloat succeeds and the length keeps its default of 1, so the
    // range test is false and the null node is not dereferenced. Zero is refused because playback
    // divides by the length. The speed check below relies on its default in the same way.
    if (ReadFloat(node.Get("length"), name + ".length", s.length) && s.length <= 0)
        Error(*node.Get("length"), name + ".length", "the length must be above 0 seconds");
    ReadBool(node.Get("loop"), name + ".loop", s.loop);
    if (ReadFloat(node.Get("speed"), name + ".speed", s.speed) && s.speed < 0)
        Error(*node.Get("speed"), name + ".speed", "the speed must not be negative");
    if (const ContentNode* events = node.Get("events"); events && !events->IsNull()) {
        if (!events->IsSequence()) Error(*events, name + ".events", "expected a list");
        else for (const ContentNode& e : events->items) ReadEvent(e, name + ".events", s);
    }
    // Stable, so events that share a time keep the order in which they were written.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    if (graph_.stateIndex_.count(s.name)) {
        Error(*nameNode, name, "state declared twice");
        return;
    }
    // Entered in the index before the move, while `s.name` still holds the name and the list's
    // size is still this state's index.
    graph_.stateIndex_.emplace(s.name, static_cast<int>(graph_.states_.size()));
    graph_.states_.push_back(std::move(s));
}

void AnimatorGraphReader::ReadEvent(const ContentNode& node, const std::string& owner, AnimatorGraph::State& state) {
    const ContentNode* method = node.IsMap() ? node.Get("method") : nullptr;
    if (!method || !method->IsScalar() || method->scalar.empty()) {
        Error(node, owner, "an event needs a method: { time: 0.5, method: Name }");
        return;
    }
    AnimatorGraph::Event e;
    e.method = method->scalar;
    const std::string name = owner + "." + e.method;
    CheckKeys(node, name, {"time", "method", "arg"});
    // The time has no default on purpose of the format: leaving it out is an error, not an event
    // at 0. Both ends of the range are allowed.
    if (!node.Get("time")) Error(node, name, "an event needs a time (normalised, 0 to 1)");
    else if (ReadFloat(node.Get("time"), name + ".time", e.time) && (e.time < 0 || e.time > 1))
        Error(*node.Get("time"), name + ".time", "the time is normalised: 0 to 1");
    if (const ContentNode* arg = node.Get("arg")) {
        if (!arg->IsScalar()) {
            Error(*arg, name + ".arg", "the argument is one int, float, bool or text");
        } else {
            e.hasArg = true;
            e.argText = arg->scalar;
            // Both forms are kept, since the type the called method takes is not known here;
            // ArgFor chooses between them later.
            e.arg = InferArg(arg->scalar);
        }
    }
    state.events.push_back(std::move(e));
}

void AnimatorGraphReader::ReadDefaultState(const ContentNode& root) {
    const ContentNode* node = root.Get("defaultState");
    if (!node) {
        // A graph without states may omit the key and keeps -1; with states, a starting one has to
        // be named.
        if (!graph_.states_.empty()) Error(root, graph_.name_, "the graph needs a defaultState");
        return;
    }
    // Any State is not accepted as a pseudo-state here, because an animator has to start in a real
    // one.
    int index = ReadStateRef(*node, graph_.name_ + ".defaultState", false);
    if (index >= 0) graph_.defaultState_ = index;
}

// --- transitions ----------------------------------------------------------------------------

void AnimatorGraphReader::ReadTransitions(const ContentNode* list) {
    if (!list || list->IsNull()) return;
    if (!list->IsSequence()) {
        Error(*list, graph_.name_, "transitions: expected a list");
        return;
    }
    for (std::size_t i = 0; i < list->items.size(); ++i) ReadTransition(list->items[i], static_cast<int>(i));
}

// Returns a state index, kAnyState if `allowAny` permits it, or kNoState after reporting an error.
// As a source, the text "Any State" is matched before the graph's own names.
int AnimatorGraphReader::ReadStateRef(const ContentNode& n, const Place& name, bool allowAny) {
    if (!n.IsScalar()) {
        Error(n, name, "expected a state name");
        return kNoState;
    }
    if (allowAny && n.scalar == kAnyStateName) return AnimatorGraph::kAnyState;
    int index = graph_.FindState(n.scalar);
    if (index < 0) Error(n, name, "no state named \"" + n.scalar + "\"");
    return index < 0 ? kNoState : index;
}

void AnimatorGraphReader::ReadTransition(const ContentNode& node, int index) {
    if (!node.IsMap() || !node.Get("from") || !node.Get("to")) {
        Error(node, graph_.name_ + ".transitions[" + std::to_string(index) + "]", "a transition needs from and to");
        return;
    }
    // Gives places such as "Gun.transitions.Idle->Fire", to which the checks below add the key at
    // fault.
    const Place name{graph_.name_, ".transitions.", node.Get("from")->scalar, "->", node.Get("to")->scalar};
    CheckKeys(node, name, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
    AnimatorGraph::Transition t;
    t.from = ReadStateRef(*node.Get("from"), name.With(".from"), true);
    t.to = ReadStateRef(*node.Get("to"), name.With(".to"), false);
    bool ok = t.from != kNoState && t.to != kNoState;
    if (const ContentNode* exit = node.Get("exitTime")) {
        t.hasExitTime = true;
        // The read stands left of `&& ok` so that it runs even after an earlier failure; with the
        // operands swapped, later mistakes in the same transition would go unreported. The lines
        // below follow the same pattern.
        ok = ReadFloat(exit, name.With(".exitTime"), t.exitTime) && ok;
        if (t.exitTime < 0) {
            Error(*exit, name.With(".exitTime"), "the exit time must not be negative");
            ok = false;
        }
    }
    ok = ReadBool(node.Get("canTransitionToSelf"), name.With(".canTransitionToSelf"), t.canTransitionToSelf) && ok;
    ok = ReadConditions(node.Get("conditions"), name, t.conditions) && ok;
    // With neither, nothing would hold the transition back. This is asked only while `ok` holds,
    // so a condition list that failed to read is not also reported as missing.
    if (ok && t.conditions.empty() && !t.hasExitTime) {
        Error(node, name, "a transition needs conditions, an exit time or both");
        ok = false;
    }
    // An unresolved source is -2 and would index outside the per-state lists below, so a faulty
    // transition must leave here.
    if (!ok) return;
    // An exit time on an Any State transition concerns every state, so it sets one flag for the
    // graph; HasExitTimeFrom combines that with the flag of the state asked about.
    if (t.hasExitTime && t.from == AnimatorGraph::kAnyState) graph_.anyHasExitTime_ = true;
    else if (t.hasExitTime) graph_.stateHasExitTime_[t.from] = 1;
    (t.from == AnimatorGraph::kAnyState ? graph_.fromAny_ : graph_.fromState_[t.from]).push_back(std::move(t));
}

bool AnimatorGraphReader::ReadConditions(const ContentNode* list, const Place& owner,
                                         std::vector<AnimatorGraph::Condition>& out) {
    if (!list || list->IsNull()) return true;
    if (!list->IsSequence()) {
        Error(*list, owner.With(".conditions"), "expected a list");
        return false;
    }
    bool ok = true;
    // The slot is added before it is filled, so a failed condition stays in `out`; ReadTransition
    // then drops the whole transition. An absent or empty list is valid and leaves no conditions.
    for (const ContentNode& c : list->items) ok = ReadCondition(c, owner, out.emplace_back()) && ok;
    return ok;
}

bool AnimatorGraphReader::ReadCondition(const ContentNode& node, const Place& owner,
                                        AnimatorGraph::Condition& out) {
    const ContentNode* param = node.IsMap() ? node.Get("param") : nullptr;
    if (!param || !param->IsScalar()) {
        Error(node, owner.With(".conditions"), "a condition names its parameter: { param: Name, ... }");
        return false;
    }
    const Place name = owner.With(".conditions.").With(param->scalar);
    CheckKeys(node, name, {"param", "is", "equals", "notEqual", "greater", "less"});
    out.parameter = graph_.FindParameter(param->scalar);
    if (out.parameter < 0) {
        Error(*param, name, "no parameter named \"" + param->scalar + "\" is declared");
        return false;
    }
    // The type has to be known before the test is read, because it decides which keys are allowed.
    const AnimatorParameterType type = graph_.parameters_[out.parameter].type;
    if (node.entries.size() > 2) {
        Error(node, name, "a condition has one test");
        return false;
    }
    // A bare "{ param: Fire }" keeps the default test IsSet, which suits bools and triggers; a
    // number has nothing to be compared with.
    if (node.entries.size() == 1) {
        if (IsNumeric(type)) Error(node, name, "an int or float condition needs equals, notEqual, greater or less");
        return !IsNumeric(type);
    }
    // With two entries, one names the parameter and the other is the test, in either order: "{
    // param: Ammo, less: 1 }" and "{ less: 1, param: Ammo }" both select "less".
    const auto& [key, value] = node.entries[0].first == "param" ? node.entries[1] : node.entries[0];
    if (key == "is") {
        bool b = true;
        // Triggers are refused too; they are tested by naming the parameter alone.
        if (type != AnimatorParameterType::Bool) {
            Error(value, name, "\"is\" tests a bool parameter");
            return false;
        }
        if (!ReadBool(&value, name, b)) return false;
        out.test = b ? AnimatorGraph::Test::IsSet : AnimatorGraph::Test::IsNotSet;
        return true;
    }
    for (const Comparison& c : kComparisons) {
        if (key != c.key) continue;
        float threshold = 0;
        if (!IsNumeric(type)) {
            Error(value, name, std::string("\"") + c.key + "\" compares an int or float parameter");
            return false;
        }
        // Int parameters use the same float reader, so "equals: 3" is stored as the double 3.0.
        if (!ReadFloat(&value, name, threshold)) return false;
        out.test = c.test;
        out.threshold = threshold;
        return true;
    }
    return false;  // unknown key, already reported
}

}  // namespace sniper
