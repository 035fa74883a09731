// The second half of a side's distribution of bots: per category of objects, the objects that need defence
// most and those most worth attacking pull bots out of the pools, one bot at a time to the object with the
// smallest part of its wanted strength; a side without areas of its own sends every pool out.
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/SAIBooks.h"
#include "game/ai/strategic/SAIDistribution.h"
#include "game/ai/strategic/SAIStrategies.h"
#include "game/ai/strategic/Strategy.h"

#include <algorithm>
#include <vector>

namespace quor::gw::ai::strategic {

namespace {

struct SquareInfo {
    int objectId;
    float value;
    std::size_t position;  // in the category's list
};

// Largest value first; among equal values the object later in the category's list first.
void sortCandidates(std::vector<SquareInfo>& list) {
    std::sort(list.begin(), list.end(), [](const SquareInfo& l, const SquareInfo& r) {
        return l.value != r.value ? l.value > r.value : l.position > r.position;
    });
}

// Keeps the first `always` entries, then those from there up to `most` (no limit for 0) while their value is
// at least the share of the last always-kept one; returns the entries cut.
std::vector<SquareInfo> cutCandidates(std::vector<SquareInfo>& list, std::size_t always, std::size_t most,
    float share) {
    std::size_t keep = std::min(always, list.size());
    if (keep == always && keep > 0) {
        const float r = list[always - 1].value;
        while (keep < list.size() && (most == 0 || keep < most) && list[keep].value >= share * r)
            ++keep;
    }
    std::vector<SquareInfo> cut(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
    list.resize(keep);
    return cut;
}

// The objects take one bot each in turn, always the one with the smallest assigned part of its wanted
// strength first, until none can take more; the number of bots taken. No side has more bots than its table
// holds, which bounds the turns.
int collectOneByOne(std::vector<AIStrategicObject*> queue, int side, std::size_t most) {
    int taken = 0;
    while (!queue.empty() && static_cast<std::size_t>(taken) < most) {
        auto first = std::min_element(queue.begin(), queue.end(), [side](AIStrategicObject* l, AIStrategicObject* r) {
            return l->getAssignedPartOfWantedStrength(side) < r->getAssignedPartOfWantedStrength(side);
        });
        AIStrategicObject* object = *first;
        queue.erase(first);
        if (object->collectAdditionalResources(1, side) != 0) {
            queue.push_back(object);
            ++taken;
        }
    }
    return taken;
}

}  // namespace

void SAIDistribution::forEachCategory(void (SAIDistribution::*work)(const std::vector<AIStrategicObject*>&)) {
    AIStrategicObjectManager& objects = *aiStrategicObjectManagerImpl();
    const int categories = objects.getNumberOfCategories();
    if (categories == 0) {
        (this->*work)(objects.getStrategicObjects());
        return;
    }
    for (int i = 0; i < categories; ++i)
        (this->*work)(objects.getStrategicObjectsOfCategory(i));
}

void SAIDistribution::distributeDefence() {
    Strategy* strategy = strategies.activeStrategy();
    if (strategy && strategy->getNumberOfDefences() != 0)
        forEachCategory(&SAIDistribution::categoryDistributeDefence);
}

void SAIDistribution::distributeAttack() {
    Strategy* strategy = strategies.activeStrategy();
    if (strategy && strategy->getNumberOfAttacks() != 0)
        forEachCategory(&SAIDistribution::categoryDistributeAttack);
}

void SAIDistribution::distributeWithNoAreas() { forEachCategory(&SAIDistribution::categoryDistributeWithNoAreas); }

void SAIDistribution::categoryDistributeDefence(const std::vector<AIStrategicObject*>& objects) {
    Strategy* strategy = strategies.activeStrategy();
    const std::size_t n = strategy ? strategy->getNumberOfDefences() : 0;
    AIStrategicObjectManager& manager = *aiStrategicObjectManagerImpl();
    const int side = books.getSide();
    std::vector<SquareInfo> list;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        AIStrategicObject* o = objects[i];
        if (!o)
            continue;
        const float need = o->calculateDefenseNeed(side);
        if (need > 0.1f)
            list.push_back({o->getId(), need, i});
        else if (need <= 0.0f && !o->isAttack(side))
            o->releaseAssignedResources(side);
    }
    sortCandidates(list);
    for (const SquareInfo& entry : cutCandidates(list, 2 * n, 0, 0.9f))
        if (AIStrategicObject* o = manager.getStrategicObject(entry.objectId); o && !o->isAttack(side))
            o->releaseAssignedResources(side);
    std::vector<AIStrategicObject*> defended;
    for (std::size_t i = 0; i < list.size() && i < n; ++i)
        if (AIStrategicObject* o = manager.getStrategicObject(list[i].objectId)) {
            o->setAttack(false, side);
            defended.push_back(o);
        }
    collectOneByOne(std::move(defended), side, books.tableSize());
}

void SAIDistribution::categoryDistributeAttack(const std::vector<AIStrategicObject*>& objects) {
    Strategy* strategy = strategies.activeStrategy();
    const std::size_t n = strategy ? strategy->getNumberOfAttacks() : 0;
    AIStrategicObjectManager& manager = *aiStrategicObjectManagerImpl();
    const int side = books.getSide();
    int avail = 0;
    std::vector<SquareInfo> candidates;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (AIStrategicObject* o = objects[i])
            avail += o->getNumberOfAvailableAttackers(side);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        AIStrategicObject* o = objects[i];
        if (!o)
            continue;
        const float value = o->calculateAttackValue(side);
        if (value > 0.1f)
            candidates.push_back({o->getId(), value, i});
    }
    sortCandidates(candidates);
    for (const SquareInfo& entry : cutCandidates(candidates, n, 2 * n, 0.8f))
        if (AIStrategicObject* o = manager.getStrategicObject(entry.objectId); o && o->isAttack(side))
            o->releaseAssignedResources(side);
    if (candidates.empty())
        return;

