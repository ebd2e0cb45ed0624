#pragma once
// A second look-at component, the same as `look`, for objects that carry two.

#include "actors/look.h"

namespace sniper {

class look2 : public look {
public:
    static void Reflect(ClassBuilder<look2>& c) { c.Base<look>(); }
};

}  // namespace sniper
