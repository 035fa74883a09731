#pragma once
// The bot manager and the level's predefined bot placements, as the game server's bot filling, the AI main
// object and the console ask them: how many bots there are, adding, re-using, finding and taking out bots,
// what a bot does, and whether a placement spawned a bot for a team. Each object fills its slot when it is
// made and empties it when it goes; null while there is none. Operations their callers do not use yet have
// neutral bodies, so that fakes name only what they use.
#include "core/Matrix4.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/BotDisplay.h"
#include "game/ai/api/MapPos.h"
#include "io/api/Input.h"

#include <list>

#include <string>
#include <utility>
#include <vector>

namespace quor::tal2 {
class Frustum;
}
namespace quor::tal2::world {
class IObject;
class IPlayer;
class IPlayerControlObject;
}  // namespace quor::tal2::world

namespace quor::gw::ai {

// The bot's view of its game player (game/ai/player/AIPlayer.h).
class AIPlayer;
class BotBehaviour;
class BotMoralAdmin;
class FireObject;
class IAIObject;
class Information;
class WaypointList;
struct BotOrder;

class BAPContext;
class BotMemory;
class BotScript;
class BotScriptDebugger;
class PlanInterpreter;

// While update is set, the mouse-steered gun's aim entry keeps its aim vector and the target's predicted
// position here.
struct FireCorrectionData {
    bool update = false;
    quor::tal2::Vec3 aimVector{0.0f, 0.0f, 0.0f};
    quor::tal2::Pos3 predictedPosition{0.0f, 0.0f, 0.0f};
    // The flight of the bot's last watched projectile as the tracker reported it.
    quor::tal2::Pos3 prePoint{0.0f, 0.0f, 0.0f};
    quor::tal2::Pos3 postPoint{0.0f, 0.0f, 0.0f};
    quor::tal2::Pos3 targetPoint{0.0f, 0.0f, 0.0f};
    float maxHeight = 0.0f;
    bool resultKnown = false;
    bool pathKnown = false;
    bool passedPoint = false;

