/*
 * Turns the server's JSON text into Variables records without throwing on malformed text. Parse
 * scans the raw text for nesting, parses it, then has Record read each object through the small
 * member readers, which put zero or empty for anything missing or mistyped. The result tells an
 * unreadable answer (nullopt) from a readable one without records (an empty document).
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

#include "crosspromo/UTM_Records.h"

namespace sniper::UTM {

namespace {

using nlohmann::json;

// An answer {"UTM_Data": [{..., "screen": [...]}]} nests four deep; anything much deeper
// is no answer of ours, and is refused before a parser walks into it.
constexpr int kMaxDepth = 16;

// Brackets inside strings do not count, and a backslash keeps an escaped quote from ending the
// string. Depth 16 passes and a 17th bracket open at once returns true; unbalanced text is left
// for the parser to reject.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

int IntMember(const json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end()) return 0;
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above the int64 range would turn negative. Values are limited before the cast: 5000000000
    // becomes 2147483647.
    if (it->is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT_MAX));
    if (it->is_number_integer()) return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), INT_MIN, INT_MAX));
    if (it->is_number_float()) {
        const double d = it->get<double>();
        if (!std::isfinite(d)) return 0;
        return static_cast<int>(std::clamp(std::trunc(d), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
    return 0;
}

std::string StringMember(const json& record, const char* name) {
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> Screens(const json& record) {
    std::vector<std::string> out;
    auto it = record.find("screen");
    if (it == record.end() || !it->is_array()) return out;
    for (const json& s : *it)
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

Variables Record(const json& r) {
    Variables v;
    v.priority = IntMember(r, "priority");
    v.title = StringMember(r, "title");
    v.file = StringMember(r, "file");
    v.link = StringMember(r, "link");
    v.type = StringMember(r, "type");
    v.screen = Screens(r);
    v.duration = IntMember(r, "duration");
    return v;
}

}  // namespace

std::optional<UTM_Obj_Class> UTM_Obj_Class::Parse(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    // The last argument turns exceptions off, so malformed text yields a discarded value, tested
    // next.
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    UTM_Obj_Class out;
    auto data = doc.find("UTM_Data");
    if (data == doc.end() || data->is_null()) return out;
    if (!data->is_array()) return std::nullopt;
    for (const json& r : *data) {
        // Counts the records kept, so elements that are not objects do not use up the limit.
        if (out.UTM_Data.size() >= kMaxRecords) break;
        if (r.is_object()) out.UTM_Data.push_back(Record(r));
    }
    return out;
}

bool ImageData::ListsScreen(std::string_view name) const {
    // An empty list matches no screen, so such a creative shows only in the types that skip the
    // screen filter.
    return std::find(screen.begin(), screen.end(), name) != screen.end();
}

}  // namespace sniper::UTM
