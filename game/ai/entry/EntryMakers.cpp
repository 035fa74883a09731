#include "game/ai/entry/EntryMakers.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/entry/EntryPlaneAimAt.h"
#include "game/ai/entry/EntryPlaneMoveTo.h"
#include "game/ai/entry/EntryPlaneMoveToDirection.h"
#include "game/ai/entry/EntryPlaneMoveToObject.h"
#include "game/ai/entry/EntryPlaneResetControls.h"
#include "game/ai/entry/EntryInfoWrapper.h"
#include "game/ai/entry/EntryKeyTurretAimAt.h"
#include "game/ai/entry/EntryMouseTurretAimAt.h"
#include "game/ai/entry/EntryMouseTurretLookAt.h"
#include "game/ai/entry/EntrySense.h"
#include "game/ai/entry/EntryTrigger.h"
#include "game/ai/entry/EntryTriggerContinously.h"

namespace quor::gw::ai {

namespace {

template <class Entry>
BAPEntry* makeEntry() {
    return new Entry();
}

}  // namespace

void addVehicleEntryMakers() {
    auto& makers = bapEntryMakers();
    makers.emplace("EntryTrigger", &makeEntry<EntryTrigger>);
    makers.emplace("EntryPlaneMoveTo", &makeEntry<EntryPlaneMoveTo>);
    makers.emplace("EntryPlaneMoveToDirection", &makeEntry<EntryPlaneMoveToDirection>);
    makers.emplace("EntryPlaneMoveToObject", &makeEntry<EntryPlaneMoveToObject>);
    makers.emplace("EntryPlaneAimAt", &makeEntry<EntryPlaneAimAt>);
    makers.emplace("EntryPlaneResetControls", &makeEntry<EntryPlaneResetControls>);
    makers.emplace("EntryTriggerContinously", &makeEntry<EntryTriggerContinously>);
    makers.emplace("EntryKeyTurretAimAt", &makeEntry<EntryKeyTurretAimAt>);
    makers.emplace("EntryMouseTurretAimAt", &makeEntry<EntryMouseTurretAimAt>);
    makers.emplace("EntryMouseTurretLookAt", &makeEntry<EntryMouseTurretLookAt>);
    makers.emplace("EntrySense", &makeEntry<EntrySense>);
    makers.emplace("EntryInfoWrapper", &makeEntry<EntryInfoWrapper>);
}

}  // namespace quor::gw::ai
