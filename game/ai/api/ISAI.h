#pragma once
// A side's strategic AI, as the AI main object runs it and the console adds strategies to it and asks it
// about them: one per side, made for the side's strategic map. Operations the AI main object does not use
// have neutral bodies, so that fakes name only what they use.
#include "core/Vector.h"

#include <set>
#include <string>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw::ai {

class Bot;

// One of the strategies a strategic AI may choose.
class Strategy {
public:
    virtual const std::string& getName() = 0;

    // What the strategy makes of a strategic object: the 27 factors of the row for a status (Owned, Hostile,
    // Neutral; null for any other, which leaves the object's temperatures unscaled), and its factor for one
    // object by id.
    virtual const float* getStrategicObjectsModifiers(int /*status*/) const { return nullptr; }
    virtual float getSpecificStrategicObjectModifier(int /*objectId*/) const { return 1.0f; }

protected:
    ~Strategy() = default;
};

// A side's map of the world for its strategic AI.
class SAIMap {
public:
    // The speed above which a unit counts as fast.
    virtual void setFastThreshold(float) = 0;
    virtual float getFastThreshold() = 0;

protected:
    ~SAIMap() = default;
};

class ISAI {
public:
    // A position in one of the ordered sets of bot ids that the strategic objects keep; an operation that
    // erases at it leaves it on the next id.
    using BotIterator = std::set<int>::iterator;

    // The operations in their table order. Those the AI main object and the behaviours do not use have
    // neutral bodies. Bot ids are those of getBotId; object ids the strategic objects' ids.
    virtual void addStrategy(Strategy*) {}
    // One update within the seconds.
    virtual void update(float) = 0;
    virtual void renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {}
    virtual void addBot(Bot*) = 0;
    // The bot (its id) died, and lives again.
    virtual void setBotIsDead(unsigned int /*botId*/) {}
    virtual void setBotIsAlive(unsigned int /*botId*/) {}
    virtual void removeBot(Bot*) = 0;
    virtual void setMapXDimension(int) = 0;
    virtual void setMapYDimension(int) = 0;
    virtual const SAIMap* getStrategicMap() const { return nullptr; }
    virtual SAIMap* getMutableStrategicMap() { return nullptr; }
    // How the side's map sorts what it knows: whether a side is its friend or its enemy (sides 1 and 2 play;
    // neither for any other).
    virtual bool isEnemy(int /*side*/) const { return false; }
    virtual bool isFriend(int /*side*/) const { return false; }
    // The side's summaries of its enemies, per strength type (the argument does not matter); null when there
    // are none.
    virtual const float* getEnemyStrengths(int) const { return nullptr; }
    virtual const float* getEnemyTypes(int) const { return nullptr; }
    // The end of each map cycle, where the side fills its own entries of the friendly and hostile statistics.
    virtual void updateStates(float* /*friendly*/, float* /*hostile*/) {}
    // The bot (its id) sits in other equipment now.
    virtual void setBotHasChangedEquipment(unsigned int /*botId*/) {}
    // The side's bots assigned to the object (by id) go free; how many did.
    virtual int releaseUnitsFromObject(int /*objectId*/, int) { return 0; }
    // The one assigned bot at the iterator goes free.
    virtual bool releaseUnitFromObject(int /*objectId*/, BotIterator&, int) { return false; }
    virtual bool foundDeadBot(int /*botId*/) { return false; }
    virtual bool hasChangedEquipment(int /*botId*/) { return false; }
    virtual void equipmentChangedFinished(int /*botId*/) {}
    // Sends the pooled bot at the iterator to the object; the object the bot stood in.
    virtual int assignBot(BotIterator&, int /*objectId*/, int /*botId*/, bool /*attack*/) { return -1; }
    virtual bool strategicObjectsHasChanged() { return false; }
    // The bot joins the bots the side's next update teleports.
    virtual void registerTeleporter(int /*botId*/) {}
    // The heat and prerequisite of the strategy with that index.
    virtual quor::tal2::Vec2 getStrategyHeat(unsigned int) { return quor::tal2::Vec2(0.0f, 0.0f); }
    virtual std::string listStrategies() { return std::string(); }
    // Null when none is active.
    virtual Strategy* getActiveStrategy() { return nullptr; }
    // Bots sent to a spawn point since the side's last preparation.
    virtual void addSpawnToPoint(int /*spawnPoint*/) {}
    virtual int getSpawnsToPoint(int /*spawnPoint*/) const { return 0; }
    // The object the bot stands in, was sent to and was last ordered to; -22, -44 and -1 for a bot the side
    // does not know.
    virtual int getBotCurrentPos(int /*botId*/) const { return -22; }
    virtual int getBotOrderedPos(int /*botId*/) const { return -44; }
    virtual int getBotLastOrderedPos(int /*botId*/) const { return -1; }
    virtual ~ISAI() = default;

    // What the AI main object and its displays call besides: the level starts over (false when it could
    // not); the active strategy with its heat, prerequisite and activation time; a bot's positions and
    // whether it is free or assigned.
    virtual bool reset() = 0;
    virtual Strategy* getActiveStrategy(float& heat, float& prerequisite, float& activationTime) {
        heat = prerequisite = activationTime = 0.0f;
        return getActiveStrategy();
    }
    virtual int getBotCurrentPos(Bot*) { return -1; }
    virtual int getBotOrderedPos(Bot*) { return -1; }
    virtual bool isBotFree(Bot*) { return false; }
    virtual bool isBotAssigned(Bot*) { return false; }

    // The strategic AI of side over map cells x by y covering the world from min to max; null until the
    // strategic AI is linked in.
    static ISAI* (*create)(int side, int mapX, int mapY, const quor::tal2::Vec2& min, const quor::tal2::Vec2& max);
};

}  // namespace quor::gw::ai
