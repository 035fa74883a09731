#include "world/game/controlpoint/ControlPointTemplate.h"

#include "world/game/controlpoint/ControlPoint.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

bool ControlPointTemplate::makeScript(io::IStream* stream) {
    if (!AnimatedBundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mRadius != 10.0f, "radius", mRadius);
    lines.addIf(mTeam != 0, "team", mTeam);
    lines.addIf(!mControlPointName.empty(), "controlPointName", mControlPointName);
    lines.addIf(mSpawnGroupId != -1, "spawnGroupId", mSpawnGroupId);
    lines.addIf(mSecondSpawnGroupId != -1, "secondSpawnGroupId", mSecondSpawnGroupId);
    lines.addIf(mObjectSpawnerId != -1, "objectSpawnerId", mObjectSpawnerId);
    lines.addIf(mAreaValueTeam1 != 0, "areaValueTeam1", mAreaValueTeam1);
    lines.addIf(mAreaValueTeam2 != 0, "areaValueTeam2", mAreaValueTeam2);
    lines.addIf(mTimeToGetControl != 5.0f, "timeToGetControl", mTimeToGetControl);
    lines.addIf(mTimeToLoseControl != 5.0f, "timeToLoseControl", mTimeToLoseControl);
    lines.addIf(mDisableIfEnemyInsideRadius, "disableIfEnemyInsideRadius", 1);
    lines.addIf(mDisableWhenLosingControl, "disableWhenLosingControl", 1);
    lines.addIf(!mLoseControlWhenEnemyClose, "loseControlWhenEnemyClose", 0);
    lines.addIf(mLoseControlWhenNotClose, "loseControlWhenNotClose", 1);
    lines.addIf(mUnableToChangeTeam, "unableToChangeTeam", 1);
    lines.addIf(mOnlyTakeableByTeam != 0, "onlyTakeableByTeam", mOnlyTakeableByTeam);
    lines.addIf(mMinNrToTakeControl != 1, "minNrToTakeControl", mMinNrToTakeControl);
    for (const auto& [team, geometry] : mTeamGeometry)
        lines.add("setTeamGeometry", team, geometry);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
