#pragma once
// The bots' settings as the console and the application change them, in their slot order. The AI settings
// object implements it with IAISettings; its constructor fills aiSettingsModifier and its destructor empties
// it. The operations the application does not call have neutral bodies, so that fakes name only what they
// use; the settings object replaces every one.
#include "game/ai/api/AISettingsTypes.h"

#include <string>

namespace quor::gw::ai {

class IAISettingsModifier {
public:
    virtual void setMaxNBots(int) {}
    virtual void setNBehaviours(int) {}
    // Takes the behaviour (vehicle type, behaviour id); one refused for want of a slot is freed.
    virtual void addBehaviour(int, int, BotBehaviour*) {}
    virtual void setDefaultBehaviour(int, int) {}
    // The vehicle type's interpreter's answer; false without one.
    virtual bool addInterpreterEntry(int, BAPEntry*) { return false; }
    virtual bool addInterpreterEntry(int, BotLodLevel, BAPEntry*) { return false; }
    virtual bool removeInterpreterEntry(int, BotLodLevel, BAPEntry*) { return false; }
    virtual bool activateDefaultInterpreter(int, BAPStatementType, BotLodLevel) { return false; }
    // Takes the generator the same way.
    virtual void addGenerator(int, int, PlanGenerator*) {}
    virtual void setBasicBotWeights(float*) {}
    virtual void setWorldMapSize(float, float) {}
    // The AI's view distance (world units), passed on to the bots.
    virtual void setViewDistance(float distance) = 0;
    virtual void setStatsViewDistance(float) {}
    virtual void setInformationGridDimension(int) {}
    virtual void setNSides(int) {}
    // 0 to 1.
    virtual void setBotSkill(float skill) = 0;
    virtual void setSAIUpdateFrequency(float) {}
    // Sides 1 and 2; the settings keep the pointers, not the weights or the admin.
    virtual bool setStandardPersonality(float*, int) { return false; }
    virtual bool setStandardMoralAdmin(BotMoralAdmin*, int) { return false; }
    virtual void setRespawnAllowed(bool) {}
    virtual void setNVehiclesTypes(int) {}
    virtual void setVehicle(int, std::string) {}
    virtual void createVehicleGroup(const std::string&) {}
    virtual void addVehicleToVehicleGroup(int, std::string) {}
    virtual bool reset() { return false; }

protected:
    ~IAISettingsModifier() = default;
};

// The bots' settings (IAISettingsModifier::instance); null while the bot system has none.
extern IAISettingsModifier* aiSettingsModifier;

}  // namespace quor::gw::ai
