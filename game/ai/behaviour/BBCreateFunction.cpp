/*
 * Turns a table row into a live behaviour object. Two lookups are chained: a row names a behaviour
 * class and the generators it accepts, then create finds the maker of that class in the map, has
 * makeGenerator build the generator and passes everything on as one argument bundle. The maker map
 * is a single shared object that callers can change, while the rows are constant. A new behaviour
 * needs an entry in both tables with the class name spelled alike, or create returns null for its
 * row.
 */
#include "game/ai/behaviour/BBCreateFunction.h"

#include "game/ai/behaviour/BBAvoid.h"
#include "game/ai/behaviour/BBBailOut.h"
#include "game/ai/behaviour/BBFire.h"
#include "game/ai/behaviour/BBFireInfantery.h"
#include "game/ai/behaviour/BBFireUnarmed.h"
#include "game/ai/behaviour/BBFire3d.h"
#include "game/ai/behaviour/BBFireArtilleryDriver.h"
#include "game/ai/behaviour/BBFireGuided.h"
#include "game/ai/behaviour/BBFireLargeBore.h"
#include "game/ai/behaviour/BBChange.h"
#include "game/ai/behaviour/BBChangeLandingCraft.h"
#include "game/ai/behaviour/BBChangeTeleport.h"
#include "game/ai/behaviour/BBIdle.h"
#include "game/ai/behaviour/BBMedicAssist.h"
#include "game/ai/behaviour/BBMoveTo.h"
#include "game/ai/behaviour/BBMoveToFixed.h"
#include "game/ai/behaviour/BBRoam.h"
#include "game/ai/behaviour/BBScout.h"
#include "game/ai/behaviour/BBTakeCover.h"
#include "game/ai/behaviour/BBTakeCover3d.h"
#include "game/ai/behaviour/BBTakeCoverInfantry.h"
#include "game/ai/generator/BBPFire.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/generator/BBPPattern.h"
#include "game/ai/path/MemoryPool.h"

#include <new>

