/*
 * Carries out edits and puts them back. The setters for level objects share one shape: leave if
 * the value is already there, record the old state, write, then note the change. Recording must
 * precede the write, since cancel restores what record read. Level objects and template parts have
 * separate lists, each with a set of ids beside it, and both commit and cancel end by emptying
 * them in close.
 */
#include "tools/editors/ObjectEdit.h"

#include "geom/api/IGeometry.h"
#include "tools/api/LevelChanges.h"
#include "tools/api/LevelObjects.h"
#include "tools/editors/EditorUtils.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/object/ObjectTransform.h"

namespace quor::tal2::tool {

namespace {

bool sameRows(const Mat4& a, const Mat4& b) {
    for (int row = 0; row < 4; ++row)
        if (!(a.at(row) == b.at(row)))
            return false;
    return true;
}

}  // namespace

void ObjectEdit::begin() { mOpen = true; }

// True means that the caller may write, not that something was newly recorded.
bool ObjectEdit::record(world::IObject* object) {
    if (!object)
        return false;
    // An edit of its own has nothing to put back.
    if (!mOpen)
        return true;
    // A repeated id keeps its first record: dragged from 0 to 5 and on to 9, the object goes back
    // to 0 on cancel.
    if (!mRecorded.insert(object->mId).second)
        return true;
    Before before{object->mId, object->getAbsoluteTransformation(), std::nullopt};
    if (geom::IScaleable* scaleable = scaleableGeometry(object))
        before.scale = scaleable->getScale();
    mBefore.push_back(before);
    return true;
}

void ObjectEdit::changed() {
    mChanged = true;
    if (!mOpen)
        commit();
}

void ObjectEdit::setPosition(world::IObject* object, const Pos3& position) {
    // record stands last in the test, so an object already in place is neither recorded nor
    // counted as a change.
    if (!object || Vec3(object->getAbsolutePosition()) == Vec3(position) || !record(object))
        return;
    object->setAbsolutePosition(position);
    changed();
}

void ObjectEdit::setTransformation(world::IObject* object, const Mat4& transformation) {
    if (!object || sameRows(object->getAbsoluteTransformation(), transformation) || !record(object))
        return;
    object->setAbsoluteTransformation(transformation);
    changed();
}

void ObjectEdit::setOwnTransformation(world::IObject* object, const Mat4& transformation) {
    if (!object || sameRows(world::getTransformation(object), transformation) || !record(object))
        return;
    // The write may be relative to a parent, but record has kept the absolute transformation, and
    // cancel writes that one.
    world::setTransformation(object, transformation);
    changed();
}

void ObjectEdit::setScale(world::IObject* object, const Vec3& scale) {
    geom::IScaleable* scaleable = object ? scaleableGeometry(object) : nullptr;
    if (!scaleable || scaleable->getScale() == scale || !record(object))
        return;
    scaleable->setScale(scale);
    changed();
}

void ObjectEdit::setPartTransformation(world::IObject* part, const Mat4& relative) {
    if (!part)
        return;
    // Outside an open edit the old place is not kept, as there would be no cancel to use it.
    if (mOpen && mRecordedParts.insert(part->mId).second)
        mPartsBefore.push_back({part->mId, part->getRelativeTransformation()});
    part->setRelativeTransformation(relative);
}

void ObjectEdit::close() {
    mBefore.clear();
    mRecorded.clear();
    mPartsBefore.clear();
    mRecordedParts.clear();
    mOpen = false;
    mChanged = false;
}

void ObjectEdit::commit() {
    if (mChanged)
        markLevelChanged();
    close();
}

void ObjectEdit::cancel() {
    for (const Before& before : mBefore) {
        world::IObject* object = liveObject(before.id);
        if (!object)
            continue;
        // Without a recorded scale the pointer is null and the scale is left alone.
        if (geom::IScaleable* scaleable = before.scale ? scaleableGeometry(object) : nullptr)
            scaleable->setScale(*before.scale);
        object->setAbsoluteTransformation(before.transformation);
    }
    for (const PartBefore& before : mPartsBefore)
        if (world::IObject* part = liveObject(before.id))
            part->setRelativeTransformation(before.relative);
    close();
}

void ObjectEdit::create(world::IObject* object, const Mat4& transformation) {
    if (!object)
        return;
    placeNew(object, transformation);
    addLevelScriptObject(object->mId);
    markLevelChanged();
}

void ObjectEdit::destroy(world::IObject* object) {
    if (!object)
        return;
    object->destroy();
    markLevelChanged();
}

void ObjectEdit::link(world::ICompositeObject* child, world::ICompositeObject* parent) {
    if (!child || !parent)
        return;
    // A copy taken before the child is attached; a reference could follow the change of parent and
    // no longer hold the old place.
    const Mat4 placed = child->getAbsoluteTransformation();
    parent->addChild(child);
    child->setAbsoluteTransformation(placed);
    markLevelChanged();
}

}  // namespace quor::tal2::tool
