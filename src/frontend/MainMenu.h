#pragma once
// The menu scene's screen controller. This holds the part that other scenes and screens
// rely on: the class-wide flag that decides which panel the menu opens on, the well-known
// instance, the panel switch that all forward navigation goes through, the opening panel,
// and the way out of the game. The balances, volumes, day counter and rewards build on it.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameObject;

class MainMenu : public Component {
public:
    /// Where "Menu Scene" opens next: true on the main menu panel, false straight on the
    /// level selection. Process-wide, not stored; the menu clears it once used. Set by the
    /// splash for a returning player and by the tutorial's complete panel and its Next;
    /// cleared by the skip-level reward.
    static inline bool menuPanel = false;
    /// The well-known instance, published when it wakes (when there is none).
    static inline Ref<MainMenu> instance;

    Ref<GameObject> currentPanel;          ///< the panel shown by ChangePanel
    Ref<GameObject> mainMenuPanel;         ///< the main menu itself
    Ref<GameObject> gunSelectionPanel;     ///< gun selection and upgrades
    Ref<GameObject> mode_selection_panel;  ///< the four play modes
    Ref<GameObject> LevelSelection;        ///< the mission lists of a mode
    Ref<GameObject> loading_panel;         ///< shown while a mission scene loads

    /// Publishes the menu, sends its entry event while the campaign was never opened
    /// from the mode selection ("camp_start_hand" not 1), normal speed, no large banner.
    void Awake() override;
    /// Normal speed, the scene's reflection by tier, the opening panel (main menu or level
    /// selection, as `menuPanel` says, which is then cleared) and the first volumes.
    void Start() override;
    void OnDestroy() override;

    /// Forward navigation: the click sound, the current panel goes, `panel` becomes the
    /// current one and shows. An absent panel changes nothing.
    void ChangePanel(GameObject* panel);

    /// The quit confirmation: removes the ad facade's object, leaves for "QuitScene"
    /// (which closes the application) and hides the banners.
    void YesQuit();

    static void Reflect(ClassBuilder<MainMenu>& c) {
        c.Field("currentPanel", &MainMenu::currentPanel)
            .Field("mainMenuPanel", &MainMenu::mainMenuPanel)
            .Field("gunSelectionPanel", &MainMenu::gunSelectionPanel)
            .Field("mode_selection_panel", &MainMenu::mode_selection_panel)
            .Field("LevelSelection", &MainMenu::LevelSelection)
            .Field("loading_panel", &MainMenu::loading_panel)
            .Method("YesQuit", &MainMenu::YesQuit);
    }
};

}  // namespace sniper
