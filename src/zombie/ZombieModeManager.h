#pragma once
// The zombie game's screen on the HUD: it holds the zombie-mode UI (score, fence bars,
// mortar controls, pop-ups, the giant's picture, the end-of-game table) for the zombie
// level, and owns the failure, the revive and the final score with its coins.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sniper {

class Gun;

class ZombieModeManager : public Component {
public:
    static constexpr int kCoinsPerPoint = 10;
    static constexpr float kReviveHideDelay = 0.3f;  ///< revive → the revive panel hides, s
    inline static const char* kNewRecord = "New Highscore";
    inline static const char* kOldRecord = "Previous Highscore";

    static inline Ref<ZombieModeManager> instance;  ///< published when it wakes

    Ref<GameObject> head_shot_combo_image;            ///< the running combo, with its count
    std::vector<Ref<GameObject>> timers_pops;         ///< "+N sec" pop-ups, used in turn
    Ref<GameObject> head_shot_combo_adtion_pop;       ///< "30 secs X N" at a combo's end
    Ref<Text> zombie_score_text;
    Ref<GameObject> zombie_tooclose_warning;          ///< shown while a zombie is at the fence
    Ref<GameObject> head_shot_img;
    Ref<Slider> health_bar_fence_slider, health_bar_fence_slider_onUI;  ///< the fence, on the field and on the HUD
    Ref<Text> fail_condition;                         ///< names the failure
    Ref<Text> mortor_ammo_text;
    Ref<GameObject> guns_contrl_panel, mortor_contrl_panel, aim_of_mortor_dub, aim_of_mortor_red_dub;
    Ref<Image> change_weapon_btn;                     ///< its fill shows the mortar's charge
    Ref<Button> mortor_btn_inchild;                   ///< the mortar button
    Ref<GameObject> mortor_shoot_btn;
    Ref<GameObject> zombie_boss_cut_scene;            ///< the giant cut-scene camera
    Ref<GameObject> zombie_image;                     ///< the next giant's picture (its second child)
    Ref<GameObject> zombie_timer;                     ///< the giant countdown
    Ref<GameObject> fire_circle, arrow_indicator_mortor;
    Ref<GameObject> free_ammo_offer_panel, pop_up_ammo_gift, popup_boss_kill, popup_highscore;
    Ref<GameObject> unlimited_offer_button;
    Ref<Text> zombie_highest_score, zombie_high_Score_text_madyal;
    Color zombie_high_Score_text_madyal_color{1, 0.8f, 0, 1};
    Color zombie_prev_Score_text_madyal{1, 1, 1, 1};
    bool revive_zombie_mode_bool = false;
    bool level_progress_bool = false;
    bool LevelFail_bool = false;
    Ref<Text> total_kills_text, total_headshot_text, total_Score_text, total_cash_text;
    Ref<Gun> mortar;                                  ///< the mortar, the second weapon

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The game is lost (time out, fence, a civilian): zombies off, the revive offer up.
    void FailFun_zombie();
    /// Back into the game after the revive video: 120 s on the clock, fence at 50.
    void revive_back();
    void hideReviveForAWhile();
    /// The end of the game: the record, the table, and 10 coins a point.
    void score_saver_fun();

    static void Reflect(ClassBuilder<ZombieModeManager>& c);

private:
    bool duplicate_ = false;
};

}  // namespace sniper
