#pragma once
// SoundObject: the one world sound object. It owns a list of performances, one entry per add (empty
// where a script or template gave nothing), and passes play, stop, modifiers and placement on to every
// non-empty entry. Sound objects live in blocks of one fixed-block pool.
#include "world/api/ISoundObject.h"

#include <vector>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class SoundObjectManager;

class SoundObject : public ISoundObject {
public:
    ~SoundObject() override;

    // An empty sound object in a block of the pool; "mem err" and null without the pool. The manager
    // (when given) lists it until it is deleted.
    static SoundObject* create(SoundObjectManager* manager = nullptr);
    // Makes the pool once: one block per sound object, 1,024 blocks per chunk.
    static void initMemory();

    void add(const std::string& soundScript) override;
    void add(gw::IPerformanceTemplate* performanceTemplate) override;
    gw::IPerformance* getPerformance(unsigned int index) override;
    void play() override;
    void stop() override;
    void setModifier(unsigned int index, float value) override;
    void setTransform(const Mat4* transformation) override;
    void setObject(IObject* object) override;
    void attachToListener(bool attach) override;

    // The manager that lists it is going.
    void forgetManager(const SoundObjectManager* manager) {
        if (mManager == manager)
            mManager = nullptr;
    }

    // Blocks come from the pool and go back to it; without the pool a block is kept ("mem err").
    static void* operator new(std::size_t, void* block) { return block; }
    static void operator delete(void*, void*) {}
    static void operator delete(void* block);

    // Never destroyed once made.
    static IMemoryPool* mMemoryPool;

private:
    explicit SoundObject(SoundObjectManager* manager) : mManager(manager) {}

    std::vector<gw::IPerformance*> m_performances;  // owned; null entries are empty
    SoundObjectManager* mManager;
};

}  // namespace quor::tal2::world
