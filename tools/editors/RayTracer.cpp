// The ray tracer's life, lights, settings and choice of objects; the trace itself is RayTracerTrace.cpp.
#include "tools/editors/RayTracer.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "core/StringHelpers.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ILightSampling.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IRenderView.h"
#include "rend/api/TextureFlags.h"
#include "rend/api/TextureFormat.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/object/ObjectTree.h"

#include <cstdio>
#include <map>

namespace quor::tal2::tool {

// Set by winMessageHandler on a typed character and read by traceAllObjects between objects.
bool abortLightMapRendering = false;
// Progress of traceAllObjects: how many objects were chosen and how many are done. The
// single-object traces set the total to 0.
unsigned int traceObjectTotal = 0;
unsigned int traceObjectCount = 0;

namespace tracer_life {
namespace {

constexpr unsigned int kTargetFlags = rend::DTF_TEXEL_ADDRESSED | rend::DTF_RENDER_TARGET;
constexpr unsigned int kSystemMemoryFlags = rend::DTF_CREATE_NOW | rend::DTF_SYSTEM_MEMORY;
// The Windows message WM_CHAR, sent for a typed character.
constexpr unsigned int kWmChar = 258;

// The context geometries draw their silhouettes with: no shader replaced.
class SilhouetteContext final : public RefCounted<rend::IShadowRenderContext> {
public:
    unsigned int getType() override { return rend::IID_ISilhouetteRenderContext; }
    rend::IShader* getShader(IBase*, const std::string&, rend::IShader*) override { return nullptr; }
};

// The geometry's light sampling, when it has one and it is active.
geom::ILightSampleable2* activeSampling(world::IObject* object) {
    // Null at any stage gives null: no object, no geometry, no sampling interface, or sampling
    // that is switched off. Callers can therefore use the result as a plain test.
    geom::IGeometry* geometry = object ? world::getGeometry(object) : nullptr;
    auto* sampleable = geometry ? static_cast<geom::ILightSampleable2*>(
                                      geometry->queryInterface(geom::IID_ILightSampleable2))
                                : nullptr;
    return sampleable && sampleable->isActive() ? sampleable : nullptr;
}

}  // namespace
}  // namespace tracer_life

using namespace tracer_life;

RayTracer::RayTracer() = default;

RayTracer::~RayTracer() = default;

IBase* RayTracer::create(unsigned int iid, IBase* outer) { return standardFactory<RayTracer>(iid, outer); }

// Can be called again: textures and context are made only when absent, while the lights and the
// quad tree are dropped each time.
void RayTracer::init() {
    rend::IRenderer* renderer = rend::renderer;
    if (!mTarget && renderer)
        mTarget.reset(renderer->createTexture2D(kTargetSize, kTargetSize, 1, rend::TF_ARGB_8888, kTargetFlags, "",
            nullptr));
    // Returning here leaves the existing lights and quad tree as they were. A missing
    // system-memory texture, by contrast, is only reported and the rest still runs.
    if (!mTarget) {
        debugError() << "could not create target texture";
        return;
    }
    if (!mSystemMemory)
        mSystemMemory.reset(renderer->createTexture2D(kTargetSize, kTargetSize, 1, rend::TF_ARGB_8888,
            kSystemMemoryFlags, "", nullptr));
    if (!mSystemMemory)
        debugError() << "could not create sysMem texture";
    mLights.clear();
    if (!mSilhouetteContext)
        mSilhouetteContext.reset(new SilhouetteContext());
    freeQuadTree();
}

// The light starts with the defaults of RayTraceLight: directional, toward +Z, with intensity and
// shadow intensity 1.
void RayTracer::createLight() { mLights.emplace_back(); }

void RayTracer::setBlockSize(unsigned int value) {
    // A refused value leaves the previous size in force. The upper bound is the target texture's
    // own edge, so a cell always fits into it.
    if (value == 0 || value > kTargetSize) {
        debugError() << "RayTracer.blockSize " << value << ": a cell is 1 to " << kTargetSize << " pixels";
        return;
    }
    mBlockSize = value;
}

// Works in two passes, choosing first and tracing second, so that the total is known before the
// first trace. It returns true also after an abort or without an object manager.
bool RayTracer::traceAllObjects() {
    // Clears a key press left over from before; otherwise the loop would stop after its first
    // object.
    abortLightMapRendering = false;
    if (!world::objectManager)
        return true;
    // A copy: tracing may make and destroy objects.
    const world::ObjectMap all = world::objectManager->getAllRegisteredObjects();
    std::vector<world::IObject*> chosen;
    for (const auto& [id, object] : all) {
        // Serves only as a test here; the result is discarded and the object is converted again
        // just before its trace.
        Object converted;
        if (!convertObject(object, converted) || !activeSampling(object) || isIgnoredObject(object->getName()) ||
            (object->getTemplate() && isIgnoredTemplate(object->getTemplate()->getName())))
            continue;
        chosen.push_back(object);
    }
    traceObjectTotal = static_cast<unsigned int>(chosen.size());
    traceObjectCount = 0;
    for (world::IObject* object : chosen) {
        Object converted;
        if (convertObject(object, converted))
            traceObject(converted);
        // Counts an object whose conversion failed too, so the count reaches the total when
        // nothing aborts.
        ++traceObjectCount;
        // Looked at after the object is counted: a key pressed during the second of five leaves
        // the count at 2.
        if (abortLightMapRendering)
            break;
    }
    return true;
}

bool RayTracer::traceActiveObject() {
    traceObjectTotal = 0;
    Object converted;
    world::IObject* object = world::objectManager ? world::objectManager->getActiveObject() : nullptr;
    // False when the object cannot be converted, so traceObject only ever gets a filled-in one.
    return convertObject(object, converted) && traceObject(converted);
}

bool RayTracer::traceObject(const std::string& name) {
    traceObjectTotal = 0;
    Object converted;
    world::IObject* object = world::objectManager ? world::objectManager->getObjectFromNameHash(name) : nullptr;
    return convertObject(object, converted) && traceObject(converted);
}

// Walks siblings in the loop and children by recursion, so a call covers the object, the siblings
// after it and everything below them. Each lamp adds one entry to lamps and one to mLights, in the
// same order.
void RayTracer::gatherLights(world::IObject* object, std::vector<world::IObject*>& lamps) {
    for (; object; object = object->getSibling()) {
        const world::IObjectTemplate* kind = object->getTemplate();
        const std::string name = kind ? kind->getName() : std::string();
        // Only the prefix ignores case; the field names after it must match the format exactly. An
        // object without geometry is no lamp, whatever its template is called.
        if (object->getGeometry() && name.size() >= 5 && getLowerCase(name.substr(0, 5)) == "lamp:") {
            int number = 0;
            float radius = 10.0f, fov = 10.0f, intensity = 1.0f;
            // "lamp:3_radius:12_fov:90_intensity:0.5" gives radius 12 and fov 90. A shorter name
            // is reported but still makes a light from what was read: "lamp:3_radius:12" keeps the
            // default fov of 10.
            if (std::sscanf(name.c_str() + 5, "%d_radius:%f_fov:%f_intensity:%f", &number, &radius, &fov,
                    &intensity) < 4)
                debugError() << "lamp light format error: " << name;
            object->updateComponents();
            lamps.push_back(object);
            RayTraceLight& light = mLights.emplace_back();
            const Mat4& placed = object->getAbsoluteTransformation();
            light.lamp = true;
            // Row 3 of the transformation holds the translation.
            light.position = Vec3(placed(3, 0), placed(3, 1), placed(3, 2));
            light.radius = radius;
            light.fov = fov;
            // The name's intensity is read but a lamp lights at 1, as its own light of the level does.
            light.intensity = 1.0f;
            light.shadowIntensity = 1.0f;
            // The shadow view reaches exactly as far as the lamp's radius.
            light.viewDistance = radius;
        }
        // Outside the lamp test, so children are searched under every object, lamps included.
        gatherLights(object->getChild(), lamps);
    }
}

// Despite the name no distance is measured: the first block whose x and z bounds hold the point
// wins, edges included and height ignored. 0 is the answer both for block 0 and for no match or no
// sampling.
unsigned int RayTracer::getNearestBlock(const Vec3& point, geom::ILightSampling2* sampling) {
    const unsigned int count = sampling ? sampling->getNumBlocks() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        const LocalBoundingBox bounds = sampling->getBlock(i).bounds;
        if (bounds.mMin.x <= point.x && point.x <= bounds.mMax.x && bounds.mMin.z <= point.z &&
            point.z <= bounds.mMax.z)
            return i;
    }
    return 0;
}

// 59 gives "59sec", 60 gives "1min 0sec" and 3725 gives "62min 5sec"; hours are not split off.
std::string RayTracer::getTime(unsigned int seconds) {
    char text[48];
    if (seconds < 60)
        std::snprintf(text, sizeof text, "%dsec", int(seconds));
    else
        std::snprintf(text, sizeof text, "%dmin %dsec", int(seconds / 60), int(seconds % 60));
    return text;
}

// Any character aborts, whichever key it came from. Other messages change nothing, and the answer
// is 0 for all.
long RayTracer::winMessageHandler(void*, unsigned int message, unsigned int, long) {
    if (message == kWmChar)
        abortLightMapRendering = true;
    return 0;
}

// The upper bound is tested first, so it wins if the bounds are crossed. A NaN fails both
// comparisons and comes back unchanged.
float clamp(float value, float low, float high) { return value > high ? high : value < low ? low : value; }

void RayTraceLight::setDirection(const Vec3& value) {
    const float length = value.getMagnitude();
    // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). The test keeps a zero vector from being
    // divided by its length.
    direction = length > 0.0f ? value * (1.0f / length) : Vec3(0.0f, 0.0f, 0.0f);
}

}  // namespace quor::tal2::tool
