/*
 * Chooses each update whether the gear is folded or lowered, then turns it and runs its sound. The
 * clearance over ground or water and the rpm of the nearest engine above set a flag that lasts
 * between updates, and the flag becomes the input that the base bundle's update works with.
 * Comparing the rotation after that update with the one kept from the last shows whether the gear
 * is still travelling, which picks the sound to play or stop.
 */
#include "world/physics/LandingGearTemplate.h"

#include "geom/api/ITerrain.h"
#include "sound/api/IPerformance.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ISoundObject.h"
#include "world/physics/PhysicsEngine.h"
#include "world/physics/VehiclePartIds.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// The rpm of the first engine on the chain from the object up; without one, the given value.
float engineRpm(IObject* object, float without) {
    for (IObject* o = object; o; o = o->getParent()) {
        const IObjectTemplate* t = o->getTemplate();
        if (!t || t->getClassID() != CID_EngineTemplate)
            continue;
        // The search ends at this engine even when its node is no PhysicsEngine; engines further
        // up are not tried.
        auto* engine = dynamic_cast<PhysicsEngine*>(o->getPhysicsNode());
        return engine ? engine->getCurrentDifferentialRPM(0) : without;
    }
    return without;
}

}  // namespace

LandingGear::LandingGear(const LandingGearTemplate* objectTemplate)
    : RotationalBundle(objectTemplate), mLastAngles(mRotation) {
    if (ISoundObject* sound = getSoundObject())
        sound->stop();
}

void LandingGear::handleUpdate(float timeStep, unsigned int pass) {
    const auto* t = static_cast<const LandingGearTemplate*>(mTemplate.get());
    const Pos3 p = getAbsolutePosition();
    float height = p.y;
    // The smaller clearance counts, so the higher surface wins: at y 50 over ground at 10 and
    // water at 20, height is 30.
    if (geom::terrainBase)
        height =
            std::min(p.y - geom::terrainBase->getHeight(p.x, p.z), p.y - geom::terrainBase->getWaterLevel(p.x, p.z));
    // Without an engine the rpm equals the lowering limit, so height alone can lower the gear;
    // with the default limits, 0.65 never reaches the 0.85 needed to fold it.
    const float rpm = engineRpm(this, t->mGearDownEngineInput);
    if (height < t->mGearDownHeight && rpm <= t->mGearDownEngineInput)
        mGearUp = false;
    // Tested second: where both hold, the gear goes up.
    if (height > t->mGearUpHeight && rpm >= t->mGearUpEngineInput)
        mGearUp = true;
    const float input = mGearUp ? 1.0f : -1.0f;
    mInput = Vec3(input, input, input);
    RotationalBundle::handleUpdate(timeStep, pass);
    ISoundObject* sound = getSoundObject();
    gw::IPerformance* performance = sound ? sound->getPerformance(0) : nullptr;
    if (performance) {
        gw::ISoundPatch* retract = performance->getSoundPatch(0);
        gw::ISoundPatch* extend = performance->getSoundPatch(1);
        const bool moving = !(mRotation == mLastAngles);
        gw::ISoundPatch* mine = mGearUp ? retract : extend;
        gw::ISoundPatch* other = mGearUp ? extend : retract;
        if (moving) {
            if (mine)
                mine->play();
            // A gear reversed in mid-travel still has the opposite patch playing.
            if (other)
                other->stop();
        } else if (mine) {
            mine->stop();
        }
    }
    mLastAngles = mRotation;
}

}  // namespace quor::tal2::world
