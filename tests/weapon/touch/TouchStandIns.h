#pragma once
// Stand-ins for the mission screens the touch controls reach by name, used only while
// the game's own class is not part of the build. They carry just the fields the touch
// and look controllers read; the fixtures set the same fields on the real classes.
#include "platform/scene/Reflection.h"

#if !__has_include("mission/UIManager.h")
#define SNIPER_STANDIN_UIMANAGER 1
namespace sniper {
class UIManager : public Component {
public:
    Ref<GameObject> controllerPanel;
    Ref<GameObject> stealthButton;
    Ref<GameObject> bullet_counter_text;
    void Swipe(int) {}
    static void Reflect(ClassBuilder<UIManager>& c) {
        c.Field("controllerPanel", &UIManager::controllerPanel)
            .Field("stealthButton", &UIManager::stealthButton)
            .Field("bullet_counter_text", &UIManager::bullet_counter_text)
            .Method("Swipe", &UIManager::Swipe);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::UIManager)
#endif

#if !__has_include("mission/mission_briefing_script.h")
#define SNIPER_STANDIN_BRIEFING 1
namespace sniper {
class mission_briefing_script : public Component {
public:
    Ref<GameObject> fps_camera;
    Ref<GameObject> GunViewCamera;
    static void Reflect(ClassBuilder<mission_briefing_script>& c) {
        c.Field("fps_camera", &mission_briefing_script::fps_camera)
            .Field("GunViewCamera", &mission_briefing_script::GunViewCamera);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::mission_briefing_script)
#endif
