/*
 * Reads and writes an object's transformation, in its parent's space when it has a parent and in
 * world space otherwise. getTransformation and setTransformation choose by the same parent test,
 * so setRotation writes its changed matrix back to the space it was read from.
 */
#include "world/object/ObjectTransform.h"

#include "world/api/IObject.h"

namespace quor::tal2::world {

Mat4 getTransformation(IObject* object) {
    return object->getParent() ? object->getRelativeTransformation() : object->getAbsoluteTransformation();
}

void setTransformation(IObject* object, const Mat4& transformation) {
    if (object->getParent())
        object->setRelativeTransformation(transformation);
    else
        object->setAbsoluteTransformation(transformation);
}

Vec3 getRotation(IObject* object) { return quor::tal2::getRotation(getTransformation(object)); }

void setRotation(IObject* object, const Vec3& angles) {
    Mat4 transformation = getTransformation(object);
    quor::tal2::setRotation(transformation, angles);
    setTransformation(object, transformation);
}

}  // namespace quor::tal2::world
