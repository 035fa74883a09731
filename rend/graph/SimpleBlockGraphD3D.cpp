/*
 * Turns each column into vertices once, on arrival, and keeps them in a ring parallel to the
 * samples. Drawing only copies that ring into the block, starting at the oldest column and
 * shifting each column to its place.
 */
#include "rend/graph/SimpleBlockGraphD3D.h"

#include "rend/debug/DebugDraw.h"
#include "rend/states/States.h"

namespace quor::tal2::rend {

SimpleBlockGraphD3D::SimpleBlockGraphD3D(short columnCount, short seriesCount)
    : SimpleBlockGraphBase(columnCount, seriesCount), mVertices(mSamples.size() * 2, kBlankVertex),
      mBlock(makeGraphBlock(unsigned(mVertices.size()))) {}

SimpleBlockGraphD3D::~SimpleBlockGraphD3D() = default;

void SimpleBlockGraphD3D::addSamples(const float* values) {
    SimpleBlockGraphBase::addSamples(values);
    // The base has already moved the index on, so the new column is the one before it. With 4
    // columns of 3 series, index 6 means column 1, and 0 means it wrapped after column 3.
    const int column = mWriteIndex == 0 ? mColumnCount - 1 : mWriteIndex / mSeriesCount - 1;
    MyScreenVertexDif1* v = &mVertices[std::size_t(2 * mSeriesCount * column)];
    // Position, row and colour are fixed here; later changes of rectangle, range or colours reach
    // only columns added afterwards.
    const float left = float(mRect.left);
    float sum = 0.0f;
    for (int j = 0; j < mSeriesCount; ++j) {
        const Color32 colour = mColours[std::size_t(j)];
        v[2 * j] = {left, rowOf(sum), kGraphDepth, 1.0f, colour};
        sum += values[j];
        v[2 * j + 1] = {left, rowOf(sum), kGraphDepth, 1.0f, colour};
    }
}

void SimpleBlockGraphD3D::renderGraph() {
    if (!renderer)
        return;
    auto* out = lockVertices<MyScreenVertexDif1>(mBlock.get());
    if (!out)
        return;
    const float step = float(mRect.right - mRect.left) / float(mColumnCount);
    const std::size_t perColumn = std::size_t(2 * mSeriesCount);
    const int oldest = mWriteIndex / mSeriesCount;
    for (int c = 0; c < mColumnCount; ++c) {
        const MyScreenVertexDif1* column = &mVertices[std::size_t((c + oldest) % mColumnCount) * perColumn];
        for (std::size_t k = 0; k < perColumn; ++k) {
            MyScreenVertexDif1 v = column[k];
            // The offset goes onto a copy, as the stored x must stay at the left edge for the next
            // frame. In a 200 wide rectangle with 4 columns, the third drawn moves by 100.
            v.x += step * float(c);
            *out++ = v;
        }
    }
    mBlock->unlock(true);
    States::push();
    setGraphStates();
    States::setShadeMode(SMFlat);
    renderer->setVertexBlock(mBlock.get(), 0);
    // One segment per series and column: all the block holds.
    renderer->drawBlock(BP_LINELIST, 0, unsigned(mColumnCount) * unsigned(mSeriesCount));
    States::pop();
}

}  // namespace quor::tal2::rend
