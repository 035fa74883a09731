// One batch of a trace: for each light and sample a cell of the target, the scene's occluders drawn black from the
// sample's viewpoint toward the light over white; then the lit share of each cell gives the sample's value.
#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "platform/mac/D3D8Constants.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/math/Frustum.h"
#include "tools/editors/RayTracer.h"
#include "world/api/ILodObject.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplate.h"

#include <cmath>

namespace quor::tal2::tool {

namespace tracer_batch {
namespace {

// Row length in texels used by shadowOf when the lock reports no positive pitch; it equals the
// target's width.
constexpr unsigned int kPitchTexels = 512;
constexpr int kLockTries = 100;
constexpr float kEpsilon = 1.1920929e-7f;

// The view from the point toward the target: forward along it, right and up from the world's up.
Mat4 lookFrom(const Vec3& from, const Vec3& target) {
    // The rows are right, up, forward and position. drawSilhouettes reads row 3 back as the
    // viewpoint when it picks the nearest occluders.
    Mat4 view = Mat4::getIdentity();
    Vec3 forward = target - from;
    if (forward.getMagnitude() < kEpsilon)
        return view;
    forward.normalize();
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const float along = forward.dot(up);
    if (!(std::fabs(along - 1.0f) < kEpsilon || std::fabs(1.0f + along) < kEpsilon)) {
        Vec3 right, top;
        // For a forward of (0, 0, 1) right becomes (1, 0, 0) and top (0, 1, 0), which is the
        // identity's basis. Right needs normalizing because its length shrinks as forward nears
        // the vertical.
        right.cross(up, forward);
        right.normalize();
        top.cross(forward, right);
        top.normalize();
        view.at(0) = right;
        view.at(1) = top;
    }
    view.at(2) = forward;
    view.at(3) = from;
    return view;
}

// True when both hang below the same level-of-detail object. Such siblings stand for one thing at
// different detail, so one must not shadow the other. A null object or a missing parent gives
// false.
bool sharesALodParent(const world::IObject* a, const world::IObject* b) {
    const world::IObject* parent = a ? a->getParent() : nullptr;
    return parent && b && parent == b->getParent() && parent->getTemplate() &&
           parent->getTemplate()->getClassID() == world::CID_LodObjectTemplate;
}

// The placement is written into the geometry itself before the draw and stays there afterwards. A
// null geometry is skipped, so callers need not test for one.
void drawSilhouette(geom::IGeometry* geometry, const Mat4& at, rend::IRenderView* view,
    rend::IRenderContext* context) {
    if (!geometry)
        return;
    geometry->setTransformation(at);
    geometry->draw(view, context);
}

}  // namespace
}  // namespace tracer_batch

using namespace tracer_batch;

// Fills run.diffuse for each light and sample and, with shadows on, draws the matching cells. The
// frame begun here is left open: showProgress ends it, under the same run.shadows test, before
// writeBack reads the target.
void RayTracer::processBatch(Run& run, unsigned int count) {
    rend::IRenderer* renderer = rend::renderer;
    run.drawn = false;
    if (run.shadows) {
        // No depth surface is bound. Occluders all write the same black, so their order does not
        // matter, and lamps drawn after them overwrite it.
        renderer->setRenderTarget(mTarget.get(), nullptr);
        // White of alpha 0, in the device's form.
        renderer->clearSurface(kClearColour, rend::Color32(255, 255, 255, 0).deviceValue(), 1.0f, 0);
        renderer->beginFrame();
    }
    // The sample table is reused from batch to batch, so flags of the batch before must go; a
    // stale one would make writeBack skip the sample.
    for (unsigned int k = 0; k < count; ++k)
        run.samples[k].flag = 0;
    const Mat4& placed = run.traced->transformation;
    for (std::size_t l = 0; l < mLights.size(); ++l) {
        RayTraceLight& light = mLights[l];
        for (unsigned int k = 0; k < count; ++k) {
            geom::LightSample& sample = run.samples[k];
            // Cells run light by light. With 32 cells a row and 512 samples in the batch, light 1
            // and sample 3 give cell 515, which is column 3 of row 16. writeBack computes the same
            // index, so the two must change together.
            const unsigned int i = static_cast<unsigned int>(l) * count + k;
            // The start point is lifted off the surface along the normal, so that the surface it
            // lies on does not fill the view. The offset is applied before the placement, in the
            // object's own space.
            Vec3 from = sample.position + sample.normal * mSampleOffset;
            Vec3 normal = sample.normal;
            if (!run.identity) {
                placed.transformVec(from, from);
                placed.rotateVec(normal, normal);
            }
            // A negative limit turns this test off. Beyond the limit the sample gets plain
            // ambient, and the flag keeps writeBack from replacing it. The test does not involve
            // the light, so the outcome is the same for each one.
            if (mShadowsNearCamera >= 0.0f && (from - run.camera).getMagnitude() > mShadowsNearCamera) {
                sample.colour = Vec3(mAmbientIntensity, mAmbientIntensity, mAmbientIntensity);
                sample.flag = 1;
                continue;
            }
            // light.direction points toward the light, so a surface facing it gets 1 and one
            // turned away gets 0. For lamps this value is replaced below.
            run.diffuse[i] = clamp(normal.dot(light.direction), 0.0f, 1.0f);
            if (light.lamp) {
                const Vec3 toLamp = light.position - from;
                const float d = toLamp.getMagnitude();
                // The falloff is one minus the squared share of the radius: at distance 5 of
                // radius 10 it is 0.75, at the radius and beyond 0. A radius of 0 or less gives
                // ratio 1, hence no light, without dividing by it.
                const float ratio = light.radius > 0.0f ? d / light.radius : 1.0f;
                const float attenuation = clamp(1.0f - ratio * ratio, 0.0f, 1.0f);
                const Vec3 toward = d > 0.0f ? toLamp * (1.0f / d) : Vec3(0.0f, 0.0f, 0.0f);
                run.diffuse[i] = attenuation * clamp(normal.dot(toward), 0.0f, 1.0f);
            }
            // At shadow intensity 0 the blocked share would be multiplied by 0, so the cell is not
            // drawn. writeBack makes the same test before it reads a cell.
            if (run.shadows && light.shadowIntensity != 0.0f)
                drawCell(run, light, from, i, k);
        }
    }
}

void RayTracer::drawCell(Run& run, RayTraceLight& light, const Vec3& from, unsigned int cell, unsigned int sample) {
    if (!light.renderView)
        return;
    rend::IRenderer& renderer = *rend::renderer;
    // The viewport confines drawing to the cell's square: cell 515 with 32 cells a row and blocks
    // of 16 starts at texel (48, 256).
    renderer.setViewport((cell % run.cells) * mBlockSize, (cell / run.cells) * mBlockSize, mBlockSize, mBlockSize);
    Mat4 view;
    if (light.lamp) {
        const Vec3 toLamp = light.position - from;
        const float d = toLamp.getMagnitude();
        view = lookFrom(from, from + (d > 0.0f ? toLamp * (1.0f / d) : Vec3(0.0f, 0.0f, 0.0f)));
    } else if (light.direction == Vec3(0.0f, 1.0f, 0.0f)) {
        // Straight up, the cross product with the world's up would vanish, so a fixed basis of the
        // same handedness is used.
        view = Mat4::getIdentity();
        view.at(0) = Vec3(0.0f, 0.0f, 1.0f);
        view.at(1) = Vec3(1.0f, 0.0f, 0.0f);
        view.at(2) = Vec3(0.0f, 1.0f, 0.0f);
        view.at(3) = from;
    } else {
        view = lookFrom(from, from + light.direction);
    }
    light.renderView->setTransformation(view);
    light.renderView->setViewDistance(light.viewDistance);
    // Tells writeBack that the target holds something worth reading; while it stays false the copy
    // and the lock are skipped.
    run.drawn = true;
    drawSilhouettes(run, light, sample);
}

void RayTracer::drawSilhouettes(Run& run, RayTraceLight& light, unsigned int sample) {
    rend::IRenderStates* states = rend::renderStates;
    if (!states)
        return;
    rend::IRenderView* view = light.renderView.get();
    states->push();
    states->setTransform(D3DTS_VIEW, view->getViewMatrix());
    states->setTransform(D3DTS_PROJECTION, view->getProjectionMatrix());
    states->setFogEnable(false);
    // Paints everything in the texture factor's black, without lighting or fog. Culling is off, so
    // a face blocks light from either side. The alpha test drops texels of alpha 0, so holes in a
    // texture let light through.
    for (const auto& [state, value] : {std::pair<unsigned int, unsigned int>{D3DRS_CULLMODE, D3DCULL_NONE},
             {D3DRS_LIGHTING, 0}, {D3DRS_SPECULARENABLE, 0}, {D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_ALPHATESTENABLE, 1},
             {D3DRS_ALPHAREF, 0}, {D3DRS_ALPHAFUNC, D3DCMP_GREATER}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
             {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}, {D3DRS_TEXTUREFACTOR, 0}})
        states->setRenderState(state, value);
    // Colour comes from the factor alone and alpha from the texture alone, which gives the alpha
    // test the texture's cut-outs.
    states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    states->setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states->setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states->setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    rend::IRenderContext* context = mSilhouetteContext.get();
    Object& traced = *run.traced;
    if (light.objectShadows) {
        // The visible objects are fetched for every second sample; the odd one reuses them.
        if (sample % 2 == 0) {
            run.occluders.clear();
            getVisibleObjects(view->getFrustum(), run.occluders);
            if (run.occluders.size() > light.occluderLimit)
                getNearestObjects(run.occluders, view->getTransformation().at(3), light.occluderLimit);
        }
        // The traced object is left out here, compared by geometry, because selfShadowing decides
        // separately whether it is drawn.
        for (Object* occluder : run.occluders)
            if (occluder->geometry != traced.geometry && !sharesALodParent(occluder->object, traced.object))
                drawSilhouette(occluder->geometry, occluder->transformation, view, context);
    }
    if (light.selfShadowing)
        drawSilhouette(traced.geometry, traced.transformation, view, context);
    // This must run before the factor turns white below: meshes still held by the renderer would
    // otherwise be drawn in the wrong colour.
    if (geom::standardMeshRenderer)
        geom::standardMeshRenderer->drawSilhouettes();
    if (light.lamp) {
        // The lamps are drawn white: they never shadow their own light.
        states->setRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFFu);
        // shadowOf counts only black texels as blocked, so white over black makes that part of the
        // cell lit again. run.lamps holds the lamps gathered below the traced object.
        for (world::IObject* lamp : run.lamps)
            drawSilhouette(lamp->getGeometry(), lamp->getAbsoluteTransformation(), view, context);
        if (geom::standardMeshRenderer)
            geom::standardMeshRenderer->drawSilhouettes();
    }
    states->pop();
}

