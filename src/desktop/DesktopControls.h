#pragma once
// A desktop player's mouse and keyboard, turned into the input the touch screen gives.
//
// - In a mission, while its controls are up, the mouse is held by the window and turns
//   the view: its movement is a finger moving on the swipe area, so the look controller's
//   own arc, glide and stored sensitivity apply. The left button is the fire button
//   (pressed and released, so assault guns fire while it is held), the wheel and E / Q
//   move the zoom slider, Shift or Space holds breath, Escape pauses, Tab frees the mouse.
// - Everywhere else the mouse is a pointer: a click on a button clicks it, a press on a
//   hold button holds it until the release, a drag on a slider moves it. Escape resumes a
//   paused mission.
// Everything reaches the game through the engine's input queue at the start of the next
// frame, the way the runner's taps do.
#include "desktop/UiScene.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"

union SDL_Event;

namespace sniper {
class Engine;
class GameObject;
}  // namespace sniper

namespace sniper::desktop {

class DesktopControls {
public:
    static constexpr int kLookFinger = 7;          ///< the touch the mouse look moves
    static constexpr float kLookPixelsPerMouse = 2.0f;  ///< finger pixels per mouse pixel
    static constexpr float kZoomStep = 0.1f;       ///< of the zoom range, per wheel notch or key

    explicit DesktopControls(bool invertLook) : invertLook_(invertLook) {}

    /// Takes one window event. `ui` is the UI as drawn last; `screenHeight` in px.
    void Handle(Engine& engine, const SDL_Event& event, const UiScene& ui, int screenHeight);
    /// Once per frame, after the events: moves or lifts the look finger, and holds the
    /// mouse while the mission's controls are up.
    void EndOfEvents(Engine& engine);

    /// Whether the mouse turns the view (it is held by the window) rather than pointing.
    bool looking() const { return looking_; }

private:
    void Pointer(Engine& engine, const SDL_Event& e, const UiScene& ui, int screenHeight);
    void Key(Engine& engine, int key, bool down);
    void Zoom(Engine& engine, float notches);
    void Fire(Engine& engine, bool down);
    bool ControlsUp() const;

    bool invertLook_ = false;
    bool looking_ = false;
    bool mouseFreed_ = false;      // Tab: the player wants the pointer in a mission
    bool firing_ = false;
    Vector2 lookMove_{0, 0};       // mouse movement since the last frame, px
    Vector2 carry_{0, 0};          // the move that came with the finger's landing
    bool fingerDown_ = false;
    Vector2 finger_{0, 0};
    int stillFrames_ = 0;
    UiHit pressed_;                // what the left button went down on
    Vector2 lastPointer_{0, 0};
};

}  // namespace sniper::desktop
