/*
 * Looks the name up afresh on each call, so the result follows whichever engine is current.
 */
#include "arsenal/NamedTemplate.h"

#include "platform/engine/Engine.h"

namespace sniper {

TemplateRef NamedTemplate::Resolve() const {
    Engine* engine = Engine::Current();
    if (!engine || name_.empty()) return TemplateRef();
    return TemplateRef(engine->content().FindTemplate(name_));
}

}  // namespace sniper
