// The facade's life, its named objects (modifier sets, moral admins, interpreter entries) and the behaviours
// and entries it names for the settings.
#include "game/ai/console/AIConsole.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/BotMorals.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/entry/EntryMakers.h"
#include "game/ai/console/AccessCodes.h"
#include "game/ai/console/AISettingsReport.h"
#include "game/ai/console/StrategicAreaFile.h"
#include "game/ai/main/AIMain.h"
#include "game/api/GamePlayMode.h"
#include "game/api/IGame.h"

#include <cstdio>
#include <new>

namespace quor::gw::ai {

using quor::tal2::debugError;

namespace {

// The scripts' entry names in the order they are made, with the class each is made of.
struct EntryName {
    const char* name;
    const char* className;
};
// Scripts must give the first name to the letter; the second is the key into the entry makers.
constexpr EntryName kEntryNames[] = {{"TankMoveTo", "EntryTankMoveTo"}, {"TankMoveToObject", "EntryTankMoveToObject"},
    {"TankMoveToDirection", "EntryTankMoveToDirection"}, {"TankResetControls", "EntryTankResetControls"},
    {"TankTurnTo", "EntryTankTurnTo"}, {"CarMoveTo", "EntryCarMoveTo"},
    {"CarMoveToDirection", "EntryCarMoveToDirection"}, {"CarMoveToObject", "EntryCarMoveToObject"},
    {"CarResetControls", "EntryCarResetControls"}, {"PlaneMoveTo", "EntryPlaneMoveTo"},
    {"PlaneMoveToDirection", "EntryPlaneMoveToDirection"}, {"PlaneMoveToObject", "EntryPlaneMoveToObject"},
    {"PlaneAimAt", "EntryPlaneAimAt"}, {"PlaneResetControls", "EntryPlaneResetControls"},
    {"PlaneRoll", "EntryPlaneResetControls"}, {"BoatMoveTo", "EntryBoatMoveTo"},
    {"BoatMoveToObject", "EntryBoatMoveToObject"}, {"BoatMoveToDirection", "EntryBoatMoveToDirection"},
    {"BoatResetControls", "EntryBoatResetControls"}, {"InfanteryMoveTo", "EntryInfanteryMoveTo"},
    {"InfanteryMoveToObject", "EntryInfanteryMoveToObject"},
    {"InfanteryMoveToDirection", "EntryInfanteryMoveToDirection"},
    {"InfanteryResetControls", "EntryInfanteryResetControls"}, {"Trigger", "EntryTrigger"},
    {"TriggerContinously", "EntryTriggerContinously"}, {"KeyTurretAimAt", "EntryKeyTurretAimAt"},
    {"MouseTurretAimAt", "EntryMouseTurretAimAt"}, {"MouseTurretLookAt", "EntryMouseTurretLookAt"},
    {"Sense", "EntrySense"}, {"SoldierPose", "EntrySoldierPose"}, {"MoveToLight", "EntryMoveToLight"},
    {"MoveToLightSoldier", "EntryMoveToLightSoldier"}, {"MoveToMedium", "EntryMoveToMedium"},
    {"MoveToMediumBoat", "EntryMoveToMediumBoat"}, {"MoveToMediumSoldier", "EntryMoveToMediumSoldier"},
    {"MoveToObjectMedium", "EntryMoveToObjectMedium"}, {"MoveToObjectMediumBoat", "EntryMoveToObjectMediumBoat"},
    {"MoveToObjectMediumSoldier", "EntryMoveToObjectMediumSoldier"}, {"InfoWrapper", "EntryInfoWrapper"}};

void allocationFailed() { debugError() << "AI::Allocation failed"; }

int vehicleType(const std::string& name) { return aiSettings ? aiSettings->getVehicle(name) : -1; }

int behaviourId(const std::string& name) {
    return botBehaviourManager ? botBehaviourManager->getBehaviourId(name) : -1;
}

std::string behaviourName(int index) {
    return botBehaviourManager ? botBehaviourManager->getBehaviourName(index) : std::string();
}

// The per-level and per-statement tables of an interpreter have no row for the words' "none".
bool knownLevel(BotLodLevel level) {
    if (level >= BLLFull && level < BLLNone)
        return true;
    debugError() << "No level of detail " << static_cast<int>(level) << " for an interpreter entry";
    return false;
}

bool knownStatement(BAPStatementType type) {
    if (type >= 0 && type < BAPSTNone)
        return true;
    debugError() << "No plan statement type " << static_cast<int>(type) << " for an interpreter entry";
    return false;
}

}  // namespace

// The default moral admin with the tables it was made over, which live as long as it does.
struct AIConsole::MoralAdmin {
    // The admin goes first because it was made over the moral; the arrays both were given are
    // members and outlive this body.
    ~MoralAdmin() {
        delete admin;
        delete moral;
    }
    float moralWeights[1] = {1.0f};
    std::vector<float> modifiers;
    float* modifierTables[1] = {nullptr};
    bool flags[1] = {true};
    BotMoral* moral = nullptr;
    BotMoral* morals[1] = {nullptr};
    float adminWeights[2] = {0.0f, 1.0f};
    BotMoralAdmin* admin = nullptr;
};

// The end iterator stands for no active set. The makers must be registered before the lookup
// below; a class without a maker, or a maker that returns null, leaves its name out of mEntries,
// and interpreter calls with that name then answer 0.
AIConsole::AIConsole() : mActiveSet(mModifierSets.end()) {
    addVehicleEntryMakers();
    const auto& makers = bapEntryMakers();
    for (const EntryName& entry : kEntryNames) {
        auto maker = makers.find(entry.className);
        if (maker != makers.end() && maker->second)
            if (BAPEntry* made = maker->second())
                mEntries[entry.name].reset(made);
    }
}

quor::tal2::IBase* AIConsole::create(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<AIConsole>(iid, outer);
}

// The AI main object is released and cleared first, so the reset() call finds none to reset and
// only frees the script objects.
AIConsole::~AIConsole() {
    if (mAIMain) {
        mAIMain->release();
        mAIMain = nullptr;
    }
    reset();
    mEntries.clear();
    if (game)
        game->setIsAiLevel(false);
}

AIConsole* AIConsole::getSinglePlayerInstance() {
    return game && game->getIsAiLevel() && game->getGamePlayMode() != GPM_COOP ? dynamic_cast<AIConsole*>(aiConsole)
                                                                               : nullptr;
}

AIMain* AIConsole::getActiveAIMain() { return dynamic_cast<AIMain*>(aiMain); }

// Whether one is active is judged by aiMain, not by mAIMain, so this facade may still hold an
// older object when it gets past the test; that one is released before the new one takes its
// place. A failed allocation leaves the held one untouched.
void AIConsole::init(int argument) {
    if (aiMain)
        return;
    AIMain* made = new (std::nothrow) AIMain();
    if (!made) {
        allocationFailed();
        return;
    }
    if (mAIMain)
        mAIMain->release();
    mAIMain = made;
    mAIMain->init(argument);
}

bool AIConsole::reset() {
    mMoralAdmins.clear();
    mModifierSets.clear();
    // Clearing the map invalidates an iterator to any of its sets, so the active set must go back
    // to the end iterator before anyone reads it.
    mActiveSet = mModifierSets.end();
    if (mAIMain)
        mAIMain->reset();
    return true;
}

bool AIConsole::configured() { return aiSettings && aiSettings->getNBehaviours() != -1; }

// A count of -1 is turned into 0, since callers cast it to size_t for a vector's length and -1
// would become a huge number.
int AIConsole::behaviourCount() {
    const int count = aiSettings ? aiSettings->getNBehaviours() : 0;
    return count > 0 ? count : 0;
}

// The pointer leads into the set's own vector, so it ends with reset(). A set made with no
// behaviours may give null too, which callers take for an unknown name.
float* AIConsole::modifierSet(const std::string& name) {
    auto set = mModifierSets.find(name);
    return set == mModifierSets.end() ? nullptr : set->second.data();
}

void AIConsole::setBehaviour(int index, const std::string& name) {
    if (configured() && botBehaviourManager)
        botBehaviourManager->setBehaviourName(index, name);
}

std::string AIConsole::getBehaviour(int index) { return configured() ? behaviourName(index) : std::string(); }

void AIConsole::setVehicleDefaultBehaviour(const std::string& vehicle, const std::string& behaviour) {
    if (!aiSettings || !aiSettingsModifier || aiSettings->getMaxNBots() == -1)
        return;
    const int type = vehicleType(vehicle);
    const int id = behaviourId(behaviour);
    if (type != -1 && id != -1)
        aiSettingsModifier->setDefaultBehaviour(type, id);
}

// Builds a behaviour and hands it to the settings for one vehicle type. The type and the
// personality's weights are tested before anything is created, so a refusal there leaves nothing
// to free.
void AIConsole::setVehicleBehaviour(const std::string& vehicle, const std::string& behaviour,
    const std::string& behaviourType, const std::string& planName, int parameter, int bitMask,
    const std::string& urgeCurve, const std::string& personality) {
    float* weights = modifierSet(personality);
    const int type = vehicleType(vehicle);
    if (!aiSettings || !aiSettingsModifier || aiSettings->getMaxNBots() == -1 || type == -1 || !weights)
        return;
    BotBehaviour* made = nullptr;
    // The word NULL builds nothing and passes a null behaviour on, but the manager must still have
    // an id under that name to get past the check below.
    if (behaviour != "NULL") {
        std::string message;
        made = botBehaviourManager ? botBehaviourManager->create(behaviour, behaviourType, planName, parameter, bitMask,
                                         urgeCurve, weights, message)
                                   : nullptr;
        if (!made)
            return;
    }
    const int id = behaviourId(behaviour);
    PlanGenerator* generator = made ? made->getGenerator() : nullptr;
    // Nothing has been handed over yet, so both objects are freed here; with NULL both pointers
    // are null and the deletes do nothing.
    if (id == -1) {
        delete made;
        delete generator;
        return;
    }
    aiSettingsModifier->addBehaviour(type, id, made);
    // The settings own the generator from here on; a behaviour without one leaves the slot as it is.
    if (generator)
        aiSettingsModifier->addGenerator(type, id, generator);
}

void AIConsole::setBasicBotWeights(const std::string& set) {
    if (float* weights = modifierSet(set); weights && aiSettingsModifier)
        aiSettingsModifier->setBasicBotWeights(weights);
}

// A new set starts with one 0 weight per behaviour known now, say 12 zeros for 12 behaviours, and
// becomes the active one. An existing name changes nothing, not even which set is active.
void AIConsole::createBehaviourModifiers(const std::string& name) {
    if (!configured() || mModifierSets.count(name))
        return;
    mActiveSet = mModifierSets.emplace(name, std::vector<float>(static_cast<size_t>(behaviourCount()), 0.0f)).first;
}

void AIConsole::setActiveBehaviourModifiers(const std::string& name) {
    auto set = mModifierSets.find(name);
    if (configured() && set != mModifierSets.end())
        mActiveSet = set;
}

std::string AIConsole::getActiveBehaviourModifiers() {
    return configured() && mActiveSet != mModifierSets.end() ? mActiveSet->first : std::string();
}

void AIConsole::setBehaviourModifier(const std::string& behaviour, float value) {
    if (!configured() || mActiveSet == mModifierSets.end())
        return;
    const int id = behaviourId(behaviour);
    // A set made while there were fewer behaviours has no weight for the later ones.
    if (id >= 0 && static_cast<size_t>(id) < mActiveSet->second.size())
        mActiveSet->second[static_cast<size_t>(id)] = value;
}

// An answer of 0 can mean a weight of 0, an unknown behaviour, no active set, or an id past the
// set's end, such as id 12 in a set of 10.
float AIConsole::getBehaviourModifier(const std::string& behaviour) {
    if (!configured() || mActiveSet == mModifierSets.end())
        return 0.0f;
    const int id = behaviourId(behaviour);
    return id >= 0 && static_cast<size_t>(id) < mActiveSet->second.size() ? mActiveSet->second[static_cast<size_t>(id)]
                                                                          : 0.0f;
}

// The list stops at the shorter of the two counts: with 12 behaviours now and a set made for 10,
// it has 10 lines, each a name, an equals sign and the weight with six decimals.
std::string AIConsole::listBehaviourModifiers() {
    if (!configured() || mActiveSet == mModifierSets.end())
        return std::string();
    const std::vector<float>& weights = mActiveSet->second;
    std::string list;
    const int count = behaviourCount();
    for (int i = 0; i < count && static_cast<size_t>(i) < weights.size(); ++i) {
        // Only the number goes through the buffer; the longest finite float takes 48 characters
        // with sign, six decimals and line break, so 64 is enough.
        char weight[64];
        std::snprintf(weight, sizeof weight, "%f\n", static_cast<double>(weights[static_cast<size_t>(i)]));
        list += behaviourName(i) + " = " + weight;
    }
    return list;
}

bool AIConsole::setStandardPersonality(const std::string& set, int side) {
    float* weights = modifierSet(set);
    return weights && aiSettingsModifier && aiSettingsModifier->setStandardPersonality(weights, side);
}

// Looks among the admins already made, then builds the default one from the bottom up: a weight
// table, one moral over it, one admin over that moral. It is stored only when complete, so a
// failed build is tried again on the next request.
BotMoralAdmin* AIConsole::getMoralAdminFromName(const std::string& name) {
    if (auto known = mMoralAdmins.find(name); known != mMoralAdmins.end())
        return known->second->admin;
    if (name != "default")
        return nullptr;
    auto made = std::make_unique<MoralAdmin>();
    made->modifiers.assign(static_cast<size_t>(behaviourCount()), 1.0f);
    made->modifierTables[0] = made->modifiers.data();
    made->moral = makeBotMoral ? makeBotMoral(1, made->moralWeights, made->modifierTables, made->flags) : nullptr;
    if (!made->moral) {
        allocationFailed();
        return nullptr;
    }
    made->morals[0] = made->moral;
    made->admin = makeBotMoralAdmin ? makeBotMoralAdmin(1, made->morals, made->adminWeights) : nullptr;
    // On this return the unique_ptr destroys made, whose destructor deletes the moral already
    // built. A missing maker function is reported in the same way as a failed allocation.
    if (!made->admin) {
        allocationFailed();
        return nullptr;
    }
    // The pointer is taken out first because made is empty after the move.
    BotMoralAdmin* admin = made->admin;
    mMoralAdmins.emplace(name, std::move(made));
    return admin;
}

bool AIConsole::setStandardMoralAdmin(const std::string& name, int side) {
    BotMoralAdmin* admin = getMoralAdminFromName(name);
    return admin && aiSettingsModifier && aiSettingsModifier->setStandardMoralAdmin(admin, side);
}

BAPEntry* AIConsole::getBAPEntryFromName(const std::string& name) {
    auto entry = mEntries.find(name);
    return entry == mEntries.end() ? nullptr : entry->second.get();
}

// The entry name is checked before the vehicle, so 0 comes back when both are unknown. 0 also
// covers a missing modifier and a refusal by apply. Since apply runs only with aiSettingsModifier
// set, the callers' lambdas use it untested.
template <class Apply>
int AIConsole::withEntry(const std::string& vehicle, const std::string& entry, Apply apply) {
    BAPEntry* found = getBAPEntryFromName(entry);
    if (!found)
        return 0;
    const int type = vehicleType(vehicle);
    if (type == -1)
        return -1;
    return aiSettingsModifier && apply(type, found) ? 1 : 0;
}

int AIConsole::addInterpreterEntry(const std::string& vehicle, const std::string& entry) {
    return withEntry(vehicle, entry,
        [](int type, BAPEntry* found) { return aiSettingsModifier->addInterpreterEntry(type, found); });
}

// The level is tested inside the lambda, after both names have been found, so a bad level is
// reported only for a known entry and vehicle.
int AIConsole::addInterpreterEntry(const std::string& vehicle, const std::string& entry, BotLodLevel level) {
    return withEntry(vehicle, entry, [level](int type, BAPEntry* found) {
        return knownLevel(level) && aiSettingsModifier->addInterpreterEntry(type, level, found);
    });
}

int AIConsole::removeInterpreterEntry(const std::string& vehicle, const std::string& entry, BotLodLevel level) {
    return withEntry(vehicle, entry, [level](int type, BAPEntry* found) {
        return knownLevel(level) && aiSettingsModifier->removeInterpreterEntry(type, level, found);
    });
}

// No entry is involved, so withEntry() is not used, but its codes are kept: -1 for the vehicle, 1
// or 0 for the rest. The statement type is tested before the level, so two bad values bring one
// error message.
int AIConsole::activateDefaultInterpreter(const std::string& vehicle, BAPStatementType type, BotLodLevel level) {
    const int vehicleIndex = vehicleType(vehicle);
    if (vehicleIndex == -1)
        return -1;
    return aiSettingsModifier && knownStatement(type) && knownLevel(level) &&
                   aiSettingsModifier->activateDefaultInterpreter(vehicleIndex, type, level)
               ? 1
               : 0;
}

std::string AIConsole::showAISettings() { return aiSettingsReport(); }

bool AIConsole::saveAll() { return saveStrategicAreas(); }

// The active object comes from aiMain and may be null; the text is passed on even then.
std::string AIConsole::code(const std::string& text) { return applyAccessCode(text, getActiveAIMain()); }

}  // namespace quor::gw::ai
