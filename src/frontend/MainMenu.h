#pragma once
// The menu scene's screen controller. This holds the part that other scenes rely on:
// the class-wide flag that decides which panel the menu opens on, the well-known
// instance, and the way out of the game. The panels, their navigation, balances,
// volumes and rewards build on it.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MainMenu : public Component {
public:
    /// Where "Menu Scene" opens next: true on the main menu panel, false straight on the
    /// level selection. Process-wide, not stored; the menu clears it once used. Set by the
    /// splash for a returning player and by the tutorial's complete panel and its Next;
    /// cleared by the skip-level reward.
    static inline bool menuPanel = false;
    /// The well-known instance, published when it wakes (when there is none).
    static inline Ref<MainMenu> instance;

    void Awake() override;
    void OnDestroy() override;

    /// The quit confirmation: removes the ad facade's object, leaves for "QuitScene"
    /// (which closes the application) and hides the banners.
    void YesQuit();

    static void Reflect(ClassBuilder<MainMenu>& c) { c.Method("YesQuit", &MainMenu::YesQuit); }
};

}  // namespace sniper
