#pragma once
// The menu tutorial's pointers: a hand on each step of the first road through the menu
// (main menu, gun selection, mode selection, level selection). They are shown once, on the
// first visit after the tutorial mission.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class For_Tutorial : public Component {
public:
    static inline Ref<For_Tutorial> instance;  ///< published when it wakes

    Ref<GameObject> tutorial_mainmenu, tutorial_gunselection, tutorial_modeselection, tutorial_levelselectoin;

    /// Shows all four pointers.
    void ShowAll();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    static void Reflect(ClassBuilder<For_Tutorial>& c) {
        c.Field("tutorial_mainmenu", &For_Tutorial::tutorial_mainmenu)
            .Field("tutorial_gunselection", &For_Tutorial::tutorial_gunselection)
            .Field("tutorial_modeselection", &For_Tutorial::tutorial_modeselection)
            .Field("tutorial_levelselectoin", &For_Tutorial::tutorial_levelselectoin)
            .Method("ShowAll", &For_Tutorial::ShowAll);
    }
};

}  // namespace sniper
