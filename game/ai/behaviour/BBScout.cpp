/*
 * Decides which of eight sectors around the unit its camera should look into. A full evaluation
 * rates the sectors by the bot's sensing inertia, incoming fire, heard enemies, enemies lost from
 * sight and attackers; chooseSector takes the greatest sum, and lookInto turns it into a
 * direction, starts the generator and settles the urgency. Each bot has a dummy information record
 * that serves as its target and is moved to the position of the chosen threat. The time in the
 * sector, the interest and the chosen sector are kept per bot between evaluations.
 */
#include "game/ai/behaviour/BBScout.h"

#include "core/Random.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/ThreatTerms.h"
#include "game/ai/generator/BBPScout.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

namespace {

// The quad and direction tables below are written out for eight sectors, in the same order, and
// must change together with this count.
constexpr int kScoutSectors = ThreatWedges::kCount;

// Whether the camera turns with the whole unit; a unit without a mobile view is not turnable.
bool scoutCanTurn(Information* own) {
    AIObject* object = own->getObject();
    auto* mobile = object ? dynamic_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return own->hasPlugIn(IPTMobile) && mobile && mobile->getTemplate() && mobile->getTemplate()->getIsTurnable();
}

// Decides whether aircraft count among the heard and lost enemies.
bool scoutAgainstAir(Information* own) {
    auto* armament = static_cast<IPIArmament*>(own->getPlugIn(IPTArmament));
    return own->isOfType(ITAir) || (armament && armament->isAntiAircraft());
}

AIObjectControlInfo* scoutControlPart(Information* own) {
    AIObject* object = own->getObject();
    if (!own->hasPlugIn(IPTControlInfo) || !object)
        return nullptr;
    return dynamic_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo));
}

// While the bot's plan is a fire plan its unwatched quads add nothing; while it takes cover, half.
float scoutInertiaBase(Bot* bot) {
    auto* wrapper = dynamic_cast<BAPInfoWrapper*>(bot->getPlan());
    if (!wrapper || wrapper->getId() != BAPSTInfoWrapper)
        return 0.01f;
    const int type = wrapper->getInfoType();
    return type == 6 ? 0.005f : type == 0 ? 0.0f : 0.01f;
}

// The strengths multiply: two spotted messages of 0.5 each give 1.5 * 1.5 = 2.25. The loop runs
// over the enumerators' values, so the spotted messages must stay contiguous in their enum.
float scoutRadioFactor(Bot* bot) {
    float radio = 1.0f + radioStrength(quor::gw::menu::RMLocalCheckYourSix, bot);
    for (int message = quor::gw::menu::RMArmorSpotted; message <= quor::gw::menu::RMScoutSpotted; ++message)
        radio *= 1.0f + radioStrength(message, bot);
    return radio;
}

}  // namespace

