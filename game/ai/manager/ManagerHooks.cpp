/*
 * Installs the module's three factory functions in the global creation hooks and takes them out
 * again, deciding for each hook on its own.
 */
#include "game/ai/manager/ManagerHooks.h"

#include "game/ai/manager/AILODManager.h"
#include "game/ai/manager/AIRadio.h"
#include "game/ai/manager/BotManager.h"

namespace quor::gw::ai {

void fillManagerHooks() {
    if (!createBotManager)
        createBotManager = &BotManager::create;
    if (!createAIRadio)
        createAIRadio = &AIRadio::create;
    if (!createAILODManager)
        createAILODManager = &AILODManager::create;
}

void releaseManagerHooks() {
    // Comparing with the module's own factory leaves a hook alone when it holds somebody else's
    // function.
    if (createBotManager == &BotManager::create)
        createBotManager = nullptr;
    if (createAIRadio == &AIRadio::create)
        createAIRadio = nullptr;
    if (createAILODManager == &AILODManager::create)
        createAILODManager = nullptr;
}

}  // namespace quor::gw::ai
