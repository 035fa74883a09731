#pragma once
// The distribution of a side's bots over the strategic objects: present bots drift to the area that pulls
// them most, the pooled and assigned strengths are counted, free bots are pooled as attackers or defenders,
// and per category the objects most in need pull bots out of the pools. The books of the bots stay the
// side's; the part moves bots in them only through its host.
#include "game/ai/api/ISAI.h"

#include <cstddef>
#include <set>
#include <vector>

namespace quor::gw::ai::strategic {

class AIStrategicObject;
class Strategy;

class SAIDistribution {
public:
    using BotSet = std::set<int>;
    using BotIterator = ISAI::BotIterator;

    // What the distribution reads of its side and the moves of a bot in the side's books, by the bot's id.
    class Host {
    public:
        virtual int distributionSide() const = 0;
        virtual Strategy* distributionStrategy() const = 0;
        // The map's friendly statistics; null without a map.
        virtual const float* distributionStatistics() const = 0;
        virtual std::size_t botTableSize() const = 0;
        virtual BotSet& freeBotBook() = 0;
        // False for a bot without a record.
        virtual bool hasBook(int botId) const = 0;
        virtual Bot* bookedBot(int botId) const = 0;
        virtual int presentObjectOf(int botId) const = 0;
        virtual int lastOrderedObjectOf(int botId) const = 0;
        virtual float orderTimeOf(int botId) const = 0;
        virtual void setOrderTimeOf(int botId, float time) = 0;
        virtual void setLastOrderedOf(int botId, int objectId) = 0;
        virtual void occupyBook(int botId, BotIterator& it, AIStrategicObject* from, AIStrategicObject* to) = 0;
        virtual void respawnBook(int botId, AIStrategicObject* object) = 0;
        virtual void freeFromPool(int botId) = 0;
        virtual void poolBook(int botId, BotIterator& it, bool attacker) = 0;

    protected:
        ~Host() = default;
    };

    explicit SAIDistribution(Host& host) : host(host) {}

    void updateBotPositions();
    void updateDistribution();
    void distributeResources();
    void distributeDefence();
    void distributeAttack();
    void distributeWithNoAreas();
    void categoryDistributeDefence(const std::vector<AIStrategicObject*>& objects);
    void categoryDistributeAttack(const std::vector<AIStrategicObject*>& objects);
    void categoryDistributeWithNoAreas(const std::vector<AIStrategicObject*>& objects);
    void reset() { attackResources = defenceResources = 0; }

    int getAttackResources() const { return attackResources; }
    int getDefenceResources() const { return defenceResources; }
    int getFreeResources() const { return freeResources; }
    bool getReleaseAttackers() const { return releaseAttackers; }
    bool getReleaseDefenders() const { return releaseDefenders; }

private:
    // Each category's objects, or the whole list without categories.
    void forEachCategory(void (SAIDistribution::*work)(const std::vector<AIStrategicObject*>&));

    Host& host;
    int attackResources = 0;
    int defenceResources = 0;
    int freeResources = 0;
    bool releaseDefenders = false;
    bool releaseAttackers = false;
};

}  // namespace quor::gw::ai::strategic
