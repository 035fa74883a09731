// The shadow manager's life, settings and frame: which objects near the camera hold which slots.
#include "fx/shadow/client/ShadowManager.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "fx/shadow/client/ShadowContext.h"
#include "fx/shadow/client/ShadowMath.h"
#include "geom/api/ITerrain.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/TextureFlags.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"
#include "world/template/SimpleObject.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::fx {

namespace {

constexpr int kTextureSize = 128;
constexpr int kOrthographic = 1;
constexpr float kSearchRadius = 50.0f;
constexpr float kMaxHeight = 10.0f;
// The margin keeps the silhouette off the texture's border, which clamped addressing would stretch
// outward: a sphere of radius 5 gets a view 10.2 wide and covers about 125 of the 128 texels.
constexpr float kRadiusScale = 1.02f;
constexpr float kMaxRadius = 100.0f;
// 0.03 units, squared: a smaller move keeps the texture.
constexpr float kMoveSquared = 0.0009f;
// Only roots ask for a slot; their children are reached through gatherGeometries and share the
// root's texture.
constexpr unsigned int kCasterFlags = world::OFIsRoot | world::OFIsVisible | world::OFHasDynamicShadow;

Vec3 translationOf(const Mat4& m) { return Vec3(m(3, 0), m(3, 1), m(3, 2)); }

// One reference for the caller, or null.
rend::ITexture2D* makeShadowTexture() {
    return rend::renderer ? rend::renderer->createTexture2D(kTextureSize, kTextureSize, 1, rend::TF_ARGB_8888,
                                rend::DTF_RENDER_TARGET, "", nullptr)
                          : nullptr;
}

// An orthographic view with one reference for the caller, or null.
rend::IRenderView* makeShadowView() {
    auto* view = classManager ? static_cast<rend::IRenderView*>(
                                    classManager->createInstance(rend::CID_RenderView, rend::IID_IRenderView, nullptr))
                              : nullptr;
    if (view)
        view->setProjectionType(kOrthographic);
    return view;
}

}  // namespace

ShadowManager::ShadowManager() = default;

ShadowManager::~ShadowManager() {
    // Each texture is detached and released by hand to see the count of references left: anything
    // above 0 means someone else still holds it, which is logged.
    for (Shadow& shadow : mShadows) {
        rend::ITexture2D* texture = shadow.mTexture.detach();
        if (!texture)
            continue;
        if (const int left = texture->release())
            debugError() << "shadowTexture release error:" << left;
    }
}

void ShadowManager::init(int shadows) {
    // A negative count is taken as 0, which leaves a manager without slots that draws nothing.
    mShadows.resize(static_cast<std::size_t>(std::max(shadows, 0)));
    mShadowContext.reset(new ShadowContext());
    for (Shadow& shadow : mShadows) {
        shadow.mTexture.reset(makeShadowTexture());
        shadow.mObject = nullptr;
        shadow.mFadeSource = nullptr;
        shadow.mObjectId = 0;
        shadow.mLastUsedFrame = 0;
        shadow.mActive = shadow.mAnimated = shadow.mDirty = false;
        shadow.mLastPosition = Vec3(0, 0, 0);
        shadow.mView.reset(makeShadowView());
    }
}

void ShadowManager::setLightDirection(const Vec3& direction) { mLightDirection = steepLight(direction); }

// Reading the count also empties it, so each call tells the shadows applied since the last read or
// generation.
unsigned int ShadowManager::getApplyCount() { return static_cast<unsigned int>(std::exchange(mApplyCount, 0)); }

// Slots keep their object's id while inactive, so an object that comes back finds its old texture
// if no other object took the slot meanwhile.
Shadow* ShadowManager::findObjectShadow(unsigned int id) {
    for (Shadow& shadow : mShadows)
        if (shadow.mObjectId == id)
            return &shadow;
    return nullptr;
}

Shadow* ShadowManager::findFreeShadow() {
    Shadow* oldest = nullptr;
    for (Shadow& shadow : mShadows) {
        // A slot whose texture or view could not be made never takes an object.
        if (shadow.mActive || !shadow.mTexture || !shadow.mView)
            continue;
        // The slot unused for longest wins, and a tie keeps the earlier one: at frame 100, slots
        // last used at 97 and 40 have ages 3 and 60, so the second is taken.
        if (!oldest || mFrameCount - shadow.mLastUsedFrame > mFrameCount - oldest->mLastUsedFrame)
            oldest = &shadow;
    }
    return oldest;
}

