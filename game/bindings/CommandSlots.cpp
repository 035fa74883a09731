/*
 * Joins the console commands of the game-object families into one list whose order is set by an
 * array of table functions. The array holds only names and function addresses, so listing a slot
 * builds no table; that waits until collectCommands calls the function. gameObjectCommands does
 * this once for the whole array and keeps the result.
 */
#include "game/bindings/CommandSlots.h"

#include <iterator>

namespace quor::gw::bindings {

namespace {

// Order matters because the first row of a name whose target exists serves. A hand-held firearm
// also answers the firearm rows, so its own slot comes before theirs. Soldier has two slots
// because its commands have two access levels.
constexpr CommandSlot kCommandSlots[] = {
    {"Object", objectCommands},
    {"ObjectTemplate: soldiers", soldierTemplateCommands},
    {"ObjectTemplate: animated bundles", animatedBundleTemplateCommands},
    {"ObjectTemplate: items", itemTemplateCommands},
    {"ObjectTemplate: hand firearms", handFireArmsTemplateCommands},
    {"ObjectTemplate: firearms", fireArmsTemplateCommands},
    {"ObjectTemplate: firearm bundles", fireArmsBundleTemplateCommands},
    {"ObjectTemplate: projectiles", projectileTemplateCommands},
    {"ObjectTemplate: object spawners", objectSpawnerTemplateCommands},
    {"ObjectTemplate: flags", flagTemplateCommands},
    {"ObjectTemplate: flag bases", flagBaseTemplateCommands},
    {"ObjectTemplate: player control objects", playerControlObjectTemplateCommands},
    {"ObjectTemplate: seats", seatTemplateCommands},
    {"ObjectTemplate: kit parts", kitPartTemplateCommands},
    {"ObjectTemplate: active kit parts", activeKitPartTemplateCommands},
    {"ObjectTemplate: kits", kitTemplateCommands},
    {"ObjectTemplate: supply depots", supplyDepotTemplateCommands},
    {"ObjectTemplate: sonars", sonarTemplateCommands},
    {"ObjectTemplate: obstacles", obstacleTemplateCommands},
    {"ObjectTemplate: area objects", areaObjectTemplateCommands},
    {"ObjectTemplate: control points", controlPointTemplateCommands},
    {"ObjectTemplate: objectives", objectiveTemplateCommands},
    {"objectiveManager", objectiveManagerCommands},
    {"Admin", adminCommands},
    {"Soldier", soldierCommands},
    {"Soldier (end user)", soldierUserCommands},
};

}  // namespace

std::span<const CommandSlot> commandSlots() { return kCommandSlots; }

tal2::ConsoleObjectList collectCommands(std::span<const CommandSlot> slots) {
    tal2::ConsoleObjectList all;
    for (const CommandSlot& slot : slots) {
        const tal2::ConsoleObjectList& objects = slot.table().objects();
        // Appending keeps slot order and removes no duplicates: tables of 2 and 3 entries give 5,
        // the second table's starting at index 2.
        all.insert(all.end(), objects.begin(), objects.end());
    }
    return all;
}

const tal2::ConsoleObjectList& gameObjectCommands() {
    // Filled on the first call and never collected again.
    static const tal2::ConsoleObjectList list = collectCommands(commandSlots());
    return list;
}

}  // namespace quor::gw::bindings
