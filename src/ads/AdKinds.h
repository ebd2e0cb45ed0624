#pragma once
// The kinds of ad the game's ad client deals in, numbered as the client's interface
// numbers them (screens pass these numbers), and the banner positions of the ad network.

#include "platform/adsdk/AdNetwork.h"
#include "platform/scene/Reflection.h"

namespace sniper {

enum class BannerType { SmallBannerType = 0, LargeBannerType = 1, AdaptiveBannerType = 2, SmartBannerType = 3 };
enum class InterstitialType { interstitial = 0, interstitialStatic = 1, interstitialResession = 2 };
enum class RewardedType { rewardedVideo = 0, rewardedInterstitial = 1 };
enum class InitilizeStatus { None = 0, Initilizing = 1, Initilized = 2 };

/// Top 0, Bottom 1, TopLeft 2, TopRight 3, BottomLeft 4, BottomRight 5, Center 6; a caller
/// passing Center means "where this banner kind was last shown".
using AdPosition = BannerPosition;

inline constexpr int kBannerTypeCount = 4;

}  // namespace sniper

SNIPER_ENUM(sniper::BannerType, "SmallBannerType", "LargeBannerType", "AdaptiveBannerType", "SmartBannerType")
SNIPER_ENUM(sniper::BannerPosition, "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center")
SNIPER_ENUM(sniper::InitilizeStatus, "None", "Initilizing", "Initilized")
