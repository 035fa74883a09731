#pragma once
// A scrolling graph of one value per frame: a ring of the last samples, their observed range, a fixed range,
// thresholds that colour samples, and the rectangle it fills. The drawing class turns samples into vertices.
#include "platform/mac/Win32Types.h"
#include "rend/api/Color32.h"

#include <vector>

namespace quor::tal2::rend {

class SimpleLineGraphBase {
public:
    explicit SimpleLineGraphBase(short sampleCount);
    virtual ~SimpleLineGraphBase() = default;

    // Widens the observed range (the first sample also fills the whole ring) and stores the value.
    virtual void addSample(float value);
    // False, changing nothing, unless top is above bottom and left is left of right.
    virtual bool setDimensions(const tagRECT& rect);
    virtual void setColor(Color32 normal) { mNormal = normal; }
    virtual void setColors(Color32 normal, Color32 below, Color32 above);
    virtual void useAutoRescale(bool on) { mAutoRescale = on; }
    virtual void setMinMaxY(float minimum, float maximum);
    // False unless low is below high.
    virtual bool setThresholds(float low, float high);
    virtual void useThreshold(bool on) { mUseThreshold = on; }
    // At most 10; drawing does not use it.
    virtual bool setLineWidth(unsigned char width);
    // Forgets the observed range; the ring and the write index stay.
    virtual void resetSamples();
    virtual void renderGraph() = 0;
    virtual void showMinMax(bool on) { mShowMinMax = on; }

    short getSampleCount() const { return mSampleCount; }
    short getWriteIndex() const { return mWriteIndex; }
    float getSample(int slot) const { return mSamples[std::size_t(slot)]; }
    float getObservedMinimum() const { return mObservedMin; }
    float getObservedMaximum() const { return mObservedMax; }
    unsigned char getLineWidth() const { return mLineWidth; }

protected:
    // The row of a value: by the observed range when rescaling, else by the fixed range (held to the edges).
    float rowOf(float value) const;
    // The colour of a value by the thresholds, while they are in use.
    Color32 colourOf(float value) const;

    bool mShowMinMax = false;
    tagRECT mRect{};
    Color32 mNormal;
    Color32 mBelow{0, 0, 0, 0};
    Color32 mAbove{0, 0, 0, 0};
    bool mAutoRescale = false;
    std::vector<float> mSamples;
    short mSampleCount;
    float mLowThreshold = 0;
    float mHighThreshold = 0;
    float mMinY = 0;
    float mMaxY = 0;
    bool mUseThreshold = false;
    unsigned char mLineWidth = 1;
    short mWriteIndex = 0;
    float mObservedMin = 0;
    float mObservedMax = 0;
    bool mHaveSamples = false;
};

}  // namespace quor::tal2::rend
