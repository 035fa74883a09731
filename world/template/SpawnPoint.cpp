/*
 * Saves the spawn settings of a template and runs the points made from it, which place an object
 * and then refuse others until a delay has passed. A point copies rotation, delay and id at
 * construction, so later changes to the template do not reach it. Both spawn and isOccupied
 * measure from the last successful spawn, so their times must come from one clock.
 */
#include "world/template/SpawnPoint.h"

#include "world/object/ObjectPools.h"
#include "world/object/ObjectTransform.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

static_assert(sizeof(SpawnPoint) <= kObjectBlockSize, "a spawn point must fit a block of the object pool");

const SettingRows<SpawnPointSettings>& spawnPointSettingRows() {
    using S = SpawnPointSettings;
    static const SettingRows<S> rows{
        row<&S::spawnRotation>("setSpawnRotation").command().always().shownAs("Math::Vec3"),
        row<&S::spawnPositionOffset>("setSpawnPositionOffset").command().always().shownAs("Math::Pos3"),
        row<&S::spawnPreventionDelay>("setSpawnPreventionDelay").command().always(),
        row<&S::spawnId>("setSpawnId").command().always().shownAs("unsigned int"),
    };
    return rows;
}

bool SpawnPointTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    spawnPointSettingRows().write(lines, mSpawn);
    return lines.writeTo(stream);
}

// Starting at minus the delay leaves the point free at time 0: a delay of 5 gives 0 - (-5) = 5,
// which is not below 5.
SpawnPoint::SpawnPoint(const SpawnPointTemplate* objectTemplate)
    : RefCountedExtends(objectTemplate), mSpawnRotation(objectTemplate->spawnSettings().spawnRotation),
      mSpawnPreventionDelay(objectTemplate->spawnSettings().spawnPreventionDelay),
      mSpawnId(objectTemplate->spawnSettings().spawnId),
      mLastSpawnTime(-objectTemplate->spawnSettings().spawnPreventionDelay) {}

bool SpawnPoint::spawn(IObject* object, float time) {
    // With a delay of 5 and a spawn at 10, time 14 is refused and 15 accepted. A refusal leaves
    // the last spawn time alone, so repeated attempts do not lengthen the wait.
    if (!object || time - mLastSpawnTime < mSpawnPreventionDelay)
        return false;
    mLastSpawnTime = time;
    object->setAbsolutePosition(getAbsolutePosition());
    setRotation(object, mSpawnRotation);
    return true;
}

bool SpawnPoint::isOccupied(float time) { return time < mLastSpawnTime + mSpawnPreventionDelay; }

}  // namespace quor::tal2::world
