/*
 * Holds the settings of a patch between script and playback. Script commands write through the
 * interface in the order they are read, so each setter affects the buffer of the latest load.
 * SoundPatch::load later reads the records back by index and copies them into its own buffers and
 * controls.
 */
#pragma once
// The template of one sound patch as a script fills it: one data per sample buffer ("load" starts the next),
// each with every property the script set and the defaults for the rest.
#include "core/Vector.h"
#include "sound/api/IToneControl.h"
#include "sound/engine/SoundScriptTemplateEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

// Left untouched after load, a record describes a 3D one-shot at full volume, centred and read
// without streaming.
struct SoundPatchTemplateData {
    std::string m_fileName;
    bool m_is3D = true;
    // Set by stream(), which changes only this flag; the file name must come from a load before
    // it.
    bool m_stream = false;
    bool m_loop = false;
    StopFlag::Type m_stopFlag = StopFlag::Immediate;
    float m_volume = 1.0f;
    float m_pan = 0.0f;
    float m_minDistance = 1.0f;
    // Passed to the patch as a whole by SoundPatch::load, while volume, pan and the like go to the
    // buffer's own control.
    unsigned int m_randomPlay = 0;
    float m_randomStartPitchLow = 0.0f;
    float m_randomStartPitchHigh = 0.0f;
    // An offset in the axes of the object or transform that carries the patch;
    // SoundPatch::getPosition turns it with the matrix.
    tal2::Vec3 m_relativePosition{0.0f, 0.0f, 0.0f};
    // Has an effect only together with m_loop, since SoundPatch::setBufferControl combines the
    // two.
    bool m_doppler = true;
    int m_priority = 0;
    // Holds one name: a second addGroup replaces the first.
    std::string m_group;
    TriggerParam::Type m_trigger = TriggerParam::Default;
    // Null until the first beginEffect or Volume trigger. SoundPatch::setBufferControl asks it for
    // an effect for each destination row and skips a null one.
    std::unique_ptr<SoundScriptTemplateEffect> m_effect;
};

class ISoundPatchTemplate {
public:
    // Virtual because create() hands out the object as an interface pointer, and deleting it
    // through that must reach the derived class.
    virtual ~ISoundPatchTemplate() = default;
    // Starts a new buffer; the setters below write it (nothing before the first load).
    virtual void load(const std::string& file) = 0;
    virtual void stream() = 0;
    virtual void stereo() = 0;
    virtual void loop() = 0;
    virtual void setStopFlag(StopFlag::Type flag) = 0;
    virtual void volume(float value) = 0;
    virtual void pan(float value) = 0;
    virtual void minDistance(float value) = 0;
    virtual void priority(int value) = 0;
    // Volume marks volume effects as triggers; the others are the buffer's trigger.
    virtual void trigger(TriggerParam::Type type) = 0;
    virtual void randomStartPitch(float low, float high) = 0;
    virtual void randomPlay(unsigned int value) = 0;
    virtual void relativePosition(tal2::Vec3 position) = 0;
    virtual void dopplerOff() = 0;
    // Makes the effect object if the buffer has none; the effect calls below are lost without it.
    virtual void beginEffect() = 0;
    virtual void endEffect() = 0;
    virtual void controlDestination(CtrlDestParam::Type type, const std::string& text) = 0;
    virtual void controlSource(CtrlSrcParam::Type type, const std::string& text) = 0;
    virtual void envelope(EnvelopeParam::Type type) = 0;
    virtual void param(float value) = 0;
    virtual void paramController(unsigned int id) = 0;
    // Takes a non-const reference, so callers need a named string; the implementation only copies
    // from it.
    virtual void addGroup(std::string& name) = 0;
    // Null past the last buffer.
    virtual SoundPatchTemplateData* getTemplateData(unsigned int index) = 0;

    // The caller receives a new object to own, or null when memory runs out.
    static ISoundPatchTemplate* create();
};

// Cannot be copied because of its unique_ptr records, which also keeps m_currentData from pointing
// into another template.
class SoundPatchTemplate final : public ISoundPatchTemplate {
public:
    void load(const std::string& file) override;
    void stream() override {
        set([](SoundPatchTemplateData& d) { d.m_stream = true; });
    }
    void stereo() override {
        set([](SoundPatchTemplateData& d) { d.m_is3D = false; });
    }
    void loop() override {
        set([](SoundPatchTemplateData& d) { d.m_loop = true; });
    }
    void setStopFlag(StopFlag::Type flag) override {
        set([&](SoundPatchTemplateData& d) { d.m_stopFlag = flag; });
    }
    void volume(float value) override {
        set([&](SoundPatchTemplateData& d) { d.m_volume = value; });
    }
    void pan(float value) override {
        set([&](SoundPatchTemplateData& d) { d.m_pan = value; });
    }
    void minDistance(float value) override {
        set([&](SoundPatchTemplateData& d) { d.m_minDistance = value; });
    }
    void priority(int value) override {
        set([&](SoundPatchTemplateData& d) { d.m_priority = value; });
    }
    void trigger(TriggerParam::Type type) override;
    void randomStartPitch(float low, float high) override;
    void randomPlay(unsigned int value) override {
        set([&](SoundPatchTemplateData& d) { d.m_randomPlay = value; });
    }
    void relativePosition(tal2::Vec3 position) override {
        set([&](SoundPatchTemplateData& d) { d.m_relativePosition = position; });
    }
    void dopplerOff() override {
        set([](SoundPatchTemplateData& d) { d.m_doppler = false; });
    }
    void beginEffect() override;
    void endEffect() override;
    void controlDestination(CtrlDestParam::Type type, const std::string& text) override;
    void controlSource(CtrlSrcParam::Type type, const std::string& text) override;
    void envelope(EnvelopeParam::Type type) override;
    void param(float value) override;
    void paramController(unsigned int id) override;
    void addGroup(std::string& name) override {
        set([&](SoundPatchTemplateData& d) { d.m_group = name; });
    }
    SoundPatchTemplateData* getTemplateData(unsigned int index) override;

private:
    // Runs the write on the current record and drops it before the first load, so a script that
    // opens with "volume" does no harm. Setters should go through here to keep that rule.
    template <class F>
    void set(F write) {
        if (m_currentData)
            write(*m_currentData);
    }
    // The current buffer's effects; null before any load or while it has none.
    SoundScriptTemplateEffect* effect() const { return m_currentData ? m_currentData->m_effect.get() : nullptr; }
    // Unlike effect(), creates the object when the current buffer has none; null only before the
    // first load.
    SoundScriptTemplateEffect* makeEffect();

    // Does not own: it points at the record held by the last element of m_templateData.
    SoundPatchTemplateData* m_currentData = nullptr;
    // In load order; the position here becomes the buffer index in SoundPatch.
    std::vector<std::unique_ptr<SoundPatchTemplateData>> m_templateData;
};

}  // namespace quor::gw
