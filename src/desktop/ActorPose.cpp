/*
 * Poses a figure in two steps: a family and a time give joint angles, then PoseFigure chains
 * matrices from the ground through hips and torso to the limbs, so each part inherits its parent's
 * turn. State names are sorted into families by substring tests whose order settles names that fit
 * several. Nothing is kept between calls, so equal inputs give equal figures.
 */
#include "desktop/ActorPose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace sniper::desktop {

PoseFamily FamilyOfState(std::string_view s) {
    auto has = [&](std::string_view part) { return s.find(part) != std::string_view::npos; };
    // The first match wins, so the order is a priority: a name with both "Crouch" and "Walk" is
    // Cover, and one with both "Run" and "Shoot" is Run.
    if (has("Death") || has("Dead") || has("Die")) return PoseFamily::Death;
    if (has("Cover") || has("Crouch") || has("Sneak")) return PoseFamily::Cover;
    if (has("Run") || has("Chase")) return PoseFamily::Run;
    if (has("Walk")) return PoseFamily::Walk;
    // Without its first letter the test catches both "Shoot" and "shoot"; the tests are
    // case-sensitive.
    if (has("hoot") || has("Fire") || has("Ready") || has("Aim")) return PoseFamily::Shoot;
    if (has("Hit")) return PoseFamily::Hit;
    if (has("Panic")) return PoseFamily::Panic;
    if (has("Pray")) return PoseFamily::Pray;
    return PoseFamily::Stand;
}

namespace {

constexpr float kPi = 3.14159265f;

/// Joint angles in degrees; positive swings a limb forward (towards +z).
struct Joints {
    float lean = 0;             // torso about the hips
    // Knees take negative angles, which fold the shin back, and elbows positive ones, which fold
    // the forearm forward.
    float thighL = 0, thighR = 0, kneeL = 0, kneeR = 0;
    float armL = 0, armR = 0, elbowL = 0, elbowR = 0;
    float armSpreadL = 0, armSpreadR = 0;  // out to the side
    float drop = 0;             // hips lowered, fraction of the leg's length
    float fall = 0;             // whole body tipped back about the feet, degrees
};

Joints JointsFor(PoseFamily family, float t) {
    Joints j;
    // One full swing per unit of t, so times past 1 simply repeat the cycle.
    const float phase = std::sin(t * 2 * kPi);
    switch (family) {
    case PoseFamily::Stand:
        j.armL = j.armR = 5;
        j.armSpreadL = j.armSpreadR = 8;
        break;
    case PoseFamily::Walk:
        j.thighL = 25 * phase, j.thighR = -25 * phase;
        // A knee bends only while its own thigh is behind. At t = 0.25 phase is 1: the left thigh
        // is 25 forward with a straight knee, the right one 25 back with its knee at -15.
        j.kneeL = -15 * std::max(0.0f, -phase), j.kneeR = -15 * std::max(0.0f, phase);
        j.armL = -20 * phase, j.armR = 20 * phase;
        j.elbowL = j.elbowR = 10;
        break;
    case PoseFamily::Run:
        j.lean = 15;
        j.thighL = 50 * phase, j.thighR = -50 * phase;
        j.kneeL = -70 * std::max(0.0f, -phase) - 10, j.kneeR = -70 * std::max(0.0f, phase) - 10;
        j.armL = -45 * phase, j.armR = 45 * phase;
        j.elbowL = j.elbowR = 80;
        break;
    case PoseFamily::Cover:
        j.lean = 30;
        j.thighL = j.thighR = 85;
        j.kneeL = j.kneeR = -110;
        // Matches the bent legs: the hips stand 0.275 of the height above the ground, and a thigh
        // at 85 with a shin at 85 - 110 = -25 reaches about 0.25 down. Changing an angle alone
        // would lift or sink the feet.
        j.drop = 0.45f;
        j.armL = j.armR = 40;
        j.elbowL = j.elbowR = 70;
        break;
    case PoseFamily::Shoot:
        j.thighL = 10, j.thighR = -8;
        j.armR = 85, j.armL = 80;
        j.armSpreadL = -25;  // the left hand reaches across to the barrel
        j.elbowL = 15;
        break;
    case PoseFamily::Hit:
        j.lean = -20;
        j.armL = j.armR = -25;
        j.armSpreadL = j.armSpreadR = 35;
        break;
    case PoseFamily::Panic:
        j.thighL = 30 * phase, j.thighR = -30 * phase;
        j.armL = j.armR = 165;
        j.armSpreadL = j.armSpreadR = 20;
        break;
    case PoseFamily::Pray:
        j.thighL = j.thighR = 0;
        j.kneeL = j.kneeR = -90;
        // Halves the hip height to exactly one thigh's length, so the knees touch the ground and
        // the shins lie flat behind.
        j.drop = 0.5f;
        j.armL = j.armR = 60;
        j.elbowL = j.elbowR = 90;
        break;
    case PoseFamily::Death: {
        // Reaches 1 at t = 0.625 and stays there, so the body remains down. Squaring it makes the
        // fall start slowly: at half of k the body has tipped only 22.5 degrees.
        const float k = std::clamp(t * 1.6f, 0.0f, 1.0f);
        j.fall = 90 * k * k;
        j.armL = j.armR = 150 * k;
        j.armSpreadL = j.armSpreadR = 30 * k;
        j.kneeL = -30 * k;
        break;
    }
    }
    return j;
}

// Negated so that a positive angle swings a hanging segment towards +z.
Matrix4 Rx(float degrees) { return glm::rotate(Matrix4(1.0f), glm::radians(-degrees), Vector3(1, 0, 0)); }
Matrix4 Rz(float degrees) { return glm::rotate(Matrix4(1.0f), glm::radians(degrees), Vector3(0, 0, 1)); }
Matrix4 T(const Vector3& v) { return glm::translate(Matrix4(1.0f), v); }
Matrix4 S(const Vector3& v) { return glm::scale(Matrix4(1.0f), v); }

/// A segment hanging down from `joint` by `length`, `thickness` thick.
Limb Segment(const Matrix4& joint, float length, float thickness) {
    // The box is centred on its own origin, so half a length down puts its top at the joint. The
    // scale stays in this matrix and out of the joint's, or it would stretch the parts further
    // down the chain.
    return {Limb::Kind::Box, joint * T({0, -length * 0.5f, 0}) * S({thickness, length, thickness})};
}

}  // namespace

