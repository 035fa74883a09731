/*
 * Resolves the bot's current equipment handle to a record; a null bot gives null.
 */
#include "game/ai/plan/FlightMemory.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

Information* flownRecord(Bot* bot) { return bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr; }

}  // namespace quor::gw::ai
