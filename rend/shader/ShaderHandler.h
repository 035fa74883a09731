#pragma once
// The standard shader handler: names "path/name" load the render shader file "path.rs" on first request,
// and the file's shaders stay in its table until unloadAll.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/IFileChangeManager.h"
#include "rend/api/IShader.h"

#include <map>
#include <set>
#include <string>

namespace quor::tal2::rend {

class ShaderHandler : public RefCounted<IShaderHandler, io::IFileChangeListener> {
public:
    IShader* load(const std::string& name) override;
    void unload(const std::string&) override {}
    void unloadAll() override;
    std::string getPrefix() override { return std::string(); }
    void onFileChange(const std::string& path, unsigned long) override { loadFile(path, true); }

    // A first load reads only a file not read yet, a reload only one that was.
    bool loadFile(const std::string& path, bool reload);
    // Takes over the caller's reference, replacing a shader of that name.
    void addShader(const std::string& name, IShader* shader);
    // The stored shader with a reference for the caller, or null.
    IShader* loadExisting(const std::string& name);

private:
    ~ShaderHandler() override;

    std::map<std::string, SmartPtr<IShader>, NoCaseStringCompare> mShaders;
    std::set<std::string, NoCaseStringCompare> mLoadedPaths;
    bool mInitialised = false;
};

}  // namespace quor::tal2::rend
