#pragma once
// An in-scene ad billboard: its material flips between two pictures every 0.6 seconds
// (game time) until `a` is set.

#include <string>
#include <vector>

#include "platform/camera/Material.h"
#include "platform/object/Component.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class changead : public Component {
public:
    static constexpr float kFlipSeconds = 0.6f;

    Material mat;                  ///< the billboard's material
    std::vector<std::string> txm;  ///< the two pictures, by texture name
    bool a = false;                ///< stop flipping

    void Start() override;

    static void Reflect(ClassBuilder<changead>& c) {
        c.Field("mat", &changead::mat).Field("txm", &changead::txm).Field("a", &changead::a);
    }

private:
    Routine Flip();
    void Put(std::size_t i);
};

}  // namespace sniper
