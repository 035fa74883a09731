#include "game/ai/entry/EntryMakers.h"

#include "game/ai/api/AIPlanTypes.h"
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
}

}  // namespace quor::gw::ai
