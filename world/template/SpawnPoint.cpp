#include "world/template/SpawnPoint.h"

#include "world/object/ObjectPools.h"
#include "world/object/ObjectTransform.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

static_assert(sizeof(SpawnPoint) <= kObjectBlockSize, "a spawn point must fit a block of the object pool");

bool SpawnPointTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.add("setSpawnRotation", mSpawnRotation);
    lines.add("setSpawnPositionOffset", mSpawnPositionOffset);
    lines.add("setSpawnPreventionDelay", mSpawnPreventionDelay);
    lines.add("setSpawnId", mSpawnId);
    return lines.writeTo(stream);
}

SpawnPoint::SpawnPoint(const SpawnPointTemplate* objectTemplate)
    : RefCountedExtends(objectTemplate),
      mSpawnRotation(objectTemplate->getSpawnRotation()),
      mSpawnPreventionDelay(objectTemplate->getSpawnPreventionDelay()),
      mSpawnId(objectTemplate->getSpawnId()),
      mLastSpawnTime(-objectTemplate->getSpawnPreventionDelay()) {}

bool SpawnPoint::spawn(IObject* object, float time) {
    if (!object || time - mLastSpawnTime < mSpawnPreventionDelay)
        return false;
    mLastSpawnTime = time;
    object->setAbsolutePosition(getAbsolutePosition());
    setRotation(object, mSpawnRotation);
    return true;
}

bool SpawnPoint::isOccupied(float time) { return time < mLastSpawnTime + mSpawnPreventionDelay; }

}  // namespace quor::tal2::world
