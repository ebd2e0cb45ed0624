#pragma once
// One promotion placement: an image with a button on a menu or mission screen. While it
// is up it shows the loaded creatives of its type meant for its screen, each for its own
// duration (real time, so it rotates on while the game is paused), and a tap opens the
// advertised game's store page tagged with where it was tapped. With nothing to show it
// keeps its image, a tap opens `defaultURL`, and it looks again every `defaultTime`.
//
// Positions: each icon placement has its own (`iconIndex`, set in the scene so that icons
// side by side start on different games) and a skip counter that grows each time the
// screen filter passes a creative over; the other types share one position per type
// across all their placements.

#include <string>

#include "crosspromo/UTM_Types.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper::UTM {

class CrossPromitionAD : public Component {
public:
    UTM_Type type = UTM_Type::icon;
    Screen_Name screenName = Screen_Name::MainMenu;
    /// The store address a tap opens when nothing can be shown.
    std::string defaultURL;
    int iconIndex = 0;          ///< icon placements: the next position
    int iconAdditionIndex = 0;  ///< icon placements: the skip counter
    float defaultTime = 3.0f;   ///< seconds between looks when nothing is shown
    float calculatingTime = 3.0f;
    bool isImageSwitched = false;  ///< a creative's picture has been put up

    /// The shared positions of the other types.
    static inline int smartBannerIndex = 0, nativeIndex = 0, interstitialIndex = 0, videoNativeIndex = 0,
                      videoFullScreenIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    /// Picks the creative to show now (the rotation's step).
    void PickNext();
    /// What a tap opens now: the creative's link and title, or `defaultURL` and "Default".
    const std::string& tapURL() const { return tapURL_; }
    const std::string& tapTag() const { return tapTag_; }
    /// The tap: opens the current address.
    void OnTap();
    /// Opens the store page of `url` tagged with `UTMname` (and logs the click).
    void ButtonClickOpenURL(const std::string& url, const std::string& UTMname);

    /// Puts every shared position back to 0 (a new run).
    static void ResetSharedPositions();

    static void Reflect(ClassBuilder<CrossPromitionAD>& c) {
        c.Field("type", &CrossPromitionAD::type)
            .Field("screenName", &CrossPromitionAD::screenName)
            .Field("defaultURL", &CrossPromitionAD::defaultURL)
            .Field("iconIndex", &CrossPromitionAD::iconIndex)
            .Field("iconAdditionIndex", &CrossPromitionAD::iconAdditionIndex)
            .Field("defaultTime", &CrossPromitionAD::defaultTime)
            .Method("OnTap", &CrossPromitionAD::OnTap)
            .Method("PickNext", &CrossPromitionAD::PickNext);
    }

private:
    int* SharedPosition();
    bool Filtered() const;
    void ShowDefault();
    void Advance(int& position, int n);

    std::string tapURL_;
    std::string tapTag_ = "Default";
};

}  // namespace sniper::UTM
