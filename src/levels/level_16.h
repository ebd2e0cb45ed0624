#pragma once
// A street mission's police siren, sounding from the start until the alarm or the end of the
// fight stops it. The mission's alarm reaches it through its well-known instance.

#include "levels/SirenScript.h"

namespace sniper {

class level_16 : public SirenScript {
public:
    static inline Ref<level_16> instance;  ///< published when it wakes

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    static void Reflect(ClassBuilder<level_16>& c) { c.Base<SirenScript>(); }
};

}  // namespace sniper
