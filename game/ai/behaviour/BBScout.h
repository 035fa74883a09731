#pragma once
// Makes a bot look around: eight overlapping sectors around it are rated by what threatens it from there
// (incoming fire, enemies it hears, enemies it lost sight of, enemies that fired at it) and by how long its
// camera has not looked that way; the most pressing sector gives the scout generator a direction to look in.
// Each bot has a dummy record of its own that marks the source it last turned to; its handle is the bot's
// target.
#include "core/Vector.h"
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/behaviour/ThreatTerms.h"

namespace quor::gw::ai {

class AIObjectControlInfo;
class BBPScout;
class InformationDummy;

class BBScout final : public BotBehaviour {
public:
    BBScout(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);
    // Deletes the dummies still entered as this behaviour's; a dummy the information manager dropped (its
    // reset, or an AI reset that made it anew) went with the manager's records.
    ~BBScout() override;

    // factor is not used.
    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // The base's reset; the bot keeps its dummy, its interest, times and sector.
    void reset(Bot* bot) override;

    // The sector the bot was last sent to look at, -1 for none; its urge to look around.
    int getChosenSector(Bot* bot) const { return mChosen.get(bot); }
    float getInterest(Bot* bot) const { return mInterest.get(bot); }
    // The bot's sensing quad of a sector.
    static int quadOf(int sector);
    // The middle of the sector for a unit of that up axis, turned by up to 22.5 degrees times spread either
    // way with one draw of the shared generator.
    static quor::tal2::Vec3 sectorDirection(const quor::tal2::Vec3& up, int sector, float spread);

private:
    // Urgency 0; the target flag tells whether it was above 0.
    float drop(Bot* bot);
    // The sector with the greatest sum: the bot's current one among equals, else one drawn among them.
    int chooseSector(Bot* bot, const ThreatWedges& rated) const;
    // The direction into the sector (towards its strongest source, or drawn within it), and the urgency.
    float lookInto(Bot* bot, Information* own, const AIObjectControlInfo& control, const ThreatWedges& rated,
        int sector, float weight, bool canTurn);

    BBPScout* mScout;
    PerBotArray<InformationDummy*> mDummies{nullptr, mMaxBots};
    PerBotArray<unsigned int> mDummyHandles{0u, mMaxBots};
    PerBotArray<float> mInterest{100.0f, mMaxBots};
    PerBotArray<float> mLastTime{0.0f, mMaxBots};
    PerBotArray<float> mTimeInSector{0.0f, mMaxBots};
    PerBotArray<int> mChosen{-1, mMaxBots};
};

}  // namespace quor::gw::ai
