#pragma once
// The store address a promotion tap opens. A link from the cross-promotion server is not
// trusted: it becomes an address only when it is a package id ("com." in any case, then
// letters, digits, dots and underscores) or an http/https address (Android), or a
// numeric app id (iOS); anything else opens nothing.
//
// Android: a package id becomes its Google Play page with the id lower-cased; an old
// "&referrer=utm_source=" tag is cut off; "&referrer=utm_source=" + tag is appended and
// every space removed. iOS: the App Store page "/us/app/<tag>/id<app id>".

#include <optional>
#include <string>

#include "platform/os/OsPlatform.h"

namespace sniper::UTM {

struct UTM_StoreLink {
    static constexpr const char* kReferrer = "&referrer=utm_source=";
    static constexpr const char* kPlayPage = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kAppStorePage = "https://apps.apple.com/us/app/";

    /// The referrer tag: product + "_" + type + "_" + screen + "_" + click name, spaces
    /// removed; characters of the click name that an address cannot carry are %-escaped.
    static std::string Tag(const std::string& product, const std::string& type, const std::string& screen,
                           const std::string& clickName);
    /// The address to open for `link` on `platform` with `tag`; nothing when none may be.
    static std::optional<std::string> Address(OsPlatform platform, const std::string& link, const std::string& tag);
};

}  // namespace sniper::UTM
