/*
 * Chooses a kit and a spawn group for a bot and hands them over through setSpawnTarget. The search
 * for one bot accepts a group its player already has, then an eligible current spawn point, then
 * the eligible group nearest a strategic object, and falls back on a draw for the whole side. That
 * draw weighs groups by the temperature and spare vehicles of their closest object. Groups chosen
 * are counted with the side's ISAI, which the next draw reads back. The slot object forwards the
 * interface's calls to these static functions.
 */
#include "game/ai/manager/BotSpawner.h"

#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/templates/KitTemplateRegistry.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

constexpr int kStrengthTypes = 6;

class BotSpawnerSlot final : public IBotSpawner {
public:
    // The first spawner to exist keeps the slot, and the destructor empties it only if this object
    // is the one in it.
    BotSpawnerSlot() {
        if (!botSpawner)
            botSpawner = this;
    }
    ~BotSpawnerSlot() {
        if (botSpawner == this)
            botSpawner = nullptr;
    }
    int findSuitableSpawnGroup(int side) override { return BotSpawner::findSuitableSpawnGroup(side); }
    bool findSuitableSpawnGroup(float* strengths, float* types, float* a, float* b, int objectId, Bot* bot) override {
        return BotSpawner::findSuitableSpawnGroup(strengths, types, a, b, objectId, bot);
    }
};

// The program's spawner, in the slot from its construction on.
BotSpawnerSlot& programSpawner() {
    // Built on the first call, so a static initialiser elsewhere that calls fillBotSpawnerSlot
    // early still gets a finished object.
    static BotSpawnerSlot instance;
    return instance;
}

// Made with the program's statics, as the game server asks for spawn groups before any module starts.
[[maybe_unused]] BotSpawnerSlot& gBotSpawner = programSpawner();

// The side's strategic AI counts the bots sent to each group since its last preparation; without one
// nothing is counted.
ISAI* sideSAI(int side) { return aiMain ? aiMain->getSAI(side) : nullptr; }

void countSpawn(int side, int group) {
    if (ISAI* sai = sideSAI(side))
        sai->addSpawnToPoint(group);
}

int spawnsSent(int side, int group) {
    const ISAI* sai = sideSAI(side);
    return sai ? sai->getSpawnsToPoint(group) : 0;
}

bool kitAllowed(const KitTemplate& kit, int side) { return side == 1 ? kit.getAllowedAxis() : kit.getAllowedAllied(); }

// Distance on the ground: the second coordinate of a Pos2 is matched with z, and height is left
// out.
float groupDistanceSqr(const quor::tal2::Pos3& a, const quor::tal2::Pos2& b) {
    const float dx = a.x - b.x, dz = a.z - b.y;
    return dx * dx + dz * dz;
}

}  // namespace

// Shared scratch for the two draws. Each draw clears its own vector first, so two draws of a kind
// must not overlap.
std::vector<BotSpawner::KitWeight> BotSpawner::m_kitWeightVector;
std::vector<BotSpawner::spawnChoice> BotSpawner::m_pointWeightVector;

void fillBotSpawnerSlot() { programSpawner(); }

// Starts at 1 and adds squares, so an allowed kit is never left without a chance. A strength of 2,
// an enemy type of 0.5 and an armour value of 3 give a fit of 3 and a weight of 1 + 9 = 10.
float BotSpawner::findKitDiff(const float*, const float* enemyTypes, const float*, const float*,
    const int* battleStrengths) {
    float weight = 1.0f;
    if (!enemyTypes || !battleStrengths)
        return weight;
    for (int c = 0; c < kStrengthTypes; ++c) {
        const float armour = aiSettings ? aiSettings->getArmourClassValue(c) : 0.0f;
        const float fit = static_cast<float>(battleStrengths[c]) * enemyTypes[c] * armour;
        weight += fit * fit;
    }
    return weight;
}

bool BotSpawner::drawKit(const float* enemyTypes, const float* enemyStrengths, int side, KitType& kit) {
    m_kitWeightVector.clear();
    float sum = 0.0f;
    if (KitTemplateRegistry* kits = kitTemplateManagerImpl()) {
        for (const KitTemplate* entry : kits->getAllTemplates()) {
            // A negative weight marks an entry the draw must pass over; it is not added to the
            // sum.
            if (!entry) {
                m_kitWeightVector.push_back({-1.0f, KTNoKit});
                continue;
            }
            if (!kitAllowed(*entry, side)) {
                m_kitWeightVector.push_back({-1.0f, entry->getType()});
                continue;
            }
            int strengths[kStrengthTypes];
            for (int c = 0; c < kStrengthTypes; ++c)
                strengths[c] = entry->getBattleStrength(c);
            const float weight = findKitDiff(enemyStrengths, enemyTypes, nullptr, nullptr, strengths);
            m_kitWeightVector.push_back({weight, entry->getType()});
            sum += weight;
        }
    }
    // Walks the weights until the random amount is used up: with weights 1 and 3 and a random 0.5,
    // r goes 2, 1, -2 and the second is taken. The last usable entry stands if rounding leaves r
    // above 0.
    float r = sum * quor::tal2::Rand.getUniform();
    const KitWeight* taken = nullptr;
    for (const KitWeight& entry : m_kitWeightVector) {
        if (entry.weight < 0.0f)
            continue;
        taken = &entry;
        r -= entry.weight;
        if (r <= 0.0f)
            break;
    }
    if (!taken)
        return false;
    kit = taken->type;
    return true;
}

