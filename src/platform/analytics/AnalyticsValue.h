#pragma once
// One parameter value of an analytics event: an int, a float, a bool or a string. The
// constructors are explicit about each kind, so a string literal never turns into a bool.

#include <string>
#include <variant>

#include "platform/trace/Trace.h"

namespace sniper {

class AnalyticsValue {
public:
    AnalyticsValue() : v_(0) {}
    AnalyticsValue(int i) : v_(i) {}
    AnalyticsValue(float f) : v_(f) {}
    AnalyticsValue(double d) : v_(static_cast<float>(d)) {}
    AnalyticsValue(bool b) : v_(b) {}
    AnalyticsValue(const char* s) : v_(std::string(s ? s : "")) {}
    AnalyticsValue(std::string s) : v_(std::move(s)) {}

    const int* AsInt() const { return std::get_if<int>(&v_); }
    const float* AsFloat() const { return std::get_if<float>(&v_); }
    const bool* AsBool() const { return std::get_if<bool>(&v_); }
    const std::string* AsString() const { return std::get_if<std::string>(&v_); }

    /// The value as text: ints in decimal, floats in their shortest form, "true"/"false".
    std::string ToText() const;
    /// The value for the trace (a float keeps its shortest decimal form).
    TraceValue ToTrace() const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    std::variant<int, float, bool, std::string> v_;
};

}  // namespace sniper
