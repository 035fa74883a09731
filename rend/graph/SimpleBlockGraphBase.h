#pragma once
// A scrolling graph of columns, each a stack of one value per series: a ring of the last columns, one colour
// per series, a fixed range and the rectangle it fills. The drawing class turns columns into vertices.
#include "platform/mac/Win32Types.h"
#include "rend/api/Color32.h"

#include <vector>

namespace quor::tal2::rend {

class SimpleBlockGraphBase {
public:
    SimpleBlockGraphBase(short columnCount, short seriesCount);
    virtual ~SimpleBlockGraphBase() = default;

    // One value per series, as the next column; the oldest column leaves the graph.
    virtual void addSamples(const float* values);
    // False, changing nothing, unless top is above bottom and left is left of right.
    virtual bool setDimensions(const tagRECT& rect);
    // One colour per series.
    virtual void setColors(const Color32* colours);
    // Drawing does not use it.
    virtual void setBaseColor(Color32 colour) { mBaseColour = colour; }
    virtual void setMinMaxY(float minimum, float maximum);
    virtual void resetSamples();
    virtual void resetGraph() {}
    virtual void renderGraph() = 0;

    short getColumnCount() const { return mColumnCount; }
    short getSeriesCount() const { return mSeriesCount; }
    short getWriteIndex() const { return mWriteIndex; }

protected:
    // The row of a stacked value by the fixed range, held to the edges.
    float rowOf(float value) const;

    tagRECT mRect{};
    std::vector<Color32> mColours;
    Color32 mBaseColour{0, 0, 0, 0};
    std::vector<float> mSamples;
    short mColumnCount;
    short mSeriesCount;
    float mMinY = 0;
    float mMaxY = 0;
    short mWriteIndex = 0;
};

}  // namespace quor::tal2::rend
