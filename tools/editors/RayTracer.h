#pragma once
// The lightmap ray tracer: it bakes an ambient term and its lights, each darkened by how much of the light's view
// from a sample other objects and the traced object block, into the light samples of geometries (the terrain's
// lightmaps, the static meshes' light values). Blocking is measured on the graphics card, a batch of samples a
// render target. One instance, the singleton "RayTracer" in tool::rayTracer, driven by its console commands and the
// application's lighting runs.
#include "core/RefCounted.h"
#include "geom/api/ILightSampling.h"
#include "tools/api/IRayTracer.h"
#include "tools/editors/BaseTracer.h"
#include "rend/api/ITexture2D.h"
#include "tools/editors/RayTraceLight.h"

#include <string>
#include <vector>


namespace quor::tal2::tool {

// Set by a typed key: the running trace stops after its batch.
extern bool abortLightMapRendering;
// Objects to trace and traced, for the progress text.
extern unsigned int traceObjectTotal;
extern unsigned int traceObjectCount;

class RayTracer final : public RefCounted<IRayTracer>, public BaseTracer {
public:
    RayTracer();
    ~RayTracer() override;
    static IBase* create(unsigned int iid, IBase* outer);

    // The target and its readable copy, the silhouette context; no lights; the tree dropped.
    void init();
    // A light of the defaults, which becomes the active one.
    void createLight();
    // The last light, or null.
    RayTraceLight* getActiveLight() { return mLights.empty() ? nullptr : &mLights.back(); }
    std::vector<RayTraceLight>& lights() { return mLights; }

    bool traceAllObjects() override;
    bool traceActiveObject();
    bool traceObject(const std::string& name) override;
    bool traceObject(Object& object);
    void setFont(fx::IFont* font) override { BaseTracer::setFont(font); }
    fx::IFont* getFont() override { return BaseTracer::getFont(); }

    // Lamps below the object (templates named "lamp:<n>_radius:<r>_fov:<f>_intensity:<i>") become lights.
    void gatherLights(world::IObject* object, std::vector<world::IObject*>& lamps);
    // The first block whose x-z bounds hold the point, else 0.
    static unsigned int getNearestBlock(const Vec3& point, geom::ILightSampling2* sampling);
    // "59sec", "1min 1sec".
    static std::string getTime(unsigned int seconds);
    // A typed character asks the running trace to stop.
    static long winMessageHandler(void* window, unsigned int message, unsigned int, long);

    void setAmbientIntensity(float value) { mAmbientIntensity = value; }
    float getAmbientIntensity() const { return mAmbientIntensity; }
    void setShadowsNearCamera(float value) { mShadowsNearCamera = value; }
    float getShadowsNearCamera() const { return mShadowsNearCamera; }
    void setOnlyNearest(bool value) { mOnlyNearest = value; }
    bool getOnlyNearest() const { return mOnlyNearest; }
    void setStartLightmap(unsigned int value) { mStartLightmap = value; }
    unsigned int getStartLightmap() const { return mStartLightmap; }
    // 1 to 512; another value is refused with an error record and the size stays.
    void setBlockSize(unsigned int value);
    unsigned int getBlockSize() const { return mBlockSize; }
    void setSampleOffset(float value) { mSampleOffset = value; }
    float getSampleOffset() const { return mSampleOffset; }

    rend::ITexture2D* getTargetTexture() const { return mTarget.get(); }
    rend::ITexture2D* getSystemMemoryTexture() const { return mSystemMemory.get(); }

private:
    // The edge of the target in texels; the clear flags of colour and depth.
    static constexpr unsigned int kTargetSize = 512;
    static constexpr unsigned int kClearColour = 1, kClearDepth = 2;

    // The working state of one object's trace.
    struct Run {
        Object* traced = nullptr;
        geom::ILightSampling2* sampling = nullptr;
        std::vector<geom::LightSample> samples;
        std::vector<float> diffuse;
        std::vector<Object*> occluders;
        std::vector<world::IObject*> lamps;
        // Cells per row, pixels per cell.
        unsigned int cells = 0;
        unsigned int pixels = 0;
        bool shadows = false;
        bool identity = false;
        bool drawn = false;
        Vec3 camera;
        unsigned int viewport[4] = {};
        unsigned int block = 0, blocks = 0, total = 0, remaining = 0;
        double start = 0.0, batchStart = 0.0;
        unsigned int typedKeys = 0;
    };

    bool shadowsAreOn() const;
    void traceBlocks(Run& run, unsigned int first, unsigned int last);
    void processBatch(Run& run, unsigned int count);
    void drawCell(Run& run, RayTraceLight& light, const Vec3& from, unsigned int cell, unsigned int sample);
    void drawSilhouettes(Run& run, RayTraceLight& light, unsigned int sample);
    float shadowOf(Run& run, const rend::TEX2DDATA* read, unsigned int cell) const;
    void writeBack(Run& run, unsigned int count);
    void showProgress(Run& run, unsigned int count);
    void endTrace(Run& run, std::size_t lightCount);

    std::vector<RayTraceLight> mLights;
    float mAmbientIntensity = 0.0f;
    float mShadowsNearCamera = -1.0f;
    bool mOnlyNearest = false;
    unsigned int mStartLightmap = 1;
    unsigned int mBlockSize = 16;
    float mSampleOffset = 0.05f;
    SmartPtr<rend::IRenderContext> mSilhouetteContext;
    SmartPtr<rend::ITexture2D> mTarget;
    SmartPtr<rend::ITexture2D> mSystemMemory;
};

// The value limited to [low, high].
float clamp(float value, float low, float high);

}  // namespace quor::tal2::tool
