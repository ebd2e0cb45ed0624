#pragma once
// The creatives as the cross-promotion server sends them, and as the game keeps them once
// their picture has arrived.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/UTM_Types.h"
#include "platform/ui/SpriteRef.h"

namespace sniper::UTM {

/// One creative record of the server's answer. Missing members are zero or empty.
struct Variables {
    int priority = 0;                 ///< lower first
    std::string title;                ///< the advertised game; the click tag
    std::string file;                 ///< address of the picture
    std::string link;                 ///< package id, store address or (iOS) numeric app id
    std::string type;                 ///< "icon", "smartbanner", ...
    std::vector<std::string> screen;  ///< `Screen_Name` names it may appear on
    int duration = 0;                 ///< seconds on screen before the placement moves on
};

/// The server's answer: {"UTM_Data": [records...]}.
struct UTM_Obj_Class {
    std::vector<Variables> UTM_Data;

    /// Most records taken from one answer; the rest are ignored.
    static constexpr std::size_t kMaxRecords = 200;
    /// Reads an answer. Unknown members are ignored, missing ones take zero values, a
    /// member of the wrong type counts as missing and a record that is no object is
    /// dropped; nothing when the text is no JSON object, nests deeper than a record
    /// can, or has a "UTM_Data" that is no array.
    static std::optional<UTM_Obj_Class> Parse(std::string_view text);
};

/// A creative whose picture has arrived.
struct ImageData {
    int priority = 0;
    std::string title;
    std::string file;
    std::string link;
    std::vector<std::string> screen;
    int duration = 0;
    SpriteRef sprite;
    UTM_Type typeOf = UTM_Type::icon;

    /// Whether `screen` names that screen (compared exactly).
    bool ListsScreen(std::string_view name) const;
};

}  // namespace sniper::UTM
