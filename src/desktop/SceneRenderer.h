#pragma once
// Draws the world through the game's cameras: every enabled camera in ascending depth
// into its viewport, from the highest full-screen one up (what is under a full-screen
// view is never seen). A camera riding another camera (the gun view on the player's
// camera) draws the same world and is skipped. Shapes are lit by one sun and the scene's
// ambient light, fogged by the scene's fog (a light haze towards the far plane without).
#include <memory>
#include <vector>

#include "desktop/GlMeshes.h"
#include "desktop/SceneDrawList.h"

namespace sniper {
class Camera;
struct RenderSettings;
}  // namespace sniper

namespace sniper::desktop {

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws the frame into the bound frame buffer of `width` × `height` pixels.
    void Draw(const SceneDrawList& list, const std::vector<Camera*>& cameras, const RenderSettings& settings,
              int width, int height);

    /// The cameras that show on the screen, in drawing order.
    static std::vector<Camera*> ViewsToDraw(const std::vector<Camera*>& enabled);

private:
    void DrawView(const SceneDrawList& list, const Camera& camera, const RenderSettings& settings, int width,
                  int height);
    unsigned program_ = 0;
    int uViewProj_ = -1, uModel_ = -1, uNormal_ = -1, uColor_ = -1, uEye_ = -1, uSun_ = -1, uAmbient_ = -1;
    int uFogColor_ = -1, uFogDensity_ = -1, uFogEnd_ = -1;
    std::unique_ptr<GlMeshes> meshes_;
};

}  // namespace sniper::desktop