std::vector<Limb> PoseFigure(PoseFamily family, float t, float height, float width) {
    const Joints j = JointsFor(family, t);
    // A positive height also keeps the lower bound of the next clamp below its upper one, as
    // std::clamp requires.
    const float h = std::max(height, 0.1f);
    const float w = std::clamp(width, 0.2f * h, 0.6f * h);
    const float leg = 0.25f * h;        // thigh and shin each
    const float arm = 0.17f * h;        // upper arm and forearm each
    const float torso = 0.32f * h;
    const float limbT = 0.09f * h;

    // The feet stay on the ground at -h/2; a fall tips the whole figure over about them.
    const Matrix4 root = T({0, -0.5f * h, 0}) * Rx(-j.fall) * T({0, 0.5f * h, 0});
    // Upright hips come out at 0, the figure's centre, since two segments of 0.25 make half the
    // height; a drop of 0.5 puts them at -0.25 of it.
    const float hipY = -0.5f * h + 2 * leg * (1 - j.drop);
    const Matrix4 hips = root * T({0, hipY, 0});
    const Matrix4 chest = hips * Rx(-j.lean);  // a positive lean bends the torso forward

    // Each family yields the same ten parts in the same order: torso, head, then thigh, shin,
    // upper arm and forearm of the left side and of the right.
    std::vector<Limb> limbs;
    limbs.push_back({Limb::Kind::Box, chest * T({0, torso * 0.5f, 0}) * S({w * 0.75f, torso, w * 0.4f})});
    limbs.push_back({Limb::Kind::Sphere, chest * T({0, torso + 0.08f * h, 0}) * S(Vector3(0.145f * h))});

    for (int side = -1; side <= 1; side += 2) {
        const bool left = side < 0;
        const Matrix4 hip = hips * T({side * w * 0.2f, 0, 0}) * Rx(left ? j.thighL : j.thighR);
        limbs.push_back(Segment(hip, leg, limbT));
        const Matrix4 knee = hip * T({0, -leg, 0}) * Rx(left ? j.kneeL : j.kneeR);
        limbs.push_back(Segment(knee, leg, limbT * 0.9f));

        const float spread = left ? j.armSpreadL : j.armSpreadR;
        // Multiplying by side mirrors the spread, so a positive one points outwards on both sides.
        // The arm hangs from the chest and takes on its lean: in Cover an arm at 40 on a torso
        // leaning 30 ends up 10 forward of straight down.
        const Matrix4 shoulder = chest * T({side * w * 0.45f, torso * 0.95f, 0}) * Rz(side * spread) *
                                 Rx(left ? j.armL : j.armR);
        limbs.push_back(Segment(shoulder, arm, limbT * 0.8f));
        const Matrix4 elbow = shoulder * T({0, -arm, 0}) * Rx(left ? j.elbowL : j.elbowR);
        limbs.push_back(Segment(elbow, arm, limbT * 0.7f));
    }
    return limbs;
}

}  // namespace sniper::desktop
