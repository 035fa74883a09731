/*
 * Holds what the strategic AI keeps about one place on the map, separately for each of the two
 * sides: status, strengths, temperatures, statistics and sets of bots. Access goes by side number,
 * and a number that is no side reads a neutral default and changes nothing lasting, so callers
 * need no check of their own. Bots are registered as available attackers or defenders, tested by
 * bookBot and then assigned by the strategic AI, which also takes them back. The collecting,
 * releasing and ordering methods do nothing here; AIStrategicArea supplies working ones.
 */
#include "game/ai/strategic/AIStrategicObject.h"

#include "core/Random.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai::strategic {

// Both sides start at the basic temperature, so an object can be rated before its first update.
AIStrategicObject::AIStrategicObject(float basicTemperature) : basicTemperature(basicTemperature) {
    for (SideValues& values : sides)
        values.temperature = values.staticTemperature = basicTemperature;
}

AIStrategicObject::~AIStrategicObject() = default;

// Null stands for an unknown side. The pointer leads into the object's own array, so writes
// through it take effect at once.
AIStrategicObject::SideValues* AIStrategicObject::valuesOf(int side) {
    const int entry = sideEntry(side);
    return entry < 0 ? nullptr : &sides[entry];
}

const AIStrategicObject::SideValues* AIStrategicObject::valuesOf(int side) const {
    const int entry = sideEntry(side);
    return entry < 0 ? nullptr : &sides[entry];
}

// Always returns a usable set, so callers can insert, erase or count without a test. The spare set
// is shared and emptied at each such call, which ends any iterator still pointing into it.
AIStrategicObject::BotSet& AIStrategicObject::setOf(BotSet (&sets)[2], int side) {
    const int entry = sideEntry(side);
    if (entry >= 0)
        return sets[entry];
    // Writes to another side's set are dropped with it.
    mNoBots.clear();
    return mNoBots;
}

// An unknown side gets the shared default position.
Pos2 AIStrategicObject::getPosition(int side) { return sideValue(side, &SideValues::position, mNoPosition); }

void AIStrategicObject::setPosition(int side, const Pos2& position) {
    setSideValue(side, &SideValues::position, position);
}

// The width is the full diameter, twice the side's radius.
float AIStrategicObject::getXExtent(int side) const {
    const SideValues* values = valuesOf(side);
    return values ? 2.0f * values->radius : 0.0f;
}

// The qualified name bypasses any override of getXExtent, so a class with its own width must
// supply its own height as well.
float AIStrategicObject::getYExtent(int side) const { return AIStrategicObject::getXExtent(side); }

// The two sides mirror each other: what one owns is Hostile to the other.
void AIStrategicObject::setSide(int side) {
    if (side == 1 || side == 2) {
        const Status first = side == 1 ? StatusMap::Owned : StatusMap::Hostile;
        const Status second = side == 1 ? StatusMap::Hostile : StatusMap::Owned;
        sides[0].status = sides[0].initialStatus = first;
        sides[1].status = sides[1].initialStatus = second;
        return;
    }
    // Any other number makes only the starting status Neutral; the current status follows at
    // resetStatus.
    sides[0].initialStatus = sides[1].initialStatus = StatusMap::Neutral;
}

// Goes by the starting status, so the answer stays the same when the object changes hands during
// play. 0 means neither side started as owner.
int AIStrategicObject::getSide() const {
    if (sides[0].initialStatus == StatusMap::Owned)
        return 1;
    return sides[1].initialStatus == StatusMap::Owned ? 2 : 0;
}

// Sets the starting status too, so a later resetStatus returns to this value. An area's update
// writes only the current one.
void AIStrategicObject::setStatus(int side, Status status) {
    if (SideValues* values = valuesOf(side))
        values->status = values->initialStatus = status;
}

// Without as_const this call would choose this same overload again and never end.
int AIStrategicObject::getStatus(int side) { return std::as_const(*this).getStatus(side); }

AIStrategicObject::Status AIStrategicObject::getStatus(int side) const {
    // An unknown side reads as Neutral.
    return sideValue(side, &SideValues::status, StatusMap::Neutral);
}

AIStrategicObject::Status AIStrategicObject::getInitialStatus(int side) const {
    return sideValue(side, &SideValues::initialStatus, StatusMap::Neutral);
}

// Undoes the status changes that updates made since the starting status was last set.
void AIStrategicObject::resetStatus() {
    for (SideValues& values : sides)
        values.status = values.initialStatus;
}

void AIStrategicObject::setAttack(bool attack, int side) { setSideValue(side, &SideValues::attack, attack); }

bool AIStrategicObject::isAttack(int side) const {
    const SideValues* values = valuesOf(side);
    return values && values->attack;
}

// True does not mean the bot is new: a bot already registered stays in the set once.
bool AIStrategicObject::registerAvailableAttacker(int botId, int side) {
    getAvailableAttackers(side).insert(botId);
    return true;
}

