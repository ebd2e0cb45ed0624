/*
 * Works out what a slot gives this week, whether it can be taken yet, and pays it out. Start finds
 * the slot's day and its panel, fills in picture and texts and, unless the slot was already
 * claimed this week, schedules CheckingData. That check sets isClaimable and hooks the button to
 * Claim, which relies on the flag. The subclass supplies the basic offer through Offers(); the
 * panel's week number turns it into a gun or an amount, while claims, guns and balances live in
 * the stored settings.
 */
#include "frontend/RewardDay.h"
#include "core/Saturating.h"

#include "arsenal/GlobalManager.h"
#include "arsenal/GunProperties.h"
#include "frontend/DailyReward.h"
#include "frontend/MenuLinks.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SNIPER_COMPONENT(sniper::RewardDay)

namespace sniper {

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Prefers the manager's sprite and falls back on the gun's own picture when there is no manager or
// its sprite is empty.
SpriteRef GunPicture(int index) {
    if (GlobalManager::NullCheck())
        if (SpriteRef s = GlobalManager::_instance->GunSprite(index)) return s;
    return GunPropertiesRef::AtIndex(index)->gunImg;
}

}  // namespace

void RewardDay::Reflect(ClassBuilder<RewardDay>& c) {
    c.Field("dayNum", &RewardDay::dayNum)
        .Field("dailyReward", &RewardDay::dailyReward)
        .Field("img", &RewardDay::img)
        .Field("claimed", &RewardDay::claimed)
        .Field("TapToClaimText", &RewardDay::TapToClaimText)
        .Field("isClaimable", &RewardDay::isClaimable)
        .Field("txtData", &RewardDay::txtData)
        .Field("dayTxt", &RewardDay::dayTxt)
        .Field("reward", &RewardDay::reward)
        .Method("CheckingData", &RewardDay::CheckingData)
        .Method("Claim", &RewardDay::Claim);
}

int RewardDay::Week() const { return dailyReward ? dailyReward->weekNum : 1; }

// The week moves a gun slot along the catalogue: base 20 gives gun 22 in week 3. Past the
// catalogue the whole offer is swapped, and its gunBase of -1 sends Start and Claim down the coin
// path.
RewardDay::Offer RewardDay::ThisWeek() const {
    Offer offer = Offers();
    if (offer.gunBase >= 0 && offer.gunBase + Week() - 1 >= keys::kGunCount) offer = {keys::bc_coins, " BC", -1};
    return offer;
}

int RewardDay::GunIndex() const {
    const Offer offer = ThisWeek();
    return offer.gunBase >= 0 ? offer.gunBase + Week() - 1 : -1;
}

int RewardDay::Amount() const { return reward * Week(); }

Button* RewardDay::SlotButton() const { return gameObject()->GetComponent<Button>(); }

void RewardDay::Face(const SpriteRef& sprite) {
    if (auto* face = gameObject()->GetComponent<Image>()) face->SetSprite(sprite);
}

void RewardDay::Start() {
    dayNum = transform()->GetSiblingIndex() + 1;
    // The panel must be found before Week() is read below, which falls back to 1 without it.
    if (Transform* parent = transform()->parent())
        if (auto* panel = parent->gameObject()->GetComponent<DailyReward>()) dailyReward = panel;
    const int week = Week();

    const int gun = GunIndex();
    if (gun >= 0) img = GunPicture(gun);
    Image* picture = transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject()->GetComponent<Image>() : nullptr;
    if (picture) picture->SetSprite(img);
    // Day 3 of week 2 shows 3 + 14 - 7, so DAY 10.
    if (dayTxt) dayTxt->SetText("DAY " + std::to_string(dayNum + DailyReward::kDaysAWeek * week - DailyReward::kDaysAWeek));

    if (Prefs().GetInt(keys::Composed(keys::dailyRewardClaimed, dayNum)) == week) Show(claimed, true);
    else Invoke("CheckingData", kCheckDelay);

    if (gun < 0) {
        if (txtData) txtData->SetText(std::to_string(Amount()) + ThisWeek().label);
        return;
    }
    if (txtData) txtData->SetText(GunPropertiesRef::AtIndex(gun)->gunName);
    if (Prefs().GetInt(keys::Composed(keys::gun, gun)) == 1)
        if (Button* b = SlotButton()) b->SetInteractable(false);
}

void RewardDay::CheckingData() {
    const int days = dailyReward ? dailyReward->daysPassed : 0;
    // In week 1 this is dayNum <= days + 1, so day 1 opens with no days passed; in week 2, 7 days
    // passed give 7 - 14 + 8 = 1, again day 1.
    isClaimable = dayNum <= days - DailyReward::kDaysAWeek * Week() + 8;
    Show(TapToClaimText, isClaimable);
    if (!isClaimable) {
        if (dailyReward) Face(dailyReward->lockedSprite);
        return;
    }
    if (dailyReward) Face(dailyReward->unlockedSprite);
    // listening_ keeps a repeated check from adding a second listener to the button.
    if (Button* b = SlotButton(); b && !listening_) {
        listening_ = true;
        b->AddListener([this] { Claim(); });
    }
}

void RewardDay::Claim() {
    // A slot claimed this week (or not yet due) pays nothing, however it is reached.
    const std::string claimKey = keys::Composed(keys::dailyRewardClaimed, dayNum);
    if (!isClaimable || Prefs().GetInt(claimKey) == Week()) return;
    if (dailyReward) Show(dailyReward->rewardPanel, true);
    Prefs().SetInt(claimKey, Week());

    std::string given;
    const int gun = GunIndex();
    if (gun >= 0) {
        Prefs().SetInt(keys::Composed(keys::gun, gun), 1);
        given = GunPropertiesRef::AtIndex(gun)->gunName;
    } else {
        const Offer offer = ThisWeek();
        // The sum stops at the integer limit instead of wrapping round.
        Prefs().SetInt(offer.currency, SaturatingAdd(Prefs().GetInt(offer.currency), Amount()));
        given = std::to_string(Amount()) + offer.label;
    }
    if (dailyReward && dailyReward->rewardPanelText) dailyReward->rewardPanelText->SetText("YOU WERE REWARDED WITH " + given);

    if (dailyReward && dailyReward->GiveReward_panel_Img) dailyReward->GiveReward_panel_Img->SetSprite(img);
    if (Button* b = SlotButton()) b->SetInteractable(false);
    menulinks::UpdateCoins();
    Show(claimed, true);
}

}  // namespace sniper
