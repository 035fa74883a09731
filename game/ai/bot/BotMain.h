/*
 * Puts the whole interface of a bot on one object and keeps the state in separate parts. Short
 * calls are answered inline by one part; those that need several parts, or a change of vehicle,
 * are written out elsewhere. The parts are not wired to each other: self() and way() gather what a
 * call needs from record, body and orders and pass it along. A pass through the bot is sense,
 * updateMemory, decisionMaking, planExecution and updatePathfinding, each a separate call with its
 * own time or budget.
 */
#pragma once
// One computer player: the parts it owns (record, senses, paths, plan runner, body, orders), run in step order.
#include "game/ai/api/IBotManager.h"
#include "game/ai/bot/BotBody.h"
#include "game/ai/bot/BotNavigation.h"
#include "game/ai/bot/BotOrders.h"
#include "game/ai/bot/BotPlanRunner.h"
#include "game/ai/bot/BotRecord.h"
#include "game/ai/bot/BotSenses.h"
#include "game/ai/bot/BotShared.h"

namespace quor::gw::ai {

// The two hook interfaces are inherited privately: only the bot itself can hand *this to its
// senses and plan runner as hooks, while other code sees it as a Bot. The hooks travel with each
// call, as in sense and decisionMaking.
class BotMain : public Bot, private BotSenseHooks, private BotPlanHooks {
public:
    BotMain(AIPlayer* player, unsigned int botId, float* personality, float moralFactor, float, int harmlessThreshold,
        float moral, BotOrder* order, BotMoralAdmin* moralAdmin, BotMemory* memory, PlanInterpreter* planInterpreter,
        int side, UrgencyGenerator* selector, UrgencyGenerator** behaviourUrgencyGenerators);
    ~BotMain() override;
    // These settings are static and belong to all bots together. Being static also lets their
    // addresses fit the plain function hooks that fillBotHooks sets.
    static void setNBehaviours(unsigned char count) { BotShared::setBehaviourCount(count); }
    static unsigned char getNBehaviours() { return BotShared::behaviourCount(); }
    static void setBasicWeights(float* weights) { BotShared::setBasicWeights(weights); }
    void sense(const double& budget) override { mSenses.sense(budget, self(), *this); }
    // The last firing time goes along because hearing, one of the senses, depends on it.
    void updateMemory(const double& budget) override { mSenses.updateMemory(budget, self(), lastFiringTime); }
    // Gives 0 when a vehicle change cut the pass short, otherwise the answer of the plan runner.
    int decisionMaking(const double& budget) override;
    // The result tells whether a plan is still there after the run, not whether the run achieved
    // anything. The budget is not used.
    bool planExecution(const double& budget) override;
    bool updatePathfinding(const double& time, bool& pending, bool* noAStar) override;