bool AIStrategicObject::registerAvailableDefender(int botId, int side) {
    getAvailableDefenders(side).insert(botId);
    return true;
}

// True only if the bot was registered.
bool AIStrategicObject::unregisterAvailableAttacker(int botId, int side) {
    return getAvailableAttackers(side).erase(botId) > 0;
}

bool AIStrategicObject::unregisterAvailableDefender(int botId, int side) {
    return getAvailableDefenders(side).erase(botId) > 0;
}

namespace {

// Moves the iterator on to the next bot, so a loop must not advance it again: in 3, 7, 9, erasing
// at 7 leaves it at 9. At the end it stays put and the result is false.
bool eraseAt(AIStrategicObject::BotSet& set, AIStrategicObject::BotIterator& it) {
    if (it == set.end())
        return false;
    it = set.erase(it);
    return true;
}

}  // namespace

// The iterator must come from this side's set of available attackers. The side is tested first, so
// an iterator is never compared with the spare set.
bool AIStrategicObject::unregisterAvailableAttacker(BotIterator& it, int side) {
    return sideEntry(side) >= 0 && eraseAt(getAvailableAttackers(side), it);
}

bool AIStrategicObject::unregisterAvailableDefender(BotIterator& it, int side) {
    return sideEntry(side) >= 0 && eraseAt(getAvailableDefenders(side), it);
}

void AIStrategicObject::unregisterAllAvailableAttackers(int side) { getAvailableAttackers(side).clear(); }

void AIStrategicObject::unregisterAllAvailableDefenders(int side) { getAvailableDefenders(side).clear(); }

// Callers pass the side's attack flag here, so one walk serves attack and defence.
AIStrategicObject::BotSet& AIStrategicObject::getAvailableBots(bool attacker, int side) {
    return attacker ? getAvailableAttackers(side) : getAvailableDefenders(side);
}

int AIStrategicObject::getNumberOfAvailableAttackers(int side) {
    return static_cast<int>(getAvailableAttackers(side).size());
}

int AIStrategicObject::getNumberOfAvailableDefenders(int side) {
    return static_cast<int>(getAvailableDefenders(side).size());
}

int AIStrategicObject::getNumberOfAssignedUnits(int side) { return static_cast<int>(getAssignedUnits(side).size()); }

int AIStrategicObject::getNumberOfPresentUnits(int side) { return static_cast<int>(getPresentUnits(side).size()); }

bool AIStrategicObject::isPresentUnit(int botId, int side) { return getPresentUnits(side).count(botId) > 0; }

// The second part of the result is false if the bot was already present.
std::pair<AIStrategicObject::BotIterator, bool> AIStrategicObject::setAsPresentUnit(int botId, int side) {
    return getPresentUnits(side).insert(botId);
}

// Returns the bot after the removed one. The end can mean that the last bot was removed or that
// the bot was not present.
AIStrategicObject::BotIterator AIStrategicObject::removeAsPresentUnit(int botId, int side) {
    BotSet& present = getPresentUnits(side);
    const BotIterator found = present.find(botId);
    return found == present.end() ? present.end() : present.erase(found);
}

void AIStrategicObject::removeAsPresentUnit(BotIterator& it, int side) {
    if (sideEntry(side) >= 0)
        eraseAt(getPresentUnits(side), it);
}

// Only tests whether the bot can be taken: it stays in the set and the iterator does not move. The
// strategic AI's assignBot gets that same iterator afterwards, in AIStrategicArea's
// bookNearestBots.
bool AIStrategicObject::bookBot(bool attacker, int side, BotIterator& it) {
    BotSet& bots = getAvailableBots(attacker, side);
    // The side and the end are checked before the iterator is read; reading it at the end would be
    // undefined.
    if (sideEntry(side) < 0 || it == bots.end() || !botManager)
        return false;
    Bot* bot = botManager->getBotFromId(static_cast<unsigned int>(*it));
    Information* equipment = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    // A bot whose equipment is unknown or is no unit has no strength to count, so it is refused.
    return equipment && equipment->hasPlugIn(IPTUnit);
}

// The strategic AI does the releasing, by this object's id. The assigned strength is not changed
// in this method; an area's next update recounts it.
void AIStrategicObject::releaseAssignedResources(int side) {
    ISAI* sai = aiMain && sideEntry(side) >= 0 ? aiMain->getSAI(side) : nullptr;
    if (sai)
        sai->releaseUnitsFromObject(id, side);
}

float AIStrategicObject::getAssignedPartOfWantedStrength(int side) const {
    const SideValues* values = valuesOf(side);
    // Where nothing is wanted the demand counts as met, which also avoids a division by zero.
    if (!values || values->wantedStrength == 0)
        return 1.0f;
    return static_cast<float>(values->assignedStrength / values->wantedStrength);
}

