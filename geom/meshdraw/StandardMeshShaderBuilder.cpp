// Building the mesh shaders from their keys, and the drawing batch.
#include "geom/meshdraw/StandardMeshShaderBuilder.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// Compares without regard to case. The lengths are compared first, which keeps std::equal from
// running past the end of b, and the casts are needed because tolower is undefined for negative
// char values.
bool sameName(const std::string& a, const char* b) {
    const std::size_t n = std::strlen(b);
    return a.size() == n && std::equal(a.begin(), a.end(), b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// An exact comparison: materials that differ in the last bit of one component count as different
// and get separate entries.
bool sameMaterial(const D3DMATERIAL8& a, const D3DMATERIAL8& b) {
    const D3DCOLORVALUE* ca[] = {&a.Diffuse, &a.Ambient, &a.Specular, &a.Emissive};
    const D3DCOLORVALUE* cb[] = {&b.Diffuse, &b.Ambient, &b.Specular, &b.Emissive};
    for (int i = 0; i < 4; ++i)
        if (ca[i]->r != cb[i]->r || ca[i]->g != cb[i]->g || ca[i]->b != cb[i]->b || ca[i]->a != cb[i]->a)
            return false;
    return a.Power == b.Power;
}

D3DCOLORVALUE colour(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

IBase* StandardMeshShaderBuilder::create(unsigned int iid, IBase* outer) {
    return standardFactory<StandardMeshShaderBuilder>(iid, outer);
}

bool StandardMeshShaderBuilder::beginShader(const std::string& name, const std::string& secondName) {
    mShaderName = name;
    mSecondName = secondName;
    // Keys left over from an earlier shader would otherwise count for this one.
    clearParams();
    return true;
}

// The table follows the order of the D3DBLEND values, which start at 1: "zero" at index 0 gives 1,
// and "sourceAlpha" at index 4 gives 5, D3DBLEND_SRCALPHA. Moving an entry changes the meaning of
// every name moved.
unsigned int StandardMeshShaderBuilder::blendFactor(const std::string& name, unsigned int fallback) const {
    static const char* const names[] = {"zero", "one", "sourceColor", "invSourceColor", "sourceAlpha",
        "invSourceAlpha", "destAlpha", "invDestAlpha", "destColor", "invDestColor", "sourceAlphaSat"};
    for (unsigned int i = 0; i < 11; ++i)
        if (sameName(name, names[i]))
            return i + 1;
    // A name outside the table would reach the device as no factor at all: the default stays.
    debugError() << "Shader " << mShaderName << ": unknown blend factor " << name;
    return fallback;
}

int StandardMeshShaderBuilder::materialIndex(const D3DMATERIAL8& material) {
    for (std::size_t i = 0; i < mMaterials.size(); ++i)
        if (sameMaterial(mMaterials[i], material))
            return static_cast<int>(i);
    // Entries are only ever appended, so an index stored in a shader stays valid as long as the
    // builder lives.
    mMaterials.push_back(material);
    return static_cast<int>(mMaterials.size() - 1);
}

rend::IShader* StandardMeshShaderBuilder::endShader() {
    auto* shader = new StandardMeshShader(*this);
    shader->mName = mShaderName;
    // A plain pointer, which does not keep the shader alive; its destructor calls remove to take
    // it out.
    mShaders.push_back(shader);
    std::string texture, blendSrc, blendDest;
    getParamString("texture", texture);
    getParamBool("transparent", shader->mTransparent);
    getParamBool("lighting", shader->mLighting);
    getParamBool("lightingSpecular", shader->mLightingSpecular);
    getParamBool("twosided", shader->mTwoSided);
    getParamBool("envmap", shader->mEnvMap);
    getParamBool("textureFade", shader->mTextureFade);
    getParamBool("depthWrite", shader->mDepthWrite);
    getParamString("blendSrc", blendSrc);
    getParamString("blendDest", blendDest);
    // The alpha reference is given as a fraction and cut to a whole number: 0.5 becomes 127.5 and
    // is stored as 127, while 1.5 is held at 255.
    float alphaTestRef = 0.0f, power = 20.0f;
    Vec4 diffuse(1, 1, 1, 1), specular(1, 1, 1, 1);
    getParamFloat("alphaTestRef", alphaTestRef);
    getParamVector("materialDiffuse", diffuse);
    getParamVector("materialSpecular", specular);
    getParamFloat("materialSpecularPower", power);
    // An unlit shader stores no material and keeps index -1, which useMaterial ignores. Ambient is
    // always white and emissive always black; only diffuse, specular and power come from keys.
    if (shader->mLighting) {
        const D3DMATERIAL8 material{colour(diffuse), {1, 1, 1, 1}, colour(specular), {0, 0, 0, 0}, power};
        shader->mMaterial = materialIndex(material);
    }
    // Held inside a byte: the reference is compared with texels' alpha.
    shader->mAlphaRef = static_cast<int>(std::clamp(alphaTestRef * 255.0f, 0.0f, 255.0f));
    // Without a name or a texture manager the texture stays null, and beginPass binds that null.
    if (!texture.empty() && rend::textureManager)
        shader->mTexture.reset(rend::textureManager->load(texture));
    // An empty name is kept away from blendFactor, which would report it as an unknown factor.
    if (!blendSrc.empty())
        shader->mBlendSrc = blendFactor(blendSrc, shader->mBlendSrc);
    if (!blendDest.empty())
        shader->mBlendDest = blendFactor(blendDest, shader->mBlendDest);
    clearParams();
    return shader;
}

void StandardMeshShaderBuilder::remove(StandardMeshShader* shader) { std::erase(mShaders, shader); }

void StandardMeshShaderBuilder::useMaterial(rend::IRenderStates& states, int material) {
    // Skipping the material set last saves a device call for neighbouring blocks that share one.
    // The check relies on materials being set only through here during a batch.
    if (material < 0 || material == mLastMaterial || material >= static_cast<int>(mMaterials.size()))
        return;
    states.setMaterial(mMaterials[static_cast<std::size_t>(material)]);
    mLastMaterial = material;
}

void StandardMeshShaderBuilder::beginDrawMeshes(rend::IRenderView* view, bool noStates) {
    // Between batches the device may have been given another material, so the first lit pass must
    // set its own again.
    mLastMaterial = -1;
    mNoStates = noStates;
    rend::IRenderStates* states = rend::renderStates;
    if (!states)
        return;
    // Comes before any state is set, so that the pop in endDrawMeshes also undoes the defaults
    // below and whatever the passes change.
    states->push();
    if (!noStates) {
        states->setCurrentTexturePalette(0);
        if (view) {
            Mat4 rotation = view->getViewMatrix();
            // A reflection vector is a direction, so the camera's position must not shift it.
            rotation.at(3) = Vec3(0, 0, 0);
            Mat4 turned, half;
            // The transpose of a pure rotation is its inverse, so this leads from camera space
            // back to world space; a half turn about the vertical axis is then combined with it.
            turned.setTranspose(rotation);
            setRotateYDeg(half, 180.0f);
            mEnvironmentMatrix.mult(turned, half);
        } else {
            mEnvironmentMatrix.setIdentity();
        }
        // Fetched once a batch and kept as a plain pointer, so a change of the parameter shows
        // from the next batch on.
        mEnvironmentMap = rend::shaderManager
                              ? rend::shaderManager->getTextureParam(rend::shaderManager->getParamHandle("envmap"))
                              : nullptr;
        states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
        states->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states->setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        states->setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states->setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states->setTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        states->setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states->setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        // The test stays on for the whole batch; the passes change only its reference value.
        states->setRenderState(D3DRS_ALPHATESTENABLE, 1);
        states->setRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
        states->setTransform(D3DTS_TEXTURE1, mEnvironmentMatrix);
    }
    states->beginIM();
}

void StandardMeshShaderBuilder::endDrawMeshes() {
    if (rend::IRenderStates* states = rend::renderStates) {
        // Closes in the reverse order of beginDrawMeshes: the immediate mode first, then the saved
        // states. Both functions test for the device states, so push and pop stay paired as long
        // as these do not come or go during a batch.
        states->endIM();
        states->pop();
    }
    // Stands outside the test so that the flag is cleared without a device too; left set, it would
    // make later passes bind their texture and nothing else.
    mNoStates = false;
}

}  // namespace quor::tal2::geom
