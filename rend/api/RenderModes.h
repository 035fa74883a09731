#pragma once
// How the device processes vertices and how it samples, with their text forms. Writing puts the text form and
// nothing for a value without one. Reading takes one blank-delimited word: a behaviour matches its names
// without regard to case and an unknown word leaves the value; a sample mode matches exactly and an unknown
// word gives MSM_UNNAMED.
#include <iosfwd>

namespace quor::tal2::rend {

enum DeviceBehaviourMode : unsigned int {
    DBMHardwareVertexProcessing = 1,
    DBMMixedVertexProcessing = 2,
    DBMPureDevice = 3,
    DBMSoftwareVertexProcessing = 4,
};

// One bit per mode: sample patterns up to 1024, prefilter formats from 2048.
enum MultiSampleMode : unsigned int {
    MSMNone = 1,
    MSM2SamplesMultiSampleLinear = 2,
    MSM2SamplesMultiSampleLinearQuinCunx = 4,
    MSM2SamplesSuperSampleHorizontalLinear = 8,
    MSM2SamplesSuperSampleVerticalLinear = 16,
    MSM4SamplesMultiSampleLinear = 32,
    MSM4SamplesMultiSampleGaussian = 64,
    MSM4SamplesSuperSampleLinear = 128,
    MSM4SamplesSuperSampleGaussian = 256,
    MSM9SamplesMultiSampleGaussian = 512,
    MSM9SamplesSuperSampleGaussian = 1024,
    MSMPrefilterDefault = 2048,
    MSMPrefiter_XRGB_1555 = 4096,
    MSMPrefilter_RGB_565 = 8192,
    MSMPrefilter_XRBG_8888 = 16384,
    MSMPrefilter_ARGB_8888 = 32768,
    MSM_UNNAMED = 65536,
};

// The primitive kinds of the draw calls, numbered as the device's.
enum BlockPrimitive : int {
    BP_POINTLIST = 1,
    BP_LINELIST = 2,
    BP_LINESTRIP = 3,
    BP_TRIANGLELIST = 4,
    BP_TRIANGLESTRIP = 5,
    BP_TRIANGLEFAN = 6,
};

// The buffers clearSurface clears; other bits are ignored.
enum ClearFlags : unsigned int { CLEAR_TARGET = 1, CLEAR_ZBUFFER = 2, CLEAR_STENCIL = 4 };

std::ostream& operator<<(std::ostream& out, DeviceBehaviourMode mode);
std::istream& operator>>(std::istream& in, DeviceBehaviourMode& mode);
std::ostream& operator<<(std::ostream& out, MultiSampleMode mode);
std::istream& operator>>(std::istream& in, MultiSampleMode& mode);

}  // namespace quor::tal2::rend