    void setLodLevel(BotLodLevel level) override { mRecord.setLodLevel(level); }
    BotLodLevel getLodLevel() override { return mRecord.getLodLevel(); }
    void reset() override;
    int getPlayerId() override { return mRecord.getPlayerId(); }
    int getInputId() override { return mRecord.getInputId(); }
    AIPlayer* getPlayer() override { return mRecord.getPlayer(); }
    void updatePlayerAction(bool clearTriggers) override { mRecord.updatePlayerAction(clearTriggers); }
    bool isDead() override { return mRecord.isDead(); }
    void setName(const std::string& name) override { mRecord.setName(name); }
    std::string getName() override { return mRecord.getName(); }
    bool isDeactivated() override { return mRecord.isDeactivated(); }
    void setAsDeactivated(bool on) override { mRecord.setAsDeactivated(on); }
    unsigned int getCurrentEquipment() override { return mRecord.getCurrentEquipment(); }
    // Changes the handle in the record and nothing else here. Entering or leaving a vehicle goes
    // through updateBotVehicle, which also moves the occupancy weights, resets the path and the
    // controls and releases the plan lock.
    unsigned int setCurrentEquipment(unsigned int e) override { return mRecord.setCurrentEquipment(e); }
    void setUpdateCurrentEquipment() override { mPlans.setUpdateCurrentEquipment(); }
    int getSide() override { return mRecord.getSide(); }
    // Has to reach the record, the player and the object of the current equipment, so setting the
    // side on the record alone would leave them disagreeing.
    void setSide(int value) override;
    int getBotType() override { return 0; }
    int getBotId() override { return static_cast<int>(mRecord.getBotId()); }
    BotMemory* getMemory() override { return mRecord.getMemory(); }
    int getSpawnPoint() override { return mRecord.getSpawnPoint(); }
    int getSpawnKit() override { return mRecord.getSpawnKit(); }
    void getSpawnTarget(int& group, int& kit) override;
    void setSpawnTarget(int group, int kit) override { mRecord.setSpawnTarget(group, kit); }
    BAPContext* getScriptContext() override { return mRecord.getScriptContext(); }
    bool isInTransitionPhase() override { return mRecord.isInTransitionPhase(); }
    void setIsInTransitionPhase(bool on) { mRecord.setIsInTransitionPhase(on); }
    float getInvAttention() override { return mRecord.getInvAttention(); }
    void setInvAttention(float value) override { mRecord.setInvAttention(value); }
    int getHarmlessThrsh() override { return mRecord.getHarmlessThrsh(); }
    void resetAllControls(bool steering, bool looking, bool actions) override;
    quor::tal2::io::PlayerInput* getPlayerInput() override { return mRecord.getPlayerInput(); }
    void enableBotScriptDebugger(bool on) override { mRecord.enableBotScriptDebugger(on); }
    BotScriptDebugger* getDebugger() override { return mRecord.getDebugger(); }
    // True when the equipment was set anew, and on every call while the player has no vehicle;
    // false only when the known vehicle is still the same. noVehicle may be null; otherwise it
    // tells the two cases of true apart.
    bool updateBotVehicle(bool* noVehicle) override;
    // Refits interpreter, behaviours, memory and waypoints to the type of the current equipment.
    // It does nothing when that equipment has no unit, so the equipment must be set first.
    void updateBot() override;

