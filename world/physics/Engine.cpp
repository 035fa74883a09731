/*
 * Runs an engine from input to rpm, gear and sound. The player's input is stored first; each
 * update turns it into clipped angles, reads throttle and steering from those angles and puts the
 * results on the PhysicsEngine node, which holds rpm, gear and feedback. Messages about entering,
 * damage and repair change two flags: mActive says the engine runs, mDisabled keeps input and
 * activation from having effect. Heat can clear mActive as well. The sound comes last in an
 * update, so it follows the new rpm.
 */
#include "world/physics/Engine.h"

#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoundObject.h"
#include "world/object/ObjectTree.h"
#include "world/physics/EngineTemplate.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::tal2::world {

namespace {

enum : int {
    kMessageActivated = 4,
    kMessageDeactivated = 5,
    kMessageRepaired = 19,
    kMessageCriticalDamage = 20,
    kMessageDestroyed = 21,
};

// The first armour on the object or up its parents.
IArmor* armourOf(IObject* object) {
    // The walk starts at the object itself, so a part's own armour is found before that of the
    // vehicle carrying it.
    for (IObject* o = object; o; o = o->getParent())
        if (auto* armour = static_cast<IArmor*>(o->queryComponent(IID_IArmor, IID_IArmor)))
            return armour;
    return nullptr;
}

// The first player-control object on the chain from the object up.
IPlayerControlObject* vehicleOf(IObject* object) {
    for (IObject* o = object; o; o = o->getParent())
        if (auto* vehicle = static_cast<IPlayerControlObject*>(o->queryInterface(IID_IPlayerControlObject)))
            return vehicle;
    return nullptr;
}

}  // namespace

// Bit 16 is set in 17 (rocket) and 25 (torpedo) but not in 9 (ship). The member initialisers have
// run by now, so mDisabled is false here.
Engine::Engine(const EngineTemplate* objectTemplate) : RotationalBundle(objectTemplate) {
    // Rockets and torpedoes run from the start.
    if (objectTemplate && (objectTemplate->mEngineType & 16))
        mActive = !mDisabled;
}

const EngineTemplate* Engine::getEngineTemplate() const { return static_cast<const EngineTemplate*>(mTemplate.get()); }

// Null when there is no physics node or it is of another kind, so callers check the result before
// use.
PhysicsEngine* Engine::getEngineNode() const { return dynamic_cast<PhysicsEngine*>(getPhysicsNode()); }

bool Engine::hasHeat() const { return getEngineTemplate()->mHeatIncrement > 0; }
bool Engine::isHeatInversed() const { return getEngineTemplate()->mInverseHeatBar; }
int Engine::getHeatBarType() const { return getEngineTemplate()->mHeatBarType; }

// A stopped or disabled engine gets zeros rather than keeping the last input, so an old throttle
// does not linger.
void Engine::handlePlayerInput(IPlayer*, const io::PlayerInput& input, float) {
    const EngineTemplate* t = getEngineTemplate();
    for (int axis = 0; axis < 3; ++axis)
        mInput[axis] = mActive && !mDisabled ? input.getInput(t->getInputOfAxis(axis)) : 0.0f;
}

