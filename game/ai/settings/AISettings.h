#pragma once
// The one store of the bots' configuration: the vehicle types by name and index with their groups, per
// vehicle type the behaviours (and default), plan generators and plan interpreter, the AI's global numbers,
// the standard personality and moral admin of sides 1 and 2, and the armour class values. Scripts fill it
// through the console object aiSettings. The per-vehicle tables are made on first use from the counts of
// that moment and keep those sizes; their accessors answer null (with an error record) outside them. It
// owns the tables, what they point to and the current radio, not the moral admins, personalities or weights.
// While it lives it fills aiSettingsModifier; the AI module keeps it in aiSettings.
#include "core/RefCounted.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAISettingsModifier.h"

#include <map>
#include <string>
#include <vector>

namespace quor::gw::ai {

class IAIRadio;

// The settings' class for the class registry's singleton rows.
inline constexpr unsigned int CID_AISettings = 9990020;

class AISettings : public quor::tal2::RefCounted<IAISettings>, public IAISettingsModifier {
public:
    static constexpr int kSides = 2;
    static constexpr int kStatementTypes = 31;
    // The largest numbers of bots and vehicle types, and the largest grid dimension, the setters take (from 0,
    // the grid from 1); the bots keep the number of behaviours in 8 bits.
    static constexpr int kMaxCount = 256;
    static constexpr int kMaxBehaviours = 255;

    AISettings();
    ~AISettings() override;
    AISettings(const AISettings&) = delete;
    AISettings& operator=(const AISettings&) = delete;
    // The class factory of CID_AISettings.
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);

    // Read side.
    int getMaxNBots() const override { return mMaxNBots; }
    int getNBehaviours() const override { return mNBehaviours; }
    float getWorldMapSizeX() const override { return mWorldMapSizeX; }
    float getWorldMapSizeZ() const override { return mWorldMapSizeZ; }
    BotBehaviour* getBehaviour(int vehicle, int behaviour) const override;
    BotBehaviour* getDefaultBehaviour(int vehicle) const override;
    BAPInterpreter* getPlanInterpreter(int vehicle) const override;
    PlanGenerator* getPlanGenerator(int vehicle, int behaviour) const override;
    float getViewDistance() const override { return mViewDistance; }
    float getStatsViewDistance() const override { return mStatsViewDistance; }
    int getNBattleStrengths() override { return 6; }
    int getNStrategicStrengths() override { return 2; }
    int getInformationGridDimension() const override { return mInformationGridDimension; }
    int getNSides() const override { return mNSides; }
    float getBotSkill() const override { return mBotSkill; }
    float getSAIUpdateFrequency() const override { return mSAIUpdateFrequency; }
    bool isRespawnAllowed() const override { return mRespawnAllowed; }
    int getNVehiclesTypes() const override { return mNVehicleTypes; }
    const std::string& getVehicle(int index) const override;
    int getVehicle(const std::string& name) const override;
    int getNumberOfVehicleGroups() const override { return static_cast<int>(mGroupNames.size()); }
    int getVehicleGroup(int vehicleType) const override;
    int getVehicleGroup(const std::string& name) const override;
    const std::string& getVehicleGroupName(int group) const override;
    float* getStandardPersonality(int side) const override;
    BotMoralAdmin* getStandardMoralAdmin(int side) const override;
    bool hasActiveRenderer() const override;
    bool reset() override;
    const float* getArmourClassValues() const override { return mArmourClassValues; }
    float getArmourClassValue(int index) const override;

    // Write side.
    // 0 to kMaxCount bots, 0 to kMaxBehaviours behaviours; another count is refused with an error.
    void setMaxNBots(int count) override;
    void setNBehaviours(int count) override;
    void addBehaviour(int vehicle, int behaviour, BotBehaviour* value) override;
    void setDefaultBehaviour(int vehicle, int behaviour) override;
    bool addInterpreterEntry(int vehicle, BAPEntry* entry) override;
    bool addInterpreterEntry(int vehicle, BotLodLevel level, BAPEntry* entry) override;
    bool removeInterpreterEntry(int vehicle, BotLodLevel level, BAPEntry* entry) override;
    bool activateDefaultInterpreter(int vehicle, BAPStatementType type, BotLodLevel level) override;
    void addGenerator(int vehicle, int behaviour, PlanGenerator* generator) override;
    void setBasicBotWeights(float* weights) override;
    void setWorldMapSize(float x, float z) override;
    void setViewDistance(float distance) override;
    void setStatsViewDistance(float distance) override { mStatsViewDistance = distance; }
    // 1 to kMaxCount; another dimension is refused with an error.
    void setInformationGridDimension(int cells) override;
    // 0 to 2: the AI main object holds strategic AIs for sides 1 and 2 only.
    void setNSides(int sides) override;
    void setBotSkill(float skill) override { mBotSkill = skill; }
    void setSAIUpdateFrequency(float seconds) override { mSAIUpdateFrequency = seconds; }
    bool setStandardPersonality(float* weights, int side) override;
    bool setStandardMoralAdmin(BotMoralAdmin* admin, int side) override;
    void setRespawnAllowed(bool on) override { mRespawnAllowed = on; }
    // 0 to kMaxCount; another count is refused with an error.
    void setNVehiclesTypes(int count) override;
    void setVehicle(int index, std::string name) override;
    void createVehicleGroup(const std::string& name) override;
    void addVehicleToVehicleGroup(int vehicleType, std::string group) override;

private:
    // Each table is made once, from the counts of the moment it is first needed.
    void prepareBehaviourPool();
    void preparePlanGeneratorPool();
    void preparePlanInterpreterPool();
    // The slot of (vehicle, behaviour) in a table of rows x columns; -1 (with an error record) outside it.
    static int slotOf(int rows, int columns, int vehicle, int behaviour, const char* what);
    BAPInterpreter* interpreterFor(int vehicle);
    void freeTables();

    int mMaxNBots = -1;
    int mNVehicleTypes = -1;
    int mNBehaviours = -1;
    float mWorldMapSizeX = 0.0f, mWorldMapSizeZ = 0.0f;
    float mViewDistance = 600.0f;
    float mStatsViewDistance = 512.0f;
    float mBotSkill = 0.75f;
    float mSAIUpdateFrequency = 35.0f;
    int mInformationGridDimension = 32;
    int mNSides = 0;
    bool mRespawnAllowed = true;
    float mArmourClassValues[6] = {1.0f, 3.0f, 8.0f, 15.0f, 1.0f, 6.0f};
    BotMoralAdmin* mStandardMoralAdmin[kSides] = {};
    float* mStandardPersonality[kSides] = {};

    std::vector<std::string> mVehicleNames;
    std::map<std::string, int> mVehicleIndexes;
    std::vector<int> mVehicleGroupOf;
    std::vector<std::string> mGroupNames;
    std::map<std::string, int> mGroupIndexes;

    // Row-major tables with the sizes they were made with; absent (empty sizes) until first used.
    std::vector<BotBehaviour*> mBehaviours;
    int mBehaviourRows = -1, mBehaviourColumns = -1;
    std::vector<int> mDefaultBehaviours;
    std::vector<PlanGenerator*> mGenerators;
    int mGeneratorRows = -1, mGeneratorColumns = -1;
    std::vector<BAPInterpreter*> mInterpreters;
    bool mInterpretersMade = false;

    IAIRadio* mRadio = nullptr;
};

}  // namespace quor::gw::ai
