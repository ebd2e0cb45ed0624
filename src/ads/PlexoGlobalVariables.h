#pragma once
// Names the banner plate and the ad placements share: where the plate's page lives, its
// files, the plate object's name, and the network's public test banner unit.

namespace sniper::PlexoGlobalVariables {

inline constexpr const char* PlexoPath = "Assets/Plexo/";
inline constexpr const char* StreamingAssetsFolder = "Assets/StreamingAssets/";
inline constexpr const char* AdTagFileName = "BannerBg.png";
inline constexpr const char* BgHtmlFileName = "BannerBg.html";
inline constexpr const char* BannerBgObjectName = "Banner BG";
inline constexpr const char* ScreenResolutionScaler = "Screen Resolution Scaler";
inline constexpr const char* BannerTestId = "simads-pub-test/banner";

}  // namespace sniper::PlexoGlobalVariables
