// The spawn system's console commands: the spawnPointManager commands through which level scripts make and
// describe spawn groups (the group commands act on the selected group and apply only once one is
// selected), and the commands of the game's spawn-point template, which apply only while the active template
// is one.
#include "core/VectorConsole.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "game/rules/spawn/SpawnSystemCommands.h"
#include "world/template/SettingConsole.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

using namespace console;

// The cast is unchecked: it relies on the installed manager being a GWSpawnPointManager. Without a
// manager it gives null.
GWSpawnPointManager* manager() { return static_cast<GWSpawnPointManager*>(getGWSpawnPointManager()); }
// Looked up anew on each call, so a command follows the current selection. Null stands both for no
// manager and for no selected group.
GWSpawnGroup* group() { return manager() ? manager()->getGroupPtr() : nullptr; }
bool hasGroup() { return group() != nullptr; }

// A group field as a property, active while a group is selected.
template <class T, T GWSpawnGroup::*Field>
ConsoleRow groupProperty(const char* name) {
    // Neither function tests group() for null; the hasGroup condition on the row is what keeps
    // them from running without a selection. The field is a template argument, so the lambdas need
    // no captures.
    return property(name, [] { return group()->*Field; }, [](const T& value) { group()->*Field = value; })
        .activeWhen(hasGroup)
        .dynamic();
}

using SpawnRows = world::SettingConsole<GWSpawnPointTemplate, CID_GWSpawnPointTemplate, gwSpawnPointSettingRows,
    &GWSpawnPointTemplate::spawnSettings>;

}  // namespace

// Builds the table once, on the first call, and returns the same one afterwards. Some group
// properties do not read and write the same way: groupPos and groupActive read through getPos and
// getActive but write the plain fields, and groupIcon writes through setIcon. A value read back
// may therefore differ from the one just set. The template rows take their settings from
// gwSpawnPointSettingRows, so a setting's script name is kept in one place.
const ConsoleTable& spawnSystemCommands() {
    // Order matters here: each SetConsoleClassDefaults entry names the class for the rows that
    // follow it, so a row moved across the second one would change from spawnPointManager to
    // ObjectTemplate.
    static const ConsoleTable table{
        SetConsoleClassDefaults("spawnPointManager", 2),
        property("group", on(manager, &GWSpawnPointManager::getGroup), on(manager, &GWSpawnPointManager::setGroup))
            .dynamic()
            .returnType("unsigned int")
            .argType(0, "unsigned int"),
        property(
            "groupTeam", [] { return group()->team; },
            [](const int& team) {
                // A locked group ignores the command without a message: with enableToChangeTeam
                // false, setting team 2 leaves the old team. A script that needs the change has to
                // set groupEnableToChangeTeam first. The replicated update keeps to the same rule.
                if (group()->enableToChangeTeam)
                    group()->team = team;
            })
            .activeWhen(hasGroup)
            .dynamic(),
        property(
            "groupPos", [] { return group()->getPos(); }, [](const Vec3& position) { group()->position = position; })
            .activeWhen(hasGroup)
            .dynamic()
            .returnType("Math::Vec3")
            .argType(0, "Math::Vec3"),
        property(
            "groupIcon", [] { return group()->icon; }, [](const std::string& name) { group()->setIcon(name); })
            .activeWhen(hasGroup)
            .dynamic(),
        property(
            "groupActive", [] { return group()->getActive(false); }, [](const bool& on) { group()->active = on; })
            .activeWhen(hasGroup)
            .dynamic(),
        groupProperty<bool, &GWSpawnGroup::enableToChangeTeam>("groupEnableToChangeTeam"),
        groupProperty<bool, &GWSpawnGroup::onlyForAI>("onlyForAI"),
        groupProperty<bool, &GWSpawnGroup::onlyForHuman>("onlyForHuman"),
        method("showDummy", on(manager, &GWSpawnPointManager::showDummy)).dynamic(),
        method("createLines", on(manager, &GWSpawnPointManager::createLines)).dynamic(),
        method("listSpawnPoints", on(manager, &GWSpawnPointManager::listSpawnPoints)).dynamic(),
        method("listControlPoints", on(manager, &GWSpawnPointManager::listControlPoints)).dynamic(),
        method("listObjectSpawners", on(manager, &GWSpawnPointManager::listObjectSpawners)).dynamic(),

        SetConsoleClassDefaults("ObjectTemplate", 2),
        SpawnRows::row<&GWSpawnPointSettings::spawnRotation>(),
        SpawnRows::row<&GWSpawnPointSettings::spawnPositionOffset>(),
        SpawnRows::row<&GWSpawnPointSettings::spawnPreventionDelay>(),
        SpawnRows::row<&GWSpawnPointSettings::spawnId>(),
        SpawnRows::row<&GWSpawnPointSettings::group>(),
        SpawnRows::onTemplate(method("getSpawnId", [] { return SpawnRows::settings()->spawnId; }))
            .returnType("unsigned int"),
        SpawnRows::onTemplate(method("getGroup", [] { return SpawnRows::settings()->group; })),
        SpawnRows::row<&GWSpawnPointSettings::spawnAsParaTroper>(),
        SpawnRows::row<&GWSpawnPointSettings::aiEnterOnSpawn>(),
        SpawnRows::row<&GWSpawnPointSettings::enterOnSpawn>(),
        SpawnRows::row<&GWSpawnPointSettings::minSpawnHeight>(),
    };
    return table;
}

}  // namespace quor::gw
