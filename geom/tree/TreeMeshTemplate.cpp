/*
 * Keeps the data that trees of one kind share loaded while trees use it, and writes the kind's
 * settings out as script text. createGeometry loads on demand and notes each new tree; remove
 * takes it out again, and the last one out triggers unload. The billboard texture lives apart from
 * this cycle: unload leaves it alone, and it is fetched only while both the texture manager and
 * the tree renderer exist.
 */
#include "geom/tree/TreeMeshTemplate.h"

#include "core/ClassManager.h"
#include "core/IModule.h"
#include "core/Random.h"
#include "geom/tree/TreeMesh.h"
#include "world/object/ScriptText.h"

#include <algorithm>

namespace quor::tal2::geom {

namespace {

// The sway settings a template starts with: a random direction and wind frequency.
std::unique_ptr<SwayerTemplate> makeSwaySettings() {
    // A turn of 0.25 gives an angle of about 1.571 and so a direction of about (0, 1). The two
    // random draws are separate statements, which fixes their order; as call arguments their order
    // would be unspecified.
    const float turn = Rand.getUniform();
    const float windFrequency = 0.1f * Rand.getUniform();
    const float angle = 6.2831855f * turn;
    Vec2 direction(limitedCos(angle), limitedSin(angle));
    return std::make_unique<SwayerTemplate>(false, 10.0f, 2.5f, 1.0f, 0.0f, windFrequency, 1.0f, 0.2f, direction);
}

}  // namespace

IBase* TreeMeshTemplate::create(unsigned int iid, IBase* outer) { return standardFactory<TreeMeshTemplate>(iid, outer); }

TreeMeshTemplateBase::TreeMeshTemplateBase() : mSway(makeSwaySettings()) {}

TreeMeshTemplateBase::~TreeMeshTemplateBase() = default;

IGeometry* TreeMeshTemplateBase::createGeometry() {
    if (!mLoaded && !load())
        return nullptr;
    auto* tree = new TreeMesh(*this);
    // The list holds plain pointers and owns nothing, so a tree has to be passed to remove before
    // it is deleted.
    mInstances.push_back(tree);
    return tree;
}

void TreeMeshTemplateBase::unload() {
    for (std::vector<Block>& list : mBlocks)
        list.clear();
    mVertexBlock.reset();
    mIndexBlock.reset();
    mSpriteShader.reset();
    // The vector keeps its length here, so after an unload getColliders yields null entries.
    for (SmartPtr<IVectorCollider>& collider : mColliders)
        collider.reset();
    mLoaded = false;
}

void TreeMeshTemplateBase::remove(TreeMesh* tree) {
    auto found = std::find(mInstances.begin(), mInstances.end(), tree);
    // An unknown tree must stop here, since erasing the end iterator is undefined.
    if (found == mInstances.end())
        return;
    mInstances.erase(found);
    if (mInstances.empty())
        unload();
}

void TreeMeshTemplateBase::reload() {
    unload();
    load();
    reloadTextures();
}

void TreeMeshTemplateBase::reloadTextures() {
    // The key has to be built exactly as in loadBillboard, or one entry would be dropped and
    // another asked for.
    if (rend::textureManager && treeRenderer)
        rend::textureManager->unload(treeRenderer->getBillboardPath() + "/" + mName);
    loadBillboard();
}

void TreeMeshTemplateBase::loadBillboard() {
    // Turning billboards off ends here too, and a texture already held stays held.
    if (!mBillboardEnable || !rend::textureManager || !treeRenderer)
        return;
    // The skip count belongs to the shared manager, so it is 0 for this one load only; afterwards
    // the default constant is set, not the value found before.
    rend::textureManager->setSkipMipmapsTemp(0);
    mBillboardTexture.reset(rend::textureManager->load(treeRenderer->getBillboardPath() + "/" + mName));
    rend::textureManager->setSkipMipmapsTemp(rend::kDefaultSkipMipmaps);
}

void TreeMeshTemplateBase::setBillboardEnable(bool on) {
    mBillboardEnable = on;
    if (mLoaded)
        loadBillboard();
}

void TreeMeshTemplateBase::setSwayDirection(const Vec2& direction) {
    Vec2 normalised = direction;
    mSway->setSwayDirection(normalised);
}

bool TreeMeshTemplateBase::makeScript(io::IStream* stream) {
    world::ScriptLines lines("GeometryTemplate");
    lines.add("create", "TreeMesh", mName);
    lines.add("file", mFile.str());
    // Each condition repeats the member's initial value from the header. The two must change
    // together, or a setting that differs from the new default would be left out of the script.
    lines.addIf(mAlphaTestDistance != 10000.0f, "alphaTestDistance", mAlphaTestDistance);
    lines.addIf(mBillboardEnable, "billboard", mBillboardEnable);
    lines.addIf(mBillboardResolution != BaseVector3<unsigned int>(128, 128, 8), "billboardResolution",
        mBillboardResolution);
    lines.addIf(mBillboardDistance != 10000.0f, "billboardDistance", mBillboardDistance);
    lines.addIf(mColor != Vec3(1, 1, 1), "color", mColor);
    lines.addIf(mLightColor != Vec3(1, 1, 1), "lightColor", mLightColor);
    lines.addIf(mShadowColor != Vec3(0.3f, 0.3f, 0.3f), "shadowColor", mShadowColor);
    lines.addIf(mSpecularColor != Vec3(0.2f, 0.2f, 0), "specularColor", mSpecularColor);
    lines.addIf(mSpecularPower != 10.0f, "specularPower", mSpecularPower);
    lines.addIf(mGradiantFactor != 1.0f, "gradiantFactor", mGradiantFactor);
    lines.addIf(mMergeable, "mergeable", mMergeable);
    lines.addIf(mShadowAmbient != Vec3(0, 0, 0), "shadowAmbient", mShadowAmbient);
    // The sway defaults differ from template to template, so every sway setting is written.
    lines.add("swayDirection", mSway->getSwayDirection());
    lines.add("swayWindFactor", mSway->getSwayWindFactor());
    lines.add("swayRangeDegrees", mSway->getSwayRangeDegrees());
    lines.add("swayPeriodSeconds", mSway->getSwayPeriodSeconds());
    lines.add("swayForceRangeDegrees", mSway->getSwayForceRangeDegrees());
    lines.add("swayForcePeriodSeconds", mSway->getSwayForcePeriodSeconds());
    lines.add("swayForceLengthSeconds", mSway->getSwayForceLengthSeconds());
    lines.addIf(mSwayEnable, "swayEnable", mSwayEnable);
    lines.addIf(mScale != Vec3(1, 1, 1), "scale", mScale);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::geom
