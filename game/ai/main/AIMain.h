#pragma once
// The AI main object: the AI's clock, each game tick's time budget and its split between the sides'
// strategic AIs and the bot manager, and the one entry through which the game server adds, activates and
// deactivates bots. It owns the bot manager, path finding, the debug renderer, the projectile tracker, one
// strategic AI per side (sides 1 and 2) and the bots' environment, each made through its owner's creation
// hook (a hook not linked in leaves that part out). While it lives it fills aiMain, aiTimer and
// aiCollisionHandler (with its tracker), and empties them when it goes.
#include "core/RefCounted.h"
#include "core/Vector.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/main/DisplaySwitches.h"

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace quor::gw::ai {

class BotMoralAdmin;
class IAICollisionHandler;
class IAIDebugRenderer;
class IAIEnvironment;
class IAIPathfinding;
class IBotManager;

class AIMain : public quor::tal2::RefCounted<IAIMain>, public IAITimer {
public:
    using IObject = quor::tal2::world::IObject;

    static constexpr int kSides = 2;

    AIMain();
    ~AIMain() override;
    AIMain(const AIMain&) = delete;
    AIMain& operator=(const AIMain&) = delete;

    // Clock.
    void tick(float seconds) override;
    float getGameTime() override { return mGameTime; }
    float getTimeIncrease() override { return mTimeIncrease; }
    void resetGameTime() override { mGameTime = 0.0f; }
    // Seconds since the update timer last started.
    double getUpdateTime() override;

    // Life cycle. The argument is not used.
    std::string init(int);
    bool isInitialised() override { return mInitialised; }
    bool reset() override;
    bool resetLevel() override;

    // Budget.
    void setAISystemQuotient(const double& quotient) override;
    double getAISystemQuotient() const override { return mAISystemQuotient; }
    void setAISystemComponentsQuotient(unsigned int botManagerPart, unsigned int saiPart);
    double getBotManagerQuotient() const { return mBotManagerQuotient; }
    double getSAIQuotient() const { return mSAIQuotient; }
    void setBotStatisticUpdateSpeed(const double& seconds);
    double getBotStatisticUpdateSpeed() const { return mBotStatisticUpdateSpeed; }

    // One tick of the AI within its budget; always true.
    bool action() override;

    // Bots.
    bool addBot(IPlayer* player, int side, BotMoralAdmin* moral, float* personality, IObject* object);
    bool addUnspawnedBot(IPlayer* player, int side, BotMoralAdmin* moral, float* personality);
    bool activateBot(IPlayer* player, int side, const std::string& name) override;
    bool deactivateBot(int& playerId, int side) override;
    bool deactivateBot(int playerId) override;
    void addNewPlayer(IPlayer* player) override { mNewPlayers.push_back(player); }
    IPlayer* popPlayer() override;
    // Entries of each per-bot statistics array.
    int getBotStatisticCount() const { return static_cast<int>(mPathfindingStatistics.size()); }

    // Strategic AI.
    void createSAI();
    ISAI* getSAI(int side) override;
    void setSAIEnable(bool on) { mSAIEnable = on; }
    bool getSAIEnable() override { return mSAIEnable; }
    void setSAIMapXDimension(int cells);
    void setSAIMapYDimension(int cells);
    int getSAIMapXDimension() const { return mSAIMapX; }
    int getSAIMapYDimension() const { return mSAIMapY; }

    // Events from the world.
    void updateAIObject(IAIObject* object) override;
    void setPlayerExitedVehicle(IAIObject* vehicle) override;
    // The server program queues and plays no effects.
    void queueSoundEffect(const quor::tal2::Pos3& position, int material1, int material2) override;
    void playSoundEffects(const double& seconds) override;
    int getQueuedSoundEffectCount() const { return static_cast<int>(mEffects.size()); }

    // Debug displays and switches.
    void draw(quor::tal2::rend::IRenderView*) override {}
    bool isDrawEnabled() const override { return mDrawEnabled; }
    void renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) override {}
    bool isRenderStatsEnabled() const override { return mRenderStatsEnabled; }
    void setRenderStatsEnabled(bool on) { mRenderStatsEnabled = on; }
    DisplaySwitches& displays() { return mDisplays; }
    void setValidateDataStructuresEnabled(bool on) { mValidateDataStructures = on; }
    bool getValidateDataStructuresEnabled() const { return mValidateDataStructures; }

    // The path-map position sizes from the settings' world size: bits = trunc(0.1 + log2 size).
    static int mapSizeBits(float size);

private:
    struct Effect {
        quor::tal2::Pos3 position;
        int material1, material2;
    };

    void restartUpdateTimer();
    void sizeMapPositions();
    // The owned parts, made and destroyed in the orders construction, reset and destruction give.
    void createParts();
    void destroyParts();
    void destroySAIs();
    // What addBot and addUnspawnedBot share after the bot manager made the bot.
    void botAdded(int side, bool roundUp);
    int sideCount() const;
    void initRenderUtilities();
    // The debug displays' camera (drawn by the statistics displays).
    void updateAttachCamera() {}

    float mGameTime = 0.0f;
    float mTimeIncrease = 0.0f;
    double mAISystemQuotient = 0.2;
    double mBotManagerQuotient = 0.875;
    double mSAIQuotient = 0.125;
    double mStatisticTime = 0.0;
    int mStatisticFrames = 0;
    double mBotStatisticUpdateSpeed = 3.0;
    std::vector<std::pair<float, float>> mPlanStatistics, mDecisionStatistics, mSensingStatistics;
    std::vector<float> mPathfindingStatistics;
    std::deque<IPlayer*> mNewPlayers;
    bool mInitialised = false;
    bool mSAIEnable = false;
    bool mDrawEnabled = false;
    bool mRenderStatsEnabled = false;
    bool mValidateDataStructures = false;
    DisplaySwitches mDisplays;
    IAIEnvironment* mEnvironment = nullptr;
    ISAI* mSAI[kSides] = {};
    int mNextSAI = 0;
    int mSAIMapX = 32;
    int mSAIMapY = 32;
    std::int64_t mTimerStart = 0;
    std::int64_t mTimerFrequency = 1;
    IAICollisionHandler* mCollisionHandler = nullptr;
    IAIPathfinding* mPathfinding = nullptr;
    IAIDebugRenderer* mDebugRenderer = nullptr;
    IBotManager* mBotManager = nullptr;
    std::deque<Effect> mEffects;
};

}  // namespace quor::gw::ai
