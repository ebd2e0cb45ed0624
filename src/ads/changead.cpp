#include "ads/changead.h"

#include "platform/camera/MeshRenderer.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::changead)

namespace sniper {

void changead::Start() {
    // Without a material of its own the billboard flips the one its model is drawn with.
    if (!mat)
        if (MeshRenderer* r = gameObject()->GetComponent<MeshRenderer>()) mat = r->material();
    StartRoutine(Flip());
}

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