// Returns the blocked share of a cell, 0 for open and 1 for fully covered. Without read data it
// returns 0, which leaves the sample unshadowed.
float RayTracer::shadowOf(Run& run, const rend::TEX2DDATA* read, unsigned int cell) const {
    if (!read || !read->bits)
        return 0.0f;
    const auto* texels = static_cast<const std::uint32_t*>(read->bits);
    // The pitch comes in bytes and a texel takes four, so 2048 bytes make 512 texels.
    const unsigned int pitch = read->pitch > 0 ? static_cast<unsigned int>(read->pitch) / 4 : kPitchTexels;
    const unsigned int x0 = (cell % run.cells) * mBlockSize, y0 = (cell / run.cells) * mBlockSize;
    unsigned int black = 0;
    for (unsigned int y = y0; y < y0 + mBlockSize; ++y)
        for (unsigned int x = x0; x < x0 + mBlockSize; ++x)
            black += (texels[y * pitch + x] & 0x00FFFFFFu) == 0 ? 1 : 0;
    // With run.pixels at 256 and 64 black texels, lit is 192 and the share 0.25.
    const float lit = static_cast<float>(run.pixels) - static_cast<float>(black);
    const float s = 1.0f - lit / static_cast<float>(run.pixels);
    if (s < 0.0f || s > 1.0f)
        debugError() << "Invalid shadow factor value: " << s << ", visresult: " << lit
                     << ", blockSize: " << run.pixels;
    return clamp(s, 0.0f, 1.0f);
}

