/*
 * Keeps the stacked samples in one flat ring, series after series within a column, together with
 * the colours, range and rectangle that rowOf and the drawing class use.
 */
#include "rend/graph/SimpleBlockGraphBase.h"

#include "rend/graph/GraphDraw.h"

#include <algorithm>

namespace quor::tal2::rend {

// Both counts are raised to at least 1, so the ring is never empty and the modulo in addSamples
// never divides by zero.
SimpleBlockGraphBase::SimpleBlockGraphBase(short columnCount, short seriesCount)
    : mColours(std::size_t(std::max<short>(seriesCount, 1))),
      mSamples(std::size_t(std::max<short>(columnCount, 1)) * std::size_t(std::max<short>(seriesCount, 1))),
      mColumnCount(std::max<short>(columnCount, 1)), mSeriesCount(std::max<short>(seriesCount, 1)) {
    resetSamples();
}

void SimpleBlockGraphBase::addSamples(const float* values) {
    std::copy(values, values + mSeriesCount, mSamples.begin() + mWriteIndex);
    // The index counts floats, not columns: with 4 columns of 3 series it runs 0, 3, 6, 9 and back
    // to 0.
    mWriteIndex = short((mWriteIndex + mSeriesCount) % (int(mColumnCount) * mSeriesCount));
}

bool SimpleBlockGraphBase::setDimensions(const tagRECT& rect) {
    if (!(rect.top < rect.bottom && rect.left < rect.right))
        return false;
    mRect = rect;
    return true;
}

void SimpleBlockGraphBase::setColors(const Color32* colours) {
    std::copy(colours, colours + mSeriesCount, mColours.begin());
}

void SimpleBlockGraphBase::setMinMaxY(float minimum, float maximum) {
    mMinY = minimum;
    mMaxY = maximum;
}

void SimpleBlockGraphBase::resetSamples() { std::fill(mSamples.begin(), mSamples.end(), 0.0f); }

float SimpleBlockGraphBase::rowOf(float value) const { return clampedRow(value, mRect, mMinY, mMaxY); }

}  // namespace quor::tal2::rend
