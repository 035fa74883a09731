/*
 * Turns the bot's view onto the computed aim vector and keeps the remaining angles in the
 * statement. The gun's own transformation serves only the debug lines here; the steering works
 * from the camera.
 */
#include "game/ai/entry/EntryMouseTurretAimAt.h"

#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/MouseControl.h"
#include "game/ai/entry/TurretAim.h"
#include "game/ai/main/Checkpoints.h"

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

int EntryMouseTurretAimAt::getTargetId() { return BAPSTAimAt; }

bool EntryMouseTurretAimAt::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryMouseTurretAimAt", __LINE__);
    TurretAimStatement aiming;
    TurretAim turret;
    if (!aiming.read(statement, "EntryMouseTurretAimAt", ok, finished) ||
        !computeTurretAim(aiming, bot, ok, finished, turret))
        return true;
    // The position starts at the origin, so that is what the correction data receives if no
    // predicted position is written.
    Pos3 predicted(0.0f, 0.0f, 0.0f);
    aiming.getPredictedPosition(predicted);
    FireCorrectionData* correction = bot->getFireCorrectionData();
    // The aim is recorded only while the correction data asks for an update, and the flag is left
    // as it is.
    if (correction && correction->update) {
        correction->aimVector = turret.aim;
        correction->predictedPosition = predicted;
    }
    ok = true;
    // The look control works on copies that start from the stored errors; they are written back at
    // the end.
    float vertical = aiming.verticalError(), horizontal = aiming.horizontalError();
    mouseControlLookAtDirection(turret.aim, botCameraTransformation(bot), vertical, horizontal, 0.0f, turret.controls,
        bot->getPlayerInput(), nullptr);
    if (aiDebugRenderer) {
        const Vec3 at = turret.transformation.at(3);
        aiDebugRenderer->renderLine(at, at + turret.aim, 0xffu, 0.025f);
        aiDebugRenderer->renderLine(at, at + turret.transformation.at(2), 0x8888ffu, 0.025f);
    }
    aiming.verticalError() = vertical;
    aiming.horizontalError() = horizontal;
    return true;
}

}  // namespace quor::gw::ai
