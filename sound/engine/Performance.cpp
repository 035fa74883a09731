/*
 * Builds one patch from each patch template that loads, then passes every command on to them.
 * Calls without a patch index reach all patches in their stored order; those with one go through
 * patchAt and do nothing when it is out of range.
 */
#include "sound/engine/Performance.h"

#include "sound/engine/PerformanceTemplate.h"

#include <algorithm>

namespace quor::gw {

// The body runs before the members are destroyed, so the patches still exist when they are
// stopped.
Performance::~Performance() { stop(); }

bool Performance::load(IPerformanceTemplate* performanceTemplate) {
    // The cast gives null for a null template as well as for one of another class.
    auto* patches = dynamic_cast<PerformanceTemplate*>(performanceTemplate);
    if (!patches)
        return false;
    patches->begin();
    while (ISoundPatchTemplate* patchTemplate = patches->next()) {
        auto patch = std::make_unique<SoundPatch>();
        // A patch that fails to load leaves no gap: if the second of three fails, the third gets
        // index 1.
        if (patch->load(patchTemplate))
            m_patches.push_back(std::move(patch));
    }
    // Patches are appended, so those of an earlier load stay and count in this result too.
    return !m_patches.empty();
}

void Performance::play(unsigned int patch) {
    if (SoundPatch* found = patchAt(patch))
        found->play();
}

void Performance::play() {
    forEach([](SoundPatch& patch) { patch.play(); });
}

void Performance::stop() {
    forEach([](SoundPatch& patch) { patch.stop(); });
}

void Performance::update(float seconds) {
    forEach([&](SoundPatch& patch) { patch.update(seconds); });
}

bool Performance::isPlaying() {
    return std::any_of(m_patches.begin(), m_patches.end(), [](const auto& patch) { return patch->isPlaying(); });
}

void Performance::setModifier(unsigned int modifier, float value) {
    forEach([&](SoundPatch& patch) { patch.setModifier(modifier, value); });
}

void Performance::setModifier(unsigned int patch, unsigned int modifier, float value) {
    if (SoundPatch* found = patchAt(patch))
        found->setModifier(modifier, value);
}

void Performance::setPosition(const tal2::Vec3& position) {
    forEach([&](SoundPatch& patch) { patch.setPosition(position); });
}

void Performance::setTransform(const tal2::Mat4* transformation) {
    forEach([&](SoundPatch& patch) { patch.setTransform(transformation); });
}

void Performance::setObject(tal2::world::IObject* object) {
    forEach([&](SoundPatch& patch) { patch.setObject(object); });
}

void Performance::attachToListener(bool attach) {
    forEach([&](SoundPatch& patch) { patch.attachToListener(attach); });
}

}  // namespace quor::gw
