// The commands of objective mode: those on the objective templates, the class-wide completion keys of the
// timer objectives, and those on the level's objective manager.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/objective/CompositeObjective.h"
#include "world/game/objective/DestroyTargetObjective.h"
#include "world/game/objective/TimerObjective.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ANDCompositeObjectiveTemplate;
using tal2::world::CID_DestroyTargetObjectiveTemplate;
using tal2::world::CID_ObjectiveTemplate;
using tal2::world::CID_TimerObjectiveTemplate;
using tal2::world::IObjectiveManager;
using tal2::world::objectiveManager;
using Composite = tal2::world::CompositeObjectiveTemplate;
using Objective = tal2::world::ObjectiveTemplate;
using Timer = tal2::world::TimerObjectiveTemplate;

using ObjectiveSettings = tal2::world::ObjectiveSettings;
// The settings of the objective kind of template class C.
template <unsigned int C>
using ObjectiveRows =
    tal2::world::SettingConsole<Objective, C, tal2::world::objectiveSettingRows, &Objective::objectiveSettings>;
using AnyObjectiveRows = ObjectiveRows<CID_ObjectiveTemplate>;
using TimerRows = ObjectiveRows<CID_TimerObjectiveTemplate>;
using TargetRows = ObjectiveRows<CID_DestroyTargetObjectiveTemplate>;

// The class id is that of the AND composite, while the pointer type is the general composite
// template. A further kind of composite would need its own id here and in the row that uses this
// function.
Composite* composite() { return activeTemplateOf<Composite, CID_ANDCompositeObjectiveTemplate>(); }

}  // namespace

// One table serves several objective kinds, and the class id in the row type picks which kind a
// row is for. The delay, team and name rows use the general objective id, timeLimit the timer's
// and targetName the destroy target's, although all of them read the same objectiveSettings
// member.
const ConsoleTable& objectiveTemplateCommands() {
    // setObjectiveCompletetionString1 calls a static function and is not wrapped in onActive, so
    // it needs no active template and its effect is not tied to one timer. The spelling is part of
    // the command name that scripts type, so changing it here would break their lines.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        AnyObjectiveRows::row<&ObjectiveSettings::objectiveDelay>(),
        AnyObjectiveRows::row<&ObjectiveSettings::team>(),
        AnyObjectiveRows::row<&ObjectiveSettings::objectiveName>(),
        TimerRows::row<&ObjectiveSettings::timeLimit>(),
        TargetRows::row<&ObjectiveSettings::targetName>(),
        onActive<Composite, CID_ANDCompositeObjectiveTemplate>(
            method("addObjectiveSpawnerToComposite", on(composite, &Composite::addObjectiveSpawnerToComposite))),
        method("setObjectiveCompletetionString1",
            [](const std::string& key, int team) { Timer::setObjectiveCompletetionString1(key, team); }),
    };
    return table;
}

// These commands act on the objective manager instead of an active template, so no row has an
// onActive wrapper. Every row after the defaults is marked dynamic, and a new one should follow
// suit.
const ConsoleTable& objectiveManagerCommands() {
    // The rows hold the address of objectiveManager and member pointers, so building the table
    // calls nothing on the manager; that happens only when a command runs.
    static const ConsoleTable table{
        SetConsoleClassDefaults("objectiveManager", 2),
        property("defenderLoseTicketsOnDeath", on(&objectiveManager, &IObjectiveManager::getDefenderLoseTicketsOnDeath),
            on(&objectiveManager, &IObjectiveManager::setDefenderLoseTicketsOnDeath))
            .dynamic(),
        property("attackerLoseTicketsOnDeath", on(&objectiveManager, &IObjectiveManager::getAttackerLoseTicketsOnDeath),
            on(&objectiveManager, &IObjectiveManager::setAttackerLoseTicketsOnDeath))
            .dynamic(),
        method("setDefender", on(&objectiveManager, &IObjectiveManager::setDefender)).dynamic(),
        method("setRootObjectSpawner", on(&objectiveManager, &IObjectiveManager::setRootObjectSpawner)).dynamic(),
        method("registerObjectSpawner", on(&objectiveManager, &IObjectiveManager::registerObjectSpawner)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::bindings
