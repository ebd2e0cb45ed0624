#pragma once
// The shop panel: category tabs that switch its pages, two rewarded videos for each coin
// currency (BC: "bc_coins", KC: "kc_coins"), two slots advertising the maker's other games
// (never the same game twice), the large banner and a pulse for the panel's animator.
// Reached from the menu's top bar and from the mission HUD.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class Image;

class Shop_Work : public Component {
public:
    static constexpr float kPulseSeconds = 0.2f;  ///< real seconds "changeState" stays up after a press
    static constexpr int kSmallKcCode = 7, kLargeKcCode = 8, kSmallBcCode = 9, kLargeBcCode = 10;

    /// The well-known instance, published when it first runs.
    static inline Ref<Shop_Work> instance;

    std::vector<Ref<GameObject>> main_category_image;     ///< normal tab image per category
    std::vector<Ref<GameObject>> Cat_highlighted_images;  ///< highlighted tab image per category
    std::vector<Ref<GameObject>> Panels_To_Open;          ///< page per category
    std::vector<SpriteRef> CrossPromoSprites;             ///< pictures of the maker's other games
    std::vector<std::string> CrossPromoLinks;             ///< their store addresses, same order
    Ref<Image> Crosspromo1, Crosspromo2;                  ///< the two promotion slots
    int count = 0;                                        ///< promotion shown in slot 1
    int count1 = 0;                                       ///< promotion shown in slot 2

    /// Selects tab `cat`: its highlighted image and page show, the others' hide; the
    /// animator's "Shop_anim" becomes `cat`.
    void Main_category(int cat);
    /// Coin videos: 0 the small offer, 1 the large one; anything else does nothing.
    void bcVideo(int val);
    void kcVideo(int val);
    /// Opens the store page of the game in slot 1 or 2.
    void Crosspromo1Link();
    void Crosspromo2Link();
    /// The large banner at the top right.
    void ShowLargeBanner();
    /// Raises the animator's "changeState" until 0.2 real seconds after the last press.
    void Change_Animator_state();

    void Start() override;
    /// Draws the two promotions afresh.
    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(ClassBuilder<Shop_Work>& c);

private:
    void DrawPromotions();
    void OpenLink(int index) const;
    Routine ResetPulse();
    RoutineId pulse_ = 0;
};

}  // namespace sniper
