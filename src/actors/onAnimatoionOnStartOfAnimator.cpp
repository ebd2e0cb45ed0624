/*
 * Sets one animator bool at Start; without an animator on the same object, or with an empty name,
 * nothing happens.
 */
#include "actors/onAnimatoionOnStartOfAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::onAnimatoionOnStartOfAnimator)

namespace sniper {

void onAnimatoionOnStartOfAnimator::Start() {
    if (auto* anim = GetComponent<Animator>(); anim && !NameOfAnim.empty()) anim->SetBool(NameOfAnim, true);
}

}  // namespace sniper
