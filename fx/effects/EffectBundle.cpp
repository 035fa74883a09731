/*
 * Runs a bundle of effects as one object: it passes start and stop on to its children, plays its
 * sound and decides when it is active or over. A bundle works in one of three ways: a positive
 * life is counted down to destruction, a depth window starts and stops the children as the bundle
 * crosses it, and otherwise the number of playing emitters switches the bundle on and off.
 * Messages, player input and updates each reach the children by their own path, and counts of
 * playing emitters travel up through nested bundles.
 */
#include "fx/effects/EffectBundle.h"

#include "core/MemoryPool.h"
#include "fx/effects/EffectBundleTemplate.h"
#include "fx/effects/EffectMessages.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/Particle.h"
#include "geom/api/ITerrain.h"
#include "io/api/Input.h"
#include "world/api/ISoundObject.h"

namespace quor::tal2::world {

namespace {

constexpr int kBundlesPerArray = 4096;
constexpr float kParentlessLife = 0.5f;

// Compares the class id before the cast, so other children are ruled out cheaply. Callers must
// expect null for a child without a template or of another kind.
const fx::EmitterSettings* emitterSettingsOf(const IObject& object) {
    const IObjectTemplate* t = object.getTemplate();
    if (!t || t->getClassID() != CID_EmitterTemplate)
        return nullptr;
    const auto* emitterTemplate = dynamic_cast<const EmitterTemplate*>(t);
    return emitterTemplate ? &emitterTemplate->emitterSettings() : nullptr;
}

// The first trigger of the member's sets that the input presses: start, stop, or neither (-1).
int inputMessage(const EffectBundleTemplate::EffectInfo& info, const io::PlayerInput& input) {
    constexpr struct {
        unsigned int bit;
        int input;
    } kInputs[] = {{fx::kTriggerFire, io::PIFire}, {fx::kTriggerAction, io::PIAction}, {fx::kTriggerUse, io::PIUse}};
    // The order decides when several inputs are pressed: with fire in the stop set and action in
    // the start set, pressing both gives stop. A pressed input in neither set lets the search go
    // on, and one in both sets gives start.
    for (const auto& trigger : kInputs) {
        if (!input.testInput(trigger.input))
            continue;
        if (info.startOnEffects.bits & trigger.bit)
            return fx::kMessageStart;
        if (info.stopOnEffects.bits & trigger.bit)
            return fx::kMessageStop;
    }
    return -1;
}

}  // namespace

IMemoryPool* EffectBundle::mMemoryPool = nullptr;

IMemoryPool* EffectBundle::initMemory() {
    // Made on the first call; later calls return the same pool.
    if (!mMemoryPool)
        mMemoryPool = createMemoryPool(sizeof(EffectBundle), kBundlesPerArray * sizeof(EffectBundle), false, 0);
    return mMemoryPool;
}

// Being noexcept, a null result makes the new expression yield null without running the
// constructor.
void* EffectBundle::operator new(std::size_t size) noexcept { return allocPoolBlock(mMemoryPool, size); }

void EffectBundle::operator delete(void* p) noexcept { freePoolBlock(mMemoryPool, p); }

EffectBundle::EffectBundle(const EffectBundleTemplate* bundleTemplate) : Bundle(bundleTemplate) {
    mTimeLeft = fx::drawFromRand(bundleTemplate->effectSettings().timeToLive);
    // The first argument sets flags and the second clears them. A bundle with neither a life nor a
    // depth window has nothing to update, so it sleeps until an emitter starts playing.
    if (mTimeLeft > 0.0f || bundleTemplate->hasDepthWindow())
        updateFlags(OFHasUpdate, 0);
    else
        updateFlags(OFIsDisabled, 0);
}

EffectBundle::~EffectBundle() = default;

const EffectBundleTemplate& EffectBundle::effectTemplate() const {
    return *static_cast<const EffectBundleTemplate*>(getTemplate());
}

// Timed and depth-window bundles stay active by themselves, so they neither count emitters nor
// report them to a parent bundle.
bool EffectBundle::countsEmitters() const { return !(mTimeLeft > 0.0f) && !effectTemplate().hasDepthWindow(); }

IEffectBundlePlaying* EffectBundle::parentBundle() const {
    ICompositeObject* parent = getParent();
    if (!parent || !parent->getTemplate() || parent->getTemplate()->getClassID() != CID_EffectBundleTemplate)
        return nullptr;
    return dynamic_cast<IEffectBundlePlaying*>(parent);
}

void EffectBundle::init() {
    Bundle::init();
    // Strictly below zero: a drawn life of exactly 0 keeps its meaning of no time limit. This
    // comes before the start messages below, so that emitters started by them already find a timed
    // bundle, which does not count.
    if (mTimeLeft < 0.0f && !getParent()) {
        mTimeLeft = kParentlessLife;
        updateFlags(OFHasUpdate, OFIsDisabled);
    }
    // Emitters in a bundle wait for the bundle: each that starts at creation starts it once.
    int starts = 0;
    for (ICompositeObject* child = mChild; child; child = child->getSibling()) {
        const fx::EmitterSettings* s = emitterSettingsOf(*child);
        starts += s && s->startAtCreation;
    }
    for (int i = 0; i < starts; ++i)
        handleMessage(fx::kMessageStart, nullptr);
}

void EffectBundle::addNumEmittersPlaying() {
    if (!countsEmitters())
        return;
    // Only the first playing emitter needs to wake the bundle. With two emitters the count goes 1,
    // 2, then 1, 0 as they end, and the bundle sleeps again at 0.
    if (mNumEmittersPlaying == 0)
        updateFlags(0, OFIsDisabled);
    ++mNumEmittersPlaying;
    if (IEffectBundlePlaying* parent = parentBundle())
        parent->addNumEmittersPlaying();
}

void EffectBundle::decNumEmittersPlaying() {
    if (!countsEmitters())
        return;
    if (--mNumEmittersPlaying <= 0) {
        // A surplus decrement is held at 0; a negative count would keep the next emitter from
        // waking the bundle, which tests for exactly 0.
        mNumEmittersPlaying = 0;
        updateFlags(OFIsDisabled, 0);
    }
    if (IEffectBundlePlaying* parent = parentBundle())
        parent->decNumEmittersPlaying();
}

void EffectBundle::messageChildren(TemplateMessage message, IPlayer* player) {
    for (ICompositeObject* child = mChild; child; child = child->getSibling())
        child->handleMessage(message, player);
}

void EffectBundle::playSound() {
    ISoundObject* sound = getSoundObject();
    if (!sound)
        return;
    sound->play();
    // The indices are crossed: modifier 0 takes collision value 1, and modifier 1 takes value 0.
    sound->setModifier(0, mCollisionValues[1]);
    sound->setModifier(1, mCollisionValues[0]);
}

void EffectBundle::handleUpdate(float timeStep, unsigned int pass) {
    // A replay pass must not take the time step off the life again.
    if (pass & fx::kReplayPass)
        return;
    // A life that runs out exactly is over too: at 0 the bundle would otherwise live on, never destroyed.
    if (mTimeLeft > 0.0f) {
        mTimeLeft -= timeStep;
        if (mTimeLeft <= 0.0f)
            destroy();
    }
    if (effectTemplate().hasDepthWindow())
        followDepthWindow();
}

// Without a terrain there is no water to be under.
void EffectBundle::followDepthWindow() {
    const fx::EffectBundleSettings& s = effectTemplate().effectSettings();
    bool inside = false;
    if (geom::terrainBase) {
        // One water level, read at the origin, serves for any position. With water at 20 and the
        // bundle at height 17 the depth is 3, inside a window from 1 to 5; at height 22 it is -2,
        // which is outside whatever the minimum.
        const float depth = geom::terrainBase->getWaterLevel(0.0f, 0.0f) - getAbsolutePosition().y;
        inside = depth >= 0.0f && depth >= s.minDistanceUnderWaterSurface && depth <= s.maxDistanceUnderWaterSurface;
    }
    // Acts only on crossing the window's edge; otherwise the children would be restarted in each
    // update.
    if (inside == mInDepthWindow)
        return;
    mInDepthWindow = inside;
    // Goes straight to the children, because this bundle's own handleMessage returns early when
    // there is a depth window.
    messageChildren(inside ? fx::kMessageStart : fx::kMessageStop, nullptr);
    if (inside)
        playSound();
}

void EffectBundle::handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float) {
    if (Emitter::mDebugNoParticles)
        return;
    const EffectBundleTemplate& t = effectTemplate();
    for (ICompositeObject* child = mChild; child; child = child->getSibling()) {
        // A child without an entry in the template gets no message from player input.
        const EffectBundleTemplate::EffectInfo* info = t.effectInfo(child->getChildId());
        const int message = info ? inputMessage(*info, input) : -1;
        if (message >= 0)
            child->handleMessage(TemplateMessage(message), player);
    }
}

