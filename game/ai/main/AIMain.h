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
#include "game/ai/main/AISoundEffects.h"
#include "game/ai/main/AttachedCamera.h"
#include "game/ai/main/BotStatistics.h"
#include "game/ai/main/DisplaySwitches.h"
#include "rend/math/Frustum.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::world {
class IObject;
}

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
    void setBotStatisticUpdateSpeed(const double& seconds) { mStatistics.setUpdateSpeed(seconds); }
    double getBotStatisticUpdateSpeed() const { return mStatistics.updateSpeed(); }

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
    int getBotStatisticCount() const { return mStatistics.count(); }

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
    void queueSoundEffect(const quor::tal2::Pos3& position, int material1, int material2) override {
        mEffects.queue(position, material1, material2);
    }
    void playSoundEffects(const double& seconds) override { mEffects.play(*this, seconds); }
    int getQueuedSoundEffectCount() const { return mEffects.count(); }

    // Debug displays and switches. The server program draws nothing and keeps no frustums; the switches and
    // the attached camera work in both.
    void draw(quor::tal2::rend::IRenderView* view) override;
    // True within a second of AI game time after the last draw (renderStats).
    bool isDrawEnabled() const override { return mGameTime - mLastDrawTime < 1.0f; }
    void renderStats(quor::tal2::fx::IFont* font, quor::tal2::fx::IFont* font2) override;
    bool isRenderStatsEnabled() const override { return mGameTime - mLastStatisticsTime < 1.0f; }
    DisplaySwitches& displays() { return mDisplays; }
    void setRenderSide(int side) { mRenderSide = side; }
    int getRenderSide() const { return mRenderSide; }
    void setSnoopBot(int bot) { mSnoopBot = bot; }
    int getSnoopBot() const { return mSnoopBot; }
    // Turning the camera on needs a bot; an attached-bot index past the bots becomes 0.
    void setAttachCamera(bool on) { mCamera.setOn(on, mBotManager); }
    bool getAttachCamera() const { return mCamera.isOn(); }
    void attachCameraCycle() { mCamera.cycle(mBotManager); }
    unsigned int getAttachedBot() const { return mCamera.bot(); }
    void setAttachedBot(unsigned int index) { mCamera.setBot(index); }
    // A frustum a behaviour tested, drawn for 10 s of AI game time; the same id again only restarts them.
    void addFrustumToDraw(unsigned int id, const quor::tal2::Frustum& frustum) override;
    int getFrustumCount() const { return static_cast<int>(mFrustums.size()); }
    // The last statistics of bot id: plan execution, decision making and sensing as (updates per second,
    // microseconds per frame), and the behaviour updates per decision.
    std::pair<float, float> getPlanStatistics(int bot) const { return mStatistics.plan(bot); }
    std::pair<float, float> getDecisionStatistics(int bot) const { return mStatistics.decision(bot); }
    std::pair<float, float> getSensingStatistics(int bot) const { return mStatistics.sensing(bot); }
    float getBehaviourStatistics(int bot) const { return mStatistics.behaviour(bot); }
    double getStatisticTime() const { return mStatistics.time(); }
    void setValidateDataStructuresEnabled(bool on) { mValidateDataStructures = on; }
    bool getValidateDataStructuresEnabled() const { return mValidateDataStructures; }

    // The path-map position sizes from the settings' world size: bits = trunc(0.1 + log2 size).
    static int mapSizeBits(float size);

private:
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
    void drawFrustums();
    void renderBotBlocks(quor::tal2::fx::IFont* font, quor::tal2::world::IObject* camera);
    void drawStrategicAreas();

    float mGameTime = 0.0f;
    float mTimeIncrease = 0.0f;
    double mAISystemQuotient = 0.2;
    double mBotManagerQuotient = 0.875;
    double mSAIQuotient = 0.125;
    BotStatistics mStatistics;
    std::deque<IPlayer*> mNewPlayers;
    bool mInitialised = false;
    bool mSAIEnable = false;
    bool mValidateDataStructures = false;
    DisplaySwitches mDisplays;
    int mRenderSide = 1;
    int mSnoopBot = 0;
    AttachedCamera mCamera;
    float mLastDrawTime = -std::numeric_limits<float>::max();
    float mLastStatisticsTime = -std::numeric_limits<float>::max();
    struct FrustumRecord {
        float time;
        quor::tal2::Frustum frustum;
    };
    std::map<unsigned int, FrustumRecord> mFrustums;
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
    AISoundEffects mEffects;
};

}  // namespace quor::gw::ai