// aiEnvironment must be set, which the caller checks. Of equally near groups the first wins, and 0
// means none is eligible.
int BotSpawner::nearestEligibleGroup(const std::vector<int>& groups, int side, const quor::tal2::Pos2& at) {
    int nearest = 0;
    float best = 0.0f;
    bool found = false;
    for (int group : groups) {
        if (!aiEnvironment->isEligibleSpawnpoint(side, group))
            continue;
        const float d2 = groupDistanceSqr(aiEnvironment->getSpawnPointPosition(group), at);
        if (!found || d2 < best) {
            nearest = group;
            best = d2;
            found = true;
        }
    }
    return found ? nearest : 0;
}

bool BotSpawner::findSuitableSpawnGroup(const float* enemyStrengths, const float* enemyTypes, const float*,
    const float*, int strategicObjectId, Bot* bot) {
    if (!bot)
        return false;
    const int side = bot->getSide();
    if (AIPlayer* player = bot->getPlayer(); player && player->getSpawnGroup() > 0)
        return true;
    strategic::AIStrategicObject* object = nullptr;
    if (quor::tal2::Rand.getUniform() > 0.5f)
        object = aiStrategicObjectManagerImpl()->getStrategicObject(strategicObjectId);
    // With no kit allowed for the side the bot keeps the kit it has.
    KitType kit = static_cast<KitType>(bot->getSpawnKit());
    drawKit(enemyTypes, enemyStrengths, side, kit);
    if (!aiEnvironment) {
        bot->setSpawnTarget(-1, kit);
        return false;
    }
    const int current = bot->getSpawnPoint();
    if (aiEnvironment->isEligibleSpawnpoint(side, current)) {
        countSpawn(side, current);
        return true;
    }
    const std::vector<int> groups = aiEnvironment->getSpawnPointList(side);
    if (groups.empty()) {
        bot->setSpawnTarget(-1, kit);
        return false;
    }
    int group = object ? nearestEligibleGroup(groups, side, object->getPosition(side)) : 0;
    // Counted here only for the nearest group, since findSuitableSpawnGroup(side) counts its own
    // pick; doing both would count it twice.
    if (group != 0)
        countSpawn(side, group);
    else
        // Without an object, or with none of the side's groups eligible near it, the side's own choice.
        group = findSuitableSpawnGroup(side);
    bot->setSpawnTarget(group, kit);
    return true;
}

int BotSpawner::findSuitableSpawnGroup(int side) {
    if (!aiEnvironment)
        return 0;
    const std::vector<int> groups = aiEnvironment->getSpawnPointList(side);
    if (groups.empty())
        return 0;
    m_pointWeightVector.clear();
    strategic::AIStrategicObjectManager& objects = *aiStrategicObjectManagerImpl();
    float temperatureSum = 0.0f;
    int surplusSum = 0;
    float hottest = 0.0f;
    for (int group : groups) {
        if (!aiEnvironment->isEligibleSpawnpoint(side, group))
            continue;
        strategic::AIStrategicObject* object =
            objects.getClosestObject(quor::tal2::Vec3(aiEnvironment->getSpawnPointPosition(group)), side);
        if (!object)
            continue;
        const float temperature = object->getTemperature(side);
        int surplus = 0;
        // The type test guards the cast below. Bots already sent are taken off the known empty
        // vehicles, so the surplus can fall below zero.
        if (object->getType() == 0) {
            auto& area = static_cast<strategic::AIStrategicArea&>(*object);
            std::vector<unsigned int> vehicles;
            area.getKnownEmptyVehicles(vehicles, side);
            surplus = static_cast<int>(vehicles.size()) - spawnsSent(side, group);
        }
        m_pointWeightVector.push_back({group, temperature, surplus});
        temperatureSum += temperature;
        surplusSum += surplus;
        hottest = std::max(hottest, temperature);
    }
    if (m_pointWeightVector.empty())
        return 0;
    // Each group gets a floor of a tenth of the hottest temperature, and each spare vehicle adds
    // half of it. Temperatures 10 and 4 with surpluses 0 and 1 give base 1, weights 11 and 10 and
    // a total of 14 + 5 + 2 = 21.
    const float base = 0.1f * hottest;
    const float total = std::max(0.0f, temperatureSum + 5.0f * static_cast<float>(surplusSum) * base) +
                        base * static_cast<float>(m_pointWeightVector.size());
    float r = total * quor::tal2::Rand.getUniform();
    // The last entry stands if rounding leaves r above 0 after the walk.
    const spawnChoice* taken = &m_pointWeightVector.back();
    for (const spawnChoice& entry : m_pointWeightVector) {
        r -= std::max(0.0f, entry.temperature + 5.0f * base * static_cast<float>(entry.vehicleSurplus)) + base;
        if (r <= 0.0f) {
            taken = &entry;
            break;
        }
    }
    // The count lowers the surplus this group shows in the next draw, so later bots lean towards
    // other groups.
    countSpawn(side, taken->spawnGroup);
    return taken->spawnGroup;
}

}  // namespace quor::gw::ai
