// Effects started in the world.
#include "game/rules/Effects.h"

#include "core/Matrix4.h"
#include "game/api/ISetup.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr world::TemplateMessage kStartMessage{0};

// Makes the up axis the direction and the matrix orthonormal again; the first axis that cannot be
// normalised stops it, leaving the rest as it is.
void alignUpAxis(Mat4& m, const Vec3& direction) {
    // The given direction replaces the up axis first and the other two are rebuilt around it, so
    // up keeps its direction and the others give way.
    m.at(1) = direction;
    if (m.at(1).normalize() != 0 || m.at(2).normalize() != 0)
        return;
    // When the direction runs along axis 2 this product is zero and cannot be normalised, which
    // ends the work here.
    m.at(0).cross(m.at(1), m.at(2));
    if (m.at(0).normalize() != 0)
        return;
    // Axis 2 need not have been at right angles to the new up axis, so it is computed again from
    // the other two.
    m.at(2).cross(m.at(0), m.at(1));
    m.at(2).normalize();
    m.at(1).cross(m.at(2), m.at(0));
    m.at(1).normalize();
}

}  // namespace

world::IObject* startEffect(const Pos3& position, const world::IObjectTemplate* objectTemplate, const Vec3& direction,
    const std::array<float, 2>* collisionValues) {
    if ((setup && setup->getDedicatedServer()) || !objectTemplate)
        return nullptr;
    world::IObject* object = const_cast<world::IObjectTemplate*>(objectTemplate)->createObject();
    if (!object)
        return nullptr;
    // Set before the matrix is read, so that the matrix written back below carries this position
    // along with the turned axes.
    object->setAbsolutePosition(position);
    const bool relative = object->getParent() != nullptr;
    Mat4 m = relative ? object->getRelativeTransformation() : object->getAbsoluteTransformation();
    alignUpAxis(m, direction);
    if (relative)
        object->setRelativeTransformation(m);
    else
        object->setAbsoluteTransformation(m);
    // The object is initialised first, then given its collision values, and started last, so the
    // values are in place when the start message arrives.
    object->init();
    if (collisionValues && objectTemplate->getClassID() == world::CID_EffectBundleTemplate)
        if (auto* bundle = dynamic_cast<world::IEffectBundleCollision*>(object))
            bundle->setCollisionValues((*collisionValues)[0], (*collisionValues)[1]);
    object->handleMessage(kStartMessage, nullptr);
    return object;
}

world::IObject* startCollisionEffect(const Pos3& position, const world::IObjectTemplate* objectTemplate,
    const Vec3& direction, float first, float second) {
    // The array lives on this stack frame; startEffect() reads it before it returns and keeps no
    // pointer to it.
    const std::array<float, 2> values{first, second};
    return startEffect(position, objectTemplate, direction, &values);
}

}  // namespace quor::gw
