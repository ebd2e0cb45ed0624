/*
 * Spreads the alarm among three planners by looking at who is gone rather than being told who
 * fell.
 */
#include "levels/Level21Work.h"

#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level21Work)

namespace sniper {

using namespace levelkit;

void Level21Work::DoAnimation() {
    // The checks are independent: with Fat and Black both gone, the first two pass, and Blue is
    // made nervous by either.
    if (!Present(Fat)) OthersReact(Black, Blue);
    if (!Present(Black)) OthersReact(Fat, Blue);
    if (!Present(Blue)) OthersReact(Fat, Black);
}

void Level21Work::OthersReact(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    if (Present(a)) SetBool(a.get(), "Nervous", true);
    if (Present(b)) SetBool(b.get(), "Nervous", true);
    SetBool(Ch1.get(), "Run", true);
    SetBool(Ch2.get(), "Run", true);
    SetActive(PathFor1Ch, true);
}

}  // namespace sniper
