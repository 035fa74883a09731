#pragma once
// The sub-shader builder "PatchTerrain" that draws the patch terrain's water: its layer textures, normal
// map, tiling and scrolling, specular highlight and render method. The render setup makes it by class
// name and files it with the shader manager; the terrain template keeps one reference for its water.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "rend/api/IShader.h"

#include <string>

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::geom {

inline constexpr unsigned int IID_IPatchShaderBuilder = 0xEBAF3BF9;
inline constexpr unsigned int CID_PatchShaderBuilder = 0x92F8684F;

class IPatchShaderBuilder : public rend::ISubShaderBuilder {
public:
    static constexpr unsigned int IID = IID_IPatchShaderBuilder;
    using BaseInterface = rend::ISubShaderBuilder;

    // Light direction (0, 0, 0) and frame time 0.
    virtual void reset() = 0;
    // Brackets the water's drawing: pushes the render states and sets those all passes share, moves the
    // texture matrices once per frame; endDrawMesh pops the states.
    virtual void beginDrawMesh(rend::IRenderView* view, const Mat4& world) = 0;
    virtual void endDrawMesh() = 0;
    // Scales the light direction's y for the highlight's cube map.
    virtual void setSpecularStreakFactor(float factor) = 0;
    virtual float getSpecularStreakFactor() = 0;
    // The sun's direction as the water hands it on.
    virtual void setLightDirection(const Vec3& direction) = 0;
    virtual Vec3& getLightDirection() = 0;
    // Seconds of the current frame.
    virtual void setDeltaTime(float seconds) = 0;
    virtual float getDeltaTime() = 0;
    // Texture repeats per water texture unit.
    virtual void setWaterLayerTile1(float tile) = 0;
    virtual float getWaterLayerTile1() = 0;
    virtual void setWaterLayerTile2(float tile) = 0;
    virtual float getWaterLayerTile2() = 0;
    virtual void setWaterNormalmapTile(float tile) = 0;
    virtual float getWaterNormalmapTile() = 0;
    // Scrolling speeds in texture units per second, along directions kept normalised.
    virtual void setWaterLayerScroll1(float speed) = 0;
    virtual float getWaterLayerScroll1() = 0;
    virtual void setWaterLayerScroll2(float speed) = 0;
    virtual float getWaterLayerScroll2() = 0;
    virtual void setWaterNormalmapScroll(float speed) = 0;
    virtual float getWaterNormalmapScroll() = 0;
    virtual void setWaterLayerScrollDirection1(const Vec2& direction) = 0;
    virtual Vec2& getWaterLayerScrollDirection1() = 0;
    virtual void setWaterLayerScrollDirection2(const Vec2& direction) = 0;
    virtual Vec2& getWaterLayerScrollDirection2() = 0;
    virtual void setWaterNormalmapScrollDirection(const Vec2& direction) = 0;
    virtual Vec2& getWaterNormalmapScrollDirection() = 0;
    // The specular pass; stays off on hardware that cannot draw it.
    virtual void setWaterSpecularEnable(bool on) = 0;
    virtual bool getWaterSpecularEnable() = 0;
    virtual void setWaterEnvmapEnable(bool on) = 0;
    virtual bool getWaterEnvmapEnable() = 0;
    // The second layer added instead of multiplied.
    virtual void setAddBlendEnable(bool on) = 0;
    virtual bool getAddBlendEnable() = 0;
    virtual void setWaterSpecularColor(const Vec3& colour) = 0;
    virtual Vec3& getWaterSpecularColor() = 0;
    virtual void setWaterEnvmapColor(const Vec3& colour) = 0;
    virtual Vec3& getWaterEnvmapColor() = 0;
    virtual void setWaterColor(const Vec3& colour) = 0;
    virtual Vec3 getWaterColor() = 0;
    // Texture names; a name that does not load keeps the old one.
    virtual void setWaterLayerTex1(std::string name) = 0;
    virtual std::string getWaterLayerTex1() = 0;
    virtual void setWaterLayerTex2(std::string name) = 0;
    virtual std::string getWaterLayerTex2() = 0;
    virtual void setWaterNormalmap(std::string name) = 0;
    virtual std::string getWaterNormalmap() = 0;
    // 0 "Mask", 1 "Single", 2 "Water"; other values are ignored.
    virtual void setRenderMethod(int method) = 0;
    virtual int getRenderMethod() = 0;

protected:
    ~IPatchShaderBuilder() = default;
};

}  // namespace quor::tal2::geom
