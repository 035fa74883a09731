#pragma once
// Render shaders as geometry meets them: the shader manager turns a material name into a shader (its
// default shader when no handler loads the name) and keeps the sub-shader builders by name.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IShader = 500038;
inline constexpr unsigned int IID_IShaderManager = 500039;
inline constexpr unsigned int IID_ISubShaderBuilder = 500041;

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

protected:
    ~ISubShaderBuilder() = default;
};

class IShaderManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IShaderManager;

    // A shader with one reference for the caller.
    virtual IShader* load(const std::string& name) = 0;
    // Adds a reference and files the builder under its getName.
    virtual void addBuilder(ISubShaderBuilder* builder) = 0;
    // The builder of that name (case ignored) or null; no reference added.
    virtual ISubShaderBuilder* getBuilder(const std::string& name) = 0;

protected:
    ~IShaderManager() = default;
};

// Null while there is none (always in the dedicated server).
extern IShaderManager* shaderManager;

}  // namespace quor::tal2::rend
