// The soldier's console commands: those on the active soldier, and the settings all soldiers share.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/area/AreaObject.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/game/spawner/ObjectSpawner.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::AreaObject;
using tal2::world::CID_AreaObjectTemplate;
using tal2::world::CID_GWSoldierTemplate;
using tal2::world::GWSoldier;
using tal2::world::CID_ObjectSpawnerTemplate;
using tal2::world::ObjectSpawner;
using T = tal2::world::GWSoldierTemplate;

// A constant pointer to the lookup function, not to a soldier. Calling it in a row's lambda finds
// the soldier that is active at that time.
constexpr auto activeSoldier = activeObjectOf<GWSoldier, CID_GWSoldierTemplate>;

ConsoleRow onActiveSoldier(const ConsoleRow& row) { return onActiveObject<GWSoldier, CID_GWSoldierTemplate>(row); }

constexpr auto activeSpawner = activeObjectOf<ObjectSpawner, CID_ObjectSpawnerTemplate>;

// Must name the same type and class id as activeSpawner, since the rows wrapped here use that
// pointer without testing it.
ConsoleRow onActiveSpawner(const ConsoleRow& row) {
    return onActiveObject<ObjectSpawner, CID_ObjectSpawnerTemplate>(row);
}

}  // namespace

// The rows of the other object kinds join this table at their places in the command order.
const ConsoleTable& objectCommands() {
    // Spawners, soldiers and areas share the object name, so the wrapper on a row decides which
    // kind of active object it works on. setTeam and team are not the same: the method calls
    // setTeam, while the property reads and writes the team on start. renderLines has no wrapper,
    // as it uses functions of the area class and needs no active object.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        onActiveSpawner(method("setTeam", [](int team) { activeSpawner()->setTeam(team); })),
        onActiveSpawner(property(
            "team", [] { return static_cast<int>(activeSpawner()->getTeamOnStart()); },
            [](int team) { activeSpawner()->setTeamOnStart(static_cast<unsigned int>(team)); })),
        onActiveSpawner(method("setActive", [](bool active) { activeSpawner()->setActive(active); })),
        onActiveSpawner(method("setOSId", [](int id) { activeSpawner()->setOSId(id); })),
        onActiveSpawner(method("getOSId", [] { return activeSpawner()->getOSId(); })),
        onActiveSpawner(property(
            "spawnOffset", [] { return activeSpawner()->getSpawnOffset(); },
            [](const tal2::Vec3& offset) { activeSpawner()->setSpawnOffset(offset); })),
        onActiveSoldier(method("handleDamage", [](float amount) { activeSoldier()->handleDamage(amount); })),
        onActiveSoldier(method("setFirstPerson", [](bool on) { activeSoldier()->setFirstPerson(on); })),
        onActiveSoldier(method("addItem",
            [](const std::string& name, int slot) { activeSoldier()->inventory().addItem(name, slot); })),
        onActiveSoldier(method("addKitByName",
            [](const std::string& name) { activeSoldier()->inventory().kit().addKitByName(name); })),
        onActiveSoldier(method("setAnimationState",
            [](int layer, const std::string& name) {
                // The command takes only the layer and the state name; the third argument is
                // always true when the call comes from the console.
                activeSoldier()->animator().setAnimationState(layer, name, true);
            })),
        onActiveSoldier(method("showAnimationStateInfo", [] { activeSoldier()->animator().showAnimationStateInfo(); })),
        onActiveObject<AreaObject, CID_AreaObjectTemplate>(method("addAbsolutePoint",
            [] { activeObjectOf<AreaObject, CID_AreaObjectTemplate>()->addAbsolutePoint(); })),
        property("renderLines", &AreaObject::getRenderLines, &AreaObject::setRenderLines),
    };
    return table;
}

// The value belongs to the soldier template class and not to one template, so the command works
// with no soldier active, though scripts find it under Admin.
const ConsoleTable& adminCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Admin", 2),
        property("collisionLatency", &T::getLatency, &T::setLatency),
    };
    return table;
}

// These speeds are static in the soldier template class, so one command changes them for all
// soldiers. The pose comes first, then the speeds, forward before backward.
const ConsoleTable& soldierCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Soldier", 2),
        method("setForwardSpeed", [](int pose, float forward, float backward) {
            T::setForwardSpeed(pose, forward, backward);
        }),
        method("setStrafeSpeed", [](int pose, float speed) { T::setStrafeSpeed(pose, speed); }),
        method("setWalkSpeedFactor", &T::setWalkSpeedFactor),
    };
    return table;
}

// Has the same object name as soldierCommands but access 1 instead of 2. The defaults row covers a
// whole table, so a command with the other access goes in the other table.
const ConsoleTable& soldierUserCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Soldier", 1),
        property("cameraShakeFactor", &T::getCameraShakeFactor, &T::setCameraShakeFactor),
    };
    return table;
}

}  // namespace quor::gw::bindings
