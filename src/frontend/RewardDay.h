#pragma once
// One day slot of the daily-reward strip; its place among the panel's children is its day
// (1 to 7). The slot is claimable when its day has come in the current week and it was not
// claimed in that week; a claim stores the week under "dailyRewardClaimed" + day, so every
// slot is claimable again the next week. Coin and coupon slots pay their week-1 amount
// times the week; gun slots give a gun that moves on one gun a week.
//
// Gun slots run past the catalogue's last gun (27) in late weeks; from then on they pay
// coins instead ("bc_coins", `reward` times the week), so the day still rewards the player.

#include <string>

#include "core/StoredKeys.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class Button;
class DailyReward;
class Text;

class RewardDay : public Component {
public:
    static constexpr float kCheckDelay = 0.1f;  ///< seconds before a slot works out if it is claimable

    int dayNum = 0;               ///< 1 to 7, from the slot's place
    Ref<DailyReward> dailyReward; ///< the panel (the slot's parent)
    SpriteRef img;                ///< the reward's picture, shown on child 0
    Ref<GameObject> claimed;      ///< shown once claimed this week
    Ref<GameObject> TapToClaimText;
    bool isClaimable = false;
    Ref<Text> txtData;            ///< the reward
    Ref<Text> dayTxt;             ///< the running day number
    int reward = 0;               ///< designer: the week-1 amount

    /// The gun this slot offers this week, or -1 when it pays coins or coupons.
    int GunIndex() const;
    /// What the slot pays this week (coins or coupons).
    int Amount() const;

    /// Claimable or locked, by the day of the week.
    void CheckingData();
    /// Takes the reward (the slot's button, once it is claimable).
    void Claim();

    void Start() override;

    static void Reflect(ClassBuilder<RewardDay>& c);

protected:
    /// What a slot kind pays: a balance key with its label, or a gun from `gunBase` on.
    struct Offer {
        keys::Key currency = nullptr;  ///< "coupon", "kc_coins" or "bc_coins"
        const char* label = "";        ///< " COUPONS", " KC", " BC"
        int gunBase = -1;              ///< gun of week 1, or -1
    };
    virtual Offer Offers() const = 0;

private:
    int Week() const;
    /// The slot's offer this week (a gun slot past the catalogue pays coins).
    Offer ThisWeek() const;
    void Face(const SpriteRef& sprite);
    Button* SlotButton() const;
    bool listening_ = false;
};

}  // namespace sniper
