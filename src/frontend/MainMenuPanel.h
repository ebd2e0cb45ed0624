#pragma once
// On the main menu panel: the top bar follows it (settings and exit while it shows; shop
// and back on the other panels), and its first showing starts the menu tutorial once.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class For_Tutorial;

class MainMenuPanel : public Component {
public:
    Ref<For_Tutorial> tutorial;  ///< the menu tutorial's pointers (the scene's one when unset)

    void OnEnable() override;
    void OnDisable() override;
    /// The menu tutorial, the first time ever: its pointers and "Menu_enter".
    void Start() override;

    static void Reflect(ClassBuilder<MainMenuPanel>& c) { c.Field("tutorial", &MainMenuPanel::tutorial); }

private:
    void ShowTopBar(bool onMainMenu);
};

}  // namespace sniper
