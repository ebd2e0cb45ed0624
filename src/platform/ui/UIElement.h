#pragma once
// The common base of the UI components (canvas, layout, text, image, controls). Creating
// one tells the UI service that its set of UI objects must be rescanned, so the service
// never walks the whole world on a quiet frame. Tweens and plain components are not UI
// elements: their objects are not reported when shown or hidden.

#include <string>

#include "platform/object/Component.h"

namespace sniper {

class UIElement : public Component {
public:
    UIElement();

protected:
    /// The object's path for the trace ("HUD/PausePanel/Resume"); "" before it is placed.
    std::string TracePath() const;
};

}  // namespace sniper
