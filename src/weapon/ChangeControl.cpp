#include "weapon/ChangeControl.h"

#include <algorithm>

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::ChangeControl)

namespace sniper {

namespace {

/// Runs `take` over the pairs; a pair with a missing end, or an element without a
/// partner (the arrays differ in length), stays where it is.
template <class Take>
void EachPair(const std::vector<Ref<RectLayout>>& moved, const std::vector<Ref<RectLayout>>& places, Take take) {
    const std::size_t n = std::min(moved.size(), places.size());
    for (std::size_t i = 0; i < n; ++i)
        if (moved[i] && places[i]) take(*moved[i], *places[i]);
}

}  // namespace

bool ChangeControl::Mirrored() { return Prefs().GetInt(keys::controlSide) == kMirroredSide; }

void ChangeControl::TakePlace(RectLayout& to, const RectLayout& from) {
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    // The edges relative to the anchors: lower-left and upper-right offsets.
    const Vector2 offsetMin = from.anchoredPosition - from.sizeDelta * from.pivot;
    const Vector2 offsetMax = from.anchoredPosition + from.sizeDelta * (Vector2{1, 1} - from.pivot);
    to.sizeDelta = offsetMax - offsetMin;
    to.anchoredPosition = offsetMin + to.sizeDelta * to.pivot;
}

void ChangeControl::TakeAngles(RectLayout& to, const RectLayout& from) {
    to.transform()->SetLocalEulerAngles(from.transform()->localEulerAngles());
}

void ChangeControl::Start() {
    if (!Mirrored()) return;
    EachPair(objTransform, changeTransform, TakePlace);
    EachPair(objTransformRotation, changeTransformRotation, TakeAngles);
}

}  // namespace sniper
