#pragma once
// The cross-promotion service's enumerations. Their numbers are fixed: placements in the
// scenes name them, and the lists of creatives are indexed by `UTM_Type`.

#include <string_view>

#include "platform/scene/Reflection.h"

namespace sniper::UTM {

/// What a creative is and which placements show it.
enum class UTM_Type { icon, smartBanner, native, interstitial, videoNative, videoFullScreen };
/// The screens that carry placements.
enum class Screen_Name { ModeSelection, LevelSelection, FailPanel, CompletePanel, MainMenu, PausePanel, QuitPanel, SettingPanel };
/// The publisher account whose access token the server request carries.
enum class User_Account { Orvell, Dunmarra, Quellix };
/// The level of a log line.
enum class DebugType { Log, LogError, logWarning };

inline constexpr int kTypeCount = 6;
inline constexpr int kAccountCount = 3;

/// The server's type string to a type: "icon", "smartbanner", "native", "interstitial",
/// "native_video", "video"; anything else files the creative under icons.
UTM_Type TypeFromString(std::string_view type);
/// "icon", "smartBanner", ... as the enumeration spells it (log lines and referrer tags).
std::string_view TypeName(UTM_Type type);
/// "ModeSelection", "LevelSelection", ... as the enumeration spells it.
std::string_view ScreenName(Screen_Name screen);
/// "Orvell", "Dunmarra", "Quellix".
std::string_view AccountName(User_Account account);

}  // namespace sniper::UTM

SNIPER_ENUM(sniper::UTM::UTM_Type, "icon", "smartBanner", "native", "interstitial", "videoNative", "videoFullScreen")
SNIPER_ENUM(sniper::UTM::Screen_Name, "ModeSelection", "LevelSelection", "FailPanel", "CompletePanel", "MainMenu",
            "PausePanel", "QuitPanel", "SettingPanel")
SNIPER_ENUM(sniper::UTM::User_Account, "Orvell", "Dunmarra", "Quellix")
SNIPER_ENUM(sniper::UTM::DebugType, "Log", "LogError", "logWarning")
