#pragma once
// The bots' settings as every part of the AI reads them, in their slot order: the counts and distances of
// the AI, the vehicle types and groups, and per vehicle type the behaviours, plan generators and plan
// interpreter. The AI settings object implements it (with IAISettingsModifier, its write side); the AI
// module creates it into aiSettings, its one owning slot, and deletes it again at AI.kill.
#include "core/IBase.h"
#include "game/ai/api/AISettingsTypes.h"

#include <string>

namespace quor::gw::ai {

inline constexpr unsigned int IID_IAISettings = 9990010;

class IAISettings : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IAISettings;

    // -1 until the scripts set it; the game server's bot filling stops at it.
    virtual int getMaxNBots() const = 0;
    virtual int getNBehaviours() const = 0;
    virtual float getWorldMapSizeX() const = 0;
    virtual float getWorldMapSizeZ() const = 0;
    virtual BotBehaviour* getBehaviour(int vehicle, int behaviour) const = 0;
    // Null when the vehicle type has no default.
    virtual BotBehaviour* getDefaultBehaviour(int vehicle) const = 0;
    virtual BAPInterpreter* getPlanInterpreter(int vehicle) const = 0;
    virtual PlanGenerator* getPlanGenerator(int vehicle, int behaviour) const = 0;
    virtual float getViewDistance() const = 0;
    virtual float getStatsViewDistance() const = 0;
    virtual int getNBattleStrengths() = 0;
    virtual int getNStrategicStrengths() = 0;
    virtual int getInformationGridDimension() const = 0;
    virtual int getNSides() const = 0;
    virtual float getBotSkill() const = 0;
    // Seconds of AI time between two strategic updates.
    virtual float getSAIUpdateFrequency() const = 0;
    virtual bool isRespawnAllowed() const = 0;
    virtual int getNVehiclesTypes() const = 0;
    // The name of a vehicle type (empty when unset), and the index of a name (-1 when unknown).
    virtual const std::string& getVehicle(int index) const = 0;
    virtual int getVehicle(const std::string& name) const = 0;
    virtual int getNumberOfVehicleGroups() const = 0;
    // The group of a vehicle type, and the index of a group name (-1 when unknown).
    virtual int getVehicleGroup(int vehicleType) const = 0;
    virtual int getVehicleGroup(const std::string& name) const = 0;
    virtual const std::string& getVehicleGroupName(int group) const = 0;
    // Sides 1 and 2.
    virtual float* getStandardPersonality(int side) const = 0;
    virtual BotMoralAdmin* getStandardMoralAdmin(int side) const = 0;
    // The application renders.
    virtual bool hasActiveRenderer() const = 0;
    virtual bool reset() = 0;
    // The six armour class values, and one of them.
    virtual const float* getArmourClassValues() const = 0;
    virtual float getArmourClassValue(int index) const = 0;

protected:
    ~IAISettings() = default;
};

// The AI's settings (IAISettings::instance); null while there are none.
extern IAISettings* aiSettings;

}  // namespace quor::gw::ai