void ShadowManager::placeObject(world::IObject* object, geom::ITerrain& terrain, bool& freeSlotsLeft, int& dirty) {
    Shadow* shadow = findObjectShadow(object->mId);
    bool taken = false;
    if (!shadow) {
        // Once the pool has run out, later newcomers skip the search. No slot becomes free while
        // objects are being placed, and objects that already have one are still served, as the
        // lookup by id comes first.
        if (!freeSlotsLeft)
            return;
        shadow = findFreeShadow();
        if (!shadow) {
            freeSlotsLeft = false;
            return;
        }
        shadow->mObject = object;
        // Null for an object of another class, which apply then treats as not fading.
        shadow->mFadeSource = dynamic_cast<const world::SimpleObject*>(object);
        shadow->mObjectId = object->mId;
        shadow->mDirty = true;
        taken = true;
    } else if (shadow->mAnimated) {
        shadow->mDirty = true;
    }
    const Vec3 position = object->getAbsolutePosition();
    const float height = std::fabs(position.y - terrain.getHeight(position.x, position.z));
    // Too far above or below the terrain: the slot stays inactive, so it is neither rendered nor
    // applied this frame.
    if (height > kMaxHeight) {
        shadow->mDirty = false;
        return;
    }
    world::IObject* root = world::getRootParent(object);
    const float r = std::min(kRadiusScale * root->getBoundingRadius(), kMaxRadius);
    // The view keeps its projection while the radius stands.
    if (taken || r != shadow->mRadius) {
        shadow->mRadius = r;
        shadow->mView->setOrthoWidth(2.0f * r);
        shadow->mView->setOrthoHeight(2.0f * r);
        shadow->mView->setNearPlane(r);
        shadow->mView->setViewDistance(3.0f * r);
    }
    // The distance is measured from where the texture was last rendered, not from the last frame,
    // so slow drift adds up: a first step of 0.02 gives 0.0004 and keeps the texture, a second
    // gives 0.0016 and renders it.
    if (!shadow->mDirty && (position - shadow->mLastPosition).getMagnitudeSqr() > kMoveSquared)
        shadow->mDirty = true;
    dirty += shadow->mDirty;
    // Fades with height: 255 on the ground, 127 at 5 units, 0 at 10. The return above keeps the
    // height within 10, so the value fits a byte.
    shadow->mIntensity = static_cast<std::uint8_t>(255.0f - 255.0f * height / kMaxHeight);
    shadow->mLastUsedFrame = mFrameCount;
    shadow->mActive = true;
}

void ShadowManager::drawVisible(geom::ITerrain* terrain, rend::IRenderView* view) {
    if (!terrain || !view || !world::objectManager || !rend::renderer || !rend::renderStates)
        return;
    // The vector belongs to the object manager and is lent out, so it is emptied before use.
    world::ObjectVector& found = world::objectManager->getObjectTempVector();
    found.clear();
    ++mFrameCount;
    // Activity is decided afresh each frame; a slot whose object is not placed below counts as
    // free and is not applied.
    for (Shadow& shadow : mShadows)
        shadow.mActive = shadow.mDirty = false;
    world::ObjectFlagPredicator casters(kCasterFlags);
    world::objectManager->getObjectsFromGrid(Pos3(translationOf(view->getTransformation())), kSearchRadius, found,
        &casters);
    if (found.empty())
        return;
    int dirty = 0;
    bool freeSlotsLeft = true;
    for (world::IObject* object : found)
        placeObject(object, *terrain, freeSlotsLeft, dirty);
    // Generation comes before apply, which needs the new textures and cells and must pass over the
    // slots that generation gave up.
    if (dirty > 0)
        generate(*terrain, *view);
    apply(*terrain, *view);
}

void installShadowManager() {
    makeShadowManager = []() -> std::unique_ptr<IShadowManager> { return std::make_unique<ShadowManager>(); };
}

}  // namespace quor::tal2::fx
