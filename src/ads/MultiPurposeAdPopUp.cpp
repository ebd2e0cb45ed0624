/*
 * Opens a pop-up that carries a reward code from SetActive to WatchAD, which passes it on as the
 * ad request.
 */
#include "ads/MultiPurposeAdPopUp.h"

#include "core/AdRequests.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::MultiPurposeAdPopUp)

namespace sniper {

void MultiPurposeAdPopUp::SetActive(const std::string& text, int code) {
    // This is the GameObject's SetActive; with popUp unset it acts on this component's own object.
    PopUp()->SetActive(true);
    if (bodyTxt) bodyTxt->SetText(text);
    adIndex = code;
}

void MultiPurposeAdPopUp::SetWatchAdText(const std::string& text) {
    if (buttonText) buttonText->SetText(text);
}

void MultiPurposeAdPopUp::WatchAD() {
    PopUp()->SetActive(false);
    adrequests::ShowRewardedVideo(adIndex);
}

void MultiPurposeAdPopUp::Close() { PopUp()->SetActive(false); }

}  // namespace sniper
