#pragma once
// The one place where the game's UI becomes Dear ImGui drawing: panels, pictures (drawn
// from their sprite's name, or from its pixels when it is a downloaded picture), texts, sliders and buttons, where
// the content lays them, scaled to the window. It also owns ImGui's SDL and OpenGL
// backends. Input does not go through ImGui: the client hit-tests the same UI scene.
#include <string>

#include "desktop/SpriteTextures.h"
#include "desktop/UiScene.h"

struct SDL_Window;
union SDL_Event;

namespace sniper::desktop {

class UiPainter {
public:
    UiPainter(SDL_Window* window, void* glContext);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void ProcessEvent(const SDL_Event& event);
    /// Draws `scene` over the frame (of `width` × `height` pixels) and renders it.
    void Paint(const UiScene& scene, int width, int height);

private:
    void PaintNode(const UiNode& node, int height);
    SpriteTextures textures_;
    void* font_ = nullptr;  // the UI font (ImFont), loaded large and drawn at every size
};

}  // namespace sniper::desktop
