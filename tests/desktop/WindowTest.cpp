// The game in a window: clicks on drawn buttons, the mouse look and closing the window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <thread>

#include <SDL2/SDL.h>

#include "app/DataDir.h"
#include "app/GameHooks.h"
#include "app/Runner.h"
#include "desktop/DesktopControls.h"
#include "desktop/GlWindow.h"
#include "desktop/WindowDriver.h"
#include "desktop/XvfbDisplay.h"
#include "mission/UIManager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "support/GameFixture.h"
#include "support/ScratchDir.h"
#include "weapon/FPSController.h"

namespace sniper::desktop {
namespace {

constexpr int kWidth = 640, kHeight = 360;

class WindowTest : public test::GameFixture {
protected:
    void Open(bool invertLook = false) {
        app::WindowRequest request;
        request.width = kWidth;
        request.height = kHeight;
        request.invertLook = invertLook;
        driver = std::make_unique<WindowDriver>(request);
        std::ostringstream err;
        ASSERT_TRUE(driver->Attach(engine, err)) << err.str();
    }
    /// One frame as `sniper play` runs it: events, the frame, the drawing.
    void Frame() {
        ASSERT_TRUE(driver->NextFrame(engine).has_value());
        engine.Frame(1.0f / 60);
        driver->FrameDone(engine);
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    static void MouseMove(int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        Push(e);
    }
    std::unique_ptr<WindowDriver> driver;
};

TEST_F(WindowTest, AClickOnADrawnButtonReachesItsHandler) {
    SNIPER_REQUIRE_DISPLAY();
    Open();
    // A 100 × 50 button whose top-left corner is 40 px from the window's left and top.
    ASSERT_NE(Load(R"Y(
name: Menu
components:
  - Canvas: {}
children:
  - name: Play
    components:
      - RectLayout: { anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [40, -40], sizeDelta: [100, 50] }
      - Image: { sprite: play_button }
      - Button: {}
)Y"), nullptr);
    int clicks = 0;
    Find("Menu/Play")->GetComponent<Button>()->AddListener([&] { ++clicks; });
    Frame();  // drawn once, so the pointer has something to land on

    Mouse(SDL_MOUSEBUTTONDOWN, 90, 60);
    Frame();
    EXPECT_EQ(clicks, 0);  // a click counts when the button comes up
    Mouse(SDL_MOUSEBUTTONUP, 90, 60);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(trace.Count("click"), 1u);

    const std::pair<int, int> misses[][2] = {
        {{200, 60}, {200, 60}},  // beside the button
        {{90, 60}, {300, 200}},  // pressed on it, let go elsewhere
    };
    for (const auto& m : misses) {
        Mouse(SDL_MOUSEBUTTONDOWN, m[0].first, m[0].second);
        Mouse(SDL_MOUSEBUTTONUP, m[1].first, m[1].second);
        Frame();
        Frame();
    }
    EXPECT_EQ(clicks, 1);
}

class MissionWindowTest : public WindowTest {
protected:
    /// Campaign mission 1 with its controls up, the view at the centre of its arc.
    void StartMission(bool invertLook) {
        std::string error;
        ASSERT_TRUE(app::Hooks().startMission(engine, "campaign", 1, error)) << error;
        Open(invertLook);
        for (int i = 0; i < 600 && !ControlsUp(); ++i) {
            if (i == 200) engine.input().Queue([] { Input::Tap(GameObject::Find("HUD/BriefingPanel/StartBtn", true)); });
            engine.Frame(1.0f / 60);
        }
        ASSERT_TRUE(ControlsUp()) << "the mission's controls never came up";
        look = FPSController::instance.get();
        ASSERT_NE(look, nullptr);
    }
    static bool ControlsUp() {
        UIManager* hud = UIManager::instance.get();
        return hud && hud->controllerPanel && hud->controllerPanel->activeInHierarchy();
    }
    /// Moves the mouse by (dx, dy) px a frame for `frames` frames.
    void Sweep(int dx, int dy, int frames) {
        for (int i = 0; i < frames; ++i) {
            MouseMove(dx, dy);
            Frame();
        }
    }
    FPSController* look = nullptr;
};

TEST_F(MissionWindowTest, TheMouseTurnsTheViewOnlyInsideTheArc) {
    SNIPER_REQUIRE_DISPLAY();
    StartMission(false);
    Sweep(4, 0, 4);  // the window takes the mouse, the finger lands, moves, the view turns
    EXPECT_TRUE(driver->controls().looking());
    EXPECT_GT(look->rotationX, 0);  // a small move to the right turns right
    EXPECT_LT(look->rotationX, look->maximumX);
    Sweep(400, 0, 40);
    EXPECT_FLOAT_EQ(look->rotationX, look->maximumX);
    Sweep(-400, 0, 60);
    EXPECT_FLOAT_EQ(look->rotationX, look->minimumX);
    Sweep(0, -400, 60);  // mouse up: the view tilts up to the top of its arc
    EXPECT_FLOAT_EQ(look->rotationY, look->maximumY);
    Sweep(0, 400, 60);
    EXPECT_FLOAT_EQ(look->rotationY, look->minimumY);
}

TEST_F(MissionWindowTest, InvertedLookTurnsTheMouseUpIntoLookingDown) {
    SNIPER_REQUIRE_DISPLAY();
    StartMission(true);
    const float before = look->rotationY;
    Sweep(0, -30, 10);
    EXPECT_LT(look->rotationY, before);
}

TEST(WindowRunTest, ClosingTheWindowEndsThePlayCleanly) {
    SNIPER_REQUIRE_DISPLAY();
    test::ScratchDir dir;
    app::WindowRequest request;
    request.width = kWidth;
    request.height = kHeight;
    WindowDriver driver(request);
    app::RunOptions options;
    options.dataDir = dir.Path();
    options.driver = &driver;
    options.forSeconds = app::kMaxRunSeconds;  // until the window closes (a day at most)
    options.trace = "";
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
    std::ostringstream out, err;
    const auto started = std::chrono::steady_clock::now();
    const int code = app::Run(options, out, err);
    closer.join();
    EXPECT_EQ(code, app::kRunOk) << err.str();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_GT(driver.firstFrameSeconds(), 0.0);  // it drew before it was closed
    EXPECT_TRUE(std::filesystem::exists(app::StoreFile(dir.Path())));  // the store was kept
}

}  // namespace
}  // namespace sniper::desktop

namespace sniper::desktop {
namespace {

/// Sets an environment variable for the life of the object, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DisplayTest, OnlyAReachableDisplayCountsForAWindow) {
    SNIPER_REQUIRE_DISPLAY();
    EXPECT_TRUE(DisplayAvailable());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    {
        ScopedEnv none("DISPLAY", nullptr);
        EXPECT_FALSE(DisplayAvailable());  // nothing named: `sniper play` is headless
    }
    ScopedEnv dead("DISPLAY", ":4999");
    EXPECT_FALSE(DisplayAvailable());  // named but not there
}

}  // namespace
}  // namespace sniper::desktop
