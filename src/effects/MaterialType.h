#pragma once
// Marks what a surface is made of (for impact effects and sounds chosen by surface).

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

enum class MaterialTypeEnum { Plaster = 0, Metall, Folliage, Rock, Wood, Brick, Concrete, Dirt, Glass, Water };

}  // namespace sniper
SNIPER_ENUM(sniper::MaterialTypeEnum, "Plaster", "Metall", "Folliage", "Rock", "Wood", "Brick", "Concrete", "Dirt",
            "Glass", "Water")
namespace sniper {

class MaterialType : public Component {
public:
    MaterialTypeEnum TypeOfMaterial = MaterialTypeEnum::Plaster;

    static void Reflect(ClassBuilder<MaterialType>& c) { c.Field("TypeOfMaterial", &MaterialType::TypeOfMaterial); }
};

}  // namespace sniper
