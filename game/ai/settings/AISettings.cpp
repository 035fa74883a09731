/*
 * Keeps the bots' global settings and owns the tables the bots look their behaviours, plan
 * generators and plan interpreters up in, as well as the AI radio. A table is sized from the
 * current vehicle and behaviour counts at the first add that needs it, so the counts have to be
 * set before anything is added; later count changes do not resize it until reset frees the tables.
 * The lookups never create a table and answer null or -1 for a bad index. Some setters also pass
 * their value on at once, to the bots, their players or the level-of-detail manager. The object
 * publishes itself as aiSettingsModifier while it lives.
 */
#include "game/ai/settings/AISettings.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/player/AIPlayer.h"
#include "game/api/ISetup.h"

#include <algorithm>

namespace quor::gw::ai {

using quor::tal2::debugError;

namespace {

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

bool validSide(int side) { return side >= 1 && side <= AISettings::kSides; }

// The counts that size the settings' and the bots' tables: a value outside its range is refused with an error
// (a negative count would size an allocation, the bots keep their behaviour count in 8 bits, and the grid
// has dimension squared cells).
bool countInRange(const char* what, int count, int lowest, int highest) {
    if (count >= lowest && count <= highest)
        return true;
    debugError() << "AISettings: " << what << " " << count << " refused, it must lie between " << lowest << " and "
                 << highest;
    return false;
}

// Stores value in the table's slot; what it replaces is freed unless another slot still holds it.
template <class T>
void replaceOwned(std::vector<T*>& table, size_t slot, T* value) {
    // One object may fill several slots. If A is in slots 0 and 3, replacing slot 0 finds A still
    // in slot 3 and keeps it; replacing slot 3 too then deletes it. The new value has to be stored
    // before the search, or the old one would find itself.
    T* old = table[slot];
    table[slot] = value;
    if (old && old != value && std::find(table.begin(), table.end(), old) == table.end())
        delete old;
}

// A refused object is the settings' all the same (its maker let go of it): freed unless a slot holds it.
template <class T>
void dropRefused(const std::vector<T*>& table, T* value) {
    // The same object may have been accepted for another slot earlier; deleting it here would
    // leave that slot dangling.
    if (value && std::find(table.begin(), table.end(), value) == table.end())
        delete value;
}

// Frees every object of the table once, however many slots hold it.
template <class T>
void freeOwned(std::vector<T*>& table) {
    // std::unique removes only neighbouring duplicates, hence the sort: A, null, A, B shrinks to
    // one each of null, A and B, and deleting null does nothing. The slot order is lost, so the
    // table must be emptied afterwards.
    std::sort(table.begin(), table.end());
    table.erase(std::unique(table.begin(), table.end()), table.end());
    for (T* object : table)
        delete object;
    table.clear();
}

}  // namespace

AISettings::AISettings() { aiSettingsModifier = this; }

quor::tal2::IBase* AISettings::create(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<AISettings>(iid, outer);
}

AISettings::~AISettings() {
    // The global pointer goes before the radio it points to, and only if it is this object's
    // radio; another one installed meanwhile is left alone.
    if (aiRadio == mRadio)
        aiRadio = nullptr;
    delete mRadio;
    mRadio = nullptr;
    freeTables();
    if (aiSettingsModifier == this)
        aiSettingsModifier = nullptr;
}

// Tables are stored row by row, one row per vehicle: with 4 columns, vehicle 2 and behaviour 1
// give slot 2 * 4 + 1 = 9. Both indexes are checked separately because behaviour 5 of vehicle 0
// would otherwise land in vehicle 1's row. While a table is not made its row count is -1, so every
// request is refused.
int AISettings::slotOf(int rows, int columns, int vehicle, int behaviour, const char* what) {
    if (vehicle < 0 || vehicle >= rows || behaviour < 0 || behaviour >= columns) {
        debugError() << "AISettings: no " << what << " slot for vehicle " << vehicle << " and behaviour " << behaviour;
        return -1;
    }
    return vehicle * columns + behaviour;
}

BotBehaviour* AISettings::getBehaviour(int vehicle, int behaviour) const {
    const int slot = slotOf(mBehaviourRows, mBehaviourColumns, vehicle, behaviour, "behaviour");
    return slot < 0 ? nullptr : mBehaviours[static_cast<size_t>(slot)];
}

// The default is stored as a behaviour index, with -1 for none, and looked up on each call;
// replacing the behaviour in that slot therefore changes the default too.
BotBehaviour* AISettings::getDefaultBehaviour(int vehicle) const {
    if (vehicle < 0 || vehicle >= static_cast<int>(mDefaultBehaviours.size())) {
        debugError() << "AISettings: no default behaviour slot for vehicle " << vehicle;
        return nullptr;
    }
    const int index = mDefaultBehaviours[static_cast<size_t>(vehicle)];
    return index == -1 ? nullptr : getBehaviour(vehicle, index);
}

PlanGenerator* AISettings::getPlanGenerator(int vehicle, int behaviour) const {
    const int slot = slotOf(mGeneratorRows, mGeneratorColumns, vehicle, behaviour, "plan generator");
    return slot < 0 ? nullptr : mGenerators[static_cast<size_t>(slot)];
}

// Does not make the interpreters. Until something has gone through interpreterFor the table is
// empty and this logs an error and returns null.
BAPInterpreter* AISettings::getPlanInterpreter(int vehicle) const {
    if (vehicle < 0 || vehicle >= static_cast<int>(mInterpreters.size())) {
        debugError() << "AISettings: no plan interpreter for vehicle " << vehicle;
        return nullptr;
    }
    return mInterpreters[static_cast<size_t>(vehicle)];
}

const std::string& AISettings::getVehicle(int index) const {
    // Both bounds are needed: setVehicle grows the name list only as far as the highest index
    // used, so it can be shorter than the number of types.
    if (index < 0 || index >= mNVehicleTypes || index >= static_cast<int>(mVehicleNames.size()))
        return emptyText();
    return mVehicleNames[static_cast<size_t>(index)];
}

int AISettings::getVehicle(const std::string& name) const {
    auto it = mVehicleIndexes.find(name);
    return it == mVehicleIndexes.end() ? -1 : it->second;
}

// A type that was never put into a group answers 0, the value setNVehiclesTypes fills in, which is
// also the index of the first group created. -1 comes back for an unknown type or for one assigned
// to an unknown group name.
int AISettings::getVehicleGroup(int vehicleType) const {
    if (vehicleType < 0 || vehicleType >= static_cast<int>(mVehicleGroupOf.size())) {
        debugError() << "AISettings: no vehicle type " << vehicleType;
        return -1;
    }
    return mVehicleGroupOf[static_cast<size_t>(vehicleType)];
}

int AISettings::getVehicleGroup(const std::string& name) const {
    auto it = mGroupIndexes.find(name);
    return it == mGroupIndexes.end() ? -1 : it->second;
}

const std::string& AISettings::getVehicleGroupName(int group) const {
    if (group < 0 || group >= static_cast<int>(mGroupNames.size())) {
        debugError() << "AISettings: no vehicle group " << group;
        return emptyText();
    }
    return mGroupNames[static_cast<size_t>(group)];
}

// Sides count from 1 while the arrays count from 0: side 1 reads entry 0. Side 0 and sides above
// kSides give null without an error message.
float* AISettings::getStandardPersonality(int side) const {
    return validSide(side) ? mStandardPersonality[side - 1] : nullptr;
}

BotMoralAdmin* AISettings::getStandardMoralAdmin(int side) const {
    return validSide(side) ? mStandardMoralAdmin[side - 1] : nullptr;
}

bool AISettings::hasActiveRenderer() const { return setup && setup->getRendering(); }

float AISettings::getArmourClassValue(int index) const {
    if (index < 0 || index >= 6) {
        debugError() << "AISettings: no armour class " << index;
        return 0.0f;
    }
    return mArmourClassValues[index];
}

// The new maximum must be stored before the radio is made. The global pointer is cleared before
// the delete so that it does not point to a freed radio, and it stays null if no new one can be
// created.
void AISettings::setMaxNBots(int count) {
    if (!countInRange("maximum number of bots", count, 0, kMaxCount))
        return;
    mMaxNBots = count;
    // The radio sizes its tables from the maximum: a new one replaces (and frees) the old one.
    if (aiRadio == mRadio)
        aiRadio = nullptr;
    delete mRadio;
    mRadio = createAIRadio ? createAIRadio() : nullptr;
    if (mRadio)
        aiRadio = mRadio;
}

// The range check comes first because the count is handed to the bots as an unsigned char, where
// 256 would turn into 0.
void AISettings::setNBehaviours(int count) {
    if (!countInRange("number of behaviours", count, 0, kMaxBehaviours))
        return;
    mNBehaviours = count;
    if (setBotNBehaviours)
        setBotNBehaviours(static_cast<unsigned char>(count));
}

void AISettings::setNVehiclesTypes(int count) {
    if (!countInRange("number of vehicle types", count, 0, kMaxCount))
        return;
    mNVehicleTypes = count;
    // Groups already assigned to the types that remain are kept; added types start in group 0, and
    // lowering the count drops the ones above it.
    mVehicleGroupOf.resize(count > 0 ? static_cast<size_t>(count) : 0u, 0);
}

void AISettings::setInformationGridDimension(int cells) {
    if (countInRange("information grid dimension", cells, 1, kMaxCount))
        mInformationGridDimension = cells;
}

void AISettings::setVehicle(int index, std::string name) {
    // Names are accepted only below the current number of types, so setNVehiclesTypes has to come
    // first; otherwise the name is silently ignored.
    if (mNVehicleTypes < 0 || index < 0 || index >= mNVehicleTypes)
        return;
    if (static_cast<int>(mVehicleNames.size()) <= index)
        mVehicleNames.resize(static_cast<size_t>(index) + 1);
    // The index entry is written first because the next line moves the name away.
    mVehicleIndexes[name] = index;
    mVehicleNames[static_cast<size_t>(index)] = std::move(name);
}

// A row count of 0 or more marks the pool as made, and later calls leave it alone. With 10 vehicle
// types and 5 behaviours it gets 50 null slots and 10 defaults of -1. Counts that are not set yet
// (-1) make an empty pool, and every add is then refused until freeTables puts the row count back
// to -1.
void AISettings::prepareBehaviourPool() {
    if (mBehaviourRows >= 0)
        return;
    mBehaviourRows = mNVehicleTypes < 0 ? 0 : mNVehicleTypes;
    mBehaviourColumns = mNBehaviours < 0 ? 0 : mNBehaviours;
    mBehaviours.assign(static_cast<size_t>(mBehaviourRows) * static_cast<size_t>(mBehaviourColumns), nullptr);
    mDefaultBehaviours.assign(static_cast<size_t>(mBehaviourRows), -1);
}

// Keeps its own row and column counts, apart from the behaviour pool's: the two may be made at
// different moments, with different settings in force.
void AISettings::preparePlanGeneratorPool() {
    if (mGeneratorRows >= 0)
        return;
    mGeneratorRows = mNVehicleTypes < 0 ? 0 : mNVehicleTypes;
    mGeneratorColumns = mNBehaviours < 0 ? 0 : mNBehaviours;
    mGenerators.assign(static_cast<size_t>(mGeneratorRows) * static_cast<size_t>(mGeneratorColumns), nullptr);
}

// Unlike the other pools it is filled at once, with one interpreter for each vehicle type, and a
// flag records that it was made.
void AISettings::preparePlanInterpreterPool() {
    if (mInterpretersMade)
        return;
    mInterpretersMade = true;
    const int rows = mNVehicleTypes < 0 ? 0 : mNVehicleTypes;
    mInterpreters.assign(static_cast<size_t>(rows), nullptr);
    for (BAPInterpreter*& interpreter : mInterpreters)
        interpreter = new BAPInterpreter(kStatementTypes);
}

// The settings own the value from this call on, whether or not a slot takes it, so the caller must
// not use it after a refusal.
void AISettings::addBehaviour(int vehicle, int behaviour, BotBehaviour* value) {
    prepareBehaviourPool();
    const int slot = slotOf(mBehaviourRows, mBehaviourColumns, vehicle, behaviour, "behaviour");
    if (slot < 0)
        return dropRefused(mBehaviours, value);
    replaceOwned(mBehaviours, static_cast<size_t>(slot), value);
}

// Only the vehicle is checked here. The behaviour index is checked when getDefaultBehaviour looks
// it up, so the default may be set before its behaviour is added.
void AISettings::setDefaultBehaviour(int vehicle, int behaviour) {
    prepareBehaviourPool();
    if (vehicle < 0 || vehicle >= mBehaviourRows) {
        debugError() << "AISettings: no default behaviour slot for vehicle " << vehicle;
        return;
    }
    mDefaultBehaviours[static_cast<size_t>(vehicle)] = behaviour;
}

void AISettings::addGenerator(int vehicle, int behaviour, PlanGenerator* generator) {
    preparePlanGeneratorPool();
    const int slot = slotOf(mGeneratorRows, mGeneratorColumns, vehicle, behaviour, "plan generator");
    if (slot < 0)
        return dropRefused(mGenerators, generator);
    replaceOwned(mGenerators, static_cast<size_t>(slot), generator);
}

// The way in for every change to an interpreter: it makes the pool if needed, then looks the
// vehicle up. An unknown vehicle gives null, which the callers report as false.
BAPInterpreter* AISettings::interpreterFor(int vehicle) {
    preparePlanInterpreterPool();
    return getPlanInterpreter(vehicle);
}

bool AISettings::addInterpreterEntry(int vehicle, BAPEntry* entry) {
    BAPInterpreter* interpreter = interpreterFor(vehicle);
    return interpreter && interpreter->addEntry(entry);
}

bool AISettings::addInterpreterEntry(int vehicle, BotLodLevel level, BAPEntry* entry) {
    BAPInterpreter* interpreter = interpreterFor(vehicle);
    return interpreter && interpreter->addEntry(level, entry);
}

bool AISettings::removeInterpreterEntry(int vehicle, BotLodLevel level, BAPEntry* entry) {
    BAPInterpreter* interpreter = interpreterFor(vehicle);
    return interpreter && interpreter->removeEntry(level, entry);
}

bool AISettings::activateDefaultInterpreter(int vehicle, BAPStatementType type, BotLodLevel level) {
    BAPInterpreter* interpreter = interpreterFor(vehicle);
    return interpreter && interpreter->activateEntry(type, level);
}

// Passed straight to the bots' function if one is installed; the settings keep nothing, so weights
// given earlier than that are lost.
void AISettings::setBasicBotWeights(float* weights) {
    if (setBotBasicWeights)
        setBotBasicWeights(weights);
}

void AISettings::setWorldMapSize(float x, float z) {
    mWorldMapSizeX = x;
    mWorldMapSizeZ = z;
}

// Stores the distance, hands it to the player of each active bot, then fits the basic
// level-of-detail distance to it. A bot that is deactivated now is skipped and does not get the
// value from this call.
void AISettings::setViewDistance(float distance) {
    mViewDistance = distance;
    if (botManager)
        for (int i = 0; i < botManager->getBotCount(); ++i) {
            Bot* bot = botManager->getBot(static_cast<unsigned int>(i));
            if (bot && !bot->isDeactivated())
                if (AIPlayer* player = bot->getPlayer())
                    player->setViewDistance(distance);
        }
    if (aiLODManager) {
        const float basic = aiLODManager->getBasicLODDistance();
        const float created = aiLODManager->getCreatedLODDistance();
        // Basic follows the view distance but is not raised past created. With basic 300 and
        // created 500, a distance of 200 sets 200, 400 sets 400, and 600 sets 500. Once basic has
        // reached created, a larger distance changes nothing.
        if (distance < basic)
            aiLODManager->setBasicLODDistance(distance);
        else if (distance > basic && basic < created)
            aiLODManager->setBasicLODDistance(distance < created ? distance : created);
    }
}

void AISettings::setNSides(int sides) {
    if (sides < 0 || sides > kSides) {
        debugError() << "AISettings: " << sides << " sides refused (0 to " << kSides << ")";
        return;
    }
    mNSides = sides;
}

// Keeps the caller's pointer without copying the weights or taking ownership: the array must
// outlive its use here, and reset merely forgets it. setStandardMoralAdmin treats its object the
// same way.
bool AISettings::setStandardPersonality(float* weights, int side) {
    if (!validSide(side)) {
        debugError() << "AISettings: no side " << side;
        return false;
    }
    mStandardPersonality[side - 1] = weights;
    return true;
}

bool AISettings::setStandardMoralAdmin(BotMoralAdmin* admin, int side) {
    if (!validSide(side)) {
        debugError() << "AISettings: no side " << side;
        return false;
    }
    mStandardMoralAdmin[side - 1] = admin;
    return true;
}

void AISettings::createVehicleGroup(const std::string& name) {
    // A level's saved area script names the groups the game's settings made already: a second entry of a name
    // could never be looked up, and each run of the script would write the list longer.
    const int index = static_cast<int>(mGroupNames.size());
    // A group's index is its position in mGroupNames, so map and list must grow together. emplace
    // reports false for a known name, which then keeps its first index.
    if (mGroupIndexes.emplace(name, index).second)
        mGroupNames.push_back(name);
}

// The group has to exist already: an unknown name is stored as -1, without an error message.
void AISettings::addVehicleToVehicleGroup(int vehicleType, std::string group) {
    if (vehicleType < 0 || vehicleType >= static_cast<int>(mVehicleGroupOf.size())) {
        debugError() << "AISettings: no vehicle type " << vehicleType;
        return;
    }
    mVehicleGroupOf[static_cast<size_t>(vehicleType)] = getVehicleGroup(group);
}

void AISettings::freeTables() {
    freeOwned(mBehaviours);
    mDefaultBehaviours.clear();
    // Back to -1, the mark for "not made", so that the next add sizes the pool from the counts in
    // force then. The defaults are plain indexes and need no freeing.
    mBehaviourRows = mBehaviourColumns = -1;
    freeOwned(mGenerators);
    mGeneratorRows = mGeneratorColumns = -1;
    freeOwned(mInterpreters);
    mInterpretersMade = false;
}

// Returns the settings to their starting values for a new setup. The radio is reset but kept, and
// the vehicle groups with their names are left as they are.
bool AISettings::reset() {
    if (mRadio)
        mRadio->reset();
    freeTables();
    mVehicleIndexes.clear();
    mVehicleNames.clear();
    // With the counts at -1 again, they must be set before the first add; an add before that would
    // make pools without any slots.
    mMaxNBots = mNVehicleTypes = mNBehaviours = -1;
    mWorldMapSizeX = mWorldMapSizeZ = 0.0f;
    mViewDistance = 600.0f;
    mStatsViewDistance = 512.0f;
    mBotSkill = 0.75f;
    mSAIUpdateFrequency = 2.0f;
    mInformationGridDimension = 32;
    mNSides = 0;
    for (int side = 0; side < kSides; ++side) {
        // Dropped without a delete, because the settings do not own them.
        mStandardMoralAdmin[side] = nullptr;
        mStandardPersonality[side] = nullptr;
    }
    return true;
}

}  // namespace quor::gw::ai
