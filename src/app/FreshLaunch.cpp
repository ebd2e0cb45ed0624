/*
 * Assigns start values to static members of the menu, mission, weapon, ad and promotion classes,
 * so that a later run in the same process does not inherit them from an earlier one. The work is
 * split by area into three helpers, called one after the other. A class-wide value added to the
 * game has to be reset here as well, or it carries over between runs.
 */
#include "app/FreshLaunch.h"

#include "actors/LevelAIScript.h"
#include "actors/StopBoss.h"
#include "ads/AdsManager_Mediation.h"
#include "ads/_ads_manager.h"
#include "analytics/AnalyticScript.h"
#include "arsenal/GunSelection.h"
#include "core/mode_selection_script.h"
#include "crosspromo/CrossPromitionAD.h"
#include "crosspromo/UTM_Handler.h"
#include "frontend/MainMenu.h"
#include "frontend/MyLevelSelection.h"
#include "levels/level_5_failed.h"
#include "weapon/Gun.h"
#include "weapon/bullet_follow_action.h"
#include "zombie/DecreaseCounter_zombie.h"
#include "zombie/Level_zombie_work.h"

namespace sniper::app {

namespace {

void MenuAndMode() {
    mode_selection_script::game_mode_number = mode_selection_script::kCampaign;
    MainMenu::menuPanel = false;
    MainMenu::oneTimeWork = false;
    MyLevelSelection::isShowAd = true;
    GunSelection::currentGunIndex = 0;
    GunSelection::currentBulletIndex = 0;
}

void Missions() {
    AnalyticScript::ResetAll();
    // Starts as true, unlike the flags cleared below, so a blanket clear to false would not give
    // the launch state.
    Gun::Active = true;
    Gun::HeadshotCounter = Gun::BodyShotCounter = Gun::running_killing_counter = 0;
    Gun::dummyVar = Gun::Var1 = 0;
    bullet_follow_action::bulletSpawned = false;
    LevelAIScript::FireButtonOnFlag = false;
    StopBoss::check = StopBoss::check2 = false;
    level_5_failed::check = level_5_failed::check1 = false;
    DecreaseCounter_zombie::score_complete_check = false;
    Level_zombie_work::hiting = false;
}

void AdsAndPromotion() {
    _ads_manager::deviceCalliber = DeviceCalliber::lowDevice;
    AdsManager_Mediation::memoryAvailable = 0;
    using UTM::CrossPromitionAD;
    using UTM::UTM_Handler;
    CrossPromitionAD::smartBannerIndex = CrossPromitionAD::nativeIndex = CrossPromitionAD::interstitialIndex = 0;
    CrossPromitionAD::videoNativeIndex = CrossPromitionAD::videoFullScreenIndex = 0;
    // The loop goes over addresses, so reset acts on the class's own lists and not on copies.
    for (auto* list : {&UTM_Handler::iconList, &UTM_Handler::smartBannerList, &UTM_Handler::nativeList,
                       &UTM_Handler::interstitialList, &UTM_Handler::videoNativeList, &UTM_Handler::videoFullScreenList})
        list->reset();
}

}  // namespace

void StartAsFreshLaunch() {
    MenuAndMode();
    Missions();
    AdsAndPromotion();
}

}  // namespace sniper::app
