#pragma once
// Sends a soldier into cover: incoming fire (fresh shots only), enemies it hears and occupied enemies it sees
// are weighed in eight wedges around it, and the best cover object on the far side from the strongest
// wedge's source is chosen, a building it can enter through a portal above all. With no threat, a soldier
// whose strategic area is contested takes cover in the area it was ordered to, with a small fixed urgency.
// The threat, cover and hiding point go to the soldiers' take-cover generator.
#include "core/Vector.h"
#include "game/ai/behaviour/TakeCoverBehaviour.h"
#include "game/ai/behaviour/ThreatTerms.h"

namespace quor::gw::ai {

class BBPTakeCover;

class BBTakeCoverInfantry final : public TakeCoverBehaviour {
public:
    BBTakeCoverInfantry(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;
    // The generator off for the bot, urgency 0, the target flag clear, no threat held.
    void unInit(Bot* bot);
    // The best cover object from the threat point (cover -1 and multiplier 1 when none): in objective mode
    // covers towards the threat count as well, and with the area test a plain cover object outside the bot's
    // ordered area counts nothing. The hiding point and alignment are written only for a chosen cover.
    bool getCoverObject(Bot* bot, const quor::tal2::Pos3& threat, Information* threatSector, bool objectiveMode,
        unsigned int& cover, quor::tal2::Pos3& hidingPoint, float& alignment, float& multiplier, bool areaTest);

    // The threat the bot takes cover from, none when it has none.
    ThreatSource getDanger(Bot* bot) const { return mDangers.get(bot); }

private:
    // The weighed threats around the bot; their total is returned.
    float weighThreats(Bot* bot, Information* own, ThreatWedges& wedges, OrderedObjects& orders);
    float objectivePath(Bot* bot, Information* own);
    float threatPath(Bot* bot, Information* own, const ThreatWedges& wedges, float k, OrderedObjects& orders,
        float factor);
    // The position of the contested strategic area the bot stands in, when the strategic AI runs.
    bool objectivePoint(Bot* bot, quor::tal2::Pos2& out) const;
    // The first portal of the cover object with a passable point outside it; false without one.
    bool portalPoint(Information* cover, int vehicle, quor::tal2::Pos3& out) const;
    // Whether the cover object's box meets the bot's ordered area; true without one.
    bool insideOrderedArea(Bot* bot, Information* cover) const;

    BBPTakeCover* mCover;
    PerBotArray<ThreatSource> mDangers{ThreatSource(), mMaxBots};
};

}  // namespace quor::gw::ai
