#pragma once
// Where the truck stops: reacts to a part of a vehicle ("car_part").

#include "levels/TargetStopCube.h"

namespace sniper {

class Level9New_Z_stop_cube : public TargetStopCube {
public:
    static void Reflect(ClassBuilder<Level9New_Z_stop_cube>& c) { c.Base<TargetStopCube>(); }

protected:
    std::string_view Tag() const override { return "car_part"; }
    void Reached(GameObject*) override;
};

}  // namespace sniper
