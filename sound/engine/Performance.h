#pragma once
// A performance: the sound patches of one performance template, in script order, steered together.
#include "sound/api/IPerformance.h"
#include "sound/engine/SoundPatch.h"

#include <memory>
#include <vector>

namespace quor::gw {

class Performance final : public IPerformance {
public:
    Performance() = default;
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;
    // Stops every patch first.
    ~Performance() override;

    // A template of another engine gives no patches.
    bool load(IPerformanceTemplate* performanceTemplate) override;
    ISoundPatch* getSoundPatch(unsigned int patch) override { return patchAt(patch); }
    SoundPatch* patchAt(unsigned int patch) const {
        return patch < m_patches.size() ? m_patches[patch].get() : nullptr;
    }
    // Nothing unless below the patch count.
    void play(unsigned int patch);
    void play() override;
    void stop() override;
    void update(float seconds);
    bool isPlaying();
    void setModifier(unsigned int modifier, float value) override;
    void setModifier(unsigned int patch, unsigned int modifier, float value);
    void setPosition(const tal2::Vec3& position);
    void setTransform(const tal2::Mat4* transformation) override;
    void setObject(tal2::world::IObject* object) override;
    void attachToListener(bool attach) override;
    unsigned int patchCount() const { return static_cast<unsigned int>(m_patches.size()); }

private:
    template <class F>
    void forEach(F call) {
        for (const auto& patch : m_patches)
            call(*patch);
    }

    std::vector<std::unique_ptr<SoundPatch>> m_patches;
};

}  // namespace quor::gw
