#pragma once
// The bot record: one computer player. It ties its player facade and the input record it hands the player
// each tick to its plan and the interpreter that runs it, its behaviours and the merger that chooses among
// them, its memory of the active behaviour, its moral and orders, and its senses and path following.
//
// The record owns its player facade, memory, input record, plan variables, modifier and behaviour arrays,
// neutral orders, waypoint list and frustums; the behaviours, the merger, the interpreter, the moral
// administrator, the personality and the weights of received orders belong to others.
#include "game/ai/api/IBotManager.h"
#include "game/ai/bot/BotPath.h"

#include "core/Random.h"

#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quor::tal2 {
class Frustum;
}

namespace quor::gw::ai {

class Information;
class UrgencyGenerator;

class BotMain : public Bot {
public:
    using PlayerInput = quor::tal2::io::PlayerInput;

    BotMain(AIPlayer* player, unsigned int botId, float* personality, float moralFactor, float, int harmlessThreshold,
        float moral, BotOrder* order, BotMoralAdmin* moralAdmin, BotMemory* memory, PlanInterpreter* planInterpreter,
        int side, UrgencyGenerator* selector, UrgencyGenerator** behaviourUrgencyGenerators);
    ~BotMain() override;
    BotMain(const BotMain&) = delete;
    BotMain& operator=(const BotMain&) = delete;

    // Shared by every bot: set by the AI settings before any bot is made.
    static void setNBehaviours(unsigned char count) { mu8NBehaviours = count; }
    static unsigned char getNBehaviours() { return mu8NBehaviours; }
    static void setBasicWeights(float* weights) { maBasicWeights = weights; }

    // Record and interface (BotMain.cpp).
    void setLodLevel(BotLodLevel level) override { lodLevel = level; }
    BotLodLevel getLodLevel() override { return lodLevel; }
    void cheatExecution() override {}
    void reset() override;
    float getObedience() override { return obedience; }
    float* getCurrentOrders() override { return currentOrders; }
    WaypointList* getWaypoints() override { return waypoints; }
    void setWaypoints(WaypointList* list) override;
    bool hasPlan() override { return !planInvalid; }
    bool hasDefaultPlan() override { return defaultPlan; }
    void invalidatePlan() override { planInvalid = true; }
    BotScript* getPlan() override { return plan; }
    void setPlan(BotScript* script) override { plan = script; }
    bool getPlanLock() override { return planLock; }
    void setPlanLock(bool lock) override { planLock = lock; }
    std::vector<unsigned int> getNearbyStrangeSounds() override {
        return {nearbyStrangeSounds.begin(), nearbyStrangeSounds.end()};
    }
    int getPlayerId() override;
    int getInputId() override;
    AIPlayer* getPlayer() override { return player.get(); }
    void updatePlayerAction(bool clearTriggers) override;
    bool isDead() override;
    void setName(const std::string& name) override;
    bool isDeactivated() override { return deactivated; }
    void setAsDeactivated(bool on) override { deactivated = on; }
    unsigned int getCurrentEquipment() override { return currentEquipment; }
    unsigned int setCurrentEquipment(unsigned int equipment) override { return currentEquipment = equipment; }
    int getSide() override { return side; }
    int getBotType() override { return 0; }
    int getBotId() override { return static_cast<int>(botId); }
    BotMemory* getMemory() override { return memory.get(); }
    std::string getName() override;
    int getSpawnPoint() override;
    int getSpawnKit() override;
    void getSpawnTarget(int& group, int& kit) override;
    void setSpawnTarget(int group, int kit) override;
    BAPContext* getScriptContext() override { return scriptContext.get(); }
    bool isInTransitionPhase() override { return inTransitionPhase; }
    void setIsInTransitionPhase(bool on) { inTransitionPhase = on; }

    UrgencyGenerator* getSelector() const { return selector; }
    BotBehaviour** getBehaviourUrgencyGenerators() override { return behaviours.get(); }
    float* getCurrentBehaviourMods() override { return currentBehaviourMods.get(); }
    // The id in the memory; the behaviour itself is getActiveBotBehaviour's.
    int getActiveBehaviour() override;
    BotBehaviour* getActiveBotBehaviour();
    PlanInterpreter* getPlanInterpreter() override { return planInterpreter; }
    void setPlanInterpreter(PlanInterpreter* interpreter) { planInterpreter = interpreter; }
    float getInvAttention() override { return invAttention; }
    void setInvAttention(float value) override { invAttention = value; }
    int getHarmlessThrsh() override { return harmlessThreshold; }
    quor::tal2::Frustum* getVisionFrustum() override { return visionFrustum.get(); }
    void setUpdateCurrentEquipment() override { equipmentChanged = true; }
    // The behaviour for its id at the index; the first one of an id joins its decision level's queue.
    void addBehaviour(BotBehaviour* behaviour, int index);
    void uninitAllBehaviours();
    void resetAllControls(bool steering, bool looking, bool actions) override;
    PlayerInput* getPlayerInput() override { return playerInput.get(); }
    FireCorrectionData* getFireCorrectionData() override { return fireCorrection.get(); }
    const std::vector<std::list<unsigned short>>& getDecisionQueue() const { return decisionQueue; }

