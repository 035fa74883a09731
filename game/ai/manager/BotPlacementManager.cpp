#include "game/ai/manager/BotPlacementManager.h"

#include "core/Debug.h"
#include "game/api/IGame.h"
#include "io/api/Console.h"

#include <sstream>

namespace quor::gw::ai {

namespace {

// The program's manager, in the slot from its construction on.
BotPlacementManager& programPlacementManager() {
    static BotPlacementManager instance;
    return instance;
}

// Made with the program's statics, as the game server asks for placements before any module starts.
[[maybe_unused]] BotPlacementManager& gBotPlacementManager = programPlacementManager();

bool isPlayingSide(int side) { return side == 1 || side == 2; }

// x/y/z, each as the stream writes a float by default.
std::string slashedText(const quor::tal2::BaseVector3<float>& v) {
    std::ostringstream text;
    text << v.x << '/' << v.y << '/' << v.z;
    return text.str();
}

}  // namespace

BotPlacementManager::BotPlacementManager() {
    if (!botPlacementManager)
        botPlacementManager = this;
}

BotPlacementManager::~BotPlacementManager() {
    if (botPlacementManager == this)
        botPlacementManager = nullptr;
}

BotPlacementManager* botPlacementManagerImpl() {
    programPlacementManager();
    return dynamic_cast<BotPlacementManager*>(botPlacementManager);
}

bool BotPlacementManager::addPlacement(const std::string& name, const quor::tal2::Pos3& position,
    const quor::tal2::Vec3& rotation, const std::string& firstScriptValue, int side,
    const std::string& secondScriptValue) {
    // The console passes any number; only the two playing sides have lists.
    if (!isPlayingSide(side)) {
        quor::tal2::debugError() << "addPlacement " << name << " refused: side " << side << " is not 1 or 2";
        return false;
    }
    placements[side - 1].push_back(BotPlacement{name, position, rotation, firstScriptValue, secondScriptValue});
    return true;
}

const std::list<BotPlacement>& BotPlacementManager::getPlacements(int side) const {
    return isPlayingSide(side) ? placements[side - 1] : mNoPlacements;
}

bool BotPlacementManager::spawnBot(int side) {
    if (!isPlayingSide(side)) {
        quor::tal2::debugError() << "spawnBot refused: side " << side << " is not 1 or 2";
        return false;
    }
    if (placements[side - 1].empty())
        return false;
    // The bot count and the new bot's name need the bot manager; the placement waits for one.
    if (!botManager) {
        quor::tal2::debugError() << "spawnBot " << side << ": no bot manager, the placement is kept";
        return false;
    }
    const BotPlacement placement = placements[side - 1].front();
    placements[side - 1].pop_front();
    const std::string name = game ? game->getRandomNameForTeam(static_cast<unsigned int>(side)) : std::string();
    const std::string botCount = std::to_string(static_cast<unsigned int>(botManager->getBotCount()));
    // The script is to make the bot; a bot made before it does not count.
    Bot* const before = botManager->getLastCreatedBot();
    bool ran = false;
    if (quor::tal2::io::mainConsole)
        ran = quor::tal2::io::mainConsole->run("ai/spawnBot", placement.name, slashedText(placement.position),
            slashedText(placement.rotation), placement.firstScriptValue, std::to_string(side), botCount,
            placement.secondScriptValue, std::string(), quor::tal2::io::Console::ignoredString_);
    Bot* bot = botManager ? botManager->getLastCreatedBot() : nullptr;
    if (!bot || bot == before)
        return false;
    bot->setName(name);
    return ran;
}

}  // namespace quor::gw::ai