void Engine::handleUpdate(float timeStep, unsigned int) {
    const EngineTemplate* t = getEngineTemplate();
    // Overrides whatever the input handler stored, and has to come before the angles are
    // calculated so that full throttle reaches mRotation.z.
    if (t->mEngineType & 16)
        mInput.z = 1;
    // A detached engine stops here: its rpm, gear, heat and sound are left as they are.
    if (!getParent())
        return;
    for (int axis = 0; axis < 3; ++axis)
        if (t->mMaxSpeed[axis] != 0.0f)
            calculateAndClipAngle(t, axis, timeStep);
    const Vec3& maxRotation = t->getMaxRotation();
    const float steering = maxRotation.x > 0 ? mRotation.x / maxRotation.x : 0.0f;
    PhysicsEngine* node = getEngineNode();
    if (!node) {
        debugError() << "No physicsNodeComp!";
        return;
    }
    // The timer falls by the share of the change time that has passed: with mGearChangeTime 2, a
    // step of 0.1 takes off 0.05. The clamp makes it land on exactly 0, which the test for
    // shifting up relies on.
    if (node->getGearChangeTimer() > 0)
        node->setGearChangeTimer(std::max(0.0f, node->getGearChangeTimer() - timeStep / t->mGearChangeTime));
    const float throttle = mInput.z;
    const float rpm = node->getRpm();
    // Throttle against the present direction of rotation brakes. Throttle within 0.1 of zero never
    // does.
    node->setBraking((throttle < -0.1f && rpm > 0) || (throttle > 0.1f && rpm < 0));

    // Without a maximum throttle angle there is no throttle fraction (and no 0/0 in the rpm).
    const float setting = maxRotation.z > 0 ? mRotation.z / maxRotation.z : 0.0f;
    // The rpm moves a twentieth of the difference per call; timeStep does not enter. From rest
    // with setting 1 and no feedback it goes to 0.05, then to 0.09875. It would settle at twice
    // the setting less feedback, but is capped at 1.2 below.
    float v = rpm + 0.05f * ((setting - node->getFeedback()) - 0.5f * rpm);
    if (!mActive) {
        v = 0;
        node->setRpm(0);
    }
    v = std::max(std::min(v, 1.2f), -1.0f);
    // Heat is also counted per call. With increment 0.01, cooling 0.004 and rpm 1 it gains 0.006
    // each time. At 1 the engine cuts out; cooling then goes on with v at 0, but nothing in this
    // method switches the engine on again.
    if (t->mHeatIncrement > 0) {
        mHeat = mHeat + t->mHeatIncrement * std::abs(v) - t->mCoolingFactor;
        if (mHeat >= 1) {
            mActive = false;
            v = 0;
            mHeat = 1;
        } else if (mHeat < 0) {
            mHeat = 0;
        }
    }
    // The clamp above lets a NaN through, because comparisons with it are false. This keeps it out
    // of the node's rpm.
    if (!std::isfinite(v))
        v = 0;
    node->setRpm(v);
    node->setSteering(steering);
    // Shifting up waits for the timer, shifting down does not. With the default limits 0.7 and
    // 0.3, an rpm of 0.5 keeps the gear. Keep mGearDown below mGearUp, or one update could shift
    // both ways. A negative rpm also counts as low and brings the gear down to 1.
    if (t->mGearUp < v && node->getGearChangeTimer() == 0 && node->getGear() < t->mNumberOfGears)
        node->setGear(node->getGear() + 1);
    if (node->getRpm() < t->mGearDown && node->getGear() > 1)
        node->setGear(node->getGear() - 1);
    node->takeFeedback();
    updateSound();
}

void Engine::handleMessage(TemplateMessage message, IPlayer* player) {
    RotationalBundle::handleMessage(message, player);
    switch (static_cast<int>(message)) {
    case kMessageActivated:
        if (PhysicsEngine* node = getEngineNode())
            node->enterPush();
        // A disabled engine stays off when the vehicle is entered, though the node has already had
        // its enterPush.
        if (!mDisabled)
            mActive = true;
        break;
    case kMessageDeactivated:
        mActive = false;
        break;
    // Only armour that is sending the message lifts the disabling. An occupied vehicle starts
    // again at once; an empty one waits for the next activation.
    case kMessageRepaired: {
        IArmor* armour = armourOf(this);
        if (armour && armour->isSendingMessage())
            mDisabled = false;
        IPlayerControlObject* vehicle = vehicleOf(this);
        if (vehicle && vehicle->isOccupied())
            mActive = true;
        break;
    }
    // The engine stops in either case, but is disabled only when the armour found is sending the
    // message.
    case kMessageCriticalDamage:
    case kMessageDestroyed: {
        mActive = false;
        IArmor* armour = armourOf(this);
        if (armour && armour->isSendingMessage())
            mDisabled = true;
        break;
    }
    default:
        break;
    }
}

bool Engine::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_EngineNetworkable);
}

void Engine::updateSound() {
    if (!mSoundObject)
        return;
    bool audible = true;
    IObject* root = getRootParent(static_cast<const IObject*>(this));
    IPhysicsNode* rootNode = root ? root->getPhysicsNode() : nullptr;
    // The ghost state decides only for a networked root whose physics node, if it has one, has no
    // separate physics update. Otherwise the engine counts as audible.
    if (root && (!rootNode || !rootNode->getHasSeparatePhysicsUpdate()) && root->mNetworkable)
        audible = root->mNetworkable->mGhostActive;
    if ((!mActive && !m_alwaysPlaySound) || !audible) {
        mSoundObject->stop();
        return;
    }
    PhysicsEngine* node = getEngineNode();
    if (!node) {
        debugError() << "No physicsNodeComp!";
        return;
    }
    // For a from 0 to 1, pi/2 - acos(a) is the angle whose sine is a; negative values leave dive
    // at 0. Modifier 1 scales that to 0..1: a = 0.5 gives pi/6 and so 1/3. The upper limit keeps
    // rounding past 1 from making acos return NaN.
    float a = -getAbsoluteTransformation().at(2).y;
    float dive = 0;
    if (a >= 0) {
        a = std::min(a, 1.0f);
        dive = std::numbers::pi_v<float> / 2 - std::acos(a);
    }
    mSoundObject->play();
    // The absolute value makes reverse sound like forward running at the same speed.
    mSoundObject->setModifier(0, std::abs(node->getRpm()));
    mSoundObject->setModifier(1, 2 * dive / std::numbers::pi_v<float>);
    if (attachToListener())
        mSoundObject->attachToListener(true);
}

}  // namespace quor::tal2::world