namespace quor::gw::ai {

// Function-local static, so the map is built on the first call and does not depend on the order in
// which other globals are set up. The reference is not const: an entry added or replaced through
// it takes effect for later lookups.
std::map<std::string, BehaviourMaker>& behaviourMakers() {
    using A = const BehaviourArguments&;
    // The lambdas capture nothing, which lets them convert to plain function pointers. Each spells
    // out its return type because that conversion needs an exact match with BehaviourMaker; a
    // deduced pointer to a derived class would not convert.
    static std::map<std::string, BehaviourMaker> makers{
        {"BBIdle",
            [](A a) -> BotBehaviour* {
                // The nothrow form gives null on a failed allocation instead of throwing, which is
                // what lets create see the failure and free the generator.
                return checkPointer(new (std::nothrow) BBIdle(a.id, a.group, a.generator, a.curve, a.weights));
            }},
        {"BBMoveTo",
            [](A a) -> BotBehaviour* {
                return checkPointer(
                    new (std::nothrow) BBMoveTo(a.id, a.group, a.generator, a.list, a.curve, a.weights));
            }},
        {"BBMoveToFixed",
            [](A a) -> BotBehaviour* { return checkPointer(new (std::nothrow) BBMoveToFixed(a.id, a.group)); }},
        {"BBRoam",
            [](A a) -> BotBehaviour* {
                return checkPointer(new (std::nothrow) BBRoam(a.id, a.group, a.generator, a.list, a.curve, a.weights));
            }},
        {"BBBailOut",
            [](A a) -> BotBehaviour* {
                return checkPointer(new (std::nothrow) BBBailOut(a.id, a.group, a.generator, a.curve, a.weights));
            }},
        {"BBScout",
            [](A a) -> BotBehaviour* {
                return checkPointer(new (std::nothrow) BBScout(a.id, a.group, a.generator, a.list, a.curve, a.weights));
            }},
        {"BBTakeCover",
            [](A a) -> BotBehaviour* {
                return checkPointer(
                    new (std::nothrow) BBTakeCover(a.id, a.group, a.generator, a.list, a.curve, a.weights));
            }},
        {"BBTakeCoverInfantry",
            [](A a) -> BotBehaviour* {
                return checkPointer(
                    new (std::nothrow) BBTakeCoverInfantry(a.id, a.group, a.generator, a.list, a.curve, a.weights));
            }},
        {"BBTakeCover3d",
            [](A a) -> BotBehaviour* {
                return checkPointer(
                    new (std::nothrow) BBTakeCover3d(a.id, a.group, a.generator, a.list, a.curve, a.weights));
            }},
        {"BBFire",
            [](A a) -> BotBehaviour* {
                // A generator of another kind is kept by the row, but the behaviour cannot use it.
                auto* generator = dynamic_cast<BBPFire*>(a.generator);
                return checkPointer(new (std::nothrow) BBFire(a.id, a.group, generator, a.list, a.curve, a.weights));
            }},
        {"BBChange",
            [](A a) -> BotBehaviour* {
                return checkPointer(new (std::nothrow) BBChange(a.id, a.group, a.generator, a.curve, a.weights));
            }},
        {"BBChangeLandingCraft",
            [](A a) -> BotBehaviour* {
                return checkPointer(
                    new (std::nothrow) BBChangeLandingCraft(a.id, a.group, a.generator, a.curve, a.weights));
            }},
        {"BBChangeTeleport",
            [](A a) -> BotBehaviour* {
                return checkPointer(
                    new (std::nothrow) BBChangeTeleport(a.id, a.group, a.generator, a.curve, a.weights));
            }},
        {"BBMedicAssist",
            [](A a) -> BotBehaviour* {
                return checkPointer(new (std::nothrow) BBMedicAssist(a.id, a.group, a.generator, a.curve, a.weights));
            }},
        {"BBAvoid",
            [](A a) -> BotBehaviour* {
                return checkPointer(new (std::nothrow) BBAvoid(a.id, a.group, a.generator, a.list, a.curve, a.weights));
            }},
        {"BBFireInfantery",
            [](A a) -> BotBehaviour* {
                // The cast gives null both for a generator of another class and for no generator
                // at all, so the constructor can receive null in either case.
                auto* generator = dynamic_cast<BBPFireInfantery*>(a.generator);
                return checkPointer(
                    new (std::nothrow) BBFireInfantery(a.id, a.group, generator, a.list, a.curve, a.weights));
            }},
        {"BBFireUnarmed",
            [](A a) -> BotBehaviour* { return checkPointer(new (std::nothrow) BBFireUnarmed(a.id, a.group)); }},
        {"BBFire3d",
            [](A a) -> BotBehaviour* {
                auto* generator = dynamic_cast<BBPFire*>(a.generator);
                return checkPointer(new (std::nothrow) BBFire3d(a.id, a.group, generator, a.list, a.curve, a.weights));
            }},
        {"BBFireGuided",
            [](A a) -> BotBehaviour* {
                auto* generator = dynamic_cast<BBPFire*>(a.generator);
                return checkPointer(
                    new (std::nothrow) BBFireGuided(a.id, a.group, generator, a.list, a.curve, a.weights));
            }},
        {"BBFireLargeBore",
            [](A a) -> BotBehaviour* {
                auto* generator = dynamic_cast<BBPFire*>(a.generator);
                return checkPointer(
                    new (std::nothrow) BBFireLargeBore(a.id, a.group, generator, a.list, a.curve, a.weights, false));
            }},
        {"BBFireArtilleryDriver",
            [](A a) -> BotBehaviour* {
                auto* generator = dynamic_cast<BBPFire*>(a.generator);
                return checkPointer(
                    new (std::nothrow) BBFireArtilleryDriver(a.id, a.group, generator, a.list, a.curve, a.weights));
            }},
    };
    return makers;
}

// Mirrors the first test in create, so a false result here means create would return null. True
// promises no more than a usable maker: allocation may still fail, and a missing generator is not
// noticed.
bool BBCreateFunction::hasMaker() const {
    auto maker = behaviourMakers().find(mBehaviourClass);
    // An entry may exist with a null function pointer, which counts as no maker.
    return maker != behaviourMakers().end() && maker->second;
}

// The search ends at the first entry with an equal name, even if its class has no maker, so a
// later duplicate would not be tried. A name the row does not accept gives null, and create goes
// on with that null rather than failing.
PlanGenerator* BBCreateFunction::makeGenerator(const std::string& name, int behaviourId) const {
    for (const Generator& generator : mGenerators)
        if (name == generator.name) {
            // The lookup uses the class name, not the name asked for: BBPGotoWaypointInfantery in
            // the BBMoveTo row leads to the maker of BBPGotoWaypointSoldier.
            auto maker = planGeneratorMakers().find(generator.className);
            return maker != planGeneratorMakers().end() && maker->second ? maker->second(behaviourId) : nullptr;
        }
    return nullptr;
}

BotBehaviour* BBCreateFunction::create(int behaviourId, const std::string& generatorName, int group,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights) const {
    // Checked before the generator is made, so this exit has nothing to free.
    auto maker = behaviourMakers().find(mBehaviourClass);
    if (maker == behaviourMakers().end() || !maker->second)
        return nullptr;
    // Both numbers are cut to one byte, since the argument struct holds unsigned char and brace
    // initialisation refuses a narrowing int. An id of 300 becomes 44, and the generator receives
    // the same cut value, so the two agree.
    const auto id = static_cast<unsigned char>(behaviourId);
    const auto level = static_cast<unsigned char>(group);
    // The list field is a reference and must bind to something; this shared empty vector serves
    // the plain rows and outlives the call.
    static const std::vector<unsigned short> none;
    PlanGenerator* generator = mPlain ? nullptr : makeGenerator(generatorName, id);
    BotBehaviour* made = mPlain ? maker->second({id, level, nullptr, none, nullptr, nullptr})
                                : maker->second({id, level, generator, list, curve, weights});
    // Nobody else would ever free the generator of a behaviour that was not made.
    if (!made)
        delete generator;
    return made;
}

// Built once on first use and constant afterwards, so references into it stay valid until the
// program shuts down. The rows hold bare character pointers without copying the text, which works
// because string literals live for the whole run.
const std::vector<BBCreateRow>& bbCreateRows() {
    using G = BBCreateFunction::Generator;
    // The type name need not equal the class name: BBFireDriver makes a BBFireArtilleryDriver. A
    // trailing true marks a plain row; leaving it out means false, and then the listed generators
    // are the only names makeGenerator will find.
    static const std::vector<BBCreateRow> rows{
        {"BBAvoid", {"BBAvoid", {G{"BBPAvoidCollision2d", "BBPAvoidCollision2d"},
                                    G{"BBPAvoidCollision3d", "BBPAvoidCollision3d"},
                                    G{"BBPAvoidCollisionInfantery", "BBPAvoidCollisionInfantery"}}}},
        {"BBMoveTo",
            {"BBMoveTo", {G{"BBPGotoWaypoint2d", "BBPGotoWaypoint2d"}, G{"BBPGotoWaypointBoat", "BBPGotoWaypointBoat"},
                             G{"BBPGotoWaypoint3d", "BBPGotoWaypoint3d"},
                             G{"BBPGotoWaypointInfantery", "BBPGotoWaypointSoldier"}}}},
        {"BBMoveToFixed", {"BBMoveToFixed", {}, true}},
        {"BBMedicAssist", {"BBMedicAssist", {G{"BBPMedicAssist", "BBPMedicAssist"}}}},
        {"BBIdle", {"BBIdle", {G{"BBPIdle2d", "BBPIdle2d"}, G{"BBPIdle3d", "BBPIdle3d"},
                                  G{"BBPIdleInfantery", "BBPIdleInfantery"}}}},
        {"BBScout", {"BBScout", {G{"BBPScout", "BBPScout"}, G{"BBPScoutInfantery", "BBPScoutInfantery"}}}},
        {"BBFire", {"BBFire", {G{"BBPFire2d", "BBPFire2d"}, G{"BBPFireInfantery", "BBPFireInfantery"}}}},
        {"BBFire3d", {"BBFire3d", {G{"BBPFire3d", "BBPFire3d"}}}},
        {"BBFireInfantery", {"BBFireInfantery", {G{"BBPFireInfantery", "BBPFireInfantery"}}}},
        {"BBFireUnarmed", {"BBFireUnarmed", {}, true}},
        {"BBFireLargeBore",
            {"BBFireLargeBore", {G{"BBPFire2d", "BBPFire2d"}, G{"BBPFireInfantery", "BBPFireInfantery"}}}},
        {"BBFireGuided", {"BBFireGuided", {G{"BBPFireGuided", "BBPFireGuided"}, G{"BBPFire2d", "BBPFire2d"},
                                              G{"BBPFireInfantery", "BBPFireInfantery"}}}},
        {"BBFireDriver", {"BBFireArtilleryDriver", {G{"BBPFire2dDriver", "BBPFire2dDriver"}}}},
        {"BBRoam", {"BBRoam", {G{"BBPRoam2d", "BBPRoam2d"}, G{"BBPRoam3d", "BBPRoam3d"}}}},
        {"BBTakeCover", {"BBTakeCover", {G{"BBPTakeCover", "BBPTakeCover"}}}},
        {"BBTakeCoverInfantry", {"BBTakeCoverInfantry", {G{"BBPTakeCoverInfantry", "BBPTakeCoverInfantry"}}}},
        {"BBTakeCover3d", {"BBTakeCover3d", {G{"BBPTakeCover3d", "BBPTakeCover3d"}}}},
        {"BBBailOut", {"BBBailOut", {G{"BBPBailOut", "BBPBailOut"}}}},
        {"BBChange", {"BBChange", {G{"BBPChange", "BBPChange"}}}},
        {"BBChangeLandingCraft", {"BBChangeLandingCraft", {G{"BBPChangeLandingCraft", "BBPChangeLandingCraft"}}}},
        {"BBChangeTeleport", {"BBChangeTeleport", {G{"BBPChangeTeleport", "BBPChangeTeleport"}}}},
    };
    return rows;
}

}  // namespace quor::gw::ai
