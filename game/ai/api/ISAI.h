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
    virtual ~ISAI() = default;
    // One update within the seconds.
    virtual void update(float) = 0;
    virtual void addBot(Bot*) = 0;
    virtual void removeBot(Bot*) = 0;
    virtual void setMapXDimension(int) = 0;
    virtual void setMapYDimension(int) = 0;
    // The level starts over; false when it could not.
    virtual bool reset() = 0;
    virtual void addStrategy(Strategy*) {}
    // The heat of the strategy with that index.
    virtual quor::tal2::Vec2 getStrategyHeat(unsigned int) { return quor::tal2::Vec2(0.0f, 0.0f); }
    virtual std::string listStrategies() { return std::string(); }
    // Null when none is active.
    virtual Strategy* getActiveStrategy() { return nullptr; }
    virtual SAIMap* getMutableStrategicMap() { return nullptr; }

    // What the debug displays show: the active strategy with its start time and its two counts, the
    // statistics text, and a bot's current and ordered position numbers and whether it is free or assigned.
    virtual Strategy* getActiveStrategy(float& startTime, float& first, float& second) {
        startTime = first = second = 0.0f;
        return getActiveStrategy();
    }
    virtual void renderStats(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {}
    virtual int getBotCurrentPos(Bot*) { return -1; }
    // The bot's summaries of its enemies, per strength type; null when there are none.
    virtual const float* getEnemyStrengths(int /*botId*/) const { return nullptr; }
    virtual const float* getEnemyTypes(int /*botId*/) const { return nullptr; }
    virtual int getBotOrderedPos(Bot*) { return -1; }
    virtual bool isBotFree(Bot*) { return false; }
    virtual bool isBotAssigned(Bot*) { return false; }
    // The bot joins the bots the side's next update teleports.
    virtual void registerTeleporter(int /*botId*/) {}

    // The bot (its id) sits in other equipment now.
    virtual void setBotHasChangedEquipment(unsigned int /*botId*/) {}
    // How the side's map sorts what it knows: whether a side is its friend or its enemy (sides 1 and 2 play;
    // neither for any other), and the end of each map cycle, where it fills its own entries of the friendly
    // and hostile side statistics.
    virtual bool isFriend(int /*side*/) const { return false; }
    virtual bool isEnemy(int /*side*/) const { return false; }
    virtual void updateStates(float* /*friendly*/, float* /*hostile*/) {}

    // The side's bots assigned to the object (by id) go free; how many did.
    virtual int releaseUnitsFromObject(int /*objectId*/, int /*side*/) { return 0; }
    // The bot (its id) died, and lives again.
    virtual void setBotIsDead(unsigned int /*botId*/) {}
    virtual void setBotIsAlive(unsigned int /*botId*/) {}

    // What the strategic areas ask while they collect and give back bots; an iterator points into an area's
    // set of bot ids and is left on the next id. The object (its id) the bot was last ordered to, -1 for
    // none; the bot at it, among the available bots of the object it stands in, goes to the object (the
    // object it stood in returned); the bot at it, among the object's assigned units, goes free.
    virtual int getBotLastOrderedPos(int /*botId*/) const { return -1; }
    virtual int assignBot(std::set<int>::iterator& /*it*/, int /*objectId*/, int /*botId*/, bool /*attack*/) {
        return -1;
    }
    virtual bool releaseUnitFromObject(int /*objectId*/, std::set<int>::iterator& /*it*/, int) { return false; }

    // The strategic AI of side over map cells x by y covering the world from min to max; null until the
    // strategic AI is linked in.
    static ISAI* (*create)(int side, int mapX, int mapY, const quor::tal2::Vec2& min, const quor::tal2::Vec2& max);
};

}  // namespace quor::gw::ai
