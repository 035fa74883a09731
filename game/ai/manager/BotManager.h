/*
 * Holds the bot table, the lists that sort its indexes by state, and the queues that the frame's
 * phases draw from. Records are owned through mBotInfos alone; lists and maps refer to them by
 * index, queues and searches by raw pointer, so these must be emptied before the records go.
 * Outside callers use indexes, player ids or vehicles and get plain Bot pointers that stay the
 * manager's. Tuning values live in mSchedule, which the many small getters read directly.
 */
#pragma once
// The bot manager: owns every bot of the game, moves them between alive, dead and deactivated as the game
// reports spawns, deaths and departures, and once per AI frame spends a time budget on their phases (plans,
// decisions, path searches, hearing, sensing), each phase with its own deadline and priority queue.
//
// A bot's id is always its table index: an add takes the pooled bot built with that id, or builds one with it.
// Indexes and player ids outside the tables answer null, 0 or nothing.
#include "game/ai/api/IBotManager.h"
#include "game/ai/manager/BotMaker.h"
#include "game/ai/manager/BotSchedule.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw::ai {

class IAIMain;
class ISAI;
class ManagerWorld;

class BotManager final : public IBotManager, public IBotManagerModifier {
public:
    // Everything the manager keeps about one bot: its place in the queues, its statistics, the
    // damage waiting for it and the parts that own it.
    struct BotInfo {
        // Points at parts->bot and is valid as long as the record is.
        Bot* bot = nullptr;
        // A priority has to stay unchanged while its record is in the matching queue, because a
        // heap does not notice that a key has changed.
        unsigned int decisionPriority = 0;
        unsigned int pathfindingPriority = 0;
        unsigned int sensingPriority = 0;
        bool pathfinding = false;
        double timeSinceDecision = 0.0;
        int decisionMakingBehaviourUpdateCount = 0;
        int planExecutionUpdateCount = 0;
        int decisionMakingUpdateCount = 0;
        int sensingUpdateCount = 0;
        double planExecutionRunTime = 0.0;
        double decisionMakingRunTime = 0.0;
        double sensingRunTime = 0.0;
        // Starts as true, so a bot that has not searched yet does not count as having failed.
        bool lastPathfindingSucceeded = true;
        bool pathfindingStall = false;
        double lastPathfindingRunTime = 0.0;
        // Sum of the damage reported since it was last taken; registerDamageOnBot only collects.
        float pendingDamage = 0.0f;
        int damageSourceBot = 0;
        // The table index; equal priorities are served in ascending index.
        unsigned int index = 0;
        // Owns the bot, its slots, merger and order weights; destroying the record destroys them
        // all.
        std::unique_ptr<BuiltBot> parts;
    };

    // A max-heap of bot records by one of their priorities.
    class Queue {
    public:
        // The key is a pointer to a member, so one class serves decisions, path searches and
        // sensing, each by its own field.
        explicit Queue(unsigned int BotInfo::*key) : mKey(key) {}
        // Stores the pointer only; the record must outlive its stay in the queue.
        void push(BotInfo* info);
        BotInfo* pop();
        bool empty() const { return mHeap.empty(); }
        std::size_t size() const { return mHeap.size(); }
        // Forgets the pointers and leaves the records alone. reset relies on this before it
        // destroys them.
        void clear() { mHeap.clear(); }

    private:
        // With priorities 3, 3 and 5 at indexes 0, 1 and 2, the bots are served in the order 2, 0,
        // 1.
        bool before(const BotInfo* a, const BotInfo* b) const;
        unsigned int BotInfo::*mKey;
        std::vector<BotInfo*> mHeap;
    };

    // Builds the pool of dormant bots (getMaxNBots of the settings) with the maker, and fills both slots.
    explicit BotManager(BotMaker& maker = botMainMaker(), ManagerWorld& world = defaultWorld());
    ~BotManager() override;
    BotManager(const BotManager&) = delete;
    BotManager& operator=(const BotManager&) = delete;
    static ManagerWorld& defaultWorld();
    // The creation hook's maker.
    static IBotManager* create();