void EffectBundle::messageSpawnEffects(TemplateMessage message, IPlayer* player) {
    for (ICompositeObject* child = mChild; child; child = child->getSibling()) {
        const fx::EmitterSettings* s = emitterSettingsOf(*child);
        // With particles switched off, spawn-effect emitters still get the message, unchanged and
        // without a look at the trigger sets.
        if (s && s->isSpawnEffect)
            child->handleMessage(message, player);
    }
}

void EffectBundle::handleMessage(TemplateMessage message, IPlayer* player) {
    if (Emitter::mDebugNoParticles) {
        messageSpawnEffects(message, player);
        return;
    }
    const EffectBundleTemplate& t = effectTemplate();
    if (t.hasDepthWindow())
        return;
    // A trigger is turned into start or stop for each child by its own sets, and start wins if
    // both hold the bit.
    if (const unsigned int bit = fx::messageTrigger(message)) {
        for (ICompositeObject* child = mChild; child; child = child->getSibling()) {
            const EffectBundleTemplate::EffectInfo* info = t.effectInfo(child->getChildId());
            if (info && (info->startOnEffects.bits & bit))
                child->handleMessage(fx::kMessageStart, player);
            else if (info && (info->stopOnEffects.bits & bit))
                child->handleMessage(fx::kMessageStop, player);
        }
    }
    if (message == fx::kMessageStart)
        playSound();
    // The base class still receives the original message, even after a trigger has been translated
    // for the children above.
    Bundle::handleMessage(message, player);
}

}  // namespace quor::tal2::world
