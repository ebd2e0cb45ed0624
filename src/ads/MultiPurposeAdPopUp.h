#pragma once
// The menu's watch-a-video offer: a pop-up with a body text and a button that asks the ad
// facade for the rewarded video of the reward code it was opened with (the gun selection
// opens it when coins are short).

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class MultiPurposeAdPopUp : public Component {
public:
    Ref<GameObject> popUp;  ///< the pop-up shown (this object when unset)
    Ref<Text> bodyTxt;
    Ref<Text> buttonText;
    int adIndex = 0;        ///< the reward code the button asks for

    /// Shows the pop-up with `text` for the video of reward `code`.
    void SetActive(const std::string& text, int code);
    void SetWatchAdText(const std::string& text);
    /// The pop-up's button: hides it and asks for the rewarded video.
    void WatchAD();
    void Close();

    static void Reflect(ClassBuilder<MultiPurposeAdPopUp>& c) {
        c.Field("popUp", &MultiPurposeAdPopUp::popUp)
            .Field("bodyTxt", &MultiPurposeAdPopUp::bodyTxt)
            .Field("buttonText", &MultiPurposeAdPopUp::buttonText)
            .Field("adIndex", &MultiPurposeAdPopUp::adIndex)
            .Method("SetWatchAdText", &MultiPurposeAdPopUp::SetWatchAdText)
            .Method("WatchAD", &MultiPurposeAdPopUp::WatchAD)
            .Method("Close", &MultiPurposeAdPopUp::Close);
    }

private:
    GameObject* PopUp() const { return popUp ? popUp.get() : gameObject(); }
};

}  // namespace sniper
