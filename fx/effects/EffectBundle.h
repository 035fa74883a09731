#pragma once
// EffectBundle: the object of an effect bundle template. Its members' objects, above all emitters, start
// and stop with the bundle's start and stop messages; single members also by the player's fire, action and
// use inputs and by template messages 2 to 5, as their trigger sets say. A bundle with a depth window plays
// only while it is between the two depths under the water surface, and hears no messages. It lives for its
// time to live; one without counts its playing emitters and is skipped by updates while none plays.
// Bundles come from a pool of their own.
#include "world/api/IEffectBundleTemplate.h"
#include "world/template/Bundle.h"

#include <array>
#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class EffectBundleTemplate;

class EffectBundle final : public Bundle, public IEffectBundlePlaying, public IEffectBundleCollision {
public:
    explicit EffectBundle(const EffectBundleTemplate* bundleTemplate);
    ~EffectBundle() override;

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;
    // Creates the pool once: one block per bundle, 4,096 blocks per block array, chained when full.
    static IMemoryPool* initMemory();
    static IMemoryPool* mMemoryPool;

    // Starts the bundle once for each of its emitters that starts at creation.
    void init() override;
    void handleUpdate(float timeStep, unsigned int pass) override;
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;

    void addNumEmittersPlaying() override;
    void decNumEmittersPlaying() override;
    // The sound's modifiers at a start: 0 takes the second value, 1 the first.
    void setCollisionValues(float first, float second) override { mCollisionValues = {first, second}; }

    bool getInDepthWindow() const { return mInDepthWindow; }
    int getNumEmittersPlaying() const { return mNumEmittersPlaying; }
    float getTimeLeft() const { return mTimeLeft; }

private:
    const EffectBundleTemplate& effectTemplate() const;
    // Neither a life nor a depth window: the count of playing emitters decides the update flags.
    bool countsEmitters() const;
    void messageChildren(TemplateMessage message, IPlayer* player);
    void playSound();
    void followDepthWindow();
    // Particles off: only spawn-effect emitters hear the message.
    void messageSpawnEffects(TemplateMessage message, IPlayer* player);
    IEffectBundlePlaying* parentBundle() const;

    bool mInDepthWindow = false;
    int mNumEmittersPlaying = 0;
    float mTimeLeft = 0.0f;
    std::array<float, 2> mCollisionValues{0.0f, 0.0f};
};

}  // namespace quor::tal2::world
