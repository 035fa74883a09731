/*
 * Fills the table of entry makers, which maps a class name to a function that builds that entry.
 * Each maker is an instance of one template, so the table can hold plain function pointers of a
 * single type for unrelated entry classes. Adding an entry takes its header and one line here.
 */
#include "game/ai/entry/EntryMakers.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/CarEntries.h"
#include "game/ai/entry/EntryInfanteryMoveTo.h"
#include "game/ai/entry/EntryInfanteryMoveToDirection.h"
#include "game/ai/entry/EntryInfanteryMoveToObject.h"
#include "game/ai/entry/EntryInfanteryResetControls.h"
#include "game/ai/entry/EntryInfoWrapper.h"
#include "game/ai/entry/EntryKeyTurretAimAt.h"
#include "game/ai/entry/EntryMouseTurretAimAt.h"
#include "game/ai/entry/EntryMouseTurretLookAt.h"
#include "game/ai/entry/EntryMoveToLightSoldier.h"
#include "game/ai/entry/EntryMoveToMediumSoldier.h"
#include "game/ai/entry/EntryMoveToObjectMediumSoldier.h"
#include "game/ai/entry/EntryPlaneAimAt.h"
#include "game/ai/entry/EntryPlaneMoveTo.h"
#include "game/ai/entry/EntryPlaneMoveToDirection.h"
#include "game/ai/entry/EntryPlaneMoveToObject.h"
#include "game/ai/entry/EntryPlaneResetControls.h"
#include "game/ai/entry/EntrySense.h"
#include "game/ai/entry/EntrySoldierPose.h"
#include "game/ai/entry/EntryTrigger.h"
#include "game/ai/entry/EntryTriggerContinously.h"
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/TankEntries.h"

namespace quor::gw::ai {

namespace {

// Entry must derive from BAPEntry and have a default constructor; otherwise the line that names it
// in the table does not compile.
template <class Entry>
BAPEntry* makeEntry() {
    // A new object is made on each call and handed over as a raw pointer, so whoever calls the
    // maker has to take ownership.
    return new Entry();
}

}  // namespace

void addVehicleEntryMakers() {
    // The reference matters: a plain auto would fill a copy and leave the shared table unchanged.
    auto& makers = bapEntryMakers();
    // The key and the template argument are written separately and the compiler does not compare
    // them, so a wrong pair would build the wrong entry without an error. The result of emplace is
    // not read either, so a name already taken passes silently.
    makers.emplace("EntryTrigger", &makeEntry<EntryTrigger>);
    makers.emplace("EntryTankMoveTo", &makeEntry<EntryTankMoveTo>);
    makers.emplace("EntryTankMoveToObject", &makeEntry<EntryTankMoveToObject>);
    makers.emplace("EntryTankResetControls", &makeEntry<EntryTankResetControls>);
    makers.emplace("EntryTankTurnTo", &makeEntry<EntryTankTurnTo>);
    makers.emplace("EntryTankMoveToDirection", &makeEntry<EntryTankMoveToDirection>);
    makers.emplace("EntryCarMoveTo", &makeEntry<EntryCarMoveTo>);
    makers.emplace("EntryCarMoveToDirection", &makeEntry<EntryCarMoveToDirection>);
    makers.emplace("EntryCarMoveToObject", &makeEntry<EntryCarMoveToObject>);
    makers.emplace("EntryCarResetControls", &makeEntry<EntryCarResetControls>);
    makers.emplace("EntryBoatMoveTo", &makeEntry<EntryBoatMoveTo>);
    makers.emplace("EntryBoatMoveToObject", &makeEntry<EntryBoatMoveToObject>);
    makers.emplace("EntryBoatResetControls", &makeEntry<EntryBoatResetControls>);
    makers.emplace("EntryBoatMoveToDirection", &makeEntry<EntryBoatMoveToDirection>);
    makers.emplace("EntryMoveToLight", &makeEntry<EntryMoveToLight>);
    makers.emplace("EntryMoveToMedium", &makeEntry<EntryMoveToMedium>);
    // The boat variant is registered as a class of its own under its own key, as is the one for
    // following an object below.
    makers.emplace("EntryMoveToMediumBoat", &makeEntry<EntryMoveToMediumBoat>);
    makers.emplace("EntryMoveToObjectMedium", &makeEntry<EntryMoveToObjectMedium>);
    makers.emplace("EntryMoveToObjectMediumBoat", &makeEntry<EntryMoveToObjectMediumBoat>);
    makers.emplace("EntryPlaneMoveTo", &makeEntry<EntryPlaneMoveTo>);
    makers.emplace("EntryPlaneMoveToDirection", &makeEntry<EntryPlaneMoveToDirection>);
    makers.emplace("EntryPlaneMoveToObject", &makeEntry<EntryPlaneMoveToObject>);
    makers.emplace("EntryPlaneAimAt", &makeEntry<EntryPlaneAimAt>);
    makers.emplace("EntryPlaneResetControls", &makeEntry<EntryPlaneResetControls>);
    // Keys are matched as text, so this spelling is part of the name and has to be the same
    // wherever the entry is asked for.
    makers.emplace("EntryTriggerContinously", &makeEntry<EntryTriggerContinously>);
    // The key-steered and the mouse-steered aim entry both answer BAPSTAimAt as their target id,
    // so the name is what tells them apart.
    makers.emplace("EntryKeyTurretAimAt", &makeEntry<EntryKeyTurretAimAt>);
    makers.emplace("EntryMouseTurretAimAt", &makeEntry<EntryMouseTurretAimAt>);
    makers.emplace("EntryMouseTurretLookAt", &makeEntry<EntryMouseTurretLookAt>);
    makers.emplace("EntrySense", &makeEntry<EntrySense>);
    makers.emplace("EntryInfoWrapper", &makeEntry<EntryInfoWrapper>);
    // The three infantry moves answer different target ids, since each serves its own kind of move
    // statement.
    makers.emplace("EntryInfanteryMoveTo", &makeEntry<EntryInfanteryMoveTo>);
    makers.emplace("EntryInfanteryMoveToObject", &makeEntry<EntryInfanteryMoveToObject>);
    makers.emplace("EntryInfanteryMoveToDirection", &makeEntry<EntryInfanteryMoveToDirection>);
    makers.emplace("EntryInfanteryResetControls", &makeEntry<EntryInfanteryResetControls>);
    makers.emplace("EntrySoldierPose", &makeEntry<EntrySoldierPose>);
    makers.emplace("EntryMoveToLightSoldier", &makeEntry<EntryMoveToLightSoldier>);
    makers.emplace("EntryMoveToMediumSoldier", &makeEntry<EntryMoveToMediumSoldier>);
    makers.emplace("EntryMoveToObjectMediumSoldier", &makeEntry<EntryMoveToObjectMediumSoldier>);
}

}  // namespace quor::gw::ai
