// The AITemplatePlugIn console object: plug-ins made by type word and name, and the values of the active
// one. A command that configures one kind is found only while the active plug-in is of that kind (its id,
// and for the aircraft's rows its template kind 1); the controls read and write as the AI's player-input
// words, where the plug-in keeps their numbers.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplateCover.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/AITemplateRegistry.h"

namespace quor::gw::ai {

// File-local helpers under this file's own name: the folder's unity build joins the tables' files.
namespace template_plugin_commands {

using namespace bindings;
using Registry = AITemplatePlugInRegistry;
using Cover = AITemplateCover;
using Mobile = AITemplateMobile;
using Physical = AITemplatePhysical;
using Unit = AITemplateUnit;
using Armament = AITemplateArmament;
using Control = AITemplateControlInfo;
using Control3d = AITemplateControlInfo3d;

// The active plug-in when it answers the kind's id (and, from 0 on, its template kind); else null.
template <class Kind, int Id, int TemplateKind = -1>
Kind* activePlugInOfKind() {
    Registry* registry = aiTemplatePlugInManagerImpl();
    AITemplatePlugIn* plugIn = registry ? registry->getActiveTemplatePlugIn() : nullptr;
    if (!plugIn || plugIn->getId() != Id || (TemplateKind >= 0 && plugIn->getTemplateKind() != TemplateKind))
        return nullptr;
    return dynamic_cast<Kind*>(plugIn);
}

Cover* activeCover() { return activePlugInOfKind<Cover, 0>(); }
Physical* activePhysical() { return activePlugInOfKind<Physical, 1>(); }
Mobile* activeMobile() { return activePlugInOfKind<Mobile, 2>(); }
Unit* activeUnit() { return activePlugInOfKind<Unit, 3>(); }
Armament* activeArmament() { return activePlugInOfKind<Armament, 4>(); }
Control* activeControl() { return activePlugInOfKind<Control, 5>(); }
Control3d* activeControl3d() { return activePlugInOfKind<Control3d, 5, 1>(); }

template <auto Active>
bool hasActivePlugIn() {
    return Active() != nullptr;
}

// A value of the active plug-in of a kind, read and written through its accessor pair.
template <auto Active, class Get, class Set>
ConsoleRow plugInValue(const char* name, Get get, Set set) {
    return property(name, on(Active, get), on(Active, set)).dynamic();
}

// The rows written as functions look for their plug-in again: run other than through the console (which
// finds them only while it is active), they touch nothing.

// A control of the active plug-in of a kind as a player-input word; a word that names none gives -1.
template <auto Active, auto Get>
AIPlayerInput activeControlWord() {
    auto* plugIn = Active();
    return AIPlayerInput(plugIn ? static_cast<PlayerInputMap>((plugIn->*Get)()) : quor::tal2::io::PINone);
}
template <auto Active, auto Set>
void setActiveControlWord(AIPlayerInput control) {
    if (auto* plugIn = Active())
        (plugIn->*Set)(control.value);
}
template <auto Active, auto Get, auto Set>
ConsoleRow plugInControl(const char* name) {
    return whileExists(property(name, &activeControlWord<Active, Get>, &setActiveControlWord<Active, Set>),
        &hasActivePlugIn<Active>);
}

// The bit set of the controls of a group, as the plug-in's kind counts them.
template <unsigned int (Control::*Group)() const>
int activeControlBits() {
    Control* plugIn = activeControl();
    return plugIn ? static_cast<int>((plugIn->*Group)()) : 0;
}
template <unsigned int (Control::*Group)() const>
ConsoleRow controlBits(const char* name) {
    return whileExists(readProperty(name, &activeControlBits<Group>), &hasActivePlugIn<&activeControl>);
}

// A word that names no class gives 6, all classes.
void setActiveStrType(CombatStrengthType type) {
    if (Physical* physical = activePhysical())
        physical->setStrType(type);
}
// The unit refuses an index outside its table with an error.
void setActiveBattleStrength(int index, int value) {
    if (Unit* unit = activeUnit())
        unit->setBattleStrength(index, value);
}
void setActiveStrategicStrength(int index, int value) {
    if (Unit* unit = activeUnit())
        unit->setStrategicStrength(index, value);
}

template <auto Active>
ConsoleRow whilePlugIn(const ConsoleRow& row) {
    return whileExists(row, &hasActivePlugIn<Active>);
}

const quor::tal2::ConsoleTable& commandTable() {
    using console_names::kVec3;
    static const ConsoleTable table{
        SetConsoleClassDefaults("AITemplatePlugIn", 2),
        method("create", on(&aiTemplatePlugInManagerImpl, &Registry::create)).dynamic(),
        property("active", on(&aiTemplatePlugInManagerImpl, &Registry::getActive),
            on(&aiTemplatePlugInManagerImpl, &Registry::setActive))
            .dynamic(),
        plugInValue<&activeCover>("coverValue", &Cover::getCoverValue, &Cover::setCoverValue),
        plugInValue<&activeCover>("transparency", &Cover::getTransparency, &Cover::setTransparency),
        plugInValue<&activeMobile>("vehicleNumber", &Mobile::getVehicleNumber, &Mobile::setVehicleNumber),
        plugInValue<&activeMobile>("maxSpeed", &Mobile::getMaxSpeed, &Mobile::setMaxSpeed),
        plugInValue<&activeMobile>("lodHeight", &Mobile::getLodHeight, &Mobile::setLodHeight),
        plugInValue<&activeMobile>("turnRadius", &Mobile::getTurnRadius, &Mobile::setTurnRadius),
        plugInValue<&activeMobile>("coverSearchRadius", &Mobile::getCoverSearchRadius, &Mobile::setCoverSearchRadius),
        plugInValue<&activeMobile>("avoidCollisionLookAhead", &Mobile::getAvoidCollisionLookAhead,
            &Mobile::setAvoidCollisionLookAhead),
        plugInValue<&activeMobile>("isTurnable", &Mobile::getIsTurnable, &Mobile::setIsTurnable),
        method("setSoundSphereRadius", on(&activeMobile, &Mobile::setSoundSphereRadius)).dynamic(),
        method("setHearingProbability", on(&activeMobile, &Mobile::setHearingProbability)).dynamic(),
        method("getStrType", on(&activePhysical, &Physical::getStrType)).dynamic(),
        whilePlugIn<&activePhysical>(method("setStrType", setActiveStrType)),
        method("setIsAntiAircraft", on(&activeArmament, &Armament::setIsAntiAircraft)).dynamic(),
        plugInValue<&activeUnit>("equipmentType", &Unit::getEquipmentType, &Unit::setEquipmentType),
        whilePlugIn<&activeUnit>(method("setBattleStrength", setActiveBattleStrength)),
        whilePlugIn<&activeUnit>(method("setStrategicStrength", setActiveStrategicStrength)),
        plugInControl<&activeUnit, &Unit::getSelectKey, &Unit::setSelectKey>("selectKey"),
        method("setUseNoPathfindingToGetToObject", on(&activeUnit, &Unit::setUseNoPathfindingToGetToObject)).dynamic(),
        method("setHasExposedSoldier", on(&activeUnit, &Unit::setHasExposedSoldier)).dynamic(),
        method("setAlwaysTargetSoldier", on(&activeUnit, &Unit::setAlwaysTargetSoldier)).dynamic(),

        controlBits<&Control::getDriveControls>("driveControls"),
        controlBits<&Control::getAimControls>("aimControls"),
        controlBits<&Control::getLookControls>("lookControls"),
        plugInValue<&activeControl>("throttleSensitivity", &Control::getThrottleSensitivity,
            &Control::setThrottleSensitivity),
        plugInValue<&activeControl>("pitchSensitivity", &Control::getPitchSensitivity, &Control::setPitchSensitivity),
        plugInValue<&activeControl>("rollSensitivity", &Control::getRollSensitivity, &Control::setRollSensitivity),
        plugInValue<&activeControl>("yawSensitivity", &Control::getYawSensitivity, &Control::setYawSensitivity),
        plugInValue<&activeControl>("throttleLookAhead", &Control::getThrottleLookAhead,
            &Control::setThrottleLookAhead),
        plugInValue<&activeControl>("pitchLookAhead", &Control::getPitchLookAhead, &Control::setPitchLookAhead),
        plugInValue<&activeControl>("rollLookAhead", &Control::getRollLookAhead, &Control::setRollLookAhead),
        plugInValue<&activeControl>("yawLookAhead", &Control::getYawLookAhead, &Control::setYawLookAhead),
        plugInValue<&activeControl>("throttleScale", &Control::getThrottleScale, &Control::setThrottleScale),
        plugInValue<&activeControl>("pitchScale", &Control::getPitchScale, &Control::setPitchScale),
        plugInValue<&activeControl>("rollScale", &Control::getRollScale, &Control::setRollScale),
        plugInValue<&activeControl>("yawScale", &Control::getYawScale, &Control::setYawScale),
        plugInValue<&activeControl>("lookVerticalSensitivity", &Control::getLookVerticalSensitivity,
            &Control::setLookVerticalSensitivity),
        plugInValue<&activeControl>("lookHorizontalSensitivity", &Control::getLookHorizontalSensitivity,
            &Control::setLookHorizontalSensitivity),
        plugInValue<&activeControl>("lookVerticalLookAhead", &Control::getLookVerticalLookAhead,
            &Control::setLookVerticalLookAhead),
        plugInValue<&activeControl>("lookHorizontalLookAhead", &Control::getLookHorizontalLookAhead,
            &Control::setLookHorizontalLookAhead),
        plugInValue<&activeControl>("lookVerticalScale", &Control::getLookVerticalScale,
            &Control::setLookVerticalScale),
        plugInValue<&activeControl>("lookHorizontalScale", &Control::getLookHorizontalScale,
            &Control::setLookHorizontalScale),
        plugInValue<&activeControl>("maxSpeedBumpinessFallOff", &Control::getMaxSpeedBumpinessFallOff,
            &Control::setMaxSpeedBumpinessFallOff),
        plugInControl<&activeControl, &Control::getDriveThrottleControl, &Control::setDriveThrottleControl>(
            "driveThrottleControl"),
        plugInControl<&activeControl, &Control::getDriveTurnControl, &Control::setDriveTurnControl>("driveTurnControl"),
        plugInControl<&activeControl, &Control::getAimVerticalControl, &Control::setAimVerticalControl>(
            "aimVerticalControl"),
        plugInControl<&activeControl, &Control::getAimHorizontalControl, &Control::setAimHorizontalControl>(
            "aimHorizontalControl"),
        plugInControl<&activeControl, &Control::getLookVerticalControl, &Control::setLookVerticalControl>(
            "lookVerticalControl"),
        plugInControl<&activeControl, &Control::getLookHorizontalControl, &Control::setLookHorizontalControl>(
            "lookHorizontalControl"),
        // Degrees in; the plug-in keeps radians, clamped to a half turn either way.
        method("setCameraRelativeMinRotationDeg", on(&activeControl, &Control::setCameraRelativeMinRotationDeg))
            .dynamic()
            .argType(0, kVec3),
        method("setCameraRelativeMaxRotationDeg", on(&activeControl, &Control::setCameraRelativeMaxRotationDeg))
            .dynamic()
            .argType(0, kVec3),
        // The aircraft's angles are kept as given, unlike the camera's limits.
        plugInValue<&activeControl3d>("maxClimbAngle", &Control3d::getMaxClimbAngle, &Control3d::setMaxClimbAngle),
        plugInValue<&activeControl3d>("maxRollAngle", &Control3d::getMaxRollAngle, &Control3d::setMaxRollAngle),
        plugInControl<&activeControl3d, &Control3d::getDriveRollControl, &Control3d::setDriveRollControl>(
            "driveRollControl"),
        plugInControl<&activeControl3d, &Control3d::getDrivePitchControl, &Control3d::setDrivePitchControl>(
            "drivePitchControl"),
        plugInControl<&activeControl3d, &Control3d::getAimThrottleControl, &Control3d::setAimThrottleControl>(
            "aimThrottleControl"),
        plugInControl<&activeControl3d, &Control3d::getAimRollControl, &Control3d::setAimRollControl>("aimRollControl"),
    };
    return table;
}

}  // namespace template_plugin_commands

const quor::tal2::ConsoleTable& aiTemplatePlugInCommands() { return template_plugin_commands::commandTable(); }

}  // namespace quor::gw::ai
