/*
 * Keeps a bot's lasting data and stands between its decisions and its game player. Control values
 * gather in one input record that persists between ticks, so an input holds its value until
 * something sets it again. resetAllControls only changes that record; the player gets the values
 * when updatePlayerAction hands it over. The player may be missing, and the getters then answer
 * with neutral values such as -1, 0 or an empty name.
 */
#include "game/ai/bot/BotRecord.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotMemory.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPDebugger.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

using namespace quor::tal2::io;

namespace {

// The inputs a bot drives.
constexpr int kMappedInputs[] = {PIYaw, PIPitch, PIRoll, PIThrottle, PIMouseLookX, PIMouseLookY, PIFire, PIUse,
    PIMenuSelect1, PIMenuSelect2, PIMenuSelect3, PIMenuSelect4, PIMenuSelect5, PIMenuSelect6, PIMenuSelect7,
    PIMenuSelect8, PIMenuSelect9, PIAltFire, PIReload, PILie, PICrouch};

// Whether the handle names a record of that type; false for a handle that does not resolve.
bool equipmentIs(unsigned int handle, InformationType type) {
    Information* record = lookUpInformation(handle);
    return record && record->isOfType(type);
}

}  // namespace

// Takes ownership of the player and the memory, so the caller must not delete them. The memory
// starts with -1, the same value getActiveBehaviour gives when there is no memory.
BotRecord::BotRecord(AIPlayer* player, unsigned int botId, int side, BotMemory* memory, int harmlessThreshold)
    : mPlayer(player), mBotId(botId), mSide(side), mInput(checkPointer(new (std::nothrow) PlayerInput())),
      mMemory(memory), mScriptContext(checkPointer(new (std::nothrow) BAPContext())),
      mHarmlessThreshold(harmlessThreshold) {
    if (mInput)
        for (int id : kMappedInputs)
            mInput->setInputIsMapped(id, true);
    if (mMemory) {
        mMemory->activeBehaviour = -1;
        mMemory->activeSince = 0.0;
    }
}

// Everything else of the bot has gone by now: the player leaves the game last.
BotRecord::~BotRecord() {
    // The debugger goes first, while the script context still exists. The player object is deleted
    // after this body, with the other members, so it can still be called here.
    mDebugger.reset();
    if (mPlayer)
        mPlayer->removePlayerFromGame();
}

int BotRecord::getPlayerId() const { return mPlayer ? mPlayer->getId() : -1; }
int BotRecord::getInputId() const { return mPlayer ? mPlayer->getInputId() : -1; }
std::string BotRecord::getName() const { return mPlayer ? mPlayer->getName() : std::string(); }

void BotRecord::setName(const std::string& name) {
    if (mPlayer)
        mPlayer->setName(name);
}

// A deactivated bot and one without a player count as dead too, so resetAllControls clears their
// pose inputs even in a soldier.
bool BotRecord::isDead() const { return mDeactivated || !mPlayer || !mPlayer->getIsAlive(); }

int BotRecord::getSpawnPoint() const { return mPlayer ? mPlayer->getSpawnGroup() : 0; }
int BotRecord::getSpawnKit() const { return mPlayer ? mPlayer->getSpawnKit() : 0; }

void BotRecord::setSpawnTarget(int group, int kit) {
    if (!mPlayer)
        return;
    mPlayer->setSpawnGroup(group);
    mPlayer->setSpawnKit(kit);
}

int BotRecord::getActiveBehaviour() const { return mMemory ? mMemory->activeBehaviour : -1; }

// Each flag rests its own group of inputs. A handle that does not resolve is neither aircraft nor
// soldier, so throttle and pose are then cleared. Menu keys 7 to 9 belong to no group and keep
// their values.
void BotRecord::resetAllControls(bool steering, bool looking, bool actions, unsigned int equipment) {
    if (!mInput)
        return;
    PlayerInput& input = *mInput;
    if (steering) {
        for (int id : {PIYaw, PIPitch, PIRoll})
            input.setInput(id, 0.0f);
        // Aircraft keep their throttle.
        if (!equipmentIs(equipment, ITAir))
            input.setInput(PIThrottle, 0.0f);
    }
    if (looking) {
        input.setInput(PIMouseLookX, 0.0f);
        input.setInput(PIMouseLookY, 0.0f);
    }
    if (actions) {
        for (int id : {PIFire, PIAltFire, PIMenuSelect1, PIMenuSelect2, PIMenuSelect3, PIMenuSelect4, PIMenuSelect5,
                 PIMenuSelect6})
            input.setInput(id, 0.0f);
        // A living soldier keeps its pose.
        if (isDead() || !equipmentIs(equipment, ITSoldier)) {
            input.setInput(PICrouch, 0.0f);
            input.setInput(PILie, 0.0f);
        }
        input.setInput(PIUse, 0.0f);
        input.setInput(PIReload, 0.0f);
    }
}

void BotRecord::updatePlayerAction(bool clearTriggers) {
    if (!mInput)
        return;
    // The triggers are cleared before the record is handed over, so the player sees them released
    // in this same call. Crouch is not among them and stays held.
    if (clearTriggers)
        for (int id : {PILie, PIFire, PIAltFire, PIReload})
            mInput->setInput(id, 0.0f);
    if (mPlayer)
        mPlayer->addInput(*mInput);
}

void BotRecord::enableBotScriptDebugger(bool on) {
    if (!on) {
        mDebugger.reset();
        return;
    }
    // Switching on twice keeps the debugger that is already there.
    if (!mDebugger)
        mDebugger.reset(checkPointer(new (std::nothrow) BAPDebugger()));
}

}  // namespace quor::gw::ai