    // Decision making and plan execution (BotDecisions.cpp, BotPlanExecution.cpp).
    bool planExecution(const double& budget) override;
    int decisionMaking(const double& budget) override;

    // Moral and orders (BotOrders.cpp).
    void moralUpdate(float change) override;
    // The bot takes the order (not its weights) whether it follows it or not.
    bool recieveOrder(BotOrder* order) override;
    bool recieveOrder(BotOrder* order, std::list<unsigned int>& objects) override;
    std::list<unsigned int>& getOrderList(unsigned char behaviourId) override;
    bool isTakingOrders() override { return takingOrders; }
    bool isOrderedBehaviour(int id) override { return id == orderedBehaviour; }
    bool isOrderedObject(unsigned int handle, BotBehaviour* behaviour) override;
    float getPresentMoral() const { return moral; }
    void setMoral(float value) { moral = value; }
    unsigned char getMode() const { return mode; }
    void setMode(unsigned char value) { mode = value; }
    void setCurrentMoralMods(float* mods) { currentMoralMods = mods; }
    void setTakingOrders(bool on) { takingOrders = on; }
    void calculateMods();
    // Written directly by the bot manager when it takes a pooled bot into play.
    void setMoralAdmin(BotMoralAdmin* admin) { moralAdmin = admin; }
    void setPersonality(float* weights) { personality = weights; }

    // Vision (BotVision.cpp, BotVisionMemory.cpp), hearing (BotHearing.cpp) and incoming fire and shots
    // (BotIncomingFire.cpp).
    void sense(const double& budget) override;
    void updateMemory(const double& budget) override;
    std::list<FireObject*>* getIncommingFire() override { return &incommingFire; }
    float getIncommingFireTotalStrength() override { return incommingFireTotalStrength; }
    float getIncommingFireTotalStrengthAgainstSelf() override { return incommingFireTotalStrengthAgainstSelf; }
    float getAttackerStrength() override { return attackerStrength; }
    virtual void event_shotHit(int shotId, quor::tal2::world::IObject* object, const quor::tal2::Vec3& point);
    virtual void event_shotMissed(int shotId, const quor::tal2::Vec3& point);
    virtual void event_soundEmitter(unsigned int handle);
    void event_SpottedEnemyObject(unsigned int handle, const quor::tal2::Vec3& localPoint, unsigned int senseIndex,
        Information* info) override;
    bool isAttacking(unsigned int handle, float& time) override;
    virtual void event_shotTimeOut(int shotId);
    void event_projectile(FireObject* fire, unsigned int attacker) override;
    SpottedObject* getSpottedObjectFromHandle(unsigned int handle) override;
    std::vector<SpottedRecord> getSpottedEnemyObjects() override;
    std::vector<SpottedRecord> getSpottedNeutralUnits() override;
    std::vector<SpottedObject*> getSpottedEnemyRecords() override {
        return {spottedEnemyObjects.begin(), spottedEnemyObjects.end()};
    }
    std::list<SoundEmittingObject*>& getSoundEmittingEnemyObjects() override { return soundEmittingEnemyObjects; }
    std::vector<std::pair<unsigned int, FireObject*>> getAttackers() override {
        return {attackers.begin(), attackers.end()};
    }
    void updateHearingMemory(const double& budget);
    bool soundPerceptionCalculation(unsigned int handle, Information* info);
    // The generator the bots' hearing draws from (shared by every bot, seeded 0x759DC150 at start-up).
    static quor::tal2::Random& hearingRandom();
    int getFocusZone() const { return focusZone; }
    int getSensingState() const { return sensingState; }

