/*
 * Runs the star-rating prompt. Choosing a star count lights the stars and switches the buttons and
 * texts between a good and a poor rating. Rating stores the rated mark, tries to open the store
 * page, then closes the panel, which also requests a banner.
 */
#include "frontend/RateUs.h"

#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "mission/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/os/OperatingSystem.h"
#include "platform/ui/Text.h"

SNIPER_COMPONENT(sniper::RateUs)

namespace sniper {

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void RateUs::rate_us_count(int count) {
    if (count > kStars) return;
    // The stars stop pulsing once the player has chosen.
    if (auto* anim = gameObject()->GetComponent<Animator>()) anim->SetEnabled(false);
    // Indexes start at 0, so a count of 3 lights stars 0, 1 and 2.
    for (std::size_t i = 0; i < white_stars.size(); ++i) Show(white_stars[i], static_cast<int>(i) < count);
    const bool good = count >= kGoodRating;
    Show(later_btn, good);
    Show(rate_us_btn, good);
    Show(yes_btn, !good);
    Show(no_btn, !good);
    if (rate_us_txt) rate_us_txt->SetText(good ? kRateText : kFeedbackText);
    Show(good_rating_text, good);
    Show(bad_rating_text, !good);
}

std::string RateUs::StorePage() const {
    if (!storePage.empty()) return storePage;
    const OperatingSystem* os = OperatingSystem::Get();
    // An empty result tells Rate there is no page to open.
    return os ? "https://play.google.com/store/apps/details?id=" + os->identifier() : std::string();
}

void RateUs::Rate() {
    // Stored first, so the mark is kept even when no page opens.
    Prefs().SetInt(keys::FirstRate, kRated);
    if (OperatingSystem* os = OperatingSystem::Get(); os && !StorePage().empty()) os->OpenURL(StorePage());
    close_rate_us_panel();
}

void RateUs::close_rate_us_panel() {
    if (UIManager::instance) Show(UIManager::instance->rateusPanel, false);
    adrequests::ShowLargeBannerTopRight();
}

}  // namespace sniper
