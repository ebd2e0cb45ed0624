#pragma once
// The glow that runs over the displayed gun model after an upgrade. The model gets a
// second, glowing material over its own; every frame the glow's texture slides along and
// its tint fades (alpha divided by 1.2), and after 70 steps the model has its own
// material alone again.
//
// A second upgrade during a glow starts a second run beside the first: both advance the
// one step counter, so the glow still ends after 70 steps in all, fading twice as fast
// meanwhile. The tint starts from its first value at every glow, so each upgrade shows.
//
// The sprite-sheet settings are designer data that no operation of the game drives.

#include <vector>

#include "platform/camera/Material.h"
#include "platform/object/Component.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MeshRenderer;

class UVTextureAnimator : public Component {
public:
    static constexpr int kGlowSteps = 70;              ///< steps of one glow
    static constexpr float kStepSeconds = 0.001f;      ///< wait between steps (in practice a frame)
    static constexpr float kSlidePerSecond = 0.009f;   ///< texture offset per second of game time
    static constexpr float kFadePerStep = 1.2f;        ///< the tint's alpha is divided by this each step

    Material mainMaterial;                            ///< the model's own first material
    std::vector<Material> AnimatedMaterialsNotInstance;  ///< the first is the glow
    std::vector<Material> mat;                        ///< the materials while glowing
    // Sprite-sheet settings (designer data, not driven).
    int Rows = 4, Columns = 4;
    float Fps = 20;
    bool IsLoop = true;
    Vector2 OffsetMat{0, 0}, Tiling{1, 1};
    bool IsBump = false, IsHeight = false, IsCutOut = false;

    /// Puts the glow over the model and starts a glow run.
    void UpgradedEffects();
    /// The same as UpgradedEffects.
    void AgainGunEffect() { UpgradedEffects(); }

    bool glowing() const { return running_; }
    int steps() const { return steps_; }

    /// Remembers the model's own material and the glow's first tint.
    void Start() override;
    /// Ends the glow runs (the glow material stays on until the next glow ends).
    void OnDisable() override;

    static void Reflect(ClassBuilder<UVTextureAnimator>& c);

private:
    Routine Glow();
    MeshRenderer* Renderer() const;
    void RememberMaterials();

    bool running_ = false;
    int steps_ = 0;
    bool remembered_ = false;
    Color glowTint_{1, 1, 1, 1};
};

}  // namespace sniper