// Null for an unknown side, unlike the value getters, so the caller has to test the result.
EnemyStatistics* AIStrategicObject::getBattleStatistics(int side) {
    const int entry = sideEntry(side);
    return entry < 0 ? nullptr : &battleStatistics[entry];
}

EnemyStatistics* AIStrategicObject::getStrategicStatistics(int side) {
    const int entry = sideEntry(side);
    return entry < 0 ? nullptr : &strategicStatistics[entry];
}

// This and the value getters below fall back to 0 for an unknown side.
float AIStrategicObject::getTemperature(int side) { return sideValue(side, &SideValues::temperature, 0.0f); }

float AIStrategicObject::getStaticTemperature(int side) const {
    return sideValue(side, &SideValues::staticTemperature, 0.0f);
}

float AIStrategicObject::getSecurity(int side) { return sideValue(side, &SideValues::security, 0.0f); }

float AIStrategicObject::getControl(int side) { return sideValue(side, &SideValues::control, 0.0f); }

float AIStrategicObject::getFriendlyBattleStr(int side) {
    return sideValue(side, &SideValues::friendlyBattleStrength, 0.0f);
}

float AIStrategicObject::getHostileBattleStr(int side) {
    return sideValue(side, &SideValues::hostileBattleStrength, 0.0f);
}

float AIStrategicObject::getRadius(int side) const { return sideValue(side, &SideValues::radius, 0.0f); }

int AIStrategicObject::getWantedStrength(int side) const { return sideValue(side, &SideValues::wantedStrength, 0); }

int AIStrategicObject::getAssignedStrength(int side) const { return sideValue(side, &SideValues::assignedStrength, 0); }

// Lasts only until the next update of an area, which computes the wanted strength again.
void AIStrategicObject::setWantedStrength(int side, int strength) {
    setSideValue(side, &SideValues::wantedStrength, strength);
}

void AIStrategicObject::setAssignedStrength(int side, int strength) {
    setSideValue(side, &SideValues::assignedStrength, strength);
}

int AIStrategicObject::addAllowedVehicleGroup(int group) {
    // -1 has every bit set and means every group, so it must be cleared first or the new bit would
    // make no difference. Adding group 3 turns -1 into 8, and group 0 then makes it 9.
    if (allowedVehicleGroups == -1)
        allowedVehicleGroups = 0;
    allowedVehicleGroups |= bitOf(group);
    return allowedVehicleGroups;
}

int AIStrategicObject::addAllowedVehicleGroup(const std::string& name) {
    // A name that is no group allows nothing new: taken as a group outside 0-31, it would turn "every group"
    // into "none", which the area file cannot write back.
    const int group = aiSettings ? aiSettings->getVehicleGroup(name) : -1;
    return group == -1 ? allowedVehicleGroups : addAllowedVehicleGroup(group);
}

int AIStrategicObject::addAllowedUnit(int vehicleType) {
    return addAllowedVehicleGroup(aiSettings ? aiSettings->getVehicleGroup(vehicleType) : -1);
}

bool AIStrategicObject::isAllowedVehicleGroup(int group) const {
    // The test for -1 also lets through a group number that has no bit of its own.
    return allowedVehicleGroups == -1 || (allowedVehicleGroups & bitOf(group)) != 0;
}

// One bit for each vehicle type; bits already set stay, so adding a type twice changes nothing.
int AIStrategicObject::addExpelledUnit(int vehicleType) {
    expelledVehicleTypes |= bitOf(vehicleType);
    return expelledVehicleTypes;
}

// A plain object collects no bots: it reports none and a demand not met. The count is written all
// the same, so the caller never reads an unset value.
bool AIStrategicObject::collectResources(int, int& collected) {
    collected = 0;
    return false;
}

int AIStrategicObject::collectAdditionalResources(int, int) { return 0; }

bool AIStrategicObject::releaseSurplus(int) { return false; }

bool AIStrategicObject::retainBot(int, int) { return false; }

void AIStrategicObject::setAsDirty(int) {}

void AIStrategicObject::orderBot(int, const std::list<AIStrategicObject*>&, int) {}

void AIStrategicObject::randomizePos(int side, float scale, Vec2& out) {
    const float width = getXExtent(side);
    const float height = getYExtent(side);
    // Two draws in this order: the order of draws from the shared generator is part of the behaviour.
    const float u1 = quor::tal2::Rand.getUniform();
    const float u2 = quor::tal2::Rand.getUniform();
    const Pos2 position = getPosition(side);
    // At scale 1 the point falls anywhere in the box around the centre: centre 100, width 40 and a
    // draw of 0.25 give 100 + 10 - 20 = 90.
    out.x = position.x + scale * u1 * width - 0.5f * width;
    out.y = position.y + scale * u2 * height - 0.5f * height;
}

}  // namespace quor::gw::ai::strategic