BBScout::BBScout(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mScout(dynamic_cast<BBPScout*>(generator)) {
    setIdentity(behaviourId, group, generator, mScout != nullptr);
    setParameters(list);
    allocateTargets();
    fillUrgencies(0.0f);
    InformationManager* manager = informationManagerImpl();
    for (int id = 0; id < mMaxBots; ++id) {
        auto* dummy = checkPointer(new (std::nothrow) InformationDummy(Pos3(0.0f, 0.0f, 0.0f), 0, 0u));
        // Without a manager or a dummy the handle is 0, and null and 0 are stored for that bot.
        const unsigned int handle = dummy && manager ? manager->insert(dummy) : 0u;
        // A dummy without a handle would mark nothing.
        if (handle == 0u) {
            delete dummy;
            dummy = nullptr;
        }
        mDummies.set(id, dummy);
        mDummyHandles.set(id, handle);
        setTarget(id, handle);
    }
}

BBScout::~BBScout() {
    InformationManager* manager = informationManagerImpl();
    for (int id = 0; id < mDummies.size(); ++id) {
        InformationDummy* dummy = mDummies.get(id);
        const unsigned int handle = mDummyHandles.get(id);
        // Only a dummy that the manager still holds under its handle is deleted, and it is removed
        // first so that no lookup can reach a freed record.
        if (dummy && manager && manager->lookUp(handle) == dummy) {
            manager->remove(handle);
            delete dummy;
        }
    }
}

void BBScout::reset(Bot* bot) {
    BotBehaviour::reset(bot);
    // Done after the base reset, so that the target is the bot's dummy again whatever the base did
    // with it.
    setTarget(bot, mDummyHandles.get(bot));
}

// Sectors and sensing quads are numbered differently: 1 and 2 are swapped, and so are 5 and 6. An
// index out of range, such as the -1 of no chosen sector, gives quad 0.
int BBScout::quadOf(int sector) {
    static const int quads[kScoutSectors] = {0, 2, 1, 3, 4, 6, 5, 7};
    return sector >= 0 && sector < kScoutSectors ? quads[sector] : 0;
}

// The table holds vectors a quarter turn away from the view, because the cross product with up
// makes that turn and lays the result into the unit's own horizontal plane.
Vec3 BBScout::sectorDirection(const Vec3& up, int sector, float spread) {
    static const Vec3 bases[kScoutSectors] = {Vec3(-1.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f),
        Vec3(0.0f, 0.0f, -1.0f), Vec3(-0.70710677f, 0.0f, 0.70710677f), Vec3(0.70710677f, 0.0f, -0.70710677f),
        Vec3(0.70710677f, 0.0f, 0.70710677f), Vec3(-0.70710677f, 0.0f, -0.70710677f)};
    const float u = quor::tal2::Rand.getUniform();
    // 0.3926991 is an eighth of pi, or 22.5 degrees, half the width of a sector. With spread 1 a
    // draw of 1 turns by the full 22.5 degrees, and a draw of 0.5 leaves the base direction as it
    // is.
    const float angle = std::clamp(0.3926991f * spread * (2.0f * u - 1.0f), -1000.0f, 1000.0f);
    const Vec3& base = bases[std::clamp(sector, 0, kScoutSectors - 1)];
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vec3 turned(c * base.x - s * base.z, 0.0f, s * base.x + c * base.z);
    Vec3 direction;
    direction.cross(up, turned);
    return direction;
}

float BBScout::drop(Bot* bot) {
    // Taken from the old urgency, so it must precede the clearing. The generator is left as it is.
    setTargetChanged(bot, getUrgency(bot) != 0.0f);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

float BBScout::calculateUrgency(Bot* bot, bool fullEvaluation, float) {
    if (!fullEvaluation) {
        setTargetChanged(bot, false);
        return initiated(bot) ? getUrgency(bot) : drop(bot);
    }
    Information* own = ownInformation(bot);
    AIObjectControlInfo* control = own && own->hasPlugIn(IPTPhysical) ? scoutControlPart(own) : nullptr;
    // Made for units with a body and a steerable camera: others have nothing to look around with.
    if (!control)
        return drop(bot);
    const Pos3 ownPos = own->getPosition();
    const int ownType = strengthTypeOf(own);
    const bool canTurn = scoutCanTurn(own);
    const bool againstAir = scoutAgainstAir(own);
    const float now = gameTime();
    const Vec3 up(own->getTransformation().at(1));
    const float base = scoutInertiaBase(bot);
    float weights[kScoutSectors];
    std::fill(weights, weights + kScoutSectors, 0.75f);

    float inSector = mTimeInSector.get(bot);
    // After a change of target the time starts again from the last evaluation. With 3 stored, a
    // last time of 10 and now 12, an unchanged target gives 5 and a changed one 2.
    inSector = hasChangedTarget(bot) ? now - mLastTime.get(bot) : inSector + (now - mLastTime.get(bot));
    mLastTime.set(bot, now);
    const int previous = mChosen.get(bot);
    // A scouting bot that has looked into one sector for more than 5 gets that quad's inertia
    // reset. This comes before the rating below, which therefore already uses the reset value.
    if (bot->getIsScouting() && previous != -1 && inSector > 5.0f) {
        bot->resetSensingQuadInertia(quadOf(previous));
        mInterest.set(bot, 0.0f);
        inSector = 0.0f;
    } else {
        mInterest.set(bot, mInterest.get(bot) * bot->getInvAttention());
    }
    // An inverse attention of 0 works once: the multiplication above has wiped the interest, and
    // only then is the value put back to 1. The other order would lose the signal.
    if (bot->getInvAttention() == 0.0f) {
        bot->setInvAttention(1.0f);
        inSector = 0.0f;
    }
    mTimeInSector.set(bot, inSector);

    ThreatWedges rated;
    for (int i = 0; i < kScoutSectors; ++i)
        rated.add(i, base * bot->getSensingQuadInertia(quadOf(i)));
    // Shared by all the ratings below: each must point it at its own cause before calling rate, or
    // the sector would be credited to the previous one.
    ThreatSource source;
    auto rate = [&](const Pos3& at, float value) { return rated.file(soldierWedges(at - ownPos), value, source); };
    if (std::list<FireObject*>* incoming = aiEnvironment ? aiEnvironment->getIncommingFire(bot) : nullptr)
        for (FireObject* fire : std::list<FireObject*>(*incoming)) {
            source.pointAt(fire);
            // The floor of 0.1 keeps even incoming fire with little weight in the rating.
            rate(fire->getStartPosition(), std::max(ageWeight(*fire, ownType, now), 0.1f));
        }
    auto counts = [&](Information* enemy) {
        return enemy && enemy->hasPlugIn(IPTUnit) && (againstAir || !enemy->isOfType(ITAir));
    };
    for (const Bot::SoundEmittingObject* sound : bot->getSoundEmittingEnemyObjects()) {
        if (!sound)
            continue;
        const Bot::SoundEmittingObject& heard = *sound;
        Information* enemy = lookUpInformation(heard.handle);
        if (!counts(enemy))
            continue;
        float value = unitStrength(enemy, ownType);
        // A strength of 2 last heard 15 ago counts as 2 * 15 / 30 = 1; a sound still heard counts
        // in full.
        if (!heard.heardNow)
            value *= (now - heard.time) / 30.0f;
        source.pointAt(heard.handle);
        rate(heard.position, value);
    }
    std::vector<unsigned int> lost;
    for (const SpottedRecord& record : bot->getSpottedEnemyObjects()) {
        Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(record.information);
        Information* enemy = lookUpInformation(record.information);
        if (!spotted || !spotted->outOfSight || !counts(enemy))
            continue;
        // Remembered so that the attackers' loop does not rate the same enemy a second time.
        lost.push_back(record.information);
        const float dist = distance(enemy->getPosition(), ownPos);
        source.pointAt(record.information);
        // A strength of 2 at distance 100, lost for 3, gives 2 / (0.01 * 100 + 1) * 3 = 3.
        rate(enemy->getPosition(),
            unitStrength(enemy, ownType) / (0.01f * dist + 1.0f) * (now - spotted->lostSightTime));
    }
    for (const auto& [handle, fire] : bot->getAttackers()) {
        if (!fire || std::find(lost.begin(), lost.end(), handle) != lost.end())
            continue;
        source.pointAt(fire);
        // Being attacked counts tenfold, and the sectors it is filed in get the full weight of 1
        // instead of 0.75 when the urgency is computed.
        for (int sector : rate(fire->getStartPosition(), 10.0f * ageWeight(*fire, ownType, now)))
            weights[sector] = 1.0f;
    }
    const int chosen = chooseSector(bot, rated);
    return lookInto(bot, own, *control, rated, chosen, weights[chosen], canTurn);
}

// Among equal sums the current sector is kept, so the view does not jump between sectors of the
// same worth; otherwise one is drawn. The result is a valid index in every case.
int BBScout::chooseSector(Bot* bot, const ThreatWedges& rated) const {
    float greatest = rated.sum(0);
    for (int i = 1; i < kScoutSectors; ++i)
        greatest = std::max(greatest, rated.sum(i));
    std::vector<int> candidates;
    for (int i = 0; i < kScoutSectors; ++i)
        if (rated.sum(i) == greatest)
            candidates.push_back(i);
    const int current = mChosen.get(bot);
    if (std::find(candidates.begin(), candidates.end(), current) != candidates.end())
        return current;
    if (candidates.size() == 1)
        return candidates.front();
    // Not-a-number sums match nothing: the first sector then.
    if (candidates.empty())
        return 0;
    const float u = quor::tal2::Rand.getUniform();
    // With 3 candidates a draw of 0.5 gives 1.495, so index 1, and a draw of 1 gives 2.99, so
    // index 2. Taking 0.01 off keeps the draw below the count.
    const auto at = static_cast<std::size_t>((static_cast<float>(candidates.size()) - 0.01f) * u);
    return candidates[std::min(at, candidates.size() - 1)];
}

float BBScout::lookInto(Bot* bot, Information* own, const AIObjectControlInfo& control, const ThreatWedges& rated,
    int sector, float weight, bool canTurn) {
    const Pos3 ownPos = own->getPosition();
    const Vec3 up(own->getTransformation().at(1));
    Vec3 dir;
    Pos3 p;
    // A sector without a located source gets a random direction inside it. The greater the quad's
    // inertia, the narrower the draw: inertia 0 gives spread 1, while 25 or more gives 1 - 25 /
    // 30, about 0.17, or some 3.75 degrees to either side.
    if (!rated.source(sector).getPosition(p)) {
        const float spread = 1.0f - std::clamp(bot->getSensingQuadInertia(quadOf(sector)), 0.0f, 25.0f) / 30.0f;
        dir = sectorDirection(up, sector, spread);
    } else {
        InformationDummy* dummy = mDummies.get(bot);
        // The dummy is moved only while its handle still leads to it.
        if (dummy && lookUpInformation(mDummyHandles.get(bot)) == dummy)
            dummy->setPosition(p);
        dir = normalised(p - ownPos);
        // A turnable unit keeps the exact direction, since it can turn as a whole towards it.
        if (!canTurn && !control.validateCameraDirection(dir)) {
            // Laid into the unit's own horizontal plane.
            Vec3 side;
            side.cross(up, dir);
            side = normalised(side);
            dir.cross(side, up);
        }
    }
    // Looking that way already (within about 5 degrees ahead of the camera): nothing to do.
    const quor::tal2::Mat4 camera = control.getCameraTransformation();
    if (std::fabs(Vec3(camera.at(1)).dot(dir)) < 0.087f && std::fabs(Vec3(camera.at(0)).dot(dir)) < 0.087f &&
        Vec3(camera.at(2)).dot(dir) > 0.0f) {
        // With -1 the next evaluation has no previous sector, so neither the time limit nor the
        // preference for the current sector applies.
        mChosen.set(bot, -1);
        setTargetChanged(bot, true);
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    // Compared before the new sector is stored.
    setTargetChanged(bot, sector != mChosen.get(bot));
    mChosen.set(bot, sector);
    // This tests the final direction, which may have been drawn at random or levelled above. If
    // the camera cannot take it the generator is not started, but the sector stays chosen.
    if (!canTurn && !control.validateCameraDirection(dir)) {
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    if (mScout && planner())
        mScout->init(dir, bot);
    float total = 0.0f;
    for (int i = 0; i < kScoutSectors; ++i)
        total += rated.sum(i);
    // The ratings of all sectors count here, not just the chosen one's. A total of 10 with no
    // interest and a radio factor of 1 gives 0.75 at the normal weight and 1 in an attacker's
    // sector.
    const float drive = scoutRadioFactor(bot) * (0.1f * total + 0.2f * mInterest.get(bot)) * weight;
    return settle(bot, DecleiningSlopeCurve::calculate(drive));
}

}  // namespace quor::gw::ai
