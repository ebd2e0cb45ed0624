#include "weapon/ControllAlignment.h"

#include <algorithm>

#include "weapon/ChangeControl.h"

SNIPER_COMPONENT(sniper::ControllAlignment)

namespace sniper {

void ControllAlignment::Start() {
    if (!ChangeControl::Mirrored()) return;
    // An element without a partner (the lists differ in length) stays where it is.
    const std::size_t n = std::min(objTransform.size(), changeTransform.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!objTransform[i] || !changeTransform[i]) continue;
        ChangeControl::TakePlace(*objTransform[i], *changeTransform[i]);
        ChangeControl::TakeAngles(*objTransform[i], *changeTransform[i]);
    }
}

}  // namespace sniper
