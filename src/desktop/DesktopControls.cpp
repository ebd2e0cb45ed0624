/*
 * Turns mouse and keyboard events into the touches and button actions of a touch player. Handle
 * takes a frame's events one by one, either summing mouse movement for the look or acting on the
 * pointer, wheel and keys. EndOfEvents must follow once per frame: it chooses between look mode
 * and free pointer, which governs how Handle reads the next events, and drives one virtual finger
 * from the summed movement. UI actions are queued on their target, not performed at once.
 */
#include "desktop/DesktopControls.h"

#include <SDL2/SDL.h>

#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"

namespace sniper::desktop {

namespace {

/// Queues a UI action on `target` for the start of the next frame, as a touch would.
template <class Fn> void Queue(Engine& engine, const Ref<GameObject>& target, Fn&& action) {
    // The target is looked up again when the action runs; if it yields null by then, the action is
    // dropped.
    engine.input().Queue([target, action] {
        if (GameObject* go = target.get()) action(go);
    });
}

/// Frames without mouse movement after which the look finger lifts (the view glides on).
constexpr int kLiftAfterStillFrames = 6;

}  // namespace

// A HUD without a pause panel counts as not paused; without a HUD or its controller panel there
// are no controls to drive.
bool DesktopControls::ControlsUp() const {
    UIManager* hud = UIManager::instance.get();
    if (!hud || !hud->controllerPanel || !hud->controllerPanel->activeInHierarchy()) return false;
    return !(hud->pausePanel && hud->pausePanel->activeInHierarchy());
}

void DesktopControls::Handle(Engine& engine, const SDL_Event& e, const UiScene& ui, int screenHeight) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (looking_) {
            // A frame may bring several motion events; their sum becomes one finger movement in
            // EndOfEvents.
            lookMove_ += Vector2{static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
            return;
        }
        [[fallthrough]];
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // In look mode the left button fires wherever the pointer is, and other buttons are
        // swallowed so that they cannot reach the UI.
        if (looking_ && e.type != SDL_MOUSEMOTION) {
            if (e.button.button == SDL_BUTTON_LEFT) Fire(engine, e.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        Pointer(engine, e, ui, screenHeight);
        return;
    case SDL_MOUSEWHEEL: Zoom(engine, static_cast<float>(e.wheel.y)); return;
    case SDL_KEYDOWN:
        // Key repeats are dropped, or holding Tab would keep flipping the mouse mode.
        if (!e.key.repeat) Key(engine, e.key.keysym.sym, true);
        return;
    case SDL_KEYUP: Key(engine, e.key.keysym.sym, false); return;
    default: return;
    }
}

void DesktopControls::Pointer(Engine& engine, const SDL_Event& e, const UiScene& ui, int screenHeight) {
    const int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
    const int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
    // SDL counts y from the top and the UI from the bottom: on a screen 1080 high, y = 100 becomes
    // 980.
    const Vector2 at{static_cast<float>(x), static_cast<float>(screenHeight - y)};
    lastPointer_ = at;
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        // The control is remembered until the button comes up, so a held one gets its release even
        // when the pointer has left it.
        pressed_ = ui.HitAt(at);
        if (pressed_.kind == UiHit::Kind::Hold) Queue(engine, pressed_.object, [](GameObject* go) { Input::Press(go); });
    }
    // The press itself already sets the slider, so clicking on the track works without a drag.
    const bool dragging = pressed_.kind == UiHit::Kind::Slide && (e.type != SDL_MOUSEBUTTONUP || e.button.button == SDL_BUTTON_LEFT);
    if (dragging) {
        // Copied because pressed_ may be cleared or replaced before the queued action runs.
        const UiHit hit = pressed_;
        Queue(engine, hit.object, [hit, at](GameObject* go) {
            if (const Slider* s = go->GetComponent<Slider>()) Input::SetValue(go, SliderValueAt(*s, hit.rect, hit.vertical, at));
        });
    }
    if (e.type != SDL_MOUSEBUTTONUP || e.button.button != SDL_BUTTON_LEFT) return;
    if (pressed_.kind == UiHit::Kind::Hold) Queue(engine, pressed_.object, [](GameObject* go) { Input::Release(go); });
    // A click counts when the button comes up over the control it went down on.
    if (pressed_.kind == UiHit::Kind::Click && pressed_.object.get() == ui.HitAt(at).object.get())
        Queue(engine, pressed_.object, [](GameObject* go) { Input::Tap(go); });
    pressed_ = {};
}

// Each key acts on its press alone; releases change nothing.
void DesktopControls::Key(Engine& engine, int key, bool down) {
    UIManager* hud = UIManager::instance.get();
    switch (key) {
    case SDLK_ESCAPE:
        if (!down || !hud) return;
        // Escape toggles by tapping the button a player would use: Resume while the pause panel
        // shows, otherwise the pause button.
        if (hud->pausePanel && hud->pausePanel->activeInHierarchy()) {
            if (Transform* resume = hud->pausePanel->transform()->Find("Resume"))
                Queue(engine, Ref<GameObject>(resume->gameObject()), [](GameObject* go) { Input::Tap(go); });
        } else if (hud->pauseBtn) {
            Queue(engine, hud->pauseBtn, [](GameObject* go) { Input::Tap(go); });
        }
        return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_SPACE:
        if (down && hud && hud->stealthButton && ControlsUp())
            Queue(engine, hud->stealthButton, [](GameObject* go) { Input::Tap(go); });
        return;
    case SDLK_e:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        if (down) Zoom(engine, 1);
        return;
    case SDLK_q:
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        if (down) Zoom(engine, -1);
        return;
    case SDLK_TAB:
        // Only the flag flips here; EndOfEvents applies it, so the mouse mode and a held trigger
        // change together.
        if (down) mouseFreed_ = !mouseFreed_;
        return;
    default: return;
    }
}

void DesktopControls::Zoom(Engine& engine, float notches) {
    UIManager* hud = UIManager::instance.get();
    if (!hud || !hud->zoomSlider || notches == 0 || !ControlsUp()) return;
    const Slider* s = hud->zoomSlider.get();
    // A notch is a share of the slider's range: from 20 to 60 it moves the value by 40 times
    // kZoomStep.
    const float value = s->value() + notches * kZoomStep * (s->maxValue - s->minValue);
    Queue(engine, Ref<GameObject>(s->gameObject()), [value](GameObject* go) { Input::SetValue(go, value); });
}

void DesktopControls::Fire(Engine& engine, bool down) {
    UIManager* hud = UIManager::instance.get();
    // Dropping an unchanged state keeps presses and releases paired. A button that went down
    // before look mode began, for instance, comes up here without a release being sent.
    if (!hud || !hud->fireBtn || down == firing_) return;
    firing_ = down;
    Queue(engine, hud->fireBtn, [down](GameObject* go) { down ? Input::Press(go) : Input::Release(go); });
}

void DesktopControls::EndOfEvents(Engine& engine) {
    const bool look = ControlsUp() && !mouseFreed_;
    if (look != looking_) {
        looking_ = look;
        SDL_SetRelativeMouseMode(look ? SDL_TRUE : SDL_FALSE);
        // Once look mode is off, the button's release goes to Pointer and not to Fire, so the
        // trigger has to be let go here.
        if (!look && firing_) Fire(engine, false);
        // Movement gathered under the old mode must not turn the view in the new one.
        lookMove_ = carry_ = {0, 0};
    }
    Input& input = engine.input();
    // A waiting carry_ counts as movement, so the landing frame's move is delivered even if the
    // mouse then stops.
    if (looking_ && (lookMove_ != Vector2{0, 0} || carry_ != Vector2{0, 0})) {
        // Screen y grows upward, the mouse's downward.
        const Vector2 move = Vector2{lookMove_.x, invertLook_ ? lookMove_.y : -lookMove_.y} * kLookPixelsPerMouse;
        if (!fingerDown_) {
            // The finger lands in the middle of the swipe area, then follows the mouse.
            RectLayout* area = nullptr;
            if (UIManager* hud = UIManager::instance.get(); hud && hud->controllerPanel)
                if (Transform* t = hud->controllerPanel->transform()->Find("SwipeArea")) area = t->gameObject()->GetComponent<RectLayout>();
            // Falls back to the middle of the screen when the swipe area cannot be found.
            finger_ = area ? area->screenRect().center() : input.screenSize * 0.5f;
            fingerDown_ = true;
            carry_ = move;  // a finger lands before it moves: this move follows next frame
        } else {
            // If the finger landed with a move of 10 and this frame adds 4, it now travels 14.
            finger_ += move + carry_;
            carry_ = {0, 0};
        }
        input.SetTouch(Touch{kLookFinger, finger_, {0, 0}, TouchPhase::Moved});
        stillFrames_ = 0;
    } else if (fingerDown_) {
        // The finger rests through five still frames and lifts on the sixth; leaving look mode
        // lifts it at once. The next movement lands a new touch in the middle again.
        if (!looking_ || ++stillFrames_ >= kLiftAfterStillFrames) {
            input.EndTouch(kLookFinger);
            fingerDown_ = false;
        } else {
            input.SetTouch(Touch{kLookFinger, finger_, {0, 0}, TouchPhase::Stationary});
        }
    }
    // Cleared on each call so that no movement is counted twice.
    lookMove_ = {0, 0};
}

}  // namespace sniper::desktop
