/*
 * Scores the spotted enemies for a flying gunner, and widens the search only if the previous
 * target did not turn up among them. The second pass fills the fallback records next to the best
 * one, and fallBack reads them when no ordinary target scored above 0.
 */
#include "game/ai/behaviour/BBFire3d.h"

#include "game/ai/behaviour/BBFire3dEvaluation.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/FireTerms.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

float BBFire3d::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation)
        return keepUp(bot);
    Evaluation e;
    if (!beginEvaluation(bot, e) || !readOwnUnit(e))
        return stand(bot, true);
    e.ownForward = Vec3(e.own->getTransformation().at(2));

    Best best, harmless, structure;
    float structureSum = 0.0f;
    for (Bot::SpottedObject* spotted : bot->getSpottedEnemyRecords()) {
        Candidate c;
        bool skip = false;
        if (!spotted || !prepare(e, spotted->handle, spotted, c))
            continue;
        const float score = firstPassScore(e, *spotted, c, skip);
        // A skipped target never reaches consider, so it cannot become the best one.
        if (!skip)
            consider(e, spotted->handle, score, c.pick.index, best);
    }
    if (!e.prevFound)
        secondPass(e, best, harmless, structure, structureSum);
    if (!(best.score > 0.0f))
        return fallBack(e, harmless, structure, structureSum);
    return choose(e, best, factor);
}

float BBFire3d::fallBack(Evaluation& e, const Best& harmless, const Best& structure, float structureSum) {
    Bot* bot = e.bot;
    if (!(harmless.score > 0.0f) && !(structureSum > 0.0f))
        return stand(bot, !e.prevFound);
    setTargetChanged(bot, !e.prevFound);
    float used = structureSum;
    // A harmless unit is preferred even when the structures sum higher.
    if (harmless.score > 0.0f) {
        setTarget(bot, harmless.handle);
        initializeGenerator(bot, harmless.weapon, false, false);
        used = harmless.score;
    } else {
        // Nothing that fights back: the generator is told so through both flags.
        setTarget(bot, structure.handle);
        initializeGenerator(bot, structure.weapon, true, true);
    }
    // With a harmless score of 0.3 and structures summing to 0.2, used is 0.3 and the total 0.5;
    // without a harmless score both are 0.2.
    return settleFallback(e, used, harmless.score + structureSum);
}

}  // namespace quor::gw::ai
