/*
 * Turns a link and a tag into a store address, or into nothing if a check fails. The Android path
 * builds the whole address and checks the result, while the iOS path checks the id before building
 * around it.
 */
#include "crosspromo/UTM_StoreLink.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace sniper::UTM {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string WithoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

std::string Escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator. Reading bytes as
            // unsigned keeps each to two digits: "&" gives %26, and a two-byte UTF-8 letter gives
            // two such groups.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Expects text already in lower case. The size test demands something after the four characters of
// "com.".
bool PackageId(const std::string& lowered) {
    return lowered.size() > 4 && std::all_of(lowered.begin(), lowered.end(), [](unsigned char c) {
               return std::islower(c) || std::isdigit(c) || c == '.' || c == '_';
           });
}

// http:// or https://, a host, and nothing an address cannot carry.
bool WebAddress(const std::string& address) {
    const std::string a = Lower(address.substr(0, 8));
    std::size_t host = 0;
    if (a.rfind("http://", 0) == 0) host = 7;
    else if (a.rfind("https://", 0) == 0) host = 8;
    else return false;
    if (address.size() <= host || !std::isalnum(static_cast<unsigned char>(address[host]))) return false;
    return std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f || c == '\\'; });
}

std::optional<std::string> AndroidAddress(const std::string& link, const std::string& tag) {
    std::string address = WithoutSpaces(link);
    const std::string lowered = Lower(address);
    // "com.Foo.Bar" becomes the page of "com.foo.bar". Any other link goes on unchanged and has to
    // pass as a web address at the end.
    if (lowered.rfind("com.", 0) == 0) {
        if (!PackageId(lowered)) return std::nullopt;
        address = std::string(UTM_StoreLink::kPlayPage) + lowered;
    }
    // Cutting before appending leaves one referrer tag; whatever followed the old one goes with
    // it.
    if (const auto cut = address.find(UTM_StoreLink::kReferrer); cut != std::string::npos) address.resize(cut);
    address = WithoutSpaces(address + UTM_StoreLink::kReferrer + tag);
    // Runs on the finished string, so a control character in the tag refuses the address as well.
    if (!WebAddress(address)) return std::nullopt;
    return address;
}

std::optional<std::string> IosAddress(const std::string& link, const std::string& tag) {
    const std::string id = WithoutSpaces(link);
    // The empty test is needed because all_of is true for an empty range.
    if (id.empty() || id.size() > 20 || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::string(UTM_StoreLink::kAppStorePage) + WithoutSpaces(tag) + "/id" + id;
}

}  // namespace

std::string UTM_StoreLink::Tag(const std::string& product, const std::string& type, const std::string& screen,
                               const std::string& clickName) {
    // Spaces leave the click name before escaping; afterwards they would already be %20 and stay.
    // The other three parts are not escaped.
    return WithoutSpaces(product + "_" + type + "_" + screen + "_" + Escaped(WithoutSpaces(clickName)));
}

std::optional<std::string> UTM_StoreLink::Address(OsPlatform platform, const std::string& link, const std::string& tag) {
    switch (platform) {
    case OsPlatform::Android: return AndroidAddress(link, tag);
    case OsPlatform::IOS: return IosAddress(link, tag);
    default: return std::nullopt;
    }
}

}  // namespace sniper::UTM
