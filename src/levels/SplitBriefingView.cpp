/*
 * Switches its own object off once the split-screen image is not showing, or without a HUD;
 * nothing here switches it back on.
 */
#include "levels/SplitBriefingView.h"

#include "mission/UIManager.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::SplitBriefingView)

namespace sniper {

bool SplitBriefingView::SplitShown() {
    const UIManager* hud = UIManager::instance.get();
    return hud && hud->split_screen_img_lvl13 && hud->split_screen_img_lvl13->activeInHierarchy();
}

void SplitBriefingView::Follow() {
    if (!SplitShown()) gameObject()->SetActive(false);
}

}  // namespace sniper
