#pragma once
// A template named by a catalogue entry (a gun's model, a bullet's camera). The catalogue
// is read once per content directory and shared by every engine that uses it, so it keeps
// the template's name and finds the template in the current engine's content when asked.
// Converts to a TemplateRef, so `Instantiate(gun->gunBody, container)` works directly; a
// name the content does not have gives an empty TemplateRef (Instantiate then does nothing).

#include <string>

#include "platform/scene/Reflection.h"

namespace sniper {

class NamedTemplate {
public:
    NamedTemplate() = default;
    explicit NamedTemplate(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    /// The template in the current engine's content, or an empty reference.
    TemplateRef Resolve() const;
    operator TemplateRef() const { return Resolve(); }  // NOLINT: meant to convert
    /// A template of that name exists in the current content.
    explicit operator bool() const { return static_cast<bool>(Resolve()); }

private:
    std::string name_;
};

}  // namespace sniper
