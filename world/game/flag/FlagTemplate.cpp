#include "world/game/flag/FlagTemplate.h"

#include "world/game/flag/Flag.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

bool FlagTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    addItemLines(lines, 1.0f);
    lines.addIf(mRadius != 0.0f, "radius", mRadius);
    lines.addIf(mTimeToReSpawn != -1.0f, "timeToReSpawn", mTimeToReSpawn);
    return lines.writeTo(stream);
}

bool FlagBaseTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(!mFlagTemplate.empty(), "flagTemplate", mFlagTemplate);
    lines.addIf(mRadius != 0.0f, "radius", mRadius);
    lines.addIf(mTeam != 0, "team", mTeam);
    lines.addIf(mFlagPosition != Vec3(0, 0, 0) || mFlagRotation != Vec3(0, 0, 0), "setFlagLocation", mFlagPosition,
        mFlagRotation);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
