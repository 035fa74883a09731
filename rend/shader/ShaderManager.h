/*
 * Callers get a shader by name, or a parameter's handle by name and then its values by handle.
 * Shaders from load carry a reference that the caller must release, while builders, textures and
 * palettes are returned without one and last only as long as the manager or someone else holds
 * them. Name lookups ignore case.
 */
#pragma once
// The render shader manager: the shaders handed out by name, the handlers that load them, the builders that
// shader files name, the global shader parameters, and the default shader for names nobody supplies.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "rend/api/Color32.h"
#include "rend/api/IShader.h"
#include "rend/shader/ShaderParamTable.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::rend {

// Only declared here, so the constructor and destructor are defined in the source file, where the
// class is complete.
class DefaultShader;

class ShaderManager : public RefCounted<IShaderManager> {
public:
    ShaderManager();

    // Falls back to the default shader, so the result is not null.
    IShader* load(const std::string& name) override;
    void unload(const std::string& name) override;
    void unloadAll() override;
    void addHandler(IShaderHandler* handler) override;
    bool removeHandler(IShaderHandler* handler) override;
    void addBuilder(ISubShaderBuilder* builder) override;
    bool removeBuilder(ISubShaderBuilder* builder) override;
    ISubShaderBuilder* getBuilder(const std::string& name) override;

    // An unknown name is added with default values, so asking for a handle never fails for want of
    // a setter.
    unsigned int getParamHandle(const std::string& name) override { return mParams.handle(name); }
    std::string getParamName(unsigned int handle) override { return mParams[handle].name; }
    // Handles index the table unchecked; pass only those from getParamHandle. Each kind of value
    // has its own slot, so setting the float leaves the integer as it was.
    void setTextureParam(unsigned int handle, ITexture* texture) override;
    ITexture* getTextureParam(unsigned int handle) override { return mParams[handle].texture.get(); }
    void setPaletteParam(unsigned int handle, ITexturePalette* palette) override;
    ITexturePalette* getPaletteParam(unsigned int handle) override { return mParams[handle].palette.get(); }
    void setFloatParam(unsigned int handle, float value) override { mParams[handle].floatValue = value; }
    float getFloatParam(unsigned int handle) override { return mParams[handle].floatValue; }
    void setIntegerParam(unsigned int handle, int value) override { mParams[handle].integerValue = value; }
    int getIntegerParam(unsigned int handle) override { return mParams[handle].integerValue; }
    void setVectorParam(unsigned int handle, const Vec4& value) override { mParams[handle].vectorValue = value; }
    // The reference points into the table, which may move when a new name is added; copy the value
    // to keep it across getParamHandle.
    const Vec4& getVectorParam(unsigned int handle) override { return mParams[handle].vectorValue; }

    void setMaxCost(int cost) override { mMaxCost = cost; }
    int getMaxCost() override { return mMaxCost; }
    void setDisableStandardMeshShader(bool disable) override { mDisableStandardMesh = disable; }
    bool getDisableStandardMeshShader() override { return mDisableStandardMesh; }
    void setDefaultShaderSolidColor(const Vec3& color) override;

    // Made on first use with the stored colour; no reference added.
    DefaultShader* loadDefaultShader();
    const Color32& getDefaultShaderSolidColor() const { return mDefaultColor; }

private:
    ~ShaderManager() override;
    IShader* loadFromHandlers(const std::string& name);

    // Holds only shaders that handlers supplied, never the default one.
    std::map<std::string, SmartPtr<IShader>, NoCaseStringCompare> mCache;
    // Order matters: the earliest handler to supply a name wins.
    std::vector<SmartPtr<IShaderHandler>> mHandlers;
    std::map<std::string, SmartPtr<ISubShaderBuilder>, NoCaseStringCompare> mBuilders;
    ShaderParamTable mParams;
    int mMaxCost = 2;
    bool mDisableStandardMesh = false;
    // Opaque black until a colour is set.
    Color32 mDefaultColor{0, 0, 0, 255};
    SmartPtr<DefaultShader> mDefaultShader;
};

}  // namespace quor::tal2::rend
