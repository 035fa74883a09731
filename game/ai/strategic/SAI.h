#pragma once
// A side's strategic AI: its temperature map, the strategies it was given and the one it runs, the side's
// strengths, and the books of its bots (free, pooled as attackers or defenders, assigned to an object, dead
// and waiting to respawn, teleporting). Its update is one strategic cycle cut into stages that resume where
// the time ran out; the last stages distribute the bots over the strategic objects.
#include "core/Vector.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/strategic/SAIBooks.h"
#include "game/ai/strategic/SAIDistribution.h"
#include "game/ai/strategic/SAIStrategies.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quor::gw::ai {
class Information;
}

namespace quor::gw::ai::strategic {

class AIStrategicObject;
class AIStrategicObjectManager;
class SAIMap;
class Strategy;
struct SAIMapRendInfo;

inline constexpr int kSAIStrengths = 6;

// It owns its strategies, the books of its bots and its distribution as parts; the distribution moves bots in
// the books.
class SAI final : public ISAI {
public:
    using Vec2 = quor::tal2::Vec2;
    using BotSet = std::set<int>;

    using BotInfo = SAIBooks::BotInfo;

    // The two map dimensions are not used: the map has one square each way.
    SAI(int side, int mapDimensionX, int mapDimensionY, const Vec2& minCorner, const Vec2& maxCorner);
    ~SAI() override;
    SAI(const SAI&) = delete;
    SAI& operator=(const SAI&) = delete;

    // ISAI::create; null when the allocation fails.
    static ISAI* create(int side, int mapX, int mapY, const Vec2& minCorner, const Vec2& maxCorner);

    // Strategies.
    void addStrategy(ai::Strategy* strategy) override { strategies.add(strategy); }
    ai::Strategy* getActiveStrategy() override;
    ai::Strategy* getActiveStrategy(float& heat, float& prerequisite, float& activationTime) override;
    Vec2 getStrategyHeat(unsigned int index) override { return strategies.heat(index); }
    std::string listStrategies() override { return strategies.list(); }
    const std::vector<StrategyContainer>& getStrategies() const { return strategies.all(); }
    // Null while none is active.
    const StrategyContainer* getActiveContainer() const { return strategies.active(); }

    // The cycle.
    void update(float budget) override;
    bool reset() override;
    int getUpdateStage() const { return updateStage; }
    float getLastPrepareTime() const { return lastPrepareTime; }
    void renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) override;
    void setMapXDimension(int cells) override;
    void setMapYDimension(int cells) override;
    const ai::SAIMap* getStrategicMap() const override;
    ai::SAIMap* getMutableStrategicMap() override;
    SAIMap* getMap() const { return strategicMap; }

    // Side and strengths.
    int getSide() const { return side; }
    bool isEnemy(int other) const override;
    bool isFriend(int other) const override;
    const float* getEnemyStrengths(int) const override { return enemyStrengths; }
    const float* getEnemyTypes(int) const override { return enemyTypes; }
    const float* getOwnStrengths() const { return ownStrengths; }
    const float* getOwnTypes() const { return ownTypes; }
    void updateStates(float* friendly, float* hostile) override { strategies.updateStates(side, friendly, hostile); }
    bool strategicObjectsHasChanged() override { return objectsChanged; }

    // Bots.
    void addBot(Bot* bot) override;
    void setBotIsDead(unsigned int botId) override;
    void setBotIsAlive(unsigned int botId) override;
    void removeBot(Bot* bot) override;
    void setBotHasChangedEquipment(unsigned int botId) override;
    void registerTeleporter(int botId) override;
    bool foundDeadBot(int botId) override { return deadMarks.erase(botId) > 0; }
    bool hasChangedEquipment(int botId) override { return changedEquipmentBots.count(botId) > 0; }
    void equipmentChangedFinished(int botId) override { changedEquipmentBots.erase(botId); }
    int getBotCurrentPos(int botId) const override;
    int getBotOrderedPos(int botId) const override;
    int getBotLastOrderedPos(int botId) const override;
    int getBotCurrentPos(Bot* bot) override;
    int getBotOrderedPos(Bot* bot) override;
    bool isBotFree(int botId) const { return books.getFreeBots().count(botId) > 0; }
    bool isBotAssigned(int botId) const { return books.getAssignedBots().count(botId) > 0; }
    bool isBotFree(Bot* bot) override;
    bool isBotAssigned(Bot* bot) override;
    // Null for an id outside the table or without a record.
    BotInfo* getBotInfo(int botId) const { return books.getBotInfo(botId); }
    const BotSet& getFreeBots() const { return books.getFreeBots(); }
    // The bot's position among the free bots, as assign takes it; the end when it is not free.
    BotIterator findFreeBot(int botId) { return books.getFreeBots().find(botId); }
    const BotSet& getAssignedBots() const { return books.getAssignedBots(); }
    // The books, whose moves the tests make directly.
    SAIBooks& getBooks() { return books; }
    const std::list<std::pair<int, int>>& getRespawnQueue() const { return respawnQueue; }

