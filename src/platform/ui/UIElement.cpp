/*
 * Raises the UI service's rescan flag on construction; the scan itself waits, as the object is
 * still being built.
 */
#include "platform/ui/UIElement.h"

#include "platform/object/GameObject.h"
#include "platform/ui/UIService.h"

namespace sniper {

UIElement::UIElement() { UIService::NoteElementsChanged(); }

std::string UIElement::TracePath() const { return gameObject() ? gameObject()->Path() : std::string(); }

}  // namespace sniper
