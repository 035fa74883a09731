#include "game/ai/entry/EntryMakers.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/entry/EntryPlaneAimAt.h"
#include "game/ai/entry/EntryPlaneMoveTo.h"
#include "game/ai/entry/EntryPlaneMoveToDirection.h"
#include "game/ai/entry/EntryPlaneMoveToObject.h"
#include "game/ai/entry/EntryPlaneResetControls.h"
#include "game/ai/entry/EntryTrigger.h"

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
}

}  // namespace quor::gw::ai
