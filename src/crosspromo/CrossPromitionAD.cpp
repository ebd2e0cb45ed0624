/*
 * Turns a countdown into picks from the loaded lists. Enabling the placement picks at once, and
 * LateUpdate picks again when the countdown runs out. PickNext gets the list for its type from
 * UTM_Handler, settles on a position, puts up the sprite and stores the link and title that OnTap
 * later reads. Awake comes first: it hooks the button and sets the fallback address.
 */
#include "crosspromo/CrossPromitionAD.h"

#include "crosspromo/UTM_Handler.h"
#include "crosspromo/UTM_StoreLink.h"
#include "platform/object/GameObject.h"
#include "platform/os/OperatingSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

SNIPER_COMPONENT(sniper::UTM::CrossPromitionAD)

namespace sniper::UTM {

namespace {

// The remainder keeps the sign of the dividend, so a negative result needs n added: with n = 5, 7
// gives 2 and -1 gives 4. n must be above zero; PickNext returns on an empty list before getting
// here.
int Wrapped(int position, int n) {
    const int p = position % n;
    return p < 0 ? p + n : p;
}

}  // namespace

void CrossPromitionAD::ResetSharedPositions() {
    smartBannerIndex = nativeIndex = interstitialIndex = videoNativeIndex = videoFullScreenIndex = 0;
}

void CrossPromitionAD::Awake() {
    tapURL_ = defaultURL;
    if (Button* button = gameObject()->GetComponent<Button>()) button->AddListener([this] { OnTap(); });
}

void CrossPromitionAD::OnEnable() {
    calculatingTime = defaultTime;
    if (type == UTM_Type::icon) iconAdditionIndex = 0;
    // These two types start again at the front of their list on each enable. The other shared
    // positions carry on from where they were.
    if (type == UTM_Type::smartBanner || type == UTM_Type::native) *SharedPosition() = 0;
    PickNext();
}

void CrossPromitionAD::LateUpdate() {
    calculatingTime -= Time::unscaledDeltaTime();
    if (calculatingTime <= 0) PickNext();
}

int* CrossPromitionAD::SharedPosition() {
    switch (type) {
    case UTM_Type::icon: return &iconIndex;
    case UTM_Type::smartBanner: return &smartBannerIndex;
    case UTM_Type::native: return &nativeIndex;
    case UTM_Type::interstitial: return &interstitialIndex;
    case UTM_Type::videoNative: return &videoNativeIndex;
    case UTM_Type::videoFullScreen: return &videoFullScreenIndex;
    }
    return &iconIndex;
}

bool CrossPromitionAD::Filtered() const { return type != UTM_Type::interstitial && type != UTM_Type::videoFullScreen; }

void CrossPromitionAD::ShowDefault() {
    tapURL_ = defaultURL;
    tapTag_ = "Default";
    calculatingTime = defaultTime;
}

// Icons take a longer step at each skip. With n = 5, position 1 and a counter of 0, three skips
// give 2, 4 and then 7, which wraps to 2.
void CrossPromitionAD::Advance(int& position, int n) {
    if (type == UTM_Type::icon) {
        ++iconAdditionIndex;
        position += iconAdditionIndex;
    } else {
        ++position;
    }
    if (position >= n) position = Wrapped(position, n);
}

void CrossPromitionAD::PickNext() {
    const UTM_Handler::List* list = UTM_Handler::GetList(type);
    if (!list || list->empty()) return ShowDefault();
    const int n = static_cast<int>(list->size());
    int& position = *SharedPosition();
    if (type == UTM_Type::icon) position += iconAdditionIndex;
    // The last pick left the position one past the creative shown, possibly equal to n, so it is
    // brought into 0..n-1 before indexing.
    if (position >= n || position < 0) position = Wrapped(position, n);

    if (Filtered()) {
        const std::string_view screen = ScreenName(screenName);
        // At most n skips, so the loop ends even when no creative lists this screen; the check
        // after it tells a match from running out.
        for (int tries = 0; tries < n && !(*list)[static_cast<std::size_t>(position)].ListsScreen(screen); ++tries)
            Advance(position, n);
        if (!(*list)[static_cast<std::size_t>(position)].ListsScreen(screen)) return ShowDefault();
    }

    const ImageData& creative = (*list)[static_cast<std::size_t>(position)];
    if (Image* image = gameObject()->GetComponent<Image>()) {
        image->SetSprite(creative.sprite);
        isImageSwitched = true;
    }
    tapURL_ = creative.link;
    tapTag_ = creative.title;
    // A creative without a display time stays up as long as a look for one would.
    calculatingTime = creative.duration > 0 ? static_cast<float>(creative.duration) : defaultTime;
    if (UTM_Handler* handler = UTM_Handler::Instance())
        handler->AnalyticsSent(creative.title + "_" + std::string(ScreenName(screenName)) + "_" + std::string(TypeName(type)), true);
    ++position;
}

void CrossPromitionAD::OnTap() { ButtonClickOpenURL(tapURL_, tapTag_); }

void CrossPromitionAD::ButtonClickOpenURL(const std::string& url, const std::string& UTMname) {
    const std::string screen(ScreenName(screenName));
    const std::string typeName(TypeName(type));
    if (OperatingSystem* os = OperatingSystem::Get()) {
        const std::string tag = UTM_StoreLink::Tag(os->productName(), typeName, screen, UTMname);
        if (auto address = UTM_StoreLink::Address(os->platform(), url, tag)) os->OpenURL(*address);
    }
    if (UTM_Handler* handler = UTM_Handler::Instance())
        handler->AnalyticsSent(UTMname + "_" + screen + "_" + typeName, AnalyticsParams{{"CTR", 1}}, true);
}

}  // namespace sniper::UTM
