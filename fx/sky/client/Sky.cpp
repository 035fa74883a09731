// The sky's level life: the sky box, its view and face textures, the layer list and its heights, and the sun.
#include "fx/sky/client/Sky.h"

#include "fx/effects/LensFlareTemplate.h"
#include "fx/sky/client/CloudLayer.h"
#include "geom/api/IGeometry.h"
#include "geom/mesh/StandardMeshTemplateBase.h"
#include "rend/api/ITexture.h"
#include "rend/view/RenderView.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"

#include <cstdio>
#include <cstdlib>

namespace quor::tal2::fx {

namespace {

// The faces in the order setSkyTextures takes them and initSky loads them.
constexpr const char* kFaces[] = {"up", "down", "front", "back", "left", "right"};

// The sun's object flag.
constexpr unsigned int kSunFlag = 8;

// Null when there is no template manager or no template of that name. A geometry made here is
// handed over with its reference, which the caller must store or release.
geom::IGeometry* newGeometryOf(const char* templateName) {
    geom::IGeometryTemplate* found =
        geom::geometryTemplateManager ? geom::geometryTemplateManager->getTemplate(templateName) : nullptr;
    return found ? found->createGeometry() : nullptr;
}

}  // namespace

// The cast gives null both when mySky is null and when it is another kind of ISky, so callers need
// just one test.
Sky* gameSky() { return dynamic_cast<Sky*>(mySky); }

Sky::~Sky() {
    // The layers are deleted one by one through the list. The sun object is left alone here,
    // whereas closeSky destroys it.
    removeAll();
    if (mSkyBox)
        mSkyBox->release();
    if (mSkyView)
        mSkyView->release();
    releaseFaceTextures();
}

void Sky::initSky() {
    // Set before the template lookup, so the sky counts as initialized even when there is no
    // "SkyBox" template and the function returns early.
    mInitialized = true;
    // Both offsets go back to their defaults on each call, so a script has to change them after
    // initSky. Layers that already exist keep their heights.
    mOfsCloudHeight = 2500.0f;
    mOfsCloudDist = 333.0f;
    geom::IGeometryTemplate* box =
        geom::geometryTemplateManager ? geom::geometryTemplateManager->getTemplate("SkyBox") : nullptr;
    if (!box)
        return;
    // The new box is made before the old one is released, and the view below is reused, so initSky
    // can run again without closeSky in between.
    geom::IGeometry* made = geom::StandardMeshTemplateBase::createUnsimplified(*box);
    if (mSkyBox)
        mSkyBox->release();
    mSkyBox = made;
    if (!mSkyView)
        mSkyView = new rend::RenderView();
    // Without a main view the sky's view keeps its own values for now; draw brings field of view
    // and aspect into line with the camera each time.
    if (rend::renderView) {
        mSkyView->setFieldOfView(rend::renderView->getFieldOfView());
        mSkyView->setAspect(rend::renderView->getAspect());
    }
    mSkyView->setNearPlane(0.1f);
    mSkyView->setViewDistance(40000.0f);
    loadFaceTextures();
}

void Sky::loadFaceTextures() {
    for (const char* face : kFaces) {
        const std::string& name = mFaceTextureNames[face];
        // An empty name gives null, which clears a texture left from an earlier load. The old
        // reference is released after the new load, so a texture used by both is not let go in
        // between.
        rend::ITexture* loaded = !name.empty() && rend::textureManager ? rend::textureManager->load(name) : nullptr;
        rend::ITexture*& entry = mFaceTextures[face];
        if (entry)
            entry->release();
        entry = loaded;
    }
}

void Sky::releaseFaceTextures() {
    for (auto& [face, texture] : mFaceTextures) {
        if (texture)
            texture->release();
        texture = nullptr;
    }
}

// The id is looked up first and the result compared with the stored pointer, so mSun is never
// followed while it may be dangling. An id that now belongs to another object also gives null.
world::IObject* Sky::sun() const { return mSun && world::liveObject(mSunId) == mSun ? mSun : nullptr; }

void Sky::closeSky() {
    // The layers go first, while the list and the count still lead to them; clearing the pointers
    // earlier would leak them.
    removeAll();
    // Going through sun() means an object that was already destroyed elsewhere is not destroyed a
    // second time.
    if (world::IObject* bound = sun())
        bound->destroy();
    mSun = nullptr;
    mCloudFog = 0;
    mInitialized = false;
    mFirstCloud = mCurrentCloud = nullptr;
    if (mSkyBox)
        mSkyBox->release();
    mSkyBox = nullptr;
    if (mSkyView)
        mSkyView->release();
    mSkyView = nullptr;
}

void Sky::addCloud() {
    auto* layer = new CloudLayer();
    // The count is read before it grows, so with the defaults the first layer lies at 2500, the
    // second at 2167 and the third at 1834. The name takes the same number: cloud_0, cloud_1,
    // cloud_2.
    layer->setHeight(mOfsCloudHeight - mOfsCloudDist * static_cast<float>(mNumClouds));
    char name[32];
    std::snprintf(name, sizeof name, "cloud_%d", mNumClouds);
    layer->setName(name);
    layer->setSrcBlend(rend::BMSourceAlpha);
    layer->setDstBlend(rend::BMInvSourceAlpha);
    layer->initCloud();
    // The layer's addCloud returns the layer itself, which thus becomes both the head of the list
    // and the target of the Cloud commands that follow.
    mFirstCloud = mCurrentCloud = layer->addCloud(mFirstCloud);
    ++mNumClouds;
    // May be null; the layer then stays in the list and can be configured and saved, but its draw
    // does nothing.
    layer->setGeometry(newGeometryOf("Cloud"));
}

void Sky::removeCloud() {
    if (!mCurrentCloud)
        return;
    CloudLayer* previous = nullptr;
    // The list is singly linked, so the walk from the head carries the predecessor along; the
    // continue still runs the loop's step and keeps it up to date.
    for (CloudLayer* layer = mFirstCloud; layer; previous = layer, layer = layer->next()) {
        if (layer != mCurrentCloud)
            continue;
        if (previous)
            previous->setNext(layer->next());
        else
            mFirstCloud = layer->next();
        --mNumClouds;
        // The newest remaining layer becomes current, or null after the last one. This must not
        // keep pointing at the layer deleted next.
        mCurrentCloud = mFirstCloud;
        delete layer;
        return;
    }
}

void Sky::removeAll() {
    // Each pass lowers the count and makes the head current, so the loop runs until the list is
    // empty.
    while (mNumClouds > 0 && mCurrentCloud)
        removeCloud();
}

void Sky::getCloudbyName(const std::string& name) {
    // The search starts at the newest layer, so of two layers with equal names the newer one is
    // chosen. An unknown name leaves the current layer as it was.
    for (CloudLayer* layer = mFirstCloud; layer; layer = layer->next())
        if (layer->getName() == name) {
            mCurrentCloud = layer;
            return;
        }
}

void Sky::updateCloudPos() {
    int i = 0;
    // The list runs from newest to oldest, so the index is turned round to match addCloud: of
    // three layers the head gets 2500 - 2 * 333 = 1834 and the oldest 2500. Heights set by hand
    // are overwritten.
    for (CloudLayer* layer = mFirstCloud; layer; layer = layer->next(), ++i)
        layer->setHeight(mOfsCloudHeight - mOfsCloudDist * static_cast<float>(mNumClouds - 1 - i));
}

void Sky::changeOfsCloudHeight(float height) {
    mOfsCloudHeight = height;
    updateCloudPos();
}

void Sky::changeOfsCloudDist(float distance) {
    mOfsCloudDist = distance;
    updateCloudPos();
}

void Sky::changeOfsRndTexPos(float range) {
    mOfsRndTexPos = range;
    for (CloudLayer* layer = mFirstCloud; layer; layer = layer->next()) {
        // Drawn in two statements so that u always takes the earlier number. With range 2, a draw
        // of 1234 leaves 234 and gives 0.468.
        const int first = std::rand();
        const int second = std::rand();
        layer->setTexPos(range * static_cast<float>(first % 1000) / 1000.0f,
            range * static_cast<float>(second % 1000) / 1000.0f);
    }
}

void Sky::setSkyTextures(const std::string& up, const std::string& down, const std::string& front,
    const std::string& back, const std::string& left, const std::string& right) {
    // Must stand in the same order as kFaces, since the two arrays are matched by index.
    const std::string* names[] = {&up, &down, &front, &back, &left, &right};
    for (std::size_t i = 0; i < std::size(kFaces); ++i)
        mFaceTextureNames[kFaces[i]] = *names[i];
}

void Sky::setSun(const std::string& name) {
    world::IObject* found = world::objectManager ? world::objectManager->getObjectFromNameHash(name) : nullptr;
    // An unknown name changes nothing. A bound sun blocks another one while it lives; once it is
    // destroyed, a new one can be bound.
    if (!found || sun())
        return;
    mSun = found;
    mSunId = found->mId;
    mSun->updateFlags(kSunFlag, 0);
    mSunName = name;
    // A lens flare bound as the sun draws as the sun: its template's flag says so.
    const world::IObjectTemplate* bound = mSun->getTemplate();
    if (bound && world::objectTemplateManager)
        if (auto* flares = dynamic_cast<world::LensFlareTemplate*>(
                world::objectTemplateManager->getTemplate(bound->getName(), world::CID_LensFlareTemplate)))
            flares->setIsSun(true);
}

void Sky::setSunLightDirection() {
    world::IObject* camera = world::objectManager ? world::objectManager->getCamera() : nullptr;
    // Row 2 of the camera's transformation is the direction it looks in. It is copied once, so
    // turning the camera later does not move the light.
    if (camera)
        mSunLightDirection = camera->getAbsoluteTransformation().at(2);
}

void Sky::update(float dt) {
    for (CloudLayer* layer = mFirstCloud; layer; layer = layer->next())
        layer->update(dt);
}

}  // namespace quor::tal2::fx