    // At most n + 1 attacks: the objects attacking already first, then the best candidates.
    std::vector<SquareInfo> attacks;
    for (auto it = candidates.begin(); it != candidates.end() && attacks.size() <= n;) {
        AIStrategicObject* o = manager.getStrategicObject(it->objectId);
        if (o && o->isAttack(side)) {
            attacks.push_back(*it);
            it = candidates.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t i = 0; i < candidates.size() && attacks.size() <= n; ++i)
        attacks.push_back(candidates[i]);

    for (std::size_t i = 0; i < attacks.size();) {
        AIStrategicObject* o = manager.getStrategicObject(attacks[i].objectId);
        if (!o) {
            attacks.erase(attacks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        o->setAttack(true, side);
        int collected = 0;
        if (o->collectResources(side, collected) || o->getAssignedPartOfWantedStrength(side) > 0.1f) {
            avail -= collected;
            ++i;
            continue;
        }
        if (!candidates.empty()) {
            attacks.push_back(candidates.front());
            candidates.erase(candidates.begin());
        }
        attacks.erase(attacks.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::vector<AIStrategicObject*> queue;
    for (const SquareInfo& entry : attacks)
        if (AIStrategicObject* o = manager.getStrategicObject(entry.objectId))
            queue.push_back(o);
    avail -= collectOneByOne(std::move(queue), side, books.tableSize());

    while (avail > 0 && !candidates.empty()) {
        if (AIStrategicObject* o = manager.getStrategicObject(candidates.front().objectId)) {
            o->setAttack(true, side);
            int collected = 0;
            o->collectResources(side, collected);
            avail -= collected;
        }
        candidates.erase(candidates.begin());
    }
}

void SAIDistribution::categoryDistributeWithNoAreas(const std::vector<AIStrategicObject*>& objects) {
    const int side = books.getSide();
    for (AIStrategicObject* o : objects) {
        if (!o)
            continue;
        o->setAttack(false, side);
        if (const int defenders = o->getNumberOfAvailableDefenders(side))
            o->collectAdditionalResources(defenders, side);
        o->setAttack(true, side);
        if (const int attackers = o->getNumberOfAvailableAttackers(side))
            o->collectAdditionalResources(attackers, side);
    }
}

}  // namespace quor::gw::ai::strategic