    // Path following (BotPaths.cpp, BotPathFollowing.cpp). Caches 0 and 1 have a record each, 2 and 3 share
    // the third.
    using Path = BotPath;
    bool initPathfinding(const quor::tal2::Pos3& goal, int cache, float radius) override;
    bool updatePathfinding(const double& time, bool& pending, bool* noAStar) override;
    bool updatePath() override;
    bool getNewIntermediatePathPos(bool& reachedEnd, MapPos& pos) override;
    float getMaxPathPosRemovalDistance() override;
    bool reachedEndOfPath() override { return internalReachedEndOfPath(); }
    quor::tal2::Pos2 getCurrDesiredGoalPos() override { return activePath->goalXZ; }
    unsigned short getStrategicPathLength() override;
    unsigned short getStrategicPathPosition() override;
    MapPos getStrategicPathCoord(unsigned short i) override;
    void dropStrategicPathNode() override;
    unsigned short getLocalPathLength() override;
    int getLocalPathPosition() override;
    MapPos getLocalPathCoord(unsigned short i) override;
    int getCurrentPathCacheUsed() override { return pathCacheUsed; }
    // The record of path cache 0, 1 or 2 (3 shares 2's); null for any other.
    const Path* getPathRecord(int cache) const;
    // Stepped by the path following; total is what isObstructed reads.
    struct StallCounter {
        unsigned int count = 0;
        unsigned int total = 0;
    };
    const StallCounter& getStallCounter() const { return stallCounter; }

    // Obstacles and surroundings (BotObstacles.cpp, BotAvoidStart.cpp, BotSensingQuads.cpp).
    struct PotentialObstacle;
    void addPotentialObstacle(unsigned int handle) override { tryAddPotentialObstacle(handle); }
    // True when the obstacle is in the map now (also when it was before).
    bool tryAddPotentialObstacle(unsigned int handle);
    std::vector<unsigned int> getPotentialObstacles() override;
    const std::vector<std::pair<quor::tal2::Pos2, float>>& getAvoidCircles() const { return avoidCircles; }
    bool isObstructed(unsigned int& total) const;
    std::vector<unsigned int> getObjectsPotentiallyBelowBot() override;
    float getSensingQuadInertia(int quad) override;
    void resetSensingQuadInertia(int quad) override;
    // Refreshed at each gathering of the vision cycle.
    virtual void updateSensingQuads();

    // Body and vehicle state (BotBody.cpp, BotPose.cpp).
    bool updateBotVehicle(bool* noVehicle) override;
    void updateBot() override;
    void setSide(int value) override;
    void setFiringTarget(unsigned int handle) override;
    unsigned int getFiringTarget() override { return firingTarget; }
    float getFiringTargetTime() override { return firingTargetTime; }
    void addToMoveInclination(float amount) override { pendingMoveInclination += amount; }
    void addToFireInclination(float amount) override { pendingFireInclination += amount; }
    float getMoveInclination() override { return moveInclination; }
    float getFireInclination() override { return fireInclination; }
    void requestSoldierPose(SoldierPose pose) override;
    SoldierPose getRequestedSoldierPose() const { return requestedPose; }
    void event_airborn() override;
    bool isAirBorn() override { return airBorn; }
    bool isJustSpawned() override;
    void resetPlayerControlObject() override {
        requestedControlObject = 0xFFFFFFFFu;
        requestedControlObjectTime = -1000.0f;
    }
    void playerRequestPlayerControlObject(quor::tal2::world::IPlayer* human);
    unsigned int getPlayerRequestedPlayerControlObject() override { return requestedControlObject; }
    float getPlayerRequestedPlayerControlObjectTime() override { return requestedControlObjectTime; }
    void setChangeTarget(unsigned int handle) override { changeTarget = handle; }
    unsigned int getChangeTarget() override { return changeTarget; }
    void scoutInterrupt() override { scouting = true; }
    bool getIsScouting() override { return scouting; }
    void setHadPrecisionTimeStamp(float time) override { precisionTimeStamp = time; }
    float getHadPrecisionTimeStamp() const { return precisionTimeStamp; }
    void setSpawnCoord(const quor::tal2::Vec3& at) { spawnCoord = at; }
    const quor::tal2::Vec3& getSpawnCoord() const { return spawnCoord; }
    float getLastFiringTime() const { return lastFiringTime; }
    void enableBotScriptDebugger(bool on) override;
    BotScriptDebugger* getDebugger() override { return debugger; }
    // The shot is tracked when the last one's result is known; the point to aim the shot at.
    const quor::tal2::Vec3& event_firing(bool& accepted, int shotId, const quor::tal2::Vec3& firePoint);
    // Once per decision pass and plan tick.
    void stepMoveInclination();
    void stepFireInclination();
    void pollRequestedSoldierPose();
    void resetChangeTarget() { changeTarget = 0xFFFFFFFFu; }

protected:
    void resetPathfinding();

