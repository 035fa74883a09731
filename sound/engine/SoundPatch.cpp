// The patch's play state: starting, stopping, the update and whether it still plays.
#include "sound/engine/SoundPatch.h"

#include "sound/engine/SoundManager.h"
#include "sound/engine/SoundPatchManager.h"
#include "world/api/IObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/object/ObjectTree.h"

#include <cstdlib>

namespace quor::gw {

// play gave this object's address to the patch manager, so the id is handed back before the object
// goes. The buffers are stopped first, while their sounds still exist.
SoundPatch::~SoundPatch() {
    for (unsigned int i = 0; i < bufferCount(); ++i)
        stopBuffer(i);
    SoundPatchManager::remove(m_managerId);
}

void SoundPatch::play() {
    // Ignored while a loop plays. The flag is cleared only by an update that finds the patch
    // finished, so this also holds while a stopped loop is still fading.
    if (m_loopPlaying)
        return;
    if (!m_managerId)
        m_managerId = SoundPatchManager::add(this);
    m_playRequested = true;
    m_time = 0.0f;
    // Negative means not stopped; stop sets 0 and update counts up from there.
    m_releaseTime = -1.0f;
    m_stopRequested = false;
    m_sounding = true;
    m_loopPlaying = false;
    for (Buffer& buffer : m_buffers) {
        if (buffer.control && buffer.control->isLooping())
            m_loopPlaying = true;
        buffer.active = false;
        buffer.started = false;
    }
    if (m_randomPlay != 0)
        randomizeBuffers();
}

// Picks one buffer for this play: with 4 buffers a random 10 gives 10 % 4 = 2. The count cannot be
// 0 here, since setRandomPlay accepts a nonzero value only below it.
void SoundPatch::randomizeBuffers() { m_randomOrder.assign(1, static_cast<unsigned int>(std::rand()) % bufferCount()); }

void SoundPatch::stop() {
    // A second stop must not set the release clock back to 0.
    if (isStopped())
        return;
    m_playRequested = false;
    m_releaseTime = 0.0f;
    // Only loops are cut here. One-shots run to their end, and a loop whose volume depends on the
    // release time is left to that effect.
    for (unsigned int i = 0; i < bufferCount(); ++i)
        if (m_buffers[i].control && m_buffers[i].control->isLooping() && !hasTimeRelease(i))
            stopBuffer(i);
    m_stopRequested = true;
}

void SoundPatch::setRandomPlay(unsigned int buffers) {
    // The value is only a switch, not a number of buffers to play: with 4 buffers, 1 to 3 turn
    // random play on, 0 turns it off and 4 is ignored.
    if (buffers < bufferCount())
        m_randomPlay = buffers;
}

void SoundPatch::setModifier(unsigned int index, float value) {
    for (Buffer& buffer : m_buffers)
        if (buffer.sources)
            buffer.sources->setExtern(index, value);
}

void SoundPatch::update(float seconds) {
    // Without an id after this, the next play registers the patch again.
    if (!isPlaying()) {
        m_loopPlaying = false;
        m_releaseTime = -1.0f;
        SoundPatchManager::removeUpdate(m_managerId);
        m_managerId = nullptr;
        return;
    }
    updateVelocity(seconds);
    m_time += seconds;
    if (isStopped())
        m_releaseTime += seconds;
    if (m_randomPlay != 0) {
        for (unsigned int i : m_randomOrder)
            updateBuffer(i);
    } else {
        for (unsigned int i = 0; i < bufferCount(); ++i)
            if (isActive(i))
                updateBuffer(i);
    }
    // The requests last through one full update, so each buffer sees them before they are dropped.
    m_playRequested = false;
    m_stopRequested = false;
}

void SoundPatch::updateVelocity(float seconds) {
    if (!m_object) {
        m_velocity = tal2::Vec3(0.0f, 0.0f, 0.0f);
        return;
    }
    const tal2::Vec3 previous = m_velocity;
    // The speed is that of the root of the object's tree, so a sound on an attached part moves
    // with its carrier.
    tal2::world::IObject* root = tal2::world::getRootParent(m_object);
    tal2::world::IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr;
    m_velocity = node ? node->getPositionalSpeed() : tal2::Vec3(0.0f, 0.0f, 0.0f);
    // From speed 2 to 5 in 0.5 seconds gives 6. A frame of no length keeps the last value instead
    // of dividing by zero.
    if (seconds != 0.0f)
        m_acceleration = (m_velocity - previous) / seconds;
}

bool SoundPatch::isActive(unsigned int i) const {
    const BufferControl* controls = control(i);
    if (!controls)
        return false;
    switch (controls->getTrigger()) {
    case TriggerParam::Default:
        // Only the update that carries the stop request skips the buffer; later ones include it
        // again, so a one-shot playing out is still steered.
        return !m_stopRequested || hasTimeRelease(i);
    case TriggerParam::Release:
        return isStopped();
    default:
        return false;
    }
}

bool SoundPatch::hasTimeRelease(unsigned int i) const {
    const BufferControl* controls = control(i);
    ISoundEffect* volume = controls ? controls->getEffect(CtrlDestParam::Volume) : nullptr;
    // Modifiers do not count: hasDependency looks only at the effect's own envelopes.
    return volume && volume->hasDependency(CtrlSrcParam::TimeRelease);
}

bool SoundPatch::waitingTrigger(unsigned int i) const {
    const BufferControl* controls = control(i);
    if (!controls)
        return false;
    const Buffer& buffer = m_buffers[i];
    // A buffer that sounds on the patch's stop keeps the patch alive until then.
    if (controls->getTrigger() == TriggerParam::Release && !buffer.started)
        return true;
    // After a stop, only a buffer with a time release that has not started yet can still be
    // waiting.
    if (isStopped() && !(hasTimeRelease(i) && !buffer.started))
        return false;
    ISoundEffect* volume = controls->getEffect(CtrlDestParam::Volume);
    if (!volume || volume->isTriggered() || buffer.active)
        return false;
    // A loop can be triggered again and again, a one-shot only until it has started.
    return controls->isLooping() || !buffer.started;
}

bool SoundPatch::waitingTriggers() const {
    // Only the chosen buffer counts: the others are not started in this play and would keep the
    // patch alive for nothing.
    if (m_randomPlay != 0) {
        for (unsigned int i : m_randomOrder)
            if (waitingTrigger(i))
                return true;
        return false;
    }
    for (unsigned int i = 0; i < bufferCount(); ++i)
        if (waitingTrigger(i))
            return true;
    return false;
}

bool SoundPatch::isPlaying() {
    // Before the first update no sound may exist yet, so the request itself counts as playing.
    // Once stopped, the answer depends on the waiting triggers and the sounds instead.
    if ((m_playRequested || m_loopPlaying || m_stopRequested) && !isStopped())
        return true;
    if (!m_sounding)
        return false;
    if (waitingTriggers())
        return true;
    return buffersTerminated();
}

// Returns true while some sound is left, not when all have ended. Asking has effects: activate
// changes the manager's current sound and clears the id of an ended one-shot. Once the result is
// false, m_sounding keeps isPlaying from asking again until the next play.
bool SoundPatch::buffersTerminated() {
    m_sounding = false;
    for (Buffer& buffer : m_buffers) {
        if (!buffer.control)
            continue;
        if (SoundManager::activate(*buffer.sound))
            m_sounding = true;
        else
            buffer.active = false;
    }
    return m_sounding;
}

}  // namespace quor::gw
