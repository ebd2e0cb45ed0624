#pragma once

#include "platform/object/Ref.h"
#include "platform/object/World.h"

namespace sniper {

/// Awake-time rule for a component that serves the whole run: the first copy publishes
/// itself in `slot` and its object survives scene loads; a later copy (a scene loaded
/// again brings its own) destroys its whole object and leaves the running one alone.
/// Returns false for such a copy, so its Awake stops there.
template <class T> bool KeepFirstInstance(Ref<T>& slot, T* self) {
    if (slot && slot.get() != self) {
        Destroy(self->gameObject());
        return false;
    }
    slot = self;
    DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace sniper
