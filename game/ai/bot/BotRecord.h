#pragma once
// The bot's own record: its id and side, the equipment it controls, its player facade (which leaves the game
// when the record goes), the input record it hands the player each tick, its memory of the active behaviour,
// its plan variables and script debugger, its level of detail and the flags and values others set.
#include "game/ai/api/IBotManager.h"

#include <memory>
#include <string>

namespace quor::gw::ai {

class BotRecord {
public:
    using PlayerInput = quor::tal2::io::PlayerInput;

    BotRecord(AIPlayer* player, unsigned int botId, int side, BotMemory* memory, int harmlessThreshold);
    ~BotRecord();
    BotRecord(const BotRecord&) = delete;
    BotRecord& operator=(const BotRecord&) = delete;

    AIPlayer* getPlayer() const { return mPlayer.get(); }
    unsigned int getBotId() const { return mBotId; }
    int getSide() const { return mSide; }
    void setSide(int side) { mSide = side; }
    unsigned int getCurrentEquipment() const { return mEquipment; }
    unsigned int setCurrentEquipment(unsigned int equipment) { return mEquipment = equipment; }
    int getPlayerId() const;
    int getInputId() const;
    std::string getName() const;
    void setName(const std::string& name);
    bool isDead() const;
    int getSpawnPoint() const;
    int getSpawnKit() const;
    void setSpawnTarget(int group, int kit);
    // The controls' inputs back to rest; an aircraft keeps its throttle and a living soldier his pose.
    void resetAllControls(bool steering, bool looking, bool actions, unsigned int equipment);
    void updatePlayerAction(bool clearTriggers);
    PlayerInput* getPlayerInput() const { return mInput.get(); }

    BotMemory* getMemory() const { return mMemory.get(); }
    int getActiveBehaviour() const;
    BAPContext* getScriptContext() const { return mScriptContext.get(); }
    void enableBotScriptDebugger(bool on);
    BotScriptDebugger* getDebugger() const { return mDebugger.get(); }

    void setLodLevel(BotLodLevel level) { mLod = level; }
    BotLodLevel getLodLevel() const { return mLod; }
    bool isDeactivated() const { return mDeactivated; }
    void setAsDeactivated(bool on) { mDeactivated = on; }
    bool isInTransitionPhase() const { return mInTransitionPhase; }
    void setIsInTransitionPhase(bool on) { mInTransitionPhase = on; }
    float getInvAttention() const { return mInvAttention; }
    void setInvAttention(float value) { mInvAttention = value; }
    int getHarmlessThrsh() const { return mHarmlessThreshold; }

private:
    std::unique_ptr<AIPlayer> mPlayer;
    unsigned int mBotId;
    int mSide;
    unsigned int mEquipment = 0xFFFFFFFFu;
    std::unique_ptr<PlayerInput> mInput;
    std::unique_ptr<BotMemory> mMemory;
    std::unique_ptr<BAPContext> mScriptContext;
    std::unique_ptr<BotScriptDebugger> mDebugger;
    BotLodLevel mLod = BLLFull;
    int mHarmlessThreshold;
    float mInvAttention = 0.0f;
    bool mDeactivated = false;
    bool mInTransitionPhase = false;
};

}  // namespace quor::gw::ai
