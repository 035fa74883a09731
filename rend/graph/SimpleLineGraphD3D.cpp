#include "rend/graph/SimpleLineGraphD3D.h"

#include "rend/debug/DebugDraw.h"
#include "rend/graph/PlacedRun.h"
#include "rend/states/States.h"

#include <algorithm>

namespace quor::tal2::rend {

namespace {

constexpr float kMinMaxDepth = 0.2f;
constexpr unsigned int kMinMaxVertices = 4;

}  // namespace

SimpleLineGraphD3D::SimpleLineGraphD3D(short sampleCount)
    : SimpleLineGraphBase(sampleCount), mVertices(2 * std::size_t(mSampleCount), kBlankVertex),
      mBlock(makeGraphBlock(unsigned(mSampleCount) + kMinMaxVertices)) {}

SimpleLineGraphD3D::~SimpleLineGraphD3D() = default;

void SimpleLineGraphD3D::addSample(float value) {
    SimpleLineGraphBase::addSample(value);
    const int slot = mWriteIndex == 0 ? mSampleCount - 1 : mWriteIndex - 1;
    const MyScreenVertexDif1 v{float(mRect.left), rowOf(value), kGraphDepth, 1.0f, colourOf(value)};
    mVertices[std::size_t(slot)] = v;
    mVertices[std::size_t(slot + mSampleCount)] = v;
}

void SimpleLineGraphD3D::setMinMaxY(float minimum, float maximum) {
    SimpleLineGraphBase::setMinMaxY(minimum, maximum);
    std::fill(mVertices.begin(), mVertices.end(), kBlankVertex);
}

void SimpleLineGraphD3D::renderGraph() {
    if (!renderer)
        return;
    auto* out = lockVertices<MyScreenVertexDif1>(mBlock.get());
    if (!out)
        return;
    if (mShowMinMax) {
        const float left = float(mRect.left), right = float(mRect.right);
        const float high = clampedRow(mObservedMax, mRect, mMinY, mMaxY);
        const float low = clampedRow(mObservedMin, mRect, mMinY, mMaxY);
        // The fourth is transparent, so the alpha test hides the segment from it to the first sample.
        out[0] = {right, high, kMinMaxDepth, 1.0f, mNormal};
        out[1] = {left, high, kMinMaxDepth, 1.0f, mNormal};
        out[2] = {left, low, kMinMaxDepth, 1.0f, mNormal};
        out[3] = {right, low, kMinMaxDepth, 1.0f, Color32(0, 0, 0, 0)};
    }
    // The oldest sample first: one run of the doubled ring, each vertex moved to its column as it is copied.
    const float step = float(mRect.right - mRect.left) / float(mSampleCount);
    copyPlacedRun(out + kMinMaxVertices, mVertices.data() + mWriteIndex, step, mSampleCount);
    mBlock->unlock(true);
    States::push();
    setGraphStates();
    States::setAlphaTestEnable(true);
    States::setAlphaTestFunc(DSFGreaterEqual);
    States::setAlphaTestRef(255);
    renderer->setVertexBlock(mBlock.get(), 0);
    // From the first minimum-and-maximum vertex every sample follows, so the strip is longer by those four.
    // A graph of one sample has no segment; a count of 0 would draw the whole block.
    const unsigned int samples = unsigned(mSampleCount);
    if (mShowMinMax)
        renderer->drawBlock(BP_LINESTRIP, 0, samples + kMinMaxVertices - 1);
    else if (samples > 1)
        renderer->drawBlock(BP_LINESTRIP, kMinMaxVertices, samples - 1);
    States::pop();
}

}  // namespace quor::tal2::rend