    bool hasPlan() override { return mPlans.hasPlan(); }
    bool hasDefaultPlan() override { return mPlans.hasDefaultPlan(); }
    void invalidatePlan() override { mPlans.invalidatePlan(); }
    BotScript* getPlan() override { return mPlans.getPlan(); }
    void setPlan(BotScript* script) override { mPlans.setPlan(script); }
    bool getPlanLock() override { return mPlans.getPlanLock(); }
    // A lock does not outlive a change to another known vehicle: updateBotVehicle releases it.
    void setPlanLock(bool lock) override { mPlans.setPlanLock(lock); }
    UrgencyGenerator* getSelector() const { return mPlans.getSelector(); }
    BotBehaviour** getBehaviourUrgencyGenerators() override { return mPlans.behaviours().getBehaviours(); }
    int getActiveBehaviour() override { return mRecord.getActiveBehaviour(); }
    PlanInterpreter* getPlanInterpreter() override { return mPlans.getPlanInterpreter(); }
    void setPlanInterpreter(PlanInterpreter* interpreter) { mPlans.setPlanInterpreter(interpreter); }
    // b may be null: updateBot passes null for an index whose behaviour is missing or does not
    // apply to the current body, so that each index is still given its entry.
    void addBehaviour(BotBehaviour* b, int index) { mPlans.behaviours().addBehaviour(b, index, mRecord.getBotId()); }
    void uninitAllBehaviours() { mPlans.behaviours().uninitAllBehaviours(self()); }
    // The deduced return type needs the body here, where callers can see it. The result refers
    // into the plan runner, so it must not be kept longer than the bot.
    const auto& getDecisionQueue() const { return mPlans.behaviours().getDecisionQueue(); }
    // Takes a change, not a new value, and lets the administrator choose the mode afterwards.
    void moralUpdate(float change) override;
    bool recieveOrder(BotOrder* order) override;
    bool recieveOrder(BotOrder* order, std::list<unsigned int>& objects) override;
    std::list<unsigned int>& getOrderList(unsigned char id) override { return mOrders.getOrderList(id); }
    bool isTakingOrders() override { return mOrders.isTakingOrders(); }
    bool isOrderedBehaviour(int id) override { return mOrders.isOrderedBehaviour(id); }
    bool isOrderedObject(unsigned int handle, BotBehaviour* b) override { return mOrders.isOrderedObject(handle, b); }
    float getObedience() override { return mOrders.getObedience(); }
    float* getCurrentOrders() override { return mOrders.getCurrentOrders(); }
    float* getCurrentBehaviourMods() override { return mOrders.getCurrentBehaviourMods(); }
    float getPresentMoral() const { return mOrders.getPresentMoral(); }
    // Does not call the administrator, which uses this itself to hold the moral at its top
    // threshold; calling back from here would start its update again from within. Use moralUpdate
    // where the mode has to follow.
    void setMoral(float value) { mOrders.setMoral(value); }
    unsigned char getMode() const { return mOrders.getMode(); }
    // One byte holds the mode while the administrator counts in unsigned short, so mode numbers
    // have to stay within 0 to 255.
    void setMode(unsigned char value) { mOrders.setMode(value); }
    // Null can arrive here, from a mode that has no sub-modes or no weight sets. The administrator
    // follows this call and setTakingOrders with calculateMods, so that the mods in use match the
    // new weights.
    void setCurrentMoralMods(float* mods) { mOrders.setCurrentMoralMods(mods); }
    void setTakingOrders(bool on) { mOrders.setTakingOrders(on); }
    void calculateMods() { mOrders.calculateMods(); }
    void setMoralAdmin(BotMoralAdmin* admin) { mOrders.setMoralAdmin(admin); }
    void setPersonality(float* weights) { mOrders.setPersonality(weights); }
    WaypointList* getWaypoints() override { return mOrders.getWaypoints(); }
    // The bot takes over the list, which must come from new. A pointer got earlier from
    // getWaypoints should not be used after this call.
    void setWaypoints(WaypointList* list) override { mOrders.setWaypoints(std::unique_ptr<WaypointList>(list)); }
    // The live list, not a copy. The attacker handles are kept in a second list in the same order,
    // so adding, removing or sorting entries through this pointer would pair fire with the wrong
    // attacker.
    std::list<FireObject*>* getIncommingFire() override { return mSenses.fire().getIncommingFire(); }
    float getIncommingFireTotalStrength() override { return mSenses.fire().getIncommingFireTotalStrength(); }
    float getIncommingFireTotalStrengthAgainstSelf() override;
    float getAttackerStrength() override { return mSenses.fire().getAttackerStrength(); }
    // The vector is the caller's own, sorted by attacker handle with one entry for each. The fire
    // objects in it still belong to the bot and go when old fire is dropped, so use them at once.
    std::vector<std::pair<unsigned int, FireObject*>> getAttackers() override { return mSenses.fire().getAttackers(); }
    bool isAttacking(unsigned int handle, float& time) override { return mSenses.fire().isAttacking(handle, time); }
    // The bot owns the fire from here on; the caller must not delete it.
    void event_projectile(FireObject* fire, unsigned int attacker) override;
    virtual void event_shotHit(int shotId, quor::tal2::world::IObject* object, const quor::tal2::Vec3& point);
    virtual void event_shotMissed(int shotId, const quor::tal2::Vec3& point);
    virtual void event_shotTimeOut(int shotId) { mSenses.shots().event_shotTimeOut(shotId, mRecord.getBotId()); }
    // Also stamps lastFiringTime, so it has to be called for hearing to know of the shot.
    const quor::tal2::Vec3& event_firing(bool& accepted, int shotId, const quor::tal2::Vec3& firePoint);
    FireCorrectionData* getFireCorrectionData() override { return mSenses.shots().getFireCorrectionData(); }
    virtual void event_soundEmitter(unsigned int handle);
    void event_SpottedEnemyObject(unsigned int h, const quor::tal2::Vec3& at, unsigned int i, Information*) override;
    SpottedObject* getSpottedObjectFromHandle(unsigned int h) override;
    std::vector<SpottedRecord> getSpottedEnemyObjects() override { return mSenses.memory().getSpottedEnemyObjects(); }
    std::vector<SpottedRecord> getSpottedNeutralUnits() override { return mSenses.memory().getSpottedNeutralUnits(); }
    std::vector<SpottedObject*> getSpottedEnemyRecords() override;
    // Refers to the list held by hearing, so a caller's change shows for the bot as well.
    // getNearbyStrangeSounds hands out a vector of its own instead.
    std::list<SoundEmittingObject*>& getSoundEmittingEnemyObjects() override;
    std::vector<unsigned int> getNearbyStrangeSounds() override { return mSenses.hearing().getNearbyStrangeSounds(); }
    void updateHearingMemory(const double& budget);
    bool soundPerceptionCalculation(unsigned int, Information* info);
    // Reached without a bot, so draws made here are not tied to one of them.
    static quor::tal2::Random& hearingRandom() { return BotHearing::random(); }
    int getFocusZone() { return mSenses.vision().getFocusZone(); }
    int getSensingState() { return mSenses.vision().getSensingState(); }
    quor::tal2::Frustum* getVisionFrustum() override { return mSenses.vision().getVisionFrustum(); }
    float getSensingQuadInertia(int quad) override { return mSenses.quads().getSensingQuadInertia(quad); }
    void resetSensingQuadInertia(int quad) override { mSenses.quads().resetSensingQuadInertia(quad); }
    void updateSensingQuads() override { mSenses.updateSensingQuads(self()); }
    bool initPathfinding(const quor::tal2::Pos3& goal, int cache, float radius) override;
    bool updatePath() override { return mNavigation.updatePath(way()); }
    bool getNewIntermediatePathPos(bool& reachedEnd, MapPos& pos) override;
    float getMaxPathPosRemovalDistance() override;
    bool reachedEndOfPath() override { return mNavigation.reachedEndOfPath(); }
    quor::tal2::Pos2 getCurrDesiredGoalPos() override { return mNavigation.getCurrDesiredGoalPos(); }
    unsigned short getStrategicPathLength() override { return mNavigation.getStrategicPathLength(); }
    unsigned short getStrategicPathPosition() override { return mNavigation.getStrategicPathPosition(); }
    MapPos getStrategicPathCoord(unsigned short i) override { return mNavigation.getStrategicPathCoord(i); }
    void dropStrategicPathNode() override { mNavigation.dropStrategicPathNode(); }
    unsigned short getLocalPathLength() override { return mNavigation.getLocalPathLength(); }
    int getLocalPathPosition() override { return mNavigation.getLocalPathPosition(); }
    MapPos getLocalPathCoord(unsigned short i) override { return mNavigation.getLocalPathCoord(i); }
    int getCurrentPathCacheUsed() override { return mNavigation.getCurrentPathCacheUsed(); }
    const BotPath* getPathRecord(int cache) const { return mNavigation.getPathRecord(cache); }
    const BotNavigation::StallCounter& getStallCounter() const { return mNavigation.getStallCounter(); }
    bool isObstructed(unsigned int& total) const { return mNavigation.isObstructed(total); }
    // The interface has no result, so the answer is dropped; call tryAddPotentialObstacle to learn
    // whether the handle was taken.
    void addPotentialObstacle(unsigned int handle) override { tryAddPotentialObstacle(handle); }
    bool tryAddPotentialObstacle(unsigned int handle) { return mNavigation.tryAddPotentialObstacle(way(), handle); }
    std::vector<unsigned int> getPotentialObstacles() override;
    const std::vector<std::pair<quor::tal2::Pos2, float>>& getAvoidCircles() const;
    std::vector<unsigned int> getObjectsPotentiallyBelowBot() override;