    // The bot's tracked shot: its id, whether it hit the target, whether a new shot or target was taken,
    // where it was fired from and where it missed, the correction the aim adds (zeroed by a new target),
    // the point handed to the tracker, the game time of the last miss (-1 after a new target) and the
    // world object of the firing target.
    int shotId = -1;
    bool hit = true;
    bool newShot = false;
    quor::tal2::Vec3 firePoint{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 missPoint{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 point3{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 correction{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 aimPoint{0.0f, 0.0f, 0.0f};
    float missTime = -1.0f;
    quor::tal2::world::IObject* target = nullptr;
    // A new firing target: hit, result and new shot set, no miss, no correction, the target's world object
    // (null when the handle does not resolve).
    void newTarget(unsigned int handle);
};

// One bot, as the bot manager, the AI main object, the settings, the plan statements, the behaviours and the
// console meet it: the 82 operations of every bot in their order, then those of the bot record that callers
// reach through any bot. Operations have neutral bodies where a caller may meet a bot without them.
class Bot {
public:
    struct SoundEmittingObject;

    virtual ~Bot() = default;
    // Set by the bot manager.
    virtual void setLodLevel(BotLodLevel) {}
    virtual BotLodLevel getLodLevel() { return BLLFull; }
    // One tick of the plan: true when a valid plan remains.
    virtual bool planExecution(const double&) { return false; }
    // Chooses the behaviour and its plan within the seconds; the behaviours evaluated in full.
    virtual int decisionMaking(const double&) { return 0; }
    virtual void cheatExecution() {}
    virtual void moralUpdate(float) {}
    virtual void sense(const double&) {}
    virtual void updateMemory(const double&) {}
    virtual bool updatePathfinding(const double&, bool&, bool*) { return false; }
    // What the bot manager does to a bot it finds dead: plan, order, senses and searches are dropped.
    virtual void reset() {}
    // Reads the vehicle the bot controls again; true when it changed. The flag tells that it has none.
    virtual bool updateBotVehicle(bool*) { return false; }
    virtual void updateBot() {}
    virtual float getObedience() { return 1.0f; }
    // One weight per behaviour; null for a bot without orders.
    virtual float* getCurrentOrders() { return nullptr; }
    // The bot's waypoints, or null; setWaypoints and recieveOrder take ownership.
    virtual WaypointList* getWaypoints() { return nullptr; }
    virtual void setWaypoints(WaypointList*) {}
    // False when the bot does not take orders now (the order is dropped); the objects are the order's.
    virtual bool recieveOrder(BotOrder*) { return false; }
    virtual bool recieveOrder(BotOrder*, std::list<unsigned int>&) { return false; }
    // The objects the current order names for the behaviour; empty for any other behaviour.
    virtual std::list<unsigned int>& getOrderList(unsigned char) { return noObjects(); }
    // The bot's plan: it owns the root (setting another does not delete the old one); hasPlan is false once
    // the plan is invalid. While the lock is set the behaviours keep the plan.
    virtual bool hasPlan() { return false; }
    // The plan is the default plan of the bot's vehicle.
    virtual bool hasDefaultPlan() { return false; }
    virtual void invalidatePlan() {}
    virtual BotScript* getPlan() { return nullptr; }
    virtual void setPlan(BotScript*) {}
    virtual bool getPlanLock() { return false; }
    virtual void setPlanLock(bool) {}
    // Whether the bot follows orders now, whether its current order is for the behaviour, and whether that
    // order names the object for the behaviour.
    virtual bool isTakingOrders() { return false; }
    virtual bool isOrderedBehaviour(int) { return false; }
    virtual bool isOrderedObject(unsigned int, BotBehaviour*) { return false; }
    // The target the bot fires at (0xFFFFFFFF for none) and the game time it took it.
    virtual void setFiringTarget(unsigned int) {}
    virtual unsigned int getFiringTarget() { return 0xFFFFFFFFu; }
    virtual float getFiringTargetTime() { return 0.0f; }
    virtual std::vector<SpottedRecord> getSpottedEnemyObjects() { return {}; }

    // What the bot knows of an enemy it spotted.
    struct SpottedObject {
        unsigned int handle = 0xFFFFFFFFu;
        quor::tal2::Vec3 localPoint{0.0f, 0.0f, 0.0f};
        bool outOfSight = false;
        float lostSightTime = 0.0f;
        quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
        bool fired = false;
        int shotCount = 0, hitCount = 0;
        bool blocked = false;
        int blockCount = 0;
        // Per weapon slot, the strengths fired at the object and those that hit.
        float firedStrength[8] = {}, hitStrength[8] = {};
        // Users take the object's position instead of the local point.
        bool usePosition = false;
        // The soldier's sense point that was seen; -1 for an object's point.
        unsigned int senseIndex = 0xFFFFFFFFu;
    };
    // The bot's record of the object, or null.
    virtual SpottedObject* getSpottedObjectFromHandle(unsigned int) { return nullptr; }
    virtual std::vector<SpottedRecord> getSpottedNeutralUnits() { return {}; }
    // The fire objects that concern the bot, which its memory weighs and deletes when old; null without memory.
    virtual std::list<FireObject*>* getIncommingFire() { return nullptr; }
    virtual float getIncommingFireTotalStrength() { return 0.0f; }
    virtual float getIncommingFireTotalStrengthAgainstSelf() { return 0.0f; }
    // The strength of the enemies that fire at the bot.
    virtual float getAttackerStrength() { return 0.0f; }
    virtual std::list<SoundEmittingObject*>& getSoundEmittingEnemyObjects() {
        static std::list<SoundEmittingObject*> none;
        none.clear();
        return none;
    }
    // Handles of what the bot heard.
    virtual std::vector<unsigned int> getNearbyStrangeSounds() { return {}; }
    virtual int getPlayerId() = 0;
    virtual int getInputId() { return -1; }
    virtual AIPlayer* getPlayer() = 0;
    // Hands the tick's inputs to the player; with the flag lie, fire, alternative fire and reload are let go.
    virtual void updatePlayerAction(bool) {}
    virtual bool isDead() { return false; }
    virtual void setSide(int) {}
    virtual void setName(const std::string&) {}
    virtual bool isDeactivated() = 0;
    virtual void setAsDeactivated(bool) {}
    // The information handle of the soldier or vehicle the bot uses, which stands for the bot's position.
    virtual unsigned int getCurrentEquipment() { return 0; }
    virtual unsigned int setCurrentEquipment(unsigned int equipment) { return equipment; }
    virtual int getSide() = 0;
    // 0 for the bot record, 1 for any other bot.
    virtual int getBotType() { return 1; }
    virtual int getBotId() = 0;
    // Null while the bot has none.
    virtual BotMemory* getMemory() { return nullptr; }
    virtual std::string getName() { return std::string(); }

    // The bot's path following. initPathfinding sets up the path to the goal in a cache (0 to 3; 2 and 3
    // share one path) with the goal radius; false when it cannot. updatePath advances the search and the
    // following by one step. getNewIntermediatePathPos gives the next cell to steer to and sets the flag;
    // false (the cell untouched) when the path failed or none is there yet.
    virtual bool initPathfinding(const quor::tal2::Pos3&, int /*cache*/, float /*goalRadius*/) { return false; }
    virtual bool updatePath() { return false; }
    virtual bool getNewIntermediatePathPos(bool&, MapPos&) { return false; }
    // Nearer than this the current path cell counts as reached.
    virtual float getMaxPathPosRemovalDistance() { return 0.0f; }
    // What the debug displays draw and print of the bot's paths: its strategic and local paths (cells), the
    // point it heads for on each (-1 on the local one: none) and the ground goal it wants.
    virtual unsigned short getStrategicPathLength() { return 0; }
    virtual unsigned short getStrategicPathPosition() { return 0; }
    virtual MapPos getStrategicPathCoord(unsigned short) { return MapPos(); }
    // The entries that walk from strategic node to strategic node themselves drop the one they reached.
    virtual void dropStrategicPathNode() {}
    virtual unsigned short getLocalPathLength() { return 0; }
    virtual int getLocalPathPosition() { return -1; }
    virtual MapPos getLocalPathCoord(unsigned short) { return MapPos(); }
    virtual quor::tal2::Pos2 getCurrDesiredGoalPos() { return quor::tal2::Pos2(0.0f, 0.0f); }
    virtual bool reachedEndOfPath() { return false; }
    virtual int getCurrentPathCacheUsed() { return 0; }
    // Handles of the objects the bot's vehicle may run into.
    virtual void addPotentialObstacle(unsigned int) {}
    virtual std::vector<unsigned int> getPotentialObstacles() { return {}; }
    // Where and with which kit (a KitType) the bot spawns next.
    virtual int getSpawnPoint() { return 0; }
    virtual int getSpawnKit() { return 0; }
    virtual void getSpawnTarget(int& group, int& kit) { group = kit = 0; }
    virtual void setSpawnTarget(int, int) {}
    // True while the bot's player is dead and on the first call after it lives again (which clears it).
    virtual bool isJustSpawned() { return false; }
    virtual void enableBotScriptDebugger(bool) {}
    // Null while no debugger is attached.
    virtual BotScriptDebugger* getDebugger() { return nullptr; }
    // The bot's plan variables; the bot owns them.
    virtual BAPContext* getScriptContext() { return nullptr; }

    // The bot record's own operations that callers reach through any bot, in the record's order.
    // Fire that concerns the bot, from the firing equipment: the bot takes the fire object; by default it
    // joins the incoming fire (callers hand one only to a bot that has that list).
    virtual void event_projectile(FireObject* fire, unsigned int) {
        if (std::list<FireObject*>* incoming = getIncommingFire())
            incoming->push_back(fire);
    }
    // Adds to the accumulator the bot folds into its move inclination once per decision pass.
    virtual void addToMoveInclination(float) {}
    // Handles of the objects the bot's last ground probe found below it.
    virtual std::vector<unsigned int> getObjectsPotentiallyBelowBot() { return {}; }
    // The pose the soldier should take; the bot presses the keys that lead there unless a change is under way.
    virtual void requestSoldierPose(SoldierPose) {}
    // Whether the aircraft the bot flies has taken off; event_airborn sets it to whether the bot's current
    // equipment is an air object.
    virtual void event_airborn() {}
    virtual bool isAirBorn() { return false; }
    // The vehicle the bot shall change into, and its scouting mark; both hold for one plan-execution update.
    virtual void setChangeTarget(unsigned int) {}
    virtual void scoutInterrupt() {}
    // The interpreter of the vehicle type the bot controls now.
    virtual PlanInterpreter* getPlanInterpreter() { return nullptr; }
    // Per behaviour: the current modifier, and the behaviour as the bot's merger sees it (entries may be null).
    virtual float* getCurrentBehaviourMods() { return nullptr; }
    virtual BotBehaviour** getBehaviourUrgencyGenerators() { return nullptr; }
    // The id of the behaviour whose plan runs, -1 for none.
    virtual int getActiveBehaviour() { return 0; }
    // How inattentive the bot is; sensing sets it back to 0.
    virtual float getInvAttention() { return 0.0f; }
    virtual void setInvAttention(float) {}
    // Null when the bot has none.
    virtual quor::tal2::Frustum* getVisionFrustum() { return nullptr; }
    // The bot reads its current equipment again at its next decision.
    virtual void setUpdateCurrentEquipment() {}
    // Releases the chosen groups of the bot's inputs: movement axes, look axes, buttons.
    virtual void resetAllControls(bool, bool, bool) {}
    // The input record the bot's entries write, as a player's controls would; null for none.
    virtual quor::tal2::io::PlayerInput* getPlayerInput() { return nullptr; }
    // The game time of the bot's last good aim.
    virtual void setHadPrecisionTimeStamp(float) {}
    // The bot's fire-correction record; null without one.
    virtual FireCorrectionData* getFireCorrectionData() { return nullptr; }

    // The bot's record of its last missed shot, which the aim statements learn from: the correction they add
    // to their aim, whether a miss waits to be learnt from and whether that projectile passed the target or
    // fell short, where it was fired, its points before and after the target, and the target point; with the
    // game time at which the bot last fired.
    struct ShotRecord {
        quor::tal2::Vec3 correction{0.0f, 0.0f, 0.0f};
        bool pendingMiss = false;
        bool passedTarget = false;
        quor::tal2::Vec3 firingPosition{0.0f, 0.0f, 0.0f};
        quor::tal2::Vec3 pointBefore{0.0f, 0.0f, 0.0f};
        quor::tal2::Vec3 pointAfter{0.0f, 0.0f, 0.0f};
        quor::tal2::Vec3 targetPoint{0.0f, 0.0f, 0.0f};
        float lastFiringTime = 0.0f;
    };
    // Null for a bot that keeps none.
    virtual ShotRecord* getShotRecord() { return nullptr; }
    // What the debug displays draw of the bot besides its paths: its aiming line and its text block.
    virtual std::list<quor::tal2::Pos3> getAimingPoints() { return {}; }
    virtual BotDisplayInfo getDisplayInfo() { return {}; }

    // What the scout and take-cover behaviours read of the bot: the enemies it hears (where and when; the
    // flag stays set until the bot's next update), the enemies that fired at it with their latest fire, the
    // game time its camera has left each of its eight sensing quads unwatched, whether its plan ran its scout
    // interrupt since the last plan execution, and the objects of its current order for a behaviour (empty
    // unless the order is for that behaviour).
    struct SoundEmittingObject {
        unsigned int handle = 0xFFFFFFFFu;
        quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
        bool heardNow = false;
        float time = 0.0f;
    };
    virtual std::vector<std::pair<unsigned int, FireObject*>> getAttackers() { return {}; }
    virtual float getSensingQuadInertia(int /*quad*/) { return 0.0f; }
    virtual void resetSensingQuadInertia(int /*quad*/) {}
    virtual bool getIsScouting() { return false; }

    // What the fire behaviours and generators use of the bot. The records of the enemies it spotted, in list
    // order (the bot keeps them); a record made or refreshed for the object; whether the object fires at the
    // bot and the game time of its latest fire (-1000 when not); the fire inclination's accumulator; and the threat at or below which an enemy counts as harmless.
    virtual std::vector<SpottedObject*> getSpottedEnemyRecords() { return {}; }
    virtual void event_SpottedEnemyObject(unsigned int, const quor::tal2::Vec3&, unsigned int, Information*) {}
    virtual bool isAttacking(unsigned int, float& time) {
        time = -1000.0f;
        return false;
    }
    virtual void addToFireInclination(float) {}
    virtual int getHarmlessThrsh() { return 0; }

    // What the vehicle-change and medic behaviours read of the bot: its fire and move inclinations; the
    // control object a player asked it to give up (0xFFFFFFFF: none), when, and forgetting it; and the game
    // time its current equipment last changed.
    virtual float getFireInclination() { return 0.0f; }
    virtual float getMoveInclination() { return 0.0f; }
    virtual unsigned int getPlayerRequestedPlayerControlObject() { return 0xFFFFFFFFu; }
    virtual float getPlayerRequestedPlayerControlObjectTime() { return -1000.0f; }
    virtual void resetPlayerControlObject() {}
    virtual float getCurrentEquipmentChangeTime() { return -1000.0f; }
    // The vehicle the bot wants to change into; 0xFFFFFFFF for none.
    virtual unsigned int getChangeTarget() { return 0xFFFFFFFFu; }

    // What the bot manager asks of the bot record besides: the transition between death and respawn, a noise
    // the bot hears (the source's information handle), a player's request for the bot's vehicle, where it
    // spawned, and the moral administrator and personality that a pooled bot takes into play.
    virtual bool isInTransitionPhase() { return false; }
    virtual void setIsInTransitionPhase(bool) {}
    virtual void event_soundEmitter(unsigned int) {}
    virtual void playerRequestPlayerControlObject(quor::tal2::world::IPlayer*) {}
    virtual void setSpawnCoord(const quor::tal2::Pos3&) {}
    virtual void calculateMods() {}
    virtual void setMoralAdmin(BotMoralAdmin*) {}
    virtual void setPersonality(float*) {}

protected:
    // An empty list for callers that ask for the objects of something the bot does not have.
    static std::list<unsigned int>& noObjects() {
        static std::list<unsigned int> none;
        none.clear();
        return none;
    }
};

class IBotManager {
public:
    using IObject = quor::tal2::world::IObject;
    using IPlayer = quor::tal2::world::IPlayer;

    // The AI main object owns the one it makes.
    virtual ~IBotManager() = default;
    // Bots in the table, those not deactivated, and the deactivated ones.
    virtual int getBotCount() = 0;
    virtual int getNumberOfActiveBots() { return 0; }
    virtual int getNumberOfDeactivedBots() { return 0; }
    // Index below the count; ids are table positions. Null otherwise.
    virtual Bot* getBot(unsigned int) { return nullptr; }
    virtual Bot* getBotFromId(unsigned int) { return nullptr; }
    // The bot of the game player id; null for an id no bot has.
    virtual Bot* getBotFromPlayerId(int) { return nullptr; }
    // The bot of that exact name (letter case counts), or null.
    virtual Bot* getBotFromName(const std::string&) { return nullptr; }
    // The bot that drives the AI object, or null.
    virtual Bot* getBot(IAIObject*) { return nullptr; }
    // The bot the last successful add made, or null.
    virtual Bot* getLastCreatedBot() { return nullptr; }
    // A bot's life and seat as the game server reports them (the AI object of the vehicle, or null).
    virtual void setBotChangedVehicle(int, IAIObject*) {}
    virtual void setBotIsDead(int) {}
    virtual void setBotIsAlive(int) {}
    // Adds the amount to what the bot collects this round from the attacker (bot ids).
    virtual void registerDamageOnBot(float, int, int) {}
    // The control object the bot wants to enter, or null.
    virtual quor::tal2::world::IPlayerControlObject* getBotRequestedPlayerControlObject(IPlayer*) { return nullptr; }
    // The human asks the bot to leave its seat for him.
    virtual void playerRequestPlayerControlObject(IPlayer*, IPlayer*) {}
    virtual void reset() {}
    // Read by the AI's debug drawing.
    virtual void setRenderBotSensing(bool) {}
    virtual bool getRenderBotSensing() { return false; }

    // What the AI main object and the console call besides.
    // A new bot for the player (spawned as the object, or waiting to spawn); false when none was made.
    virtual bool addBot(IPlayer*, int, BotMoralAdmin*, float*, IObject*) { return false; }
    virtual bool addUnspawnedBot(IPlayer*, int, BotMoralAdmin*, float*) { return false; }
    // A deactivated bot taken up again for the player; false when there is none.
    virtual bool reactivateBot(IPlayer*, int, const std::string&) { return false; }
    // Deactivates an active bot of the side, or the bot of the player: its bot id, -1 when none.
    virtual int deactivateBot(int) { return -1; }
    virtual int deactivateBotFromPlayerId(int) { return -1; }
    // Runs the bots within the seconds.
    virtual void action(const double&) {}
    // The bot's counters of this statistics period, and the start of the next period.
    virtual BotCounters getBotCounters(unsigned int) { return {}; }
    virtual void resetStatistics() {}
};

// The bot manager's scheduling settings and per-bot statistics, as the console's AIBotManager reaches them;
// settings per level of detail in the order Full, Medium, Light. getBotCount and reset are the bot manager's.
class IBotManagerModifier {
public:
    virtual ~IBotManagerModifier() = default;
    virtual void setLodLevelTicks(unsigned int, unsigned int, unsigned int) = 0;
    virtual void setLodLevelPriority(unsigned int, unsigned int, unsigned int) = 0;
    // Seconds; each is kept as its absolute value.
    virtual void setPlannedDecisionMakingThreshold(const double&, const double&, const double&) = 0;
    virtual void setUnplannedDecisionMakingThreshold(const double&, const double&, const double&) = 0;
    virtual void setDecisionMakingInterleave(unsigned int planned, unsigned int unplanned) = 0;
    // Shares of their sum; a sum of 0 changes nothing.
    virtual void setSensingQuotient(unsigned int sensing, unsigned int memoryUpdate) = 0;
    virtual void setSystemQuotient(unsigned int decisionMaking, unsigned int pathfinding, unsigned int sensing) = 0;
    virtual unsigned int getLodLevelFullTicks() const = 0;
    virtual unsigned int getLodLevelMediumTicks() const = 0;
    virtual unsigned int getLodLevelLightTicks() const = 0;
    virtual unsigned int getLodLevelFullPriority() const = 0;
    virtual unsigned int getLodLevelMediumPriority() const = 0;
    virtual unsigned int getLodLevelLightPriority() const = 0;
    virtual double getPlannedDecisionMakingThresholdFull() const = 0;
    virtual double getPlannedDecisionMakingThresholdMedium() const = 0;
    virtual double getPlannedDecisionMakingThresholdLight() const = 0;
    virtual double getUnplannedDecisionMakingThresholdFull() const = 0;
    virtual double getUnplannedDecisionMakingThresholdMedium() const = 0;
    virtual double getUnplannedDecisionMakingThresholdLight() const = 0;
    virtual unsigned int getPlannedDecisionMakingInterleave() const = 0;
    virtual unsigned int getUnplannedDecisionMakingInterleave() const = 0;
    virtual double getSensingQuotient() const = 0;
    virtual double getMemoryUpdateQuotient() const = 0;
    virtual double getSystemDecisionMakingQuotient() const = 0;
    virtual double getSystemPathfindingQuotient() const = 0;
    virtual double getSystemSensingQuotient() const = 0;
    virtual int getBotCount() = 0;
    // Per table index (0 for an index outside the table): counts, run times (s) and path-search state.
    virtual void resetStatistics() = 0;
    virtual void resetStatistics(unsigned int) = 0;
    virtual int getPlanExecutionUpdateCount(unsigned int) const = 0;
    virtual int getDecisionMakingUpdateCount(unsigned int) const = 0;
    virtual int getSensingUpdateCount(unsigned int) const = 0;
    virtual double getPlanExecutionRunTime(unsigned int) const = 0;
    virtual double getDecisionMakingRunTime(unsigned int) const = 0;
    virtual double getSensingRunTime(unsigned int) const = 0;
    virtual bool isPathfinding(unsigned int) const = 0;
    virtual bool getLastPathfindingSucceeded(unsigned int) const = 0;
    virtual bool getPathfindingStall(unsigned int) const = 0;
    virtual double getLastPathfindingRunTime(unsigned int) const = 0;
    virtual void reset() = 0;
    virtual void enableBotScriptDebugger(bool) = 0;
};

class IBotPlacementManager {
public:
    // True when the level's placements spawned a bot for the team.
    virtual bool spawnBot(int team) = 0;
    // A bot the level's script places in advance for the side (1 or 2): its name, where it stands and faces,
    // and two values for the spawn script. False, and nothing kept, for another side.
    virtual bool addPlacement(const std::string&, const quor::tal2::Pos3&, const quor::tal2::Vec3&,
        const std::string&, int, const std::string&) {
        return false;
    }

protected:
    ~IBotPlacementManager() = default;
};

// Picks where the level's new bots of a team start.
class IBotSpawner {
public:
    // A spawn group id for a new bot of the team.
    virtual int findSuitableSpawnGroup(int team) = 0;
    // Gives a bot about to respawn its spawn target from its side's figures (enemy strengths and types, own
    // strengths and types, six each) and the object it was assigned to (-1: none); false when the side has
    // no spawn group.
    virtual bool findSuitableSpawnGroup(float* /*enemyStrengths*/, float* /*enemyTypes*/, float* /*ownStrengths*/,
        float* /*ownTypes*/, int /*objectId*/, Bot* /*bot*/) {
        return false;
    }

protected:
    ~IBotSpawner() = default;
};

// IBotManager::instance.
extern IBotManager* botManager;
// IBotManagerModifier::instance: the same bot manager; null while there is none.
extern IBotManagerModifier* botManagerModifier;
extern IBotPlacementManager* botPlacementManager;
// Null while the AI has none.
extern IBotSpawner* botSpawner;
// The placement slot's manager as the AI's own class (the program's own, made with its statics, unless a
// test put another there); null when the slot holds none of that class.
class BotPlacementManager;
BotPlacementManager* botPlacementManagerImpl();
// Puts the program's spawner, made with its statics, into an empty spawner slot.
void fillBotSpawnerSlot();
// Makes the bot manager, which fills botManager itself; null until one is linked in.
extern IBotManager* (*createBotManager)();

}  // namespace quor::gw::ai
