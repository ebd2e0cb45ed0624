/*
 * Swaps the two buttons in one call; an unset reference is skipped without affecting the other.
 */
#include "mission/OnCopletecounter.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::OnCopletecounter)

namespace sniper {

void OnCopletecounter::OncompletCounter() {
    if (TwoX_reward_btn) TwoX_reward_btn->SetActive(false);
    if (Next_btn) Next_btn->SetActive(true);
}

}  // namespace sniper