    // The game time of the bot's last firing event (event_firing sets it); hearing pauses after it.
    float lastFiringTime = 0.0f;

private:
    // The plan goes back to its pools and the bot has none.
    void dropPlan();
    void takeFireCorrection();
    void fallBackToDefaultPlan();
    void parachuteReflex();
    // The one-statement plan that presses the first menu key to leave the vehicle; false when none was made.
    bool makeVehicleChangePlan();
    void noticeVehicleChange(bool& returnAtOnce);
    // m(i) of the decision pass.
    float modifierOf(unsigned int id, int active, double gameTime);
    // Full evaluations from level 0 within the time, counted; timeUp and the level where it ran out.
    int evaluateInFull(double start, double budget, std::vector<unsigned short>& evaluated, bool& timeUp,
        std::size_t& level, int active, double gameTime);
    void evaluateLightly(std::size_t fromLevel, int active, double gameTime);
    void choosePlan(double gameTime);
    using VisionMemory = std::multimap<float, SpottedObject>;
    // Vision: the frustum of a zone of the view kind, a candidate's ray test, the sighting handed to the
    // bots of the equipment's vehicle (the bot itself too unless left out), and the memory upkeep's step.
    void setUpFrustum(quor::tal2::Frustum& frustum, int zone, float viewDistance, const quor::tal2::Mat4& camera);
    void gatherCandidates(Information* equipment, float viewDistance);
    void testCandidate(unsigned int handle, Information* equipment, const quor::tal2::Mat4& camera);
    void passSighting(Information* equipment, unsigned int handle, const quor::tal2::Vec3& localPoint,
        unsigned int senseIndex, Information* info, bool includeSelf);
    // False when the entry is forgotten (already out of both maps).
    bool checkRemembered(VisionMemory::iterator entry, Information* equipment, const quor::tal2::Mat4& camera);
    void rebuildSpottedLists();
    void reinsertVisionEntry(VisionMemory::iterator entry, float key);
    void forgetVisionEntry(VisionMemory::iterator entry);
    void updateIncomingFire();
    void clearVisionMemory();

    static unsigned char mu8NBehaviours;
    static float* maBasicWeights;

    std::unique_ptr<PlayerInput> playerInput;
    std::unique_ptr<BAPContext> scriptContext;
    BotScriptDebugger* debugger = nullptr;
    BotLodLevel lodLevel = BLLFull;
    bool planInvalid = true;
    bool defaultPlan = false;
    unsigned int botId;
    float* personality;
    float moralFactor;
    float obedience = 1.0f;
    int harmlessThreshold;
    int side;
    float invAttention = 0.0f;
    float moral;
    unsigned char mode = 255;
    float* currentOrders = nullptr;
    float* currentMoralMods = nullptr;
    std::unique_ptr<BotMemory> memory;
    bool takingOrders = false;
    bool equipmentChanged = false;
    bool equipmentTriggerPending = false;
    bool replanRequested = false;
    bool inTransitionPhase = false;
    bool deactivated = false;
    std::unique_ptr<float[]> currentBehaviourMods;
    std::vector<std::list<unsigned short>> decisionQueue;
    std::unique_ptr<BotBehaviour*[]> behaviours;
    BotScript* plan = nullptr;
    bool planLock = false;
    WaypointList* waypoints = nullptr;
    BotMoralAdmin* moralAdmin;
    std::list<unsigned int> orderedObjects;
    std::list<unsigned int> noOrderedObjects;
    int orderedBehaviour = 255;
    unsigned int currentEquipment = 0xFFFFFFFFu;
    PlanInterpreter* planInterpreter;
    UrgencyGenerator* selector;
    UrgencyGenerator** behaviourUrgencyGenerators;
    std::unique_ptr<AIPlayer> player;
    // The neutral orders the bot made, and the last order it took (the order's weights are not its own).
    std::unique_ptr<float[]> neutralOrders;
    std::unique_ptr<BotOrder> takenOrder;

