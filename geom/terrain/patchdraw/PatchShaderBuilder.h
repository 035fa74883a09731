#pragma once
// The "PatchTerrain" sub-shader builder ("quor.tal2.rend.SubShaderBuilder.Patch") that draws the patch
// terrain's water, and the shaders it makes for render shaders naming its methods "Mask", "Single" or
// "Water". It keeps every water setting the passes draw with; its drawing bracket sets the shared states
// and moves the texture matrices once per frame. Not in the server build.
#include "core/Matrix4.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "rend/api/BSubShaderBuilder.h"
#include "rend/api/ITexture.h"

#include <map>
#include <string>

namespace quor::tal2::geom {

class PatchTerrainShader;

// The texture matrices of the water's passes.
enum PatchTextureMatrix : int { PTMLayer1 = 0, PTMLayer2, PTMNormalmap, PTMReflection };

class PatchShaderBuilder final
    : public RefCountedOn<rend::BSubShaderBuilder<IPatchShaderBuilder>, IPatchShaderBuilder> {
public:
    static IBase* create(unsigned int iid, IBase* outer);
    PatchShaderBuilder();

    std::string getName() override { return "PatchTerrain"; }
    bool beginShader(const std::string& name, const std::string& method) override;
    rend::IShader* endShader() override;
    void reset() override;
    void beginDrawMesh(rend::IRenderView* view, const Mat4& world) override;
    void endDrawMesh() override;

    void setSpecularStreakFactor(float factor) override;
    float getSpecularStreakFactor() override { return mSpecularStreakFactor; }
    void setLightDirection(const Vec3& direction) override;
    Vec3& getLightDirection() override { return mLightDirection; }
    void setDeltaTime(float seconds) override { mDeltaTime = seconds; }
    float getDeltaTime() override { return mDeltaTime; }
    void setWaterLayerTile1(float tile) override { mTile[0] = tile; }
    float getWaterLayerTile1() override { return mTile[0]; }
    void setWaterLayerTile2(float tile) override { mTile[1] = tile; }
    float getWaterLayerTile2() override { return mTile[1]; }
    void setWaterNormalmapTile(float tile) override { mTile[2] = tile; }
    float getWaterNormalmapTile() override { return mTile[2]; }
    void setWaterLayerScroll1(float speed) override { mScroll[0] = speed; }
    float getWaterLayerScroll1() override { return mScroll[0]; }
    void setWaterLayerScroll2(float speed) override { mScroll[1] = speed; }
    float getWaterLayerScroll2() override { return mScroll[1]; }
    void setWaterNormalmapScroll(float speed) override { mScroll[2] = speed; }
    float getWaterNormalmapScroll() override { return mScroll[2]; }
    void setWaterLayerScrollDirection1(const Vec2& direction) override { mDirection[0] = normalised(direction); }
    Vec2& getWaterLayerScrollDirection1() override { return mDirection[0]; }
    void setWaterLayerScrollDirection2(const Vec2& direction) override { mDirection[1] = normalised(direction); }
    Vec2& getWaterLayerScrollDirection2() override { return mDirection[1]; }
    void setWaterNormalmapScrollDirection(const Vec2& direction) override { mDirection[2] = normalised(direction); }
    Vec2& getWaterNormalmapScrollDirection() override { return mDirection[2]; }
    void setWaterSpecularEnable(bool on) override;
    bool getWaterSpecularEnable() override { return mSpecularEnable; }
    void setWaterEnvmapEnable(bool on) override { mEnvmapEnable = on; }
    bool getWaterEnvmapEnable() override { return mEnvmapEnable; }
    void setAddBlendEnable(bool on) override { mAddBlendEnable = on; }
    bool getAddBlendEnable() override { return mAddBlendEnable; }
    void setWaterSpecularColor(const Vec3& colour) override { mSpecularColor = colour; }
    Vec3& getWaterSpecularColor() override { return mSpecularColor; }
    void setWaterEnvmapColor(const Vec3& colour) override { mEnvmapColor = colour; }
    Vec3& getWaterEnvmapColor() override { return mEnvmapColor; }
    // The water's colour comes from the water patches: nothing is kept here.
    void setWaterColor(const Vec3&) override {}
    Vec3 getWaterColor() override { return Vec3(0, 0, 0); }
    void setWaterLayerTex1(std::string name) override { setLayerTexture(0, name); }
    std::string getWaterLayerTex1() override { return mTextureNames[0]; }
    void setWaterLayerTex2(std::string name) override { setLayerTexture(1, name); }
    std::string getWaterLayerTex2() override { return mTextureNames[1]; }
    void setWaterNormalmap(std::string name) override;
    std::string getWaterNormalmap() override { return mTextureNames[2]; }
    void setRenderMethod(int method) override;
    int getRenderMethod() override { return mRenderMethod; }

    // A shader going away.
    void remove(PatchTerrainShader* shader);
    // 0 with the specular pass on, else 1.
    void selectRenderMethod() { mRenderMethod = mSpecularEnable ? 0 : 1; }

    // What the passes read: textures 0 layer 1, 1 layer 2, 2 normal map, 3 the specular cube map.
    rend::ITexture* getTexture(int index) const { return mTextures[index].get(); }
    const Mat4& getTextureMatrix(PatchTextureMatrix which) const { return mMatrices[which]; }
    float getCameraHeight() const { return mCameraHeight; }
    std::size_t getShaderCount() const { return mShaders.size(); }

    // The scroll offsets of all builders (layer 1, layer 2, normal map), never reset.
    static float sScroll[3];

private:
    ~PatchShaderBuilder() override;
    static Vec2 normalised(const Vec2& direction);
    void makeCubeMap();
    // Steps 1 to 3 of a texture setter; true when a texture was made and loaded.
    bool loadTexture(int index, const std::string& name);
    void setLayerTexture(int index, const std::string& name);
    // The layer matrix from its scroll offset, direction and tile.
    void scrollMatrix(PatchTextureMatrix which, float offset, const Vec2& direction, float tile);

    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, PatchTerrainShader*, NoCase> mShaders;
    std::string mShaderName;
    std::string mMethodName;
    Vec3 mLightDirection{0, 0, 0};
    float mCameraHeight = 0;
    float mSpecularStreakFactor = 1;
    bool mAddBlendEnable = false;
    bool mSpecularEnable = false;
    bool mEnvmapEnable = false;
    Vec3 mSpecularColor{1, 1, 1};
    Vec3 mEnvmapColor{0.4f, 0.4f, 0.4f};
    float mDeltaTime = 0;
    float mTile[3] = {1, 1, 1};
    float mScroll[3] = {0, 0, 0};
    Vec2 mDirection[3] = {Vec2(1, 0), Vec2(0, 1), Vec2(1, 0)};
    Mat4 mMatrices[4];
    std::string mTextureNames[3] = {"texture/layer1", "texture/layer2", "texture/normalmap"};
    int mRenderMethod = 1;
    SmartPtr<rend::ITexture> mTextures[4];
};

}  // namespace quor::tal2::geom
