/*
 * Stores changed text and traces it; an equal value returns early, so repeated calls report
 * nothing.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Engine.h"

SNIPER_COMPONENT(sniper::Text)

namespace sniper {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Trace& trace = CurrentTrace();
    // Reads `text_` because `value` has been moved from.
    if (trace.HasSinks()) trace.Emit("text", {{"path", TracePath()}, {"value", text_}});
}

}  // namespace sniper
