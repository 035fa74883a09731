/*
 * Converts the two device mode enumerations to and from text, with one name table each that serves
 * both directions. Writing looks the value up and reading takes one blank-delimited word and looks
 * the text up. The two readers differ on purpose-relevant points: the behaviour reader ignores
 * case and keeps the old value on a miss, while the sample mode reader wants the exact spelling
 * and overwrites the old value.
 */
#include "rend/api/RenderModes.h"

#include "core/StringHelpers.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

namespace quor::tal2::rend {

namespace {

template <class Mode>
struct ModeName {
    Mode mode;
    const char* text;
};

// A behaviour without a row here can be neither written nor read by name.
constexpr ModeName<DeviceBehaviourMode> kBehaviours[] = {
    {DBMHardwareVertexProcessing, "DBMHardwareVertexProcessing"},
    {DBMMixedVertexProcessing, "DBMMixedVertexProcessing"},
    {DBMPureDevice, "DBMPureDevice"},
    {DBMSoftwareVertexProcessing, "DBMSoftwareVertexProcessing"},
};

// These texts are matched letter for letter, so changing one changes which console input is
// accepted.
constexpr ModeName<MultiSampleMode> kSampleModes[] = {
    {MSMNone, "MSMNone"},
    {MSM2SamplesMultiSampleLinear, "MSM2SamplesMultiSampleLinear"},
    {MSM2SamplesMultiSampleLinearQuinCunx, "MSM2SamplesMultiSampleLinearQuinCunx"},
    {MSM2SamplesSuperSampleHorizontalLinear, "MSM2SamplesSuperSampleHorizontalLinear"},
    {MSM2SamplesSuperSampleVerticalLinear, "MSM2SamplesSuperSampleVerticalLinear"},
    {MSM4SamplesMultiSampleLinear, "MSM4SamplesMultiSampleLinear"},
    {MSM4SamplesMultiSampleGaussian, "MSM4SamplesMultiSampleGaussian"},
    {MSM4SamplesSuperSampleLinear, "MSM4SamplesSuperSampleLinear"},
    {MSM4SamplesSuperSampleGaussian, "MSM4SamplesSuperSampleGaussian"},
    {MSM9SamplesMultiSampleGaussian, "MSM9SamplesMultiSampleGaussian"},
    {MSM9SamplesSuperSampleGaussian, "MSM9SamplesSuperSampleGaussian"},
    {MSMPrefilterDefault, "MSMPrefilterDefault"},
    {MSMPrefiter_XRGB_1555, "MSMPrefiter_XRGB_1555"},
    {MSMPrefilter_RGB_565, "MSMPrefilter_RGB_565"},
    {MSMPrefilter_XRBG_8888, "MSMPrefilter_XRBG_8888"},
    {MSMPrefilter_ARGB_8888, "MSMPrefilter_ARGB_8888"},
};

template <class Mode, std::size_t N>
std::ostream& writeName(std::ostream& out, const ModeName<Mode> (&names)[N], Mode mode) {
    for (const ModeName<Mode>& name : names)
        if (name.mode == mode)
            return out << name.text;
    // No row has this value: nothing is written and the stream's state stays as it was, so the
    // caller sees an empty text.
    return out;
}

// The row whose text matches the word; null for none.
template <class Mode, std::size_t N, class Match>
const ModeName<Mode>* findName(const ModeName<Mode> (&names)[N], const std::string& word, Match match) {
    for (const ModeName<Mode>& name : names)
        if (match(word, name.text))
            return &name;
    return nullptr;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, DeviceBehaviourMode mode) { return writeName(out, kBehaviours, mode); }

std::istream& operator>>(std::istream& in, DeviceBehaviourMode& mode) {
    std::string word;
    in >> word;
    const auto noCase = [](const std::string& a, const char* b) { return equalsIgnoreCase(a, b); };
    // The word "dbmpuredevice" finds DBMPureDevice; an empty or unknown word finds no row and
    // leaves the caller's mode alone.
    if (const auto* found = findName(kBehaviours, word, noCase))
        mode = found->mode;
    return in;
}

std::ostream& operator<<(std::ostream& out, MultiSampleMode mode) { return writeName(out, kSampleModes, mode); }

std::istream& operator>>(std::istream& in, MultiSampleMode& mode) {
    std::string word;
    in >> word;
    const auto exact = [](const std::string& a, const char* b) { return a == b; };
    const auto* found = findName(kSampleModes, word, exact);
    // The word "msmnone" differs from "MSMNone" in case, so it gives MSM_UNNAMED, as an empty word
    // does.
    mode = found ? found->mode : MSM_UNNAMED;
    return in;
}

}  // namespace quor::tal2::rend
