#include "mission/ShowingTargerText.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::ShowingTargerText)

namespace sniper {

void ShowingTargerText::Start() {
    const int index = Prefs().GetInt(keys::level_num);
    // A mission without its own line keeps whatever the text shows.
    if (TargetText && index >= 0 && index < static_cast<int>(Texts.size())) TargetText->SetText(Texts[index]);
}

}  // namespace sniper
