#pragma once
// A helicopter mover with the same hover-until-the-rider-dies flight as the
// ordinary helicopter mover, with every point set in the scene (no tags fill empty ones).

#include "actors/MovementPointsForHelicopter.h"

namespace sniper {

class MovementonHelicopterLevel40 : public MovementPointsForHelicopter {
public:
    static void Reflect(ClassBuilder<MovementonHelicopterLevel40>& c) { c.Base<MovementPointsForHelicopter>(); }

protected:
    bool FillsPointsFromTags() const override { return false; }
};

}  // namespace sniper
