/*
 * Runs the shop screen: category tabs, rewarded video requests, two promotion slots and a short
 * animator pulse. Enabling the screen draws the promotions, and the drawn indices are kept in
 * count and count1 so that a later press opens the link belonging to the picture on show. Videos
 * are only requested here, by reward code; no reward is granted in this code.
 */
#include "arsenal/Shop_Work.h"

#include "ads/_ads_manager.h"
#include "core/AdRequests.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/os/OperatingSystem.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"

SNIPER_COMPONENT(sniper::Shop_Work)

namespace sniper {

namespace {

// The bounds check lets Main_category walk lists of different lengths with one index.
void Show(const std::vector<Ref<GameObject>>& list, std::size_t i, bool on) {
    if (i < list.size() && list[i]) list[i]->SetActive(on);
}

void RequestVideo(int code) {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(code);
}

}  // namespace

void Shop_Work::Reflect(ClassBuilder<Shop_Work>& c) {
    c.Field("main_category_image", &Shop_Work::main_category_image)
        .Field("Cat_highlighted_images", &Shop_Work::Cat_highlighted_images)
        .Field("Panels_To_Open", &Shop_Work::Panels_To_Open)
        .Field("CrossPromoSprites", &Shop_Work::CrossPromoSprites)
        .Field("CrossPromoLinks", &Shop_Work::CrossPromoLinks)
        .Field("Crosspromo1", &Shop_Work::Crosspromo1)
        .Field("Crosspromo2", &Shop_Work::Crosspromo2)
        .Field("count", &Shop_Work::count)
        .Field("count1", &Shop_Work::count1)
        .Method("Main_category", &Shop_Work::Main_category)
        .Method("bcVideo", &Shop_Work::bcVideo)
        .Method("kcVideo", &Shop_Work::kcVideo)
        .Method("Crosspromo1Link", &Shop_Work::Crosspromo1Link)
        .Method("Crosspromo2Link", &Shop_Work::Crosspromo2Link)
        .Method("ShowLargeBanner", &Shop_Work::ShowLargeBanner)
        .Method("Change_Animator_state", &Shop_Work::Change_Animator_state);
}

void Shop_Work::Start() { instance = this; }

void Shop_Work::OnDestroy() {
    // Cleared only while it still points here, so destroying an older screen does not drop a newer
    // one that has registered since.
    if (instance.get() == this) instance.reset();
}

// Each enabling draws again, so the promotions can differ from one visit to the next.
void Shop_Work::OnEnable() { DrawPromotions(); }

void Shop_Work::Main_category(int cat) {
    // The longest list sets the loop, so entries are still updated where another list is shorter.
    // A cat outside the range selects nothing: every panel and highlight goes off, and the
    // animator keeps its last value.
    const std::size_t tabs = std::max({main_category_image.size(), Cat_highlighted_images.size(), Panels_To_Open.size()});
    for (std::size_t i = 0; i < tabs; ++i) {
        const bool selected = static_cast<int>(i) == cat;
        Show(main_category_image, i, !selected);
        Show(Cat_highlighted_images, i, selected);
        Show(Panels_To_Open, i, selected);
        if (selected)
            if (auto* anim = gameObject()->GetComponent<Animator>()) anim->SetInteger("Shop_anim", cat);
    }
}

// Only 0 and 1 stand for a video; any other value requests nothing.
void Shop_Work::bcVideo(int val) {
    if (val == 0) RequestVideo(kSmallBcCode);
    else if (val == 1) RequestVideo(kLargeBcCode);
}

void Shop_Work::kcVideo(int val) {
    if (val == 0) RequestVideo(kSmallKcCode);
    else if (val == 1) RequestVideo(kLargeKcCode);
}

void Shop_Work::DrawPromotions() {
    // Slot 2 draws among the other games, so the two slots never show the same one. With
    // a single game only slot 1 shows it; with none both slots stay empty.
    const int n = static_cast<int>(CrossPromoSprites.size());
    if (Crosspromo1) Crosspromo1->gameObject()->SetActive(n > 0);
    if (Crosspromo2) Crosspromo2->gameObject()->SetActive(n > 1);
    if (n == 0) return;
    count = Random::Range(0, n);
    if (Crosspromo1) Crosspromo1->SetSprite(CrossPromoSprites[static_cast<std::size_t>(count)]);
    if (n < 2) return;
    count1 = Random::Range(0, n - 1);
    // Stepping over the first pick keeps the second different and equally likely among the rest.
    // With n = 4 and count = 1 the draw is 0, 1 or 2, which becomes 0, 2 or 3.
    if (count1 >= count) ++count1;
    if (Crosspromo2) Crosspromo2->SetSprite(CrossPromoSprites[static_cast<std::size_t>(count1)]);
}

// Sprites and links are matched by index, so both lists must keep the same order. A sprite with no
// link at its index does nothing when pressed.
void Shop_Work::OpenLink(int index) const {
    if (index < 0 || index >= static_cast<int>(CrossPromoLinks.size())) return;
    if (OperatingSystem* os = OperatingSystem::Get()) os->OpenURL(CrossPromoLinks[static_cast<std::size_t>(index)]);
}

void Shop_Work::Crosspromo1Link() { OpenLink(count); }

void Shop_Work::Crosspromo2Link() {
    // With fewer than two games DrawPromotions leaves count1 undrawn, so its value must not be
    // used.
    if (CrossPromoSprites.size() > 1) OpenLink(count1);
}

void Shop_Work::ShowLargeBanner() { adrequests::ShowLargeBannerTopRight(); }

void Shop_Work::Change_Animator_state() {
    auto* anim = gameObject()->GetComponent<Animator>();
    if (!anim) return;
    anim->SetBool("changeState", true);
    // The earlier reset is stopped first; otherwise it would end the new pulse early. A repeated
    // call therefore restarts the full wait.
    StopRoutine(pulse_);
    pulse_ = StartRoutine(ResetPulse());
}

Routine Shop_Work::ResetPulse() {
    co_await WaitForSecondsRealtime(kPulseSeconds);
    // The animator is fetched again after the wait rather than held across it, since it may be
    // gone by then.
    if (auto* anim = gameObject()->GetComponent<Animator>()) anim->SetBool("changeState", false);
}

}  // namespace sniper
