/*
 * Turns a parameter value into text or a trace value by trying each kind in turn; string comes
 * last and needs no check once the others are ruled out.
 */
#include "platform/analytics/AnalyticsValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace sniper {
namespace {

std::string ShortestText(float f) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(f);
}

}  // namespace

std::string AnalyticsValue::ToText() const {
    if (const int* i = AsInt()) return std::to_string(*i);
    if (const float* f = AsFloat()) return ShortestText(*f);
    if (const bool* b = AsBool()) return *b ? "true" : "false";
    return *AsString();
}

TraceValue AnalyticsValue::ToTrace() const {
    if (const int* i = AsInt()) return TraceValue(*i);
    // Through the float's shortest text so that 0.3f reads 0.3, not 0.30000001192092896.
    if (const float* f = AsFloat()) {
        if (!std::isfinite(*f)) return TraceValue();
        return TraceValue(std::strtod(ShortestText(*f).c_str(), nullptr));
    }
    if (const bool* b = AsBool()) return TraceValue(*b);
    return TraceValue(*AsString());
}

}  // namespace sniper
