/*
 * Builds sound objects inside pool blocks and passes each playback or placement call on to the
 * performances they own. initMemory has to succeed before create can return anything. The add
 * calls turn a script or template into one list entry, null on failure, and the calls that pass on
 * skip such entries. Deletion takes the object off its manager's list, deletes its performances
 * and returns the block.
 */
#include "world/services/SoundObject.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "sound/api/IPerformance.h"
#include "sound/api/IPerformanceTemplate.h"
#include "world/services/SoundObjectManager.h"

namespace quor::tal2::world {

IMemoryPool* SoundObject::mMemoryPool = nullptr;

namespace {

constexpr int kSoundObjectsPerChunk = 1024;

void reportNoPool() { debugError() << "mem err"; }

}  // namespace

SoundObject* SoundObject::create(SoundObjectManager* manager) {
    if (!mMemoryPool) {
        reportNoPool();
        return nullptr;
    }
    void* block = mMemoryPool->alloc(sizeof(SoundObject));
    if (!block)
        return nullptr;
    auto* made = new (block) SoundObject(manager);
    if (manager)
        manager->addSoundObject(made);
    return made;
}

// Without the class manager the pool stays null, and a later call tries again.
void SoundObject::initMemory() {
    if (!mMemoryPool && classManager)
        mMemoryPool = createMemoryPool(int(sizeof(SoundObject)), kSoundObjectsPerChunk * int(sizeof(SoundObject)), false, 0);
}

void SoundObject::operator delete(void* block) {
    if (!mMemoryPool) {
        reportNoPool();
        return;
    }
    mMemoryPool->free(block);
}

// A manager destroyed earlier has cleared mManager through forgetManager, so the removal is never
// called on a dead manager.
SoundObject::~SoundObject() {
    if (mManager)
        mManager->removeSoundObject(this);
    for (gw::IPerformance* performance : m_performances)
        delete performance;
}

// The template lives only for this call. A null one still goes to the other add, so each script
// takes exactly one index.
void SoundObject::add(const std::string& soundScript) {
    gw::IPerformanceTemplate* parsed = gw::IPerformanceTemplate::create();
    // A script that does not parse leaves the template empty, and so the entry.
    if (parsed && gw::soundEngine)
        gw::soundEngine->parseSoundScript(soundScript, parsed);
    add(parsed);
    delete parsed;
}

void SoundObject::add(gw::IPerformanceTemplate* performanceTemplate) {
    gw::IPerformance* performance = performanceTemplate ? gw::IPerformance::create() : nullptr;
    if (performance && !performance->load(performanceTemplate)) {
        delete performance;
        performance = nullptr;
    }
    // Null is pushed too, so indexes follow the order of the add calls: if the second of three
    // fails, getPerformance(1) is null and the third stays at 2.
    m_performances.push_back(performance);
}

// Null means either an index past the end or an empty entry; a caller cannot tell which.
gw::IPerformance* SoundObject::getPerformance(unsigned int index) {
    return index < m_performances.size() ? m_performances[index] : nullptr;
}

void SoundObject::play() {
    for (gw::IPerformance* performance : m_performances)
        if (performance)
            performance->play();
}

void SoundObject::stop() {
    for (gw::IPerformance* performance : m_performances)
        if (performance)
            performance->stop();
}

void SoundObject::setModifier(unsigned int index, float value) {
    for (gw::IPerformance* performance : m_performances)
        if (performance)
            performance->setModifier(index, value);
}

void SoundObject::setTransform(const Mat4* transformation) {
    for (gw::IPerformance* performance : m_performances)
        if (performance)
            performance->setTransform(transformation);
}

void SoundObject::setObject(IObject* object) {
    for (gw::IPerformance* performance : m_performances)
        if (performance)
            performance->setObject(object);
}

void SoundObject::attachToListener(bool attach) {
    for (gw::IPerformance* performance : m_performances)
        if (performance)
            performance->attachToListener(attach);
}

}  // namespace quor::tal2::world