    void setFiringTarget(unsigned int handle) override;
    unsigned int getFiringTarget() override { return mBody.getFiringTarget(); }
    float getFiringTargetTime() override { return mBody.getFiringTargetTime(); }
    // Amounts added between two passes are in place when the next decisionMaking steps the
    // inclinations, before it decides.
    void addToMoveInclination(float amount) override { mBody.addToMoveInclination(amount); }
    void addToFireInclination(float amount) override { mBody.addToFireInclination(amount); }
    float getMoveInclination() override { return mBody.getMoveInclination(); }
    float getFireInclination() override { return mBody.getFireInclination(); }
    // decisionMaking already makes this step and the one below once a pass; a further call steps
    // them twice.
    void stepMoveInclination() { mBody.stepMoveInclination(); }
    void stepFireInclination() { mBody.stepFireInclination(); }
    // Only leaves the wish with the body. It is dealt with when the pose is polled, which
    // planExecution does after the plan has run.
    void requestSoldierPose(SoldierPose pose) override { mBody.requestSoldierPose(pose); }
    SoldierPose getRequestedSoldierPose() const { return mBody.getRequestedSoldierPose(); }
    void pollRequestedSoldierPose() { mBody.pollRequestedSoldierPose(mRecord.getCurrentEquipment(), getPlayerInput()); }
    void event_airborn() override { mBody.event_airborn(mRecord.getCurrentEquipment()); }
    bool isAirBorn() override { return mBody.isAirBorn(); }
    bool isJustSpawned() override { return mBody.isJustSpawned(getPlayer()); }
    void resetPlayerControlObject() override { mBody.resetPlayerControlObject(); }
    void playerRequestPlayerControlObject(quor::tal2::world::IPlayer* human);
    unsigned int getPlayerRequestedPlayerControlObject() override;
    float getPlayerRequestedPlayerControlObjectTime() override;
    // Holds until the next planExecution clears it. Until then way() passes it to the path calls,
    // so it has to be set again in each pass where it should count.
    void setChangeTarget(unsigned int handle) override { mBody.setChangeTarget(handle); }
    unsigned int getChangeTarget() override { return mBody.getChangeTarget(); }
    void resetChangeTarget() { mBody.resetChangeTarget(); }
    // The flag is taken back by the next planExecution, by reset and by a change to another known
    // vehicle.
    void scoutInterrupt() override { mBody.setScouting(true); }
    bool getIsScouting() override { return mBody.getIsScouting(); }
    void setHadPrecisionTimeStamp(float time) override { mBody.setHadPrecisionTimeStamp(time); }
    float getHadPrecisionTimeStamp() const { return mBody.getHadPrecisionTimeStamp(); }
    void setSpawnCoord(const quor::tal2::Vec3& at) { mBody.setSpawnCoord(at); }
    const quor::tal2::Vec3& getSpawnCoord() const { return mBody.getSpawnCoord(); }
    float getLastFiringTime() const { return lastFiringTime; }
    void resetPathfinding() { mNavigation.resetPathfinding(); }

protected:
    // Starts at 0 and is written by event_firing as game time narrowed to float.
    float lastFiringTime = 0.0f;  // of the last firing event; hearing pauses after it

private:
    BotSelf self();
    // Rebuilt for each path call, since change target, waypoints and equipment can differ from one
    // call to the next.
    BotWayInput way();
    BotRecord mRecord;  // first, so that it goes last
    BotBody mBody;
    BotSenses mSenses;
    BotOrders mOrders;
    BotNavigation mNavigation;
    // Declared last because its plan is taken down while the record, body, senses, orders and
    // paths still exist.
    BotPlanRunner mPlans;
};

}  // namespace quor::gw::ai
