/*
 * Collects meshes into lists by alpha, field of view and skinning, then draws and empties those
 * lists through MeshDrawing, between the shader builder's begin and end calls. init must succeed
 * first, since nothing is drawn without the builder. Queueing also stores the view and context
 * that the later draws use, while g_drawMode tells MeshDrawing which blocks belong to the current
 * pass. Lightmaps take a separate path: the palette has to be loaded before the lightmaps of the
 * registered meshes, and two flags guard that order.
 */
#include "geom/meshdraw/StandardMeshRenderer.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "geom/api/GeomHost.h"
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/BStandardMesh.h"
#include "geom/meshdraw/MeshDrawGlobals.h"
#include "geom/meshdraw/MeshDrawing.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture2D.h"

#include <algorithm>

namespace quor::tal2::geom {

namespace {

// Made up of 24 bytes before the entries and 256 entries of 4 bytes: 24 + 1024 = 1048. The other
// format is 256 entries of 3 bytes, 768 in all.
constexpr unsigned int kRiffPaletteBytes = 1048;
constexpr unsigned int kRiffPaletteStart = 24;
constexpr unsigned int kActPaletteBytes = 768;

// The whole file when it holds at least bytes.size() bytes; a short or missing file gives false. The path
// is put together from the level's folder, and confined before it opens.
bool readPaletteFile(const std::string& path, std::vector<unsigned char>& bytes) {
    const std::optional<io::GamePath> confined = io::GamePath::confine(path);
    SmartPtr<io::IStream> stream(
        confined && io::fileManager ? io::fileManager->open(*confined, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
    if (!stream)
        return false;
    const auto size = static_cast<unsigned int>(bytes.size());
    if (stream->read(bytes.data(), size) == size)
        return true;
    debugError() << "Lightmap palette " << path << " is shorter than " << size << " bytes";
    return false;
}

}  // namespace

IBase* StandardMeshRenderer::create(unsigned int iid, IBase* outer) {
    return standardFactory<StandardMeshRenderer>(iid, outer);
}

bool StandardMeshRenderer::init() {
    rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("StandardMesh") : nullptr;
    mShaderBuilder = addRefed(
        builder ? static_cast<IStandardMeshShaderBuilder*>(builder->queryInterface(IID_IStandardMeshShaderBuilder))
                : nullptr);
    // Without the builder the passes could not draw: the renderer refuses to start instead.
    return mShaderBuilder != nullptr;
}

// Searches the register alone. The draw lists hold plain pointers and are left as they are, so a
// queued mesh must live until its list is drawn.
void StandardMeshRenderer::removeMesh(IStandardMesh* mesh) {
    auto found = std::find(mAllMeshes.begin(), mAllMeshes.end(), mesh);
    if (found == mAllMeshes.end()) {
        debugError() << "Couldn't find StandardMesh in list";
        return;
    }
    mAllMeshes.erase(found);
}

// Both pointers are borrowed and must stay valid until the lists are drawn.
void StandardMeshRenderer::keep(rend::IRenderView* view, rend::IRenderContext* context) {
    mView = view;
    mContext = context;
}

void StandardMeshRenderer::drawMesh(IStandardMesh* itf, rend::IRenderView* view, rend::IRenderContext* context) {
    keep(view, context);
    auto* mesh = static_cast<BStandardMesh*>(itf);
    // Alpha is tested first, so a mesh at alpha 254 with its own field of view goes to the
    // transparent list.
    if (mesh->getAlpha() < 255) {
        mTransparent.push_back(mesh);
    } else if (mesh->getFieldOfView() != -1.0f) {
        mFov.push_back(mesh);
    } else {
        // Sort mode 2 puts an opaque mesh in both lists: mode 0 then draws its opaque blocks and
        // mode 1 its transparent ones.
        if (mesh->getSortMode() == 2)
            mTransparent.push_back(mesh);
        mOpaque.push_back(mesh);
    }
}

void StandardMeshRenderer::drawAnimatedMesh(IStandardMesh* itf, rend::IRenderView* view,
    rend::IRenderContext* context) {
    keep(view, context);
    auto* mesh = static_cast<BStandardMesh*>(itf);
    (mesh->getFieldOfView() != -1.0f ? mAnimatedFov : mAnimated).push_back(mesh);
}

// The list is emptied even without a builder, or it would grow with each frame's meshes. An empty
// list skips the builder's begin and end.
void StandardMeshRenderer::draw(MeshList& meshes, bool depthWriteByAlpha) {
    if (meshes.empty())
        return;
    if (mShaderBuilder) {
        mShaderBuilder->beginDrawMeshes(mView, false);
        for (BStandardMesh* mesh : meshes) {
            // Set per mesh, since one list can mix alphas: a sort mode 2 mesh at 255 writes depth,
            // a mesh at 100 does not. It is switched back on after the loop.
            if (depthWriteByAlpha)
                g_depthWriteEnable = mesh->getAlpha() == 255;
            MeshDrawing::draw(*mesh, mView, mContext);
        }
        g_depthWriteEnable = true;
        mShaderBuilder->endDrawMeshes();
    }
    meshes.clear();
}

void StandardMeshRenderer::drawPass(int drawMode, MeshList& animated, MeshList& meshes) {
    g_drawMode = drawMode;
    rend::IRenderer* renderer = rend::renderer;
    // Made on first use, when hardware skinning is allowed and vertex shaders are supported. A
    // failed creation leaves the pointer null, so the next pass tries again.
    if (!AnimatedMeshTemplate::m_forceSwSkinning && !mSkinningShader && renderer &&
        renderer->getSupportedVertexShaderVersion() != 0) {
        mSkinningShader.reset(
            renderer->createVertexShader("Shaders/SkinningShader2Bones", {VertexShader2BoneVertex::mFormat}));
        if (!mSkinningShader)
            debugError() << "Shaders/SkinningShader2Bones vertex shader not created";
    }
    if (mSkinningShader && rend::renderStates)
        rend::renderStates->setVertexShader(mSkinningShader.get());
    draw(animated, false);
    // Unbound before the second list, whose meshes are not drawn with the skinning shader.
    if (mSkinningShader && rend::renderStates)
        rend::renderStates->setVertexShader(nullptr);
    draw(meshes, true);
}

void StandardMeshRenderer::drawOpaque(bool) { drawPass(0, mAnimated, mOpaque); }

// These meshes are in no other list, so mode 2 draws their opaque and transparent blocks in one
// go.
void StandardMeshRenderer::drawFov(bool) {
    drawPass(2, mAnimatedFov, mFov);
    g_drawMode = 0;
}

void StandardMeshRenderer::drawTransparent(bool) {
    g_drawMode = 1;
    draw(mTransparent, true);
    g_drawMode = 0;
}

// One begin and end pair surrounds all three lists, and each list gets its own draw mode.
void StandardMeshRenderer::drawSilhouettes() {
    if (mShaderBuilder) {
        mShaderBuilder->beginDrawMeshes(mView, true);
        const std::pair<int, MeshList*> lists[] = {{2, &mFov}, {0, &mOpaque}, {1, &mTransparent}};
        for (const auto& [mode, list] : lists) {
            g_drawMode = mode;
            for (BStandardMesh* mesh : *list)
                MeshDrawing::draw(*mesh, mView, mContext);
        }
        g_drawMode = 0;
        mShaderBuilder->endDrawMeshes();
    }
    mOpaque.clear();
    mTransparent.clear();
    mFov.clear();
}

void StandardMeshRenderer::beginSeperateDraw(rend::IRenderView* view, bool noStates) {
    if (mShaderBuilder)
        mShaderBuilder->beginDrawMeshes(view, noStates);
}

// Draws what is still queued inside the bracket that beginSeperateDraw opened. The meshes use the
// view stored when they were queued, not the one given to begin.
void StandardMeshRenderer::endSeperateDraw() {
    if (mShaderBuilder) {
        for (MeshList* list : {&mFov, &mOpaque, &mTransparent})
            for (BStandardMesh* mesh : *list)
                MeshDrawing::draw(*mesh, mView, mContext);
        mShaderBuilder->endDrawMeshes();
    }
    mOpaque.clear();
    mTransparent.clear();
    mFov.clear();
}

void StandardMeshRenderer::loadLightmaps() {
    // Nothing happens until the palette is loaded, and a second call does nothing until
    // unloadLightmaps clears the flag.
    if (mLightmapsLoaded || !mPaletteLoaded)
        return;
    rend::ITextureManager* textures = rend::textureManager;
    const bool precache = textures ? textures->enablePrecache(false) : false;
    rend::ITextureHandler* tga = nullptr;
    unsigned char table[768];
    IDirect3DDevice8* device = rend::renderStates ? rend::renderStates->getDevice() : nullptr;
    // Without native support for 8-bit paletted textures, the colours must be resolved while
    // loading, so the device's palette 0 is handed to the TGA handler.
    if (textures && device && rend::renderer && !rend::renderer->getNativeSupportTextureFormat(rend::TF_P_8)) {
        tga = textures->getHandler("TGA");
        PALETTEENTRY entries[256];
        if (tga && device->GetPaletteEntries(0, entries) == D3D_OK) {
            for (int i = 0; i < 256; ++i) {
                // Stored as blue, green, red: entry 2 fills bytes 6, 7 and 8.
                table[3 * i] = entries[i].peBlue;
                table[3 * i + 1] = entries[i].peGreen;
                table[3 * i + 2] = entries[i].peRed;
            }
            tga->setPalette(table);
            textures->setSkipMipmapsTemp(1);
            textures->setConvertTextureFormat(rend::TF_P_8,
                rend::renderer->is16BitTexturesEnabled() ? rend::TF_RGB_565 : rend::TF_RGB_888);
        } else {
            // A null handler records that no setting was changed, so the undo step below is
            // skipped.
            tga = nullptr;
        }
    }
    for (IStandardMesh* mesh : mAllMeshes)
        mesh->loadLightmap();
    // These settings are meant for lightmaps alone, and table is a local array, so the handler
    // must let go of it before the method returns.
    if (tga) {
        tga->setPalette(nullptr);
        textures->setSkipMipmapsTemp(rend::kDefaultSkipMipmaps);
        textures->clearConvertTextureFormats();
    }
    if (textures)
        textures->enablePrecache(precache);
    mLightmapsLoaded = true;
}

void StandardMeshRenderer::unloadLightmaps() {
    if (!mLightmapsLoaded)
        return;
    for (IStandardMesh* mesh : mAllMeshes)
        mesh->unloadLightmap();
    mLightmapsLoaded = false;
}

// Unloading comes first because it clears the flag that would make loadLightmaps return at once.
void StandardMeshRenderer::reloadLightmaps() {
    unloadLightmaps();
    loadLightmaps();
}

// Tries ".pal", then ".act", then falls back to a ramp, so the 256 entries are filled in any case.
void StandardMeshRenderer::readPalette(const std::string& base, PALETTEENTRY* entries) {
    std::vector<unsigned char> riff(kRiffPaletteBytes);
    if (readPaletteFile(base + ".pal", riff)) {
        for (int i = 0; i < 256; ++i) {
            // The fourth byte of an entry is skipped and 255 stored instead. Entry 255 starts at
            // 24 + 1020 = 1044, so the last read stays inside the buffer.
            const unsigned char* entry = &riff[kRiffPaletteStart + 4 * i];
            entries[i] = {entry[0], entry[1], entry[2], 255};
        }
        return;
    }
    std::vector<unsigned char> act(kActPaletteBytes);
    if (readPaletteFile(base + ".act", act)) {
        for (int i = 0; i < 256; ++i)
            entries[i] = {act[3 * i], act[3 * i + 1], act[3 * i + 2], 255};
        return;
    }
    // Red stays 0 while green and blue rise together: entry 128 is 0, 128, 128.
    for (int i = 0; i < 256; ++i)
        entries[i] = {0, static_cast<BYTE>(i), static_cast<BYTE>(i), 255};
}

void StandardMeshRenderer::loadLightmapPalette() {
    const std::string level = levelPath();
    PALETTEENTRY entries[256];
    readPalette(level + "ObjectLightmaps/Palette", entries);
    // Written to palette 0, the same one loadLightmaps reads back for the conversion.
    if (IDirect3DDevice8* device = rend::renderStates ? rend::renderStates->getDevice() : nullptr)
        device->SetPaletteEntries(0, entries);
    mPaletteLoaded = true;
}

void StandardMeshRenderer::onFileChange(const std::string&, unsigned long) {
    if (rend::renderer && rend::renderer->getNativeSupportTextureFormat(rend::TF_P_8))
        loadLightmapPalette();
    else
        loadLightmaps();
}

}  // namespace quor::tal2::geom