    // The registry (BotManager.cpp).
    int getBotCount() override { return static_cast<int>(mBotInfos.size()); }
    // Dead bots count as active: five records of which two are deactivated give 3, whether or not
    // those three are alive.
    int getNumberOfActiveBots() override { return getBotCount() - getNumberOfDeactivedBots(); }
    int getNumberOfDeactivedBots() override { return static_cast<int>(mDeactivatedBots.size()); }
    // A negative number turned into unsigned becomes very large and so gets null like any index
    // past the end.
    Bot* getBot(unsigned int index) override { return index < mBotInfos.size() ? mBotInfos[index]->bot : nullptr; }
    // The same lookup as getBot, because a bot's id is its table index.
    Bot* getBotFromId(unsigned int id) override { return getBot(id); }
    Bot* getBotFromPlayerId(int playerId) override;
    Bot* getBotFromName(const std::string& name) override;
    Bot* getBot(IAIObject* vehicle) override;
    // Null after a reset and after an add that failed past its first checks. Reactivating a bot
    // does not change it.
    Bot* getLastCreatedBot() override { return mLastCreatedBot; }
    void setBotChangedVehicle(int playerId, IAIObject* exited) override;
    void setBotIsDead(int playerId) override;
    void setBotIsAlive(int playerId) override;
    void registerDamageOnBot(float damage, int index, int attacker) override;
    quor::tal2::world::IPlayerControlObject* getBotRequestedPlayerControlObject(IPlayer* player) override;
    void playerRequestPlayerControlObject(IPlayer* requester, IPlayer* botPlayer) override;
    void reset() override;
    void setRenderBotSensing(bool on) override { mRenderBotSensing = on; }
    bool getRenderBotSensing() override { return mRenderBotSensing; }
    bool addBot(IPlayer* player, int side, BotMoralAdmin* admin, float* weights, IObject* vehicle) override;
    bool addUnspawnedBot(IPlayer* player, int side, BotMoralAdmin* admin, float* weights) override;
    bool reactivateBot(IPlayer* player, int side, const std::string& name) override;
    int deactivateBot(int side) override;
    int deactivateBotFromPlayerId(int playerId) override;
    BotCounters getBotCounters(unsigned int index) override;
    void enableBotScriptDebugger(bool on) override;

    // The frame (BotManagerFrame.cpp, BotManagerPhases.cpp).
    void action(const double& budget) override;

    // Settings and statistics: one-line forwards to the schedule and the records (BotManagerSettings.cpp).
    void setLodLevelTicks(unsigned int full, unsigned int medium, unsigned int light) override;
    void setLodLevelPriority(unsigned int full, unsigned int medium, unsigned int light) override;
    void setPlannedDecisionMakingThreshold(const double& full, const double& medium, const double& light) override;
    void setUnplannedDecisionMakingThreshold(const double& full, const double& medium, const double& light) override;
    void setDecisionMakingInterleave(unsigned int planned, unsigned int unplanned) override;
    void setSensingQuotient(unsigned int sensing, unsigned int memoryUpdate) override;
    void setSystemQuotient(unsigned int decisionMaking, unsigned int pathfinding, unsigned int sensing) override;
    // In the schedule's arrays element 0 is full, 1 medium and 2 light; the getters below follow
    // the same order.
    unsigned int getLodLevelFullTicks() const override { return mSchedule.lodLevelTicks[0]; }
    unsigned int getLodLevelMediumTicks() const override { return mSchedule.lodLevelTicks[1]; }
    unsigned int getLodLevelLightTicks() const override { return mSchedule.lodLevelTicks[2]; }
    unsigned int getLodLevelFullPriority() const override { return mSchedule.lodLevelPriority[0]; }
    unsigned int getLodLevelMediumPriority() const override { return mSchedule.lodLevelPriority[1]; }
    unsigned int getLodLevelLightPriority() const override { return mSchedule.lodLevelPriority[2]; }
    // A bot at full detail has the lowest threshold by default: 0.5 against 1.0 for medium and 3.0
    // for light.
    double getPlannedDecisionMakingThresholdFull() const override {
        return mSchedule.plannedDecisionMakingThreshold[0];
    }
    double getPlannedDecisionMakingThresholdMedium() const override {
        return mSchedule.plannedDecisionMakingThreshold[1];
    }
    double getPlannedDecisionMakingThresholdLight() const override {
        return mSchedule.plannedDecisionMakingThreshold[2];
    }
    // Kept apart from the planned thresholds; the defaults here are lower, 0.3, 0.8 and 2.0.
    double getUnplannedDecisionMakingThresholdFull() const override {
        return mSchedule.unplannedDecisionMakingThreshold[0];
    }
    double getUnplannedDecisionMakingThresholdMedium() const override {
        return mSchedule.unplannedDecisionMakingThreshold[1];
    }
    double getUnplannedDecisionMakingThresholdLight() const override {
        return mSchedule.unplannedDecisionMakingThreshold[2];
    }
    unsigned int getPlannedDecisionMakingInterleave() const override {
        return mSchedule.plannedDecisionMakingInterleave;
    }
    unsigned int getUnplannedDecisionMakingInterleave() const override {
        return mSchedule.unplannedDecisionMakingInterleave;
    }
    double getSensingQuotient() const override { return mSchedule.sensingQuotient; }
    double getMemoryUpdateQuotient() const override { return mSchedule.memoryUpdateQuotient; }
    double getSystemDecisionMakingQuotient() const override { return mSchedule.systemDecisionMakingQuotient; }
    double getSystemPathfindingQuotient() const override { return mSchedule.systemPathfindingQuotient; }
    // The schedule answers this one through a function, while the other two system quotients are
    // stored fields.
    double getSystemSensingQuotient() const override { return mSchedule.systemSensingQuotient(); }
    void resetStatistics() override;
    void resetStatistics(unsigned int index) override;
    int getPlanExecutionUpdateCount(unsigned int index) const override;
    int getDecisionMakingUpdateCount(unsigned int index) const override;
    int getSensingUpdateCount(unsigned int index) const override;
    int getDecisionMakingBehaviourUpdateCount(unsigned int index) const;
    double getPlanExecutionRunTime(unsigned int index) const override;
    double getDecisionMakingRunTime(unsigned int index) const override;
    double getSensingRunTime(unsigned int index) const override;
    bool isPathfinding(unsigned int index) const override;
    bool getLastPathfindingSucceeded(unsigned int index) const override;
    bool getPathfindingStall(unsigned int index) const override;
    double getLastPathfindingRunTime(unsigned int index) const override;

