#include "game/ai/entry/TurretAim.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/entry/EntryReads.h"
#include "game/ai/entry/MouseControl.h"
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
    if (!mobile && object && !object->isPrimary()) {
        IAIObject* carrier = object->getPrimaryObject();
        mobile = turretMobileOf(carrier ? lookUpInformation(carrier->getInformation(bot->getSide())) : nullptr);
    }
    return mobile ? mobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
}

bool ballisticAim(IAimStatement& statement, Bot* bot, const TurretAim& turret, const Vec3& speed, Vec3& aim) {
    Weapon& weapon = *turret.weapon;
    const auto& kind = *weapon.getTemplate();
    if (auto* seated = dynamic_cast<IAimAt*>(&statement))
        return seated->getAimVec(turret.transformation, weapon.getProjectileOrigin(), speed,
            weapon.hasAsynchronousFire(), weapon.getActiveBarellOffset(), aim, 0.5f, kind.getDrag(),
            weapon.getExitVelocity(), weapon.getGravityModifier(), kind.getIndirect(), bot);
    if (auto* aircraft = dynamic_cast<IAimAt3d*>(&statement))
        return aircraft->getAimVec(turret.transformation, weapon.getProjectileOrigin(), speed, aim, 0.5f,
            kind.getDrag(), weapon.getExitVelocity(), weapon.getGravityModifier(), kind.getIndirect());
    return false;
}

}  // namespace

bool computeTurretAim(IAimStatement& statement, Bot* bot, bool& ok, bool& finished, TurretAim& out) {
    BAPCondition* stop = statement.getBreakCondition();
    if (stop && stop->evaluate(bot)) {
        ok = finished = true;
        statement.setHorizontalAimError(std::numbers::pi_v<float>);
        return false;
    }
    finished = false;
    out.equipment = botEquipment(bot);
    out.weapon = activeWeaponOf(out.equipment);
    out.controls = out.equipment ? dynamic_cast<IPIControlInfo*>(out.equipment->getPlugIn(IPTControlInfo)) : nullptr;
    bool aimed = false;
    if (out.weapon && controlTemplateOf(out.controls)) {
        out.transformation = out.weapon->getAbsoluteTransformation();
        aimed = ballisticAim(statement, bot, out, shooterSpeed(out.equipment, bot), out.aim);
        Vec3 toTarget;
        if (!aimed && statement.getVectorToTarget(out.transformation.at(3), toTarget)) {
            out.aim = normalised(toTarget);
            aimed = true;
        }
    }
    if (!aimed) {
        ok = false;
        finished = true;
        statement.setHorizontalAimError(std::numbers::pi_v<float>);
    }
    return aimed;
}

}  // namespace quor::gw::ai
