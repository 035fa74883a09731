// A side's update of an area: its assigned strength, the units the side knows inside it, its temperatures,
// control, battle strengths, status and statistics, and the strength it wants there; and the values the
// strategic AI rates areas by.
#include "game/ai/strategic/AIStrategicArea.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/MapInformation.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quor::gw::ai::strategic {

namespace {

// What one update gathers from the informations inside the area.
struct AreaSample {
    // The battle pair is filled by type of strength and the strategic pair by the role an enemy
    // plays here. Both keep sums and counts apart because the statistics take the two arrays
    // separately.
    float battleSums[kStatisticsValues] = {};
    int battleCounts[kStatisticsValues] = {};
    float strategicSums[kStatisticsValues] = {};
    int strategicCounts[kStatisticsValues] = {};
    // Every record inside adds its security times its temperature to sum, while staticSum takes
    // only records without a unit view, so staticSum covers part of what sum covers.
    float sum = 0.0f;
    float staticSum = 0.0f;
    float friendly = 0.0f;
    float hostile = 0.0f;
    int friendlyCount = 0;
    int hostileCount = 0;
    // A whole number, cut after each addition just as the assigned strength is, so the two can be
    // compared.
    int wanted = 0;
};

// Recounts from the set of bots, which replaces the running total that booking and releasing keep
// between updates. Bots without a known unit count as nothing.
int assignedStrengthOf(const std::set<int>& assigned, bool attack) {
    int strength = 0;
    for (int botId : assigned) {
        Bot* bot = botManager ? botManager->getBotFromId(static_cast<unsigned int>(botId)) : nullptr;
        Information* equipment = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
        if (!equipment || !equipment->hasPlugIn(IPTUnit))
            continue;
        const MapInformation unit = readMapInformation(*equipment);
        // Entry 0 is the strength for attack and entry 1 the one for defence. The fraction is
        // dropped at each bot: two bots of 2.7 give 2, then 4, not 5.
        strength = static_cast<int>(static_cast<float>(strength) + unit.strategicStrengths[attack ? 0 : 1]);
    }
    return strength;
}

// The four grids in their order: side 0 real and known, then the side's real and known.
std::vector<unsigned int> handlesInside(int side, const Vec2& low, const Vec2& high) {
    std::vector<unsigned int> handles;
    if (!aiEnvironment)
        return handles;
    for (int gridSide : {0, side})
        for (bool real : {true, false})
            if (IInformationGrid* grid = aiEnvironment->getInformationGrid(gridSide, real))
                grid->getInformationWithinRectangle(low, high, handles, nullptr);
    return handles;
}

// One information: primary tells the handle's own from its secondary objects', owned the side's status
// before the update.
void visitInformation(Information& record, bool primary, bool owned, ISAI* sai, AreaSample& sample) {
    // Security weights all that follows, so a record with security 0 adds no temperature and no
    // strength, though an occupied unit still adds to the head counts.
    const MapInformation info = readMapInformation(record);
    const float s = info.security;
    sample.sum += s * info.temperature;
    if (!info.unitView) {
        sample.staticSum += s * info.temperature;
        return;
    }
    // An empty vehicle has already added its temperature above, but it has no strength and does
    // not count as presence.
    if (!info.occupied)
        return;
    float strength = 0.0f;
    for (float b : info.battleStrengths)
        strength += b;
    // An aircraft's own record adds its strength but does not hold ground.
    const bool counts = !(primary && info.hasType(ITAir));
    // A unit that is neither friend nor enemy leaves strengths and counts alone, and so does every
    // unit when there is no strategic AI to ask.
    if (sai && sai->isFriend(info.side)) {
        sample.friendly += strength * s;
        sample.friendlyCount += counts ? 1 : 0;
    } else if (sai && sai->isEnemy(info.side)) {
        sample.hostile += strength * s;
        sample.hostileCount += counts ? 1 : 0;
        SampleHelper::addSample(info.battleStrengths, info.strengthType, sample.battleSums, sample.battleCounts,
            kMapBattleStrengths);
        SampleHelper::addSample(info.strategicStrengths, owned ? 0 : 1, sample.strategicSums, sample.strategicCounts,
            kMapStrategicStrengths);
        // Takes the enemy's strength in the role this side has here: defence if it owns the area,
        // attack if not. With strengths 8 and 5 an owned area adds 5, any other 8.
        sample.wanted = static_cast<int>(static_cast<float>(sample.wanted) + info.strategicStrengths[owned ? 1 : 0]);
    }
}

// The sample number goes up by one here even if no enemy was seen and all sums are zero.
void sampleInto(EnemyStatistics& statistics, const float* sums, const int* counts) {
    statistics.sample(sums, counts);
    statistics.setSamples(statistics.getSamples() + 1);
}

}  // namespace

