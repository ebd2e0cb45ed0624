/*
 * Stamps events, hands them to sinks, and writes values and events as text or JSON. Emit() calls
 * the sinks in the order they were added and returns when all have run. TraceRecorder is one such
 * sink: it keeps copies, which Find() compares by their text form. Nested objects are written as
 * JSON in both outputs.
 */
#include "platform/trace/Trace.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/trace/JsonText.h"

namespace sniper {

const TraceValue::Object* TraceValue::AsObject() const {
    // Copies of a value share one object through the shared_ptr; the result is null for other
    // kinds.
    auto* p = std::get_if<std::shared_ptr<Object>>(&v_);
    return p ? p->get() : nullptr;
}

namespace {
std::string Number(double d) {
    // Whole numbers print without a fraction or exponent, and the limit keeps the cast in range.
    // Others get six significant digits: 2.0 gives 2, 1234567.5 gives 1.23457e+06.
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6g", d);
    return buf;
}

std::string ObjectJson(const TraceValue::Object& o) {
    std::string s = "{";
    for (std::size_t i = 0; i < o.size(); ++i) s += (i ? "," : "") + JsonString(o[i].first) + ":" + o[i].second.ToJson();
    return s + "}";
}
}  // namespace

std::string TraceValue::ToJson() const {
    // Case numbers follow the order of the alternatives in v_; reordering those means changing
    // this switch and the one in ToText().
    switch (v_.index()) {
        case 0: return "null";
        case 1: return std::get<bool>(v_) ? "true" : "false";
        case 2: return std::to_string(std::get<std::int64_t>(v_));
        case 3: {
            double d = std::get<double>(v_);
            // JSON has no NaN or infinity.
            return std::isfinite(d) ? Number(d) : "null";
        }
        case 4: return JsonString(std::get<std::string>(v_));
        default: return ObjectJson(*std::get<std::shared_ptr<Object>>(v_));
    }
}

std::string TraceValue::ToText() const {
    switch (v_.index()) {
        case 0: return "";
        case 1: return std::get<bool>(v_) ? "true" : "false";
        case 2: return std::to_string(std::get<std::int64_t>(v_));
        case 3: return Number(std::get<double>(v_));
        case 4: return std::get<std::string>(v_);
        default: return ObjectJson(*std::get<std::shared_ptr<Object>>(v_));
    }
}

const TraceValue* TraceEvent::Field(const std::string& name) const {
    for (const auto& [k, v] : fields)
        if (k == name) return &v;
    return nullptr;
}

std::string TraceEvent::FieldText(const std::string& name) const {
    const TraceValue* v = Field(name);
    return v ? v->ToText() : "";
}

std::string TraceEvent::ToText() const {
    char head[96];
    std::snprintf(head, sizeof head, "[frame %lld t=%.2f real=%.2f] ", static_cast<long long>(frame), time, real);
    std::string s = head + kind;
    for (const auto& [k, v] : fields) {
        std::string text = v.ToText();
        // Strings that are empty or hold a separator are quoted, so that the end of each stays
        // visible; numbers and objects stay bare.
        bool quote = v.IsString() && (text.empty() || text.find_first_of(" \t\n\"=") != std::string::npos);
        s += " " + k + "=" + (quote ? JsonString(text) : text);
    }
    return s;
}

std::string TraceEvent::ToJson() const {
    std::string s = "{\"frame\":" + std::to_string(frame) + ",\"time\":" + Number(time) + ",\"real\":" + Number(real) +
                    ",\"event\":" + JsonString(kind);
    for (const auto& [k, v] : fields) s += "," + JsonString(k) + ":" + v.ToJson();
    return s + "}";
}

void Trace::Emit(std::string kind, TraceValue::Object fields) {
    if (sinks_.empty()) return;
    TraceEvent e;
    e.kind = std::move(kind);
    e.fields = std::move(fields);
    if (stamp_) stamp_(e);
    // A sink may add or remove sinks; walk a copy.
    auto sinks = sinks_;
    // A sink removed by an earlier one still receives this event; one added now misses it.
    for (auto& [id, sink] : sinks) sink(e);
}

Trace::SinkId Trace::AddSink(Sink sink) {
    SinkId id = nextId_++;
    sinks_.emplace_back(id, std::move(sink));
    return id;
}

void Trace::RemoveSink(SinkId id) {
    std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

// The sink captures `this` until the destructor removes it, so the trace must outlive the
// recorder.
TraceRecorder::TraceRecorder(Trace& trace)
    : trace_(trace), id_(trace.AddSink([this](const TraceEvent& e) { events_.push_back(e); })) {}

TraceRecorder::~TraceRecorder() { trace_.RemoveSink(id_); }

std::vector<const TraceEvent*> TraceRecorder::Find(
    const std::string& kind, std::initializer_list<std::pair<std::string, std::string>> match) const {
    std::vector<const TraceEvent*> out;
    for (const auto& e : events_) {
        if (e.kind != kind) continue;
        bool ok = true;
        for (const auto& [k, v] : match)
            if (e.FieldText(k) != v) {
                ok = false;
                break;
            }
        // Points into events_, so it holds only until the next recorded event or Clear().
        if (ok) out.push_back(&e);
    }
    return out;
}

Trace& CurrentTrace() { return Engine::Get().trace(); }

}  // namespace sniper
