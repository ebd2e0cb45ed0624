/*
 * Judges an address by its text alone and keeps nothing between calls. Allows checks length and
 * control characters, has Scheme cut out and lower-case the part before the first colon, then
 * looks that up in a fixed table. The matching row decides what must follow the colon.
 */
#include "platform/os/AddressPolicy.h"

#include <array>
#include <cctype>

namespace sniper {
namespace {

constexpr std::size_t kMaxSchemeLength = 32;

struct SchemeRule {
    std::string_view name;
    bool needsAuthority;  ///< "scheme://host..."
};
constexpr std::array<SchemeRule, 5> kSchemes{{
    {"http", true}, {"https", true}, {"market", true}, {"itms-apps", true}, {"mailto", false},
}};

bool HasControlCharacter(std::string_view s) {
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return true;
    }
    return false;
}

bool IsSchemeCharacter(char c, bool first) {
    // The cast is needed because isalpha and isdigit are undefined for a negative char.
    auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

}  // namespace

std::optional<std::string> AddressPolicy::Scheme(std::string_view address) {
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > kMaxSchemeLength) return std::nullopt;
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!IsSchemeCharacter(address[i], i == 0)) return std::nullopt;
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    }
    return scheme;
}

bool AddressPolicy::Allows(std::string_view address) {
    if (address.size() > kMaxLength || HasControlCharacter(address)) return false;
    std::optional<std::string> scheme = Scheme(address);
    if (!scheme) return false;
    std::string_view rest = address.substr(scheme->size() + 1);
    for (const SchemeRule& rule : kSchemes) {
        if (rule.name != *scheme) continue;
        if (!rule.needsAuthority) return !rest.empty();
        return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
    }
    return false;
}

}  // namespace sniper
