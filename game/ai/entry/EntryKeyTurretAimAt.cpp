/*
 * Steers a gun by comparing its axes with the aim vector and feeding the two angle errors to
 * updateAngle. The errors stored in the statement link one call to the next, so they are read for
 * the change before they are overwritten.
 */
#include "game/ai/entry/EntryKeyTurretAimAt.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/MouseControl.h"
#include "game/ai/entry/TurretAim.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/templates/AITemplateControlInfo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Vec3;

int EntryKeyTurretAimAt::getTargetId() { return BAPSTAimAt; }

bool EntryKeyTurretAimAt::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryKeyTurretAimAt", __LINE__);
    TurretAimStatement aiming;
    TurretAim turret;
    if (!aiming.read(statement, "EntryKeyTurretAimAt", ok, finished) ||
        !computeTurretAim(aiming, bot, ok, finished, turret))
        return true;
    constexpr float pi = std::numbers::pi_v<float>;
    const quor::tal2::Mat4& T = turret.transformation;
    const Vec3& aim = turret.aim;
    // An aim at right angles to axis 1 gives acos(0) = 90 degrees and an error of 0; an aim
    // leaning 10 degrees toward that axis gives 80 - 90 = -10.
    const float pitchError = std::acos(std::clamp(T.at(1).dot(aim), -1.0f, 1.0f)) - pi / 2.0f;
    float yawError = std::acos(std::clamp(T.at(0).dot(aim), -1.0f, 1.0f)) - pi / 2.0f;
    // The arc cosine cannot tell front from back. For an aim behind the gun, 30 degrees becomes
    // 180 - 30 = 150, and -30 becomes -150.
    if (T.at(2).dot(aim) < 0.0f)
        yawError = (yawError >= 0.0f ? pi : -pi) - yawError;

    const AITemplateControlInfo& kind = *controlTemplateOf(turret.controls);
    quor::tal2::io::PlayerInput* input = bot->getPlayerInput();
    float vertical = input ? input->getInput(kind.getAimVerticalControl()) : 0.0f;
    float horizontal = input ? input->getInput(kind.getAimHorizontalControl()) : 0.0f;
    // The second argument is the change of the error since the value stored last.
    updateAngle(pitchError, pitchError - aiming.verticalError(), vertical, kind.getPitchSensitivity(),
        kind.getPitchLookAhead(), kind.getPitchScale());
    updateAngle(yawError, yawError - aiming.horizontalError(), horizontal, kind.getRollSensitivity(),
        kind.getRollLookAhead(), kind.getRollScale());
    setBotInput(bot, kind.getAimVerticalControl(), vertical);
    setBotInput(bot, kind.getAimHorizontalControl(), horizontal);
    aiming.verticalError() = pitchError;
    aiming.horizontalError() = yawError;
    ok = true;
    return true;
}

}  // namespace quor::gw::ai
