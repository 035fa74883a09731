#include "world/game/firearms/FireArmsBundleTemplate.h"

#include "world/game/firearms/FireArmsBundle.h"
#include "world/template/PlayerInputNames.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

bool FireArmsBundleTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    lines.addIf(mNumOfMag != 3, "numOfMag", mNumOfMag);
    lines.addIf(mInputFire != io::PIFire, "inputFire", playerInputScriptText(io::PlayerInputMap{mInputFire}));
    lines.addIf(mInputReload != io::PIAction, "inputReload", playerInputScriptText(io::PlayerInputMap{mInputReload}));
    lines.addIf(mReloadTime != 1.0f, "reloadTime", mReloadTime);
    lines.addIf(mRoundOfFire != 10.0f, "roundOfFire", mRoundOfFire);
    lines.addIf(mFireAllAtOnce, "fireAllAtOnce", 1);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
