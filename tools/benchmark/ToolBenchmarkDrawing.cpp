// The benchmark's status line and its path drawn as a line list.
#include "tools/benchmark/ToolBenchmark.h"

#include "fx/api/IFont.h"
#include "geom/api/IBSpline.h"
#include "rend/api/IRenderer.h"
#include "rend/api/VertexFormat.h"

#include <cstdint>
#include <cstring>

namespace quor::tal2::tool {

namespace {

// The line block: position and diffuse colour, 16 bytes a vertex.
constexpr unsigned int kLineBlockFormat = rend::BF_STATIC;
constexpr unsigned int kLineVertexFormat = rend::VF_POSITION | rend::VF_DIFFUSE;

struct LineVertex {
    float x, y, z;
    // The diffuse colour as the vertex format packs it (alpha, red, green, blue from the top byte down).
    std::uint32_t colour;
};
static_assert(sizeof(LineVertex) == rend::getVertexStride(kLineVertexFormat));

// The path is drawn in blue.
constexpr std::uint32_t kLineColour = 0xFF;

LineVertex lineVertex(const Vec3& p) { return {p.x, p.y, p.z, kLineColour}; }

// The status line sits 50 pixels from the viewport's left and 32 above its bottom.
constexpr float kTextLeft = 50.0f;
constexpr float kTextAboveBottom = 32.0f;

}  // namespace

void ToolBenchmark::draw(fx::IFont* font, rend::IRenderView*) {
    if (!mActive || !rend::renderer)
        return;
    unsigned int x = 0, y = 0, width = 0, height = 0;
    rend::renderer->getViewport(x, y, width, height);
    if (font)
        font->draw(float(x) + kTextLeft, float(y) + float(height) - kTextAboveBottom, statusText());
    if (!mShowSpline || !mSpline || !prepareLine())
        return;
    rend::renderer->setVertexBlock(mLineBlock, 0);
    rend::renderer->drawBlock(rend::BP_LINELIST, 0, 0);
}

bool ToolBenchmark::prepareLine() {
    if (!mLineBlock) {
        rend::renderer->beginBlockCluster("", 0, 0, "");
        mLineBlock.reset(rend::renderer->createVertexBlock(kLineBlockFormat, kLineVertexFormat, kPathVertices));
        rend::renderer->endBlockCluster();
        mLineFilled = false;
        if (!mLineBlock)
            return false;
    }
    if (mLineFilled)
        return true;
    // Filled once, unlocked at once; a block that cannot be locked is tried again on the next frame and
    // never drawn unfilled.
    void* data = nullptr;
    if (!mLineBlock->lock(&data, 0, 0) || !data)
        return false;
    auto* bytes = static_cast<unsigned char*>(data);
    const float start = mSpline->getMinParameter();
    const float step = (mSpline->getMaxParameter() - start) / float(kPathSamples);
    mSpline->resetCoherence(mCursor.get(), true);
    Vec3 previous(0.0f, 0.0f, 0.0f);  // the first segment starts at the origin
    for (int i = 0; i < kPathSamples; ++i) {
        const float s = start + step * float(i);
        mSpline->moveCoherence(mCursor.get(), s);
        const Vec3 point = mSpline->evaluate(s, mCursor.get());
        const LineVertex segment[2] = {lineVertex(previous), lineVertex(point)};
        std::memcpy(bytes + sizeof(segment) * std::size_t(i), segment, sizeof(segment));
        previous = point;
    }
    mLineFilled = mLineBlock->unlock(true);
    return mLineFilled;
}

}  // namespace quor::tal2::tool