    // What the last frame gave each phase (seconds of the update clock).
    struct PhaseBudgets {
        // All zero until a frame has shared out its budget.
        double plans = 0.0, decisions = 0.0, paths = 0.0, hearing = 0.0, sensing = 0.0;
    };
    const PhaseBudgets& getLastPhaseBudgets() const { return mPhaseBudgets; }

    // What tests and the debug displays read of the lists.
    const std::list<unsigned int>& getAliveBots() const { return mAliveBots; }
    // This list and its neighbours hold table indexes, which getBot turns into bots. Adding,
    // resetting or moving bots changes the lists themselves, as only references are handed out.
    const std::list<unsigned int>& getDeadBots() const { return mDeadBots; }
    const std::list<unsigned int>& getDeactivatedBots() const { return mDeactivatedBots; }
    // Bots built in advance and not yet taken. It falls as addBot uses the pool, and reset does
    // not fill it up again.
    std::size_t getDormantCount() const { return mDormantBots.size(); }

private:
    // Table and lifecycle helpers (BotManager.cpp).
    const BotInfo* info(unsigned int index) const {
        // The checked way to a record for the const readers: null past the end of the table.
        return index < mBotInfos.size() ? mBotInfos[index].get() : nullptr;
    }
    void applyDefaults();
    bool seatInStartVehicle(IPlayer* player, IObject* vehicle);
    std::unique_ptr<BuiltBot> takeDormant(unsigned int id);
    // Replaces parts.orderWeights, so an order made earlier from the same parts would lose its
    // weights.
    BotOrder* idleOrder(BuiltBot& parts);
    std::unique_ptr<BuiltBot> buildBot(IPlayer* player, int side, BotMoralAdmin* admin, float* weights);
    // Takes over the parts and adds the new index to the given list, which decides whether the bot
    // starts alive or dead.
    void enterTable(std::unique_ptr<BuiltBot> parts, std::list<unsigned int>& list);
    void mapPlayer(Bot* bot);
    // Takes the player id and not the bot, because a bot that has already lost its player can no
    // longer name it.
    void unmapPlayer(int playerId);
    ISAI* strategicAI(int side) const;

    // Phases (BotManagerFrame.cpp, BotManagerPhases.cpp).
    void actionDeadBots();
    void buildObjectMap();
    void updateDamages();
    void actionExecutePlan(double budget);
    void actionDecisionMaking(double budget);
    void actionPathfinding(double budget);
    void finishSearches(double deadline);
    void actionHearing(double budget);
    void actionSensing(double budget);
    void hearPlayer(quor::tal2::world::IPlayer* player, bool& heard);

    // Maker and world are only referred to and must live as long as the manager.
    BotMaker& mMaker;
    ManagerWorld& mWorld;
    // Grows at the end and is emptied only as a whole, which keeps each index equal to its bot's
    // id. Records are held by pointer, so their addresses survive when the vector grows.
    std::vector<std::unique_ptr<BotInfo>> mBotInfos;
    // Adding, deactivating and reactivating a bot leave its index in exactly one of this list and
    // the two below.
    std::list<unsigned int> mAliveBots;
    std::list<unsigned int> mDeadBots;
    std::list<unsigned int> mDeactivatedBots;
    // Bots outside the table, which no lookup finds until addBot takes them.
    std::list<std::unique_ptr<BuiltBot>> mDormantBots;
    // Indexed by player id; -1 means that the player has no bot here.
    std::vector<int> mPlayerToBotIndex;
    // The keys are bare addresses, used for comparison and not owned.
    std::map<IAIObject*, unsigned int> mVehicleToBotIndex;
    // Planned and unplanned decisions are ordered by the same priority field but wait in separate
    // queues.
    Queue mPlannedDecisionQueue{&BotInfo::decisionPriority};
    Queue mUnplannedDecisionQueue{&BotInfo::decisionPriority};
    Queue mSensingQueue{&BotInfo::sensingPriority};
    Queue mPathfindingQueue{&BotInfo::pathfindingPriority};
    // Raw pointers into the table, as in mPhaseSelection; reset clears both before the records are
    // destroyed.
    std::list<BotInfo*> mActivePathSearches;
    std::vector<BotInfo*> mPhaseSelection;
    unsigned int mHearingCursor = 0;
    // Set once by the constructor from the global aiMain; null means there are no strategic AIs to
    // tell.
    IAIMain* mAIMain;
    // Not owned; reset sets it to null because the bot it points at is destroyed there.
    Bot* mLastCreatedBot = nullptr;
    bool mRenderBotSensing = false;
    BotSchedule mSchedule;
    PhaseBudgets mPhaseBudgets;
};

}  // namespace quor::gw::ai
