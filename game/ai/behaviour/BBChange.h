#pragma once
// Weighs the bot's position against the other positions of its vehicle, against getting out on foot, and
// against the free or friendly vehicles within reach; the best one goes to the change generator. The quick
// pass only weighs staying against getting out, or keeps the last choice while its target stays free.
#include "game/ai/behaviour/ChangeBehaviour.h"

#include <vector>

namespace quor::gw::ai {

class BBChange final : public ChangeBehaviour {
public:
    using ChangeBehaviour::ChangeBehaviour;

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

    // 1 for a taken driver position of another vehicle or a vehicle without mobile part; else 1 naval,
    // 0.77 ground, 0.5 air, 1 anything else.
    float modifyForDriver(Information* vehicle, bool isCurrent);
    // Whether no mobile object other than soldiers and boats stands in the box ahead of the aircraft.
    bool runwayClear(Information* aircraft, int side);
    // 1 for a soldier; else (1 + get in) (1 - the call to leave).
    float getRadioStrength(Information* vehicle, Bot* bot) const;
    bool isMannedByEnemy(unsigned int& handle, Information* info, int& side) const;
    // The vehicle's up axis against the terrain normal at its position is below the threshold.
    bool isUpsideDown(Information* vehicle, IAIEnvironment* environment, float threshold) const;
    // Whether the bot may get out where it is.
    bool isBailAllowed(Bot* bot) const;

private:
    float quickPass(Bot* bot, float factor);
    float fullPass(Bot* bot, float factor);
    // The candidates near the bot's position: the best replaces best and bestHandle when it is greater.
    void weighNearby(const Pass& pass, int vehicle, int walker, float& best, unsigned int& bestHandle);

    std::vector<unsigned int> mCandidates;
    std::vector<unsigned int> mRunway;
};

}  // namespace quor::gw::ai
