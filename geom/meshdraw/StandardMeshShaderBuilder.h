#pragma once
// The "StandardMesh" sub-shader builder ("quor.tal2.rend.SubShaderBuilder.StandardMesh") and the one-pass
// shaders it builds from the material keys of a render shader. A drawing batch (beginDrawMeshes to
// endDrawMeshes) pushes the render-state stack, sets the batch defaults, and pops it at the end so that the
// device is given back what it had; the passes set their blocks' states within it. The builder keeps the
// lighting materials of all its shaders, each distinct one once.
#include "core/Matrix4.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "platform/mac/D3D8.h"
#include "rend/api/BSubShaderBuilder.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/ITexture.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {

class StandardMeshShaderBuilder;

class StandardMeshShader final : public RefCounted<rend::IShader> {
public:
    explicit StandardMeshShader(StandardMeshShaderBuilder& builder);

    int getPassCount() override { return 1; }
    bool beginPass(int pass) override;
    void endPass(int pass) override;
    bool isTransparent() override { return mTransparent; }
    bool isLoaded() override { return true; }
    bool load() override { return true; }

    SmartPtr<rend::ITexture> mTexture;
    std::string mName;
    bool mTransparent = false;
    bool mLighting = true;
    bool mLightingSpecular = false;
    bool mTwoSided = false;
    bool mEnvMap = false;
    bool mTextureFade = false;
    bool mDepthWrite = true;
    unsigned int mBlendSrc = D3DBLEND_SRCALPHA;
    unsigned int mBlendDest = D3DBLEND_INVSRCALPHA;
    int mAlphaRef = 0;
    int mMaterial = -1;

protected:
    ~StandardMeshShader() override;

private:
    void setBlending(rend::IRenderStates& states);
    void setStage1(rend::IRenderStates& states, bool lightmapped);

    SmartPtr<StandardMeshShaderBuilder> mBuilder;
};

class StandardMeshShaderBuilder final
    : public RefCountedOn<rend::BSubShaderBuilder<IStandardMeshShaderBuilder>, IStandardMeshShaderBuilder> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    std::string getName() override { return "StandardMesh"; }
    bool beginShader(const std::string& name, const std::string& secondName) override;
    rend::IShader* endShader() override;
    void beginDrawMeshes(rend::IRenderView* view, bool noStates) override;
    void endDrawMeshes() override;
    void setLightDirection(const Vec3&) override {}
    void setLightColor(const Vec3&) override {}
    void setAmbientColor(const Vec3&) override {}
    void setLightmap(rend::ITexture* lightmap) override { mLightmap = lightmap; }
    void setTransparentEnable(bool on) override { mTransparentEnable = on; }
    void setLightmapEnable(bool on) override { mLightmapEnable = on; }
    bool getLightmapEnable() override { return mLightmapEnable; }

    // A shader going away.
    void remove(StandardMeshShader* shader);
    // Sets the material on the device unless it is the one set last in this batch.
    void useMaterial(rend::IRenderStates& states, int material);

    const std::vector<D3DMATERIAL8>& getMaterials() const { return mMaterials; }
    std::size_t getShaderCount() const { return mShaders.size(); }
    bool hasNoStates() const { return mNoStates; }
    bool getTransparentEnable() const { return mTransparentEnable; }
    rend::ITexture* getLightmap() const { return mLightmap; }
    rend::ITexture* getEnvironmentMap() const { return mEnvironmentMap; }

private:
    ~StandardMeshShaderBuilder() override = default;
    // The index of an equal material, appending it when there is none.
    int materialIndex(const D3DMATERIAL8& material);
    // The factor of a blend name; the fallback (with an error) for a name outside the table.
    unsigned int blendFactor(const std::string& name, unsigned int fallback) const;

    rend::ITexture* mEnvironmentMap = nullptr;
    std::vector<StandardMeshShader*> mShaders;
    std::string mShaderName;
    std::string mSecondName;
    bool mNoStates = false;
    Mat4 mEnvironmentMatrix;
    bool mTransparentEnable = true;
    rend::ITexture* mLightmap = nullptr;
    bool mLightmapEnable = true;
    std::vector<D3DMATERIAL8> mMaterials;
    int mLastMaterial = -1;
};

}  // namespace quor::tal2::geom
