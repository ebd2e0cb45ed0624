/*
 * Walks the scene tree from its roots and flattens it into primitives with world matrices and
 * colours. Each object is first tried as an animated figure and, failing that, as a plain shape.
 * The walk carries down whether a figure has been drawn above, which is what keeps bone shapes
 * from being drawn a second time.
 */
#include "desktop/SceneDrawList.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/ActorPose.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Shape.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"

namespace sniper::desktop {

namespace {

/// Bone objects of a rigged body: their shapes are the figure's, drawn by the pose.
bool IsBone(const GameObject* go) { return go->name().rfind("mixamorig:", 0) == 0; }

// The scale is applied before the object's own transform, so a shape's size is measured along the
// object's own axes.
Matrix4 Scaled(const Matrix4& m, const Vector3& s) { return glm::scale(m, s); }

}  // namespace

void SceneDrawList::Collect(const World& world) {
    items_.clear();
    for (GameObject* root : world.roots()) Visit(root, false);
}

void SceneDrawList::Visit(GameObject* go, bool insideFigure) {
    // An inactive object ends the walk here, since its children are inactive in the hierarchy too.
    if (!go->activeInHierarchy()) return;
    bool figure = false;
    if (!(insideFigure && IsBone(go))) {
        figure = AddFigure(go);
        if (!figure) AddShape(go);
    }
    // Bones are still walked through, so other objects attached to them get drawn.
    for (Transform* child : go->transform()->children()) Visit(child->gameObject(), insideFigure || figure);
}

bool SceneDrawList::AddFigure(GameObject* go) {
    const Shape* shape = go->GetComponent<Shape>();
    const Animator* animator = go->GetComponent<Animator>();
    // A hidden or disabled body fails here and is refused by AddShape as well, so nothing is drawn
    // for it.
    if (!shape || !animator || shape->type != ShapeType::Capsule || !shape->visible || !shape->IsEnabled()) return false;
    const PoseFamily family = FamilyOfState(animator->CurrentStateName());
    const Matrix4 base = go->transform()->localToWorldMatrix();
    const auto limbs = PoseFigure(family, animator->CurrentNormalizedTime(), shape->size.y, shape->size.x);
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        DrawItem item;
        item.primitive = limbs[i].kind == Limb::Kind::Sphere ? Primitive::Sphere : Primitive::Box;
        item.model = base * limbs[i].local;
        // The head in skin tone, the rest in the body's colour; a dead body darkens.
        item.color = i == 1 ? Color{0.85f, 0.7f, 0.6f, shape->color.w} : shape->color;
        // Only the colour is darkened, not the alpha: the head's red goes from 0.85 to 0.595.
        if (family == PoseFamily::Death) item.color = Color(Vector3(item.color) * 0.7f, item.color.w);
        items_.push_back(item);
    }
    return true;
}

void SceneDrawList::AddShape(GameObject* go) {
    const Shape* shape = go->GetComponent<Shape>();
    // Fully transparent shapes are left out, as they would add nothing to the picture.
    if (!shape || !shape->visible || !shape->IsEnabled() || shape->color.w <= 0.0f) return;
    const Matrix4 base = go->transform()->localToWorldMatrix();
    const Vector3 s = shape->size;
    switch (shape->type) {
    case ShapeType::Box: items_.push_back({Primitive::Box, Scaled(base, s), shape->color}); break;
    // Only size.x counts, as the diameter.
    case ShapeType::Sphere: items_.push_back({Primitive::Sphere, Scaled(base, Vector3(s.x)), shape->color}); break;
    // The plane is flat, so its y scale stays 1; a zero there would leave the renderer's normal
    // matrix without an inverse.
    case ShapeType::Plane: items_.push_back({Primitive::Plane, Scaled(base, {s.x, 1, s.z}), shape->color}); break;
    case ShapeType::Capsule: {
        // The height includes both round ends. A size of 0.5 by 1.8 gives a body of 1.3 with
        // sphere centres at 0.65 above and below the middle, so the top is at 0.9. When the height
        // is less than the width the body is 0 and both spheres sit at the centre.
        const float d = s.x, body = std::max(s.y - d, 0.0f);
        items_.push_back({Primitive::Cylinder, Scaled(base, {d, body, d}), shape->color});
        for (float end : {-0.5f, 0.5f})
            items_.push_back(
                {Primitive::Sphere, Scaled(glm::translate(base, {0, end * body, 0}), Vector3(d)), shape->color});
        break;
    }
    }
}

}  // namespace sniper::desktop
