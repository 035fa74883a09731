/*
 * Turns the view toward a look statement's direction and reports progress through the statement's
 * entry state. The exits that steer nothing store half a turn as the angle left, so an old small
 * angle cannot pass for a view already on the direction. Finishing is left to the break condition
 * or to missing controls, not to reaching the direction.
 */
#include "game/ai/entry/EntryMouseTurretLookAt.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/MouseControl.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"

#include <numbers>

namespace quor::gw::ai {

int EntryMouseTurretLookAt::getTargetId() { return BAPSTLookAt; }

bool EntryMouseTurretLookAt::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryMouseTurretLookAt", __LINE__);
    auto* look = statementAs<BAPALook>(statement, "EntryMouseTurretLookAt", ok, finished);
    if (!look)
        return true;
    constexpr float pi = std::numbers::pi_v<float>;
    // The entry state: the horizontal angle left to turn, then the last view direction.
    float* remaining = look->getEntryState();
    BAPCondition* stop = look->getBreakCondition();
    if (stop && stop->evaluate(bot)) {
        ok = finished = true;
        *remaining = pi;
        return true;
    }
    finished = false;
    Information* equipment = vehicleRecordOf(bot);
    auto* controls = equipment ? dynamic_cast<IPIControlInfo*>(equipment->getPlugIn(IPTControlInfo)) : nullptr;
    if (!controlTemplateOf(controls)) {
        ok = false;
        finished = true;
        *remaining = pi;
        return true;
    }
    // A direction that cannot be had fails this call but leaves finished false, unlike missing
    // controls, which end the statement.
    const Vec3 direction = look->getLookDirection(ok);
    if (!ok) {
        *remaining = pi;
        return true;
    }
    // Until the look control has an angle to give, the view counts as half a turn away.
    float vertical = 0.0f, horizontal = pi;
    // Taken before the look control runs, so the view direction stored below is the one this call
    // started from.
    const Mat4 camera = botCameraTransformation(bot);
    mouseControlLookAtDirection(normalised(direction), camera, vertical, horizontal, look->getLookSetting(), controls,
        bot->getPlayerInput(), nullptr);
    *remaining = horizontal;
    const Vec3& viewed = camera.at(2);
    // The entry state needs room for four floats: the angle at index 0 and the view direction at 1
    // to 3. The vertical angle is not kept.
    remaining[1] = viewed.x;
    remaining[2] = viewed.y;
    remaining[3] = viewed.z;
    return true;
}

}  // namespace quor::gw::ai