void RayTracer::writeBack(Run& run, unsigned int count) {
    bool allDone = true;
    for (unsigned int k = 0; k < count && allDone; ++k)
        allDone = run.samples[k].flag != 0;
    // Every sample already has its ambient colour, so nothing is read from the card, but the
    // samples must still be handed back.
    if (allDone) {
        run.sampling->updateSamples();
        return;
    }
    rend::TEX2DDATA data;
    const rend::TEX2DDATA* read = nullptr;
    if (run.shadows && run.drawn) {
        rend::IRenderer& renderer = *rend::renderer;
        if (!mSystemMemory || !renderer.copy(0, 0, mTarget.get(), mSystemMemory.get()))
            debugError() << "copy fail";
        // A failed lock is tried again, up to kLockTries times in a row. If none succeeds, read
        // stays null and the batch is finished without shadows.
        int tries = 0;
        while (mSystemMemory && tries < kLockTries &&
               !mSystemMemory->lock(nullptr, rend::TF_ARGB_8888, 0, data, rend::TLM_READONLY))
            ++tries;
        if (mSystemMemory && tries < kLockTries)
            read = &data;
        else
            debugError() << "RayTracer: the shadow cells could not be read; the batch is lit unshadowed";
    }
    for (unsigned int k = 0; k < count; ++k) {
        geom::LightSample& sample = run.samples[k];
        if (sample.flag)
            continue;
        float value = mAmbientIntensity;
        for (std::size_t l = 0; l < mLights.size(); ++l) {
            const RayTraceLight& light = mLights[l];
            const unsigned int i = static_cast<unsigned int>(l) * count + k;
            const float s = run.shadows && light.shadowIntensity != 0.0f ? shadowOf(run, read, i) : 0.0f;
            // A light of intensity 0 only darkens what has been summed so far, so its place in the
            // list matters. The floor is half the ambient: ambient 0.4 under a full shadow of
            // intensity 1 gives 0.2, not 0.
            if (light.intensity == 0.0f)
                value = std::max(value * (1.0f - s * light.shadowIntensity), 0.5f * mAmbientIntensity);
            else
                value += (1.0f - s * light.shadowIntensity) * light.intensity * (run.diffuse[i] + light.softness) /
                         (1.0f + light.softness);
        }
        // Several lights can add up to more than 1.
        value = clamp(value, 0.0f, 1.0f);
        sample.colour = Vec3(value, value, value);
    }
    // Only a lock that succeeded is released.
    if (read)
        mSystemMemory->unlock(0);
    run.sampling->updateSamples();
}

}  // namespace quor::tal2::tool
