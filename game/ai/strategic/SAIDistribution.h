#pragma once
// The distribution of a side's bots over the strategic objects: present bots drift to the area that pulls
// them most, the pooled and assigned strengths are counted, free bots are pooled as attackers or defenders,
// and per category the objects most in need pull bots out of the pools. The books of the bots and the
// strategies are the side's other parts.
#include "game/ai/api/ISAI.h"

#include <set>
#include <vector>

namespace quor::gw::ai::strategic {

class AIStrategicObject;
class SAIBooks;
class SAIStrategies;

class SAIDistribution {
public:
    using BotSet = std::set<int>;
    using BotIterator = ISAI::BotIterator;

    // The side's books, whose bots it moves, and its strategies, whose active one sets the aggression.
    SAIDistribution(SAIBooks& books, const SAIStrategies& strategies) : books(books), strategies(strategies) {}

    void updateBotPositions();
    void updateDistribution();
    // The side's friendly statistics of its map; null without a map.
    void distributeResources(const float* friendlyStatistics);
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

    SAIBooks& books;
    const SAIStrategies& strategies;
    int attackResources = 0;
    int defenceResources = 0;
    int freeResources = 0;
    bool releaseDefenders = false;
    bool releaseAttackers = false;
};

}  // namespace quor::gw::ai::strategic
