// The patch shader builder: its shaders, settings, textures and the per-frame drawing bracket.
#include "geom/terrain/patchdraw/PatchShaderBuilder.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "geom/api/ITerrain.h"
#include "geom/terrain/patchdraw/PatchTerrainShader.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/CubeMaps.h"
#include "rend/api/ITextureCube.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture2D.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace quor::tal2::geom {

// Hands out the water's shaders and holds what they draw with. beginShader records a name and
// method, and endShader returns the listed shader of that name or makes one; the list keeps plain
// pointers, so remove and the destructor cut the ties when either side goes away. Setters load
// textures and rebuild the specular cube map as values change. beginDrawMesh pushes render states
// and moves the texture matrices, and endDrawMesh must follow to pop them.
float PatchShaderBuilder::sScroll[3] = {0, 0, 0};

namespace {

bool sameNoCase(const std::string& a, const std::string& b) {
    // The sizes must match first, because std::equal reads as many characters from b as a has. The
    // cast keeps tolower from receiving a negative value, for which it is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The fraction of t once it has grown to 10 or more either way; t itself below that.
float wrapOffset(float t) { return t >= 10 || t <= -10 ? t - std::trunc(t) : t; }

}  // namespace

// Orders the map's keys without case, so "Lake" and "lake" are one entry and share a shader.
bool PatchShaderBuilder::NoCase::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

IBase* PatchShaderBuilder::create(unsigned int iid, IBase* outer) {
    return standardFactory<PatchShaderBuilder>(iid, outer);
}

PatchShaderBuilder::PatchShaderBuilder() {
    for (Mat4& matrix : mMatrices)
        matrix.setIdentity();
    static_cast<IPatchShaderBuilder*>(this)->setWaterSpecularEnable(true);
    selectRenderMethod();
    reset();
}

PatchShaderBuilder::~PatchShaderBuilder() {
    // Shaders still listed are held elsewhere; they must not come back to this builder.
    std::map<std::string, PatchTerrainShader*, NoCase> shaders;
    // Emptied first, so nothing that detach sets off can alter the map being walked.
    shaders.swap(mShaders);
    for (auto& [name, shader] : shaders)
        shader->detach();
}

bool PatchShaderBuilder::beginShader(const std::string& name, const std::string& method) {
    if (!sameNoCase(method, "Mask") && !sameNoCase(method, "Single") && !sameNoCase(method, "Water"))
        return false;
    mShaderName = name;
    mMethodName = method;
    clearParams();
    return true;
}

rend::IShader* PatchShaderBuilder::endShader() {
    clearParams();
    // The lookup goes by name alone: a name already listed returns its shader even if beginShader
    // was given another method. The added reference is the caller's.
    if (auto found = mShaders.find(mShaderName); found != mShaders.end()) {
        found->second->addRef();
        return found->second;
    }
    auto* shader = new PatchTerrainShader(*this);
    // The map takes no reference, so an entry has to leave it before its shader is destroyed.
    mShaders.emplace(mShaderName, shader);
    return shader;
}

void PatchShaderBuilder::remove(PatchTerrainShader* shader) {
    for (auto it = mShaders.begin(); it != mShaders.end(); ++it)
        if (it->second == shader) {
            mShaders.erase(it);
            return;
        }
    debugError() << "Couldn't remove PatchTerrainShader from shader list";
}

void PatchShaderBuilder::reset() {
    // Set directly and not through setLightDirection, so a reset does not rebuild the cube map.
    mLightDirection.set(0, 0, 0);
    mDeltaTime = 0;
}

void PatchShaderBuilder::setRenderMethod(int method) {
    if (method >= 0 && method <= 2)
        mRenderMethod = method;
}

void PatchShaderBuilder::setWaterSpecularEnable(bool on) {
    rend::IRenderer* device = rend::renderer;
    if (!device || !device->getSupportsTexGen() || !device->getSupportsCubeMaps() || !device->getSupportsDOT3())
        return;
    mSpecularEnable = on;
    // This replaces a method chosen earlier through setRenderMethod.
    selectRenderMethod();
}

Vec2 PatchShaderBuilder::normalised(const Vec2& direction) {
    const float squared = direction.getMagnitudeSqr();
    // A direction already near unit length passes unchanged, and a near-zero one becomes (0, 0),
    // which stops the scroll instead of dividing by nothing. Otherwise (3, 4) has squared length
    // 25 and becomes (0.6, 0.8).
    if (std::fabs(squared - 1) <= NORMALIZE_EPSILON)
        return direction;
    if (squared < 1.4210855e-14f)
        return Vec2(0, 0);
    const float length = std::sqrt(squared);
    return Vec2(direction.x / length, direction.y / length);
}

void PatchShaderBuilder::makeCubeMap() {
    if (!rend::renderer)
        return;
    Vec3 light(mLightDirection.x, mLightDirection.y * mSpecularStreakFactor, mLightDirection.z);
    mTextures[3].reset(rend::makeNormalizedHalfVectorCubeMap(64, rend::TF_ARGB_8888, light, false));
}

void PatchShaderBuilder::setLightDirection(const Vec3& direction) {
    if (direction == mLightDirection)
        return;
    mLightDirection = direction;
    makeCubeMap();
}

void PatchShaderBuilder::setSpecularStreakFactor(float factor) {
    if (factor == mSpecularStreakFactor)
        return;
    mSpecularStreakFactor = factor;
    makeCubeMap();
}

bool PatchShaderBuilder::loadTexture(int index, const std::string& name) {
    SmartPtr<rend::ITexture> image(rend::textureManager->load(name));
    if (!image)
        return false;
    auto* image2D = static_cast<rend::ITexture2D*>(image->queryInterface(rend::IID_ITexture2D));
    SmartPtr<rend::ITexture2D> made;
    // The first load only supplies size, format and flags. The texture kept is a new one with half
    // the mip levels, 9 giving 4, and the file is loaded again into it.
    if (image2D && rend::renderer)
        made = SmartPtr<rend::ITexture2D>(rend::renderer->createTexture2D(static_cast<int>(image2D->getWidth()),
            static_cast<int>(image2D->getHeight()), static_cast<int>(image2D->getNumLods() / 2), image2D->getFormat(),
            image2D->getFlags(), std::string(), nullptr));
    // The slot is emptied even if no texture could be made, and the function still returns true,
    // so setLayerTexture checks the slot as well.
    mTextures[index] = SmartPtr<rend::ITexture>();
    if (made) {
        mTextures[index].share(made.get());
        rend::textureManager->load(name, made.get());
    }
    return true;
}

void PatchShaderBuilder::setLayerTexture(int index, const std::string& name) {
    // The slot has to be tested along with the name: the names start with defaults while the slots
    // are empty, and a default name must still load.
    if (name.empty() || !rend::textureManager || (mTextures[index] && sameNoCase(name, mTextureNames[index])))
        return;
    // The skip setting belongs to the shared texture manager, so it is put back to the default
    // once loading ends.
    rend::textureManager->setSkipMipmapsTemp(0);
    if (loadTexture(index, name) && mTextures[index])
        mTextureNames[index] = name;
    rend::textureManager->setSkipMipmapsTemp(rend::kDefaultSkipMipmaps);
}

void PatchShaderBuilder::setWaterNormalmap(std::string name) {
    if (name.empty() || !rend::textureManager || (mTextures[2] && sameNoCase(name, mTextureNames[2])))
        return;
    rend::textureManager->setSkipMipmapsTemp(0);
    loadTexture(2, name);
    if (mTextures[2])
        mTextureNames[2] = name;
    else
        mTextures[2] = SmartPtr<rend::ITexture>(rend::textureManager->load("texture/normalmap"));
    rend::textureManager->setSkipMipmapsTemp(rend::kDefaultSkipMipmaps);
}

void PatchShaderBuilder::scrollMatrix(PatchTextureMatrix which, float offset, const Vec2& direction, float tile) {
    Mat4& matrix = mMatrices[which];
    // Row 3 moves the texture coordinates, where whole units are whole repeats and can be dropped:
    // 12.5 becomes 0.5 while 9.75 stays. Only the matrix value is wrapped; the running offset
    // keeps growing.
    matrix(3, 0) = wrapOffset(offset * direction.x);
    matrix(3, 1) = wrapOffset(offset * direction.y);
    matrix(0, 0) = tile;
    matrix(1, 1) = tile;
}

void PatchShaderBuilder::beginDrawMesh(rend::IRenderView* view, const Mat4&) {
    rend::IRenderStates* states = rend::renderStates;
    if (!states)
        return;
    DWORD fog = 0;
    if (IDirect3DDevice8* device = states->getDevice())
        device->GetRenderState(D3DRS_FOGCOLOR, &fog);
    states->push();
    rend::Color32 colour = rend::Color32::fromDeviceValue(fog);
    if (mRenderMethod == 0)
        colour = rend::Color32(rend::Color32(colour.getVec3() * 0.5f));
    colour.alpha = 255;
    states->setRenderState(D3DRS_FOGCOLOR, colour.deviceValue());
    states->setRenderState(D3DRS_LIGHTING, 0);
    states->setRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states->setRenderState(D3DRS_ALPHAREF, 0);
    states->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    const float eye = rend::renderView ? rend::renderView->getTransformation()(3, 1) : 0.0f;
    const float water = terrainBase ? terrainBase->getWaterLevel(0, 0) : 0.0f;
    // Distance from the water plane, the same above and below: an eye at 12 and water at 20 give
    // 8.
    mCameraHeight = std::fabs(eye - water);
    // Method 2 gets the states and the camera height only; scroll offsets and matrices stay where
    // they were.
    if (mRenderMethod == 2)
        return;
    for (int layer = 0; layer < 2; ++layer) {
        sScroll[layer] += mDeltaTime * mScroll[layer];
        scrollMatrix(layer == 0 ? PTMLayer1 : PTMLayer2, sScroll[layer], mDirection[layer], mTile[layer]);
    }
    // With the specular pass off, the normal map's offset stands still and resumes from there when
    // it is turned on again.
    if (mSpecularEnable) {
        sScroll[2] += mDeltaTime * mScroll[2];
        scrollMatrix(PTMNormalmap, sScroll[2], mDirection[2], mTile[2]);
    }
    if (view) {
        Mat4 viewMatrix = view->getViewMatrix();
        // Dropping the translation leaves only the camera's rotation, since a reflection lookup
        // depends on direction and not on position.
        viewMatrix(3, 0) = viewMatrix(3, 1) = viewMatrix(3, 2) = 0;
        Mat4 inverse;
        inverse.setInverse(viewMatrix);
        Mat4 turn;
        setRotateYDeg(turn, 180.0f);
        mMatrices[PTMReflection] = inverse;
        mMatrices[PTMReflection].rotMult(turn);
    }
}

void PatchShaderBuilder::endDrawMesh() {
    if (rend::renderStates)
        rend::renderStates->pop();
}

}  // namespace quor::tal2::geom
