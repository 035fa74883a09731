/*
 * Works out which way the operated gun should point and hands the weapon, its transformation and
 * the aim vector to the caller. TurretAimStatement hides which of two statement families is behind
 * it; read must have returned true before its other methods are used, since they go to the
 * aircraft pointer whenever the seated one is null. computeTurretAim checks the break condition,
 * gathers the gun's parts, and tries the ballistic aim before the straight line.
 */
#include "game/ai/entry/TurretAim.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/MouseControl.h"
#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <numbers>

namespace quor::gw::ai {

namespace {

IPIMobile* turretMobileOf(Information* information) {
    return information ? dynamic_cast<IPIMobile*>(information->getPlugIn(IPTMobile)) : nullptr;
}

// A gun mounted on something moves with what carries it, as the bot knows it.
Vec3 shooterSpeed(Information* equipment, Bot* bot) {
    IPIMobile* mobile = turretMobileOf(equipment);
    IAIObject* object = equipment->getAIObject();
    // A gun without a mobile view of its own takes the speed of its primary object, read from the
    // record the bot's side holds of it. With neither, the speed is zero.
    if (!mobile && object && !object->isPrimary()) {
        IAIObject* carrier = object->getPrimaryObject();
        mobile = turretMobileOf(carrier ? lookUpInformation(carrier->getInformation(bot->getSide())) : nullptr);
    }
    return mobile ? mobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
}

}  // namespace

bool TurretAimStatement::read(BAPStatement* statement, const char* entry, bool& ok, bool& finished) {
    mSeated = dynamic_cast<BAPAAimAt*>(statement);
    // At most one of the two pointers is set, so a null test on mSeated is enough to pick the
    // family in the methods below.
    mAircraft = mSeated ? nullptr : dynamic_cast<BAPAAimAt3d*>(statement);
    // Neither family: the class check reports it and fails the statement.
    return mSeated || mAircraft || statementAs<BAPAAimAt>(statement, entry, ok, finished);
}

BAPCondition* TurretAimStatement::getBreakCondition() const {
    return mSeated ? mSeated->getBreakCondition() : mAircraft->getBreakCondition();
}

bool TurretAimStatement::getVectorToTarget(const Pos3& from, Vec3& out) {
    return mSeated ? mSeated->getVectorToTarget(from, out) : mAircraft->getVectorToTarget(from, out);
}

void TurretAimStatement::getPredictedPosition(Pos3& out) {
    if (mSeated) {
        mSeated->getPredictedPosition(out);
    } else {
        // The aircraft family fills a Vec3. Starting it from out keeps the caller's position if
        // the call writes nothing.
        Vec3 predicted = out;
        mAircraft->getPredictedPosition(predicted);
        out = predicted;
    }
}

float& TurretAimStatement::horizontalError() {
    return mSeated ? mSeated->getEntryAngles()[0] : mAircraft->getEntryFloats()[0];
}

float& TurretAimStatement::verticalError() {
    return mSeated ? mSeated->getEntryAngles()[1] : mAircraft->getEntryFloats()[1];
}

bool TurretAimStatement::getAimVec(Weapon& weapon, const Mat4& transformation, const Vec3& speed, Bot* bot, Vec3& aim) {
    const auto& kind = *weapon.getTemplate();
    if (mSeated)
        return mSeated->getAimVec(transformation, weapon.getProjectileOrigin(), speed, weapon.hasAsynchronousFire(),
            weapon.getActiveBarellOffset(), aim, 0.5f, kind.getDrag(), weapon.getExitVelocity(),
            weapon.getGravityModifier(), kind.getIndirect(), bot);
    return mAircraft->getAimVec(transformation, weapon.getProjectileOrigin(), speed, aim, 0.5f, kind.getDrag(),
        weapon.getExitVelocity(), weapon.getGravityModifier(), kind.getIndirect());
}

bool computeTurretAim(TurretAimStatement& statement, Bot* bot, bool& ok, bool& finished, TurretAim& out) {
    BAPCondition* stop = statement.getBreakCondition();
    // Tested before the gun is looked up, so a bot that has lost its equipment still ends ok when
    // the condition holds.
    if (stop && stop->evaluate(bot)) {
        ok = finished = true;
        // Overwrites the error left by the last tick, so that a small one is not mistaken for a
        // gun on target.
        statement.horizontalError() = std::numbers::pi_v<float>;
        return false;
    }
    finished = false;
    out.equipment = vehicleRecordOf(bot);
    out.weapon = activeWeaponOf(out.equipment);
    out.controls = out.equipment ? dynamic_cast<IPIControlInfo*>(out.equipment->getPlugIn(IPTControlInfo)) : nullptr;
    bool aimed = false;
    if (out.weapon && controlTemplateOf(out.controls)) {
        out.transformation = out.weapon->getAbsoluteTransformation();
        aimed = statement.getAimVec(*out.weapon, out.transformation, shooterSpeed(out.equipment, bot), bot, out.aim);
        Vec3 toTarget;
        // Reached when the ballistic aim gives no answer. The vector runs from the weapon's
        // position and is brought to unit length, since the aim is a direction and not a distance.
        if (!aimed && statement.getVectorToTarget(out.transformation.at(3), toTarget)) {
            out.aim = normalised(toTarget);
            aimed = true;
        }
    }
    // A missing weapon or control template ends here as well, because aimed is then still false.
    if (!aimed) {
        ok = false;
        finished = true;
        statement.horizontalError() = std::numbers::pi_v<float>;
    }
    return aimed;
}

}  // namespace quor::gw::ai