    // Vision and hearing memory, incoming fire.
    std::list<SpottedObject*> spottedEnemyObjects;
    std::list<SpottedObject*> spottedNeutralUnits;
    std::list<SoundEmittingObject*> soundEmittingEnemyObjects;
    std::unique_ptr<quor::tal2::Frustum> visionFrustum;
    std::unique_ptr<quor::tal2::Frustum> focusFrustum;
    double sensingCycleTime = -1000000.0;
    // (squared distance, handle), nearest first once sorted.
    std::vector<std::pair<float, unsigned int>> sensingCandidates;
    int focusZone = 0;
    int sensingState = 0;
    int sensingCursor = 0;
    std::list<FireObject*> incommingFire;
    float incommingFireTotalStrength = 0.0f;
    float incommingFireTotalStrengthAgainstSelf = 0.0f;
    float attackerStrength = 0.0f;
    // Each attacker's latest fire still in incommingFire.
    std::map<unsigned int, FireObject*> attackers;
    // The attacker handle of each entry of incommingFire, in the same order.
    std::list<unsigned int> incommingFireAttackers;
    std::unique_ptr<FireCorrectionData> fireCorrection;
    std::list<unsigned int> nearbyStrangeSounds;
    // The vision memory (keyed by the game time of each entry's last check; nodes move, records stay put),
    // its index by handle and the upkeep's cursor; the hearing memory in the order of its next checks.
    VisionMemory visionMemory;
    std::map<unsigned int, VisionMemory::iterator> visionIndex;
    VisionMemory::iterator visionCursor = visionMemory.end();
    std::list<std::pair<float, SoundEmittingObject*>> soundMemory;
    std::map<unsigned int, std::list<std::pair<float, SoundEmittingObject*>>::iterator> soundIndex;
    int viewKind = 0;
    // The camera transformation focusFrustum was last transformed by.
    quor::tal2::Mat4 focusCamera = quor::tal2::Mat4::getIdentity();

    // Path following.
    void setActiveCache(int cache);
    bool updateStrategicPath(bool& pending, bool& noAStar);
    bool updateLocalPath(bool& pending, bool& noAStar);
    bool validateCachedPath(Path* path, const MapPos& encodedGoal, const quor::tal2::Pos3& goal);
    int checkAgainstPath(Path* path, const quor::tal2::Pos3& centre, float radius);
    void stepInPath();
    void stepInPath(Path* path);
    bool internalReachedEndOfPath() const;
    bool initPathfinding(Path* path, std::vector<quor::tal2::Pos3>& starts, const quor::tal2::Pos3& goal, int cache,
        float radius);
    // The search resource goes back, if one is held.
    void releaseSearch();
    // The active path is given up: no route until a new one starts.
    bool dropActivePath();
    // Obstacle upkeep.
    void updatePotentialObstacles();
    bool resolveAvoidStartingPoint(std::vector<quor::tal2::Pos3>& starts);
    void markObstaclesChanged();
    // Every obstacle record goes back to its pool.
    void dropPotentialObstacles();
    // The change target as the obstacles are compared with it (a secondary part stands for its primary).
    unsigned int resolvedChangeTarget();
    // Rebuilds the circles of the kept obstacles; the waypoint list is flagged when its goal lies in one.
    bool flagWaypointGoal(const std::pair<quor::tal2::Pos2, float>& circle, bool aircraft);
    // The sensing quads' turn with a half field of view (radians).
    void updateSensingQuads(float halfFov);

    std::unique_ptr<Path> pathCaches[3];
    Path* activePath = nullptr;
    int pathCacheUsed = 0;
    int aStarId = -1;
    float maxPathPosRemovalDistance = -1.0f;
    StallCounter stallCounter;
    std::vector<std::pair<quor::tal2::Pos2, float>> avoidCircles;
    std::map<unsigned int, PotentialObstacle*> potentialObstacles;
    std::vector<quor::tal2::Pos3> startPositions;
    std::vector<unsigned int> objectsBelow;
    float sensingQuadInertia[8] = {};
    float lastQuadUpdate = -100.0f;

    // Body, pose, vehicle and targeting.
    unsigned int changeTarget = 0xFFFFFFFFu;
    float moveInclination = 0.0f;
    float fireInclination = 0.0f;
    float pendingMoveInclination = 1.0f;
    float pendingFireInclination = 1.0f;
    unsigned int firingTarget = 0xFFFFFFFFu;
    float firingTargetTime = 0.0f;
    float precisionTimeStamp;
    SoldierPose requestedPose = static_cast<SoldierPose>(1);
    float poseChangeTime;
    bool poseChangeInProgress = false;
    bool airBorn = false;
    bool wasDead = false;
    quor::tal2::Vec3 spawnCoord{0.0f, 0.0f, 0.0f};
    unsigned int requestedControlObject = 0xFFFFFFFFu;
    float requestedControlObjectTime;
    bool scouting = false;
    float objectsBelowTime = 0.0f;
};

}  // namespace quor::gw::ai
