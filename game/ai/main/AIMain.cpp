/*
 * Runs the AI's frame and owns its main parts. tick advances the game clock and records the
 * frame's length; action then turns that length into a time budget and shares it between the
 * strategic AI and the bot manager, measuring real time with the performance counter. The
 * constructor and reset build the parts through replaceable factories, and the object serves as
 * both the global AI main and the global AI timer while it lives.
 */
#include "game/ai/main/AIMain.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/bot/AICollisionHandler.h"
#include "game/ai/main/AIDebugRenderer.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/util/ResponseCurves.h"
#include "platform/mac/Kernel.h"
#include "world/api/WorldPref.h"

#include <cmath>

namespace quor::gw::ai {

namespace {

std::int64_t performanceCounter() {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

std::int64_t performanceFrequency() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    // The fallback of 1 keeps getUpdateTime from dividing by zero.
    return frequency.QuadPart > 0 ? frequency.QuadPart : 1;
}

// Takes the pointer by reference so that the owner's own copy becomes null and a second call does
// nothing.
template <class T>
void destroyOwned(T*& part) {
    delete part;
    part = nullptr;
}

}  // namespace

AIMain::AIMain() {
    aiMain = this;
    // The globals are set before createParts, so a part that asks for the AI time while it is
    // built finds this clock.
    aiTimer = this;
    SCurve::init();
    JCurve::init();
    DecleiningSlopeCurve::init();
    sizeMapPositions();
    restartUpdateTimer();
    createParts();
    if (aiRadio)
        aiRadio->setLastUpdateTime(mGameTime);
}

// The strategic AIs and parts go while aiMain and aiTimer still point here, so their destructors
// can still reach both.
AIMain::~AIMain() {
    destroySAIs();
    destroyParts();
    mEffects.clear();
    mNewPlayers.clear();
    destroyOwned(mEnvironment);
    if (aiMain == this)
        aiMain = nullptr;
    if (aiTimer == this)
        aiTimer = nullptr;
}

// The collision handler and the debug renderer fall back to the built-in classes. Pathfinding and
// the bot manager have no fallback and stay null without a factory, so mBotManager is checked
// before its action is called.
void AIMain::createParts() {
    mCollisionHandler = createAICollisionHandler ? createAICollisionHandler() : new AICollisionHandler();
    aiCollisionHandler = mCollisionHandler;
    mPathfinding = createAIPathfinding ? createAIPathfinding() : nullptr;
    mDebugRenderer = createAIDebugRenderer ? createAIDebugRenderer() : new AIDebugRenderer();
    mBotManager = createBotManager ? createBotManager() : nullptr;
}

void AIMain::destroyParts() {
    // The comparison must come before the deletion, which sets the member to null.
    if (aiCollisionHandler == mCollisionHandler)
        aiCollisionHandler = nullptr;
    destroyOwned(mCollisionHandler);
    destroyOwned(mDebugRenderer);
    destroyOwned(mBotManager);
    destroyOwned(mPathfinding);
}

void AIMain::destroySAIs() {
    for (ISAI*& sai : mSAI)
        destroyOwned(sai);
}

void AIMain::tick(float seconds) {
    mGameTime += seconds;
    mTimeIncrease = seconds;
}

void AIMain::restartUpdateTimer() {
    mTimerFrequency = performanceFrequency();
    mTimerStart = performanceCounter();
}

double AIMain::getUpdateTime() {
    return static_cast<double>(performanceCounter() - mTimerStart) / static_cast<double>(mTimerFrequency);
}

int AIMain::mapSizeBits(float size) {
    // A world without a size yet (0) has one cell a side rather than a logarithm of zero.
    if (!(size >= 1.0f))
        return 0;
    // Truncation would turn a logarithm that comes out just under a whole number into one bit too
    // few, and the added 0.1 prevents that: 1024 gives 10. It also lifts sizes slightly below a
    // power of two, so 1000 (9.97) gives 10, while 900 (9.81) gives 9.
    return static_cast<int>(0.1f + std::log(size) / std::log(2.0f));
}

void AIMain::sizeMapPositions() {
    const float sizeX = aiSettings ? aiSettings->getWorldMapSizeX() : 0.0f;
    const float sizeZ = aiSettings ? aiSettings->getWorldMapSizeZ() : 0.0f;
    MapPos::setSizeInBits(mapSizeBits(sizeX), 32, mapSizeBits(sizeZ));
    MapPos::setScale(1.0f, 1.0f, 1.0f);
}

std::string AIMain::init(int) {
    mInitialised = true;
    // The environment is made once and survives reset; only the destructor deletes it.
    if (!mEnvironment && createAIEnvironment)
        mEnvironment = createAIEnvironment();
    initRenderUtilities();
    return "AIMain initiated.";
}

// Returns the settings to their defaults and replaces the parts. The old parts are deleted before
// the clock is zeroed, and the new ones are made after the clock and map scale are set.
bool AIMain::reset() {
    destroySAIs();
    destroyParts();
    mGameTime = 0.0f;
    mTimeIncrease = 0.0f;
    mAISystemQuotient = 0.2;
    mBotManagerQuotient = 0.75;
    mSAIQuotient = 0.25;
    mStatistics.resetPeriod();
    mInitialised = false;
    mSAIEnable = false;
    mSAIMapX = 32;
    mSAIMapY = 32;
    mValidateDataStructures = false;
    mDisplays.setShowBotUrgencies(false);
    mRenderSide = 1;
    mSnoopBot = 0;
    mCamera.reset();
    sizeMapPositions();
    restartUpdateTimer();
    createParts();
    if (aiDebugRenderer)
        aiDebugRenderer->reset();
    if (aiPathfinding)
        aiPathfinding->reset();
    if (botManager)
        botManager->reset();
    return true;
}

bool AIMain::resetLevel() {
    bool ok = aiStrategicObjectManager ? aiStrategicObjectManager->resetAreas() : true;
    // After the first failure the remaining strategic AIs are not reset, but the projectiles are
    // removed in any case.
    for (ISAI* sai : mSAI)
        if (sai && ok)
            ok = sai->reset();
    if (mCollisionHandler)
        mCollisionHandler->removeAllProjectiles();
    return ok;
}

void AIMain::setAISystemQuotient(const double& quotient) {
    // Values outside 0 to 1 leave the old quotient in place, as does a NaN, which fails both
    // comparisons.
    if (quotient >= 0.0 && quotient <= 1.0)
        mAISystemQuotient = quotient;
}

void AIMain::setAISystemComponentsQuotient(unsigned int botManagerPart, unsigned int saiPart) {
    // Adding as doubles avoids unsigned overflow. Parts of 3 and 1 give quotients of 0.75 and
    // 0.25; two zeros keep the old ones.
    const double sum = static_cast<double>(botManagerPart) + static_cast<double>(saiPart);
    if (sum == 0.0)
        return;
    mBotManagerQuotient = botManagerPart / sum;
    mSAIQuotient = saiPart / sum;
}

int AIMain::sideCount() const {
    const int sides = aiSettings ? aiSettings->getNSides() : 0;
    // The upper limit keeps loops over the sides within the mSAI array.
    return sides < 0 ? 0 : (sides > kSides ? kSides : sides);
}

bool AIMain::action() {
    checkpointPassed("AI Begin");
    // With a quotient of 0.2 and a frame of 0.05 seconds the budget is 0.01 seconds. At the
    // default shares the strategic AI gets 0.95 * 0.01 * 0.25, about 0.0024 seconds, and the bots
    // about 0.0071.
    const double budget = mAISystemQuotient * mTimeIncrease;
    restartUpdateTimer();
    const int sides = sideCount();
    // Without sides there is no strategic AI to take the turn.
    if (mSAIEnable && sides > 0) {
        checkpointPassed("SAI::updateBegin");
        // One side is updated per call, in turn. mNextSAI counts from 0 and getSAI from 1, hence
        // the added 1. The turn passes on even when that side has no strategic AI.
        if (ISAI* sai = getSAI(mNextSAI + 1))
            sai->update(static_cast<float>(0.95 * budget * mSAIQuotient));
        mNextSAI = (mNextSAI + 1) % sides;
        checkpointPassed("SAI::updateEnd");
    }
    if (mCollisionHandler)
        mCollisionHandler->updateBotProjectiles();
    checkpointPassed("BotManager::actionBegin");
    if (mBotManager) {
        // With the strategic AI disabled the bots get its share as well.
        const double botBudget = mSAIEnable ? 0.95 * budget * mBotManagerQuotient : 0.95 * budget;
        mBotManager->action(botBudget);
    }
    checkpointPassed("BotManager::actionEnd");
    checkpointPassed("AILODManager::updatePlayersBegin");
    if (aiLODManager)
        aiLODManager->updatePlayers();
    checkpointPassed("AILODManager::updatePlayersEnd");
    checkpointPassed("AILODManager::updateBotsBegin");
    if (aiLODManager)
        aiLODManager->updateBots();
    checkpointPassed("AILODManager::updateBotsEnd");
    checkpointPassed("AIRadio::updateRadioBegin");
    if (aiRadio)
        aiRadio->update();
    checkpointPassed("AIRadio::updateRadioEnd");
    // A frame over budget skips the sound effects, the debug renderer's update and the camera, so
    // expired debug drawings stay until a frame that keeps within it.
    if (getUpdateTime() > budget)
        return true;
    playSoundEffects(budget - getUpdateTime());
    if (mDebugRenderer) {
        mDebugRenderer->enable(isRenderStatsEnabled());
        checkpointPassed("AIDebugRenderer::updateBegin");
        mDebugRenderer->update();
        checkpointPassed("AIDebugRenderer::updateEnd");
    }
    mCamera.update(mBotManager);
    checkpointPassed("AI End");
    return true;
}

IAIMain::IPlayer* AIMain::popPlayer() {
    if (mNewPlayers.empty())
        return nullptr;
    IPlayer* player = mNewPlayers.front();
    mNewPlayers.pop_front();
    return player;
}

// Sides count from 1; any number outside 1 to kSides gives null.
ISAI* AIMain::getSAI(int side) { return side >= 1 && side <= kSides ? mSAI[side - 1] : nullptr; }

void AIMain::createSAI() {
    if (!ISAI::create)
        return;
    const quor::tal2::Vec2 low(0.0f, 0.0f);
    const quor::tal2::Vec2 high(quor::tal2::WorldPref::mWorldMapSizeX, quor::tal2::WorldPref::mWorldMapSizeZ);
    for (int side = 1; side <= sideCount(); ++side) {
        ISAI* made = ISAI::create(side, mSAIMapX, mSAIMapY, low, high);
        // Calling createSAI again replaces the strategic AI of each side in play; deleting null is
        // harmless the first time.
        delete mSAI[side - 1];
        mSAI[side - 1] = made;
    }
}

void AIMain::setSAIMapXDimension(int cells) {
    // The size is kept for strategic AIs made later and passed on to those that exist now.
    mSAIMapX = cells;
    for (ISAI* sai : mSAI)
        if (sai)
            sai->setMapXDimension(cells);
}

void AIMain::setSAIMapYDimension(int cells) {
    mSAIMapY = cells;
    for (ISAI* sai : mSAI)
        if (sai)
            sai->setMapYDimension(cells);
}

void AIMain::updateAIObject(IAIObject* object) {
    if (object)
        object->positionChanged();
}

void AIMain::setPlayerExitedVehicle(IAIObject* vehicle) {
    if (!vehicle || !vehicle->hasPlugIn(AIOFUnit))
        return;
    // The time stored is AI game time, which reset sets back to 0, not real time.
    if (IAIObjectUnit* unit = vehicle->getUnitPlugIn())
        unit->setTimeLastPlayerExited(mGameTime);
}

}  // namespace quor::gw::ai
