#pragma once
// The medic's generator: select the healing tool that the weapon choice picks for the patient, go to the
// patient (along a found path, or to a point behind a patient that is reached without path finding) and use
// the tool on it while it lives, is wounded and is within reach; a medic that is its own patient only heals.
// A running plan is kept while it still treats the same patient.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class Information;
class PlanBuild;

class BBPMedicAssist : public BBPPattern {
public:
    explicit BBPMedicAssist(int behaviourId) : behaviourId(behaviourId), patients(0), currentWeapons(-1) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    // The friend to treat (0: none) and the weapon the bot holds now (-1: none); initiates the bot.
    virtual void init(unsigned int target, int weapon, Bot* bot);
    BotScript* createPlan(Bot* bot) override;

    unsigned int getPatient(Bot* bot) const { return patients.get(bot); }
    int getCurrentWeapon(Bot* bot) const { return currentWeapons.get(bot); }

private:
    struct Treatment;
    bool keepsPlan(Bot* bot);
    // The tool's selection, and the heal loop for oneself or the approach and the loop for another.
    BAPStatement* selection(PlanBuild& build, int input);
    BAPStatement* selfTreatment(PlanBuild& build, const Treatment& treatment);
    BAPStatement* approach(PlanBuild& build, Bot* bot, const Treatment& treatment);
    BAPStatement* treatment(PlanBuild& build, Bot* bot, const Treatment& treatment);

    int behaviourId;
    PerBotArray<unsigned int> patients;
    PerBotArray<int> currentWeapons;
};

}  // namespace quor::gw::ai