// Rebuilds the side's values from what lies inside the area now; only security, position and the
// attack flag are taken as they stand. For an unknown side it reports no change and writes nothing
// else.
void AIStrategicArea::update(int side, SAIMap*, ISAI* sai, bool& changed) {
    SideValues* values = valuesOf(side);
    changed = false;
    if (!values)
        return;
    const int entry = side - 1;
    values->assignedStrength = assignedStrengthOf(mAssignedUnits[entry], values->attack);
    // An id of -1 means no control point has been found yet, so the search is repeated at each
    // update until one is.
    if (hasObjectTypeFlag(SOTControlPoint) && controlPointId == -1)
        findControlPoint();

    // Mirrors the top left corner through the centre: with the centre at 100 and the corner at 60,
    // the far corner lies at 140.
    Vec2 farCorner(2.0f * values->position.x - topLeftCorner.x, 2.0f * values->position.y - topLeftCorner.y);
    const std::vector<unsigned int> handles = handlesInside(side, topLeftCorner, farCorner);
    // Kept from before the update, because the visits need the role the side had and the change is
    // measured against it.
    const Status before = values->status;
    const bool owned = before == StatusMap::Owned;
    AreaSample sample;
    for (unsigned int handle : handles) {
        Information* record = lookUpInformation(handle);
        if (!record)
            continue;
        visitInformation(*record, true, owned, sai, sample);
        std::vector<Information*> seats;
        secondaryInformation(*record, side, seats);
        for (Information* seat : seats)
            visitInformation(*seat, false, owned, sai, sample);
    }

    values->temperature = sample.sum + basicTemperature;
    values->staticTemperature = sample.staticSum + basicTemperature;
    const float battle = sample.friendly + sample.hostile;
    // The friendly share of all strength inside: 30 friendly against 10 hostile gives 0.75. An
    // area without any strength gets 0 instead of a division by zero.
    values->control = battle > 0.0f ? sample.friendly / battle : 0.0f;
    values->friendlyBattleStrength = sample.friendly;
    values->hostileBattleStrength = sample.hostile;
    // nextStatus reads the stored status as the old one, so nothing may overwrite it before this
    // call.
    values->status = nextStatus(side, sample.friendlyCount, sample.hostileCount);
    // Reports only that the side gained or lost the area; a move from Neutral to Hostile is no
    // change here.
    changed = (before == StatusMap::Owned) != (values->status == StatusMap::Owned);

    sampleInto(battleStatistics[entry], sample.battleSums, sample.battleCounts);
    sampleInto(strategicStatistics[entry], sample.strategicSums, sample.strategicCounts);

    // At least 1, so an area without known enemies still asks for some strength. With 40 wanted
    // and a curve value of 0.5, an owned area asks for 60 and any other for 75.
    const float w = static_cast<float>(std::max(sample.wanted, 1));
    values->wantedStrength = values->status == StatusMap::Owned
                                 ? static_cast<int>(w * (2.0f - SCurve::calculate(values->security)))
                                 : static_cast<int>(1.25f * w * (2.0f - SCurve::calculate(values->control)));
}

// Indexes the sides directly, so the side must be 1 or 2; update has checked that before it calls.
AIStrategicObject::Status AIStrategicArea::nextStatus(int side, int friendlyCount, int hostileCount) const {
    const SideValues& values = sides[side - 1];
    // With a control point its owner alone decides, and the head counts are not looked at.
    if (controlPointId != -1) {
        const int owner = aiEnvironment ? aiEnvironment->getOwnerOfControlPoint(controlPointId) : 0;
        if (owner == side)
            return StatusMap::Owned;
        if (owner != 0)
            return StatusMap::Hostile;
        // Nobody owns the point: a Neutral area stays Neutral, and any other status becomes
        // Hostile.
        return values.status == StatusMap::Neutral ? StatusMap::Neutral : StatusMap::Hostile;
    }
    // Units that leave do not give the area up: while nobody is inside, the last status holds.
    if (friendlyCount == 0 && hostileCount == 0)
        return values.status;
    if (isTakeable(side) && friendlyCount > 0 && hostileCount == 0)
        return StatusMap::Owned;
    // 3 - side is the other side, 2 for side 1 and 1 for side 2.
    if (isTakeable(3 - side) && hostileCount > 0 && friendlyCount == 0)
        return StatusMap::Hostile;
    // Reached when both sides are present or the lone side cannot take the area, so a contested
    // area does not change hands.
    return values.status;
}

