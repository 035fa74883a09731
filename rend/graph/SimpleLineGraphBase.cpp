/*
 * Holds a line graph's samples in a ring and tracks the lowest and highest values seen beside a
 * fixed range. Samples update the ring and extremes; rowOf and colourOf then turn a value into a
 * screen row and a colour from the current settings.
 */
#include "rend/graph/SimpleLineGraphBase.h"

#include "rend/graph/GraphDraw.h"

#include <algorithm>
#include <limits>

namespace quor::tal2::rend {

SimpleLineGraphBase::SimpleLineGraphBase(short sampleCount)
    : mSamples(std::size_t(std::max<short>(sampleCount, 1))), mSampleCount(std::max<short>(sampleCount, 1)) {
    resetSamples();
}

void SimpleLineGraphBase::addSample(float value) {
    bool widened = false;
    if (value < mObservedMin) {
        mObservedMin = value;
        widened = true;
    } else if (value > mObservedMax) {
        mObservedMax = value;
        widened = true;
    }
    if (widened && !mHaveSamples) {
        // The first sample to move an extreme fills the whole ring, so the graph starts as a level
        // line rather than with stale values.
        std::fill(mSamples.begin(), mSamples.end(), value);
        mHaveSamples = true;
    }
    mSamples[std::size_t(mWriteIndex)] = value;
    mWriteIndex = short((mWriteIndex + 1) % mSampleCount);
}

bool SimpleLineGraphBase::setDimensions(const tagRECT& rect) {
    if (!(rect.top < rect.bottom && rect.left < rect.right))
        return false;
    mRect = rect;
    return true;
}

void SimpleLineGraphBase::setColors(Color32 normal, Color32 below, Color32 above) {
    mNormal = normal;
    mBelow = below;
    mAbove = above;
}

void SimpleLineGraphBase::setMinMaxY(float minimum, float maximum) {
    mMinY = minimum;
    mMaxY = maximum;
}

bool SimpleLineGraphBase::setThresholds(float low, float high) {
    // Written as a negation so that a NaN is refused too; the previous pair then stays in force.
    if (!(low < high))
        return false;
    mLowThreshold = low;
    mHighThreshold = high;
    return true;
}

bool SimpleLineGraphBase::setLineWidth(unsigned char width) {
    if (width > 10)
        return false;
    mLineWidth = width;
    return true;
}

// The ring's contents and write index are left alone; clearing mHaveSamples lets addSample refill
// the ring.
void SimpleLineGraphBase::resetSamples() {
    mObservedMin = std::numeric_limits<float>::max();
    mObservedMax = std::numeric_limits<float>::min();
    mHaveSamples = false;
}

float SimpleLineGraphBase::rowOf(float value) const {
    // With a fixed range of 0 to 50 and a rectangle from row 0 to 100, 20 lands on row 60 and 70
    // is held to row 0.
    return mAutoRescale ? scaledRow(value, mRect, mObservedMin, mObservedMax) : clampedRow(value, mRect, mMinY, mMaxY);
}

Color32 SimpleLineGraphBase::colourOf(float value) const {
    // Both comparisons are strict, so a value equal to a threshold keeps the normal colour.
    if (mUseThreshold && value < mLowThreshold)
        return mBelow;
    if (mUseThreshold && value > mHighThreshold)
        return mAbove;
    return mNormal;
}

}  // namespace quor::tal2::rend
