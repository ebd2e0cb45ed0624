#pragma once
// The black plate drawn behind a banner so that it never sits straight on the game's
// picture. The plate is a local page ("BannerBg.html" with its picture "BannerBg.png",
// from the streaming assets) in an embedded web view under this object; the ad client asks
// for it when it shows a banner and hides it with the banner. The plate is drawn after the
// frame in which it was asked for: its page is cleared, the view is framed around the
// banner (a padding on each side, scaled from the reference resolution) and the page's
// function for that corner or size draws it.
//
// One holder serves the run; a second one removes its own object.

#include "ads/AdKinds.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/WebView.h"

namespace sniper {

class BannerHolder : public Component {
public:
    static inline Ref<BannerHolder> Instance;
    static constexpr int Padding = 8;  ///< pixels of plate around the banner, at the reference resolution

    bool _showBg = false;
    float _width = 0, _height = 0;  ///< the banner's size, pixels
    int _defaultResolutionWidth = 1280;
    int _defaultResolutionHeight = 720;
    AdPosition _adBgPosition = AdPosition::Top;
    BannerType _cachedAdSize = BannerType::SmallBannerType;
    bool _renderOnce = false;  ///< a redraw is pending
    Ref<WebView> _webView;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Frames the plate around a banner of `size` at `position` (drawn after this frame).
    void ShowBlackBg(BannerType size, AdPosition position);
    void HideBlackBg();

    /// The page function that draws the plate for a banner kind at a position.
    static const char* PlateFunction(BannerType size, AdPosition position);

    static void Reflect(ClassBuilder<BannerHolder>& c) {
        c.Field("_defaultResolutionWidth", &BannerHolder::_defaultResolutionWidth)
            .Field("_defaultResolutionHeight", &BannerHolder::_defaultResolutionHeight)
            .Method("HideBlackBg", &BannerHolder::HideBlackBg);
    }

private:
    void DrawPlate();
    bool duplicate_ = false;
};

}  // namespace sniper