float AIStrategicArea::calculateDefenseNeed(int side) {
    const SideValues* values = valuesOf(side);
    if (!values || values->status != StatusMap::Owned)
        return 0.0f;
    // Temperature 10, hostile strength 20 and a curve value of 0.5 give 45, and 67.5 next to a
    // hostile area. The neighbour factors exclude each other; Hostile is asked first.
    float need = (values->temperature + values->hostileBattleStrength) * (2.0f - SCurve::calculate(values->security));
    if (hasNeighbourWithStatus(StatusMap::Hostile, side))
        need *= 1.5f;
    else if (hasNeighbourWithStatus(StatusMap::Neutral, side))
        need *= 1.25f;
    return need;
}

// The cost is subtracted even if the value stayed 0, so an owned area, or one out of reach, can
// rate below zero.
float AIStrategicArea::calculateAttackValue(int side) {
    const SideValues* values = valuesOf(side);
    if (!values)
        return 0.0f;
    float value = 0.0f;
    // Only an area bordering one the side owns has a value to win.
    if (values->status != StatusMap::Owned && hasNeighbourWithStatus(StatusMap::Owned, side)) {
        value = values->temperature * (1.0f + values->security);
        // Temperature 10 and security 0.5 give 15. A hostile neighbour leaves that unchanged;
        // without one, a neutral neighbour raises it to 22.5, and otherwise it becomes 18.75.
        if (!hasNeighbourWithStatus(StatusMap::Hostile, side))
            value *= hasNeighbourWithStatus(StatusMap::Neutral, side) ? 1.5f : 1.25f;
    }
    return value - calculateAttackCost(side);
}

float AIStrategicArea::calculateAttackCost(int side) {
    const SideValues* values = valuesOf(side);
    if (!values)
        return 0.0f;
    const float defence = strategicStatistics[side - 1].getStrengths()[1];
    // Security lowers the cost and control raises it: defence 40, security 0.5 and control 0.25
    // give 40 * 1.25 * 1.25 = 62.5.
    return defence * (1.5f - 0.5f * values->security) * (1.0f + values->control);
}

// Scales the stored temperatures in place, so it belongs after update, which sets them afresh; a
// second call in between would apply the factors twice.
float AIStrategicArea::updateTemperature(const ai::Strategy* strategy, int side) {
    SideValues* values = valuesOf(side);
    if (!values)
        return 0.0f;
    float& temperature = values->temperature;
    float& staticTemperature = values->staticTemperature;
    const auto scale = [&](float factor) {
        temperature *= factor;
        staticTemperature *= factor;
    };
    // An Unknown status has no row: the flags and the status leave the temperatures as they are.
    const float* row = strategy && values->status != StatusMap::Unknown
                           ? strategy->getStrategicObjectsModifiers(values->status)
                           : nullptr;
    if (row) {
        // Factors multiply: an area with two flags of 1.5 and 2 goes from 10 to 30 before its
        // status is considered.
        for (int t = 0; t <= SOTEast; ++t)
            if (hasObjectTypeFlag(static_cast<StrategicObjectType>(t)))
                scale(row[t]);
        if (values->status == StatusMap::Hostile)
            scale(row[SOTEnemy]);
        else if (values->status == StatusMap::Neutral)
            scale(row[SOTNeutral]);
        else
            scale(row[hasNeighbourWithStatus(StatusMap::Hostile, side) ? SOTFront : SOTSafe]);
    }
    // The area's own factor does not depend on the row, so it applies under an Unknown status too.
    if (strategy)
        scale(strategy->getSpecificStrategicObjectModifier(id));
    // Added after all scaling, so no strategy factor changes the weight of an objective.
    temperature += objectiveTemperature;
    staticTemperature += objectiveTemperature;
    return temperature;
}

float AIStrategicArea::gravity(float distance, int side) {
    const float radius = getRadius(side);
    // Falls with the square of the distance: radius 50 gives 2 at distance 5. Up to distance 1 it
    // stays at the radius, which avoids a division by zero and joins the curve without a jump.
    return distance <= 1.0f ? radius : radius / (distance * distance);
}

float AIStrategicArea::gravity(const Vec2& point, int side) {
    // The centre is the side's own, so the same point can feel a different pull for each side.
    const Pos2 position = getPosition(side);
    const float dx = point.x - position.x;
    const float dz = point.y - position.y;
    return gravity(std::sqrt(dx * dx + dz * dz), side);
}

// Height is dropped: only the distance on the ground counts.
float AIStrategicArea::gravity(const Vec3& point, int side) { return gravity(Vec2(point.x, point.z), side); }

}  // namespace quor::gw::ai::strategic
