/*
 * Places a black plate, drawn by a local HTML page in a web view, behind the ad banner. A show
 * request only records the banner's size and position and raises a flag; the next LateUpdate does
 * the drawing, so several requests before it cost one draw and the last wins. Hiding takes effect
 * at once and also cancels a draw still pending. The web view is created in Awake, and only by the
 * instance that is kept.
 */
#include "ads/BannerHolder.h"

#include <algorithm>
#include <cmath>

#include "ads/PlexoGlobalVariables.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepFirstInstance.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::BannerHolder)

namespace sniper {

namespace {

BannerSize SizeOf(BannerType kind) {
    switch (kind) {
        case BannerType::LargeBannerType: return BannerSize::MediumRectangle;
        case BannerType::AdaptiveBannerType: return BannerSize::Adaptive;
        case BannerType::SmartBannerType: return BannerSize::Smart;
        case BannerType::SmallBannerType: break;
    }
    return BannerSize::Standard;
}

bool AtBottom(AdPosition p) {
    return p == AdPosition::Bottom || p == AdPosition::BottomLeft || p == AdPosition::BottomRight;
}

}  // namespace

void BannerHolder::Awake() {
    // A duplicate stops here without a web view, and its duplicate_ flag makes later show requests
    // do nothing.
    if (!KeepFirstInstance(Instance, this)) {
        duplicate_ = true;
        return;
    }
    GameObject* plate = CreateGameObject(PlexoGlobalVariables::BannerBgObjectName, transform());
    _webView = plate->AddComponent<WebView>();
    _webView->LoadURL(WebView::FileUrl(PlexoGlobalVariables::BgHtmlFileName));
    _webView->Hide();
}

void BannerHolder::OnDestroy() {
    // Only the published holder clears Instance, so destroying a duplicate leaves the kept one
    // reachable.
    if (Instance.get() == this) Instance.reset();
}

void BannerHolder::ShowBlackBg(BannerType size, AdPosition position) {
    if (duplicate_) return;
    // With no network, _width and _height keep their previous values.
    if (const AdNetwork* network = AdNetwork::Get()) network->BannerPixelSize(SizeOf(size), _width, _height);
    _adBgPosition = position;
    _cachedAdSize = size;
    _showBg = true;
    _renderOnce = true;
}

void BannerHolder::HideBlackBg() {
    _showBg = false;
    _renderOnce = false;
    if (_webView) _webView->Hide();
}

void BannerHolder::LateUpdate() {
    if (!_renderOnce) return;
    _renderOnce = false;
    if (_showBg) DrawPlate();
}

const char* BannerHolder::PlateFunction(BannerType size, AdPosition position) {
    // Large banners distinguish only top from bottom, so TopRight gives ShowTopLarge.
    if (size == BannerType::LargeBannerType) return AtBottom(position) ? "ShowBottomLarge();" : "ShowTopLarge();";
    switch (position) {
        case AdPosition::TopRight: return "ShowTR();";
        case AdPosition::BottomLeft: return "ShowBL();";
        case AdPosition::BottomRight: return "ShowBR();";
        case AdPosition::Bottom: return "ShowBL();";
        default: return "ShowTL();";
    }
}

void BannerHolder::DrawPlate() {
    if (!_webView) return;
    const AdNetwork* network = AdNetwork::Get();
    const float screenW = network ? network->screenWidth() : static_cast<float>(_defaultResolutionWidth);
    const float screenH = network ? network->screenHeight() : static_cast<float>(_defaultResolutionHeight);
    const float scale = _defaultResolutionWidth > 0 ? screenW / static_cast<float>(_defaultResolutionWidth) : 1.0f;
    const float pad = Padding * scale;
    const bool left = _adBgPosition == AdPosition::TopLeft || _adBgPosition == AdPosition::BottomLeft;
    const bool right = _adBgPosition == AdPosition::TopRight || _adBgPosition == AdPosition::BottomRight;
    const float x = left ? 0 : right ? screenW - _width : (screenW - _width) / 2;
    const float y = _adBgPosition == AdPosition::Center ? (screenH - _height) / 2 : AtBottom(_adBgPosition) ? screenH - _height : 0;
    // Margins are distances from the screen edges, never negative. On a 1080-wide screen, a
    // centred 320-wide banner has x = 380; with pad 10, both side margins are 370, leaving a
    // 340-wide plate. At the top, y - pad = -10 becomes 0.
    auto margin = [](float v) { return std::max(0, static_cast<int>(std::lround(v))); };
    _webView->EvaluateJS("HideAll();");
    _webView->SetMargins(margin(x - pad), margin(y - pad), margin(screenW - x - _width - pad), margin(screenH - y - _height - pad));
    _webView->EvaluateJS(PlateFunction(_cachedAdSize, _adBgPosition));
    _webView->Show();
}

}  // namespace sniper
