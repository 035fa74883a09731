/*
 * Weighs how hard a ground bot is pressed and answers with an urgency to hide. A full evaluation
 * adds up incoming fire and spotted enemies while filing each weight by direction, turns the
 * strongest direction into one threat, and only then looks for cover, because the search needs the
 * threat's position. The search writes its winner into the bot's target, which is read back when
 * the generator is set up. The threat is kept per bot so that the next evaluation can tell a new
 * one from the same one; paths that find nothing to hide from or behind end in letGo.
 */
#include "game/ai/behaviour/BBTakeCover.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/generator/BBPTakeCover.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

#include <algorithm>
#include <list>

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

// A generator of another type leaves mCover null: the base is told so by the flag, and evaluations
// then skip handing over the threat and hiding point.
BBTakeCover::BBTakeCover(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : TakeCoverBehaviour(behaviourId, group, generator, dynamic_cast<BBPTakeCover*>(generator) != nullptr, list, curve,
          weights),
      mCover(dynamic_cast<BBPTakeCover*>(generator)) {
    allocateTargets();
}

void BBTakeCover::reset(Bot* bot) {
    BotBehaviour::reset(bot);
    mDangers.set(bot, ThreatSource());
}

// One pass with a running best. Each new best overwrites the bot's target, so on return the target
// names the winner; when nothing scores above 0 the old target is still there, and the caller must
// go by best instead.
BBTakeCover::Cover BBTakeCover::searchCover(Bot* bot, Information* own, const Pos3& q, Information* threatSector,
    OrderedObjects& orders) {
    Cover found;
    const UnitSize size = unitSizeOf(own);
    const int vehicle = vehicleNumberOf(own);
    const Pos3 p = own->getPosition();
    std::vector<unsigned int> covers;
    if (aiEnvironment)
        aiEnvironment->getCover(bot, covers);
    for (unsigned int handle : covers) {
        Information* cover = lookUpInformation(handle);
        if (!cover || !cover->hasPlugIn(IPTPhysical) || !cover->hasPlugIn(IPTCover))
            continue;
        // The threat sits inside this object: it shields nothing from it.
        if (sameObject(threatSector, cover))
            continue;
        // The hiding point is sought on the line from the threat through the cover's centre,
        // beyond that centre: for a radius of 4, between 3 and 12 away from it.
        const Pos3 c = cover->getPosition();
        const Vec3 away = normalised(c - q);
        const float r = radiusOf(cover);
        Pos3 hiding;
        if (!passablePoint(vehicle, c + away * (0.75f * r), c + away * (3.0f * r), hiding))
            continue;
        const UnitSize coverSize = unitSizeOf(cover);
        const float sw = sizeShare(0.2f, coverSize.horizontal, size.horizontal);
        const float sv = sizeShare(0.5f, coverSize.vertical, size.vertical);
        // The vertical share counts three times the horizontal one. With both shares at 0.5 and 40
        // to walk the cost is 20; a portal cuts it to 2, which makes the same cover worth ten
        // times as much.
        float cost = (0.25f * sw + 0.75f * sv) * distance(p, c);
        if (portalCountOf(cover) != 0)
            cost *= 0.1f;
        const float value = coverValueOf(cover) / cost * orders.factorFor(handle);
        // The multiplier depends on the order of the covers. Values 2, 4, 1 give 1.3 * 1.3 *
        // 1.075, about 1.82, while 4, 2, 1 give 1.3 * 1.15 * 1.075, about 1.61. The second branch
        // divides by a best that is at least the value, so above 0.
        if (value > found.best) {
            setTarget(bot, handle);
            found.hidingPoint = hiding;
            found.multiplier *= 1.3f;
            found.best = value;
        } else if (value > 0.0f) {
            found.multiplier *= 1.0f + 0.3f * value / found.best;
        }
    }
    return found;
}

float BBTakeCover::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation)
        return quickPass(bot);
    Information* own = ownInformation(bot);
    std::list<FireObject*>* incoming = aiEnvironment ? aiEnvironment->getIncommingFire(bot) : nullptr;
    const std::vector<SpottedRecord> spotted = bot->getSpottedEnemyObjects();
    // Without a record of its own vehicle the bot cannot place a threat: as quiet as no threat at all.
    if (!own || !own->hasPlugIn(IPTPhysical) || ((!incoming || incoming->empty()) && spotted.empty()))
        return letGo(bot);

    const int side = bot->getSide();
    const Pos3 p = own->getPosition();
    const int type = strengthTypeOf(own);
    const float now = gameTime();
    OrderedObjects orders(bot, getBehaviourId());
    ThreatWedges wedges;
    ThreatSource source;
    float k = 0.0f;
    if (incoming)
        for (FireObject* fire : *incoming) {
            const float v = ageWeight(*fire, type, now) * (fire->isIndirect() ? 0.8f : 1.0f);
            k += v;
            source.pointAt(fire);
            wedges.file(vehicleWedges(fire->getStartPosition() - p), v, source);
        }
    Information* ownSector = sectorOf(own);
    for (const SpottedRecord& record : spotted) {
        Information* enemy = lookUpInformation(record.information);
        if (!enemy || enemy->getSide() == side || !vehicleOccupied(record.information, side) ||
            !enemy->hasPlugIn(IPTUnit))
            continue;
        // The floor of 5 keeps a very close enemy from dominating the sum. Halving comes after it,
        // so an enemy 3 away in the bot's own sector counts as 2.5 away.
        float d = std::max(5.0f, distance(p, enemy->getPosition()));
        if (sameObject(ownSector, sectorOf(enemy)))
            d *= 0.5f;
        const float w = positionsValue(record.information, enemy, side, type, d, false, orders);
        k += w;
        source.pointAt(record.information);
        wedges.file(vehicleWedges(enemy->getPosition() - p), w, source);
    }

    bool setAside = false;
    ThreatSource old;
    ThreatSource chosen;
    Pos3 q(0.0f, 0.0f, 0.0f);
    Cover cover;
    if (k > 0.0f) {
        // The old threat is taken out before anything can fail, so each letGo from here on leaves
        // the bot without a threat; the copy serves the comparison further down.
        old = mDangers.get(bot);
        mDangers.set(bot, ThreatSource());
        setAside = true;
        const int wedge = wedges.strongest();
        if (wedge < 0)
            return letGo(bot);
        chosen = wedges.source(wedge);
        Information* threatSector = chosen.isInformation() ? sectorOf(lookUpInformation(chosen.handle())) : nullptr;
        if (!chosen.getPosition(q))
            return letGo(bot);
        cover = searchCover(bot, own, q, threatSector, orders);
        // No cover means no urgency, however great the threat. With one, the multiplier is at
        // least 1.3, so more choice of cover raises the urge.
        k = cover.best > 0.0f ? k * cover.multiplier : 0.0f;
    }
    if (orders.applies() && orders.listEmpty())
        k *= orders.factor();
    // Without a threat weighed above 0 a danger held from before stays unless it was set aside above.
    if (!(k > 0.0f) || !setAside)
        return letGo(bot);

    // The flag follows the threat alone: another cover against the same source does not set it,
    // though the generator is given the new cover either way.
    setTargetChanged(bot, !chosen.sameAs(old));
    mDangers.set(bot, chosen);
    if (mCover) {
        if (chosen.isInformation())
            mCover->init(bot, chosen.handle(), cover.hidingPoint, getTarget(bot));
        else
            mCover->init(bot, q, cover.hidingPoint, getTarget(bot));
    }
    // Nearer threats count as 10 away, so the curve's input starts at 1. The 0.19 taken off at the
    // end turns a product of 0.5 into 0.31 and one below 0.19 negative.
    const float dist = std::max(10.0f, distance(q, p));
    const float s = radioStrength(quor::gw::menu::RMLocalTakeCover, bot);
    const float shaped = DecleiningSlopeCurve::calculate(k) * SCurve::calculate(0.1f * dist) - 0.19f;
    return settle(bot, factor * (1.0f + s) * shaped);
}

}  // namespace quor::gw::ai
