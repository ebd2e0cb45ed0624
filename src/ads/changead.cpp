#include "ads/changead.h"

SNIPER_COMPONENT(sniper::changead)

namespace sniper {

void changead::Start() { StartRoutine(Flip()); }

Routine changead::Flip() {
    while (!a) {
        co_await WaitForSeconds(kFlipSeconds);
        Put(0);
        co_await WaitForSeconds(kFlipSeconds);
        Put(1);
    }
}

void changead::Put(std::size_t i) {
    if (mat && i < txm.size()) mat.SetTexture("_MainTex", txm[i]);
}

}  // namespace sniper
