/*
 * Runs an emitter from a start message to a stop message and spawns its children in between. A
 * start draws delay and life at random and enables updates; each update counts down the delay,
 * advances mAge and lets emit spawn the children due up to that age. mNextEmission lies on the
 * same time scale as mAge, and calcInvItensity gives the step from one child to the next. A parent
 * that is an effect bundle is told of starts and stops so that it can count its playing emitters.
 */
#include "fx/effects/Emitter.h"

#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "core/Random.h"
#include "fx/api/FxHost.h"
#include "fx/effects/EffectMessages.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/Particle.h"
#include "fx/effects/SpriteParticleNew.h"
#include "rend/api/IRenderer.h"
#include "world/api/IAuthority.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/object/ObjectTree.h"

#include <cmath>
#include <limits>

namespace quor::tal2::world {

namespace {

constexpr int kEmittersPerArray = 4096;
constexpr unsigned int kRunning = OFHasUpdate | OFHasVisualUpdate;
// An emitter started within its lodDistance of the camera counts as seen for this many frames.
constexpr unsigned int kSeenFrames = 100;
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

// Without a renderer the frame stays 0, so a visibility limit set then does not run out.
unsigned int currentFrame() { return rend::renderer ? static_cast<unsigned int>(rend::renderer->getFrame()) : 0; }

IEffectBundlePlaying* parentBundle(const IObject& emitter) {
    ICompositeObject* parent = emitter.getParent();
    if (!parent || !parent->getTemplate() || parent->getTemplate()->getClassID() != CID_EffectBundleTemplate)
        return nullptr;
    return dynamic_cast<IEffectBundlePlaying*>(parent);
}

}  // namespace

IMemoryPool* Emitter::mMemoryPool = nullptr;

IMemoryPool* Emitter::initMemory() {
    if (!mMemoryPool)
        mMemoryPool = createMemoryPool(sizeof(Emitter), kEmittersPerArray * sizeof(Emitter), false, 0);
    return mMemoryPool;
}

void* Emitter::operator new(std::size_t size) noexcept { return allocPoolBlock(mMemoryPool, size); }

void Emitter::operator delete(void* p) noexcept { freePoolBlock(mMemoryPool, p); }

IObject* Emitter::create(const EmitterTemplate* emitterTemplate) { return new Emitter(emitterTemplate); }

// Disabled until a start message finds a child template.
Emitter::Emitter(const EmitterTemplate* emitterTemplate) : SimpleObject(emitterTemplate) {
    updateFlags(OFIsDisabled, 0);
}

Emitter::~Emitter() { releaseSpriteParticleObject(); }

const EmitterTemplate& Emitter::emitterTemplate() const { return *static_cast<const EmitterTemplate*>(getTemplate()); }

// Only an emitter without a parent starts itself here; one inside a bundle waits for the message
// passed down to it.
void Emitter::init() {
    SimpleObject::init();
    if (getTemplate() && emitterTemplate().emitterSettings().startAtCreation && !getParent())
        handleMessage(fx::kMessageStart, nullptr);
}

void Emitter::setSpriteParticleObject(SpriteParticleNew* object) {
    mSpriteParticleObject = object ? addRefed(object) : SmartPtr<SpriteParticleNew>();
}

// The object may have gone first (world unload): then it is only let go.
void Emitter::releaseSpriteParticleObject() {
    SpriteParticleNew* object = mSpriteParticleObject.get();
    if (object && !object->isObjectDestroyed()) {
        object->removeParticleSystem();
        object->updateFlags(OFHasUpdate, 0);
    }
    mSpriteParticleObject.reset();
}

// The destructor releases too; by then the pointer is empty and the second call does nothing.
void Emitter::immediateDestroy() {
    releaseSpriteParticleObject();
    SimpleObject::immediateDestroy();
}

// Takes the speed of the root object's physics node at the emitter's own position, so a turning
// carrier counts as well as a moving one. Without a node the speed is 0.
float Emitter::speed() {
    IObject* root = getRootParent(static_cast<IObject*>(this));
    IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr;
    return node ? node->getTangentSpeed(getAbsolutePosition()).getMagnitude() : 0.0f;
}

// Gives the time between two children, the inverse of the intensity. The curve is read at the age
// in percent of the life: age 1 of 8 is 12.5, halfway between samples 12 and 13. From 100 percent
// on, index 99 with fraction 1 reads sample 100, so the curve needs 101 samples.
float Emitter::calcInvItensity(const EmitterTemplate& t, float carrierSpeed) const {
    const fx::EmitterSettings& s = t.emitterSettings();
    // An intensityAtSpeed near 0 switches the speed dependence off. Otherwise the intensity grows
    // with speed: 5 against an intensityAtSpeed of 10 halves it.
    const float speedFactor = s.intensityAtSpeed < kEpsilon ? 1.0f : carrierSpeed / s.intensityAtSpeed;
    float position = mTimeToLive != 0.0f ? mAge / mTimeToLive * 100.0f : 0.0f;
    if (!(position >= 0.0f))
        position = 0.0f;
    const int index = position < 99.0f ? static_cast<int>(position) : 99;
    const float fraction = std::fmin(position - static_cast<float>(index), 1.0f);
    const float* samples = s.intensityOverTime.mSamples;
    const float curve = (1.0f - fraction) * samples[index] + fraction * samples[index + 1];
    const float scale = fx::fxHost ? fx::fxHost->getIntensityScale() : 1.0f;
    float g = speedFactor * (curve * (scale * fx::drawFromRand(s.intensity)));
    // The result stays finite: an intensity that is not a finite number becomes 100, an interval
    // of 0.01, and one near 0 gives an interval of 100 instead of a division by zero.
    if (!std::isfinite(g))
        g = 100.0f;
    if (std::fabs(g) < kEpsilon)
        return 100.0f;
    return std::fabs(1.0f / g);
}

void Emitter::handleMessage(TemplateMessage message, IPlayer*) {
    if (!getTemplate() || (message != 0 && message != 1))
        return;
    const bool spawnEffect = emitterTemplate().emitterSettings().isSpawnEffect;
    if (spawnEffect && !isAuthority())
        return;
    // The server's emitters never run: only a spawn effect there ends itself.
    if (!emitsInThisProgram() && !(spawnEffect && message == 1))
        return;
    if (message == 1)
        stop();
    else
        start();
}

void Emitter::start() {
    const fx::EmitterSettings& s = emitterTemplate().emitterSettings();
    // A probability of 1 or more starts without drawing a random number; 0 does not start at all.
    if (s.startProbability < 1.0f && Rand.getContinuousRandom(CRD_UNIFORM, 0.0f, 1.0f) >= s.startProbability)
        return;
    if (mAge == 0.0f) {
        if (IEffectBundlePlaying* bundle = parentBundle(*this))
            bundle->addNumEmittersPlaying();
        // Looked up by name at the first start and kept; a failed lookup is tried again at a later
        // start from age 0.
        if (!mChildTemplate && objectTemplateManager)
            mChildTemplate = objectTemplateManager->getTemplate(s.childTemplate);
        if (mChildTemplate)
            updateFlags(kRunning, OFIsDisabled);
    }
    mDelay = fx::drawFromRand(s.delay);
    mTimeToLive = fx::drawFromRand(s.timeToLive);
    // The negative age marks a fresh start: the first update past the delay sets it to 0 instead
    // of adding the time step, so the first child is due at age 0.
    mAge = -1.0f;
    mNextEmission = 0.0f;
    mLastPosition = Vec3(getAbsolutePosition());
    const unsigned int seen = currentFrame() + kSeenFrames;
    // A spawn effect under authority counts as seen wherever the camera is.
    if (s.isSpawnEffect && isAuthority()) {
        mVisibleUntilFrame = seen;
        return;
    }
    IObject* camera = objectManager ? objectManager->getCamera() : nullptr;
    // Without a camera the distance is measured from the world's origin. The comparison below uses
    // squares, which saves a root.
    const Vec3 offset = camera ? Vec3(camera->getAbsolutePosition()) - mLastPosition : mLastPosition;
    mVisibleUntilFrame = offset.dot(offset) < s.lodDistance * s.lodDistance ? seen : 0;
}

void Emitter::stop() {
    const fx::EmitterSettings& s = emitterTemplate().emitterSettings();
    updateFlags(OFIsDisabled, kRunning);
    mAge = 0.0f;
    if (IEffectBundlePlaying* bundle = parentBundle(*this))
        bundle->decNumEmittersPlaying();
    // A looping emitter stays for another start. Any other destroys itself unless it has a parent,
    // so a caller must not touch the emitter after a stop.
    if (s.looping) {
        mTimeToLive = fx::drawFromRand(s.timeToLive);
        mNextEmission = 0.0f;
    } else if (!getParent()) {
        destroy();
    }
}

// The visibility limit includes its last frame, and 0 means not seen. A field of view above 0
// counts as first person. Each show flag excludes the other view, so an emitter with both set is
// skipped in either, and one with neither is not held back by the view.
bool Emitter::skipped() const {
    const fx::EmitterSettings& s = emitterTemplate().emitterSettings();
    if (mChildTemplate && (!emitsInThisProgram() || mVisibleUntilFrame == 0 || mVisibleUntilFrame < currentFrame()))
        return true;
    if (mFirstPersonFov > 0.0f && s.showInThirdPerson)
        return true;
    return mFirstPersonFov <= 0.0f && s.showInFirstPerson;
}

void Emitter::handleUpdate(float timeStep, unsigned int pass) {
    if ((pass & fx::kReplayPass) || !getTemplate())
        return;
    const fx::EmitterSettings& s = emitterTemplate().emitterSettings();
    // With particles switched off the age stands still too; spawn effects go on.
    if (mDebugNoParticles && !s.isSpawnEffect)
        return;
    if (s.isSpawnEffect && !isAuthority())
        return;
    const float carrierSpeed = speed();
    float dt = timeStep;
    if (mDelay > 0.0f) {
        const float left = mDelay;
        mDelay -= dt;
        if (mDelay >= 0.0f)
            return;
        dt = left;
        mDelay = 0.0f;
    }
    mAge = mAge < 0.0f ? 0.0f : mAge + dt;
    // A life of 0 ends at the first update past the delay, before any child is spawned.
    if (mAge >= mTimeToLive || mTimeToLive == 0.0f) {
        if (!s.looping) {
            handleMessage(fx::kMessageStop, nullptr);
            // The stop may have destroyed this emitter, so nothing may follow it.
            return;
        }
        // A new round gets a life of at least 0.01, so a drawn 0 cannot end it at once. Its first
        // child is a full interval away, so this update emits nothing.
        mDelay = fx::drawFromRand(s.delay);
        mTimeToLive = std::fmax(fx::drawFromRand(s.timeToLive), 0.01f);
        mAge = 0.0f;
        mNextEmission = calcInvItensity(emitterTemplate(), carrierSpeed);
    }
    if (skipped()) {
        // Moves the schedule along unseen, so that a looping emitter does not release its whole
        // backlog when it is seen again. With age 10, next emission 8 and interval 0.5 it steps to
        // 10 and stops.
        if (s.looping && mAge > mNextEmission + 1.5f)
            for (int n = 0; mAge > mNextEmission && n < kMaxChildrenPerUpdate; ++n) {
                const float next = mNextEmission + calcInvItensity(emitterTemplate(), carrierSpeed);
                if (!(next > mNextEmission))
                    break;
                mNextEmission = next;
            }
        return;
    }
    emit(dt, carrierSpeed);
}

// An update never runs unbounded: what is still due is dropped, the next emission an interval away.
void Emitter::dropBacklog(float interval) {
    // If the interval is too small to change the age in float precision, the next larger float is
    // taken, so the next emission still lies after the current age.
    const float next = mAge + interval;
    mNextEmission = next > mAge ? next : std::nextafter(mAge, std::numeric_limits<float>::infinity());
    if (!mBacklogReported)
        debugError() << "emitter " << getTemplate()->getName() << ": more children due than one update emits ("
                     << kMaxChildrenPerUpdate << ", or an interval too small to count), the rest dropped";
    mBacklogReported = true;
}

// Spawns each child due up to mAge and passes its time offset from the first one. With age 1, next
// emission 0.5 and interval 0.25, children come at offsets 0, 0.25 and 0.5, and the next is due at
// 1.25.
void Emitter::emit(float timeStep, float carrierSpeed) {
    Mat4 orientation =
        emitterTemplate().emitterSettings().useCameraOrientation && objectManager && objectManager->getCamera()
            ? objectManager->getCamera()->getAbsoluteTransformation()
            : getAbsoluteTransformation();
    const Vec3 position(getAbsolutePosition());
    const Vec3 movement = position - mLastPosition;
    float offset = 0.0f;
    int children = 0;
    while (mAge >= mNextEmission) {
        if (children == kMaxChildrenPerUpdate) {
            dropBacklog(calcInvItensity(emitterTemplate(), carrierSpeed));
            break;
        }
        if (spawnStep)
            spawnStep(*this, orientation, mLastPosition, movement, offset, timeStep);
        ++children;
        // Computed anew for each child, so the random intensity varies within one update.
        const float interval = calcInvItensity(emitterTemplate(), speed());
        offset += interval;
        const float next = mNextEmission + interval;
        // A step that no longer raises the time would keep this loop going up to its limit, so the
        // rest is dropped here.
        if (!(next > mNextEmission)) {
            dropBacklog(interval);
            break;
        }
        mNextEmission = next;
    }
    mLastPosition = position;
}

}  // namespace quor::tal2::world
