/*
 * Carries out the work that mesh templates share regardless of block type: taking settings,
 * writing them back as script lines, and building on demand. Asking for an instance triggers the
 * build, which loads the file, then the shaders, and marks the template built only if both
 * succeed, so a failed build is tried again at the next request. The template's memory record is
 * filed under its name, and the registered name is remembered so that renaming and destruction
 * withdraw the right record.
 */
#include "geom/mesh/StandardMeshTemplateBase.h"

#include "core/Debug.h"
#include "core/MemoryInfoCenter.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::geom {

namespace {

constexpr float kDefaultLodStep = 150.0f;

}  // namespace

StandardMeshTemplateBase::StandardMeshTemplateBase() {
    // The defaults are 0, 150, 300 and so on. makeScript recomputes them with the same expression,
    // so its exact float comparison holds for untouched entries.
    for (unsigned int i = 0; i < kMaxMeshLods; ++i)
        mLodDistances[i] = kDefaultLodStep * static_cast<float>(i);
    if (rend::renderer)
        mUseCluster = rend::renderer->getGlobalCluster();
}

StandardMeshTemplateBase::~StandardMeshTemplateBase() {
    if (mMemoryName)
        MemoryInfoCenter::unregisterMemory("StandardMeshTemplate", "StandardMeshTemplate", *mMemoryName,
            sizeof(StandardMeshTemplateBase));
}

void StandardMeshTemplateBase::setName(const std::string& name) {
    // The record under the old name is withdrawn first, otherwise a renamed template would be
    // counted twice.
    if (mMemoryName)
        MemoryInfoCenter::unregisterMemory("StandardMeshTemplate", "StandardMeshTemplate", *mMemoryName,
            sizeof(StandardMeshTemplateBase));
    mName = name;
    mMemoryName = name;
    MemoryInfoCenter::registerMemory("StandardMeshTemplate", "StandardMeshTemplate", name,
        sizeof(StandardMeshTemplateBase));
}

IGeometry* StandardMeshTemplateBase::createGeometry() {
    if (!mBuilt && !build(false))
        return nullptr;
    return createInstance();
}

// The flag is process-wide, so it is put back right after the call. It matters only if this call
// builds the template; one already built is not built again.
IGeometry* StandardMeshTemplateBase::createUnsimplified(IGeometryTemplate& meshTemplate) {
    const int simplify = m_simplifyMeshes;
    m_simplifyMeshes = 0;
    IGeometry* made = meshTemplate.createGeometry();
    m_simplifyMeshes = simplify;
    return made;
}

void StandardMeshTemplateBase::setLodDistance(unsigned int lod, float distance) {
    if (lod >= kMaxMeshLods) {
        debugError() << "Mesh template " << mName << ": no LOD " << lod << ", the last is " << kMaxMeshLods - 1;
        return;
    }
    mLodDistances[lod] = distance;
}

float StandardMeshTemplateBase::getLodDistance(unsigned int lod) {
    // A distance set for a LOD the template does not have reads back as 0.
    return lod < getLodCount() && lod < kMaxMeshLods ? mLodDistances[lod] : 0.0f;
}

void StandardMeshTemplateBase::reload() {
    // unbuild clears mBuilt, so if the build here fails, the next createGeometry tries again.
    unbuild();
    build(false);
}

void StandardMeshTemplateBase::setTextureFadeMaxDist(float distance) {
    mTextureFadeMaxDist = distance;
    // Kept in step with the distance, so that instances can read the factor without dividing: 200
    // gives 0.000025.
    mTextureFadeInvSq = 1.0f / (distance * distance);
}

bool StandardMeshTemplateBase::init(const std::string& text) {
    mFile = io::GamePath::confine(text).value_or(io::GamePath());
    return true;
}

bool StandardMeshTemplateBase::makeScript(io::IStream* stream) {
    world::ScriptLines lines("GeometryTemplate");
    lines.add("create", getTypeWord(), mName);
    lines.add("file", mFile.str());
    for (unsigned int i = 0; i < kMaxMeshLods; ++i)
        lines.addIf(mLodDistances[i] != kDefaultLodStep * static_cast<float>(i), "setLodDistance", i,
            mLodDistances[i]);
    // The literals here and below repeat the member initialisers in the header. If one changes
    // alone, a setting at its default is written out or a changed one is lost.
    lines.addIf(mTextureFadeMaxDist != 200.0f, "textureFadeMaxDist", mTextureFadeMaxDist);
    lines.addIf(mAlphaLodDistance != 100.0f, "alphaLodDistance", mAlphaLodDistance);
    lines.addIf(mAlphaTestValue != 0.0f, "alphaTestValue", mAlphaTestValue);
    lines.addIf(mTriangleSortLodDistance != 10.0f, "triangleSortLodDistance", mTriangleSortLodDistance);
    lines.addIf(mHasDynamicShadow, "hasDynamicShadow", mHasDynamicShadow);
    lines.addIf(mShadowAmbient != Vec3(0, 0, 0), "shadowAmbient", mShadowAmbient);
    lines.addIf(mCullFactor != 0.03f, "cullFactor", mCullFactor);
    lines.addIf(mScale != Vec3(1, 1, 1), "scale", mScale);
    addScriptLines(lines);
    return lines.writeTo(stream);
}

bool StandardMeshTemplateBase::build(bool flag) {
    if (!load(flag) || !loadShaders())
        return false;
    mBuilt = true;
    // A missing shader manager or builder leaves mShaderBuilder null, and the build still
    // succeeds.
    rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("StandardMesh") : nullptr;
    mShaderBuilder = addRefed(
        builder ? static_cast<IStandardMeshShaderBuilder*>(builder->queryInterface(IID_IStandardMeshShaderBuilder))
                : nullptr);
    return true;
}

void StandardMeshTemplateBase::unbuild() {
    clearLods();
    mShaderBuilder.reset();
    mBuilt = false;
}

}  // namespace quor::tal2::geom
