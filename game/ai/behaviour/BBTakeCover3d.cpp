/*
 * Turns the danger around an aircraft into an urgency without picking a place to go. Fire and
 * enemy aircraft are summed into one number with no directions filed, since the generator is told
 * only which bot should evade. The radio strength scales the result, and is also what raises the
 * answer when nothing threatens the bot at all.
 */
#include "game/ai/behaviour/BBTakeCover3d.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/ThreatTerms.h"
#include "game/ai/generator/BBPTakeCover3d.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

#include <list>

namespace quor::gw::ai {

BBTakeCover3d::BBTakeCover3d(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : TakeCoverBehaviour(behaviourId, group, generator, dynamic_cast<BBPTakeCover3d*>(generator) != nullptr, list,
          curve, weights),
      mEvade(dynamic_cast<BBPTakeCover3d*>(generator)) {}

float BBTakeCover3d::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation)
        return quickPass(bot);
    Information* own = ownInformation(bot);
    if (!own)
        return letGo(bot);
    const std::vector<SpottedRecord> spotted = bot->getSpottedEnemyObjects();
    std::list<FireObject*>* incoming = aiEnvironment ? aiEnvironment->getIncommingFire(bot) : nullptr;
    const float s = radioStrength(quor::gw::menu::RMLocalCheckYourSix, bot);
    // This leaves the stored urgency and the target flag untouched, unlike the letGo below for
    // threats that are present but weigh nothing.
    if ((!incoming || incoming->empty()) && spotted.empty())
        return 1.0f + s;

    const int side = bot->getSide();
    const int type = strengthTypeOf(own);
    const float now = gameTime();
    const quor::tal2::Vec3 forward(own->getTransformation().at(2));
    const quor::tal2::Pos3 p = own->getPosition();
    OrderedObjects orders(bot, getBehaviourId());
    float k = 0.0f;
    if (incoming)
        for (FireObject* fire : *incoming)
            k += ageWeight(*fire, type, now);
    for (const SpottedRecord& record : spotted) {
        Information* enemy = lookUpInformation(record.information);
        if (!enemy || enemy->getSide() == side || !enemy->isOfType(ITUnit) || !enemy->isOfType(ITAir))
            continue;
        const quor::tal2::Vec3 toward = normalised(enemy->getPosition() - p);
        // The dot product of two unit vectors runs from -1 to 1, so the weight runs from 0 dead
        // astern to 2 dead ahead; an enemy 60 degrees off the nose gets 1.5. Distance plays no
        // part.
        const float ahead = 1.0f + forward.dot(toward);
        k += ahead * unitStrength(enemy, type) * orders.factorFor(record.information);
    }
    if (!(k > 0.0f))
        return letGo(bot);
    if (orders.applies() && orders.listEmpty())
        k *= orders.factor();
    // With no target chosen there is nothing that could have changed, so the flag is cleared on
    // each pass that gets this far.
    setTargetChanged(bot, false);
    if (mEvade)
        mEvade->init(bot);
    return settle(bot, (1.0f + s) * (k * factor));
}

}  // namespace quor::gw::ai
