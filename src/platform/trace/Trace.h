#pragma once
// The trace: one stream of what a player or an outside service would notice (a scene
// loaded, a panel shown, a text set, a sound played, an analytics event, a stored-setting
// write, an ad request, a time-scale change, an address opened, a mission result...).
// Platform services emit; the runner prints it as text or JSON lines; tests read it.
// Game code never reads it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sniper {

/// A JSON-like value: null, bool, integer, number, string, or an object of named values.
class TraceValue {
public:
    using Object = std::vector<std::pair<std::string, TraceValue>>;
    TraceValue() = default;
    TraceValue(std::nullptr_t) {}
    TraceValue(bool b) : v_(b) {}
    TraceValue(int i) : v_(static_cast<std::int64_t>(i)) {}
    TraceValue(std::int64_t i) : v_(i) {}
    TraceValue(float f) : v_(static_cast<double>(f)) {}
    TraceValue(double d) : v_(d) {}
    TraceValue(const char* s) : v_(std::string(s)) {}
    TraceValue(std::string s) : v_(std::move(s)) {}
    TraceValue(Object o) : v_(std::make_shared<Object>(std::move(o))) {}

    bool IsNull() const { return v_.index() == 0; }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }
    const std::string* AsString() const { return std::get_if<std::string>(&v_); }
    const Object* AsObject() const;
    /// Text as a script would write it: strings bare, numbers shortest form, objects JSON.
    std::string ToText() const;
    std::string ToJson() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<Object>> v_;
};

struct TraceEvent {
    std::int64_t frame = 0;
    double time = 0;   ///< game clock
    double real = 0;   ///< real clock
    std::string kind;  ///< "scene", "active", "text", "sound", "analytics", "pref", "ad", ...
    TraceValue::Object fields;

    const TraceValue* Field(const std::string& name) const;
    /// The field as text ("" when absent).
    std::string FieldText(const std::string& name) const;
    std::string ToText() const;  ///< "[frame 12 t=0.20] scene name=MyLevels"
    std::string ToJson() const;  ///< one JSON line without the newline
};

class Trace {
public:
    using Sink = std::function<void(const TraceEvent&)>;
    using SinkId = std::uint32_t;

    /// Reports an event stamped with the current frame and clocks.
    void Emit(std::string kind, TraceValue::Object fields);
    SinkId AddSink(Sink sink);
    void RemoveSink(SinkId id);
    bool HasSinks() const { return !sinks_.empty(); }

    /// Clock source for stamps (set by the engine).
    void SetStamp(std::function<void(TraceEvent&)> stamp) { stamp_ = std::move(stamp); }

private:
    std::vector<std::pair<SinkId, Sink>> sinks_;
    SinkId nextId_ = 1;
    std::function<void(TraceEvent&)> stamp_;
};

/// Keeps every event (tests): `recorder.Count("analytics", {{"name", "Splash_Enter"}})`.
class TraceRecorder {
public:
    explicit TraceRecorder(Trace& trace);
    ~TraceRecorder();
    const std::vector<TraceEvent>& events() const { return events_; }
    /// Events of `kind` whose listed fields have the given text values.
    std::vector<const TraceEvent*> Find(const std::string& kind,
                                        std::initializer_list<std::pair<std::string, std::string>> match = {}) const;
    std::size_t Count(const std::string& kind,
                      std::initializer_list<std::pair<std::string, std::string>> match = {}) const {
        return Find(kind, match).size();
    }
    void Clear() { events_.clear(); }

private:
    Trace& trace_;
    Trace::SinkId id_;
    std::vector<TraceEvent> events_;
};

/// The current engine's trace.
Trace& CurrentTrace();

}  // namespace sniper
