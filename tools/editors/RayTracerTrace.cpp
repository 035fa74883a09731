// Tracing one object: its sample blocks in batches, each batch's sample-light pairs drawn as cells of the
// target from the sample toward the light, read back once, and the lit share of each cell turned into the
// sample's grey value.
#include "core/ClassManager.h"
#include "core/Debug.h"
#include "fx/api/IFont.h"
#include "geom/api/IGeometry.h"
#include "io/console/InputHandler.h"
#include "io/file/System.h"
#include "rend/api/IRenderer.h"
#include "rend/api/RenderModes.h"
#include "tools/api/ToolHost.h"
#include "tools/editors/RayTracer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/object/ObjectTree.h"

#include <cstdio>
#include <cstring>

namespace quor::tal2::tool {

namespace tracer_trace {
namespace {

// Radians in one degree: a fov of 90 becomes about 1.5708.
constexpr float kDegrees = 0.0174533f;

// The aspect is 1 because cells are square, and the near plane is tiny so that occluders close to
// the sample are not cut away. Null without a class manager or when creation fails; drawCell then
// skips the light.
rend::IRenderView* newLightView(const RayTraceLight& light) {
    auto* view = classManager ? static_cast<rend::IRenderView*>(
                                    classManager->createInstance(rend::CID_RenderView, rend::IID_IRenderView, nullptr))
                              : nullptr;
    if (view) {
        view->setFieldOfView(light.fov * kDegrees);
        view->setNearPlane(0.001f);
        view->setAspect(1.0f);
    }
    return view;
}

// Formats one progress line; text beyond 159 characters is cut. The values must match the format,
// as for printf.
std::string line(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace
}  // namespace tracer_trace

using namespace tracer_trace;

// One light with either kind of shadow is enough. It is asked after gatherLights, so the object's
// lamps count too.
bool RayTracer::shadowsAreOn() const {
    for (const RayTraceLight& light : mLights)
        if (light.selfShadowing || light.objectShadows)
            return true;
    return false;
}

// Returns false when the geometry has no active light sampling. After begin has succeeded the code
// runs through to endTrace and end, so a new early return in between would leave the sampling open
// and the lamps in the list.
bool RayTracer::traceObject(Object& object) {
    geom::IGeometry* geometry = world::getGeometry(object.object);
    auto* sampleable = geometry ? static_cast<geom::ILightSampleable2*>(
                                      geometry->queryInterface(geom::IID_ILightSampleable2))
                                : nullptr;
    geom::ILightSampling2* sampling = sampleable && sampleable->isActive() ? sampleable->begin() : nullptr;
    if (!sampling)
        return false;
    rend::IRenderer* renderer = rend::renderer;
    // A stop requested during an earlier trace must not end this one.
    abortLightMapRendering = false;
    Run run;
    run.traced = &object;
    run.sampling = sampling;
    run.typedKeys = static_cast<unsigned int>(io::InputHandler::mNumConsoleKeys);
    if (renderer)
        renderer->getViewport(run.viewport[0], run.viewport[1], run.viewport[2], run.viewport[3]);
    // Taken before gatherLights appends the object's lamps: endTrace cuts the list back to this
    // length, so they do not light the next object.
    const std::size_t lightCount = mLights.size();
    gatherLights(object.object, run.lamps);
    // Shadows need a renderer and the target; without them every light only lights.
    run.shadows = shadowsAreOn() && renderer && mTarget;
    if (run.shadows && !treeIsCurrent())
        gatherObjects(object);
    // Blocks of 16 give 3 * (1024 + 1) = 3075 entries. A batch uses at most one entry for each
    // cell, here 1024, so the light and sample index stays inside.
    const unsigned int tableSize = 3 * (kTargetSize * kTargetSize / (mBlockSize * mBlockSize) + 1);
    run.samples.resize(tableSize);
    run.diffuse.assign(tableSize, 0.0f);
    run.pixels = mBlockSize * mBlockSize;
    if (renderer && renderer->getMultiSampleMode() == rend::MSM2SamplesMultiSampleLinearQuinCunx)
        run.pixels *= 2;
    // Blocks of 16 give 32 cells a row. A size that does not divide 512 leaves a strip unused: 24
    // gives 21 cells and 8 spare texels.
    run.cells = kTargetSize / mBlockSize;
    // Views are made after the lamps have joined the list, so lamps get one as well.
    if (run.shadows)
        for (RayTraceLight& light : mLights)
            light.renderView.reset(newLightView(light));
    world::IObject* camera = world::objectManager ? world::objectManager->getCamera() : nullptr;
    if (camera) {
        const Pos3 at = camera->getAbsolutePosition();
        run.camera = Vec3(at.x, at.y, at.z);
    }
    run.blocks = sampling->getNumBlocks();
    // mStartLightmap counts from 1, so 1 means block 0. A start past the last block leaves the
    // loop empty.
    unsigned int first = mStartLightmap - 1, last = run.blocks;
    if (mStartLightmap == 0)
        first = last;  // the first block would come before block 0: nothing is traced
    // Overrides the start block: only the block under the camera is traced, looked up relative to
    // the object's position, or block 0 when none holds the point.
    if (mOnlyNearest && run.blocks > 0) {
        first = getNearestBlock(run.camera - object.position, sampling);
        last = first + 1;
    }
    for (unsigned int block = first; block < last; ++block)
        run.total += sampling->getBlock(block).sampleCount;
    run.remaining = run.total;
    run.start = io::System::getExactTime();
    // An exact byte comparison. A matrix that merely equals the identity, say with a negative
    // zero, just takes the longer path through the transformation.
    run.identity = std::memcmp(&object.transformation, &Mat4::getIdentity(), sizeof(Mat4)) == 0;
    traceBlocks(run, first, last);
    endTrace(run, lightCount);
    return sampleable->end(sampling);
}

// The lights share the cells of a batch: with 1024 cells and 3 lights a batch takes 341 samples
// and uses 1023 cells.
void RayTracer::traceBlocks(Run& run, unsigned int first, unsigned int last) {
    const unsigned int perBatch =
        mLights.empty() ? run.cells * run.cells : run.cells * run.cells / static_cast<unsigned int>(mLights.size());
    for (run.block = first; run.block < last; ++run.block) {
        unsigned int left = run.sampling->getBlock(run.block).sampleCount;
        while (left > 0) {
            // No offset is passed, so the sampling object itself keeps track of which samples come
            // next. Getting none ends the block, which would otherwise loop forever.
            const unsigned int n =
                run.sampling->getSamples(run.block, std::min(perBatch, left), run.samples.data());
            if (n == 0)
                break;
            if (toolHost)
                toolHost->handleWinMessages();
            // A key typed while the messages were handled stops the trace after this batch.
            if (io::InputHandler::mNumConsoleKeys != static_cast<int>(run.typedKeys))
                abortLightMapRendering = true;
            run.batchStart = io::System::getExactTime();
            processBatch(run, n);
            // The minimum keeps these unsigned counts from wrapping below 0.
            left -= std::min(left, n);
            run.remaining -= std::min(run.remaining, n);
            // Must come before writeBack: it ends the frame and takes mTarget off the device,
            // after which the cells can be copied.
            if (run.shadows)
                showProgress(run, n);
            writeBack(run, n);
            // Tested only after writeBack, so the batch in hand is kept when the trace stops.
            if (abortLightMapRendering)
                return;
        }
    }
}

// Needs the frame that processBatch opened, so it is called only with shadows on. It then draws
// the text in a frame of its own on the normal target.
void RayTracer::showProgress(Run& run, unsigned int count) {
    rend::IRenderer& renderer = *rend::renderer;
    renderer.endFrame();
    renderer.setRenderTarget(nullptr, renderer.getDepthBuffer());
    renderer.clearSurface(kClearColour | kClearDepth, 0xFF000000u, 1.0f, 0);
    renderer.beginFrame();
    renderer.setViewport(run.viewport[0], run.viewport[1], run.viewport[2], run.viewport[3]);
    if (fx::IFont* font = getFont()) {
        const double now = io::System::getExactTime();
        const unsigned int done = run.total - run.remaining;
        const double sinceBatch = now - run.batchStart, sinceStart = now - run.start;
        // A rate over no time shows 0, and then no time left.
        const int rate = sinceBatch > 0.0 ? static_cast<int>(count / sinceBatch) : 0;
        // The time left uses the average since the start, not the last batch: 500 samples in 10
        // seconds are 50 a second, so 1000 remaining show 20sec.
        const double perSecond = sinceStart > 0.0 ? done / sinceStart : 0.0;
        const std::string left = perSecond > 0.0 ? getTime(static_cast<unsigned int>(run.remaining / perSecond)) : "";
        const world::IObjectTemplate* kind = run.traced->object ? run.traced->object->getTemplate() : nullptr;
        std::vector<std::string> lines{line("%.2f%%", run.total ? 100.0 * done / run.total : 100.0),
            line("Current:%s    %d / %d objects", kind ? kind->getName().c_str() : "", int(traceObjectCount + 1),
                int(traceObjectTotal ? traceObjectTotal : 1))};
        if (!mOnlyNearest)
            lines.push_back(line("%d / %d blocks", int(run.block + 1), int(run.blocks)));
        lines.push_back(line("%d / %d samples", int(done), int(run.total)));
        lines.push_back(line("%d samples/sec", rate));
        lines.push_back(left.empty() ? std::string(" left") : left + " left");
        font->setColor(rend::Color32::fromArgb(0xFFFFFFFFu));
        font->setScale(Vec2(2.0f, 2.0f));
        for (std::size_t i = 0; i < lines.size(); ++i)
            font->draw(50.0f, 30.0f + 40.0f * static_cast<float>(i), lines[i]);
        font->setColor(rend::Color32::fromArgb(0xFF000000u));
        font->setScale(Vec2(1.0f, 1.0f));
    }
    renderer.endFrame();
    renderer.update();
}

void RayTracer::endTrace(Run& run, std::size_t lightCount) {
    if (rend::IRenderer* renderer = rend::renderer) {
        // The viewport is restored after the target, because binding a target in Direct3D 8 resets
        // it.
        renderer->setRenderTarget(nullptr, renderer->getDepthBuffer());
        renderer->setViewport(run.viewport[0], run.viewport[1], run.viewport[2], run.viewport[3]);
        renderer->clearSurface(kClearColour | kClearDepth, 0xFF000000u, 1.0f, 0);
        renderer->update();
    }
    // The lamps of this object go with it.
    mLights.resize(lightCount);
}

}  // namespace quor::tal2::tool
