#pragma once
// The game-object console bindings in their registration order: one slot per group, and within the
// ObjectTemplate group one per template family. Each slot is a table function whose table opens with its
// group's defaults row (SetConsoleClassDefaults("ObjectTemplate", 2) ...) and lists the family's rows in
// the order of its command tables. Until a family's rows exist its slot is an empty table in
// CommandSlots.cpp; the family's <Family>Commands.cpp then defines it. The list keeps slot order however
// the tables are built.
#include "core/ConsoleBinding.h"

#include <span>

namespace quor::gw::bindings {

using tal2::ConsoleTable;

// "Object", access 2: the commands on the active object, then the static Object.renderLines (in
// SoldierCommands.cpp).
const ConsoleTable& objectCommands();

// "ObjectTemplate", access 2: the commands on the active template, family by family.
const ConsoleTable& soldierTemplateCommands();
const ConsoleTable& animatedBundleTemplateCommands();
const ConsoleTable& itemTemplateCommands();
// The kit commands' two rows, then the recoil, view and HUD commands' five.
const ConsoleTable& handFireArmsTemplateCommands();
const ConsoleTable& fireArmsTemplateCommands();
const ConsoleTable& fireArmsBundleTemplateCommands();
const ConsoleTable& projectileTemplateCommands();
const ConsoleTable& objectSpawnerTemplateCommands();
const ConsoleTable& flagTemplateCommands();
const ConsoleTable& flagBaseTemplateCommands();
const ConsoleTable& playerControlObjectTemplateCommands();
const ConsoleTable& seatTemplateCommands();
const ConsoleTable& kitPartTemplateCommands();
const ConsoleTable& activeKitPartTemplateCommands();
const ConsoleTable& kitTemplateCommands();
const ConsoleTable& supplyDepotTemplateCommands();
const ConsoleTable& sonarTemplateCommands();
const ConsoleTable& obstacleTemplateCommands();
const ConsoleTable& areaObjectTemplateCommands();
// The control point's twenty rows, then its eleven skeleton rows.
const ConsoleTable& controlPointTemplateCommands();
// The objective kinds' six rows, then the static ObjectTemplate.setObjectiveCompletetionString1.
const ConsoleTable& objectiveTemplateCommands();

// "objectiveManager", access 2: the commands on the objective manager.
const ConsoleTable& objectiveManagerCommands();
// "Admin", access 2: Admin.collisionLatency.
const ConsoleTable& adminCommands();
// "Soldier", access 2: the class-wide soldier speeds.
const ConsoleTable& soldierCommands();
// "Soldier", access 1: Soldier.cameraShakeFactor.
const ConsoleTable& soldierUserCommands();

struct CommandSlot {
    const char* name;
    const ConsoleTable& (*table)();
};

// Every slot, in registration order.
std::span<const CommandSlot> commandSlots();
// The bindings of the slots' tables, slot after slot.
tal2::ConsoleObjectList collectCommands(std::span<const CommandSlot> slots);
// The bindings the game-object module registers: those of every slot, in slot order.
const tal2::ConsoleObjectList& gameObjectCommands();

}  // namespace quor::gw::bindings