    // Calls of the strategic objects.
    int assignBot(BotIterator& it, int objectId, int botId, bool attack) override;
    int releaseUnitsFromObject(int objectId, int) override;
    bool releaseUnitFromObject(int objectId, BotIterator& it, int) override;

    // Spawning.
    void addSpawnToPoint(int spawnPoint) override { ++spawnsToPoint[spawnPoint]; }
    int getSpawnsToPoint(int spawnPoint) const override;

    // The distribution's counters and release flags.
    int getAttackResources() const { return distribution.getAttackResources(); }
    int getDefenceResources() const { return distribution.getDefenceResources(); }
    int getFreeResources() const { return distribution.getFreeResources(); }
    bool getReleaseAttackers() const { return distribution.getReleaseAttackers(); }
    bool getReleaseDefenders() const { return distribution.getReleaseDefenders(); }

    // The stages of the cycle, run by update in order; public for the tests of each stage.
    void updateStrengths();
    void prepareUpdate();
    bool updateStrategicObjects();
    void chooseStrategy();
    void changeStrategy(StrategyContainer& container);
    void modifyStrategicObjectsTemperatures();
    void updateBotPositions() { distribution.updateBotPositions(); }
    void updateDistribution() { distribution.updateDistribution(); }
    void distributeResources() { distribution.distributeResources(friendlyStatistics()); }
    void distributeDefence() { distribution.distributeDefence(); }
    void distributeAttack() { distribution.distributeAttack(); }
    void distributeArtillery() {}
    void distributeWithNoAreas() { distribution.distributeWithNoAreas(); }
    void categoryDistributeDefence(const std::vector<AIStrategicObject*>& objects) {
        distribution.categoryDistributeDefence(objects);
    }
    void categoryDistributeAttack(const std::vector<AIStrategicObject*>& objects) {
        distribution.categoryDistributeAttack(objects);
    }
    void categoryDistributeWithNoAreas(const std::vector<AIStrategicObject*>& objects) {
        distribution.categoryDistributeWithNoAreas(objects);
    }

private:
    // The stage's work; false when update must return now.
    bool runStage(double start, double limit, float budget);
    void handleDeadBot(BotInfo& info, int botId);
    void handleTeleportingBot(int botId);
    // The closest object for the bot's current equipment (null when none or when the equipment is not a
    // unit), as respawns and changed equipment place bots.
    AIStrategicObject* closestObjectFor(Bot* bot) const;
    // The map's friendly statistics of its current buffer; null without a map.
    const float* friendlyStatistics() const;
    static AIStrategicObjectManager& objectManager();

    SAIMap* strategicMap = nullptr;
    bool mapUpdated = false;
    int hottestSquares[10] = {};
    std::vector<SAIMapRendInfo*> mapOverlays;
    std::list<std::pair<int, int>> respawnQueue;
    std::vector<Bot*> newBots;
    BotSet changedEquipmentBots;
    BotSet deadMarks;
    std::list<int> teleportingBots;
    float enemyStrengths[kSAIStrengths] = {};
    float enemyTypes[kSAIStrengths] = {};
    float ownStrengths[kSAIStrengths] = {};
    float ownTypes[kSAIStrengths] = {};
    int updateStage = 18;
    float lastPrepareTime = -1000.0f;
    int side;
    int friendMask;
    int enemyMask;
    bool objectsChanged = false;
    bool objectPassStart = true;
    std::size_t nextObject = 0;
    std::map<int, int> spawnsToPoint;
    SAIStrategies strategies;
    SAIBooks books;
    SAIDistribution distribution{books, strategies};
};

// ISAI::create makes real strategic AIs while the module runs; a hook filled by someone else stays.
void fillSAIHook();
void releaseSAIHook();

}  // namespace quor::gw::ai::strategic
