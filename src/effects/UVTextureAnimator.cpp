/*
 * Lays a sliding, fading second material over a model for a fixed number of steps. UpgradedEffects
 * makes sure the original material and tint are remembered, puts both materials on the renderer
 * and starts Glow, which finally restores the original alone. All Glow runs share running_ and
 * steps_, so the run that reaches the limit ends the others too.
 */
#include "effects/UVTextureAnimator.h"

#include "platform/camera/MeshRenderer.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::UVTextureAnimator)

namespace sniper {

namespace {
constexpr const char* kMainTex = "_MainTex";
constexpr const char* kTintColor = "_TintColor";
}  // namespace

void UVTextureAnimator::Reflect(ClassBuilder<UVTextureAnimator>& c) {
    c.Field("mainMaterial", &UVTextureAnimator::mainMaterial)
        .Field("AnimatedMaterialsNotInstance", &UVTextureAnimator::AnimatedMaterialsNotInstance)
        .Field("Rows", &UVTextureAnimator::Rows)
        .Field("Columns", &UVTextureAnimator::Columns)
        .Field("Fps", &UVTextureAnimator::Fps)
        .Field("IsLoop", &UVTextureAnimator::IsLoop)
        .Field("OffsetMat", &UVTextureAnimator::OffsetMat)
        .Field("Tiling", &UVTextureAnimator::Tiling)
        .Field("IsBump", &UVTextureAnimator::IsBump)
        .Field("IsHeight", &UVTextureAnimator::IsHeight)
        .Field("IsCutOut", &UVTextureAnimator::IsCutOut)
        .Method("UpgradedEffects", &UVTextureAnimator::UpgradedEffects)
        .Method("AgainGunEffect", &UVTextureAnimator::AgainGunEffect);
}

MeshRenderer* UVTextureAnimator::Renderer() const { return gameObject()->GetComponent<MeshRenderer>(); }

// Reads only once, before the first glow changes the tint; a later read could take a faded alpha
// for the starting one.
void UVTextureAnimator::RememberMaterials() {
    if (remembered_) return;
    remembered_ = true;
    if (MeshRenderer* r = Renderer(); r && r->material()) mainMaterial = r->material();
    if (!AnimatedMaterialsNotInstance.empty()) glowTint_ = AnimatedMaterialsNotInstance.front().GetColor(kTintColor);
}

void UVTextureAnimator::Start() { RememberMaterials(); }

void UVTextureAnimator::OnDisable() {
    // Switching off ends the runs; the next glow starts its count afresh.
    running_ = false;
    steps_ = 0;
}

void UVTextureAnimator::UpgradedEffects() {
    RememberMaterials();  // an upgrade may come before the model's first frame
    if (AnimatedMaterialsNotInstance.empty()) return;
    Material& glow = AnimatedMaterialsNotInstance.front();
    glow.SetColor(kTintColor, glowTint_);
    mat = {mainMaterial, glow};
    if (MeshRenderer* r = Renderer()) r->SetMaterials(mat);
    StartRoutine(Glow());
}

Routine UVTextureAnimator::Glow() {
    running_ = true;
    // UpgradedEffects returns early on an empty list, so front() is valid here.
    Material glow = AnimatedMaterialsNotInstance.front();
    for (;;) {
        co_await WaitForSeconds(kStepSeconds);
        // Checked after the wait, because OnDisable or another run may have cleared the flag
        // meanwhile.
        if (!running_) break;
        ++steps_;
        // Taken from absolute game time, not accumulated, so parallel runs do not slide faster: at
        // 100 s both axes are at 0.9.
        const float slide = kSlidePerSecond * static_cast<float>(Time::time());
        glow.SetTextureOffset(kMainTex, {slide, slide});
        Color tint = glow.GetColor(kTintColor);
        // The fade is geometric: an alpha of 1 becomes 0.83, then 0.69, and about 0.000003 after
        // 70 steps.
        tint.w /= kFadePerStep;
        glow.SetColor(kTintColor, tint);
        // Only clears the flag: this run waits once more and leaves at the check above, as does
        // any other.
        if (steps_ >= kGlowSteps) running_ = false;
    }
    if (MeshRenderer* r = Renderer()) r->SetMaterials({mainMaterial});
    running_ = false;
    steps_ = 0;
}

}  // namespace sniper
