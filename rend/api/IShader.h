#pragma once
// Render shaders as geometry meets them: the shader manager turns a material name into a shader (its
// default shader when no handler loads the name) and keeps the sub-shader builders by name.
#include "core/IBase.h"
#include "core/Vector.h"

#include <string>

namespace quor::tal2::rend {

class ITexture;
class ITexturePalette;

inline constexpr unsigned int IID_IShader = 500038;
inline constexpr unsigned int IID_IShaderManager = 500039;
inline constexpr unsigned int CID_ShaderManager = 1182517246u;
inline constexpr unsigned int IID_ISubShaderBuilder = 500041;
inline constexpr unsigned int IID_IShaderHandler = 500040;
inline constexpr unsigned int CID_StandardShaderHandler = 1182517247;

class IShader : public IBase {
public:
    static constexpr unsigned int IID = IID_IShader;

    virtual int getPassCount() = 0;
    virtual bool beginPass(int pass) = 0;
    virtual void endPass(int pass) = 0;
    virtual bool isTransparent() = 0;
    virtual bool isLoaded() = 0;
    virtual bool load() = 0;

protected:
    ~IShader() = default;
};

// A builder that render shader files name ("StandardMesh/method"); geometry implements some of them.
class ISubShaderBuilder : public IBase {
public:
    static constexpr unsigned int IID = IID_ISubShaderBuilder;

    virtual std::string getName() = 0;
    // The render-shader loader: beginShader, one setter per key of the shader's block, endShader, which
    // answers the shader with one reference for the caller (null when none is made).
    virtual bool beginShader(const std::string& name, const std::string& secondName) = 0;
    virtual IShader* endShader() = 0;
    virtual void setStringParam(const std::string& name, const std::string& value) = 0;
    virtual void setFloatParam(const std::string& name, float value) = 0;
    virtual void setIntegerParam(const std::string& name, int value) = 0;
    virtual void setBoolParam(const std::string& name, bool value) = 0;
    virtual void setVectorParam(const std::string& name, const Vec4& value) = 0;

protected:
    ~ISubShaderBuilder() = default;
};

// Loads the shaders of one kind of shader file for the shader manager.
class IShaderHandler : public IBase {
public:
    static constexpr unsigned int IID = IID_IShaderHandler;

    // A shader with one reference for the caller, or null when the handler has none of that name.
    virtual IShader* load(const std::string& name) = 0;
    virtual void unload(const std::string& name) = 0;
    virtual void unloadAll() = 0;
    // The names this handler serves start with the prefix and ":"; an empty prefix serves names without ":".
    virtual std::string getPrefix() = 0;

protected:
    ~IShaderHandler() = default;
};

class IShaderManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IShaderManager;

    // A shader with one reference for the caller; the default shader when no handler supplies the name.
    virtual IShader* load(const std::string& name) = 0;
    // Passes the name to every handler; shaders already handed out stay cached.
    virtual void unload(const std::string& name) = 0;
    // Forgets every cached shader; handlers, builders and the default shader stay.
    virtual void unloadAll() = 0;
    // Adds a reference; the handlers are asked in the order they were added.
    virtual void addHandler(IShaderHandler* handler) = 0;
    virtual bool removeHandler(IShaderHandler* handler) = 0;
    // Adds a reference and files the builder under its getName, replacing one of the same name.
    virtual void addBuilder(ISubShaderBuilder* builder) = 0;
    virtual bool removeBuilder(ISubShaderBuilder* builder) = 0;
    // The builder of that name (case ignored) or null; no reference added.
    virtual ISubShaderBuilder* getBuilder(const std::string& name) = 0;
    // The handle of a named shader parameter (case ignored), made on first request. The handle must be one
    // this returned; the accessors do not check it. Texture and palette getters lend their object.
    virtual unsigned int getParamHandle(const std::string& name) = 0;
    virtual std::string getParamName(unsigned int handle) = 0;
    virtual void setTextureParam(unsigned int handle, ITexture* texture) = 0;
    virtual ITexture* getTextureParam(unsigned int handle) = 0;
    virtual void setPaletteParam(unsigned int handle, ITexturePalette* palette) = 0;
    virtual ITexturePalette* getPaletteParam(unsigned int handle) = 0;
    virtual void setFloatParam(unsigned int handle, float value) = 0;
    virtual float getFloatParam(unsigned int handle) = 0;
    virtual void setIntegerParam(unsigned int handle, int value) = 0;
    virtual int getIntegerParam(unsigned int handle) = 0;
    virtual void setVectorParam(unsigned int handle, const Vec4& value) = 0;
    virtual const Vec4& getVectorParam(unsigned int handle) = 0;
    // The costliest technique a shader may use.
    virtual void setMaxCost(int cost) = 0;
    virtual int getMaxCost() = 0;
    virtual void setDisableStandardMeshShader(bool disable) = 0;
    virtual bool getDisableStandardMeshShader() = 0;
    // Each component clamped to 0..1.
    virtual void setDefaultShaderSolidColor(const Vec3& color) = 0;

protected:
    ~IShaderManager() = default;
};

// Null while there is none (always in the dedicated server).
extern IShaderManager* shaderManager;

}  // namespace quor::tal2::rend
