/*
 * Registers the component and copies its settings over the current ones on waking.
 */
#include "platform/camera/SceneRenderSettings.h"

SNIPER_COMPONENT(sniper::SceneRenderSettings)

namespace sniper {

void SceneRenderSettings::Awake() { RenderSettings::Current() = static_cast<const RenderSettings&>(*this); }

}  // namespace sniper
